#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bet_fixture.h"
#include "file_size_cap.h"
#include "rules/bet_statistics.h"
#include "rules/resolve_bet.h"
#include "rules/settle_dialog.h"
#include "runtime/run_time_error.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv::test {
namespace {

class Resolve : public BetTable {
public:
    void SetUp() override {
        BetTable::SetUp();
        for (int seat = 1; seat <= 8; ++seat) {
            gs().HandleWinningBets(seat) = 2;  // same bet: no window
            gs().HandleLosingBets(seat) = 1;   // take it down
        }
        SetSettleBetDialogShower(nullptr);
    }
    // A working bet with its vig, as ChangeBet would leave it.
    static void Bet(int seat, int bet, double amount) {
        gs().BetWorkingState(seat, bet) = 1;
        Ask(seat, bet, M(amount));
        gs().BetAmountAtRoll(seat, bet) = gs().BetAmount(seat, bet);
    }
    static void Dice(int d1, int d2) {
        gs().Die1 = d1;
        gs().Die2 = d2;
        gs().DiceTotal = d1 + d2;
    }
};

struct PayoffCase {
    const char* what;
    int bet;
    int outcome;
    double stake;
    int d1, d2;
    double exact, rounded;
};

void PrintTo(const PayoffCase& c, std::ostream* os) { *os << c.what; }

class PayoffTest : public Resolve, public ::testing::WithParamInterface<PayoffCase> {};

TEST_P(PayoffTest, PricesTheDecision) {
    const PayoffCase& c = GetParam();
    Dice(c.d1, c.d2);
    gs().PointBeforeRoll = 6;
    gs().FirePointCount = 3;
    EXPECT_EQ(ComputePayoff(1, c.bet, c.outcome, M(c.stake)), M(c.rounded)) << c.what;
    EXPECT_EQ(gs().PayoffExact, M(c.exact)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PayoffTest,
    ::testing::Values(PayoffCase{"place 6 pays 7 to 6", 33, 1, 10, 3, 3, 11.6667, 11},
                      PayoffCase{"place 6 loses", 33, -1, 10, 3, 4, -10, -10},
                      PayoffCase{"horn on a 2", 63, 1, 4, 1, 1, 27, 27},
                      PayoffCase{"horn on an 11", 63, 1, 4, 5, 6, 12, 12},
                      PayoffCase{"c and e on 11", 62, 1, 2, 5, 6, 14, 14},
                      PayoffCase{"c and e on craps", 62, 1, 2, 1, 2, 6, 6},
                      PayoffCase{"world on a 7 pays nothing", 64, 1, 5, 3, 4, 0, 0},
                      PayoffCase{"field on 1-1 pays double", 49, 1, 5, 1, 1, 10, 10},
                      PayoffCase{"field on 3-3 loses", 49, 1, 5, 3, 3, -5, -5},
                      PayoffCase{"field on 4-5 pays even", 49, 1, 5, 4, 5, 5, 5},
                      PayoffCase{"fire with 3 points loses", 93, 1, 5, 3, 4, -5, -5},
                      PayoffCase{"pass line on the point uses come 6", 43, 1, 10, 3, 3, 10, 10},
                      PayoffCase{"pass line odds on 6 pay 6 to 5", 44, 2, 10, 3, 3, 12, 12},
                      PayoffCase{"don't pass odds on 6 pay 5 to 6", 47, 2, 12, 3, 4, 10, 10},
                      PayoffCase{"a half unit loss floors down", 33, 1, 0.5, 3, 3, 0.5833, 0}));

// A win of the bets priced from another row takes that row, here each made different
// (n to 1, priced at a stake of 1): the line bets and their odds from the come rows of
// the point, C and E, Horn and World by the total, 7 Point 7 by the outcome, Midway by
// the dice, the counted bets by their count, and the Field, won or lost, by the dice.
TEST_F(Resolve, WinsArePricedFromTheRowTheRulesName) {
    GameState& g = gs();
    const auto setRow = [](auto& table, int row, double won) {
        table(WonAmount, row) = M(won);
        table(StakeAmount, row) = M(1);
    };
    const int points[6] = {4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 6; ++i) {
        setRow(g.Payoffs, 19 + i, 10 + i);  // Come n
        setRow(g.Payoffs, 25 + i, 20 + i);  // Come n Odds
        setRow(g.Payoffs, 7 + i, 30 + i);   // Don't Come n
        setRow(g.Payoffs, 13 + i, 40 + i);  // Don't Come n Odds
    }
    for (int bet : {43, 44, 46, 47, 90}) setRow(g.Payoffs, bet, 90);
    for (int i = 0; i < 6; ++i) {
        g.PointBeforeRoll = points[i];
        SCOPED_TRACE(points[i]);
        EXPECT_EQ(ComputePayoff(1, 43, 1, M(1)), M(10 + i));
        EXPECT_EQ(ComputePayoff(1, 44, 2, M(1)), M(20 + i));
        EXPECT_EQ(ComputePayoff(1, 46, 1, M(1)), M(30 + i));
        EXPECT_EQ(ComputePayoff(1, 47, 2, M(1)), M(40 + i));
    }
    g.PointBeforeRoll = 0;  // the come-out: the line bets' own rows
    EXPECT_EQ(ComputePayoff(1, 43, 1, M(1)), M(90));
    EXPECT_EQ(ComputePayoff(1, 46, 1, M(1)), M(90));

    // Two 30, Three 15, Seven 4, Eleven 16, Twelve 31, Craps 7. The winning part of the
    // stake is priced and the rest lost: C and E at 2 (1 + 1), Horn at 4 (1 + 3), World
    // at 5 (1 + 4).
    setRow(g.Payoffs, 59, 16);
    setRow(g.Payoffs, 60, 31);
    for (int total = 2; total <= 12; ++total) {
        SCOPED_TRACE(total);
        Dice(total > 7 ? 6 : 1, total > 7 ? total - 6 : total - 1);
        const double two = 30, three = 15, seven = 4, eleven = 16, twelve = 31, craps = 7;
        EXPECT_EQ(ComputePayoff(1, 62, 1, M(2)), M((total == 11 ? eleven : craps) - 1));
        EXPECT_EQ(ComputePayoff(1, 63, 1, M(4)), M((total == 2    ? two
                                                    : total == 3  ? three
                                                    : total == 11 ? eleven
                                                                  : twelve) -
                                                   3));
        EXPECT_EQ(ComputePayoff(1, 64, 1, M(5)), M((total == 2    ? two
                                                    : total == 3  ? three
                                                    : total == 7  ? seven
                                                    : total == 11 ? eleven
                                                                  : twelve) -
                                                   4));
    }
    // 7 Point 7: 2 to 1 on a come-out seven (outcome 1), 3 to 1 on a point seven (2).
    EXPECT_EQ(ComputePayoff(1, 89, 1, M(1)), M(2));
    EXPECT_EQ(ComputePayoff(1, 89, 2, M(1)), M(3));

    // Midway: rows 1 "Hard 6" to 5 "Hard 8" made 1 to 5 to 1; other totals its own row.
    for (int row = 1; row <= 5; ++row) setRow(g.MidwayPayoffs, row, row);
    struct MidwayDice {
        int d1, d2;
        double won;
    };
    for (const MidwayDice& d : {MidwayDice{3, 3, 1},
                                {1, 5, 2},
                                {5, 1, 2},
                                {2, 4, 2},
                                {4, 2, 2},
                                {1, 6, 3},
                                {4, 3, 3},
                                {4, 4, 5},
                                {2, 6, 4},
                                {6, 2, 4},
                                {3, 5, 4},
                                {5, 3, 4},
                                {1, 1, 90},
                                {4, 5, 90}}) {
        Dice(d.d1, d.d2);
        EXPECT_EQ(ComputePayoff(1, 90, 1, M(1)), M(d.won)) << d.d1 << "-" << d.d2;
    }

    // The counted bets: row k + 1 for k points (10 or more share row 11), k passes (11
    // or more share row 12); Fire row k for k points. Row r is made r to 1.
    for (int row = 1; row <= 11; ++row) setRow(g.SharpShooterPayoffs, row, row);
    for (int row = 1; row <= 12; ++row) setRow(g.RideTheLinePayoffs, row, row);
    for (int row = 0; row <= 6; ++row) setRow(g.FirePayoffs, row, row + 100);
    for (int count = 0; count <= 15; ++count) {
        g.SharpShooterPoints = count;
        g.RideTheLinePasses = count;
        EXPECT_EQ(ComputePayoff(1, 91, 1, M(1)), M(std::min(count, 10) + 1)) << count;
        EXPECT_EQ(ComputePayoff(1, 92, 1, M(1)), M(std::min(count, 11) + 1)) << count;
    }
    for (int count = 0; count <= 6; ++count) {
        g.FirePointCount = count;
        EXPECT_EQ(ComputePayoff(1, 93, 1, M(1)), M(count + 100)) << count;
    }

    // The Field: rows 1 to 21 by the dice in either order (1-1, 1-2, 1-3, 2-2, 1-4, 2-3,
    // 1-5, 2-4, 3-3, 1-6, 2-5, 3-4, 2-6, 3-5, 4-4, 3-6, 4-5, 4-6, 5-5, 5-6, 6-6), row r
    // made r to 1; a loss is priced by the row too.
    const int combinations[21][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {1, 4}, {2, 3}, {1, 5},
                                     {2, 4}, {3, 3}, {1, 6}, {2, 5}, {3, 4}, {2, 6}, {3, 5},
                                     {4, 4}, {3, 6}, {4, 5}, {4, 6}, {5, 5}, {5, 6}, {6, 6}};
    for (int row = 1; row <= 21; ++row) setRow(g.FieldPayoffs, row, row);
    for (int row = 1; row <= 21; ++row) {
        for (const bool mirrored : {false, true}) {
            const int a = combinations[row - 1][0], b = combinations[row - 1][1];
            Dice(mirrored ? b : a, mirrored ? a : b);
            EXPECT_EQ(ComputePayoff(1, 49, 1, M(1)), M(row)) << a << "-" << b;
            EXPECT_EQ(ComputePayoff(1, 49, -1, M(1)), M(row)) << a << "-" << b;
        }
    }
    // Each row is priced with its own stake, to the last row of every grid: a row made
    // p x (p + 1) for p + 1 pays p to a stake of 1.
    const auto setPriced = [](auto& table, int row, int pays) {
        table(WonAmount, row) = M(pays * (pays + 1));
        table(StakeAmount, row) = M(pays + 1);
    };
    for (int row = 1; row <= 11; ++row) setPriced(g.SharpShooterPayoffs, row, row);
    for (int row = 1; row <= 12; ++row) setPriced(g.RideTheLinePayoffs, row, row);
    for (int row = 0; row <= 6; ++row) setPriced(g.FirePayoffs, row, row + 1);
    for (int row = 1; row <= 5; ++row) setPriced(g.MidwayPayoffs, row, row);
    for (int row = 1; row <= 2; ++row) setPriced(g.SevenPointSevenPayoffs, row, row + 10);
    for (int row = 1; row <= 21; ++row) setPriced(g.FieldPayoffs, row, row);
    for (int count = 0; count <= 15; ++count) {
        g.SharpShooterPoints = count;
        g.RideTheLinePasses = count;
        EXPECT_EQ(ComputePayoff(1, 91, 1, M(1)), M(std::min(count, 10) + 1))
            << "stake rows " << count;
        EXPECT_EQ(ComputePayoff(1, 92, 1, M(1)), M(std::min(count, 11) + 1))
            << "stake rows " << count;
    }
    for (int count = 0; count <= 6; ++count) {
        g.FirePointCount = count;
        EXPECT_EQ(ComputePayoff(1, 93, 1, M(1)), M(count + 1)) << "stake rows " << count;
    }
    EXPECT_EQ(ComputePayoff(1, 89, 1, M(1)), M(11));
    EXPECT_EQ(ComputePayoff(1, 89, 2, M(1)), M(12));
    for (const MidwayDice& d : {MidwayDice{3, 3, 1}, {1, 5, 2}, {1, 6, 3}, {2, 6, 4}, {4, 4, 5}}) {
        Dice(d.d1, d.d2);
        EXPECT_EQ(ComputePayoff(1, 90, 1, M(1)), M(d.won)) << "stake rows " << d.d1 << "-" << d.d2;
    }
    for (int row = 1; row <= 21; ++row) {
        Dice(combinations[row - 1][0], combinations[row - 1][1]);
        EXPECT_EQ(ComputePayoff(1, 49, 1, M(1)), M(row)) << "stake rows " << row;
    }

    // Every other bet wins from its own row and loses its stake.
    for (int bet = 1; bet <= 93; ++bet) {
        if (bet == 43 || bet == 44 || bet == 46 || bet == 47 || bet == 49 ||
            (bet >= 62 && bet <= 64) || bet >= 89)
            continue;
        if (bet <= 6 || (bet >= 37 && bet <= 42)) continue;  // vig: their own test
        setRow(g.Payoffs, bet, bet);
        EXPECT_EQ(ComputePayoff(1, bet, 1, M(1)), M(bet)) << bet;
        EXPECT_EQ(ComputePayoff(1, bet, -1, M(1)), M(-1)) << bet;
    }
}

// Which decided bets may not stay up (TakeBetDown), every bet 1 to 93 lost once where
// each condition holds and once where none does; the seats' rules leave the flag as set.
TEST_F(Resolve, BetsThatMayNotStayUp) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) g.HandleWinningBets(seat) = g.HandleLosingBets(seat) = 9;
    std::set<int> always;
    for (int bet = 7; bet <= 18; ++bet) always.insert(bet);
    always.insert(44);
    always.insert(47);
    std::set<int> conditional = {45, 48, 84, 85, 88, 89};
    for (int bet = 19; bet <= 30; ++bet) conditional.insert(bet);
    for (const bool conditionsHold : {true, false}) {
        for (int bet = 1; bet <= 93; ++bet) {
            const int index = 1 + bet % 8;
            const int seat = SeatOfIndex(index);
            for (int b = 1; b <= 93; ++b) g.BetAmount(seat, b) = Money();
            g.TakeBetDown = 0;
            if (conditionsHold) {
                Dice(3, 4);
                g.AllowPutBets = 0;
                g.SmallTallRolled = 0x1F7C;  // every total but 7
                g.Point = 6;
            } else {
                Dice(3, 3);
                g.AllowPutBets = -1;
                g.SmallTallRolled = 0;
                g.Point = 0;
                if (bet >= 25 && bet <= 30) g.BetAmount(seat, bet - 6) = M(5);
            }
            g.BetAmount(seat, bet) = M(5);
            g.BetWorkingState(seat, bet) = 1;
            ResolveBet(index, -1, bet);
            const bool down =
                always.count(bet) != 0 || (conditionsHold && conditional.count(bet) != 0);
            EXPECT_EQ(g.TakeBetDown, down ? -1 : 0)
                << "bet " << bet << (conditionsHold ? ", conditions hold" : "");
        }
    }
    // All Small comes down only for a small total rolled, All Tall for a tall one.
    for (const auto& [bet, rolled, down] : {std::tuple{84, 1 << 8, false},
                                            {84, 1 << 6, true},
                                            {85, 1 << 6, false},
                                            {85, 1 << 12, true}}) {
        g.TakeBetDown = 0;
        g.SmallTallRolled = rolled;
        g.BetAmount(1, bet) = M(5);
        g.BetWorkingState(1, bet) = 1;
        ResolveBet(1, -1, bet);
        EXPECT_EQ(g.TakeBetDown, down ? -1 : 0) << bet << " " << rolled;
    }
}

