// Where the summary, hands and bet results windows place their controls, at two sizes
// and scrolled: each place from the cell size, the margin of 20 pixels and the scroll
// positions, as the windows' placement tables give it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "stats/bet_results_window.h"
#include "stats/hands_window.h"
#include "stats/summary_window.h"
#include "stats_window_fixture.h"

namespace kv {
namespace {

// Seating two players, in seats 1 and 3, gives the player list two lines, which is the th * 2 + 4
// height that the summary and bet results checks expect.
class StatsWindowLayoutsTest : public test::StatsWindowFixture {
public:
    void SetUp() override {
        StatsWindowFixture::SetUp();
        Seat(1, "Ann");
        Seat(3, "Cy");
    }
    // The window at a size, then with Ctrl held made smaller and scrolled, so that the
    // content keeps its size and moves by the scroll positions.
    template <class W>
    void ForEachView(W* w, int width, int height, const std::function<void()>& check) {
        // The hands test calls this several times on one window, and the last pass leaves the bars
        // at 35 and 45, so both go back to 0 before the content is fitted to the new size.
        w->hsb->setValue(0);
        w->vsb->setValue(0);
        Size(w, width, height);
        {
            SCOPED_TRACE("at rest");
            check();
        }
        // Ctrl has to be down during the resize, or the content would shrink with the window and
        // leave nothing to scroll. An 800 by 600 content then sits in a 650 by 480 window. The key
        // is released afterwards so that the next call can fit the content again.
        input->Press(Key::Control);
        Size(w, width - 150, height - 120);
        input->Release(Key::Control);
        w->hsb->setValue(35);
        w->vsb->setValue(45);
        QCoreApplication::processEvents();
        SCOPED_TRACE("scrolled");
        check();
    }
    // The first row below the widget, not its last one: y 20 and height 30 give 50, where
    // QRect::bottom() would give 49. Right counts the same way, so gaps can be added without a
    // correction of one.
    static int Bottom(const QWidget* w) { return w->y() + w->height(); }
    static int Right(const QWidget* w) { return w->x() + w->width(); }
};

TEST_F(StatsWindowLayoutsTest, Summary) {
    auto* w = Open<frmSummary>(800, 600);
    ForEachView(w, 800, 600, [w] {
        // The scroll position is taken off the margin once, here, and the places built on L and T
        // move with it: at 35 and 45 they become -15 and -25. The values are read back from the
        // bars, so the checks follow whatever position a bar really took.
        const int L = 20 - w->hsb->value(), T = 20 - w->vsb->value(), cw = w->CellWidth,
                  ch = w->CellHeight;
        const int th = QFontMetrics(w->lblTableTitle->font()).height();
        const QLabel* lblPlayer = w->players->lblPlayer;
        const QListWidget* lstPlayer = w->players->lstPlayer;
        // The cast cuts the fraction: a cell of 127 pixels gives 190.5 and so a width of 190.
        EXPECT_EQ(lblPlayer->geometry(),
                  QRect(L, T, static_cast<int>(1.5 * cw), w->cmbHand->height() - 4));
        EXPECT_EQ(lstPlayer->geometry(),
                  QRect(L, Bottom(lblPlayer) + 30, lblPlayer->width(), th * 2 + 4));
        EXPECT_EQ(w->lblExplain->pos(), QPoint(L, Bottom(lstPlayer) + 20));
        EXPECT_EQ(w->cmbHand->pos(), QPoint(L + 3 * cw, T));
        EXPECT_EQ(w->cmbHand->width(), lblPlayer->width());
        EXPECT_EQ(w->picGenStats->geometry(),
                  QRect(L + 2 * cw, lstPlayer->y(), static_cast<int>(3.5 * cw), 4 * ch + 3));
        EXPECT_EQ(w->lblTableTitle->geometry(),
                  QRect(L + 2 * cw, w->picGenStats->y() - th - 6, cw, th));
        EXPECT_EQ(w->lblPlayerTitle->geometry(),
                  QRect(static_cast<int>(4.5 * cw) + L, w->lblTableTitle->y(), cw, th));
        EXPECT_EQ(w->picBankroll->geometry(), QRect(L + 3 * cw, Bottom(w->picGenStats) + 20,
                                                    static_cast<int>(2.5 * cw), 5 * ch + 3));
        EXPECT_EQ(w->picComps->geometry(), QRect(w->picBankroll->x(), Bottom(w->picBankroll) + 20,
                                                 w->picBankroll->width(), 7 * ch + 3));
        EXPECT_EQ(w->picResolveBuild->geometry(),
                  QRect(L, Bottom(w->picComps) + 20, 6 * cw + 2, 3 * ch + 3));
        // The percentage stands 2 pixels right of the general grid, centred on the height of the
        // grid's first row.
        EXPECT_EQ(
            w->lblPercent->geometry(),
            QRect(Right(w->picGenStats) + 2, w->picGenStats->y() + (ch - th) / 2, cw / 2, th));
        // The explanation fills what is left between the player list and the bottom table, and the
        // height is held at 0 when nothing is left.
        EXPECT_EQ(w->lblExplain->height(), std::max(w->picResolveBuild->y() - lstPlayer->y() -
                                                        lstPlayer->height() - 2 * lblPlayer->y(),
                                                    0));
    });
}

TEST_F(StatsWindowLayoutsTest, Hands) {
    auto* w = Open<frmHands>(600, 700);
    // At 250 pixels high (cells of the least height, 8 pixels, and a content 296 high) the
    // ten statistics rows end below the come-out table's place at the content's bottom.
    for (const auto& [period, height] : {std::pair{0, 700}, std::pair{2, 700}, std::pair{2, 250}}) {
        SCOPED_TRACE(std::to_string(period) + " at " + std::to_string(height));
        // The period is chosen before the views are checked because it decides how many rows the
        // statistics grid has.
        w->cmbHand->setCurrentIndex(period);
        ForEachView(w, 600, height, [w, period] {
            const int hs = w->hsb->value(), vs = w->vsb->value();
            const int L = 20 - hs, T = 20 - vs, cw = w->CellWidth, ch = w->CellHeight;
            const QLabel* lblPlayer = w->players->lblPlayer;
            EXPECT_EQ(lblPlayer->pos(), QPoint(L, T));
            EXPECT_EQ(lblPlayer->width(), static_cast<int>(1.4 * cw));
            EXPECT_EQ(w->players->lstPlayer->pos(), QPoint(L, Bottom(lblPlayer) + 20));
            EXPECT_EQ(Right(w->cmbHand), L + 4 * cw + 3)
                << "the period list ends where the come-out table does";
            EXPECT_EQ(w->cmbHand->y(), T);
            // Periods 0 and 1 show a single row, the later one tested here shows ten.
            const int rows = period < 2 ? 1 : 10;
            EXPECT_EQ(w->picGenStats->geometry(),
                      QRect(L + 3 * cw, w->players->lstPlayer->y(), cw + 3, rows * ch + 3));
            EXPECT_EQ(w->picGenStatsLbls->geometry(),
                      QRect(w->picGenStats->x() - static_cast<int>(1.5 * cw),
                            w->picGenStats->y() + 2, static_cast<int>(1.5 * cw), rows * ch));
            // The explanation is aligned by its right edge with the statistics grid, so its x
            // follows from its own width, which is 280 for a content 600 wide.
            EXPECT_EQ(w->lblExplain->geometry(),
                      QRect(Right(w->picGenStats) - w->lblExplain->width(),
                            Bottom(w->picGenStats) + 10, w->ViewWidth / 2 - 20, 8 * 18));
            // The come-out table at the bottom of the content, or below the ten statistics
            // rows where these end lower; it scrolls with the rest.
            const int A = w->ViewHeight - w->picHandStats->height() - 20;
            // Both candidates are places in the content, not in the window: vs is added back to
            // the grid's y here and taken off again after the larger one is chosen. B counts ten
            // rows even when the period shows one, so the table does not jump when the period
            // changes. With cells 8 high, A is 296 - 123 - 20 = 153 and B is 143 plus the
            // caption's height.
            const int B = w->picGenStats->y() + vs + 10 * ch + 3 + 20;
            // Makes sure that the low window really reaches the case where B decides; otherwise
            // the check below could pass on A alone.
            if (w->ViewHeight == 296) {
                EXPECT_GT(B, A);
            }
            EXPECT_EQ(w->picHandStats->geometry(),
                      QRect(L, std::max(A, B) - vs, 4 * cw + 3, 15 * ch + 3));
            EXPECT_EQ(w->cmdUnits->size(), QSize(cw - 1, ch - 1));
        });
    }
}

TEST_F(StatsWindowLayoutsTest, BetResults) {
    auto* w = Open<frmBetResults>(640, 520);
    ForEachView(w, 700, 560, [w] {
        const int x0 = 20 - w->hsb->value(), y0 = 20 - w->vsb->value(), cw = w->CellWidth,
                  ch = w->CellHeight;
        const int th = QFontMetrics(w->lstBets->font()).height();
        // This window rounds where the other two cut, with a half going to the even number: a cell
        // of 113 gives 169.5 and so 170, a cell of 111 gives 166.5 and so 166.
        const int width = static_cast<int>(std::nearbyint(1.5 * cw));
        const QLabel* lblPlayer = w->players->lblPlayer;
        const QListWidget* lstPlayer = w->players->lstPlayer;
        EXPECT_EQ(lblPlayer->geometry(), QRect(x0, y0, width, w->cmbHand->height() - 4));
        EXPECT_EQ(lstPlayer->geometry(), QRect(x0, Bottom(lblPlayer) + 20, width, th * 2 + 4));
        EXPECT_EQ(w->cmbHand->pos(), QPoint(x0 + 3 * cw - w->cmbHand->width() / 2, y0 - 2));
        // The table starts 20 pixels below the end of the bets list, which is nine cells high from
        // the same top as the player list.
        EXPECT_EQ(w->picResolve->geometry(),
                  QRect(x0, lstPlayer->y() + 9 * ch + 20, 6 * cw - 5, 13 * ch + 3));
        EXPECT_EQ(w->lblBets->geometry(),
                  QRect(Right(w->picResolve) - width, y0, width, lblPlayer->height()));
        EXPECT_EQ(w->lstBets->geometry(), QRect(w->lblBets->x(), lstPlayer->y(), width, 9 * ch));
        // Placed from its bottom edge, which lines up with the end of the bets list, so its top is
        // found by taking off its own height.
        EXPECT_EQ(
            w->picTendered->geometry(),
            QRect(x0 + 2 * cw + 1, Bottom(w->lstBets) - (5 * ch + 3), 2 * cw + 1, 5 * ch + 3));
    });
}

}  // namespace
}  // namespace kv
