/*
 * Fills the payoff tables with rows that hold an amount won over the stake that wins it; a won
 * amount of -1 over a stake of 1 makes the row a loss of the whole stake. The line odds rows hold
 * no ratios of their own: they are copies of the odds rows of the current point, so those rows
 * must be written first, and a copy goes stale once the point or its source row changes.
 */
#include "rules/payoffs.h"

#include "rules/bet_groups.h"
#include "state/game_state.h"

namespace kv {
namespace {

template <typename Table>
void SetRow(Table& t, int row, long long won, long long stake) {
    t(WonAmount, row) = Money::FromWhole(won);
    t(ToForm, row) = Money::FromWhole(-1);
    t(StakeAmount, row) = Money::FromWhole(stake);
}

void SetRows(std::initializer_list<int> rows, long long won, long long stake) {
    for (int row : rows) SetRow(gs().Payoffs, row, won, stake);
}

// Fire pays by the number of different points made, row k = k points (0 to 6).
constexpr long long kFirePayoffs[7] = {-1, -1, -1, -1, 24, 249, 999};

}  // namespace

void RestoreDefaultPayoffs() {
    GameState& g = gs();
    // Gives every bet even money first; the calls below overwrite the exceptions, so this loop has
    // to stay ahead of them.
    for (int bet = 1; bet <= 93; ++bet) SetRow(g.Payoffs, bet, 1, 1);
    // By number, 4 and 10, 5 and 9, 6 and 8: the Lay bets and the Don't Come Odds, the
    // Come Odds and the Buy bets, the Place bets.
    constexpr BetGroup lay = kLayBets, dontComeOdds = kDontComeOddsBets, comeOdds = kComeOddsBets,
                       buy = kBuyBets, place = kPlaceBets;
    SetRows({lay.At(0), lay.At(5), dontComeOdds.At(0), dontComeOdds.At(5)}, 1, 2);
    SetRows({lay.At(1), lay.At(4), dontComeOdds.At(1), dontComeOdds.At(4)}, 2, 3);
    SetRows({lay.At(2), lay.At(3), dontComeOdds.At(2), dontComeOdds.At(3)}, 5, 6);
    SetRows({comeOdds.At(0), comeOdds.At(5), buy.At(0), buy.At(5)}, 2, 1);
    SetRows({comeOdds.At(1), comeOdds.At(4), buy.At(1), buy.At(4)}, 3, 2);
    SetRows({comeOdds.At(2), comeOdds.At(3), buy.At(2), buy.At(3)}, 6, 5);
    // A stake of 10 on the 4 is priced at 10 x 9 / 5 = 18.
    SetRows({place.At(0), place.At(5)}, 9, 5);
    SetRows({place.At(1), place.At(4)}, 7, 5);
    SetRows({place.At(2), place.At(3)}, 7, 6);
    SetRows({kHard4, kHard10}, 7, 1);
    SetRows({kHard6, kHard8}, 9, 1);
    SetRows({kTwo, kTwelve}, 30, 1);
    SetRows({kThree, kEleven}, 15, 1);
    SetRows({kSeven}, 4, 1);
    SetRows({kCraps}, 7, 1);
    SetRows({kCAndE}, 1, 2);
    SetRows({kHorn}, 1, 4);
    SetRows({kWorld}, 1, 5);
    // A hop on a pair pays 30 to 1, the others 15 to 1.
    for (int hop = kHop13; hop <= kHop55; ++hop)
        SetRow(g.Payoffs, hop, FacesOfHop(hop).low == FacesOfHop(hop).high ? 30 : 15, 1);
    SetRows({kAllSmall, kAllTall}, 34, 1);
    SetRows({kMakeAll}, 175, 1);
    SetRows({kPoint7}, 7, 1);
    // Has to follow the Come Odds and Don't Come Odds rows it copies; with no point on, both line
    // odds rows stay at 1 to 1.
    if (g.Point > 0) SetLineOddsPayoffs();

    for (int row = 1; row <= 21; ++row) SetRow(g.FieldPayoffs, row, 1, 1);
    // By FieldRow, rows 5 to 15 are the dice totals 5 to 8, which lose; rows 1 and 21 are 1-1 and
    // 6-6.
    for (int row = 5; row <= 15; ++row) SetRow(g.FieldPayoffs, row, -1, 1);
    SetRow(g.FieldPayoffs, 1, 2, 1);
    SetRow(g.FieldPayoffs, 21, 2, 1);

    SetRow(g.SevenPointSevenPayoffs, 1, 2, 1);
    SetRow(g.SevenPointSevenPayoffs, 2, 3, 1);

    for (int row = 1; row <= 5; ++row) SetRow(g.MidwayPayoffs, row, 1, 1);
    SetRow(g.MidwayPayoffs, 1, 2, 1);
    SetRow(g.MidwayPayoffs, 5, 2, 1);

    // Row is points made plus one: three points select row 4, which pays 5 to 1.
    static constexpr long long kSharpShooter[11] = {-1, -1, -1, 5, 9, 19, 29, 49, 99, 199, 299};
    for (int row = 1; row <= 11; ++row)
        SetRow(g.SharpShooterPayoffs, row, kSharpShooter[row - 1], 1);

    static constexpr long long kRideTheLine[12] = {-1, -1, -1, 1, 2, 3, 6, 10, 20, 30, 40, 100};
    for (int row = 1; row <= 12; ++row) SetRow(g.RideTheLinePayoffs, row, kRideTheLine[row - 1], 1);

    // Unlike the two tables above, the row here is the count itself, starting at 0.
    for (int row = 0; row <= 6; ++row) SetRow(g.FirePayoffs, row, kFirePayoffs[row], 1);
}

void RestoreFireRowZero() { SetRow(gs().FirePayoffs, 0, kFirePayoffs[0], 1); }

void SetLineOddsPayoffs() {
    GameState& g = gs();
    const int k = PointOffset(g.Point);
    // Without a valid point both line odds rows keep what they held.
    if (k < 0) return;
    const int comeOdds = PointRowsOfLineBet(kPassLineOdds).At(k);
    const int dontComeOdds = PointRowsOfLineBet(kDontPassOdds).At(k);
    for (int column = 1; column <= 3; ++column) {
        g.Payoffs(column, kPassLineOdds) = g.Payoffs(column, comeOdds);
        g.Payoffs(column, kDontPassOdds) = g.Payoffs(column, dontComeOdds);
    }
}

}  // namespace kv
