// The values of script variables: codes and their modifiers, bet statistics, check
// stacks and names, seat settings, roll events, points and the table state.
#include <gtest/gtest.h>

#include "autobet/auto_bet_compiler.h"
#include "rules/house_advantage.h"
#include "run_test_support.h"

namespace kv::autobet {
namespace {

class RunVariablesTest : public test::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        Seat(1, "Ann");
        Seat(3, "Cy");
        gs().AutoBettor = 1;
    }
    // AssignVariable on a statement of the variable token and its modifiers.
    std::int32_t Assign(std::int32_t code, std::initializer_list<AutoBetToken> modifiers,
                        std::int32_t& kind, double& value) {
        AutoBetCompileState& st = AutoBetCompile();
        st.StatementTokens.assign(201, AutoBetToken{});
        st.StatementTokens[1] = {AutoBetTokenKind::Variable, static_cast<double>(code)};
        int i = 2;
        for (const AutoBetToken& t : modifiers)
            st.StatementTokens[static_cast<std::size_t>(i++)] = t;
        st.StatementTokenCount = i - 1;
        AutoBetRun().AutoBetErrorCode = 0;
        kind = AutoBetTokenKind::Variable;
        value = code;
        return AssignVariable(kind, value, 1);
    }
    double Read(std::int32_t code, std::initializer_list<AutoBetToken> modifiers = {}) {
        std::int32_t kind = 0;
        double value = 0;
        Assign(code, modifiers, kind, value);
        return value;
    }
    static AutoBetToken P(double v) { return {AutoBetTokenKind::Player, v}; }
    static AutoBetToken H(double v) { return {AutoBetTokenKind::Period, v}; }
    static AutoBetToken X(double v) { return {AutoBetTokenKind::WagerQualifier, v}; }
    static AutoBetToken Y(double v) { return {AutoBetTokenKind::StatQualifier, v}; }
};

TEST_F(RunVariablesTest, UnknownCodesGiveZeroAndKeepTheirModifierCounts) {
    struct Case {
        std::int32_t code;
        std::int32_t modifiers;
    };
    for (const Case c : {Case{3500, 0}, Case{250, 1}, Case{6000, 0}, Case{1999, 2}, Case{2999, 3},
                         Case{4999, 4}}) {
        std::int32_t kind = 0;
        double value = 7;
        EXPECT_EQ(Assign(c.code, {P(1), H(3), X(1), Y(20)}, kind, value), c.modifiers) << c.code;
        EXPECT_EQ(kind, AutoBetTokenKind::Number);
        EXPECT_EQ(value, 0);
        EXPECT_EQ(AutoBetRun().AutoBetErrorCode, 0);
    }
}

TEST_F(RunVariablesTest, CheckStacksAndTheirNames) {
    GameState& g = gs();
    g.BetAmount(3, 105) = Money::FromDouble(12.5);
    EXPECT_EQ(Read(105, {P(3)}), 12.5);
    std::int32_t kind = 0;
    double value = 0;
    EXPECT_EQ(Assign(805, {P(3)}, kind, value), 1);
    EXPECT_EQ(kind, AutoBetTokenKind::String);
    EXPECT_EQ(value, -3805);
    // The house word reads seat 0's column.
    g.BetAmount(0, 101) = Money::FromWhole(4);
    EXPECT_EQ(Read(101, {P(15)}), 4);
}

TEST_F(RunVariablesTest, BetFiguresByQualifierAndStatistic) {
    GameState& g = gs();
    g.BetAmount(1, 34) = Money::FromWhole(12);
    // "current $" (34) of place8 under the qualifiers that read it, and not under won.
    for (double wager : {0.0, 1.0, 10.0})
        EXPECT_EQ(Read(34, {P(1), H(3), X(wager), Y(34)}), 12) << wager;
    EXPECT_EQ(Read(34, {P(1), H(3), X(2), Y(34)}), 0);
    // "# rolls since last" of a bet never decided: 300, 301, 302.
    struct Case {
        double wager;
        std::int32_t error;
    };
    for (const Case c : {Case{1, 300}, Case{2, 301}, Case{3, 302}}) {
        Read(33, {P(1), H(3), X(c.wager), Y(27)});
        EXPECT_EQ(AutoBetRun().AutoBetErrorCode, c.error);
    }
    // "vig" of a Place bet: 1000; of a Buy bet: its vig.
    Read(33, {P(1), H(3), X(1), Y(40)});
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, 1000);
    g.BuyBetVig(1, 3) = Money::FromDouble(0.5);
    EXPECT_EQ(Read(39, {P(1), H(3), X(1), Y(40)}), 0.5);
    // A statistic below 0 is a fault.
    Read(33, {P(1), H(3), X(1), Y(19)});
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, RunError::Unexpected);
}