TEST_F(Resolve, LayVigComesOffTheWinAndOffTheLossWhenUpFront) {
    GameState& g = gs();
    g.LayBetVig(1, 1) = M(1);
    g.LayVigUpFront = 0;
    EXPECT_EQ(ComputePayoff(1, 1, 1, M(40)), M(19));
    EXPECT_EQ(ComputePayoff(1, 1, -1, M(40)), M(-40));
    g.LayVigUpFront = -1;
    EXPECT_EQ(ComputePayoff(1, 1, -1, M(40)), M(-41));
    g.BuyBetVig(1, 1) = M(1);
    EXPECT_EQ(ComputePayoff(1, 37, 1, M(25)), M(49));
}

TEST_F(Resolve, RoundingFloorsToTheTableUnit) {
    GameState& g = gs();
    g.ChipDenomination(1) = M(5);
    EXPECT_EQ(ComputePayoff(1, 33, 1, M(10)), M(10));
    g.ChipDenomination(1) = M(1);
    g.Payoffs(WonAmount, 49) = M(1);
    g.Payoffs(WonAmount, 33) = M(-21);
    g.Payoffs(StakeAmount, 33) = M(20);
    EXPECT_EQ(ComputePayoff(1, 33, 1, M(10)), M(-11));  // -10.5 floors toward minus infinity
    EXPECT_EQ(g.PayoffExact, M(-10.5));
}

