// The histogram pointer and arrows, the data list's scroll mapping, its rows and Find.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "logs/sessions_controls.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "state_fixture.h"

namespace kv {
namespace {

class SessionsPointerTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        SessionsView& v = sessionsView();
        v = SessionsView{};
        v.SessionsBarWidth = 5;
        v.SessionsIncluded = Money::FromWhole(10);
        for (int k = 0; k < kHistogramColumns; k += 2) v.SessionsHistogram[0][k] = Money();
        v.SessionsHistogram[0][12] = Money::FromWhole(3);
        v.SessionsHistogram[1][12] = Money::FromWhole(24);
        v.SessionsHistogram[2][12] = Money::FromWhole(25);
        v.SessionsHistogram[0][500] = Money::FromWhole(7);
        captions = {"0", "1,048", "100", "0", 0};
    }
    PointerOutcome Point(int button, int shift, double x) {
        return HistogramPointer(button, shift, x, false, 1048, captions, active);
    }
    std::array<float, 2> Sliders() const { return sessionsView().SessionsSliders; }

    PointerCaptions captions;
    int active = 0;
};

TEST_F(SessionsPointerTest, ButtonsAndModifiersPlaceTheSliders) {
    struct Case {
        int button, shift;
        double x;
        float low, high;
    };
    // Column = pixel x 524 / 1048, i.e. half the pixel.
    const Case cases[] = {
        {1, 0, -50, 0, 524},     // a left click at the very left: column 0
        {1, 0, 5000, 524, 524},  // dragged past the right edge: 524
        {0, 1, 24, 10, 14},      // Shift over column 12: the bar 10 to 14
        {0, 3, 24, 15, 9},       // Shift and Ctrl: every column but 10 to 14
        {0, 3, 1048, 524, 519},  // over the last bar: low stays on 524
        {0, 3, 0, 5, 0},         // over the first bar: high stays on 0
    };
    for (const Case& c : cases) {
        sessionsView().SessionsSliders = {0.0f, 524.0f};
        const auto out = Point(c.button, c.shift, c.x);
        EXPECT_TRUE(out.acted);
        EXPECT_EQ(Sliders()[0], c.low) << c.x;
        EXPECT_EQ(Sliders()[1], c.high) << c.x;
    }
}

TEST_F(SessionsPointerTest, ReadOutsAndCounts) {
    sessionsView().SessionsSliders = {0.0f, 524.0f};
    // Shift over column 12: bar 10 to 14, whose empty ends interpolate Low + Range x
    // column / 524.
    auto out = Point(0, 1, 24);
    EXPECT_EQ(out.valueText[0].value_or(""), "20");
    EXPECT_EQ(out.valueText[1].value_or(""), "28");
    EXPECT_EQ(out.inRangeCount, "3 sessions");
    EXPECT_EQ(out.inRangeShare, "30.0%");
    EXPECT_EQ(out.sdText[0].value_or(""), "0");  // Std Dev 0
    // A column with sessions gives its lowest (low side) or highest (high side) value.
    captions.sd = "10";
    out = Point(1, 0, 24);
    EXPECT_EQ(out.valueText[0].value_or(""), "24");
    EXPECT_EQ(out.sdText[0].value_or(""), "-7.6");
    EXPECT_FALSE(out.valueText[1].has_value());
    out = Point(2, 0, 24);
    EXPECT_EQ(out.valueText[1].value_or(""), "25");
    EXPECT_EQ(out.inRangeCount, "3 sessions");
    // A wrapped range counts both outer parts.
    out = Point(1, 0, 600);
    EXPECT_EQ(out.inRangeCount, "10 sessions");
}

TEST_F(SessionsPointerTest, NothingWithoutButtonOrIncludedSessions) {
    EXPECT_FALSE(Point(0, 0, 10).acted);
    EXPECT_FALSE(Point(0, 2, 10).acted);
    sessionsView().SessionsIncluded = Money();
    EXPECT_FALSE(Point(1, 0, 10).acted);
    sessionsView().SessionsIncluded = Money::FromWhole(1);
    EXPECT_FALSE(HistogramPointer(1, 0, 10, false, 0, captions, active).acted);  // no width
}