TEST_F(RunVariablesTest, ABetDecidedOnTheLastRoll) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 7;
    const int column = 1 + 9 * 2;
    g.BetDecidedStats(column, 33, 5) = Money::FromWhole(7);
    g.BetDecidedStats(column, 33, 6) = Money::FromWhole(6);
    g.BetLostStats(column, 33, 5) = Money::FromWhole(7);
    g.BetLostStats(column, 33, 6) = Money::FromWhole(6);
    EXPECT_EQ(Read(33, {P(1), H(3), X(1), Y(28)}), 1);     // last roll #, decided
    EXPECT_EQ(Read(33, {P(1), H(3), X(4), Y(28)}), -1);    // under net: lost
    EXPECT_EQ(Read(33, {P(1), H(3), X(5), Y(28)}), -100);  // under net %
    EXPECT_EQ(Read(33, {P(1), H(3), X(4), Y(29)}), -6);    // last roll $ under net
    EXPECT_EQ(Read(33, {P(1), H(3), X(1), Y(27)}), 0);     // rolls since last
    EXPECT_EQ(Read(33, {P(1), H(3), X(5), Y(22)}), 0);     // net % without a decided amount
}

// Every statistic of a bet (modifier 4 is the statistic plus 20) under the decided, won,
// lost, net and net % qualifiers, for Place 6 of seat 1 in the current session: 7 rolls
// so far at 100 rolls an hour, the bet decided 7 times (last on the roll just thrown, for
// 25), won 3 times (last on that roll, for 21) and lost once (two rolls ago, for 30).
TEST_F(RunVariablesTest, EveryBetStatisticUnderEveryQualifier) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 7;
    g.RollsPerHour = Money::FromWhole(100);
    const int column = 1 + 9 * 2;
    const auto set = [&](auto& table, std::initializer_list<double> sections) {
        int k = 1;
        for (const double v : sections) table(column, 33, k++) = Money::FromDouble(v);
    };
    set(g.BetDecidedStats, {7, 100, 40, 10, 7, 25});
    set(g.BetWonStats, {3, 37, 30, 10, 7, 21});
    set(g.BetLostStats, {1, 30, 30, 30, 5, 30});
    g.BetAmount(1, 33) = Money::FromWhole(12);
    g.BetAmountAtRoll(1, 33) = Money::FromWhole(6);
    g.BetWorkingState(1, 33) = 2;  // called ON
    const double ev = FigureAdvantage(33).EVPerDecision;
    struct Row {
        int statistic;
        double decided, won, lost, net, netPercent;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 0, 0},
        {1, 7, 3, 1, 2, 100.0 * 2 / 7},
        {2, 100, 37, 30, 7, 100.0 * 7 / 100},
        {3, 40, 30, 30, 0, 0},
        {4, 10, 10, 30, -20, 100.0 * -20 / 10},
        {5, 100.0 / 7, 37.0 / 3, 30, 37.0 / 3 - 30, 100 * -17.6667 * 7 / 100},
        {6, 25, 21, 30, -9, 100.0 * -9 / 25},
        {7, 0, 0, 2, 0, 0},
        {8, 1, 1, 0, 1, 100},
        {9, 25, 21, 0, 21, 100.0 * 21 / 25},
        {10, 7.0 * 100 / 7, 3.0 * 100 / 7, 1.0 * 100 / 7, 42.8571 - 14.2857, 100 * 28.5714 / 100},
        {11, 100.0 * 100 / 7, 37.0 * 100 / 7, 30.0 * 100 / 7, 528.5714 - 428.5714,
         100 * 100 / 1428.5714},
        {12, 0, 0, 0, 100 * ev, ev * 100},
        {13, 1, 0, 0, 0, 0},
        {14, 12, 0, 0, 0, 0},
        {15, 1, 0, 0, 0, 0},
        {16, 6, 0, 0, 0, 0},
        {17, -1, 0, 0, 0, 0},
        {18, -1, 0, 0, 0, 0},
        {19, 0, 0, 0, 0, 0},
        {20, 0, 0, 0, 0, 0},
        {21, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        const double y = r.statistic + 20;
        // "tendered", "wagered" and "decided" all read the decided table.
        for (const double wager : {0.0, 1.0, 10.0})
            EXPECT_DOUBLE_EQ(Read(33, {P(1), H(3), X(wager), Y(y)}), r.decided)
                << r.statistic << " " << wager;
        EXPECT_DOUBLE_EQ(Read(33, {P(1), H(3), X(2), Y(y)}), r.won) << r.statistic;
        EXPECT_DOUBLE_EQ(Read(33, {P(1), H(3), X(3), Y(y)}), r.lost) << r.statistic;
        EXPECT_DOUBLE_EQ(Read(33, {P(1), H(3), X(4), Y(y)}), r.net) << r.statistic;
        EXPECT_DOUBLE_EQ(Read(33, {P(1), H(3), X(5), Y(y)}), r.netPercent) << r.statistic;
        // The other qualifiers ("established", "passed", "missed") give no figure.
        EXPECT_EQ(Read(33, {P(1), H(3), X(6), Y(y)}), 0) << r.statistic;
    }
    // Where the order of the Part's products and quotients decides the last bit.
    EXPECT_EQ(Read(33, {P(1), H(3), X(5), Y(22)}), 7);
    EXPECT_EQ(Read(33, {P(1), H(3), X(2), Y(30)}), 300.0 / 7);
}

