// The figures of every bet: worked examples with the default or stated payoffs, the
// published house edges, the loaded-dice table, and the failure path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "odds_test_support.h"
#include "rules/house_advantage.h"
#include "rules/multi_roll_odds.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

using Prepare = std::function<void(GameState&)>;

struct Example {
    const char* name;
    int bet;
    Prepare setup;
    BetFigures expected;
    // 0: RollsPerDecision is rounded to two places and compared exactly; otherwise the
    // tolerance of an unrounded value quoted to seven places.
    double rollsTolerance = 0;
};

void Nothing(GameState&) {}
void CountZero(GameState& g) { g.CountZeroOutcomes = -1; }

class HouseAdvantage : public FreshGame {
protected:
    void ExpectFigures(const Example& e) {
        SCOPED_TRACE(e.name);
        e.setup(gs());
        const BetFigures f = FigureAdvantage(e.bet);
        // Six-place figures are exactly the rounded decimal.
        EXPECT_DOUBLE_EQ(f.EVPerRoll, e.expected.EVPerRoll);
        EXPECT_DOUBLE_EQ(f.EVPerDecision, e.expected.EVPerDecision);
        if (e.rollsTolerance == 0) {
            EXPECT_DOUBLE_EQ(f.RollsPerDecision, e.expected.RollsPerDecision);
        } else {
            EXPECT_NEAR(f.RollsPerDecision, e.expected.RollsPerDecision, e.rollsTolerance);
        }
        EXPECT_DOUBLE_EQ(f.SDPerRoll, e.expected.SDPerRoll);
        EXPECT_DOUBLE_EQ(f.SDPerDecision, e.expected.SDPerDecision);
        EXPECT_EQ(LastErrorText(), "");
    }
    void RunExamples(const std::vector<Example>& examples) {
        for (const Example& e : examples) {
            ResetGameState();
            SetDefaults();
            LastErrorText().clear();
            ExpectFigures(e);
        }
    }
};

// ---- The frame: the outcome grid and its evaluation.

TEST_F(HouseAdvantage, PlaceSixOnTheOutcomeGrid) {
    // Default Place 6 pays 7 to 6.
    RunExamples({
        {"place 6", 33, Nothing, {-0.00463, -0.015152, 3.27, 0.596396, 1.078847}},
        {"place 6, zero outcomes counted",
         33,
         CountZero,
         {-0.00463, -0.00463, 1, 0.596396, 0.596396}},
    });
}

TEST_F(HouseAdvantage, NumbersThatAreNoBets) {
    RunExamples({
        // Not bets: every roll loses.
        {"bet 94", 94, Nothing, {-1, -1, 1, 0, 0}},
        {"bet 100", 100, Nothing, {-1, -1, 1, 0, 0}},
        // Bet 0 sets no result: nothing decides it.
        {"bet 0", 0, Nothing, {0, 0, 0, 0, 0}},
        {"bet 0, zero outcomes counted", 0, CountZero, {0, 0, 1, 0, 0}},
    });
}

TEST_F(HouseAdvantage, WeightsAreTakenAsStoredWithoutNormalising) {
    // Every pair doubled: chances add up to 2. Seven at 4 to 1 then wins 6 x 2/36 x 4
    // and loses 30 x 2/36 per roll.
    LoadTable(WeightsBy([](int, int) { return 5556; }));
    const BetFigures f = FigureAdvantage(58);
    const double pair = 5556 / 100000.0;
    EXPECT_NEAR(f.EVPerRoll, 6 * pair * 4 - 30 * pair, 5e-7);
    EXPECT_NEAR(f.EVPerDecision, (6 * pair * 4 - 30 * pair) / (36 * pair), 5e-7);
    EXPECT_DOUBLE_EQ(f.RollsPerDecision, 0.5);
}

// ---- Line and come bets (default payoffs: the flat bets even money, the true odds).