// The same decision asked again after the table unit or the bet's payoff changed
// follows the change, however often it was asked before.
TEST_F(Resolve, RepeatedPayoffFollowsTheUnitAndThePayoff) {
    GameState& g = gs();
    EXPECT_EQ(ComputePayoff(1, 33, 1, M(12)), M(14)) << "Place 6 pays 7 to 6";
    EXPECT_EQ(ComputePayoff(1, 33, 1, M(12)), M(14));
    g.ChipDenomination(1) = M(5);
    EXPECT_EQ(ComputePayoff(1, 33, 1, M(12)), M(10)) << "down to the table unit";
    g.ChipDenomination(1) = M(1);
    g.Payoffs(WonAmount, 33) = M(6);
    EXPECT_EQ(ComputePayoff(1, 33, 1, M(12)), M(12)) << "the changed payoff";
    g.Payoffs(StakeAmount, 33) = M(5);
    EXPECT_EQ(ComputePayoff(1, 33, 1, M(12)), M(14));
    EXPECT_EQ(g.PayoffExact, M(14.4));
}

// A line bet's odds won on a point, asked again, follow the point, the row of the point
// (which ends in row 0) and the bet's own row, whose pricing comes first and can fail.
TEST_F(Resolve, RepeatedOddsWinFollowsThePointAndItsRows) {
    GameState& g = gs();
    g.PointBeforeRoll = 6;
    EXPECT_EQ(ComputePayoff(1, 44, 2, M(10)), M(12));
    EXPECT_EQ(ComputePayoff(1, 44, 2, M(10)), M(12));
    EXPECT_EQ(g.Payoffs(WonAmount, 0), g.Payoffs(WonAmount, 27));
    EXPECT_EQ(g.Payoffs(StakeAmount, 0), g.Payoffs(StakeAmount, 27));
    g.PointBeforeRoll = 4;
    EXPECT_EQ(ComputePayoff(1, 44, 2, M(10)), M(20));
    g.Payoffs(WonAmount, 25) = M(3);
    g.Payoffs(StakeAmount, 25) = M(1);
    EXPECT_EQ(ComputePayoff(1, 44, 2, M(10)), M(30));
    EXPECT_EQ(g.Payoffs(WonAmount, 0), M(3));
    g.Payoffs(WonAmount, 44) = Money::Max();
    EXPECT_THROW(ComputePayoff(1, 44, 2, M(10)), RunTimeError);
}

