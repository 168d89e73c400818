#include "rules/bet_limits.h"
#include "rules/payoffs.h"
#include "state_fixture.h"

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace kv {
namespace {

using BetLimitsTest = test::FreshGame;

Money M(double v) { return Money::FromDouble(v); }

void SetPoint(int point) {
    gs().Point = point;
    SetLineOddsPayoffs();
}

TEST_F(BetLimitsTest, LineOddsByMethod) {
    GameState& g = gs();
    struct Case {
        const char* what;
        int point, method;
        double multiple, flat, expected;
    };
    const Case cases[] = {
        {"no push, 6 to 5", 6, 1, 5, 10, 50},
        {"minor push, 3 to 2", 5, 2, 3, 5, 16},
        {"auto: single odds times 3", 5, 0, 3, 5, 18},
        {"color push, 12 five-checks", 6, 3, 3, 15, 50},
        {"color push, 18 quarter-checks", 6, 3, 3, 100, 375},
        {"auto with multiple 1, flat 10", 6, 0, 1, 10, 10},
        {"auto with multiple 1, flat 12", 6, 0, 1, 12, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPoint(c.point);
        g.OddsCalcMethod = c.method;
        g.OddsAllowed68 = g.OddsAllowed59 = M(c.multiple);
        g.BetAmount(1, 43) = M(c.flat);
        EXPECT_EQ(MaxBetAllowed(1, 44), M(c.expected));
        EXPECT_EQ(g.MaxAllowedAmount, M(c.expected));
    }
}

TEST_F(BetLimitsTest, DontOddsLimitWhatTheOddsWin) {
    GameState& g = gs();
    SetPoint(4);
    g.OddsCalcMethod = 1;
    g.OddsAllowed410 = M(3);
    g.BetAmount(2, 46) = M(10);
    EXPECT_EQ(MaxBetAllowed(2, 47), M(60));
    g.BetAmount(2, 7) = M(10);  // Don't Come 4 and its odds, 1 to 2
    EXPECT_EQ(MaxBetAllowed(2, 13), M(60));
}

// The maximum of every bet with the default settings (table maximum 1,000, largest
// proposition payoff 3,000, Fire maximum 5, odds 3, 4 and 5 times chosen automatically),
// the point on the 6 and 10 on every line and come bet whose odds follow it. The seats
// take turns.
TEST_F(BetLimitsTest, MaximumOfEveryBetWithTheDefaults) {
    GameState& g = gs();
    SetPoint(6);
    for (int seat = 1; seat <= 8; ++seat)
        for (int flat : {7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24, 43, 46})
            g.BetAmount(seat, flat) = M(10);
    std::map<int, double> expected;
    for (int bet = 1; bet <= 93; ++bet) expected[bet] = 1000;  // the table maximum
    // Lay bets: what they may win is held to the table maximum.
    for (auto [bet, max] :
         {std::pair{1, 2000}, {2, 1500}, {3, 1200}, {4, 1200}, {5, 1500}, {6, 2000}})
        expected[bet] = max;
    // Odds over a flat 10: single odds times 3 on the 4 and 10 (30), colour push on the
    // others (40 at 4 times, 50 at 5 times); laid odds cost what makes their win that much.
    for (auto [bet, max] :
         {std::pair{25, 30}, {26, 40}, {27, 50}, {28, 50}, {29, 40}, {30, 30}, {44, 50}})
        expected[bet] = max;
    for (int bet : {13, 14, 15, 16, 17, 18, 47}) expected[bet] = 60;
    // 3,000 divided by the payoff, down to the unit.
    for (int bet : {52, 55, 61, 88}) expected[bet] = 428;  // 7 to 1
    for (int bet : {53, 54}) expected[bet] = 333;          // 9 to 1
    for (int bet : {56, 60, 71, 76, 80, 83}) expected[bet] = 100;
    for (int bet : {57, 59, 67, 68, 69, 70, 72, 73, 74, 75, 77, 78, 79, 81, 82})
        expected[bet] = 200;
    expected[58] = 750;
    for (int bet : {65, 66, 87}) expected[bet] = 3000;
    for (int bet : {84, 85}) expected[bet] = 88;
    expected[86] = 17;
    expected[62] = 428;   // 3000 / (15 / 2 - 0.5)
    expected[63] = 444;   // 3000 / (30 / 4 - 0.75)
    expected[64] = 576;   // 3000 / (30 / 5 - 0.8)
    expected[89] = 1000;  // 3 to 1 on a seven with a point
    expected[91] = 10;    // 299 to 1
    expected[92] = 30;    // 100 to 1
    expected[93] = 5;
    for (int bet = 1; bet <= 93; ++bet) {
        const int seat = 1 + bet % 8;
        EXPECT_EQ(MaxBetAllowed(seat, bet), M(expected[bet])) << "bet " << bet << ", seat " << seat;
        EXPECT_EQ(g.MaxAllowedAmount, M(expected[bet])) << "bet " << bet;
    }
    g.MaxPlacardBet = M(1000.5);
    EXPECT_EQ(MaxBetAllowed(1, 43), M(1000)) << "a whole number of units";
}

TEST_F(BetLimitsTest, LineOddsWithoutAPointKeepThePreviousMultiple) {
    GameState& g = gs();
    g.BetAmount(1, 43) = M(10);
    EXPECT_EQ(MaxBetAllowed(1, 44), Money()) << "multiple 0 at start-up";
    SetPoint(6);
    MaxBetAllowed(1, 44);
    g.Point = 0;
    g.OddsCalcMethod = 1;
    EXPECT_EQ(MaxBetAllowed(1, 44), M(50));
}

// The same odds bet asked for again after one input changed at a time: each answer
// follows the input, however often the same question was asked before.
TEST_F(BetLimitsTest, RepeatedOddsMaximumFollowsEachChangedInput) {
    GameState& g = gs();
    SetPoint(6);
    g.OddsCalcMethod = 1;
    g.OddsAllowed68 = M(5);
    g.BetAmount(1, 43) = M(10);
    const auto ask = [] {
        MaxBetAllowed(1, 44);
        return MaxBetAllowed(1, 44);
    };
    EXPECT_EQ(ask(), M(50));
    g.MaxOddsBet = M(30);
    EXPECT_EQ(ask(), M(30)) << "the cap";
    g.MaxOddsBet = M(3000);
    g.OddsAllowed68 = M(2);
    EXPECT_EQ(ask(), M(20)) << "the multiple";
    g.BetAmount(1, 43) = M(12);
    EXPECT_EQ(ask(), M(24)) << "the flat amount";
    g.ChipDenomination(1) = M(5);
    EXPECT_EQ(ask(), M(20)) << "the table unit";
    g.ChipDenomination(1) = M(1);
    SetPoint(5);
    g.OddsAllowed59 = M(3);
    g.BetAmount(1, 43) = M(5);
    g.OddsCalcMethod = 2;
    EXPECT_EQ(ask(), M(16)) << "the point and its payoff, minor push";
    g.OddsCalcMethod = 1;
    EXPECT_EQ(ask(), M(15)) << "the method";
    EXPECT_EQ(g.OddsMultiple, M(3));
}

TEST_F(BetLimitsTest, RepeatedPropositionMaximumFollowsEachChangedInput) {
    GameState& g = gs();
    const auto ask = [] {
        MaxBetAllowed(1, 58);
        return MaxBetAllowed(1, 58);
    };
    EXPECT_EQ(ask(), M(750)) << "Seven pays 4 to 1: 3000 / 4";
    g.MaxPropBetPayoff = M(2000);
    EXPECT_EQ(ask(), M(500)) << "the largest payoff";
    g.Payoffs(WonAmount, 58) = M(5);
    EXPECT_EQ(ask(), M(400)) << "what the bet wins";
    g.Payoffs(StakeAmount, 58) = M(2);
    EXPECT_EQ(ask(), M(800)) << "what it wins for";
    g.ChipDenomination(1) = M(25);
    EXPECT_EQ(ask(), M(800)) << "the table unit";
    g.ChipDenomination(1) = M(300);
    EXPECT_EQ(ask(), M(600));
    EXPECT_EQ(MaxBetAllowed(1, 57), Money())
        << "each bet keeps its own: 2000 / 15, down to the unit";
    g.Payoffs(StakeAmount, 58) = Money();
    LastErrorText().clear();
    EXPECT_EQ(ask(), Money()) << "a divisor of 0";
    EXPECT_NE(LastErrorText().find("occurred at: Max Bet Allowed"), std::string::npos)
        << "the error is recorded again on each call";
}

TEST_F(BetLimitsTest, DivisorsAtOrBelowZeroGiveZero) {
    GameState& g = gs();
    for (int bet : {59, 61}) g.Payoffs(WonAmount, bet) = M(1);  // r = 1: 1 / 2 - 0.5 = 0
    EXPECT_EQ(MaxBetAllowed(1, 62), Money());
    EXPECT_NE(LastErrorText().find("occurred at: Max Bet Allowed"), std::string::npos);
    g.Payoffs(StakeAmount, 58) = Money();
    EXPECT_EQ(MaxBetAllowed(1, 58), Money());
    g.Payoffs(WonAmount, 1) = Money();
    EXPECT_EQ(MaxBetAllowed(1, 1), Money());
}

TEST_F(BetLimitsTest, BuyAndLayVig) {
    GameState& g = gs();
    struct Case {
        int rounding;
        double amount, expected;
    };
    const Case buy[] = {{0, 25, 1}, {2, 25, 2}, {1, 25, 1}, {0, 10, 1},
                        {0, 0, 0},  {0, 30, 1}, {0, 50, 2}};
    for (const Case& c : buy) {
        g.RoundBuyVig = c.rounding;
        ComputeBuyVig(39, M(c.amount));
        EXPECT_EQ(g.BuyVigAmount, M(c.expected)) << c.rounding << " " << c.amount;
    }
    ComputeBuyVig(31, M(100));
    EXPECT_EQ(g.BuyVigAmount, Money()) << "not a Buy bet";
    ComputeLayVig(1, M(40));
    EXPECT_EQ(g.LayVigAmount, M(1));
    g.LayVigRate = Money();
    ComputeLayVig(1, M(40));
    EXPECT_EQ(g.LayVigAmount, Money());
}

// The vig of every Lay bet at 5 % of what it would win with the default payoffs (1 to 2 on
// the 4 and 10, 2 to 3 on the 5 and 9, 5 to 6 on the 6 and 8), by each rounding of the
// Lay vig; the Buy vig's rounding, set otherwise each time, plays no part.
TEST_F(BetLimitsTest, LayVigOfEveryLayBetByEachRounding) {
    GameState& g = gs();
    struct Case {
        int bet;
        double amount;
        double byRounding[3];  // normally, down, up
    } cases[] = {
        {1, 76, {2, 1, 2}},  // wins 38, vig 1.9
        {6, 76, {2, 1, 2}},
        {2, 75, {2, 2, 3}},  // wins 50, vig 2.5: an exact half rounds down
        {5, 75, {2, 2, 3}},
        {3, 78, {3, 3, 4}},  // wins 65, vig 3.25
        {4, 78, {3, 3, 4}},
    };
    for (const Case& c : cases) {
        for (int rounding = 0; rounding <= 2; ++rounding) {
            g.RoundLayVig = rounding;
            g.RoundBuyVig = (rounding + 1) % 3;
            ComputeLayVig(c.bet, M(c.amount));
            EXPECT_EQ(g.LayVigAmount, M(c.byRounding[rounding])) << c.bet << " " << rounding;
        }
    }
    ComputeLayVig(37, M(76));
    EXPECT_EQ(g.LayVigAmount, Money()) << "not a Lay bet";
}

TEST_F(BetLimitsTest, BetUnits) {
    GameState& g = gs();
    g.ChipDenomination(1) = M(5);
    ComputeBetUnits();
    EXPECT_EQ(g.Payoffs(MinimumUnit, 33), M(30));
    EXPECT_EQ(g.Payoffs(MinimumUnit, 43), M(5));
    g.Payoffs(StakeAmount, 58) = Money();
    g.Payoffs(WonAmount, 59) = M(0.0001);
    g.Payoffs(StakeAmount, 59) = M(9999.9999);
    ComputeBetUnits();
    EXPECT_EQ(g.Payoffs(MinimumUnit, 58), M(5)) << "a stake of 0 keeps one unit";
    EXPECT_EQ(g.Payoffs(MinimumUnit, 59), M(5)) << "the bounded search keeps one unit";
}

TEST_F(BetLimitsTest, RoundUpToMultiple) {
    EXPECT_EQ(RoundUpToMultiple(M(5), M(2)), M(6));
    EXPECT_EQ(RoundUpToMultiple(M(1), M(2)), Money());
    EXPECT_EQ(RoundUpToMultiple(M(4), M(2)), M(4));
}

// Every cell of a payoff table set to 77, so that a row the defaults leave out shows.
template <typename Table>
void Scramble(Table& t, int rows) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column <= 3; ++column) t(column, row) = M(77);
}

template <typename Table>
void ExpectRows(const Table& t, int firstRow, const std::vector<double>& won, const char* table) {
    for (std::size_t i = 0; i < won.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        EXPECT_EQ(t(WonAmount, row), M(won[i])) << table << " row " << row;
        EXPECT_EQ(t(ToForm, row), M(-1)) << table << " row " << row;
        EXPECT_EQ(t(StakeAmount, row), M(1)) << table << " row " << row;
    }
}

TEST_F(BetLimitsTest, DefaultPayoffsOfEveryRow) {
    GameState& g = gs();
    Scramble(g.Payoffs, 101);
    Scramble(g.FieldPayoffs, 22);
    Scramble(g.SevenPointSevenPayoffs, 3);
    Scramble(g.MidwayPayoffs, 6);
    Scramble(g.SharpShooterPayoffs, 12);
    Scramble(g.RideTheLinePayoffs, 13);
    Scramble(g.FirePayoffs, 7);
    g.Point = 0;
    RestoreDefaultPayoffs();

    // The main table, won to staked; every row not named pays 1 to 1.
    struct Rows {
        std::vector<int> bets;
        double won, stake;
    };
    // clang-format off
    const Rows named[] = {
        {{1, 6, 13, 18}, 1, 2},   {{2, 5, 14, 17}, 2, 3},   {{3, 4, 15, 16}, 5, 6},
        {{25, 30, 37, 42}, 2, 1}, {{26, 29, 38, 41}, 3, 2}, {{27, 28, 39, 40}, 6, 5},
        {{31, 36}, 9, 5},         {{32, 35}, 7, 5},         {{33, 34}, 7, 6},
        {{52, 55}, 7, 1},         {{53, 54}, 9, 1},         {{56, 60}, 30, 1},
        {{57, 59}, 15, 1},        {{58}, 4, 1},             {{61}, 7, 1},
        {{62}, 1, 2},             {{63}, 1, 4},             {{64}, 1, 5},
        {{71, 76, 80, 83}, 30, 1},
        {{67, 68, 69, 70, 72, 73, 74, 75, 77, 78, 79, 81, 82}, 15, 1},
        {{84, 85}, 34, 1},        {{86}, 175, 1},           {{88}, 7, 1},
    };
    // clang-format on
    for (int bet = 1; bet <= 93; ++bet) {
        double won = 1, stake = 1;
        for (const Rows& r : named)
            for (int b : r.bets)
                if (b == bet) won = r.won, stake = r.stake;
        EXPECT_EQ(g.Payoffs(WonAmount, bet), M(won)) << "bet " << bet;
        EXPECT_EQ(g.Payoffs(ToForm, bet), M(-1)) << "bet " << bet;
        EXPECT_EQ(g.Payoffs(StakeAmount, bet), M(stake)) << "bet " << bet;
        EXPECT_EQ(g.Payoffs(MinimumUnit, bet), M(77))
            << "the minimum unit is left alone, bet " << bet;
    }
    // The Field by dice: 1-1 and 6-6 pay 2 to 1, the totals 5 to 8 (rows 5 to 15) lose.
    ExpectRows(g.FieldPayoffs, 1,
               {2, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 2}, "Field");
    ExpectRows(g.SevenPointSevenPayoffs, 1, {2, 3}, "7 Point 7");
    ExpectRows(g.MidwayPayoffs, 1, {2, 1, 1, 1, 2}, "Midway");
    ExpectRows(g.SharpShooterPayoffs, 1, {-1, -1, -1, 5, 9, 19, 29, 49, 99, 199, 299},
               "Sharp Shooter");
    ExpectRows(g.RideTheLinePayoffs, 1, {-1, -1, -1, 1, 2, 3, 6, 10, 20, 30, 40, 100},
               "Ride The Line");
    ExpectRows(g.FirePayoffs, 0, {-1, -1, -1, -1, 24, 249, 999}, "Fire");
}

// Rows 44 and 47 take the Come Odds and Don't Come Odds rows of the point (columns 1 to
// 3), each of which is made different here; with a point on, restoring the defaults
// does the same with the default rows.
TEST_F(BetLimitsTest, LineOddsRowsFollowEveryPoint) {
    GameState& g = gs();
    const int points[6] = {4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 6; ++i) {
        g.Payoffs(WonAmount, 25 + i) = M(100 + i);
        g.Payoffs(StakeAmount, 25 + i) = M(10 + i);
        g.Payoffs(ToForm, 25 + i) = M(i);
        g.Payoffs(WonAmount, 13 + i) = M(200 + i);
        g.Payoffs(StakeAmount, 13 + i) = M(20 + i);
        g.Payoffs(ToForm, 13 + i) = M(-i);
    }
    g.Payoffs(MinimumUnit, 44) = M(3);
    g.Payoffs(MinimumUnit, 47) = M(4);
    // A row's won amount, form and stake, and its minimum unit.
    const auto row = [&g](int bet) {
        return std::tuple{g.Payoffs(WonAmount, bet), g.Payoffs(ToForm, bet),
                          g.Payoffs(StakeAmount, bet), g.Payoffs(MinimumUnit, bet)};
    };
    for (int i = 0; i < 6; ++i) {
        SetPoint(points[i]);
        EXPECT_EQ(row(44), std::tuple(M(100 + i), M(i), M(10 + i), M(3))) << "point " << points[i];
        EXPECT_EQ(row(47), std::tuple(M(200 + i), M(-i), M(20 + i), M(4))) << "point " << points[i];
    }
    // The defaults with a point on: the point's odds, here 3 to 2 and 2 to 3 on the 9;
    // without one, 1 to 1.
    g.Point = 9;
    RestoreDefaultPayoffs();
    EXPECT_EQ(row(44), std::tuple(M(3), M(-1), M(2), M(3)));
    EXPECT_EQ(row(47), std::tuple(M(2), M(-1), M(3), M(4)));
    g.Point = 0;
    RestoreDefaultPayoffs();
    EXPECT_EQ(row(44), std::tuple(M(1), M(-1), M(1), M(3)));
    EXPECT_EQ(row(47), std::tuple(M(1), M(-1), M(1), M(4)));
}

}  // namespace
}  // namespace kv