TEST_F(HouseAdvantage, LineAndComeBets) {
    const double t7 = 1e-7;
    RunExamples({
        {"pass line", 43, Nothing, {-0.004189, -0.014141, 3.3757575, 0.544243, 0.9999}, t7},
        {"pass line, zero outcomes counted",
         43,
         CountZero,
         {-0.004189, -0.014141, 3.3757575, 0.544243, 0.9999},
         t7},
        {"don't pass barring 12",
         46,
         Nothing,
         {-0.004039, -0.014026, 3.4722078, 0.544244, 0.999902},
         t7},
        {"don't pass barring 12, zero outcomes counted",
         46,
         CountZero,
         {-0.004039, -0.013636, 3.3757575, 0.536631, 0.985916},
         t7},
        {"pass line odds", 44, Nothing, {0, 0, 3.5636363, 0.648782, 1.224745}, t7},
        {"don't pass odds", 47, Nothing, {0, 0, 3.5636363, 0.44144, 0.833333}, t7},
        {"come, first roll", 45, Nothing, {0.111111, 0.333333, 3, 0.566558, 0.942809}},
        {"don't come barring 12, first roll",
         48,
         Nothing,
         {-0.138889, -0.454545, 3.27, 0.535038, 0.890724}},
        {"come 4", 19, Nothing, {-0.083333, -0.333333, 4, 0.493007, 0.942809}},
        {"don't come 4", 7, Nothing, {0.083333, 0.333333, 4, 0.493007, 0.942809}},
    });
}

TEST_F(HouseAdvantage, PassLineReadsTheComeRowsNotItsOwn) {
    const BetFigures before = FigureAdvantage(43);
    SetPayoff(gs().Payoffs, 43, 5, 1);
    EXPECT_DOUBLE_EQ(FigureAdvantage(43).EVPerDecision, before.EVPerDecision);

    const BetFigures comeBefore = FigureAdvantage(45);
    SetPayoff(gs().Payoffs, 45, 2, 1);
    EXPECT_GT(FigureAdvantage(43).EVPerDecision, before.EVPerDecision);
    EXPECT_GT(FigureAdvantage(45).EVPerDecision, comeBefore.EVPerDecision);
}

TEST_F(HouseAdvantage, BarNumberMattersOnlyWhenTwoAndTwelveDiffer) {
    const BetFigures bar12 = FigureAdvantage(46);
    gs().BarNumber = 2;
    const BetFigures bar2 = FigureAdvantage(46);
    EXPECT_DOUBLE_EQ(bar2.EVPerDecision, bar12.EVPerDecision);
    EXPECT_DOUBLE_EQ(bar2.SDPerDecision, bar12.SDPerDecision);

    // Loaded: the 12 three times as likely as the 2.
    LoadTable(WeightsBy([](int a, int b) {
        if (a + b == 2) return 1000;
        if (a + b == 12) return 3000;
        return 2800;
    }));
    gs().BarNumber = 12;
    const BetFigures loaded12 = FigureAdvantage(46);
    gs().BarNumber = 2;
    const BetFigures loaded2 = FigureAdvantage(46);
    // Barring the rarer 2 leaves the likelier 12 as a win: better for the player.
    EXPECT_GT(loaded2.EVPerDecision, loaded12.EVPerDecision);
}

// ---- Place, buy, lay, Big 6 and 8, hardways.

void RateFromWin(GameState& g) {
    g.BuyVigUpFront = 0;
    g.LayVigUpFront = 0;
}

TEST_F(HouseAdvantage, PlaceBuyLayAndHardways) {
    RunExamples({
        {"buy 4, 5 % up front", 37, Nothing, {-0.011905, -0.047619, 4, 0.673751, 1.34687}},
        {"buy 4, 5 % from the win", 37, RateFromWin, {-0.004167, -0.016667, 4, 0.695359, 1.390643}},
        {"buy 5, 5 % up front", 38, Nothing, {-0.013228, -0.047619, 3.6, 0.615129, 1.166424}},
        {"lay 4, 5 % up front", 1, Nothing, {-0.006098, -0.02439, 4, 0.345092, 0.68986}},
        {"lay 4, 5 % from the win", 1, RateFromWin, {-0.004167, -0.016667, 4, 0.347736, 0.695322}},
        {"hard 8 at 9", 54, Nothing, {-0.027778, -0.090909, 3.27, 1.589656, 2.874798}},
        {"hard 4 at 7", 52, Nothing, {-0.027778, -0.111111, 4, 1.257999, 2.514157}},
        {"big 6", 50, Nothing, {-0.027778, -0.090909, 3.27, 0.552072, 0.995859}},
    });
}

TEST_F(HouseAdvantage, BuyVigFromTheWinUsesTheRatioAtFourPlaces) {
    SetPayoff(gs().Payoffs, 39, 7, 6);
    gs().BuyVigUpFront = 0;
    // W = 1.1667 - 0.05 = 1.1167: (5 x 1.1167 - 6) / 11.
    EXPECT_DOUBLE_EQ(FigureAdvantage(39).EVPerDecision, -0.037864);
    EXPECT_NEAR((5 * 1.1167 - 6) / 11, -0.037864, 5e-7);
}

