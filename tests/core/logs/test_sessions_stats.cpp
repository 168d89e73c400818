// The sessions log statistics: the Parts' worked examples, the bound boxes, the exact
// median by narrowing, and the failure path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "runtime/number_format.h"
#include "state_fixture.h"

namespace kv {
namespace {

// A log whose sessions carry value (raw ten-thousandths) in field 0 and net in field 8.
void WriteLog(const std::string& path, const std::vector<std::int64_t>& raw,
              const std::vector<std::int64_t>& net = {}, std::int32_t count = -1) {
    RecordBytes header =
        SessionsLogHeader(count < 0 ? static_cast<std::int32_t>(raw.size()) : count);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header.bytes.data()), 256);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        CurrencyRecord r;
        r.Set(0, Money::FromRaw(raw[i]));
        r.Set(8, Money::FromRaw(net.empty() ? raw[i] : net[i]));
        r.Set(5, Money::FromWhole(10));
        out.write(reinterpret_cast<const char*>(r.bytes.data()), 256);
    }
}

std::vector<std::int64_t> Whole(std::initializer_list<std::int64_t> values) {
    std::vector<std::int64_t> out;
    for (const auto v : values) out.push_back(v * 10000);
    return out;
}

class SessionsStatsTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        sessionsView() = SessionsView{};
        sessionsView().SessionsBarWidth = 5;
        input.path = Path("p.slg");
    }
    SessionsStatsResult Run() { return ComputeSessionsStats(input); }
    const SessionsView& View() const { return sessionsView(); }
    Money Markers(int column) const { return View().SessionsHistogram[3][column]; }

    SessionsStatsInput input;
};

TEST_F(SessionsStatsTest, TwoSessionsTenAndThirty) {
    WriteLog(input.path, Whole({10, 30}));
    const auto r = Run();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(View().SessionsHistogram[0][0], Money::FromWhole(1));
    EXPECT_EQ(View().SessionsHistogram[0][524], Money::FromWhole(1));
    EXPECT_EQ(r.current[1], "20");
    EXPECT_EQ(r.current[8], "100");
    EXPECT_EQ(r.current[9], "10");
    EXPECT_EQ(r.current[2], "20");
    EXPECT_EQ(r.medianCaption, "Median *");
    EXPECT_EQ(r.current[10], "0");
    EXPECT_EQ(r.current[11], "-2");
    // Net 10 + 30, handle 10 + 10 (each session's field 5), advantage 100 x 40 / 20.
    EXPECT_EQ(r.current[12], "40");
    EXPECT_EQ(r.current[13], "20");
    EXPECT_EQ(r.current[14], "200");
    // The bound boxes start at Low and High, one deviation either side of the mean: whole
    // deviations are written without a point.
    EXPECT_EQ(r.valueText[0], "10");
    EXPECT_EQ(r.valueText[1], "30");
    EXPECT_EQ(r.sdText[0], "-1");
    EXPECT_EQ(r.sdText[1], "1");
    // One deviation either side falls on the first and the last column, both marked.
    EXPECT_EQ(Markers(262), Money::FromRaw(0xFF0000));
    EXPECT_EQ(Markers(0), Money::FromRaw(0x808080));
    EXPECT_EQ(Markers(524), Money::FromRaw(0x808080));
}

TEST_F(SessionsStatsTest, ThreeSessionsOneTwoThree) {
    WriteLog(input.path, Whole({1, 2, 3}));
    const auto r = Run();
    ASSERT_TRUE(r.ok);
    for (int column : {0, 262, 524})
        EXPECT_EQ(View().SessionsHistogram[0][column], Money::FromWhole(1));
    EXPECT_EQ(r.current[1], "2");
    EXPECT_EQ(r.current[2], "2");
    EXPECT_EQ(r.medianCaption, "Median");
    EXPECT_EQ(r.current[8], "0.6667");
    EXPECT_EQ(r.current[9], "0.8165");
    EXPECT_EQ(r.current[10], "0");
    EXPECT_EQ(r.current[11], "-1.5");
    EXPECT_EQ(Markers(262), Money::FromRaw(0xFF0000));
    EXPECT_EQ(Markers(476), Money::FromRaw(0x808080));
    EXPECT_EQ(Markers(48), Money::FromRaw(0x808080));
    int marked = 0;
    for (int k = 0; k < kHistogramColumns; ++k) marked += Markers(k).IsZero() ? 0 : 1;
    EXPECT_EQ(marked, 3);
    EXPECT_EQ(r.sessions[0], "3");
    EXPECT_EQ(r.sessionsPct[0], "100");
    EXPECT_EQ(r.current[15], "3 sessions");
    EXPECT_EQ(r.current[16], "100%");
}

