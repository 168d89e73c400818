#include <gtest/gtest.h>

#include <cmath>

#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/roll_freqs_figures.h"
#include "stats/roll_totals_figures.h"
#include "stats/stat_periods.h"

namespace kv {
namespace {

class RollStatsFiguresTest : public test::FreshGame {
public:
    // Session counts of the table: `rolls` rolls, `times` of them the event.
    static void Session(int event, int rolls, int times) {
        GameState& g = gs();
        g.RollEventCounts(18, 0) = rolls;
        g.RollEventCounts(18, event) = times;
    }
};

TEST_F(RollStatsFiguresTest, RollFrequenciesExamples) {
    struct Case {
        int rolls, times;
        const char *actual, *average;
    };
    const Case cases[] = {
        {0, 0, "0", "0"},          {36, 6, "16.667", "6.0"}, {36, 3, "8.333", "12.0"},
        {100, 25, "25", "4.0"},    {200000, 1, "< 0.001", "200,000.0"},
    };
    for (const Case& c : cases) {
        Session(7, c.rolls, c.times);
        const RollFreqsFigures f = ComputeRollFreqs(7);
        EXPECT_EQ(f.actualPercent, c.actual) << c.rolls << "/" << c.times;
        EXPECT_EQ(f.average, c.average) << c.rolls << "/" << c.times;
    }
    Session(7, 1234567, 3);
    gs().RollsSinceEvent(7) = 4321;
    const RollFreqsFigures f = ComputeRollFreqs(7);
    EXPECT_EQ(f.sessionRolls, "1,234,567");
    EXPECT_EQ(f.rollsSince, "4,321");
}

TEST_F(RollStatsFiguresTest, TrueProbablePercent) {
    EXPECT_EQ(IdealPercentText(2, false), "2.778");
    EXPECT_EQ(IdealPercentText(18, false), "50");
    EXPECT_EQ(IdealPercentText(7, false), "16.667");
}

TEST(RollTotalsScaleTest, ScaleTopsAndLabels) {
    // The scale is an amount of four decimals: the highest bar is taken to a ten-thousandth
    // before the step is applied.
    const std::pair<double, double> tops[] = {{3.9, 4},       {16, 16},         {16.01, 20},     {20, 20},
                                              {20.5, 40},     {61, 80},         {0, 100},        {16.00004, 16},
                                              {20.00004, 20}, {20.0001, 40},    {0.00004, 100},  {99.99996, 100}};
    for (const auto& [highest, top] : tops) EXPECT_EQ(BarScaleTop(highest), top) << highest;
    EXPECT_EQ(ScaleLabel(20, 1), "5");
    EXPECT_EQ(ScaleLabel(100, 3), "75");
    EXPECT_EQ(ScaleLabel(16, 4), "16");
}

// A session of 2,500,000 rolls with 500,001 sevens: the highest bar is 20.00004 per cent,
// a scale of 20 at four decimals.
TEST_F(RollStatsFiguresTest, TheScaleTopIsTakenAtFourDecimals) {
    Session(7, 2500000, 500001);
    RollTotalsQuery query;
    query.probBars = false;
    EXPECT_EQ(ComputeRollTotals(query).barHighest, 20);
}

TEST(RollTotalsTextTest, ChiSquareAndPTexts) {
    EXPECT_EQ(ChiSquareText(100.0001), ">100");
    EXPECT_EQ(ChiSquareText(100), "100");
    EXPECT_EQ(ChiSquareText(2.34567), "2.3457");
    EXPECT_EQ(PValueText(1), "p=100%");
    EXPECT_EQ(PValueText(0.005), "p=0.5%");
    EXPECT_EQ(PValueText(0.00005), "p<0.01%");
    EXPECT_EQ(PValueText(0.0123), "p=1.23%");
}

TEST_F(RollStatsFiguresTest, NoRollsShowZerosAndAFullP) {
    for (int mode = 0; mode < 4; ++mode) {
        RollTotalsQuery query;
        query.mode = mode;
        query.chiSquare = true;
        const RollTotalsFigures f = ComputeRollTotals(query);
        EXPECT_EQ(f.totalText, "0");
        for (const RollTotalsRowFigures& row : f.rows) {
            EXPECT_EQ(row.rolls, "0");
            EXPECT_EQ(row.actualPct, "0");
            EXPECT_EQ(row.probRolls, "0");
            EXPECT_TRUE(row.chi.empty());
        }
        EXPECT_EQ(ChiSquareCaption("chisquare", f.main), "chisquare\r0\rp=100%");
        constexpr double kTops[] = {20, 8, 4, 20};
        EXPECT_EQ(f.barHighest, kTops[mode]) << mode;
        query.probBars = false;
        EXPECT_EQ(ComputeRollTotals(query).barHighest, 100);
    }
}

// Each row's chi-square contribution is (count - E)^2 / E; the main statistic sums the
// rows, the die-1 one the first six rows of the faces; the degrees of freedom are the
// contributing rows less one.
TEST_F(RollStatsFiguresTest, ChiSquarePerMode) {
    GameState& g = gs();
    // 36 rolls: each ordered pair once, except (1,1) twice and (6,6) never.
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            int times = 1;
            if (a == 1 && b == 1) times = 2;
            if (a == 6 && b == 6) times = 0;
            g.Die1 = a;
            g.Die2 = b;
            for (int t = 0; t < times; ++t) {
                g.RollEventCounts(18, 0) += 1;
                g.RollEventCounts(18, 77 + a) += 1;
                g.RollEventCounts(18, 83 + b) += 1;
                g.RollEventCounts(18, a + b) += 1;
            }
        }
    }
    RollTotalsQuery query;
    query.chiSquare = true;
    const RollTotalsFigures totals = ComputeRollTotals(query);
    EXPECT_EQ(totals.main.DegreesOfFreedom(), 10);
    // Total 2: E = 1, count 2 -> 1; total 12: E = 1, count 0 -> 1.
    EXPECT_EQ(totals.rows[0].chi, "1");
    EXPECT_EQ(totals.rows[10].chi, "1");
    EXPECT_NEAR(totals.main.statistic, 2.0, 1e-12);
    query.mode = 3;
    const RollTotalsFigures faces = ComputeRollTotals(query);
    EXPECT_EQ(faces.main.DegreesOfFreedom(), 5);
    EXPECT_EQ(faces.die1.DegreesOfFreedom(), 5);
    // Die 1 shows 1 seven times and 6 five times (E = 6): 1/6 each.
    EXPECT_NEAR(faces.die1.statistic, 2.0 / 6, 1e-12);
    query.chiSquare = false;
    EXPECT_EQ(ComputeRollTotals(query).main.rows, 0);
}