TEST_F(HouseAdvantage, NoVigMeansTheUnvigguedBet) {
    gs().LayVigRate = Money();
    gs().BuyVigRate = Money();
    const BetFigures lay10 = FigureAdvantage(6);  // 1 for 2
    EXPECT_EQ(lay10.EVPerRoll, 0);
    EXPECT_EQ(lay10.EVPerDecision, 0);
    SetPayoff(gs().Payoffs, 31, 2, 1);  // Place 4 at the Buy 4's 2 to 1
    const BetFigures place4 = FigureAdvantage(31);
    const BetFigures buy4 = FigureAdvantage(37);
    EXPECT_EQ(buy4.EVPerDecision, place4.EVPerDecision);
    EXPECT_EQ(buy4.SDPerDecision, place4.SDPerDecision);
}

TEST_F(HouseAdvantage, ABuyOrLayThatWinsNothingIsDecidedOnlyByItsLoss) {
    SetPayoff(gs().Payoffs, 37, 0, 1);
    // Only the seven decides Buy 4: it loses the whole unit, once in six rolls.
    const BetFigures buy = FigureAdvantage(37);
    EXPECT_DOUBLE_EQ(buy.EVPerRoll, -0.166667);
    EXPECT_DOUBLE_EQ(buy.EVPerDecision, -1);
    EXPECT_DOUBLE_EQ(buy.RollsPerDecision, 6);
    SetPayoff(gs().Payoffs, 1, 0, 1);
    const BetFigures lay = FigureAdvantage(1);
    EXPECT_DOUBLE_EQ(lay.EVPerDecision, -1);
    EXPECT_DOUBLE_EQ(lay.RollsPerDecision, 12);
}

// ---- One-roll bets.

void SevenAtFour(GameState& g) { SetPayoff(g.Payoffs, 58, 4, 1); }

TEST_F(HouseAdvantage, OneRollBets) {
    // Defaults: Two and Twelve 30, Three and Eleven 15, Seven 4, Craps 7, hops 15 and 30.
    RunExamples({
        {"seven at 4", 58, SevenAtFour, {-0.166667, -0.166667, 1, 1.86339, 1.86339}},
        {"field, 2 to 1 on 2 and 12", 49, Nothing, {-0.055556, -0.055556, 1, 1.078694, 1.078694}},
        {"horn", 63, Nothing, {-0.125, -0.125, 1, 2.085416, 2.085416}},
        {"c and e", 62, Nothing, {-0.111111, -0.111111, 1, 2.131481, 2.131481}},
        {"world, the seven a push", 64, Nothing, {-0.133333, -0.16, 1.2, 1.639783, 1.795104}},
        {"hop 13 at 15", 67, Nothing, {-0.111111, -0.111111, 1, 3.664983, 3.664983}},
        {"hop 22 at 30", 71, Nothing, {-0.138889, -0.138889, 1, 5.094402, 5.094402}},
    });
}

TEST_F(HouseAdvantage, SplitBetsReadTheSingleBetsRows) {
    const BetFigures before = FigureAdvantage(62);
    SetPayoff(gs().Payoffs, 62, 9, 1);
    EXPECT_DOUBLE_EQ(FigureAdvantage(62).EVPerDecision, before.EVPerDecision);
    const BetFigures craps = FigureAdvantage(61);
    SetPayoff(gs().Payoffs, 61, 8, 1);
    EXPECT_GT(FigureAdvantage(61).EVPerDecision, craps.EVPerDecision);
    EXPECT_GT(FigureAdvantage(62).EVPerDecision, before.EVPerDecision);
}

TEST_F(HouseAdvantage, FieldRowsFollowTheUnorderedPairs) {
    // A push on 3-4 only (line 12): two of 36 cells leave the decisions.
    SetPayoff(gs().FieldPayoffs, 12, 0, 1);
    const BetFigures f = FigureAdvantage(49);
    EXPECT_DOUBLE_EQ(f.RollsPerDecision, 1.06);  // 36 / 34
    EXPECT_DOUBLE_EQ(f.EVPerRoll, -0.0);         // (2 x 2 + 14 - 18 + 2 - 2) / 36 = 0
    // A win of 10 on 4-4 alone (line 15), everything else as before.
    SetPayoff(gs().FieldPayoffs, 12, -1, 1);
    SetPayoff(gs().FieldPayoffs, 15, 10, 1);
    EXPECT_DOUBLE_EQ(FigureAdvantage(49).EVPerRoll, 0.25);  // (-2 + 11) / 36
}