// Wins and losses of one bet at one stake are kept apart, and a loss asked again follows
// the stake and the table unit, for a plain bet and for the Field.
TEST_F(Resolve, RepeatedLossFollowsTheStakeAndTheUnit) {
    GameState& g = gs();
    Dice(3, 3);  // the Field loses on 3-3
    struct Case {
        const char* what;
        int bet;
    } cases[] = {{"place 6", 33}, {"the Field", 49}};
    for (const Case& c : cases) {
        g.ChipDenomination(1) = M(1);
        EXPECT_EQ(ComputePayoff(1, c.bet, -1, M(12)), M(-12)) << c.what;
        if (c.bet == 33) {
            EXPECT_EQ(ComputePayoff(1, c.bet, 1, M(12)), M(14)) << c.what;
        }
        EXPECT_EQ(ComputePayoff(1, c.bet, -1, M(12)), M(-12)) << c.what;
        EXPECT_EQ(ComputePayoff(1, c.bet, -1, M(7)), M(-7)) << c.what;
        g.ChipDenomination(1) = M(5);
        EXPECT_EQ(ComputePayoff(1, c.bet, -1, M(7)), M(-10))
            << c.what << ": down to the table unit";
        EXPECT_EQ(g.PayoffExact, M(-7)) << c.what;
    }
}

// A pricing that failed leaves nothing for the same decision to be answered from: asked
// again, it fails again, and once the row is put back it gives what it gave before; for
// a plain bet, the Field (priced from its own table too) and a line bet's odds on a point.
TEST_F(Resolve, AFailedPricingIsNotKept) {
    GameState& g = gs();
    g.PointBeforeRoll = 6;
    Dice(1, 2);
    struct Case {
        const char* what;
        int bet, outcome;
        Money* won;
    } cases[] = {
        {"place 6", 33, 1, &g.Payoffs(WonAmount, 33)},
        {"the Field on 1-2", 49, 1, &g.FieldPayoffs(WonAmount, FieldRow(1, 2))},
        {"pass line odds on 6", 44, 2, &g.Payoffs(WonAmount, 27)},
    };
    for (const Case& c : cases) {
        const Money before = ComputePayoff(1, c.bet, c.outcome, M(10));
        const Money won = *c.won;
        *c.won = Money::Max();
        EXPECT_THROW(ComputePayoff(1, c.bet, c.outcome, M(10)), RunTimeError) << c.what;
        EXPECT_THROW(ComputePayoff(1, c.bet, c.outcome, M(10)), RunTimeError) << c.what;
        *c.won = won;
        EXPECT_EQ(ComputePayoff(1, c.bet, c.outcome, M(10)), before) << c.what;
    }
}

TEST_F(Resolve, ARowWithoutAStakePaysNothing) {
    GameState& g = gs();
    g.Payoffs(StakeAmount, 33) = Money();
    EXPECT_EQ(ComputePayoff(1, 33, 1, M(10)), Money());
    g.Payoffs(StakeAmount, 63) = Money();
    g.Payoffs(StakeAmount, 56) = Money();
    Dice(1, 1);
    EXPECT_EQ(ComputePayoff(1, 63, 1, M(4)), Money());
}

TEST_F(Resolve, SeatsAreSettledInTheRailOrder) {
    const int expected[9] = {0, 1, 8, 2, 7, 3, 6, 4, 5};
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(SeatOfIndex(i), expected[i]) << i;
    EXPECT_EQ(SeatOfIndex(9), 0);
    Seat(8, "Hal", 100);
    Seat(5, "Eve", 100);
    Bet(8, 49, 5);
    Bet(5, 49, 5);
    Dice(1, 2);
    ResolveBet(2, 1, 49);
    EXPECT_EQ(gs().Bankroll(8), M(105));
    EXPECT_EQ(gs().Bankroll(5), M(100));
    ResolveBet(8, 1, 49);
    EXPECT_EQ(gs().Bankroll(5), M(105));
    EXPECT_EQ(gs().Bankroll(5 + 18), M(105));
    EXPECT_EQ(gs().Bankroll(5 + 36), M(105));
}

