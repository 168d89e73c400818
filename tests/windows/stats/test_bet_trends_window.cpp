#include <gtest/gtest.h>
#include <QComboBox>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ports/recording_print_device.h"
#include "stats/bet_stats_printouts.h"
#include "stats/bet_trends_window.h"
#include "stats_window_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class BetTrendsWindowTest : public test::StatsWindowFixture {};

TEST_F(BetTrendsWindowTest, RunTexts) {
    EXPECT_EQ(BetTrendText(0), " ");
    EXPECT_EQ(BetTrendText(3), " 3");
    EXPECT_EQ(BetTrendText(-1234), "-1,234");
    EXPECT_EQ(PrintedNumber(-1234), "-1234 ");
}

TEST_F(BetTrendsWindowTest, ScrollRangeFollowsTheRowsThatFit) {
    Seat(2, "Ann");
    gs().BetTrend(2, 43, 1) = -4;
    auto* w = Open<frmBetTrends>(420, 480);
    EXPECT_EQ(w->BetTrendsPlayer, 2);
    const int R = w->RowHeight();
    // A window that fits 20 whole rows: 1 to 74, large change 19.
    const int extra = w->ClientHeight() - w->picBetTrends->height();
    Size(w, 420, 20 * R + extra);
    EXPECT_EQ(w->picBetTrends->height() / R, 20);
    EXPECT_EQ(w->vsbBetTrends->maximum(), 74);
    EXPECT_EQ(w->vsbBetTrends->pageStep(), 19);
    EXPECT_TRUE(w->grab().save(PictureFolder() + "/bet_trends.png"));
    // 94 rows or more: the full range.
    Size(w, 420, 100 * R + extra);
    EXPECT_EQ(w->vsbBetTrends->maximum(), 93);
    // Never lower than one row.
    Size(w, 420, 10);
    EXPECT_EQ(w->picBetTrends->height(), R + 2);
}

// The rows as drawn: a black line down the picture at W (the player list's width), each
// row's name cell blue and its value cell in the second window colour, the line under the
// row black up to W + 1 and in the second text colour from there to the scroll bar; a run
// stands centred on C = W + (W - bar) / 2, in the negative colour when lost and blue when
// won on a light background, in the second text colour on a dark one.
TEST_F(BetTrendsWindowTest, RowsCellsLinesAndRunColours) {
    GameState& g = gs();
    Seat(2, "Ann");
    g.BetTrend(2, 1, 1) = -4;  // row 1: Lay 4
    g.BetTrend(2, 2, 1) = 3;   // row 2: Lay 5
    const std::int32_t back2 = 0xE0F0F0, negative = 0x3200D4;
    g.ColorTable(47) = back2;
    g.NegativeColor = negative;
    struct Case {
        double brightness;
        std::int32_t textColour;
        std::int32_t lost, won;
    };
    for (const Case c :
         {Case{170, 0x000000, negative, 0xFF0000}, Case{169.9, 0x00FFFF, 0x00FFFF, 0x00FFFF}}) {
        SCOPED_TRACE(c.brightness);
        g.Back2Brightness = c.brightness;
        g.Back2TextColor = c.textColour;
        auto* w = Open<frmBetTrends>(420, 480);
        const QImage image = w->picBetTrends->image;
        ASSERT_FALSE(image.isNull());
        const int W = w->cmbPlayer->width(), R = w->RowHeight(), bar = w->vsbBetTrends->x();
        const int C = static_cast<int>(std::nearbyint(W + (W - w->vsbBetTrends->width()) / 2.0));
        EXPECT_EQ(image.pixelColor(W, 1), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(W, 5 * R + 3), QColor(Qt::black));
        for (int g = 1; g <= 3; ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(image.pixelColor(W - 2, (g - 1) * R + 1), QColor(0, 0, 255)) << "name cell";
            EXPECT_EQ(image.pixelColor(bar - 2, (g - 1) * R + 1), GameColour(back2))
                << "value cell";
            // The black line ends where its continuation begins, at W + 1.
            EXPECT_EQ(image.pixelColor(2, g * R - 1), QColor(Qt::black));
            EXPECT_EQ(image.pixelColor(W - 1, g * R - 1), QColor(Qt::black));
            EXPECT_EQ(image.pixelColor(W + 1, g * R - 1), GameColour(c.textColour));
            EXPECT_EQ(image.pixelColor(bar - 1, g * R - 1), GameColour(c.textColour));
        }
        // The runs' pixels: in their colours, their middle on C.
        for (const auto& [row, colour] : {std::pair{0, c.lost}, std::pair{1, c.won}}) {
            int left = image.width(), right = -1;
            for (int x = W + 1; x < bar; ++x)
                for (int y = row * R; y < (row + 1) * R - 1; ++y)
                    if (image.pixelColor(x, y) == GameColour(colour)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_GE(right, left) << "row " << row << " has pixels of its run's colour";
            EXPECT_NEAR((left + right) / 2.0, C, 3) << row;
        }
        w->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(BetTrendsWindowTest, NobodySeatedAndSecondWindow) {
    gs().LastBetTrendsTopBet = 0;
    auto* w = Open<frmBetTrends>(420, 480);
    EXPECT_EQ(w->cmbPlayer->count(), 0);
    EXPECT_EQ(w->BetTrendsPlayer, 0);
    EXPECT_EQ(w->vsbBetTrends->value(), 1);
    w->NewCommand();
    bool second = false;
    ports().Windows().ForEachOf<frmBetTrends>("frmBetTrends", [&second](frmBetTrends& x) {
        second = second || x.windowTitle() == "Bet Trends 2";
    });
    EXPECT_TRUE(second);
    // Printing with nobody seated: the names without runs.
    Reply(static_cast<int>(MsgAnswer::Yes));
    w->PrintCommand();
    EXPECT_NE(printing->Device().FindText("Player:  "), nullptr);
    EXPECT_NE(printing->Device().FindText("Fire"), nullptr);
}

TEST_F(BetTrendsWindowTest, PrintoutThreeColumnsWithColouredRuns) {
    Seat(1, "Ann");
    GameState& g = gs();
    g.BetTrend(1, 43, 1) = 2;
    g.BetTrend(1, 49, 1) = -1234;
    RecordingPrintDevice printer;
    BetTrendsPage page{1, "Ann", 9, 12};
    PrintBetTrendsPage(printer, page, PrintHeading{"17-Dec-26, 10:00:00", "", 9});
    const PrintOp* pass = printer.FindText("Pass Line");
    const PrintOp* lay = printer.FindText("Lay 4");
    const PrintOp* allSmall = printer.FindText(g.BetNames(84));
    ASSERT_TRUE(pass && lay && allSmall);
    EXPECT_DOUBLE_EQ(pass->y1, lay->y1);      // bet 43 heads the second column
    EXPECT_DOUBLE_EQ(allSmall->y1, lay->y1);  // bet 84 the third
    EXPECT_GT(pass->x1, lay->x1);
    const PrintOp* won = printer.FindText(" 2 ");
    const PrintOp* lost = printer.FindText("-1234 ");
    ASSERT_TRUE(won && lost);
    EXPECT_EQ(won->pen.color, 0xFF0000u);
    EXPECT_EQ(lost->pen.color, 0x0000FFu);
    EXPECT_EQ(printer.FindText(" 0 "), nullptr);  // a run of 0 prints nothing
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    EXPECT_NE(printer.FindText("Kestrova Bet Trends"), nullptr);
}

}  // namespace
}  // namespace kv