TEST_F(HouseAdvantage, MidwayPaysByItsOwnTable) {
    // Defaults: Hard 6 and Hard 8 at 2, Easy 6, Seven and Easy 8 even money; the other
    // 20 cells lose: (2 + 4 + 6 + 4 + 2 - 20) / 36 = -2/36.
    EXPECT_DOUBLE_EQ(FigureAdvantage(90).EVPerRoll, -0.055556);
    SetPayoff(gs().MidwayPayoffs, 3, 2, 1);  // the seven now pays 2
    EXPECT_DOUBLE_EQ(FigureAdvantage(90).EVPerRoll, 0.111111);
}

// ---- Special propositions.

void AllSmallAt30(GameState& g) { SetPayoff(g.Payoffs, 84, 30, 1); }
void PointSevenAt4(GameState& g) { SetPayoff(g.Payoffs, 88, 4, 1); }
void SevenPointSeven2And4(GameState& g) {
    SetPayoff(g.SevenPointSevenPayoffs, 1, 2, 1);
    SetPayoff(g.SevenPointSevenPayoffs, 2, 4, 1);
}

TEST_F(HouseAdvantage, SpecialPropositions) {
    const double t7 = 1e-7;
    RunExamples({
        {"all small at 30",
         84,
         AllSmallAt30,
         {-0.03133, -0.183029, 5.8418765, 2.05547, 4.965749},
         t7},
        {"4 rolls no 7", 87, Nothing, {-0.011426, -0.035494, 3.1064815, 0.567176, 0.99937}, t7},
        {"point 7 at 4",
         88,
         PointSevenAt4,
         {-0.266667, -0.444444, 1.6666667, 1.224926, 1.571348},
         t7},
        {"7 point 7 at 2 and 4",
         89,
         SevenPointSeven2And4,
         {0.033333, 0.055556, 1.6666667, 1.377841, 1.778646},
         t7},
    });
}

TEST_F(HouseAdvantage, SevenPointSevenReadsOnlyItsTwoLines) {
    const BetFigures before = FigureAdvantage(89);
    SetPayoff(gs().SevenPointSevenPayoffs, 0, 50, 1);
    SetPayoff(gs().Payoffs, 89, 50, 1);
    const BetFigures after = FigureAdvantage(89);
    EXPECT_EQ(after.EVPerDecision, before.EVPerDecision);
    EXPECT_EQ(after.SDPerDecision, before.SDPerDecision);
}

TEST_F(HouseAdvantage, HandBetsAreTheirOddsRoundedToSixPlaces) {
    double evRoll = 0, evDecision = 0, rolls = 0, sdRoll = 0, sdDecision = 0;
    FigureSharpShooterOdds(evRoll, evDecision, rolls, sdRoll, sdDecision);
    const BetFigures f = FigureAdvantage(91);
    EXPECT_DOUBLE_EQ(f.EVPerRoll, std::nearbyint(evRoll * 1e6) / 1e6);
    EXPECT_DOUBLE_EQ(f.EVPerDecision, std::nearbyint(evDecision * 1e6) / 1e6);
    EXPECT_EQ(f.RollsPerDecision, rolls);  // not rounded
    EXPECT_DOUBLE_EQ(f.SDPerRoll, std::nearbyint(sdRoll * 1e6) / 1e6);
    EXPECT_DOUBLE_EQ(f.SDPerDecision, std::nearbyint(sdDecision * 1e6) / 1e6);
}

// ---- Published house edges.
//
// With the default payoffs and true dice, the house edge of the standard bets as the
// craps tables of The Wizard of Odds (wizardofodds.com, "Craps" and "Craps side bets")
// publish them, in percent to the places published. Beside each, the exact edge worked
// out here from the bet's chances as a fraction, and the CountZeroOutcomes mode under
// which EVPerDecision is the published figure. Every published figure here is per bet
// resolved, pushes excluded (mode off), except Don't Pass's 1.36 %, which counts the
// barred 12 as a decision (mode on); World's 13.33 % is per roll (EVPerRoll).
struct PublishedEdge {
    const char* name;
    int bet;
    bool countZero;
    bool perRoll;
    double published;  // percent
    double places;     // decimals of the published figure
    double exact;      // the edge worked out from the chances
    Prepare setup = Nothing;
};

