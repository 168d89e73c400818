#include <gtest/gtest.h>

#include <array>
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
        const char *occurrences, *actual, *average;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, "0", "0", "0"},           {36, 6, "6", "16.667", "6.0"},       {36, 3, "3", "8.333", "12.0"},
        {100, 25, "25", "25", "4.0"},    {200000, 1, "1", "< 0.001", "200,000.0"},
        {1, 1, "1", "100", "1.0"},       {1, 0, "0", "0", "0"},              {5, 0, "0", "0", "0"},
        {2, 1, "1", "50", "2.0"},        {1000000, 1, "1", "< 0.001", "1,000,000.0"},
        {100000, 1, "1", "0.001", "100,000.0"}, {3000, 2900, "2,900", "96.667", "1.034"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Session(7, c.rolls, c.times);
        const RollFreqsFigures f = ComputeRollFreqs(7);
        EXPECT_EQ(f.occurrences, c.occurrences) << c.rolls << "/" << c.times;
        EXPECT_EQ(f.actualPercent, c.actual) << c.rolls << "/" << c.times;
        EXPECT_EQ(f.average, c.average) << c.rolls << "/" << c.times;
    }
    Session(7, 1234567, 3);
    gs().RollsSinceEvent(7) = 4321;
    const RollFreqsFigures f = ComputeRollFreqs(7);
    EXPECT_EQ(f.sessionRolls, "1,234,567");
    EXPECT_EQ(f.rollsSince, "4,321");
}

// Every row the tables have reads as it stands (event 0 is every roll; rows 1 and 90 are
// never counted but their since counters run); a code outside them shows nothing counted.
TEST_F(RollStatsFiguresTest, RollFrequenciesOfEveryRowOfTheTables) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 40;
    for (int code = 1; code <= 90; ++code) {
        if (code != 1 && code != 90) g.RollEventCounts(18, code) = code % 7;
        g.RollsSinceEvent(code) = 100 + code;
    }
    g.RollsSinceEvent(0) = 40;
    struct Case {
        int code;
        const char *occurrences, *since;
        // clang-format off
    } cases[] = {{0, "40", "40"},  {1, "0", "101"},  {2, "2", "102"},   {7, "0", "107"},  {13, "6", "113"},
                 {89, "5", "189"}, {90, "0", "190"}, {-1, "0", "0"},     {91, "0", "0"},   {-1000, "0", "0"}};
    // clang-format on
    for (const Case& c : cases) {
        RollFreqsFigures f;
        ASSERT_NO_THROW(f = ComputeRollFreqs(c.code)) << c.code;
        EXPECT_EQ(f.sessionRolls, "40") << c.code;
        EXPECT_EQ(f.occurrences, c.occurrences) << c.code;
        EXPECT_EQ(f.rollsSince, c.since) << c.code;
    }
}

// The percent rule: 0 or less "0", above 0 and below 0.001 "< 0.001", a whole value
// without decimals, any other value with one to three.
TEST(RollFreqsPercentRuleTest, EveryBranchAndItsEdges) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {-5, "0"},
        {-0.0005, "0"},
        {1e-9, "< 0.001"},
        {0.0005, "< 0.001"},
        {0.000999, "< 0.001"},
        {0.001, "0.001"},
        {0.0015, "0.002"},
        {0.5, "0.5"},
        {1, "1"},
        {25, "25"},
        {100, "100"},
        {16.6666667, "16.667"},
        {2.7777778, "2.778"},
        {1234.5, "1,234.5"},
        {1234, "1,234"},
    };
    for (const auto& [percent, text] : cases) EXPECT_EQ(PercentRuleText(percent), text) << percent;
}

// The gap grid: column i from top to bottom holds the gaps 25 i + 1 to 25 i + 25, so
// every gap 1 to 200 has exactly one cell.
TEST(RollFreqsGapGridTest, EveryCellHoldsItsGap) {
    const struct {
        int column, row, gap;
    } corners[] = {{0, 0, 1},  {0, 24, 25}, {1, 0, 26},   {1, 24, 50},
                   {3, 7, 83}, {7, 0, 176}, {7, 23, 199}, {7, 24, 200}};
    for (const auto& c : corners)
        EXPECT_EQ(GapOfCell(c.column, c.row), c.gap) << c.column << "/" << c.row;
    int expected = 1;
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 25; ++row)
            EXPECT_EQ(GapOfCell(column, row), expected++) << column << "/" << row;
}

TEST_F(RollStatsFiguresTest, TrueProbablePercent) {
    EXPECT_EQ(IdealPercentText(2, false), "2.778");
    EXPECT_EQ(IdealPercentText(18, false), "50");
    EXPECT_EQ(IdealPercentText(7, false), "16.667");
}