// A row is decided for every seat holding the bet in the settling order (seats 1, 8, 2, 7,
// 3, 6, 4, 5), a seat without it passed over; a pair seat by seat, each seat's first bet and
// then its second. Each loss writes its line as it is decided.
TEST_F(Resolve, RowsAreDecidedSeatBySeatInTheSettlingOrder) {
    GameState& g = gs();
    g.EventsLogFileName = g.ProgramFolder + "Events Log.txt";
    g.RecordEvents = -1;
    g.RecordBetsLost = -1;
    const char* const names[9] = {"", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"};
    // Every seat but 7 on the Field and on Big 6; a lost Field bet comes down.
    const auto layFields = [] {
        for (int seat = 1; seat <= 8; ++seat)
            if (seat != 7) Bet(seat, 49, 10 + seat);
    };
    for (int seat = 1; seat <= 8; ++seat) {
        Seat(seat, names[seat], 1000);
        if (seat != 7) Bet(seat, 50, 20 + seat);
    }
    Dice(3, 4);
    layFields();
    ResolveRow(49, -1);
    std::vector<std::string> expected = {"    Losses:"};
    for (const int seat : {1, 8, 2, 3, 6, 4, 5})
        expected.push_back("      S" + std::to_string(seat) + " lost $" +
                           std::to_string(10 + seat) + " on Field");
    EXPECT_EQ(EventsLogLines(), expected);
    layFields();
    ResolveRowPair(50, -1, 49, -1);
    for (const int seat : {1, 8, 2, 3, 6, 4, 5}) {
        expected.push_back("      S" + std::to_string(seat) + " lost $" +
                           std::to_string(20 + seat) + " on Big 6");
        expected.push_back("      S" + std::to_string(seat) + " lost $" +
                           std::to_string(10 + seat) + " on Field");
    }
    EXPECT_EQ(EventsLogLines(), expected);
}

// The house edge per decision from the default payoffs over the 36 outcomes.
double EdgePerDecision(int bet, double stake, const std::vector<int>& wins,
                       const std::vector<int>& losses) {
    double net = 0, decisions = 0;
    for (int d1 = 1; d1 <= 6; ++d1) {
        for (int d2 = 1; d2 <= 6; ++d2) {
            gs().Die1 = d1;
            gs().Die2 = d2;
            const int total = d1 + d2;
            gs().DiceTotal = total;
            int outcome = 0;
            for (int w : wins) outcome = w == total ? 1 : outcome;
            for (int l : losses) outcome = l == total ? -1 : outcome;
            if (outcome == 0) continue;
            ComputePayoff(1, bet, outcome, M(stake));
            net += gs().PayoffExact.ToDouble();
            decisions += 1;
        }
    }
    return -net / (decisions * stake);
}

TEST_F(Resolve, DefaultPayoffsGiveThePublishedHouseEdges) {
    const std::vector<int> all = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::vector<int> notSeven = all, notTwo = all;
    std::erase(notSeven, 7);
    std::erase(notTwo, 2);
    EXPECT_NEAR(EdgePerDecision(49, 1, all, {}), 2.0 / 36, 1e-12);  // the Field row decides
    EXPECT_NEAR(EdgePerDecision(33, 6, {6}, {7}), 1.0 / 66, 1e-12);
    EXPECT_NEAR(EdgePerDecision(34, 6, {8}, {7}), 1.0 / 66, 1e-12);
    EXPECT_NEAR(EdgePerDecision(32, 5, {5}, {7}), 1.0 / 25, 1e-12);
    EXPECT_NEAR(EdgePerDecision(35, 5, {9}, {7}), 1.0 / 25, 1e-12);
    EXPECT_NEAR(EdgePerDecision(31, 5, {4}, {7}), 1.0 / 15, 1e-12);
    EXPECT_NEAR(EdgePerDecision(36, 5, {10}, {7}), 1.0 / 15, 1e-12);
    EXPECT_NEAR(EdgePerDecision(58, 1, {7}, notSeven), 1.0 / 6, 1e-12);
    EXPECT_NEAR(EdgePerDecision(63, 4, {2, 3, 11, 12}, {4, 5, 6, 7, 8, 9, 10}), 1.0 / 8, 1e-12);
    EXPECT_NEAR(EdgePerDecision(56, 1, {2}, notTwo), 5.0 / 36, 1e-12);
    EXPECT_NEAR(EdgePerDecision(61, 1, {2, 3, 12}, {4, 5, 6, 7, 8, 9, 10, 11}), 1.0 / 9, 1e-12);
    EXPECT_NEAR(EdgePerDecision(62, 2, {2, 3, 11, 12}, {4, 5, 6, 7, 8, 9, 10}), 1.0 / 9, 1e-12);
    EXPECT_NEAR(EdgePerDecision(50, 1, {6}, {7}), 1.0 / 11, 1e-12);
}

TEST_F(Resolve, ANotWorkingBetIsLeftAloneOrReturned) {
    GameState& g = gs();
    g.Point = 6;
    Bet(1, 43, 10);
    Bet(1, 44, 10);
    g.BetWorkingState(1, 44) = -1;
    ResolveBet(1, -1, 44);
    EXPECT_EQ(g.BetAmount(1, 44), M(10));
    ResolveBet(1, -2, 44);
    EXPECT_EQ(g.BetAmount(1, 44), Money());  // returned line odds come down
    EXPECT_EQ(g.Bankroll(1), M(1000));
    EXPECT_EQ(g.TakeBetDown, 0);
}

TEST_F(Resolve, AZeroPayoffLeavesTheBetUpAndRecordsNothing) {
    GameState& g = gs();
    Bet(1, 64, 5);
    Dice(3, 4);
    ResolveBet(1, 1, 64);
    EXPECT_EQ(g.BetAmount(1, 64), M(5));
    EXPECT_EQ(g.BetDecidedStats(1, 64, 1), Money());
    EXPECT_EQ(g.DecidedBet, 64);
}

TEST_F(Resolve, WinsAndLossesMoveTheBankrollTheContractAndTheTakeDownFlag) {
    GameState& g = gs();
    g.Point = 6;
    g.PointBeforeRoll = 6;
    Bet(1, 43, 10);
    Bet(1, 44, 10);
    g.ContractBetAmount(1, 43) = M(10);
    Dice(3, 3);
    ResolveBet(1, 1, 43);
    EXPECT_EQ(g.Bankroll(1), M(1010));
    EXPECT_EQ(g.ContractBetAmount(1, 43), Money());
    EXPECT_EQ(g.BetAmount(1, 43), M(10));  // same bet
    ResolveBet(1, 2, 44);
    EXPECT_EQ(g.Bankroll(1), M(1022));
    EXPECT_EQ(g.BetAmount(1, 44), Money());  // odds may not stay up: taken down
    EXPECT_EQ(g.TakeBetDown, 0);
}

TEST_F(Resolve, EventsLogHeadingAndLines) {
    GameState& g = gs();
    g.EventsLogFileName = g.ProgramFolder + "Events Log.txt";
    g.RecordEvents = -1;
    g.RecordBetsLost = -1;
    g.ChipDenomination(1) = M(0.25);
    Bet(1, 33, 12);
    Bet(2, 49, 5);
    Dice(3, 3);
    ResolveBet(1, 1, 33);  // a win, only losses logged: the heading alone
    EXPECT_EQ(EventsLogLines(), (std::vector<std::string>{"    Losses:"}));
    ResolveBet(3, 1, 49);  // index 3 is seat 2
    EXPECT_EQ(EventsLogLines(),
              (std::vector<std::string>{"    Losses:", "      Bob lost $5 on Field"}));
    g.RecordBetsWon = -1;
    g.EventsLogHeading.clear();
    Dice(1, 1);
    Bet(2, 49, 5.25);
    ResolveBet(3, 1, 49);
    EXPECT_EQ(EventsLogLines(),
              (std::vector<std::string>{"    Losses:", "      Bob lost $5 on Field",
                                        "    Wins/losses:", "      Bob won $10.5 on Field"}));
}

// The events log gathers a roll's lines and writes them out once they reach their flush
// size, which may fall inside a decision. When that write fails, the decision still
// ends as with the log off: what the statistics count is paid.
TEST_F(Resolve, ALogWriteFailingInsideADecisionLeavesItsPaymentWhole) {
    struct Case {
        const char* what;
        int index, seat, bet;
        double stake, payoff;
    };
    const Case cases[] = {{"a place 6 win", 1, 1, 33, 12, 14}, {"a field loss", 3, 2, 49, 5, -5}};
    for (const Case& c : cases) {
        GameState& g = gs();
        Seat(c.seat, c.seat == 1 ? "Ann" : "Bob", 1000);
        g.EventsLogFileName = Path(std::string(c.what) + ".txt");
        g.RecordEvents = g.RecordBetsWon = g.RecordBetsLost = -1;
        g.EventsLogHeading.clear();
        shown.clear();
        Bet(c.seat, c.bet, c.stake);
        Dice(3, 3);
        const Money before = g.Bankroll(c.seat);
        {
            const EventsLogRunScope run;
            // Gathered lines five bytes short of their flush size: the decision's heading
            // takes them over it.
            const std::size_t line = 1024;  // with its CR LF
            for (std::size_t i = 1; i < events_log_detail::kFlushAt / line; ++i)
                WriteEventsLog(std::string(line - 2, 'x'));
            WriteEventsLog(std::string(line - 5 - 2, 'x'));
            const FileSizeCap full(0);
            ResolveBet(c.index, 1, c.bet);
        }
        const int column = Column(c.seat, 0);
        EXPECT_EQ(g.Bankroll(c.seat) - before, M(c.payoff)) << c.what;
        EXPECT_EQ(g.BetWonStats(column, c.bet, 2) - g.BetLostStats(column, c.bet, 2), M(c.payoff))
            << c.what;
        EXPECT_EQ(g.BetDecidedStats(column, c.bet, 1), M(1)) << c.what;
        EXPECT_EQ(g.RecordEvents, 0) << c.what;
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown[0].title, "Events Log") << c.what;
        EXPECT_EQ(std::filesystem::file_size(g.EventsLogFileName), 0u) << c.what;
    }
}