TEST_F(HouseAdvantage, DefaultPayoffsGiveThePublishedHouseEdges) {
    const std::vector<PublishedEdge> edges = {
        // Pass: win 244/495, lose 251/495.
        {"pass line", 43, false, false, 1.41, 2, 7.0 / 495},
        // Don't Pass barring 12: win 949/1980, lose 976/1980, push 55/1980.
        {"don't pass, pushes excluded", 46, false, false, 1.40, 2, 27.0 / 1925},
        {"don't pass, pushes counted", 46, true, false, 1.36, 2, 27.0 / 1980},
        {"pass line odds", 44, false, false, 0, 2, 0},
        {"don't pass odds", 47, false, false, 0, 2, 0},
        // Place 4 at 9 to 5: (3 x 9/5 - 6) / 9.
        {"place 4", 31, false, false, 6.67, 2, 1.0 / 15},
        // Place 5 at 7 to 5: (4 x 7/5 - 6) / 10.
        {"place 5", 32, false, false, 4.00, 2, 1.0 / 25},
        // Place 6 at 7 to 6: (5 x 7/6 - 6) / 11.
        {"place 6", 33, false, false, 1.52, 2, 1.0 / 66},
        // Buy 4 with 5 % paid up front: the vig is 1/21 of what is put down.
        {"buy 4, vig up front", 37, false, false, 4.76, 2, 1.0 / 21},
        {"buy 10, vig up front", 42, false, false, 4.76, 2, 1.0 / 21},
        // Buy 4 with 5 % on wins only: a third of bets win, paying 0.05 each.
        {"buy 4, vig on wins", 37, false, false, 1.67, 2, 1.0 / 60, RateFromWin},
        // Lay 4 with 5 % of the win up front: 1 + 1/40 put down.
        {"lay 4, vig up front", 1, false, false, 2.44, 2, 1.0 / 41},
        {"lay 5, vig up front", 2, false, false, 3.23, 2, 1.0 / 31},
        {"lay 6, vig up front", 3, false, false, 4.00, 2, 1.0 / 25},
        // Field paying 2 to 1 on 2 and 12: (2 x 2 + 14 - 20) / 36.
        {"field", 49, false, false, 5.56, 2, 1.0 / 18},
        {"big 6", 50, false, false, 9.09, 2, 1.0 / 11},
        {"hard 4 at 7", 52, false, false, 11.11, 2, 1.0 / 9},
        {"hard 6 at 9", 53, false, false, 9.09, 2, 1.0 / 11},
        {"hard 8 at 9", 54, false, false, 9.09, 2, 1.0 / 11},
        {"any seven at 4", 58, false, false, 16.67, 2, 1.0 / 6},
        {"any craps at 7", 61, false, false, 11.11, 2, 1.0 / 9},
        {"two at 30", 56, false, false, 13.89, 2, 5.0 / 36},
        {"three at 15", 57, false, false, 11.11, 2, 1.0 / 9},
        {"eleven at 15", 59, false, false, 11.11, 2, 1.0 / 9},
        {"twelve at 30", 60, false, false, 13.89, 2, 5.0 / 36},
        {"c and e", 62, false, false, 11.11, 2, 1.0 / 9},
        {"horn", 63, false, false, 12.50, 2, 1.0 / 8},
        // World: the seven pushes; lose 2 per 15 rolls, 4 per 25 decisions.
        {"world, per roll", 64, false, true, 13.33, 2, 2.0 / 15},
        {"world, per decision", 64, false, false, 16.00, 2, 4.0 / 25},
        {"hop, easy way at 15", 72, false, false, 11.11, 2, 1.0 / 9},
        {"hop, hard way at 30", 76, false, false, 13.89, 2, 5.0 / 36},
    };
    for (const PublishedEdge& e : edges) {
        SCOPED_TRACE(e.name);
        ResetGameState();
        SetDefaults();
        e.setup(gs());
        gs().CountZeroOutcomes = e.countZero ? -1 : 0;
        const BetFigures f = FigureAdvantage(e.bet);
        const double edge = -(e.perRoll ? f.EVPerRoll : f.EVPerDecision);
        EXPECT_NEAR(edge, e.exact, 5e-7);
        EXPECT_NEAR(edge * 100, e.published, 0.5 * std::pow(10.0, -e.places) + 1e-9);
    }
}

// ---- The loaded-dice table.

