/*
 * Puts seats, remembered choices and hand-made bet statistics into the shared game state, opens a
 * bet results window on them and checks captions, cell sizes, scroll bars, drawn pixels, figures
 * and printed text. Remembered choices are set before the window opens, because it takes them up
 * on opening. Statistics changed while it is open show after a refresh. Player choices are bit
 * masks with bit n for seat n, and bet choices are strings of 93 characters with 'S' at the
 * selected rows.
 */
#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

#include "runtime/run_time_error.h"
#include "stats/bet_results_window.h"
#include "stats/stats_controls.h"
#include "stats_window_fixture.h"

namespace kv {
namespace {

class BetResultsWindowTest : public test::StatsWindowFixture {
public:
    // Books one decided bet by hand. Slots 1 and 2 add up count and amount, slot 3 keeps the
    // largest amount, and slots 5 and 6 are overwritten with the latest roll and amount, so calls
    // for the same bet must come in roll order. Amounts 5, 10 and 10 on rolls 1 to 3 leave count
    // 3, total 25, largest 10, roll 3 and last amount 10.
    static void Decided(int seat, int bet, double amount, double result, int roll) {
        GameState& g = gs();
        const int c = seat + 18;
        const Money a = Money::FromDouble(amount);
        g.BetDecidedStats(c, bet, 1) += Money::FromWhole(1);
        g.BetDecidedStats(c, bet, 2) += a;
        g.BetDecidedStats(c, bet, 3) = std::max(g.BetDecidedStats(c, bet, 3), a);
        g.BetDecidedStats(c, bet, 5) = Money::FromWhole(roll);
        g.BetDecidedStats(c, bet, 6) = a;
        // The sign picks the table and the size is stored without it: -10 adds 10 to the losses. A
        // result of zero would count as a loss of 0.
        auto& S = result > 0 ? g.BetWonStats : g.BetLostStats;
        S(c, bet, 1) += Money::FromWhole(1);
        S(c, bet, 2) += Money::FromDouble(std::abs(result));
        S(c, bet, 5) = Money::FromWhole(roll);
        S(c, bet, 6) = Money::FromDouble(std::abs(result));
    }
    static void Key(QWidget* w, int key, Qt::KeyboardModifiers mods) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        // sendEvent delivers before it returns, so the caller can check the result at once without
        // running the event loop.
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods);
        QCoreApplication::sendEvent(w, &release);
    }
    static void DoubleClick(QWidget* w) {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
};

TEST_F(BetResultsWindowTest, PlayerAndBetCaptions) {
    auto* w = Open<frmBetResults>(640, 520);
    EXPECT_EQ(w->players->lblPlayer->text(), "No players present");
    EXPECT_TRUE(w->players->lstPlayer->isHidden());
    EXPECT_EQ(w->lblBets->text(), "No bets selected");
    w->close();
    Seat(2, "Ann");
    gs().LastBetResultsPlayer = 1 << 2;
    w = Open<frmBetResults>(640, 520);
    EXPECT_EQ(w->players->lblPlayer->text(), "1 player selected");
    Key(w->lstBets, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w->lblBets->text(), "All bets selected");
    EXPECT_EQ(w->BetResultsBets(), std::string(93, 'S'));
    w->lstBets->clearSelection();
    w->lstBets->item(48)->setSelected(true);
    // The check below asks only how many bets are selected after the key, not which row it is.
    Key(w->lstBets, Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(w->lblBets->text(), "1 bet selected");
    DoubleClick(w->lblBets);
    EXPECT_EQ(w->lblBets->text(), "All bets selected");
}

// With everything selected, a click on one item narrows the choice to it only when the
// button is let go: the captions, the figures and the remembered choice follow the list
// as it stands after the click.
TEST_F(BetResultsWindowTest, ClickNarrowingTheSelectionCounts) {
    Seat(1, "Ann");
    Seat(2, "Cy");
    Decided(2, 5, 10, 10, 3);
    auto* w = Open<frmBetResults>(640, 520);
    w->show();
    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates, so the row's centre can be used directly. The release carries NoButton as its
    // held buttons because the button is already up by then.
    const auto click = [](QListWidget* list, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &release);
    };
    DoubleClick(w->players->lblPlayer);
    DoubleClick(w->lblBets);
    ASSERT_EQ(w->players->lblPlayer->text(), "All players selected");
    ASSERT_EQ(w->lblBets->text(), "All bets selected");
    click(w->players->lstPlayer, 1);
    EXPECT_EQ(w->players->lblPlayer->text(), "1 player selected");
    // Row 1 is the second seated player, who sits in seat 2, so the mask is 1 << 2 and not 1 << 1.
    EXPECT_EQ(w->BetResultsPlayer, 1 << 2);
    click(w->lstBets, 4);
    EXPECT_EQ(w->lblBets->text(), "1 bet selected");
    // Rows count from zero: row 4 gives four '0', the 'S' and 88 more '0', 93 in all.
    EXPECT_EQ(w->BetResultsBets(), std::string(4, '0') + "S" + std::string(88, '0'));
    click(w->lstBets, 0);
    EXPECT_EQ(w->BetResultsBets(), "S" + std::string(92, '0'));
}

TEST_F(BetResultsWindowTest, RememberedChoicesOutOfRangeTakeDefaults) {
    GameState& g = gs();
    g.LastBetResultsHand = 7;
    g.LastBetResultsHScroll = 700;
    g.LastBetResultsVScroll = 50;
    g.LastBetResultsBets = std::string(93, '0') + "SSSS";  // past the bet list: dropped
    // This is the one selection inside the 93 places. If the four trailing 'S' were kept, the
    // caption would count five bets.
    g.LastBetResultsBets[42] = 'S';
    auto* w = Open<frmBetResults>(640, 520);
    EXPECT_EQ(w->cmbHand->currentIndex(), 2);
    EXPECT_EQ(w->cmbHand->currentText(), "Current session");
    // The horizontal value 700 falls back to 0, while the vertical value 50 is in range and is
    // kept.
    EXPECT_EQ(w->hsb->value(), 0);
    EXPECT_EQ(w->vsb->value(), 50);
    EXPECT_EQ(w->BetResultsBets().size(), 93u);
    EXPECT_EQ(w->lblBets->text(), "1 bet selected");
    // A second window numbers itself and opens 300 twips further.
    const float left = g.BetResultsFormLeft;
    w->NewCommand();
    EXPECT_EQ(ports().Windows().Count("frmBetResults"), 2u);
    bool second = false;
    ports().Windows().ForEachOf<frmBetResults>("frmBetResults", [&second](frmBetResults& x) {
        if (x.FormNum == 2) second = x.windowTitle() == "Bet Results 2";
    });
    EXPECT_TRUE(second);
    EXPECT_GE(g.BetResultsFormLeft, left);
}

TEST_F(BetResultsWindowTest, CellsFollowTheContentAndStopAtTheirFloor) {
    auto* w = Open<frmBetResults>(640, 520);
    EXPECT_EQ(w->CellWidth, 100);  // (640 - 40) / 6
    EXPECT_EQ(w->CellHeight, 19);  // (520 - 80) / 23 = 19.1
    // The divisions would give (300 - 40) / 6 = 43 and (200 - 80) / 23 = 5, so the floors of 60
    // and 8 apply. The view is then 6 * 60 + 40 = 400 by 23 * 8 + 80 = 264, larger than the
    // window, and both bars appear.
    Size(w, 300, 200);
    EXPECT_EQ(w->CellWidth, 60);
    EXPECT_EQ(w->CellHeight, 8);
    EXPECT_EQ(w->ViewWidth, 400);
    EXPECT_EQ(w->ViewHeight, 264);
    EXPECT_TRUE(w->hsb->isVisible());
    EXPECT_TRUE(w->vsb->isVisible());
    // The bar's maximum is the whole view width, not just the part that does not fit.
    EXPECT_EQ(w->hsb->maximum(), 400);
    // With Ctrl held the content keeps its size.
    Size(w, 640, 520);
    const int cell = w->CellWidth;
    // Control must stay down across the resize. Without it a width of 500 would shrink the cells
    // to about 76.
    input->Press(Key::Control);
    Size(w, 500, 400);
    input->Release(Key::Control);
    EXPECT_EQ(w->CellWidth, cell);
    EXPECT_EQ(w->ViewWidth, 640);
    // Minimised: the next layout keeps the view size.
    w->showMinimized();
    QCoreApplication::processEvents();
    // Not every platform plugin really minimises a window, so the pending layout is checked only
    // where it did. The view width must hold either way.
    if (w->isMinimized()) {
        EXPECT_TRUE(w->LayoutPending);
    }
    EXPECT_EQ(w->ViewWidth, 640);
}

// The engraved rule joins the three choosers: from the player caption to the period list
// and from the list to the bets caption, dark grey, light grey and white one above the
// other; the corner cells "Tendered" and "Resolved" are cyan, the headings beside them
// white.
TEST_F(BetResultsWindowTest, TheRuleJoinsTheChoosersAndTheCornersAreCyan) {
    // Colour table values carry blue in the high byte, unlike the QRgb values compared below,
    // where blue is the low byte.
    gs().ColorTable(47) = 96 << 16;  // a dark blue background 2
    auto* w = Open<frmBetResults>(800, 600);
    const QLabel* label = w->players->lblPlayer;
    // nearbyint rounds halves to the even number in the default mode: a height of 23 gives 11.5
    // and so 12, where integer division would give 11.
    const int y = label->y() + static_cast<int>(std::nearbyint(label->height() / 2.0));
    const QImage surface = w->Surface()->grab().toImage();
    for (const int x : {label->x() + label->width() + 2, w->cmbHand->x() + w->cmbHand->width() + 2,
                        w->lblBets->x() - 2}) {
        SCOPED_TRACE("x " + std::to_string(x));
        EXPECT_EQ(surface.pixelColor(x, y - 1), QColor(128, 128, 128));
        EXPECT_EQ(surface.pixelColor(x, y), QColor(192, 192, 192));
        EXPECT_EQ(surface.pixelColor(x, y + 1), QColor(255, 255, 255));
    }
    // Counts the pixels of exactly one colour. The mask drops the alpha byte, and QRect's bottom
    // and right are inclusive, hence the <= in both loops.
    const auto pixelsOf = [](const QImage& image, const QRect& cell, QRgb colour) {
        int n = 0;
        for (int yy = cell.top(); yy <= cell.bottom(); ++yy)
            for (int xx = cell.left(); xx <= cell.right(); ++xx)
                n += (image.pixel(xx, yy) & 0xFFFFFF) == colour ? 1 : 0;
        return n;
    };
    const int cw = w->CellWidth, ch = w->CellHeight;
    for (const QImage* grid : {&w->picTendered->image, &w->picResolve->image}) {
        // Both rectangles stay one pixel inside their cells: with cells 100 wide the corner covers
        // x 1 to 98 and the heading 101 to 198, so neither counts its neighbour's text.
        const QRect corner(1, 1, cw - 2, ch - 2), heading(cw + 1, 1, cw - 2, ch - 2);
        EXPECT_GT(pixelsOf(*grid, corner, 0x00FFFF), 0);
        EXPECT_EQ(pixelsOf(*grid, corner, 0xFFFFFF), 0);
        EXPECT_GT(pixelsOf(*grid, heading, 0xFFFFFF), 0);
        EXPECT_EQ(pixelsOf(*grid, heading, 0x00FFFF), 0);
    }
}

TEST_F(BetResultsWindowTest, FiguresFollowRollsAndBetChanges) {
    Seat(1, "Ann");
    GameState& g = gs();
    g.LastBetResultsPlayer = 1 << 1;
    g.LastBetResultsBets = std::string(93, 'S');
    auto* w = Open<frmBetResults>(640, 520);
    EXPECT_EQ(w->Texts().Get("lblWagers", 1), "0");
    g.RollEventCounts(18, 0) = 3;
    Decided(1, 49, 5, 5, 1);
    Decided(1, 49, 10, -10, 2);
    Decided(1, 49, 10, 10, 3);
    RefreshStatWindows();
    // Average amount per decided bet: (5 + 10 + 10) / 3 = 8.3333.
    EXPECT_EQ(w->Texts().Get("lblWagers", 5), "8.3333");
    EXPECT_EQ(w->Texts().Get("lblWagers", 7), "0");
    // Won less lost: 5 + 10 - 10 = 5.
    EXPECT_EQ(w->Texts().Get("lblNet", 2), "5");
    g.BetAmount(1, 43) = Money::FromWhole(25);
    ports().Windows().RefreshAll("frmBetResults");  // as the bet change does
    EXPECT_EQ(w->Texts().Get("lblWagers", 15), "25");
    // A failing figure (an amount past the range) is recorded; the window stays.
    LastErrorText().clear();
    // Each amount fits by itself, but both bets are selected, so adding them up leaves the range.
    // The error text is cleared first so that the match below can only come from this refresh.
    g.BetDecidedStats(1 + 18, 50, 2) = Money::Max();
    g.BetDecidedStats(1 + 18, 51, 2) = Money::Max();
    RefreshStatWindows();
    EXPECT_NE(LastErrorText().find("Show Bet Results"), std::string::npos);
}

TEST_F(BetResultsWindowTest, MovingAPlayerKeepsTheChoice) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    gs().LastBetResultsPlayer = 1 << 1;
    auto* w = Open<frmBetResults>(640, 520);
    MovePlayer(1, 5);
    // The mask follows the player from seat 1 to seat 5, from 2 to 32.
    EXPECT_EQ(w->BetResultsPlayer, 1 << 5);
    // ASSERT rather than EXPECT, since the next line indexes the first element and must not run on
    // an empty list.
    ASSERT_EQ(w->players->SelectedSeats().size(), 1u);
    EXPECT_EQ(w->players->SelectedSeats()[0], 5);
}