TEST_F(Resolve, BetStatisticsOverThePeriods) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 7;
    g.RollEventCounts(36, 0) = 70;
    AccumulateBetResults(1, 33, M(10), M(11));
    for (int period = 0; period <= 4; ++period) {
        const int column = Column(1, period);
        const bool counted = period == 0 || period == 2 || period == 4;
        EXPECT_EQ(g.BetDecidedStats(column, 33, 1), counted ? M(1) : Money()) << period;
        EXPECT_EQ(g.BetDecidedStats(column, 33, 2), counted ? M(10) : Money()) << period;
        EXPECT_EQ(g.BetWonStats(column, 33, 1), counted ? M(1) : Money()) << period;
        EXPECT_EQ(g.BetWonStats(column, 33, 2), counted ? M(11) : Money()) << period;
        EXPECT_EQ(g.BetLostStats(column, 33, 1), Money()) << period;
    }
    EXPECT_EQ(g.BetDecidedStats(Column(1, 0), 33, 5), M(7));
    EXPECT_EQ(g.BetDecidedStats(Column(1, 2), 33, 5), M(7));
    EXPECT_EQ(g.BetDecidedStats(Column(1, 4), 33, 5), M(70));
    EXPECT_EQ(g.BetDecidedStats(Column(1, 0), 33, 4), M(10));  // lowest set from 0
    AccumulateBetResults(1, 33, M(6), M(7));
    AccumulateBetResults(1, 33, M(30), M(-30));
    EXPECT_EQ(g.BetDecidedStats(1, 33, 3), M(30));
    EXPECT_EQ(g.BetDecidedStats(1, 33, 4), M(6));
    EXPECT_EQ(g.BetDecidedStats(1, 33, 6), M(30));
    EXPECT_EQ(g.BetLostStats(1, 33, 2), M(30));
    AccumulateBetResults(1, 33, M(50), Money());
    EXPECT_EQ(g.BetDecidedStats(1, 33, 1), M(3));
}