TEST_F(SessionsPointerTest, ArrowsMoveTheActiveSlider) {
    sessionsView().SessionsSliders = {0.0f, 524.0f};
    HistogramArrow(true, 0, captions, active);
    EXPECT_EQ(Sliders()[0], 0.0f);  // Left on column 0 stays
    HistogramArrow(false, 0, captions, active);
    EXPECT_EQ(Sliders()[0], 1.0f);
    Point(2, 0, 800);  // the right button makes the high slider active
    EXPECT_EQ(active, 1);
    HistogramArrow(true, 2, captions, active);  // Ctrl: one bar, to a bar's last column
    EXPECT_EQ(Sliders()[1], 399.0f);
    HistogramArrow(true, 2, captions, active);
    EXPECT_EQ(Sliders()[1], 394.0f);
    sessionsView().SessionsSliders = {15.0f, 9.0f};
    HistogramArrow(true, 3, captions, active);  // the excluded bar moves one bar left
    EXPECT_EQ(Sliders()[0], 10.0f);
    EXPECT_EQ(Sliders()[1], 4.0f);
}

TEST(SessionsScrollTest, ThumbAndSteps) {
    EXPECT_EQ(SessionsThumb(1, 1), 1);
    EXPECT_EQ(SessionsThumb(1, 200), 1);
    EXPECT_EQ(SessionsThumb(200, 200), 30000);
    EXPECT_EQ(SessionsTopAfterDrag(1, 200), 1);
    EXPECT_EQ(SessionsTopAfterDrag(15000, 200), 100);
    EXPECT_EQ(SessionsTopAfterDrag(2, 200), 1);
    EXPECT_EQ(SessionsTopAfterChange(100, 101, 1, 14, 50, 200), 51);
    EXPECT_EQ(SessionsTopAfterChange(100, 99, 1, 14, 50, 200), 49);
    EXPECT_EQ(SessionsTopAfterChange(100, 114, 1, 14, 50, 200), 64);
    EXPECT_EQ(SessionsTopAfterChange(100, 5000, 1, 14, 50, 200), 50);
    EXPECT_EQ(SessionsTopAfterChange(100, 86, 1, 14, 5, 200), 1);
}

class SessionsRowsTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        sessionsView() = SessionsView{};
        const RecordBytes header = SessionsLogHeader(4);
        std::ofstream out(Path("r.slg"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.bytes.data()), 256);
        for (const std::int64_t net : {5, -5, 7, 5}) {
            CurrencyRecord r;
            r.Set(8, Money::FromWhole(net));
            r.Set(0, Money::FromRaw(net * 12500));
            out.write(reinterpret_cast<const char*>(r.bytes.data()), 256);
        }
    }
};

TEST_F(SessionsRowsTest, RowsSkipExcludedClasses) {
    SessionsFilter wonOnly{0, {true, false, false}};
    const auto rows = SessionsRows(Path("r.slg"), 1, 15, wonOnly);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].session, 1);
    EXPECT_EQ(rows[1].session, 3);
    EXPECT_EQ(rows[1].value, Money::FromRaw(87500));
    EXPECT_EQ(SessionsRows(Path("r.slg"), 4, 15, SessionsFilter{}).size(), 1u);
    EXPECT_THROW(SessionsRows(Path("r.slg"), 1, 15, SessionsFilter{32, {true, true, true}}),
                 RunTimeError);
}

// A read that fails part-way raises, and the rows read before it have been given already.
TEST_F(SessionsRowsTest, AFailingReadKeepsTheRowsGivenBeforeIt) {
    struct Reads {
        ~Reads() { FailSessionsReadsAfter(-1); }
    } reset;
    FailSessionsReadsAfter(2);  // sessions 1 and 2; session 3 fails
    std::vector<std::pair<int, std::int64_t>> given;
    SessionsFilter wonOnly{0, {true, false, false}};
    EXPECT_THROW(VisitSessionsRows(Path("r.slg"), 1, 15, wonOnly,
                                   [&given](int row, const SessionsRow& r) {
                                       given.emplace_back(row, r.session);
                                   }),
                 RunTimeError);
    EXPECT_EQ(given, (std::vector<std::pair<int, std::int64_t>>{{0, 1}}));
}

TEST_F(SessionsRowsTest, FindWrapsAndSkipsExcluded) {
    SessionsFilter all{8, {true, true, true}};
    EXPECT_EQ(FindSession(Path("r.slg"), 1, +1, "5", all), 4);
    EXPECT_EQ(FindSession(Path("r.slg"), 4, +1, "5", all), 1);
    EXPECT_EQ(FindSession(Path("r.slg"), 1, -1, "5", all), 4);
    EXPECT_EQ(FindSession(Path("r.slg"), 1, +1, "-5", all), 2);
    SessionsFilter noLost{8, {true, true, false}};
    EXPECT_EQ(FindSession(Path("r.slg"), 1, +1, "-5", noLost), 0);
    EXPECT_EQ(FindSession(Path("r.slg"), 3, +1, "7", all), 3);  // the top line last
    EXPECT_EQ(FindSession(Path("none.slg"), 1, +1, "0", all), 0);
}

}  // namespace
}  // namespace kv