TEST_F(BetResultsWindowTest, PrintsOnlyOnYesAndDrawsAPicture) {
    Seat(1, "Ann");
    GameState& g = gs();
    g.LastBetResultsPlayer = 1 << 1;
    g.LastBetResultsBets = std::string(93, 'S');
    g.RollEventCounts(18, 0) = 30;
    g.RollsPerHour = Money::FromWhole(120);
    Decided(1, 43, 10, 10, 28);
    Decided(1, 49, 5, -5, 30);
    Decided(1, 31, 12, 14, 27);
    g.BetAmount(1, 43) = Money::FromWhole(10);
    auto* w = Open<frmBetResults>(900, 640);
    EXPECT_TRUE(w->grab().save(PictureFolder() + "/bet_results.png"));
    RecordingPrintDevice& device = printing->Device();
    // The answer has to be in place before PrintCommand, which asks its question while it runs.
    // Each print needs its own reply.
    Reply(static_cast<int>(MsgAnswer::No));
    w->PrintCommand();
    EXPECT_EQ(device.DocumentsEnded(), 0);
    Reply(static_cast<int>(MsgAnswer::Yes));
    w->PrintCommand();
    EXPECT_EQ(device.DocumentsEnded(), 1);
    EXPECT_NE(device.FindText("Ann"), nullptr);
    EXPECT_NE(device.FindText("All bets selected"), nullptr);
    // The printed net is compared with the window's own label, so paper and screen must agree
    // whatever the format.
    EXPECT_NE(device.FindText(w->Texts().Get("lblNet", 2)), nullptr);

    // From here the output goes to PDF. The two earlier commands went to the recording device, so
    // exactly one file is expected.
    PrintToPdf();
    Reply(static_cast<int>(MsgAnswer::Yes));
    w->PrintCommand();
    EXPECT_EQ(pdfsWritten.size(), 1);
}

}  // namespace
}  // namespace kv