// Every whole standard deviation on either side of the mean is marked while it lies on
// the histogram. Ten sessions 0, eight of 10 and 20: mean 10 (column 262), SD the square
// root of 20, 4.4721; Low 0 and High 20 put mean + SD at 14.4721 / 20 x 524 = 379.2, mean
// + 2 SD at 496.3, mean - SD at 144.8 and mean - 2 SD at 27.7; three SDs fall off both
// ends.
TEST_F(SessionsStatsTest, EveryWholeDeviationOnTheHistogramIsMarked) {
    WriteLog(input.path, Whole({0, 10, 10, 10, 10, 10, 10, 10, 10, 20}));
    ASSERT_TRUE(Run().ok);
    EXPECT_EQ(Markers(262), Money::FromRaw(0xFF0000));  // the mean, above 0: blue
    for (int column : {379, 496, 145, 28})
        EXPECT_EQ(Markers(column), Money::FromRaw(0x808080)) << column;
    int marked = 0;
    for (int k = 0; k < kHistogramColumns; ++k) marked += Markers(k).IsZero() ? 0 : 1;
    EXPECT_EQ(marked, 5);
}

// The in-range count's word and the median's caption in each language: one session
// against several, a median found exactly against one between two columns.
TEST_F(SessionsStatsTest, TheCountWordAndTheMedianCaptionInEveryLanguage) {
    struct Column {
        const char* session;
        const char* sessions;
        const char* median;
    };
    // clang-format off
    const Column columns[6] = {
        {"session", "sessions", "Median"},  {"sesión", "sesiones", "Mediana"}, {"sitzung", "sitzungen", "Median"},
        {"session", "sessions", "Médian"},  {"oturum", "oturumlari", "Medyan"}, {"sessione", "sessioni", "Mediano"},
    };
    // clang-format on
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        const Column& e = columns[language];
        input.language = language;
        WriteLog(input.path, Whole({4}));
        auto r = Run();
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.current[15], std::string("1 ") + e.session);
        EXPECT_EQ(r.medianCaption, e.median);
        WriteLog(input.path, Whole({10, 30}));
        r = Run();
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.current[15], std::string("2 ") + e.sessions);
        EXPECT_EQ(r.medianCaption, std::string(e.median) + " *");
    }
}

TEST_F(SessionsStatsTest, ModeOfTheTallestBar) {
    WriteLog(input.path, {0, 6000, 1000000});
    const auto r = Run();
    EXPECT_EQ(View().SessionsHistogram[0][3], Money::FromWhole(1));
    EXPECT_EQ(r.current[3], "0 to 0.6");
    EXPECT_EQ(r.current[2], "0.6");
    EXPECT_EQ(r.medianCaption, "Median");
    EXPECT_EQ(r.highGames, "2");
}

// The tallest bar, and the mode it gives, for each of the four bar widths: sessions of
// 0, 0.6, 3, 3.2, 10 and 100 fall in columns 0, 3, 16, 17, 52 and 524; of bars of equal
// height the leftmost wins.
TEST_F(SessionsStatsTest, ModeOfTheTallestBarForEveryBarWidth) {
    WriteLog(input.path, {0, 6000, 30000, 32000, 100000, 1000000});
    struct Case {
        std::int32_t width;
        const char* mode;
        const char* highest;
    } cases[] = {
        {1, "0", "1"}, {5, "0 to 0.6", "2"}, {25, "0 to 3.2", "4"}, {105, "0 to 10", "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        sessionsView().SessionsBarWidth = c.width;
        const auto r = Run();
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.current[3], c.mode);
        EXPECT_EQ(r.highGames, c.highest);
    }
}

TEST_F(SessionsStatsTest, OneSession) {
    WriteLog(input.path, Whole({-7}));
    const auto r = Run();
    for (int i : {1, 2, 3, 4, 6}) EXPECT_EQ(r.current[static_cast<std::size_t>(i)], "-7") << i;
    for (int i : {7, 9, 10, 11}) EXPECT_EQ(r.current[static_cast<std::size_t>(i)], "0") << i;
    EXPECT_EQ(View().SessionsHistogram[0][262], Money::FromWhole(1));
    EXPECT_EQ(View().SessionsMeanColumn, 262);
    EXPECT_EQ(Markers(262), Money::FromRaw(gs().NegativeColor));
    EXPECT_EQ(View().SessionsSliders[0], 0.0f);
    EXPECT_EQ(View().SessionsSliders[1], 524.0f);
    EXPECT_EQ(r.medianCaption, "Median");
}

