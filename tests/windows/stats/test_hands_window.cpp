/*
 * Drives the hands statistics window through its real widgets against the fixture's game state.
 * Each test opens the form, works its controls, size or players, and checks the captions, figures
 * and geometry that result. Remembered settings go into gs() before Open, because the form takes
 * them up while opening. Form_Deactivate writes the current choices back, so tests call it before
 * they read gs() again.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "ports/language.h"
#include "state_fixture.h"
#include "stats/hands_window.h"
#include "stats_window_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class HandsWindowTest : public test::StatsWindowFixture {
public:
    // Hides the fixture's Open template, so the call inside must be qualified with the base class;
    // a bare Open<frmHands> would find this non-template member and not compile.
    frmHands* Open(int width = 0, int height = 0) {
        return StatsWindowFixture::Open<frmHands>(width, height);
    }
};

TEST_F(HandsWindowTest, UnitsButtonSwitchesCountsAndPercentages) {
    struct Case {
        int remembered;
        const char *face, *afterClick;
        int tagAfterClick;
    };
    // A remembered 5 stands for any value other than 0: it opens as percentages, and one click
    // gives 0, not 4 or 6.
    const Case cases[] = {{0, "#", "%", 1}, {5, "%", "#", 0}};
    for (const Case& c : cases) {
        gs().HandsUnits = c.remembered;
        auto* w = Open(600, 700);
        EXPECT_EQ(w->cmdUnits->text(), QString::fromLatin1(c.face)) << c.remembered;
        w->cmdUnits->click();
        EXPECT_EQ(w->cmdUnits->text(), QString::fromLatin1(c.afterClick));
        EXPECT_EQ(w->UnitsTag, c.tagAfterClick);
        EXPECT_EQ(w->View().comeOut[1][kComeOutRolls], "Come-out rolls");
        // Storing happens here, not on the click: the second case replaces the remembered 5 with
        // 0.
        w->Form_Deactivate();
        EXPECT_EQ(gs().HandsUnits, c.tagAfterClick);
        w->close();
        QCoreApplication::processEvents();
    }
}

// The font of the window is the largest of 17, 16.5, 16 ... points at which " " fits one
// pixel under the cell height and "XXNo players selectedXX" one and a half cells across.
TEST_F(HandsWindowTest, TheFontIsTheLargestFittingHalfPoint) {
    ExpectTheLargestFittingHalfPoint<frmHands>(
        {{700, 600}, {520, 700}, {900, 450}, {1200, 1000}}, [](const frmHands& w, double points) {
            // Both limits come from the cells after sizing: a cell 60 wide and 20 high allows 90
            // pixels of text and a font height of 19.
            const QFontMetrics fm(WindowFont(points, true));
            return fm.height() <= w.CellHeight - 1 &&
                   fm.horizontalAdvance(QStringLiteral("XXNo players selectedXX")) <=
                       1.5 * w.CellWidth;
        });
}

TEST_F(HandsWindowTest, HandPeriodsShowOneRowAndTheExplanation) {
    auto* w = Open(600, 700);
    for (int period = 0; period < 5; ++period) {
        w->cmbHand->setCurrentIndex(period);
        // Periods 0 and 1 concern a single hand and need one row; 2 to 4 need ten. With cells 20
        // high the picture is 23 or 203 pixels.
        const bool hand = period < 2;
        EXPECT_EQ(w->HandChoice(), period);
        EXPECT_EQ(w->Captions().rows[0], hand ? "Total rolls" : "Total hands") << period;
        EXPECT_EQ(w->lblExplain->isVisible(), hand) << period;
        EXPECT_EQ(w->picGenStats->height(), (hand ? 1 : 10) * w->CellHeight + 3) << period;
    }
    // The loop leaves the last period selected, so 4 is the value to be stored.
    w->Form_Deactivate();
    EXPECT_EQ(gs().HandsHandChoice, 4);
}

TEST_F(HandsWindowTest, PlayersAndComeOutFigures) {
    Seat(1, "Ann");
    GameState& g = gs();
    // The choice is a bit mask indexed by seat, so seat 1 alone is 2.
    g.LastHandsPlayer = 1 << 1;
    auto* w = Open(600, 700);
    EXPECT_EQ(w->players->lblPlayer->text(), QStringLiteral("1 player selected"));
    EXPECT_EQ(w->HandsPlayer, 1 << 1);
    // The cells that cannot occur never hold a figure.
    EXPECT_EQ(w->View().comeOut[2][kComeOutPasses], "--");
    // The first index is the come-out total: a 2 loses at once and cannot pass, a 7 wins at once
    // and cannot miss.
    EXPECT_EQ(w->View().comeOut[7][kComeOutMisses], "--");
    EXPECT_FALSE(w->picHandStats->image.isNull());
    RemovePlayer(1);
    ReloadOpenForms();
    EXPECT_EQ(w->HandsPlayer, 1 << 1) << "a reload does not rebuild the choice";
    EXPECT_EQ(w->players->lblPlayer->text(), QStringLiteral("No players present"));
    // isHidden reads the widget's own hidden state, whereas isVisible would also depend on its
    // parents.
    EXPECT_TRUE(w->players->lstPlayer->isHidden());
}

TEST_F(HandsWindowTest, CellsFollowTheContentWithTheirLeastSize) {
    auto* w = Open(600, 700);
    struct Case {
        int width, height, cellWidth, viewWidth, cellHeight, viewHeight;  // 0: the inner height
    };
    // In the last case (600 - 40) / 4 is exactly 140, but a height of 200 is too small for cells
    // of 8, so the content stays 296 high and the vertical bar shows.
    const Case cases[] = {
        {278, 700, 60, 278, 0, 0},  // (278 - 40) / 4 = 59.5 gives 60, the content stays
        {277, 700, 60, 280, 0, 0},  // 59.25 gives 59, held at 60: the content grows to 280
        {600, 200, 140, 600, 8, 296},
    };
    for (const Case& c : cases) {
        Size(w, c.width, c.height);
        EXPECT_EQ(w->CellWidth, c.cellWidth) << c.width;
        EXPECT_EQ(w->ViewWidth, c.viewWidth) << c.width;
        if (c.cellHeight != 0) {
            EXPECT_EQ(w->CellHeight, c.cellHeight);
        }
        EXPECT_EQ(w->ViewHeight, c.viewHeight != 0 ? c.viewHeight : w->ClientHeight()) << c.height;
        EXPECT_EQ(w->picHandStats->width(), 4 * w->CellWidth + 3);
        EXPECT_EQ(w->hsb->isVisible(), w->ViewWidth > w->ClientWidth()) << c.width;
        EXPECT_EQ(w->vsb->isVisible(), w->ViewHeight > w->ClientHeight()) << c.height;
    }
    // Scrolling moves the content.
    const int before = w->picHandStats->y();
    // The last case left the content taller than the window, which gives the bar room for 30; a
    // bar without range would clamp the value to 0.
    w->vsb->setValue(30);
    EXPECT_EQ(w->picHandStats->y(), before - 30);
}

TEST_F(HandsWindowTest, SpanishCaptionsAndNumberedTitles) {
    gs().Language = kSpanish;
    auto* first = Open();
    // The first window must still be open here, as the number in the title tells the two apart.
    auto* second = Open();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Manos"));
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Manos 2"));
    EXPECT_EQ(first->Captions().rows[2], "La mayoría rollos en una mano");
    EXPECT_EQ(first->Captions().rows[4], "Most c/o rolls in a hand");
}

TEST_F(HandsWindowTest, TheDefaultGameReopensOneWindow) {
    gs().SavedOpenWindows.Hands = 2;
    ReopenStatisticsWindows();
    QCoreApplication::processEvents();
    EXPECT_EQ(ports().Windows().Count("frmHands"), 1);
}

TEST_F(HandsWindowTest, PrintsThePageTheWindowShows) {
    Seat(1, "Ann");
    // Seat and mask are both set before Open, so that the printed page carries the player's name.
    gs().LastHandsPlayer = 1 << 1;
    auto* w = Open(600, 700);
    CheckPrintCommand([w] { w->PrintCommand(); }, 307, "Kestrova Hands", "Ann");
    EXPECT_EQ(SavePictureAndPdf(w, "hands", [w] { w->PrintCommand(); }), 1);
}

}  // namespace
}  // namespace kv
