/*
 * Drives the summary window through game state, Qt events and direct calls, and checks what it
 * shows, remembers and prints. The tests write the state before opening the window, because its
 * player choice, period, saved view and captions are taken from there. The results are then read
 * from the controls, from View() for the figures and from Captions() for the names. What the
 * window remembers for the next one is read from the game state after Form_Deactivate. Players are
 * chosen as bits, one for each seat, while the list counts rows, so the two differ whenever a seat
 * is empty.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <memory>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "print_device_qt.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state/stat_windows.h"
#include "state_fixture.h"
#include "stats/stats_windows_install.h"
#include "stats/summary_window.h"
#include "stats_window_fixture.h"
#include "table/seat_commands.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class SummaryWindowTest : public test::StatsWindowFixture {
public:
    // This member hides the fixture's template of the same name, hence the qualified call. Tests
    // that depend on the window's own starting size leave the arguments out.
    frmSummary* Open(int width = 0, int height = 0) {
        return StatsWindowFixture::Open<frmSummary>(width, height);
    }
    // Figures are kept by an index that is 18 above the seat, so seat 1 is at 19, next to the
    // table's own entry at 18. The high and low marks are set to match the two amounts: 1000 and
    // 800 give a high of 1000 and a low of 800.
    static void Bankrolls(int seat, int begin, int now) {
        GameState& g = gs();
        const int c = seat + 18;
        g.BeginningBankroll(c) = Money::FromWhole(begin);
        g.HighBankroll(c) = Money::FromWhole(std::max(begin, now));
        g.LowBankroll(c) = Money::FromWhole(std::min(begin, now));
        g.Bankroll(c) = Money::FromWhole(now);
    }
    // Selecting items in code sends no mouse event, so the release that ends a user's click is
    // sent separately, after the rows are set. It goes to the viewport because that is where a Qt
    // list receives its mouse events.
    static void ReleaseInList(frmSummary* w) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->players->lstPlayer->viewport(), &release);
    }
};

TEST_F(SummaryWindowTest, NoSeatedPlayer) {
    auto* w = Open(800, 600);
    EXPECT_EQ(w->players->lblPlayer->text(), QStringLiteral("No players present"));
    EXPECT_TRUE(w->players->lstPlayer->isHidden());
    EXPECT_EQ(w->lblPlayerTitle->text(), QStringLiteral("Player"));
    // A double click on the caption must leave the choice at 0 when there is nobody to select.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->players->lblPlayer, &dbl);
    EXPECT_EQ(w->SummaryPlayer, 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Summary"));
    // The general figures belong to the table, so their grid is drawn even with no player seated.
    EXPECT_FALSE(w->picGenStats->image.isNull());
}

TEST_F(SummaryWindowTest, PlayerChoiceSetsCaptionsAndFigures) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    Seat(3, "Cy");
    GameState& g = gs();
    // 3 of the table's 400 rolls are Ann's, which makes the 0.75% checked at the end.
    g.PlayerRolls(18) = 400;
    g.RollEventCounts(19, 0) = 3;
    // Cy is given no bankroll, so choosing all three players gives the same beginning total as Ann
    // and Bob alone: 1,000 + 100 = 1,100.
    Bankrolls(1, 1000, 800);
    Bankrolls(2, 100, 100);
    auto* w = Open(800, 600);
    EXPECT_EQ(w->players->lstPlayer->count(), 3);
    struct Case {
        std::vector<int> rows;
        int bits;
        const char *caption, *title, *beginning;
    };
    // Row 0 is seat 1 and sets bit 1; bit 0 is not used, so seats 1 to 3 together are 0b1110. The
    // heading turns plural from two players on, and an empty choice goes back to the singular.
    const Case cases[] = {
        {{0}, 1 << 1, "1 player selected", "Player", "1,000"},
        {{0, 1}, (1 << 1) | (1 << 2), "2 players selected", "Players", "1,100"},
        {{0, 1, 2}, 0b1110, "All players selected", "Players", "1,100"},
        {{}, 0, "No players selected", "Player", "0"},
    };
    for (const Case& c : cases) {
        w->players->lstPlayer->clearSelection();
        for (int row : c.rows) w->players->lstPlayer->item(row)->setSelected(true);
        ReleaseInList(w);
        EXPECT_EQ(w->SummaryPlayer, c.bits) << c.caption;
        EXPECT_EQ(w->players->lblPlayer->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(w->lblPlayerTitle->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(w->View().bankroll[0].text, c.beginning) << c.caption;
    }
    // Ann alone: her share of the table's rolls beside the general figures.
    w->players->lstPlayer->clearSelection();
    w->players->lstPlayer->item(0)->setSelected(true);
    ReleaseInList(w);
    EXPECT_EQ(w->lblPercent->text(), QStringLiteral("0.75%"));
    EXPECT_EQ(w->View().table[0].text, "400");
    // The choice is what the next window starts from.
    w->Form_Deactivate();
    EXPECT_EQ(g.LastSummaryPlayer, 1 << 1);
}

// The general grid as the window shows it: each of the table's figures centred in its
// cell of the first column on the grid's background, the names' column on the blue band,
// the grid lines in the second text colour.
TEST_F(SummaryWindowTest, TheGeneralGridShowsCentredFiguresBesideItsBand) {
    Seat(1, "Ann");
    GameState& g = gs();
    g.PlayerRolls(18) = 400;
    g.RollEventCounts(19, 0) = 3;
    // The colours are set before the window opens and differ from one another and from the blue
    // band, so a pixel's colour tells which part of the grid it belongs to.
    g.ColorTable(47) = Rgb(96, 0, 0);
    g.Back2TextColor = Rgb(255, 255, 255);
    auto* w = Open(800, 600);
    QApplication::processEvents();
    // Converted to the format of the expected image, so that the comparison further down depends
    // on the pixels alone.
    const QImage shot = w->picGenStats->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture taken includes the widget's frame, so cell positions are counted from the inside
    // of the frame.
    const QPoint o = w->picGenStats->contentsRect().topLeft();
    const int cw = w->CellWidth, ch = w->CellHeight;
    // Stops the test if the cells have shrunk to about their least height of 8 pixels, where the
    // pixel checks would say little.
    ASSERT_GT(ch, 10);
    const QFont font = WindowFont(w->FontSize(), true);
    const QFontMetrics fm(font);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const StatCell& cell = w->View().table[static_cast<std::size_t>(k)];
        const QString text = QString::fromStdString(cell.text);
        ASSERT_FALSE(text.isEmpty());
        // The last row and column of pixels in a cell belong to the grid lines, so the cell's own
        // area is one pixel smaller each way.
        QImage expected(cw - 1, ch - 1, QImage::Format_RGB32);
        expected.fill(GameColour(g.ColorTable(47)));
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(GameColour(cell.colour));
        // The text is centred on the full cell, line included. drawText takes the baseline, so the
        // ascent is added to the top of the text.
        painter.drawText((cw - fm.horizontalAdvance(text)) / 2,
                         (ch - fm.height()) / 2 + fm.ascent(), text);
        painter.end();
        EXPECT_EQ(shot.copy(o.x(), o.y() + k * ch, cw - 1, ch - 1), expected);
        // The line under the row and the one right of the column.
        if (k < 3) {
            EXPECT_EQ(shot.pixel(o.x() + cw / 4, o.y() + (k + 1) * ch - 1), qRgb(255, 255, 255));
        }
        EXPECT_EQ(shot.pixel(o.x() + cw - 1, o.y() + k * ch + 1), qRgb(255, 255, 255));
        // Most of the names' cell is band.
        int band = 0;
        // The names' column is 1.5 cells wide: with cells of 127 pixels it runs from x 127 up to
        // 316, which is 189 pixels. The name covers part of the band, so only more than half of
        // the area has to be blue.
        for (int y = k * ch; y < (k + 1) * ch - 1; ++y)
            for (int x = cw; x < static_cast<int>(2.5 * cw) - 1; ++x)
                band += shot.pixel(o.x() + x, o.y() + y) == qRgb(0, 0, 255) ? 1 : 0;
        EXPECT_GT(band, (ch - 1) * (static_cast<int>(1.5 * cw) - 1) / 2);
    }
}

TEST_F(SummaryWindowTest, PeriodChoiceAndExplanation) {
    GameState& g = gs();
    // Both values lie outside the periods 0 to 4 and must fall back to period 2. They are written
    // anew before each opening, when the window reads them.
    for (const int remembered : {7, -1}) {
        g.SummaryHandChoice = remembered;
        auto* w = Open(800, 600);
        EXPECT_EQ(w->cmbHand->currentIndex(), 2) << remembered;
        EXPECT_EQ(w->HandChoice(), 2);
        w->close();
        QCoreApplication::processEvents();
    }
    // The last hand's shooter has left the table: the explanation says so.
    g.PlayerRolls(9) = 5;
    g.LastShooter = 0;
    auto* w = Open(800, 600);
    for (int period = 0; period < 5; ++period) {
        w->cmbHand->setCurrentIndex(period);
        // Only the first two periods come with an explanation.
        EXPECT_EQ(w->lblExplain->isVisible(), period < 2) << period;
        EXPECT_EQ(w->HandChoice(), period);
    }
    w->cmbHand->setCurrentIndex(1);
    EXPECT_TRUE(w->lblExplain->text().contains(QStringLiteral("no longer at the table")));
    w->cmbHand->setCurrentIndex(3);
    // The row's name depends on the period and is held both in the view and in the captions, so
    // the two have to agree.
    EXPECT_EQ(w->View().bankrollRow4Name, "Ending bankroll");
    EXPECT_EQ(w->Captions().summary[8], "Ending bankroll");
    w->Form_Deactivate();
    EXPECT_EQ(g.SummaryHandChoice, 3);
}

TEST_F(SummaryWindowTest, CellsFollowTheContentWithTheirLeastSize) {
    auto* w = Open(800, 600);
    struct Case {
        int width, height, cellWidth, viewWidth, cellHeight, viewHeight;  // 0: the inner height
    };
    // A cell height of 0 means that it is not checked, as it depends on the font and screen. At
    // 800 wide, (800 - 40) / 6 = 126.67 gives 127. At 250 high the cells stop at 8 and the content
    // is held at 300, more than the window shows.
    const Case cases[] = {
        {397, 600, 60, 397, 0, 0},  // (397 - 40) / 6 = 59.5 gives 60, the content stays
        {396, 600, 60, 400, 0, 0},  // 59.33 gives 59, held at 60: the content grows to 400
        {800, 250, 127, 800, 8, 300},
        {800, 600, 127, 800, 0, 0},
    };
    for (const Case& c : cases) {
        Size(w, c.width, c.height);
        EXPECT_EQ(w->CellWidth, c.cellWidth) << c.width;
        EXPECT_EQ(w->ViewWidth, c.viewWidth) << c.width;
        if (c.cellHeight != 0) {
            EXPECT_EQ(w->CellHeight, c.cellHeight) << c.height;
        }
        EXPECT_EQ(w->ViewHeight, c.viewHeight != 0 ? c.viewHeight : w->ClientHeight()) << c.height;
        EXPECT_EQ(w->picResolveBuild->width(), 6 * w->CellWidth + 2);
        EXPECT_EQ(w->picGenStats->height(), 4 * w->CellHeight + 3);
        // A bar shows exactly when the content is larger than the inside: 397 in 397 needs none,
        // 400 in 396 does.
        EXPECT_EQ(w->hsb->isVisible(), c.viewWidth > w->ClientWidth()) << c.width;
        EXPECT_EQ(w->vsb->isVisible(), w->ViewHeight > w->ClientHeight()) << c.height;
    }
    // With Ctrl held the content keeps its size: the scroll bars show the rest.
    const double font = w->FontSize();
    // Ctrl stays down until the end, so the return to 800 by 600 hides the bar because the kept
    // content fits again, not because it was laid out anew.
    input->Press(Key::Control);
    Size(w, 500, 400);
    EXPECT_EQ(w->CellWidth, 127);
    EXPECT_EQ(w->FontSize(), font);
    EXPECT_TRUE(w->hsb->isVisible());
    EXPECT_TRUE(w->vsb->isVisible());
    const int before = w->picGenStats->x();
    w->hsb->setValue(20);
    EXPECT_EQ(w->picGenStats->x(), before - 20);
    w->hsb->setValue(0);
    Size(w, 800, 600);
    EXPECT_FALSE(w->hsb->isVisible());
    input->Release(Key::Control);
}

TEST_F(SummaryWindowTest, InstancesNumberTheirTitlesAndMarkTheCompBasis) {
    gs().CompsBasis = 1;
    auto* first = Open();
    auto* second = Open();
    auto* third = Open();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Summary"));
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Summary 2"));
    EXPECT_EQ(third->windowTitle(), QStringLiteral("Summary 3"));
    // The star marks the line that comps are based on, here the first; the other name checked
    // stays without one.
    EXPECT_EQ(first->Captions().compNames[0], "* Total comp action $");
    EXPECT_EQ(first->Captions().compNames[4], "Theoretical vig $");
    EXPECT_EQ(gs().SummaryFormCount, 3);
}

TEST_F(SummaryWindowTest, ARemovedPlayerLeavesTheListButNotTheChoice) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    gs().LastSummaryPlayer = (1 << 1) | (1 << 2);
    auto* w = Open(800, 600);
    EXPECT_EQ(w->SummaryPlayer, (1 << 1) | (1 << 2));
    // The choice keeps the bit of the empty seat, while the caption counts only selected players
    // in the list. So the bits stay at 6 and the text drops to one player.
    RemovePlayer(2);
    ReloadOpenForms();
    EXPECT_EQ(w->SummaryPlayer, (1 << 1) | (1 << 2)) << "a reload does not rebuild the choice";
    EXPECT_EQ(w->players->lblPlayer->text(), QStringLiteral("1 player selected"));
    // A moved player takes the window's choice along.
    hooks().ExchangeSeatsInOpenWindows(1, 5);
    // Only bits 1 and 5 trade places; bit 2, whose player has left, stays set, so 6 becomes 36.
    EXPECT_EQ(w->SummaryPlayer, (1 << 5) | (1 << 2));
}

TEST_F(SummaryWindowTest, TheDefaultGameReopensOneWindow) {
    // The number acts as a mark and not as a count: 3 still opens a single window.
    gs().SavedOpenWindows.Summary = 3;
    ReopenStatisticsWindows();
    QCoreApplication::processEvents();
    EXPECT_EQ(ports().Windows().Count("frmSummary"), 1);
}

TEST_F(SummaryWindowTest, PrintsThePageTheWindowShows) {
    Seat(1, "Ann");
    Bankrolls(1, 2000, 750);
    gs().LastSummaryPlayer = 1 << 1;
    auto* w = Open(800, 600);
    CheckPrintCommand([w] { w->PrintCommand(); }, 305, "Kestrova Summary", "Ann");
    EXPECT_NE(printing->Device().FindText("2,000"), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(SavePictureAndPdf(w, "summary", [w] { w->PrintCommand(); }), 1);
}

// A saved view from a corrupt or foreign game file gives way to the window's inside.
TEST_F(SummaryWindowTest, AnUnusableSavedViewTakesTheWindowSize) {
    // Each value is unusable in its own way: a width above 32767, a height of 0, a negative scroll
    // position and one beyond the content.
    GameState& g = gs();
    g.SummaryViewWidth = 40000;
    g.SummaryViewHeight = 0;
    g.SummaryHScroll = -5;
    g.SummaryVScroll = 9999;
    auto* w = Open();
    EXPECT_EQ(w->ViewWidth, w->ClientWidth());
    EXPECT_EQ(w->ViewHeight, w->ClientHeight());
    EXPECT_EQ(w->hsb->value(), 0);
    EXPECT_EQ(w->vsb->value(), 0);
    EXPECT_FALSE(w->hsb->isVisible());
    // Opening also puts a width within 1 to 32767 back into the game state, so the bad value does
    // not remain there.
    EXPECT_GE(g.SummaryViewWidth, 1);
    EXPECT_LE(g.SummaryViewWidth, 32767);
}

}  // namespace
}  // namespace kv