// A loss of the lowest amount has no positive size: the hand column's wager is counted,
// then the overflow stops the rest.
TEST_F(Resolve, ALossWithNoPositiveSizeOverflowsAfterTheFirstColumn) {
    GameState& g = gs();
    EXPECT_THROW(AccumulateBetResults(1, 33, M(10), Money::Min()), RunTimeError);
    EXPECT_EQ(g.BetDecidedStats(Column(1, 0), 33, 1), M(1));
    EXPECT_EQ(g.BetDecidedStats(Column(1, 0), 33, 2), M(10));
    EXPECT_EQ(g.BetDecidedStats(Column(1, 2), 33, 1), Money());
    EXPECT_EQ(g.BetLostStats(Column(1, 0), 33, 1), Money());
}

// A count or a sum that overflows raises Overflow: the cells written before it keep
// their new values, the overflowing cell keeps the value it had, and nothing after it
// is written. The cells are written hand, session and
// all-sessions in turn, the decided table before the won one.
TEST_F(Resolve, AnOverflowingStatisticsCellStopsTheCountWhereItOverflows) {
    GameState& g = gs();
    const auto table = [&g](int unit) -> auto& {
        return unit % 2 == 0 ? g.BetDecidedStats : g.BetWonStats;
    };
    const auto column = [](int unit) { return Column(1, 2 * (unit / 2)); };
    for (int failing = 0; failing < 6; ++failing) {
        for (const int section : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "unit " << failing << " section " << section);
            g.BetDecidedStats.Fill(Money());
            g.BetWonStats.Fill(Money());
            const Money added = section == 1 ? M(1) : M(10);
            const Money start = Money::FromRaw(Money::Max().Raw() - added.Raw() + 1);
            table(failing)(column(failing), 33, section) = start;
            EXPECT_THROW(AccumulateBetResults(1, 33, M(10), M(10)), RunTimeError);
            for (int unit = 0; unit < 6; ++unit) {
                const Money count = table(unit)(column(unit), 33, 1),
                            sum = table(unit)(column(unit), 33, 2);
                const Money newest = table(unit)(column(unit), 33, 6);
                if (unit < failing) {
                    EXPECT_EQ(count, M(1)) << unit;
                    EXPECT_EQ(sum, M(10)) << unit;
                    EXPECT_EQ(newest, M(10)) << unit;
                } else if (unit > failing) {
                    EXPECT_EQ(count, Money()) << unit;
                    EXPECT_EQ(sum, Money()) << unit;
                } else {
                    EXPECT_EQ(section == 1 ? count : sum, start);
                    EXPECT_EQ(section == 1 ? sum : count, section == 1 ? Money() : M(1));
                    EXPECT_EQ(table(unit)(column(unit), 33, 3),
                              Money());  // the largest, not reached
                    EXPECT_EQ(newest, Money());
                }
            }
        }
    }
}

TEST_F(Resolve, LayVigUpFrontCountsAsWagered) {
    GameState& g = gs();
    g.LayBetVig(1, 1) = M(1);
    AccumulateBetResults(1, 1, M(40), M(-41));
    EXPECT_EQ(g.BetDecidedStats(1, 1, 2), M(41));
    EXPECT_EQ(g.BetLostStats(1, 1, 2), M(41));
}

// The amount wagered on each vig bet takes the vig of that bet only when its own kind's vig
// is charged up front: each Lay and Buy bet holds a vig of its own, so reading another
// bet's entry, or the other kind's flag, shows. Bets without vig count the bet alone.
TEST_F(Resolve, VigCountsAsWageredForEveryVigBetWhenChargedUpFront) {
    GameState& g = gs();
    for (int k = 1; k <= 6; ++k) {
        g.LayBetVig(1, k) = M(k);        // Lay 4 to Lay 10: 1 to 6
        g.BuyBetVig(1, k) = M(10 * k);   // Buy 4 to Buy 10: 10 to 60
    }
    struct Case {
        int bet, layUpFront, buyUpFront;
        double wagered;
    };
    std::vector<Case> cases;
    for (int k = 1; k <= 6; ++k) {
        cases.push_back({k, -1, 0, 40.0 + k});
        cases.push_back({k, 0, -1, 40});
        cases.push_back({36 + k, 0, -1, 40.0 + 10 * k});
        cases.push_back({36 + k, -1, 0, 40});
    }
    for (int bet : {7, 13, 19, 25, 31, 36, 43, 49})
        cases.push_back({bet, -1, -1, 40});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bet " << c.bet << " lay " << c.layUpFront << " buy "
                                        << c.buyUpFront);
        g.BetDecidedStats.Fill(Money());
        g.BetLostStats.Fill(Money());
        g.LayVigUpFront = c.layUpFront;
        g.BuyVigUpFront = c.buyUpFront;
        AccumulateBetResults(1, c.bet, M(40), M(-c.wagered));
        for (int period : {0, 2, 4}) {
            EXPECT_EQ(g.BetDecidedStats(Column(1, period), c.bet, 2), M(c.wagered)) << period;
            EXPECT_EQ(g.BetDecidedStats(Column(1, period), c.bet, 3), M(c.wagered)) << period;
            EXPECT_EQ(g.BetDecidedStats(Column(1, period), c.bet, 4), M(c.wagered)) << period;
            EXPECT_EQ(g.BetDecidedStats(Column(1, period), c.bet, 6), M(c.wagered)) << period;
        }
        EXPECT_EQ(g.BetLostStats(Column(1, 0), c.bet, 2), M(c.wagered));
    }
}