TEST_F(HouseAdvantage, FairWeightsGiveTheTrueDiceFiguresToTheTablesResolution) {
    // The default table holds the fair weights rounded to hundred-thousandths.
    for (int bet = 1; bet <= 93; ++bet) {
        SCOPED_TRACE(bet);
        gs().ProbMatrixActive = 0;
        const BetFigures fair = FigureAdvantage(bet);
        gs().ProbMatrixActive = -1;
        const BetFigures table = FigureAdvantage(bet);
        const double scale = 1 + std::fabs(fair.SDPerDecision);
        EXPECT_NEAR(table.EVPerRoll, fair.EVPerRoll, 2e-4 * scale);
        EXPECT_NEAR(table.EVPerDecision, fair.EVPerDecision, 2e-4 * scale);
        EXPECT_NEAR(table.RollsPerDecision, fair.RollsPerDecision,
                    0.011 + 1e-3 * fair.RollsPerDecision);
        EXPECT_NEAR(table.SDPerRoll, fair.SDPerRoll, 2e-4 * scale);
        EXPECT_NEAR(table.SDPerDecision, fair.SDPerDecision, 2e-4 * scale);
    }
    EXPECT_EQ(LastErrorText(), "");
}

// Each bet of the outcome grid reads its own cells. Every ordered pair weighs a different
// amount, every payoff is 1 to 1 and no vig is charged, so a bet's EVPerRoll is the
// weight of the cells it wins less the weight of those it loses, and a bet reading
// another number's, hop's or hardway's cells shows.
TEST_F(HouseAdvantage, EachGridBetReadsItsOwnCells) {
    const PairWeights w = WeightsBy([](int a, int b) { return 1000 + 37 * a + 11 * b; });
    LoadTable(w);
    GameState& g = gs();
    for (int bet = 1; bet <= 93; ++bet) SetPayoff(g.Payoffs, bet, 1, 1);
    g.BuyVigRate = g.LayVigRate = Money();
    auto pair = [&w](int a, int b) { return w[a][b] / 100000.0; };
    auto total = [&](int t) {
        double p = 0;
        for (int a = 1; a <= 6; ++a)
            if (t - a >= 1 && t - a <= 6) p += pair(a, t - a);
        return p;
    };
    auto totals = [&](std::initializer_list<int> ts) {
        double p = 0;
        for (int t : ts) p += total(t);
        return p;
    };
    const double all = totals({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // A one-roll bet: what it wins, less everything else.
    auto oneRoll = [all](double wins) { return wins - (all - wins); };
    std::vector<std::pair<int, double>> expected;
    const int numbers[6] = {4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 6; ++i) {
        const int n = numbers[i];
        expected.emplace_back(1 + i, total(7) - total(n));   // Lay
        expected.emplace_back(7 + i, total(7) - total(n));   // Don't Come on n
        expected.emplace_back(13 + i, total(7) - total(n));  // its odds
        expected.emplace_back(19 + i, total(n) - total(7));  // Come on n
        expected.emplace_back(25 + i, total(n) - total(7));  // its odds
        expected.emplace_back(31 + i, total(n) - total(7));  // Place
        expected.emplace_back(37 + i, total(n) - total(7));  // Buy
    }
    expected.emplace_back(50, total(6) - total(7));
    expected.emplace_back(51, total(8) - total(7));
    for (int half : {2, 3, 4, 5}) {
        const double hard = pair(half, half);
        expected.emplace_back(50 + half, hard - (total(2 * half) - hard) - total(7));
    }
    expected.emplace_back(56, oneRoll(pair(1, 1)));
    expected.emplace_back(57, oneRoll(total(3)));
    expected.emplace_back(58, oneRoll(total(7)));
    expected.emplace_back(59, oneRoll(total(11)));
    expected.emplace_back(60, oneRoll(pair(6, 6)));
    expected.emplace_back(61, oneRoll(totals({2, 3, 12})));
    expected.emplace_back(65, oneRoll(totals({8, 9, 10, 11, 12})));
    expected.emplace_back(66, oneRoll(totals({2, 3, 4, 5, 6})));
    // The hop bets 67 to 83 in order, each on its pair of faces.
    const int hops[17][2] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6},
                             {3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 5}};
    for (int i = 0; i < 17; ++i) {
        const auto [a, b] = hops[i];
        expected.emplace_back(67 + i, oneRoll(a == b ? pair(a, b) : pair(a, b) + pair(b, a)));
    }
    for (const auto& [bet, ev] : expected)
        EXPECT_NEAR(FigureAdvantage(bet).EVPerRoll, ev, 5.01e-7) << bet;
    EXPECT_EQ(LastErrorText(), "");
}