// Every figure in its own label, worked by hand. Values 2, 4, 4 and 12 with nets 10, 0,
// -3 and 7 (won, broke even, lost, won) and a handle of 10 each: Sum 22, Mean 5.5, High
// 12, Mid 7, Low 2, Range 10; deviations -3.5, -1.5, -1.5 and 6.5 give the variance
// 59 / 4 = 14.75 and SD 3.8406. The two 4s share column 105 and the tallest bar, so the
// mode is 4 alone and the median 4 exactly. Net 14, handle 40, advantage 35.
TEST_F(SessionsStatsTest, EveryFigureInItsLabel) {
    WriteLog(input.path, Whole({2, 4, 4, 12}), Whole({10, 0, -3, 7}));
    const auto r = Run();
    ASSERT_TRUE(r.ok);
    const char* figures[15] = {"22",    "5.5",    "4",     "4",     "12", "7",  "2", "10",
                               "14.75", "3.8406", nullptr, nullptr, "14", "40", "35"};
    for (std::size_t i = 0; i < 15; ++i)
        if (figures[i] != nullptr) EXPECT_EQ(r.current[i], figures[i]) << i;
    EXPECT_EQ(r.medianCaption, "Median");
    EXPECT_EQ(r.highGames, "2");
    EXPECT_EQ(r.sessions, (std::array<std::string, 4>{"2", "1", "1", "4"}));
    EXPECT_EQ(r.sessionsPct, (std::array<std::string, 4>{"50", "25", "25", "100"}));
}

TEST_F(SessionsStatsTest, MissingLogShowsZeros) {
    const auto r = Run();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.sessions, (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(r.sessionsPct, (std::array<std::string, 4>{"0", "0", "0", "0"}));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r.current[static_cast<std::size_t>(i)], "0") << i;
    EXPECT_EQ(r.highGames, "0");
    EXPECT_EQ(r.current[15], "0 sessions");
    EXPECT_EQ(r.current[16], "0%");
    EXPECT_EQ(r.valueText, (std::array<std::string, 2>{"0", "0"}));
    EXPECT_EQ(r.sdText, (std::array<std::string, 2>{"0", "0"}));
}

TEST_F(SessionsStatsTest, NothingIncludedStillCountsTheOutcomes) {
    WriteLog(input.path, Whole({5, 0, -5, 9}));
    sessionsView().SessionsMeanColumn = 77;
    input.include = {false, false, false};
    const auto r = Run();
    EXPECT_EQ(r.sessions, (std::array<std::string, 4>{"2", "1", "1", "4"}));
    EXPECT_EQ(r.sessionsPct[0], "50");
    EXPECT_EQ(r.current[1], "0");
    EXPECT_EQ(View().SessionsMeanColumn, 77);
    EXPECT_EQ(r.valueText, (std::array<std::string, 2>{"0", "0"}));
}

TEST_F(SessionsStatsTest, BreakEvenBandClassesTheNet) {
    WriteLog(input.path, Whole({-10, -3, 0, 3, 10}));
    sessionsView().BreakEvenLow = Money::FromWhole(-3);
    sessionsView().BreakEvenHigh = Money::FromWhole(3);
    input.include = {false, true, false};
    const auto r = Run();
    EXPECT_EQ(r.sessions, (std::array<std::string, 4>{"1", "3", "1", "5"}));
    EXPECT_EQ(View().SessionsIncluded, Money::FromWhole(3));
}

TEST_F(SessionsStatsTest, BoundBoxes) {
    WriteLog(input.path, Whole({0, 10, 20, 30, 40}));
    // Reversed bounds count the two tails.
    input.valueText = {"35", "5"};
    auto r = Run();
    EXPECT_EQ(r.inRange, 2);
    EXPECT_EQ(r.current[15], "2 sessions");
    EXPECT_EQ(r.current[16], "40%");
    // 0, 10 and 40 lie outside 15 to 35.
    input.valueText = {"35", "15"};
    r = Run();
    EXPECT_EQ(r.inRange, 3);
    // An upper bound above High becomes High, with its deviations worked out anew.
    input.valueText = {"", "99"};
    input.sdText = {"-1", "5"};
    r = Run();
    EXPECT_EQ(r.valueText[1], "40");
    EXPECT_EQ(r.sdText[1], "1.41421712");  // 20 / the rounded SD 14.1421
    // A lower bound from deviations: Mean + SD x -1.
    EXPECT_EQ(r.valueText[0], "5.8579");
    EXPECT_NEAR(View().SessionsSliders[0], 5.8579 / 40 * 524, 1e-3);
    EXPECT_EQ(View().SessionsSliders[1], 524.0f);
}

