#include <QComboBox>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "ports/recording_print_device.h"
#include "stats/bet_stats_printouts.h"
#include "stats/bet_trends_window.h"
#include "stats_window_fixture.h"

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