TEST_F(HouseAdvantage, SevenHeavyDiceShiftTheFiguresTheRightWay) {
    std::vector<BetFigures> fair;
    for (int bet = 0; bet <= 93; ++bet) fair.push_back(FigureAdvantage(bet));
    LoadTable(SevenHeavyWeights());
    // More sevens and fewer of everything else: the bets on a number or against the
    // seven get worse, the bets on the seven and the don't side better, and hands
    // shorter.
    for (int bet : {31, 32, 33, 34, 35, 36, 37, 19, 50, 52, 53, 54, 55, 84, 85, 86, 87, 91, 93}) {
        SCOPED_TRACE(bet);
        EXPECT_LT(FigureAdvantage(bet).EVPerDecision, fair[bet].EVPerDecision);
    }
    for (int bet : {1, 2, 3, 7, 8, 9, 58}) {
        SCOPED_TRACE(bet);
        EXPECT_GT(FigureAdvantage(bet).EVPerDecision, fair[bet].EVPerDecision);
    }
    EXPECT_LT(FigureAdvantage(91).RollsPerDecision, fair[91].RollsPerDecision);
    // Place 6 worked out from the table's chances of 6 and 7.
    const std::array<double, 13> p = TotalChances(SevenHeavyWeights());
    EXPECT_NEAR(FigureAdvantage(33).EVPerDecision, (p[6] * 7 / 6 - p[7]) / (p[6] + p[7]), 5e-7);
    EXPECT_EQ(LastErrorText(), "");
}

// ---- Faults.