// The exact median of any set, found by narrowing, agrees with sorting.
TEST_F(SessionsStatsTest, MedianByNarrowingMatchesSorting) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 12; ++round) {
        std::vector<std::int64_t> values;
        const int n = 1 + static_cast<int>(random() % 400);
        for (int i = 0; i < n; ++i) {
            const std::int64_t v = static_cast<std::int64_t>(random() % 2000) - 1000;
            values.push_back(round % 3 == 0 ? v : v * v * v);  // skewed sets need narrowing
        }
        if (round % 4 == 1) values.push_back(1000000000000);
        WriteLog(input.path, values);
        const auto r = Run();
        std::vector<std::int64_t> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t m = sorted.size();
        const double raw = m % 2 == 1 ? static_cast<double>(sorted[m / 2])
                                      : std::nearbyint((static_cast<double>(sorted[m / 2 - 1]) +
                                                        static_cast<double>(sorted[m / 2])) /
                                                       2);
        EXPECT_EQ(r.current[2], FormatRounded(raw / 10000, 4)) << "round " << round;
        if (m % 2 == 1) {
            EXPECT_EQ(r.medianCaption, "Median");
        }
    }
}

TEST_F(SessionsStatsTest, StandbyOnlyAbove30000Sessions) {
    int standby = 0;
    input.standby = [&] { ++standby; };
    WriteLog(input.path, std::vector<std::int64_t>(30000, 10000));
    Run();
    EXPECT_EQ(standby, 0);
    WriteLog(input.path, std::vector<std::int64_t>(30001, 10000));
    const auto r = Run();
    EXPECT_EQ(standby, 1);
    EXPECT_EQ(r.sessions[3], "30,001");
}

TEST_F(SessionsStatsTest, DamagedCountsUseTheSessionsPresent) {
    WriteLog(input.path, Whole({1, 2}), {}, INT32_MAX);
    auto r = Run();
    EXPECT_TRUE(r.countCorrected);
    EXPECT_EQ(r.sessions[3], "2");
    WriteLog(input.path, Whole({1, 2}), {}, -4);
    r = Run();
    EXPECT_EQ(r.sessions[3], "2");
}

TEST_F(SessionsStatsTest, FailuresClearTheHistogram) {
    WriteLog(input.path, Whole({1, 2, 3}));
    input.stat = 40;
    auto r = Run();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(LastErrorText().find("occurred at: UpdateSessionsLog"), std::string::npos);
    EXPECT_TRUE(View().SessionsHistogram[0][0].IsZero());
    // An amount beyond Money in a bound box fails the same way.
    input.stat = 0;
    input.valueText = {"1e300", ""};
    r = Run();
    EXPECT_FALSE(r.ok);
}

TEST(SessionsColumnTest, ColumnsAndClasses) {
    const Money lo = Money::FromWhole(0), hi = Money::FromWhole(10);
    EXPECT_EQ(HistogramColumn(lo, lo, hi), 0);
    EXPECT_EQ(HistogramColumn(hi, lo, hi), 524);
    EXPECT_EQ(HistogramColumn(Money::FromWhole(5), lo, hi), 262);
    EXPECT_EQ(HistogramColumn(Money::FromWhole(3), lo, lo), 262);
    EXPECT_EQ(SafeBarWidth(0), 5);
    EXPECT_EQ(SafeBarWidth(105), 105);
    EXPECT_EQ(OutcomeClass(Money::FromWhole(3), Money::FromWhole(-3), Money::FromWhole(3)), 1);
    EXPECT_EQ(OutcomeClass(Money::FromWhole(-4), Money::FromWhole(-3), Money::FromWhole(3)), 2);
    EXPECT_EQ(PlainAmount(Money::FromRaw(-125000)), "-12.5");
    EXPECT_EQ(PlainAmount(Money::FromRaw(6000)), "0.6");
}

}  // namespace
}  // namespace kv