TEST_F(Resolve, MovedComeBetsAreTotalledAndCleared) {
    GameState& g = gs();
    g.Point = 5;
    Bet(1, 21, 15);
    g.ComeBetMoved(1, 3) = M(15);
    Dice(3, 3);
    ResolveBet(1, 1, 21);
    for (int column : {1, 19, 37}) EXPECT_EQ(g.ComeBetMovedTotal(column, 3), M(15));
    EXPECT_EQ(g.ComeBetMoved(1, 3), Money());
}

TEST_F(Resolve, TheRunOfWinsAndLosses) {
    GameState& g = gs();
    g.HandleLosingBets(1) = 2;  // keep the bet up
    Bet(1, 52, 5);
    Dice(2, 2);
    ResolveBet(1, 1, 52);
    ResolveBet(1, 1, 52);
    ResolveBet(1, 1, 52);
    EXPECT_EQ(g.BetTrend(1, 52, 1), 3);
    ResolveBet(1, -1, 52);
    EXPECT_EQ(g.BetTrend(1, 52, 1), -1);
    ResolveBet(1, -1, 52);
    ResolveBet(1, 1, 52);
    EXPECT_EQ(g.BetTrend(1, 52, 1), 1);
}

TEST_F(Resolve, WinnerRowsForAPlaceBet) {
    GameState& g = gs();
    g.HandleWinningBets(1) = 0;
    g.LastWinSettleChoice(1) = 1;  // same bet
    Bet(1, 33, 10);
    Dice(3, 3);
    ResolveBet(1, 1, 33);
    const SettleBetDialogState& s = settleBetDialog();
    EXPECT_EQ(s.title, "Ann won");
    EXPECT_EQ(s.helpId, 500);
    EXPECT_EQ(s.rows[0].bet, "Place 6 bet:");
    EXPECT_EQ(s.rows[0].amount, "$10");
    EXPECT_EQ(s.rows[1].bet, "Payoff at 7 to 6:");
    EXPECT_EQ(s.rows[1].amount, "$11.6667");
    EXPECT_EQ(g.BetAmount(1, 33), M(10));
    EXPECT_EQ(g.LastWinSettleChoice(1), 1);
}

struct WinnerRowsCase {
    const char* what;
    int bet;
    double amount;
    int d1, d2;
    std::vector<std::pair<std::string, std::string>> rows;  // shown rows, in order
    int lastTagged;
};

TEST_F(Resolve, WinnerRowsOfSplitLayAndCountedBets) {
    GameState& g = gs();
    g.LayVigUpFront = 0;
    g.SharpShooterPoints = 1;
    const WinnerRowsCase cases[] = {
        {"horn on a 2",
         63,
         4,
         1,
         1,
         {{"Horn bet:", "$4"},
          {"1/4 of bet:", "$1"},
          {"Payoff at 30 to 1:", "$30"},
          {"Less 3/4 of bet:", "$-3"},
          {"Net payoff: ", "$27"}},
         4},
        {"lay 4 with its vig",
         1,
         40,
         3,
         4,
         {{"Lay 4 bet:", "$40"},
          {"Payoff at 1 to 2:", "$20"},
          {"-5% vig:", "$-1"},
          {"Net payoff: ", "$19"}},
         3},
        {"place 6 rounded",
         33,
         10,
         3,
         3,
         {{"Place 6 bet:", "$10"},
          {"Payoff at 7 to 6:", "$11.6667"},
          {"Net payoff (rounded): ", "$11"}},
         2},
        {"sharp shooter counts its points",
         91,
         5,
         3,
         4,
         {{"Sharp Shooter bet:", "$5"}, {"(1 point won)", ""}, {"Payoff at 1 to 1:", "$5"}},
         2},
    };
    g.SharpShooterPayoffs(WonAmount, 2) = M(1);  // one point wins 1 to 1 for this test
    for (const WinnerRowsCase& c : cases) {
        g.HandleWinningBets(1) = 0;
        g.LastWinSettleChoice(1) = 0;
        std::array<SettleGridRow, 5> rows;
        SetSettleBetDialogShower([&rows](int) {
            rows = settleBetDialog().rows;
            ChooseSettleOption(0);
        });
        Bet(1, c.bet, c.amount);
        Dice(c.d1, c.d2);
        ResolveBet(1, 1, c.bet);
        int last = 0;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(rows[i].bet, c.rows[i].first) << c.what << " row " << i;
            if (!c.rows[i].second.empty()) {
                EXPECT_EQ(rows[i].amount, c.rows[i].second) << c.what << " row " << i;
            }
            EXPECT_TRUE(rows[i].betVisible) << c.what << " row " << i;
        }
        for (int i = 4; i >= 1; --i) {
            if (rows[static_cast<std::size_t>(i)].tag == "1") {
                last = i;
                break;
            }
        }
        EXPECT_EQ(last, c.lastTagged) << c.what;
        SetSettleBetDialogShower(nullptr);
    }
}

TEST_F(Resolve, HyperDriveWritesNoRowsButStillSettles) {
    GameState& g = gs();
    g.HandleWinningBets(1) = 0;
    g.HyperDriveActive = -1;
    settleBetDialog().title = "before";
    Bet(1, 33, 30);
    Dice(3, 3);
    ResolveBet(1, 1, 33);
    EXPECT_EQ(settleBetDialog().title, "before");
    EXPECT_EQ(g.PressUnit, M(6));
    EXPECT_EQ(g.BetAmount(1, 33), Money());  // Manual counts as taking the bet down
    EXPECT_EQ(g.Bankroll(1), M(1035));
}

}  // namespace
}  // namespace kv::test