TEST_F(HouseAdvantage, FaultsGiveFiveZerosAndTheErrorText) {
    struct Fault {
        const char* name;
        int bet;
        Prepare setup;
        const char* text;
    };
    const std::vector<Fault> faults = {
        {"a stake of 0", 33, [](GameState& g) { SetPayoff(g.Payoffs, 33, 7, 0); },
         "Division by zero, Error #11\r occurred at: Figure Advantage"},
        {"a row of 0 for 0", 33, [](GameState& g) { SetPayoff(g.Payoffs, 33, 0, 0); },
         "Overflow, Error #6\r occurred at: Figure Advantage"},
        {"a field line staked 0", 49, [](GameState& g) { SetPayoff(g.FieldPayoffs, 21, 2, 0); },
         "Division by zero, Error #11\r occurred at: Figure Advantage"},
        {"a fire line staked 0", 93, [](GameState& g) { SetPayoff(g.FirePayoffs, 0, -1, 0); },
         "Division by zero, Error #11\r occurred at: Figure Advantage"},
        {"bet 101", 101, Nothing,
         "Subscript out of range, Error #9\r occurred at: Figure Advantage"},
        {"bet -1", -1, Nothing, "Subscript out of range, Error #9\r occurred at: Figure Advantage"},
        {"odds without a point", 44,
         [](GameState&) {
             LoadTable(WeightsBy([](int a, int b) {
                 const int t = a + b;
                 return t == 4 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10 ? 0 : 5000;
             }));
         },
         "Overflow, Error #6\r occurred at: Figure Advantage"},
        {"sharp shooter without a seven", 91,
         [](GameState&) {
             LoadTable(WeightsBy([](int a, int b) { return a + b == 7 ? 0 : 3333; }));
         },
         "Division by zero, Error #11\r occurred at: Figure Advantage"},
        {"point 7 with no weight anywhere", 88,
         [](GameState&) { LoadTable(WeightsBy([](int, int) { return 0; })); },
         "Overflow, Error #6\r occurred at: Figure Advantage"},
        // Negative weights make a variance negative: no square root.
        {"a negative variance", 58,
         [](GameState&) {
             LoadTable(WeightsBy([](int a, int b) { return a + b == 7 ? -10000 : 0; }));
         },
         "Invalid procedure call or argument, Error #5\r occurred at: Figure Advantage"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        ResetGameState();
        SetDefaults();
        LastErrorText().clear();
        f.setup(gs());
        double evRoll = 9, evDecision = 9, rolls = 9, sdRoll = 9, sdDecision = 9;
        FigureAdvantage(f.bet, evRoll, evDecision, rolls, sdRoll, sdDecision);
        EXPECT_EQ(evRoll, 0);
        EXPECT_EQ(evDecision, 0);
        EXPECT_EQ(rolls, 0);
        EXPECT_EQ(sdRoll, 0);
        EXPECT_EQ(sdDecision, 0);
        EXPECT_EQ(LastErrorText(), f.text);
    }
}

TEST_F(HouseAdvantage, FireWithNoPointWeightHandsOutZerosNotTheLastBetsFigures) {
    LoadTable(WeightsBy([](int a, int b) {
        const int t = a + b;
        return t == 4 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10 ? 0 : 5000;
    }));
    // The outputs still hold another bet's figures, as a caller's loop leaves them.
    double evRoll = 0, evDecision = 0, rolls = 0, sdRoll = 0, sdDecision = 0;
    FigureAdvantage(58, evRoll, evDecision, rolls, sdRoll, sdDecision);
    ASSERT_NE(evDecision, 0);
    FigureAdvantage(93, evRoll, evDecision, rolls, sdRoll, sdDecision);
    EXPECT_EQ(evRoll, 0);
    EXPECT_EQ(evDecision, 0);
    EXPECT_EQ(rolls, 0);
    EXPECT_EQ(sdRoll, 0);
    EXPECT_EQ(sdDecision, 0);
    // A normal early end, not a fault.
    EXPECT_EQ(LastErrorText(), "");
}

TEST_F(HouseAdvantage, EveryBetHasFiguresWithTheDefaults) {
    for (int countZero : {0, -1}) {
        gs().CountZeroOutcomes = countZero;
        for (int bet = 1; bet <= 93; ++bet) {
            SCOPED_TRACE(bet);
            const BetFigures f = FigureAdvantage(bet);
            EXPECT_GT(f.RollsPerDecision, 0);
            EXPECT_GT(f.SDPerDecision, 0);
            // No bet but the odds favours anyone by more than its spread.
            EXPECT_LE(std::fabs(f.EVPerDecision), f.SDPerDecision);
        }
    }
    EXPECT_EQ(LastErrorText(), "");
}

// Any table and any payoffs, however odd (negative, zero or enormous weights and
// amounts), give finite figures; a fault gives exactly five zeros and the error text.
TEST_F(HouseAdvantage, OddSettingsNeverGiveNonFiniteFigures) {
    std::mt19937 random(20261217);
    const std::int32_t weights[] = {0, 0, 1, -1, 2778, 16667, 100000, -50000, INT32_MAX, INT32_MIN};
    const double amounts[] = {0, 1, -1, 0.0001, 7, 30, 999, 1e9, -1e9, 9e14};
    auto pick = [&](const auto& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)];
    };
    int figured = 0, faulted = 0;
    for (int round = 0; round < 60; ++round) {
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        // Mostly plausible weights, with some odd cells.
        LoadTable(WeightsBy([&](int, int) {
            return random() % 4 == 0 ? pick(weights) : static_cast<int>(1000 + random() % 4000);
        }));
        for (int row = 1; row <= 11; ++row) {
            if (random() % 5 == 0) g.ProbMatrix.Weight(row, 1) = pick(weights);
        }
        for (int i = 0; i < 6; ++i) {
            const int bet = 1 + static_cast<int>(random() % 93);
            SetPayoff(g.Payoffs, bet, pick(amounts), pick(amounts));
        }
        SetPayoff(g.FirePayoffs, static_cast<int>(random() % 7), pick(amounts), pick(amounts));
        SetPayoff(g.FieldPayoffs, 1 + static_cast<int>(random() % 21), pick(amounts), 1);
        g.CountZeroOutcomes = random() % 2 == 0 ? 0 : -1;
        g.ProbMatrixActive = random() % 4 == 0 ? 0 : -1;
        for (int bet = 0; bet <= 93; ++bet) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", bet " << bet);
            LastErrorText().clear();
            const BetFigures f = FigureAdvantage(bet);
            for (double v :
                 {f.EVPerRoll, f.EVPerDecision, f.RollsPerDecision, f.SDPerRoll, f.SDPerDecision}) {
                EXPECT_TRUE(std::isfinite(v));
                if (!LastErrorText().empty()) {
                    EXPECT_EQ(v, 0);
                }
            }
            ++(LastErrorText().empty() ? figured : faulted);
            EXPECT_GE(f.SDPerRoll, 0);
            EXPECT_GE(f.SDPerDecision, 0);
        }
    }
    // Both paths were taken.
    EXPECT_GT(figured, 1000);
    EXPECT_GT(faulted, 50);
}

}  // namespace
}  // namespace kv::test