TEST_F(RollStatsFiguresTest, SelectedSeatsAddUpAndSinceShowsOnlyForSessions) {
    GameState& g = gs();
    g.RollEventCounts(1, 0) = 10;
    g.RollEventCounts(1, 7) = 4;
    g.RollEventCounts(3, 0) = 5;
    g.RollEventCounts(3, 7) = 1;
    g.RollEventCounts(0, 0) = 99;
    g.RollsSinceEvent(7) = 3;
    RollTotalsQuery query;
    query.period = 0;
    query.seats = {1, 3};
    RollTotalsFigures f = ComputeRollTotals(query);
    EXPECT_EQ(f.rolls, 15);
    EXPECT_EQ(f.rows[5].rolls, "5");
    EXPECT_EQ(f.rows[5].since, "---");
    query.seats.clear();
    EXPECT_EQ(ComputeRollTotals(query).rolls, 99);
    query.period = 4;
    EXPECT_EQ(ComputeRollTotals(query).rows[5].since, "3");
}

// The rolls since each outcome came exist for the sessions only: the current hand, the
// last hand and the last session show "---".
TEST_F(RollStatsFiguresTest, SinceShowsDashesForThePeriodsWithoutIt) {
    gs().RollsSinceEvent(7) = 12;
    const char* const since[] = {"---", "---", "12", "---", "12"};
    RollTotalsQuery query;
    for (int period = 0; period <= 4; ++period) {
        query.period = period;
        EXPECT_EQ(ComputeRollTotals(query).rows[5].since, since[period]) << period;
    }
}

TEST(StatPeriodsTest, TextsAndCaptions) {
    const auto italian = HandRangeTexts(kItalian);
    ASSERT_TRUE(italian.has_value());
    EXPECT_EQ((*italian)[0], "Mano corrente");
    EXPECT_EQ((*italian)[4], "Tutte le sessioni");
    EXPECT_FALSE(HandRangeTexts(6).has_value());
    EXPECT_EQ(CheckedStatPeriod(7, 5), 2);
    EXPECT_EQ(CheckedStatPeriod(-1, 5), 2);
    EXPECT_EQ(CheckedStatPeriod(4, 5), 4);
    EXPECT_EQ(SelectedPlayersCaption(0, 0), "No players present");
    EXPECT_EQ(SelectedPlayersCaption(5, 0), "No players selected");
    EXPECT_EQ(SelectedPlayersCaption(5, 3), "3 players selected");
    EXPECT_EQ(SelectedPlayersCaption(5, 5), "All players selected");
    EXPECT_EQ(SelectedPlayersCaption(1, 1), "1 player selected");
}

}  // namespace
}  // namespace kv