// The rolls since a bet's last decision and whether it fell on the period's last roll,
// by period, from the table's rolls of the current hand (2), last hand, current session
// (7), last session (20) and all sessions (50).
TEST_F(RunVariablesTest, RollsSinceTheLastDecisionByPeriod) {
    GameState& g = gs();
    g.RollEventCounts(0, 0) = 2;
    g.RollEventCounts(18, 0) = 7;
    g.RollEventCounts(27, 0) = 20;
    g.RollEventCounts(36, 0) = 50;
    struct Row {
        int period;
        int lastHandRolls;
        double rollAtLast;  // section 5
        double since;       // statistic 7
        double lastRoll;    // statistic 8
    };
    const Row rows[] = {
        {1, 4, 7, 0, 1},  // R18 - S5
        {1, 4, 5, 2, 0},   {3, 4, 6, 1, 0},
        {2, 4, 5, 2, 1},  // R18 >= R9 + R0: R18 - S5, on the last roll when that less R0 is 0
        {2, 4, 6, 1, 0},   {2, 10, 25, 2, 1},  // R18 < R9 + R0: R27 + R18 - S5, the same test
        {2, 10, 24, 3, 0}, {4, 4, 20, 7, 1},  // R27 + R18 - S5; on the last roll when R27 - S5 is 0
        {4, 4, 19, 8, 0},  {5, 4, 50, 0, 1},  // R36 - S5
        {5, 4, 46, 4, 0},
    };
    for (const Row& r : rows) {
        g.RollEventCounts(9, 0) = r.lastHandRolls;
        const int column = 1 + 9 * (r.period - 1);
        g.BetDecidedStats(column, 33, 5) = Money::FromDouble(r.rollAtLast);
        g.BetDecidedStats(column, 33, 6) = Money::FromWhole(5);
        EXPECT_EQ(Read(33, {P(1), H(r.period), X(1), Y(27)}), r.since)
            << r.period << " " << r.rollAtLast;
        EXPECT_EQ(Read(33, {P(1), H(r.period), X(1), Y(28)}), r.lastRoll)
            << r.period << " " << r.rollAtLast;
    }
}

TEST_F(RunVariablesTest, SeatSettings) {
    GameState& g = gs();
    g.HandleWinningBets(1) = 0;
    EXPECT_EQ(Read(670, {P(1)}), 1);
    g.TotalOnTable(1) = Money::FromWhole(100);
    EXPECT_EQ(Read(651, {P(1)}), 900);
    g.AutoTakeFullOdds(1) = -1;
    EXPECT_EQ(Read(700, {P(14)}), -1);
}

TEST_F(RunVariablesTest, RollEventsByTheirSets) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 36;
    g.RollEventCounts(18, 47) = 3;
    g.RollEventCounts(18, 43) = 2;
    g.RollEventCounts(18, 44) = 1;
    struct Case {
        double set;
        double value;
        double count;
        std::int32_t error;
    };
    const Case cases[] = {
        {31, 3.4, 3, 0},
        {31, 4.3, 3, 0},
        {32, 3.4, 2, 0},
        {32, 4.3, 1, 0},
        {0, 3.4, 2, 0},
        {32, 3.45, 0, 1009},
        {33, 7, 0, 1010},
        {30, 7.5, 0, 1001},
        // Negative values: a fraction is read as a pair, a whole number as a total.
        {0, -2.5, 0, 1009},
        {30, -3, 0, 1001},
        {30, -7.5, 0, 1001},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(4504, {P(0), H(3), X(c.set), Y(c.value)}), c.count)
            << c.set << " " << c.value;
        EXPECT_EQ(AutoBetRun().AutoBetErrorCode, c.error) << c.set << " " << c.value;
    }
    // The chi-square of one event whose expected count is 0 divides by zero.
    g.RollEventCounts(18, 0) = 0;
    Read(4510, {P(0), H(3), X(30), Y(7)});
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, RunError::DivisionByZero);
    // Before any roll: sum and degrees of freedom 0.
    EXPECT_EQ(Read(4510, {P(0), H(3), X(30), Y(0)}), 0);
    EXPECT_EQ(Read(4512, {P(0), H(3), X(30), Y(0)}), 0);
    // Points: "established" 7 is no point.
    Read(4606, {P(0), H(3), X(6), Y(7)});
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, 1002);
}

