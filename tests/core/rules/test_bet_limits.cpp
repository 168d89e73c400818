#include "rules/bet_limits.h"
#include "rules/payoffs.h"
#include "state_fixture.h"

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

TEST_F(BetLimitsTest, LayAndPropositionMaximums) {
    GameState& g = gs();
    EXPECT_EQ(MaxBetAllowed(1, 1), M(2000)) << "Lay 4 at 1 to 2 may win the table maximum";
    EXPECT_EQ(MaxBetAllowed(1, 58), M(750)) << "Seven pays 4 to 1: 3000 / 4";
    EXPECT_EQ(MaxBetAllowed(1, 62), M(428)) << "C and E: 3000 / (15 / 2 - 0.5)";
    EXPECT_EQ(MaxBetAllowed(1, 63), M(444)) << "Horn: 3000 / (30 / 4 - 0.75), down to the unit";
    EXPECT_EQ(MaxBetAllowed(1, 93), M(5));
    EXPECT_EQ(MaxBetAllowed(1, 91), M(10)) << "Sharp Shooter: 3000 / 299";
    EXPECT_EQ(MaxBetAllowed(1, 43), M(1000));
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
    EXPECT_EQ(MaxBetAllowed(1, 57), Money()) << "each bet keeps its own: 2000 / 15, down to the unit";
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
    const Case buy[] = {{0, 25, 1}, {2, 25, 2}, {1, 25, 1}, {0, 10, 1}, {0, 0, 0}, {0, 30, 1}, {0, 50, 2}};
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

TEST_F(BetLimitsTest, DefaultPayoffs) {
    GameState& g = gs();
    auto row = [&](int bet) {
        return std::make_pair(g.Payoffs(WonAmount, bet).ToDouble(), g.Payoffs(StakeAmount, bet).ToDouble());
    };
    EXPECT_EQ(row(44), std::make_pair(1.0, 1.0));
    EXPECT_EQ(row(47), std::make_pair(1.0, 1.0));
    EXPECT_EQ(row(33), std::make_pair(7.0, 6.0));
    EXPECT_EQ(row(86), std::make_pair(175.0, 1.0));
    EXPECT_EQ(g.Payoffs(ToForm, 1), M(-1));
    EXPECT_EQ(g.FieldPayoffs(WonAmount, 1), M(2));
    EXPECT_EQ(g.FieldPayoffs(WonAmount, 9), M(-1)) << "3-3 loses";
    EXPECT_EQ(g.FieldPayoffs(WonAmount, 2), M(1));
    EXPECT_EQ(g.SharpShooterPayoffs(WonAmount, 11), M(299));
    EXPECT_EQ(g.RideTheLinePayoffs(WonAmount, 12), M(100));
    EXPECT_EQ(g.FirePayoffs(WonAmount, 3), M(-1));
    EXPECT_EQ(g.FirePayoffs(WonAmount, 6), M(999));
    EXPECT_EQ(g.MidwayPayoffs(WonAmount, 1), M(2));

    g.Payoffs(MinimumUnit, 62) = M(77);
    g.Point = 9;
    RestoreDefaultPayoffs();
    EXPECT_EQ(row(44), std::make_pair(3.0, 2.0));
    EXPECT_EQ(row(47), std::make_pair(2.0, 3.0));
    EXPECT_EQ(g.Payoffs(MinimumUnit, 62), M(77)) << "the minimum unit is left alone";
}

}  // namespace
}  // namespace kv
