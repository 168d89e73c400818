#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/bankroll_graph.h"

namespace kv {
namespace {

Money W(double v) { return Money::FromDouble(v); }

class BankrollGraphModelTest : public test::FreshGame {
public:
    // A session of `rolls` rolls for seat 1 whose bankroll after roll r is value(r).
    template <class F>
    static void Session(int rolls, F value) {
        GameState& g = gs();
        g.BankrollSum(1) = W(100);
        for (int r = 1; r <= rolls; ++r) {
            g.BRHistoryPos = g.BRHistoryPos == kGraphRing ? 1 : g.BRHistoryPos + 1;
            g.BRHistory(1, g.BRHistoryPos) = W(value(r));
            g.BankrollSum(1) += W(value(r));
            g.Bankroll(1) = W(value(r));
        }
        g.RollEventCounts(18, 0) = rolls;
        g.PlayerRolls(1 + 18) = rolls;
    }
    static BankrollGraph Graph(int plot = 0, int adjust = 3) {
        BankrollGraph b;
        b.GraphPlayer = 1;
        b.PlotType = plot;
        b.AdjustType = adjust;
        b.PixelsPerUnit = 3;
        return b;
    }
};

TEST_F(BankrollGraphModelTest, ScaleStepsAlongTheSeries) {
    struct Step {
        double from, up, down;
    };
    // clang-format off
    const Step steps[] = {{40000, 100000, 20000}, {100000, 100000, 40000}, {0.04, 0.1, 0.02},
                          {0.02, 0.04, 0.02},     {1, 2, 0.4},               {10, 20, 4},
                          {0.01, 0.02, 0.01},     {3, 3, 3}};
    // clang-format on
    for (const Step& s : steps) {
        EXPECT_EQ(ScaleStepUp(W(s.from)), W(s.up)) << s.from;
        EXPECT_EQ(ScaleStepDown(W(s.from)), W(s.down)) << s.from;
    }
    EXPECT_TRUE(ScaleOnSeries(W(0.02)));
    EXPECT_TRUE(ScaleOnSeries(W(100000)));
    EXPECT_FALSE(ScaleOnSeries(W(3)));
    EXPECT_FALSE(ScaleOnSeries(W(0.01)));
}

// The whole 1-2-4 series, step by step: up from 0.01 to 100,000, where it stays; down
// from 400,000 to 0.02, where it stays.
TEST_F(BankrollGraphModelTest, ScaleStepsWalkTheWholeSeries) {
    // clang-format off
    const double up[] = {0.01, 0.02, 0.04, 0.1, 0.2, 0.4, 1,    2,     4,     10,    20,
                         40,   100,  200,  400, 1000, 2000, 4000, 10000, 20000, 40000, 100000};
    // clang-format on
    Money scale = W(up[0]);
    for (std::size_t i = 1; i < std::size(up); ++i) {
        scale = ScaleStepUp(scale);
        EXPECT_EQ(scale, W(up[i])) << "step " << i;
    }
    EXPECT_EQ(ScaleStepUp(scale), W(100000));
    const double down[] = {400000, 200000, 100000, 40000, 20000, 10000, 4000, 2000,
                           1000,   400,    200,    100,   40,    20,    10,   4,
                           2,      1,      0.4,    0.2,   0.1,   0.04,  0.02};
    scale = W(down[0]);
    for (std::size_t i = 1; i < std::size(down); ++i) {
        scale = ScaleStepDown(scale);
        EXPECT_EQ(scale, W(down[i])) << "step " << i;
    }
    EXPECT_EQ(ScaleStepDown(scale), W(0.02));
}

TEST_F(BankrollGraphModelTest, CentringSnapsTheMiddleToAGridLine) {
    EXPECT_EQ(CentredTop(W(1000), W(990), W(1)), W(1150));
    EXPECT_EQ(CentredTop(W(-75), W(-75), W(1)), W(50));
    EXPECT_EQ(CentredTop(W(300), W(0), W(2)), W(500));
}

TEST_F(BankrollGraphModelTest, ResetsByAdjustmentMode) {
    GameState& g = gs();
    // Mode 2: the range 300 steps the scale once to 2; the top 500, the bottom -100.
    BankrollGraph b = Graph(0, 2);
    b.GraphHigh = W(300);
    b.GraphLow = W(0);
    g.Bankroll(1) = W(150);
    b.AdjustScaleAndTop(true);
    EXPECT_EQ(b.GraphScale, W(2));
    EXPECT_EQ(b.GraphTop, W(500));
    // Mode 3 starts again from its base scale.
    b.AdjustType = 3;
    b.BaseScale = W(1);
    b.GraphHigh = W(120);
    b.GraphLow = W(100);
    b.AdjustScaleAndTop(false);
    EXPECT_EQ(b.GraphScale, W(1));
    // Mode 1 with the bankroll exactly at the top: the top rises one grid step.
    b = Graph(0, 1);
    b.GraphTop = W(150);
    g.Bankroll(1) = W(150);
    b.AdjustScaleAndTop(false);
    EXPECT_EQ(b.GraphTop, W(200));
    // Mode 0 keeps scale and top.
    b = Graph(0, 0);
    b.GraphTop = W(150);
    g.Bankroll(1) = W(100000);
    b.AdjustScaleAndTop(false);
    EXPECT_EQ(b.GraphTop, W(150));
}

// Auto-shift moves the top by whole grid steps of 50 x the scale until the bankroll lies
// strictly below the top and strictly above the bottom (top - 300 x the scale); the scale
// stays.
TEST_F(BankrollGraphModelTest, AutoShiftBringsTheBankrollStrictlyInside) {
    struct Case {
        double scale, top, bankroll, newTop;
    };
    const Case cases[] = {
        {1, 150, 149, 150},  {1, 150, -149, 150},   // inside: nothing moves
        {1, 150, 150, 200},  {1, 150, -150, 100},   // on the top or the bottom edge
        {1, 150, 420, 450},  {1, 150, -420, -150},  // several steps either way
        {4, 600, -601, 400}, {0.2, 30, 31, 40},
    };
    for (const Case& c : cases) {
        BankrollGraph b = Graph(0, 1);
        b.GraphScale = b.BaseScale = W(c.scale);
        b.GraphTop = W(c.top);
        gs().Bankroll(1) = W(c.bankroll);
        b.AdjustScaleAndTop(false);
        EXPECT_EQ(b.GraphTop, W(c.newTop)) << c.scale << " " << c.top << " " << c.bankroll;
        EXPECT_EQ(b.GraphScale, W(c.scale));
    }
}

TEST_F(BankrollGraphModelTest, AFarRangeIsCentredAndClippedAtTheLargestScale) {
    // 10,000,000 off at 0.02 moves by division, not by ten million passes.
    GameState& g = gs();
    BankrollGraph b = Graph(0, 1);
    b.GraphScale = b.BaseScale = W(0.02);
    b.GraphTop = W(3);
    g.Bankroll(1) = W(10000000);
    b.AdjustScaleAndTop(false);
    EXPECT_GT(b.GraphTop, g.Bankroll(1));
    EXPECT_LE(b.GraphTop - W(1), g.Bankroll(1));
    // A range of 30,000,000 passes 250 x 100,000: the scale stops there.
    b = Graph(0, 2);
    b.GraphHigh = W(30000000);
    b.GraphLow = W(0);
    g.Bankroll(1) = W(30000000);
    const auto start = std::chrono::steady_clock::now();
    b.AdjustScaleAndTop(true);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(b.GraphScale, W(100000));
    EXPECT_GT(b.GraphLow, b.GraphTop - W(30000000));
    // A scale from a damaged file becomes 1.
    b = Graph(0, 0);
    b.GraphScale = W(3);
    b.AdjustScaleAndTop(false);
    EXPECT_EQ(b.GraphScale, W(1));
}

TEST_F(BankrollGraphModelTest, ScaleButtonStepsRecentreAndSetTheBase) {
    GameState& g = gs();
    BankrollGraph b = Graph();
    b.GraphScale = W(0.4);
    b.GraphHigh = W(1000);
    b.GraphLow = W(400);
    g.Bankroll(1) = W(700);
    b.IncreaseGraphScale();
    EXPECT_EQ(b.GraphScale, W(1));
    EXPECT_EQ(b.GraphTop, W(850));
    EXPECT_EQ(b.BaseScale, W(1));
    b.GraphScale = W(1);
    b.GraphHigh = b.GraphLow = W(-75);
    g.Bankroll(1) = W(-75);
    b.DecreaseGraphScale();
    EXPECT_EQ(b.GraphScale, W(0.4));
    // A scale off the series steps from 1; the recentred top is lowered in steps of 50
    // while the bankroll is at or below top - 300 (650 centred on 0 to 1000, down to 250).
    struct Step {
        double scale;
        bool up;
        double after, top;
    } steps[] = {{3, false, 0.4, 100}, {3, true, 2, 500}, {2, false, 1, 250}, {0.4, true, 1, 250}};
    for (const Step& st : steps) {
        BankrollGraph c = Graph();
        c.GraphScale = W(st.scale);
        c.BaseScale = W(7);
        c.GraphHigh = W(1000);
        c.GraphLow = W(0);
        g.Bankroll(1) = W(0);
        st.up ? c.IncreaseGraphScale() : c.DecreaseGraphScale();
        EXPECT_EQ(c.GraphScale, W(st.after)) << st.scale << (st.up ? " up" : " down");
        EXPECT_EQ(c.BaseScale, W(st.after)) << st.scale << (st.up ? " up" : " down");
        EXPECT_EQ(c.GraphTop, W(st.top)) << st.scale << (st.up ? " up" : " down");
    }
}

// A new graph shows 150 down to -150 at the scale 1.
TEST_F(BankrollGraphModelTest, ANewGraphHasTheDefaultScaleAndTop) {
    const BankrollGraph b;
    EXPECT_EQ(b.GraphScale, W(1));
    EXPECT_EQ(b.BaseScale, W(1));
    EXPECT_EQ(b.GraphTop, W(150));
}

// The slots a picture shows, with the reference value of the last one and the invested
// bankroll; none while nothing has been rolled.
TEST_F(BankrollGraphModelTest, TheShownSlotsOfAPicture) {
    GameState& g = gs();
    g.InvestedBankroll(1) = W(250);
    BankrollGraph b = Graph(0);
    b.ShowAverage = true;
    ShownSlots none = ShownSlotsNow(b);
    EXPECT_EQ(none.first, 0);
    EXPECT_EQ(none.last, 0);
    EXPECT_EQ(none.invested, W(250));
    EXPECT_EQ(none.lastReference, Money());
    Session(600, [](int r) { return 100 + r % 7; });
    g.BRAverageHistory(1, 526) = W(1);
    g.BRAverageHistory(1, 600) = W(2);
    struct Case {
        int plot;
        bool average;
        int first;
        double reference;
    } cases[] = {{0, true, 526, 2}, {1, true, 76, 2}, {0, false, 526, 250}};
    for (const Case& c : cases) {
        BankrollGraph graph = Graph(c.plot);
        graph.ShowAverage = c.average;
        const ShownSlots shown = ShownSlotsNow(graph);
        EXPECT_EQ(shown.first, c.first) << c.plot << c.average;
        EXPECT_EQ(shown.last, 600) << c.plot << c.average;
        EXPECT_EQ(shown.lastReference, W(c.reference)) << c.plot << c.average;
        EXPECT_EQ(shown.invested, W(250)) << c.plot << c.average;
    }
}

// What is asked of a graph window: a whole picture drops the segments asked for before
// it; there is a plot to paint once a picture or a segment is asked for.
TEST_F(BankrollGraphModelTest, AWholePictureReplacesTheSegmentsBeforeIt) {
    GraphDrawing d;
    EXPECT_FALSE(d.HasPlot());
    GraphSegment one;
    d.RecordSegment(one);
    d.RecordSegment(one);
    EXPECT_EQ(d.segments.size(), 2u);
    EXPECT_TRUE(d.HasPlot());
    EXPECT_FALSE(d.picture);
    GraphPictureShot shot;
    shot.shown.last = 42;
    d.RecordPicture(shot);
    EXPECT_TRUE(d.picture);
    EXPECT_TRUE(d.segments.empty());
    EXPECT_EQ(d.whole.shown.last, 42);
    EXPECT_TRUE(d.HasPlot());
    d.RecordSegment(one);
    EXPECT_EQ(d.segments.size(), 1u);
    GraphDrawing segmentsOnly;
    segmentsOnly.RecordSegment(one);
    EXPECT_TRUE(segmentsOnly.HasPlot());
}

TEST_F(BankrollGraphModelTest, MovingAverageWalksBackAndWrapsOnlyAfterAFullRing) {
    Session(50, [](int r) { return r; });
    EXPECT_EQ(BankrollMovingAverage(1, 50, 120), W(25.5));  // the 50 slots that exist
    EXPECT_EQ(BankrollMovingAverage(1, 50, 600), W(25.5));
    EXPECT_EQ(BankrollMovingAverage(1, 0, 120), W((100 + 1275) / 51.0));
    ResetGameState();
    SetDefaults();
    gs().BankrollSum(1) = W(200);
    EXPECT_EQ(BankrollMovingAverage(1, 0, 10), W(200));  // no roll yet: the starting bankroll
    ResetGameState();
    SetDefaults();
    Session(1100, [](int r) { return r; });
    // At slot 20 (roll 1,070): slots 20..1 and 1050..951, rolls 1,070..951.
    EXPECT_EQ(gs().BRHistoryPos, 50);
    EXPECT_EQ(BankrollMovingAverage(1, 20, 120), W((1070 + 951) / 2.0));
}

TEST_F(BankrollGraphModelTest, SlotsShownAndLabelsByPlotType) {
    Session(600, [](int r) { return 100 + r % 7; });
    BankrollGraph page = Graph(0), scroll = Graph(1);
    EXPECT_EQ(page.FirstSlot(), 526);
    EXPECT_EQ(scroll.FirstSlot(), 76);
    scroll.LoadGraphLabels();
    EXPECT_EQ(scroll.FirstRollOnPage, 76);
    page.LoadGraphLabels();
    EXPECT_EQ(page.FirstRollOnPage, 526);
    page.SetDisplayPtr();
    EXPECT_EQ(page.DisplayPtr, 74);
    EXPECT_EQ(page.RollsOnPage(), 75);
    scroll.FigureNewGraphHiLow();
    EXPECT_EQ(scroll.GraphHigh, W(106));
    EXPECT_EQ(scroll.GraphLow, W(100));
    ResetGameState();
    SetDefaults();
    Session(1100, [](int r) { return r; });
    scroll = Graph(1);
    EXPECT_EQ(scroll.FirstSlot(), 576);
    scroll.SetDisplayPtr();
    EXPECT_EQ(scroll.DisplayPtr, 49);
    scroll.FigureNewGraphHiLow();
    EXPECT_EQ(scroll.GraphHigh, W(1100));
    EXPECT_EQ(scroll.GraphLow, W(576));
    struct Labels {
        int rolls, plot, first;
    };
    for (const Labels l :
         {Labels{525, 0, 1}, Labels{526, 0, 526}, Labels{0, 0, 1}, Labels{600, 1, 76}}) {
        gs().RollEventCounts(18, 0) = l.rolls;
        BankrollGraph b = Graph(l.plot);
        b.LoadGraphLabels();
        EXPECT_EQ(b.FirstRollOnPage, l.first) << l.rolls;
    }
}

TEST_F(BankrollGraphModelTest, AllRollsAverageOfALateSeatNeverDividesByZero) {
    Session(40, [](int r) { return 100 + r; });
    GameState& g = gs();
    g.PlayerRolls(1 + 18) = 10;  // seated at roll 31
    g.BankrollSum(1) = W(100);
    for (int s = 31; s <= 40; ++s) g.BankrollSum(1) += g.BRHistory(1, s);
    g.BeginningBankroll(1 + 18) = W(100);
    BankrollGraph b = Graph();
    b.AverageRolls = 0;
    EXPECT_EQ(b.LoadAverages(), "All rolls avg");
    EXPECT_EQ(g.BRAverageHistory(1, 40), BankrollMovingAverage(1, 40, 0));
    EXPECT_EQ(g.BRAverageHistory(1, 30), W(100));
    EXPECT_EQ(g.BRAverageHistory(1, 1), W(100));
    b.AverageRolls = 120;
    EXPECT_EQ(b.LoadAverages(), "120 roll avg");
}

TEST_F(BankrollGraphModelTest, ReferenceValuesAndTheirTexts) {
    Session(100, [](int r) { return r; });
    BankrollGraph b = Graph();
    Money v;
    EXPECT_FALSE(b.ReferenceValue(100, false, v));  // roll 101 not made
    EXPECT_TRUE(b.ReferenceValue(99, false, v));
    EXPECT_EQ(v, W(100));
    b.ShowAverage = false;
    gs().InvestedBankroll(1) = W(500);
    EXPECT_TRUE(b.ReferenceValue(10, true, v));
    EXPECT_EQ(v, W(500));
    EXPECT_EQ(ReferenceValueText(W(999.5)), "999.5");
    EXPECT_EQ(ReferenceValueText(W(2345.25)), "2,345");
}

TEST_F(BankrollGraphModelTest, FiguresBesideTheGraph) {
    GameState& g = gs();
    struct Hours {
        int rolls;
        double perHour;
        const char* text;
    };
    for (const Hours h : {Hours{60, 120, "0.5"}, Hours{1, 120, "0.0083"}, Hours{240, 120, "2"},
                          Hours{50, 0, "0"}}) {
        g.RollEventCounts(18, 0) = h.rolls;
        g.RollsPerHour = W(h.perHour);
        EXPECT_EQ(ShowBankrollData(1).simHours, h.text) << h.rolls;
    }
    g.ChipDenomination(1) = W(0.5);
    g.Bankroll(1) = W(100);
    EXPECT_EQ(ShowBankrollData(1).current, "100.00");
    g.ChipDenomination(1) = W(1);
    EXPECT_EQ(ShowBankrollData(1).current, "100");
}

// Each roll moves the high and low, writes the roll's moving average while it is shown
// and says what the window draws: the start of a session, the Scroll plot and the first
// roll of a page reset the scale; a bankroll off the picture resets it unless the scale
// is manual; a reference line's roll redraws the picture; any other roll adds a segment.
TEST_F(BankrollGraphModelTest, EachRollSaysWhatToDraw) {
    struct Case {
        const char* what;
        int rolls, plot, adjust;
        double last;  // the bankroll after the last roll (the others are 100)
        bool refLines;
        int ref1, ref2;  // page indexes of the reference lines
        bool figures;
        GraphRollDraw draw;
        double high, low;
    };
    constexpr int kRows = 300;  // a row of 100 is 50, of 200 -50, of -160 310
    const Case cases[] = {
        {"no roll in the session", 0, 0, 3, 150, false, 300, 400, false,
         GraphRollDraw::ResetCentred, 150, 150},
        {"Scroll plot", 10, 1, 3, 130, false, 300, 400, false, GraphRollDraw::Reset, 130, 100},
        {"first roll of the first page", 1, 0, 3, 105, false, 300, 400, false,
         GraphRollDraw::ResetCentred, 105, 105},
        {"first roll of the second page", 526, 0, 3, 95, false, 300, 400, false,
         GraphRollDraw::ResetCentred, 95, 95},
        {"within the picture", 10, 0, 3, 110, false, 300, 400, true, GraphRollDraw::Segment, 120,
         90},
        {"above the picture", 10, 0, 3, 200, false, 300, 400, true, GraphRollDraw::Reset, 200, 90},
        {"above the picture, manual scale", 10, 0, 0, 200, false, 300, 400, true,
         GraphRollDraw::Segment, 200, 90},
        {"below the picture, auto-shift", 10, 0, 1, -160, false, 300, 400, true,
         GraphRollDraw::Reset, 120, -160},
        {"at the first reference line", 10, 0, 3, 80, true, 9, 400, true, GraphRollDraw::Picture,
         120, 80},
        {"at the second reference line", 10, 0, 3, 100, true, 300, 9, true, GraphRollDraw::Picture,
         120, 90},
        {"reference lines elsewhere", 10, 0, 3, 100, true, 300, 400, true, GraphRollDraw::Segment,
         120, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        Session(c.rolls, [&c](int r) { return r == c.rolls ? c.last : 100; });
        g.Bankroll(1) = W(c.last);
        g.BRAverageHistory(1, g.BRHistoryPos) = W(-1);
        BankrollGraph b = Graph(c.plot, c.adjust);
        b.GraphHigh = W(120);
        b.GraphLow = W(90);
        b.ShowRefLines = c.refLines;
        b.AverageRolls = 2;
        const GraphRoll roll = b.AdvanceRoll(kRows, c.ref1, c.ref2);
        EXPECT_EQ(roll.figures, c.figures);
        EXPECT_EQ(roll.draw, c.draw);
        EXPECT_EQ(b.GraphHigh, W(c.high));
        EXPECT_EQ(b.GraphLow, W(c.low));
        if (c.rolls >= 2 && c.rolls < kGraphPage) {
            EXPECT_EQ(g.BRAverageHistory(1, c.rolls), W((100 + c.last) / 2));
        }
        if (c.figures) {
            EXPECT_EQ(b.DisplayPtr, c.rolls - 1);
        }
    }
}

// The moving average goes into the roll's slot only while the graph shows it.
TEST_F(BankrollGraphModelTest, TheAverageIsWrittenOnlyWhileShown) {
    GameState& g = gs();
    Session(10, [](int r) { return r == 10 ? 140.0 : 100.0; });
    for (const bool shown : {true, false}) {
        g.BRAverageHistory(1, 10) = W(-1);
        BankrollGraph b = Graph();
        b.AverageRolls = 2;
        b.ShowAverage = shown;
        b.AdvanceRoll(300, 0, 0);
        EXPECT_EQ(g.BRAverageHistory(1, 10), shown ? W(120) : W(-1)) << shown;
    }
}

// What a roll leaves the window to draw, as the drawing records it: a segment only onto a
// loaded window's picture (painted, or recorded and waiting), a whole picture only where
// the window can build one, and a reset with its scale labels and figures.
TEST_F(BankrollGraphModelTest, TheDrawingRecordsWhatARollAsksFor) {
    struct Case {
        const char* what;
        int rolls;
        double last;
        bool refLines, loaded, canBuild, painted, pictureWaiting;
        bool picture, scaleLabels, figures;
        std::size_t segments;
    };
    const Case cases[] = {
        {"a segment onto the painted picture", 10, 110, false, true, true, true, false, false,
         false, true, 1},
        {"a segment onto the waiting picture", 10, 110, false, true, true, false, true, false,
         false, true, 1},
        {"no picture to put a segment on", 10, 110, false, true, true, false, false, false, false,
         true, 0},
        {"a segment before the load", 10, 110, false, false, true, true, false, false, false, true,
         0},
        {"a reset", 10, 200, false, true, true, true, false, true, true, true, 0},
        {"a reset without a picture to build in", 10, 200, false, true, false, true, false, false,
         true, true, 0},
        {"a reference line's roll", 10, 80, true, true, true, true, false, true, false, true, 0},
        {"a reference line's roll before the load", 10, 80, true, false, true, true, false, false,
         false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        SetDefaults();
        Session(c.rolls, [&c](int r) { return r == c.rolls ? c.last : 100; });
        BankrollGraph b = Graph();
        b.GraphHigh = W(120);
        b.GraphLow = W(90);
        b.ShowRefLines = c.refLines;
        GraphWindowView view;
        view.pictureRows = 300;
        view.refPosition1 = 9;  // the roll's page index
        view.refPosition2 = 400;
        view.colours.plot = 0x123456;
        view.loaded = c.loaded;
        view.canBuild = c.canBuild;
        view.painted = c.painted;
        GraphDrawing drawing;
        if (c.pictureWaiting) drawing.picture = true;
        drawing.Roll(b, view);
        EXPECT_EQ(drawing.picture, c.picture || c.pictureWaiting);
        EXPECT_EQ(drawing.scaleLabels, c.scaleLabels);
        EXPECT_EQ(drawing.figures, c.figures);
        ASSERT_EQ(drawing.segments.size(), c.segments);
        if (c.segments == 1) {
            EXPECT_EQ(drawing.segments[0].colours.plot, 0x123456);
        }
        if (c.picture) {
            EXPECT_EQ(drawing.whole.colours.plot, 0x123456);
            EXPECT_EQ(drawing.whole.shown.last, c.rolls);
        }
        if (c.picture && c.refLines) {
            // The lines read where their scroll bars stand: the first at this roll.
            EXPECT_EQ(b.RefRolls1, 9);
            EXPECT_EQ(b.RefRolls2, 400);
            EXPECT_TRUE(drawing.whole.mark1.made);
            EXPECT_EQ(drawing.whole.mark1.amount, b.RefValue1);
            EXPECT_FALSE(drawing.whole.mark2.made);
        }
    }
}

// A whole picture asked for replaces the segments recorded before it.
TEST_F(BankrollGraphModelTest, APictureReplacesTheSegmentsBeforeIt) {
    Session(10, [](int) { return 100.0; });
    BankrollGraph b = Graph();
    b.GraphHigh = W(120);
    b.GraphLow = W(90);
    GraphWindowView view;
    view.pictureRows = 300;
    view.loaded = view.canBuild = view.painted = true;
    GraphDrawing drawing;
    drawing.Roll(b, view);
    ASSERT_EQ(drawing.segments.size(), 1u);
    drawing.Picture(b, view);
    EXPECT_TRUE(drawing.picture);
    EXPECT_TRUE(drawing.segments.empty());
}

// A shift button moves the top one grid step (50 units at the scale). Released on the
// arrow's picture the top stays where it was put, under every adjustment mode, with the
// scale labels and the page's first roll again; released elsewhere the graph is reset,
// not centred, by its mode: auto-shift brings the bankroll back inside, manual keeps the
// top, expanding and snap-back centre it again.
TEST_F(BankrollGraphModelTest, ShiftButtonsMoveTheTopAndReadjustOnlyOffThePicture) {
    struct Case {
        const char* what;
        int adjust;
        double scale;
        bool up, byPicture;
        double top;    // after the shift and what follows it
        bool figures;  // a reset shows the figures again
    };
    // The bankroll, high and low are 100; the top starts at 150.
    const Case cases[] = {
        {"up on the picture", 1, 1, true, true, 200, false},
        {"down on the picture, the bankroll at the top", 1, 1, false, true, 100, false},
        {"up on the picture at scale 2", 1, 2, true, true, 250, false},
        {"down on the box, auto-shift raises it back", 1, 1, false, false, 150, true},
        {"down on the box, manual", 0, 1, false, false, 100, true},
        {"up on the box, manual", 0, 1, true, false, 200, true},
        {"up on the box, snap-back centres again", 3, 1, true, false, 250, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        SetDefaults();
        Session(600, [](int) { return 100.0; });
        BankrollGraph b = Graph(0, c.adjust);
        b.GraphScale = b.BaseScale = W(c.scale);
        b.GraphTop = W(150);
        b.GraphHigh = b.GraphLow = W(100);
        GraphWindowView view;
        view.pictureRows = 300;
        view.loaded = view.canBuild = view.painted = true;
        GraphDrawing drawing;
        drawing.Shift(b, c.up, c.byPicture, view);
        EXPECT_EQ(b.GraphTop, W(c.top));
        EXPECT_EQ(b.FirstRollOnPage, 526);
        EXPECT_TRUE(drawing.scaleLabels);
        EXPECT_EQ(drawing.figures, c.figures);
        ASSERT_TRUE(drawing.picture);
        EXPECT_EQ(drawing.whole.graph.GraphTop, W(c.top));
        EXPECT_TRUE(LastErrorText().empty()) << LastErrorText();
    }
}

// A top at the end of the range stays where it is when shifted past it: the error is
// recorded and the picture is still drawn.
TEST_F(BankrollGraphModelTest, AShiftPastTheEndOfTheRangeKeepsTheTop) {
    for (const bool up : {true, false}) {
        LastErrorText().clear();
        BankrollGraph b = Graph(0, 0);
        const Money edge = Money::FromRaw(up ? INT64_MAX - 10 : INT64_MIN + 10);
        b.GraphTop = edge;
        GraphWindowView view;
        view.loaded = view.canBuild = true;
        GraphDrawing drawing;
        drawing.Shift(b, up, true, view);
        EXPECT_EQ(b.GraphTop, edge) << up;
        EXPECT_NE(LastErrorText().find("occurred at: Reset Bankroll Graph"), std::string::npos)
            << LastErrorText();
        EXPECT_TRUE(drawing.picture);
    }
}

// The "- Scale +" button's step as the drawing records it: the new scale (the base too),
// the scale labels and a whole picture at that scale; at the ends of the series it stays.
TEST_F(BankrollGraphModelTest, TheScaleButtonRecordsItsStep) {
    struct Case {
        double scale;
        bool up;
        double after;
    };
    const Case cases[] = {
        {1, true, 2}, {1, false, 0.4}, {100000, true, 100000}, {0.02, false, 0.02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + (c.up ? " up" : " down"));
        gs().Bankroll(1) = W(100);
        BankrollGraph b = Graph();
        b.GraphScale = W(c.scale);
        b.GraphHigh = b.GraphLow = W(100);
        GraphWindowView view;
        view.loaded = view.canBuild = true;
        GraphDrawing drawing;
        drawing.StepScale(b, c.up, view);
        EXPECT_EQ(b.GraphScale, W(c.after));
        EXPECT_EQ(b.BaseScale, W(c.after));
        EXPECT_TRUE(drawing.scaleLabels);
        ASSERT_TRUE(drawing.picture);
        EXPECT_EQ(drawing.whole.graph.GraphScale, W(c.after));
    }
}

// A reference picker moved: its line reads the average with Ctrl held and the bankroll
// without; with Shift the other line reads the opposite and its picker is to follow;
// without Shift the other line keeps what it read.
TEST_F(BankrollGraphModelTest, ThePickersKeysChooseWhatEachLineReads) {
    struct Case {
        int line;
        bool ctrl, shift, before;  // both lines read the average before, or neither
        bool after1, after2, follows;
    };
    const Case cases[] = {
        {1, false, false, false, false, false, false}, {1, true, false, false, true, false, false},
        {1, false, true, false, false, true, true},    {1, true, true, false, true, false, true},
        {1, false, false, true, false, true, false},   {1, true, false, true, true, true, false},
        {1, false, true, true, false, true, true},     {1, true, true, true, true, false, true},
        {2, false, false, false, false, false, false}, {2, true, false, false, false, true, false},
        {2, false, true, false, true, false, true},    {2, true, true, false, false, true, true},
        {2, false, false, true, true, false, false},   {2, true, false, true, true, true, false},
        {2, false, true, true, true, false, true},     {2, true, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + (c.ctrl ? " ctrl" : "") +
                     (c.shift ? " shift" : "") + (c.before ? " from averages" : ""));
        BankrollGraph b = Graph();
        b.RefUsesAverage1 = b.RefUsesAverage2 = c.before;
        EXPECT_EQ(b.ReferencePickerMoved(c.line, c.ctrl, c.shift), c.follows);
        EXPECT_EQ(b.RefUsesAverage1, c.after1);
        EXPECT_EQ(b.RefUsesAverage2, c.after2);
    }
}

// The moving-average length typed in: brought into 0 to 525, halves to even.
TEST_F(BankrollGraphModelTest, ATypedAverageLengthIsBroughtIntoRange) {
    struct Case {
        double typed;
        int taken;
    };
    const Case cases[] = {{-5, 0},    {0, 0},       {0.5, 0},     {1.5, 2},   {2.5, 2},
                          {120, 120}, {120.6, 121}, {524.5, 524}, {525, 525}, {600, 525}};
    for (const Case& c : cases) {
        BankrollGraph b = Graph();
        b.TakeAverageLength(W(c.typed));
        EXPECT_EQ(b.AverageRolls, c.taken) << c.typed;
    }
}

}  // namespace
}  // namespace kv