TEST_F(RunVariablesTest, TableState) {
    GameState& g = gs();
    g.Die1 = 6;
    g.Die2 = 5;
    g.DiceTotal = 11;
    EXPECT_DOUBLE_EQ(Read(5511), 6.5);
    g.CompRate = Money::FromWhole(30);
    EXPECT_DOUBLE_EQ(Read(5691), 0.3);
    Read(5007);
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, 1003);
    g.RollEventCounts(18, 0) = 1;
    g.PointBeforeRoll = 6;
    g.DiceTotal = 7;
    EXPECT_EQ(Read(5708), -1);
    EXPECT_EQ(Read(5301), -1);
    const double rnd = Read(5698);
    EXPECT_GE(rnd, 0);
    EXPECT_LT(rnd, 1);
}

TEST_F(RunVariablesTest, ComeOutFiguresBySelector) {
    GameState& g = gs();
    const int column = 0 + 9 * 2;
    g.PointStats(column, 7, 1) = 3;
    g.PointStats(column, 6, 1) = 1;
    g.PointStats(column, 7, 2) = 3;
    EXPECT_EQ(Read(2600, {P(0), H(3), X(14)}), 3);
    EXPECT_EQ(Read(2600, {P(0), H(3), X(15)}), 1);
    EXPECT_EQ(Read(2603, {P(0), H(3), X(0)}), 75);
    Read(2600, {P(0), H(3), X(13)});
    EXPECT_EQ(AutoBetRun().AutoBetErrorCode, RunError::Unexpected);
    g.HandsPlayed(column) = 0;
    EXPECT_EQ(Read(1502, {P(0), H(3)}), 0);
}

// The player words name their seats at the moment of reading; 15 is the house column and
// any other value the seat itself.
TEST_F(RunVariablesTest, EveryPlayerWordNamesItsSeat) {
    GameState& g = gs();
    for (int seat = 0; seat <= 8; ++seat) g.Bankroll(seat) = Money::FromWhole(100 * seat + 7);
    g.Shooter = 3;
    g.LastShooter = 5;
    g.OriginalShooter = 7;
    g.SelectedPlayer = 2;
    g.AutoBettor = 1;
    const struct {
        double word;
        int seat;
    } cases[] = {{10, 3}, {11, 5}, {12, 7}, {13, 2}, {14, 1}, {15, 0}, {4, 4}, {8, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(Read(1301, {P(c.word), H(1)}), 100 * c.seat + 7) << c.word;
}

// Every seat setting reads its own field; the handling options count from 1.
TEST_F(RunVariablesTest, EverySeatSetting) {
    GameState& g = gs();
    g.HandleWinningBets(3) = 2;
    g.HandleLosingBets(3) = 4;
    g.AutoTakeFullOdds(3) = -1;
    g.AutoLayFullOdds(3) = 0;
    g.AutoDownPlaceBets(3) = -1;
    g.AutoPassDice(3) = 0;
    g.Bankroll(3) = Money::FromWhole(500);
    g.TotalOnTable(3) = Money::FromWhole(120);
    g.LastAvailableBankroll(3) = Money::FromWhole(333);
    const struct {
        std::int32_t code;
        double value;
    } cases[] = {{670, 3},  {671, 5}, {700, -1},  {701, 0},
                 {702, -1}, {703, 0}, {651, 380}, {655, 333}};
    for (const auto& c : cases) EXPECT_EQ(Read(c.code, {P(3)}), c.value) << c.code;
}

// The selectors pick their totals: naturals 2, 3, 7, 11 and 12, points 4 to 10 but 7.
TEST_F(RunVariablesTest, EveryComeOutSelectorSumsItsTotals) {
    GameState& g = gs();
    const int column = 2;  // seat 2, the current hand
    for (int total = 2; total <= 12; ++total) g.PointStats(column, total, 1) = total;
    const struct {
        double selector;
        double count;
    } cases[] = {{0, 77}, {14, 35}, {15, 42}, {2, 2}, {12, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(Read(2600, {P(2), H(1), X(c.selector)}), c.count) << c.selector;
        EXPECT_DOUBLE_EQ(Read(2601, {P(2), H(1), X(c.selector)}), c.count * 100 / 77) << c.selector;
    }
}

}  // namespace
}  // namespace kv::autobet
