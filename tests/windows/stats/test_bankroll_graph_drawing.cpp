// The bankroll graph as drawn into its picture: grid lines, the reference filled, striped
// or dotted by the graph style in the colours above and below it, and the reference
// lines' strokes by the plot thickness. A picture of 525 by 300 pixels is one pixel a roll
// and one a unit; with the top at 150 and the scale 1 an amount v lies at the row
// (150 - v) + 0.5 taken to the nearest pixel, a half to the even one.
#include <gtest/gtest.h>
#include <QImage>

#include <algorithm>

#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/bankroll_graph_drawing.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class BankrollGraphDrawingTest : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.PlayerNames(1) = "Ann";
        g.RollEventCounts(18, 0) = 10;
        g.BRHistoryPos = 10;
        for (int s = 1; s <= 10; ++s) g.BRHistory(1, s) = Money::FromWhole(100 + s);
        g.InvestedBankroll(1) = Money::FromWhole(105);
        graph.GraphPlayer = 1;
        graph.PlotType = 0;
        graph.ShowAverage = false;
        graph.ShowGridLines = true;
        graph.PlotThickness = 1;
        graph.GraphScale = Money::FromWhole(1);
        graph.GraphTop = Money::FromWhole(150);
        graph.PixelsPerRoll = 1;
        graph.PixelsPerUnit = 1;
        graph.PixelsPerDollar = 1;
        graph.FirstRollOnPage = 1;
    }
    QImage Draw(int style) {
        graph.GraphStyle = style;
        QImage image(525, 300, QImage::Format_RGB32);
        DrawGraphPicture(image, graph, colours);
        return image;
    }
    BankrollGraph graph;
    GraphColours colours{0x000000, 0x00FF00, 0x0000FF, 0x00FFFF, 0x808000, 0x800080};
    QColor Back() const { return GameColour(colours.back); }
    QColor Above() const { return GameColour(colours.ref3); }
    QColor Below() const { return GameColour(colours.ref4); }
};

// Roll 2 (column 1) stands at 102, row 48, below the reference 105 at row 46; roll 3
// (column 2) at row 48 too; rolls 9 and 10 (columns 8 and 9, 109 and 110) at rows 42 and
// 40, above it. The solid style fills each column from the bankroll to the reference in
// the colour below or above; the plain one draws the reference's point alone, in that
// colour; the striped one a stroke where a column lies more than a pixel right of the
// last stroke, from column -1 on: columns 1, 3, 5, 7 and 9.
TEST_F(BankrollGraphDrawingTest, StylesFillStripeOrDotTheReference) {
    struct Case {
        int style;
        QColor column1At46, column1At47, column2At46, column8At45, column9At45;
    };
    const Case cases[] = {
        {2, Below(), Below(), Below(), Above(), Above()},
        {0, Below(), Back(), Below(), Back(), Back()},
        {1, Below(), Below(), Back(), Back(), Above()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const QImage image = Draw(c.style);
        EXPECT_EQ(image.pixelColor(1, 46), c.column1At46);
        EXPECT_EQ(image.pixelColor(1, 47), c.column1At47);
        EXPECT_EQ(image.pixelColor(2, 46), c.column2At46);
        EXPECT_EQ(image.pixelColor(8, 45), c.column8At45);
        EXPECT_EQ(image.pixelColor(9, 45), c.column9At45);
        if (c.style == 0) {
            EXPECT_EQ(image.pixelColor(9, 46), Above()) << "the reference's point above";
        }
        // The plot colour at the latest roll, nothing right of it.
        EXPECT_EQ(image.pixelColor(9, 40), GameColour(colours.plot));
        EXPECT_EQ(image.pixelColor(20, 46), Back());
    }
}

// A steep rise of ten units a roll (rolls 1 to 4 at 110 to 140, rows 40 to 10) over the
// reference at 105: in every style the plot line is unbroken, every row between the
// first point and the fourth showing it in one of the rise's columns, since each column
// is filled or dotted before the segment into it is drawn and never after.
TEST_F(BankrollGraphDrawingTest, ASteepRiseLeavesThePlotLineUnbroken) {
    GameState& g = gs();
    for (int s = 1; s <= 10; ++s) g.BRHistory(1, s) = Money::FromWhole(100 + 10 * std::min(s, 4));
    for (int style : {0, 1, 2}) {
        SCOPED_TRACE(style);
        const QImage image = Draw(style);
        for (int row = 11; row <= 39; ++row) {
            int plot = 0;
            for (int x = 0; x <= 3; ++x)
                plot += image.pixelColor(x, row) == GameColour(colours.plot) ? 1 : 0;
            EXPECT_GT(plot, 0) << "row " << row;
        }
    }
}

// Five grid lines at rows k x 300 / 6 - 1, grey, light grey on a grey background; none
// when the grid is off.
TEST_F(BankrollGraphDrawingTest, GridLinesAtTheSixths) {
    for (const int row : {49, 99, 149, 199, 249})
        EXPECT_EQ(Draw(2).pixelColor(400, row), QColor(128, 128, 128)) << row;
    EXPECT_EQ(Draw(2).pixelColor(400, 50), Back());
    colours.back = 0x808080;
    EXPECT_EQ(Draw(2).pixelColor(400, 99), QColor(192, 192, 192));
    graph.ShowGridLines = false;
    EXPECT_EQ(Draw(2).pixelColor(400, 99), QColor(128, 128, 128)) << "the background alone";
}

// A reference line's strokes by the plot thickness: 1 the line alone, 2 also one pixel
// right, 3 one left and one right, 5 two each side; the vertical one at the position's
// column (100 x 1 + 0.5 to the even 100), the horizontal one only once its roll has been
// made (roll 5 at 105, row 46 since 45.5 goes to the even 46).
TEST_F(BankrollGraphDrawingTest, ReferenceLineStrokesByThickness) {
    struct Case {
        int thickness;
        int from, to;  // the columns drawn, relative to the line's
    };
    for (const Case c : {Case{1, 0, 0}, Case{2, 0, 1}, Case{3, -1, 1}, Case{5, -2, 2}}) {
        SCOPED_TRACE(c.thickness);
        graph.PlotThickness = c.thickness;
        graph.RefRolls1 = 100;
        QImage image(525, 300, QImage::Format_RGB32);
        image.fill(Back());
        const ReferenceLineTexts texts = DrawReferenceLine(image, graph, 1, colours.ref1);
        EXPECT_FALSE(texts.made) << "roll 101 has not been made";
        EXPECT_EQ(texts.value, "");
        EXPECT_EQ(texts.roll, "101");
        const auto drawn = [&image, this](int x) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                n += image.pixelColor(x, y) == GameColour(colours.ref1) ? 1 : 0;
            return n;
        };
        for (int dx = -3; dx <= 3; ++dx)
            EXPECT_EQ(drawn(100 + dx) > 0, dx >= c.from && dx <= c.to) << dx;
        // A roll that has been made: its horizontal line too.
        graph.RefRolls1 = 4;
        image.fill(Back());
        const ReferenceLineTexts made = DrawReferenceLine(image, graph, 1, colours.ref1);
        EXPECT_TRUE(made.made);
        EXPECT_EQ(made.value, "105");
        int row46 = 0;
        for (int x = 0; x < image.width(); ++x)
            row46 += image.pixelColor(x, 46) == GameColour(colours.ref1) ? 1 : 0;
        EXPECT_GT(row46, 100) << "a dotted line across the picture";
    }
}

}  // namespace
}  // namespace kv
