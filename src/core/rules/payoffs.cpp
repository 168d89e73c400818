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
    for (int bet = 1; bet <= 93; ++bet) SetRow(g.Payoffs, bet, 1, 1);
    SetRows({1, 6, 13, 18}, 1, 2);
    SetRows({2, 5, 14, 17}, 2, 3);
    SetRows({3, 4, 15, 16}, 5, 6);
    SetRows({25, 30, 37, 42}, 2, 1);
    SetRows({26, 29, 38, 41}, 3, 2);
    SetRows({27, 28, 39, 40}, 6, 5);
    SetRows({31, 36}, 9, 5);
    SetRows({32, 35}, 7, 5);
    SetRows({33, 34}, 7, 6);
    SetRows({52, 55}, 7, 1);
    SetRows({53, 54}, 9, 1);
    SetRows({56, 60}, 30, 1);
    SetRows({57, 59}, 15, 1);
    SetRows({58}, 4, 1);
    SetRows({61}, 7, 1);
    SetRows({62}, 1, 2);
    SetRows({63}, 1, 4);
    SetRows({64}, 1, 5);
    SetRows({71, 76, 80, 83}, 30, 1);
    SetRows({67, 68, 69, 70, 72, 73, 74, 75, 77, 78, 79, 81, 82}, 15, 1);
    SetRows({84, 85}, 34, 1);
    SetRows({86}, 175, 1);
    SetRows({88}, 7, 1);
    if (g.Point > 0) SetLineOddsPayoffs();

    for (int row = 1; row <= 21; ++row) SetRow(g.FieldPayoffs, row, 1, 1);
    for (int row = 5; row <= 15; ++row) SetRow(g.FieldPayoffs, row, -1, 1);
    SetRow(g.FieldPayoffs, 1, 2, 1);
    SetRow(g.FieldPayoffs, 21, 2, 1);

    SetRow(g.SevenPointSevenPayoffs, 1, 2, 1);
    SetRow(g.SevenPointSevenPayoffs, 2, 3, 1);

    for (int row = 1; row <= 5; ++row) SetRow(g.MidwayPayoffs, row, 1, 1);
    SetRow(g.MidwayPayoffs, 1, 2, 1);
    SetRow(g.MidwayPayoffs, 5, 2, 1);

    static constexpr long long kSharpShooter[11] = {-1, -1, -1, 5, 9, 19, 29, 49, 99, 199, 299};
    for (int row = 1; row <= 11; ++row) SetRow(g.SharpShooterPayoffs, row, kSharpShooter[row - 1], 1);

    static constexpr long long kRideTheLine[12] = {-1, -1, -1, 1, 2, 3, 6, 10, 20, 30, 40, 100};
    for (int row = 1; row <= 12; ++row) SetRow(g.RideTheLinePayoffs, row, kRideTheLine[row - 1], 1);

    for (int row = 0; row <= 6; ++row) SetRow(g.FirePayoffs, row, kFirePayoffs[row], 1);
}

void RestoreFireRowZero() { SetRow(gs().FirePayoffs, 0, kFirePayoffs[0], 1); }

void SetLineOddsPayoffs() {
    GameState& g = gs();
    const int p = g.Point;
    if (p != 4 && p != 5 && p != 6 && p != 8 && p != 9 && p != 10) return;
    const int comeOdds = 21 + p - p / 7;
    const int dontComeOdds = 9 + p - p / 7;
    for (int column = 1; column <= 3; ++column) {
        g.Payoffs(column, kPassLineOdds) = g.Payoffs(column, comeOdds);
        g.Payoffs(column, kDontPassOdds) = g.Payoffs(column, dontComeOdds);
    }
}

}  // namespace kv