TEST(RollTotalsScaleTest, ScaleTopsAndLabels) {
    // The scale is an amount of four decimals: the highest bar is taken to a ten-thousandth
    // before the step is applied.
    // clang-format off
    const std::pair<double, double> tops[] = {{3.9, 4},       {16, 16},         {16.01, 20},     {20, 20},
                                              {20.5, 40},     {61, 80},         {0, 100},        {16.00004, 16},
                                              {20.00004, 20}, {20.0001, 40},    {0.00004, 100},  {99.99996, 100}};
    // clang-format on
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
    // Only below 0.0001 is the p "<0.01%"; from there on, and for 0 itself, it is shown.
    EXPECT_EQ(PValueText(0.0001), "p=0.01%");
    EXPECT_EQ(PValueText(0.0009), "p=0.09%");
    EXPECT_EQ(PValueText(0), "p=0%");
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
        EXPECT_EQ(f.main.DegreesOfFreedom(), 0) << mode;
        EXPECT_EQ(f.die1.DegreesOfFreedom(), 0) << mode;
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

// Each period reads its own columns, c0 = 9 x period, of the table or the chosen seats; a
// period outside the list reads the current session.
TEST_F(RollStatsFiguresTest, EveryPeriodReadsItsOwnColumns) {
    GameState& g = gs();
    for (int period = 0; period <= 4; ++period) {
        g.RollEventCounts(9 * period, 0) = 10 + period;
        g.RollEventCounts(9 * period, 7) = period;
        g.RollEventCounts(9 * period + 3, 0) = 100 + period;
        g.RollEventCounts(9 * period + 3, 7) = 50 + period;
    }
    struct Case {
        int period, tablePeriod;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {-1, 2}, {5, 2}, {9, 2}};
    for (const Case& c : cases) {
        RollTotalsQuery query;
        query.period = c.period;
        RollTotalsFigures f;
        ASSERT_NO_THROW(f = ComputeRollTotals(query)) << c.period;
        EXPECT_EQ(f.rolls, 10 + c.tablePeriod) << c.period;
        EXPECT_EQ(f.rows[5].rolls, std::to_string(c.tablePeriod)) << c.period;
        query.seats = {3};
        f = ComputeRollTotals(query);
        EXPECT_EQ(f.rolls, 100 + c.tablePeriod) << c.period;
        EXPECT_EQ(f.rows[5].rolls, std::to_string(50 + c.tablePeriod)) << c.period;
    }
}

// The rows of the totals and of the dice faces, each with its label and its probable
// percent to two decimals.
TEST_F(RollStatsFiguresTest, RowLabelsAndProbablePercents) {
    RollTotalsQuery query;
    const RollTotalsFigures totals = ComputeRollTotals(query);
    const char* const probable[11] = {"2.78",  "5.56",  "8.33", "11.11", "13.89", "16.67",
                                      "13.89", "11.11", "8.33", "5.56",  "2.78"};
    ASSERT_EQ(totals.rows.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(totals.rows[i].code, static_cast<int>(i) + 2) << i;
        EXPECT_EQ(totals.rows[i].label, std::to_string(i + 2)) << i;
        EXPECT_EQ(totals.rows[i].probPct, probable[i]) << i;
    }
    query.mode = 3;
    const RollTotalsFigures faces = ComputeRollTotals(query);
    ASSERT_EQ(faces.rows.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(faces.rows[i].code, 78 + static_cast<int>(i)) << i;
        EXPECT_EQ(faces.rows[i].label, std::to_string(i % 6 + 1)) << i;
        EXPECT_EQ(faces.rows[i].probPct, "16.67") << i;
    }
}

TEST(RollTotalsChiSquareTest, DegreesOfFreedomAreTheContributingRowsLessOne) {
    const std::pair<int, int> cases[] = {{0, 0},   {1, 0},   {2, 1},  {6, 5},
                                         {11, 10}, {21, 20}, {36, 35}};
    for (const auto& [rows, degrees] : cases) {
        ChiSquareFigures chi;
        chi.rows = rows;
        EXPECT_EQ(chi.DegreesOfFreedom(), degrees) << rows;
    }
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

// The five period names in each of the six languages, in period order.
TEST(StatPeriodsTest, ThePeriodNamesOfEveryLanguage) {
    const std::array<std::array<const char*, 5>, 6> names = {{
        {"Current hand", "Last hand", "Current session", "Last session", "All sessions"},
        {"Mano actual", "Mano previa", "Sesión actual", "Sesión previa", "Todas sesiones"},
        {"Aktuelle hand", "Letzte hand", "Aktuelle sitzung", "Letzte sitzung", "Alle sitzungen"},
        {"Main courante", "Dernière main", "Session actuelle", "Dernière session",
         "Toutes sessions"},
        {"Mevcut el", "Son el", "Mevcut oturum", "Son seans", "Tüm oturumlar"},
        {"Mano corrente", "Ultima mano", "Sessione corrente", "Ultima sessione",
         "Tutte le sessioni"},
    }};
    for (int language = 0; language < 6; ++language) {
        const auto texts = HandRangeTexts(language);
        ASSERT_TRUE(texts.has_value()) << language;
        for (int period = 0; period < 5; ++period)
            EXPECT_EQ((*texts)[static_cast<std::size_t>(period)],
                      names[static_cast<std::size_t>(language)][static_cast<std::size_t>(period)])
                << language << " " << period;
    }
    EXPECT_FALSE(HandRangeTexts(-1).has_value());
}

TEST(StatPeriodsTest, TextsAndCaptions) {
    const auto italian = HandRangeTexts(kItalian);
    ASSERT_TRUE(italian.has_value());
    EXPECT_EQ((*italian)[0], "Mano corrente");
    EXPECT_EQ((*italian)[4], "Tutte le sessioni");
    EXPECT_FALSE(HandRangeTexts(6).has_value());
    // A period that is no index of the filled list gives way to the current session.
    for (int period = -2; period <= 7; ++period) {
        EXPECT_EQ(CheckedStatPeriod(period, 5), period >= 0 && period < 5 ? period : 2) << period;
        EXPECT_EQ(CheckedStatPeriod(period, 3), period >= 0 && period < 3 ? period : 2) << period;
    }
    EXPECT_EQ(SelectedPlayersCaption(0, 0), "No players present");
    EXPECT_EQ(SelectedPlayersCaption(5, 0), "No players selected");
    EXPECT_EQ(SelectedPlayersCaption(5, 3), "3 players selected");
    EXPECT_EQ(SelectedPlayersCaption(5, 5), "All players selected");
    EXPECT_EQ(SelectedPlayersCaption(1, 1), "1 player selected");
}

}  // namespace
}  // namespace kv
