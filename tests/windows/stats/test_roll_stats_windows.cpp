#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "ports/language.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "print_device_qt.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state/stat_windows.h"
#include "state_fixture.h"
#include "stats/roll_freqs_window.h"
#include "stats/roll_totals_window.h"
#include "stats/stats_controls.h"
#include "stats/stats_windows_install.h"
#include "stats_window_fixture.h"
#include "table/seat_commands.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

class RollStatsWindowsTest : public test::StatsWindowFixture {
public:
    // A session of the table: every ordered pair `times` times.
    static void Rolls(int times) {
        GameState& g = gs();
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                for (int t = 0; t < times; ++t) {
                    g.RollEventCounts(18, 0) += 1;
                    g.RollEventCounts(18, 77 + a) += 1;
                    g.RollEventCounts(18, 83 + b) += 1;
                    g.RollEventCounts(18, a + b) += 1;
                }
    }
};

TEST_F(RollStatsWindowsTest, InstancesTakeTheLowestFreeNumber) {
    auto* first = Open<frmRollTotals>();
    EXPECT_EQ(first->FormNum, 1);
    EXPECT_EQ(first->windowTitle(), "Roll Totals");
    input->Press(Key::Shift);
    frmRollTotals::MenuCommand(frmRollTotals::WindowKindOf());
    input->Release(Key::Shift);
    EXPECT_EQ(ports().Windows().Count("frmRollTotals"), 2u);
    frmRollTotals* second = nullptr;
    ports().Windows().ForEachOf<frmRollTotals>("frmRollTotals", [&second](frmRollTotals& w) {
        if (w.FormNum == 2) second = &w;
    });
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), "Roll Totals 2");
    EXPECT_EQ(gs().RollTotalsFormCount, 2);
    first->close();
    QCoreApplication::processEvents();
    auto* third = Open<frmRollTotals>();
    EXPECT_EQ(third->FormNum, 1);
    EXPECT_EQ(third->windowTitle(), "Roll Totals");
    // Without Shift the menu brings the open windows forward and opens none.
    frmRollTotals::MenuCommand(frmRollTotals::WindowKindOf());
    EXPECT_EQ(ports().Windows().Count("frmRollTotals"), 2u);
}

// Closing a roll totals window lowers the count of open ones; the window was the last
// one when the count comes to 0, not when no other is registered.
TEST_F(RollStatsWindowsTest, ClosingCountsDownTheOpenWindows) {
    auto* w = Open<frmRollTotals>();
    gs().RollTotalsFormCount = 3;
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(gs().RollTotalsFormCount, 2);
    EXPECT_EQ(ports().Windows().Count("frmRollTotals"), 0u);
}

TEST_F(RollStatsWindowsTest, NewCopiesTheChoicesOfItsWindow) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    auto* first = Open<frmRollTotals>(900, 600);
    first->ChooseMode(2);
    first->ToggleItem(kShowChiSquare);
    first->players->lstPlayer->item(1)->setSelected(true);
    first->RollTotalsPlayer = first->players->SelectedBits();
    first->Colours[5] = 0x123456;
    first->NewCommand();
    frmRollTotals* second = nullptr;
    ports().Windows().ForEachOf<frmRollTotals>("frmRollTotals", [&second](frmRollTotals& w) {
        if (w.FormNum == 2) second = &w;
    });
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->RollTotalsDisplay, 2);
    EXPECT_EQ(second->DisplayItems, kDefaultDisplayItems | kShowChiSquare);
    EXPECT_EQ(second->RollTotalsPlayer, 1 << 2);
    EXPECT_EQ(second->Colours[5], 0x123456);
    EXPECT_EQ(second->players->lblPlayer->text(), "1 player selected");
}

TEST_F(RollStatsWindowsTest, SavedSettingsAreCorrectedAtTheFirstLoad) {
    GameState& g = gs();
    g.LastRollTotalsSplit = std::nanf("");
    g.LastRollTotalsViewWidth = 40000;
    g.LastRollTotalsViewHeight = -3;
    g.LastRollTotalsHand = 7;
    g.LastRollTotalsDisplay = 5;
    g.LastRollTotalsHScroll = 900;
    auto* w = Open<frmRollTotals>();
    EXPECT_FLOAT_EQ(static_cast<float>(w->SplitFraction), 0.36f);
    EXPECT_LE(g.LastRollTotalsViewWidth, 32767);
    EXPECT_GE(g.LastRollTotalsViewHeight, 1);
    EXPECT_EQ(g.LastRollTotalsHScroll, 0);
    EXPECT_EQ(w->cmbHand->currentText(), "Current session");
    EXPECT_EQ(w->RollTotalsDisplay, 0);
    EXPECT_EQ(g.LastRollTotalsDisplay, 5);
}

// Each display item alone: its menu item ticked and its headings shown, the others
// unticked and hidden.
TEST_F(RollStatsWindowsTest, EachDisplayItemShowsItsOwnHeadings) {
    const int bits[] = {kShowProbBars,  kShowProbPct,    kShowProbRolls,
                        kShowActualPct, kShowRollsSince, kShowChiSquare};
    for (const int items : bits) {
        SCOPED_TRACE("items " + std::to_string(items));
        gs().LastDisplayItems = items;
        auto* w = Open<frmRollTotals>(1000, 700);
        const struct {
            QAction* menu;
            std::vector<QLabel*> headings;
            int bit;
        } rows[] = {
            {w->mnuProbBars, {w->lblHAxisProb, w->lblHAxisActual}, kShowProbBars},
            {w->mnuProbPct, {w->lblProbPct}, kShowProbPct},
            {w->mnuProbRolls, {w->lblProbRolls}, kShowProbRolls},
            {w->mnuActualPct, {w->lblActualPct}, kShowActualPct},
            {w->mnuNumRollsSinceLast, {w->lblNumRollsSince}, kShowRollsSince},
            {w->mnuChiSquare, {}, kShowChiSquare},
        };
        for (const auto& row : rows) {
            EXPECT_EQ(row.menu->isChecked(), row.bit == items) << "bit " << row.bit;
            for (QLabel* heading : row.headings)
                EXPECT_EQ(heading->isHidden(), row.bit != items)
                    << heading->objectName().toStdString();
        }
        w->close();
        QCoreApplication::processEvents();
    }
}

// The remembered graph mode opens as it was for the four modes 0 to 3, and as the totals
// (mode 0) for any other value, which the setting keeps.
TEST_F(RollStatsWindowsTest, TheRememberedModeOpensForEachOfTheFour) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto& [stored, opened] : cases) {
        SCOPED_TRACE("stored " + std::to_string(stored));
        gs().LastRollTotalsDisplay = stored;
        auto* w = Open<frmRollTotals>(900, 600);
        EXPECT_EQ(w->RollTotalsDisplay, opened);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w->mnuDisplayTotals[static_cast<std::size_t>(i)]->isChecked(), i == opened);
        w->close();
        QCoreApplication::processEvents();
    }
}

// Leaving the window keeps where its panes are split.
TEST_F(RollStatsWindowsTest, TheSplitIsKeptOnLeaving) {
    auto* w = Open<frmRollTotals>(900, 600);
    w->SplitFraction = 0.5;
    w->Form_Deactivate();
    EXPECT_FLOAT_EQ(gs().LastRollTotalsSplit, 0.5f);
}

// The total-rolls box is as wide as the "# of rolls" heading and centred under it, three
// pixels below the top of the percentage axis caption.
TEST_F(RollStatsWindowsTest, TheTotalRollsBoxTakesItsHeadingsWidth) {
    Rolls(1);
    for (const auto& [width, height] : {std::pair{1000, 700}, std::pair{760, 520}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        auto* w = Open<frmRollTotals>(width, height);
        EXPECT_EQ(w->picTotalRolls->width(), w->lblNumRolls->width());
        EXPECT_EQ(w->picTotalRolls->x(), w->lblNumRolls->x());
        EXPECT_EQ(w->picTotalRolls->y(), w->lblHAxisPct->y() + 3);
        w->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(RollStatsWindowsTest, SizingRaisesTheDrawnAreaAndSplitsTheColumns) {
    auto* w = Open<frmRollTotals>(200, 150);
    const int minimum = w->cmbHand->width() + 4 * 20 + 75;
    EXPECT_EQ(w->ViewWidth, minimum);
    EXPECT_EQ(w->picRollGraph->width() + w->picRollData->width(), 0);
    EXPECT_EQ(w->ViewHeight, 20 + 217);
    EXPECT_EQ(w->BarWidth, 1);
    EXPECT_FALSE(w->hsb->isHidden());
    // A drag step over panes that are both 0 wide changes nothing.
    const double split = w->SplitFraction;
    w->SplitterDrag(300);
    EXPECT_EQ(w->SplitFraction, split);

    Size(w, 1200, 800);
    w->SplitterDrag(-500);
    EXPECT_DOUBLE_EQ(w->SplitFraction, 0.15);
    w->SplitterDrag(5000);
    EXPECT_DOUBLE_EQ(w->SplitFraction, 0.9);
    // Every column on: C = 7.2.
    w->ToggleItem(kShowProbRolls);
    w->ToggleItem(kShowChiSquare);
    const int inner = w->picRollData->InnerWidth();
    EXPECT_EQ(w->lblProbPct->width(), static_cast<int>(std::floor(inner / 7.2)));
    EXPECT_EQ(w->lblProbRolls->width(), static_cast<int>(std::floor(inner * 1.3 / 7.2)));
    // With Ctrl held a resize keeps the drawn area.
    const int viewWidth = w->ViewWidth;
    input->Press(Key::Control);
    Size(w, 700, 500);
    input->Release(Key::Control);
    EXPECT_EQ(w->ViewWidth, viewWidth);
    EXPECT_FALSE(w->hsb->isHidden());
}

// The row labels take the largest size, from 13 points down by halves, whose line is
// lower than a row of the graph's build picture, rows counted on its inner height; the
// scale labels the largest whose "99.99" is narrower than a quarter of that picture.
TEST_F(RollStatsWindowsTest, RowAndScaleLabelsFitTheGraph) {
    auto* w = Open<frmRollTotals>(760, 540);
    const auto fitted = [](const std::function<bool(double)>& fits) {
        for (double size = 13; size >= 4; size -= 0.5)
            if (fits(size)) return size;
        return 4.0;
    };
    struct Mode {
        int mode, margins, rows;  // R = (S - margins) / rows
    };
    for (const Mode m : {Mode{0, 32, 11}, Mode{1, 20, 21}, Mode{2, 35, 36}, Mode{3, 13, 14}}) {
        w->ChooseMode(m.mode);
        for (int size = 0; size < 12; ++size) {
            Size(w, 470 + 37 * size, 300 + 23 * size);
            // The build picture is as high as the graph, or both dice panes less a pixel.
            const int outer =
                m.mode == 3 ? 2 * w->picRollGraph->height() - 1 : w->picRollGraph->height();
            const int S = outer - (w->picRollGraph->height() - w->picRollGraph->InnerHeight());
            const int R = (S - m.margins) / m.rows;
            EXPECT_EQ(w->RowLabelFontSize(), fitted([R](double s) {
                          return QFontMetrics(WindowFont(s, true)).height() < R;
                      }))
                << m.mode << " " << size;
            const double quarter = w->picRollGraph->width() / 4.0;
            EXPECT_EQ(w->ScaleFontSize(), fitted([quarter](double s) {
                          return QFontMetrics(WindowFont(s, false))
                                     .horizontalAdvance(QStringLiteral("99.99")) < quarter;
                      }))
                << m.mode << " " << size;
        }
    }
}

// A bar is as long as its share of the scale of the graph's inner width: half the rolls
// on a scale of 60 fill five sixths of it.
TEST_F(RollStatsWindowsTest, BarsSpanTheInnerWidthOfTheGraph) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 100;
    g.RollEventCounts(18, 7) = 50;
    g.RollEventCounts(18, 6) = 50;
    g.LastDisplayItems = kDefaultDisplayItems & ~kShowProbBars;
    for (const int width : {700, 913, 1200}) {
        auto* w = Open<frmRollTotals>(width, 600);
        ASSERT_EQ(w->BarHighest, 60);
        const QImage& graph = w->picRollGraph->image;
        const int inner = w->picRollGraph->InnerWidth();
        const int right = inner * 50 / 60;
        const int y = 5 * (2 * w->BarWidth + 9) + 5;  // the row of the 7, its bar's second line
        const QColor bar = GameColour(w->RowColours()[5]);
        EXPECT_EQ(graph.pixelColor(right, y), bar) << width;
        EXPECT_NE(graph.pixelColor(right + 1, y), bar) << width;
        w->close();
        QCoreApplication::processEvents();
    }
}

// A row of the graph is 2 x BarWidth + 9 pixels: with probability bars the probable bar
// takes the upper half from 4 pixels down, the actual bar the lower half; without them
// the actual bar takes both.
TEST_F(RollStatsWindowsTest, BarsStandInTheirHalvesOfTheRow) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 100;
    g.RollEventCounts(18, 7) = 50;
    g.RollEventCounts(18, 6) = 50;
    auto* w = Open<frmRollTotals>(900, 600);
    for (const bool probBars : {true, false}) {
        if (((w->DisplayItems & kShowProbBars) != 0) != probBars) w->ToggleItem(kShowProbBars);
        const QImage& graph = w->picRollGraph->image;
        const int bw = w->BarWidth;
        const int y0 = 5 * (2 * bw + 9);  // the row of the 7
        const QColor actual = GameColour(w->RowColours()[5]);
        const QColor probable = GameColour(w->ProbBarColor);
        const QColor back = GameColour(w->RTBGColor);
        const int x = 2;
        EXPECT_EQ(graph.pixelColor(x, y0 + 3), back) << probBars;
        EXPECT_EQ(graph.pixelColor(x, y0 + 4), probBars ? probable : actual) << probBars;
        EXPECT_EQ(graph.pixelColor(x, y0 + bw + 3), probBars ? probable : actual) << probBars;
        EXPECT_EQ(graph.pixelColor(x, y0 + bw + 4), actual) << probBars;
        EXPECT_EQ(graph.pixelColor(x, y0 + 2 * bw + 3), actual) << probBars;
        EXPECT_EQ(graph.pixelColor(x, y0 + 2 * bw + 4), back) << probBars;
        // The row line under it, in the probability bars' grey.
        EXPECT_EQ(graph.pixelColor(x, y0 + 2 * bw + 8), probable) << probBars;
    }
}

// Where the layout puts the player column, the panes, the headings under the data pane
// and the legend, in every mode, scrolled or not, with and without chi-square and with a
// column hidden.
TEST_F(RollStatsWindowsTest, LayoutPlacesPanesHeadingsAndLegend) {
    struct Case {
        int mode;
        bool chi, probPctHidden;
        int h, v;  // scroll values
    };
    const Case cases[] = {{0, false, false, 0, 0},   {1, true, false, 30, 0},
                          {2, false, true, 0, 25},   {3, true, false, 0, 0},
                          {3, false, false, 22, 10}, {3, true, true, 5, 5}};
    auto* w = Open<frmRollTotals>(1100, 800);
    for (const Case& c : cases) {
        w->ChooseMode(c.mode);
        if (w->mnuChiSquare->isChecked() != c.chi) w->ToggleItem(kShowChiSquare);
        if (w->lblProbPct->isHidden() != c.probPctHidden) w->ToggleItem(kShowProbPct);
        w->hsb->setValue(c.h);
        w->vsb->setValue(c.v);
        ASSERT_EQ(w->hsb->value(), c.h);
        const int X = 2 * 20 + w->cmbHand->width() + 75 - c.h;
        const int Y = 20 + 2 - c.v;
        for (const QWidget* control :
             {static_cast<QWidget*>(w->cmbHand), static_cast<QWidget*>(w->players->lblPlayer),
              static_cast<QWidget*>(w->players->lstPlayer), static_cast<QWidget*>(w->lblExplain)})
            EXPECT_EQ(control->x(), 20 - c.h)
                << c.mode << " " << control->objectName().toStdString();
        EXPECT_EQ(w->picRollGraph->x(), X) << c.mode;
        EXPECT_EQ(w->picRollGraphDie1->pos(), QPoint(X, Y)) << c.mode;
        EXPECT_EQ(w->picRollData->x(), X + w->picRollGraph->width() + 20) << c.mode;
        EXPECT_EQ(w->picRollDataDie1->pos(), QPoint(w->picRollData->x(), Y)) << c.mode;
        const int graphTop = c.mode != 3
                                 ? Y
                                 : w->picRollGraphDie1->y() + w->picRollGraphDie1->height() +
                                       (c.chi ? w->lblChi2Die1->height() + 12 : 30);
        EXPECT_EQ(w->picRollGraph->y(), graphTop) << c.mode;
        EXPECT_EQ(w->picRollData->y(), graphTop) << c.mode;
        EXPECT_EQ(w->picRollGraphDie1->isHidden(), c.mode != 3);
        EXPECT_EQ(w->lblChi2Die1->isHidden(), !(c.chi && c.mode == 3)) << c.mode;
        // The shown headings side by side from the data pane's left, a pixel apart.
        int x = w->picRollData->x() + 1;
        const int y = w->picRollData->y() + w->picRollData->height() + 6;
        for (QLabel* heading : {w->lblProbPct, w->lblProbRolls, w->lblActualPct, w->lblNumRolls,
                                w->lblNumRollsSince}) {
            if (heading->isHidden()) continue;
            EXPECT_EQ(heading->pos(), QPoint(x, y))
                << c.mode << " " << heading->objectName().toStdString();
            x += heading->width() + 1;
        }
        if (c.chi) {
            EXPECT_EQ(w->lblChi2->pos(), QPoint(x, y)) << c.mode;
            EXPECT_EQ(w->lblChi2Die1->pos(),
                      QPoint(x, w->picRollDataDie1->y() + w->picRollDataDie1->height() + 6))
                << c.mode;
        }
        // The legend centred under the graph, the total under "# of rolls".
        const int centre = w->picRollGraph->x() + w->picRollGraph->width() / 2;
        EXPECT_EQ(w->lblHAxisPct->pos(),
                  QPoint(centre - w->lblHAxisPct->width() / 2, y + w->lblHAxisPct->height() + 10));
        EXPECT_EQ(w->lblHAxisProb->pos(),
                  QPoint(centre - w->lblHAxisProb->width(),
                         w->lblHAxisPct->y() + w->lblHAxisPct->height() + 2));
        EXPECT_EQ(w->lblHAxisActual->pos(),
                  QPoint(w->lblHAxisProb->x() + w->lblHAxisProb->width(), w->lblHAxisProb->y()));
        EXPECT_EQ(
            w->picTotalRolls->pos(),
            QPoint(w->lblNumRolls->x() - (w->picTotalRolls->width() - w->lblNumRolls->width()) / 2,
                   w->lblHAxisPct->y() + 3));
        w->hsb->setValue(0);
        w->vsb->setValue(0);
    }
}

// The thickness of the bars from the drawn area's height, by mode; a drawn area too low
// for bars of one pixel is raised to the least that holds them.
TEST_F(RollStatsWindowsTest, BarThicknessByMode) {
    struct Case {
        int mode;
        bool chi;
        int offset, divisor, perBar, extra, least;  // BarWidth = (H - offset) / divisor ...
    };
    const Case cases[] = {{0, false, 98, 22, 22, 100, 217},
                          {1, false, 188, 42, 42, 190, 327},
                          {2, false, 323, 72, 72, 325, 492},
                          {3, false, 137, 24, 24, 109, 258},
                          {3, true, 119, 24, 24, 109, 240}};
    auto* w = Open<frmRollTotals>(900, 700);
    for (const Case& c : cases) {
        w->ChooseMode(c.mode);
        if (w->mnuChiSquare->isChecked() != c.chi) w->ToggleItem(kShowChiSquare);
        // The height the pass gave die 1's chi-square heading (hidden: no height).
        const auto chiHeight = [&] { return c.chi ? w->lblChi2Die1->height() : 0; };
        for (const int height : {700, 551, 300}) {
            Size(w, 900, height);
            const int H = w->ViewHeight - 20 - 95;
            const int bars = (H - chiHeight() - c.offset) / c.divisor;
            if (bars >= 1) {
                EXPECT_EQ(w->BarWidth, bars) << c.mode << " " << height;
                const int graph = c.mode == 3 ? 12 * bars + 55 : c.perBar * bars + c.extra;
                EXPECT_EQ(w->picRollGraph->height(), graph) << c.mode << " " << height;
                EXPECT_EQ(w->picRollData->height(), graph) << c.mode << " " << height;
            } else {
                EXPECT_EQ(w->BarWidth, 1) << c.mode << " " << height;
                EXPECT_EQ(w->ViewHeight, chiHeight() + 20 + c.least) << c.mode << " " << height;
            }
        }
        Size(w, 900, 120);
        EXPECT_EQ(w->BarWidth, 1) << c.mode;
        EXPECT_EQ(w->ViewHeight, chiHeight() + 20 + c.least) << c.mode;
        EXPECT_FALSE(w->vsb->isHidden()) << c.mode;
    }
}

TEST_F(RollStatsWindowsTest, ContentsFollowTheRollsAndTheChoices) {
    Rolls(2);
    auto* w = Open<frmRollTotals>(1000, 700);
    EXPECT_EQ(w->picTotalRolls->property("tag").toString(), "72");
    Rolls(1);
    RefreshStatWindows();
    EXPECT_EQ(w->Figures().rolls, 108);
    w->ToggleItem(kShowChiSquare);
    EXPECT_EQ(w->lblChi2->text(), "chisquare\n0\np=100%");
    w->ChooseMode(3);
    EXPECT_FALSE(w->lblChi2Die1->isHidden());
    EXPECT_FALSE(w->picRollGraphDie1->isHidden());
    EXPECT_EQ(w->Figures().rows.size(), 12u);
    w->ToggleItem(kShowChiSquare);
    EXPECT_TRUE(w->lblChi2->isHidden());
    EXPECT_TRUE(w->lblChi2Die1->isHidden());
    // The probability legend does nothing while the loaded-dice table is off.
    gs().RollTotalsSkew = 0;
    w->ToggleSkew();
    EXPECT_EQ(gs().RollTotalsSkew, 0);
}

TEST_F(RollStatsWindowsTest, TheSplitterFollowsTheMouseBetweenThePanes) {
    auto* w = Open<frmRollTotals>(760, 540);
    QWidget* surface = w->Surface();
    const int gapX = w->picRollGraph->x() + w->picRollGraph->width() + 5;
    const int y = w->picRollGraph->y() + 20;
    const auto move = [surface](int x, int my, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, my), surface->mapToGlobal(QPointF(x, my)),
                          Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &event);
    };
    move(gapX, y, Qt::NoButton);
    EXPECT_EQ(surface->cursor().shape(), Qt::SplitHCursor);
    const double before = w->SplitFraction;
    move(gapX + 60, y, Qt::LeftButton);
    EXPECT_GT(w->SplitFraction, before);
    move(w->picRollGraph->x() + 5, y, Qt::NoButton);
    EXPECT_EQ(surface->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(RollStatsWindowsTest, RecolouringAndALanguageChange) {
    auto* w = Open<frmRollTotals>(760, 540);
    w->ApplyPaletteColours(4, {0xFFFFFF, 0, 0, 0, 0, 0}, 0);
    EXPECT_EQ(w->RTBGColor, 0xFFFFFF);
    EXPECT_EQ(w->ProbBarColor, 0x585858);
    // Brightness 130 still counts as dark (light grey bars); 131 as light.
    w->ApplyPaletteColours(4, {0x828282, 0, 0, 0, 0, 0}, 0);
    EXPECT_EQ(w->ProbBarColor, 0xD2D2D2);
    w->ApplyPaletteColours(4, {0x838383, 0, 0, 0, 0, 0}, 0);
    EXPECT_EQ(w->ProbBarColor, 0x585858);
    w->ApplyPaletteColours(3, {1, 2, 3, 4, 5, 6}, -1);
    EXPECT_EQ(w->RowColours()[5], 6);  // the 7 takes slot 5
    EXPECT_EQ(w->RowColours()[0], 1);
    w->cmbHand->setCurrentIndex(4);
    emit w->cmbHand->activated(4);
    gs().Language = kItalian;
    ReloadOpenForms();
    EXPECT_EQ(w->windowTitle(), "Rotolo Totali");
    EXPECT_EQ(w->cmbHand->currentText(), "Tutte le sessioni");
    // Closing keeps the colours for the next window.
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(gs().RollTotalsColors(5, 0), 6);
    EXPECT_EQ(gs().LastRTBGColor, 0x838383);
    EXPECT_EQ(gs().RollTotalsFormCount, 0);
}

// Both windows in the six languages: window captions, menus, the period list and the
// roll frequencies captions with the true and skewed probable captions; a language
// outside 0 to 5 leaves the captions as they were (and the period list empty).
TEST_F(RollStatsWindowsTest, CaptionsInTheSixLanguages) {
    struct Texts {
        const char *totals, *newWindow, *display, *print, *help;
        std::array<const char*, 5> periods;
        const char *freqs, *displayFreqs, *session, *selection, *since, *actual, *average,
            *trueProbable, *skewed;
    };
    const Texts languages[] = {
        {"Roll Totals",
         "&New",
         "&Display",
         "&Print",
         "&Help",
         {"Current hand", "Last hand", "Current session", "Last session", "All sessions"},
         "Roll Frequencies",
         "Roll frequencies for:",
         "Total session rolls:",
         "Total rolls this selection:",
         "# rolls since last rolled:",
         "Actual % rolled:",
         "Average # of rolls:",
         "True % probable:",
         "Skewed % probable:"},
        {"Total de rollos",
         "&Nuevo",
         "&Visualización",
         "&Imprimir",
         "&Ayuda",
         {"Mano actual", "Mano previa", "Sesión actual", "Sesión previa", "Todas sesiones"},
         "Frecuencias de Rollos",
         "Frecuencias de rollo para:",
         "Total rollos de sesión:",
         "Total rollos esta selección:",
         "# rollos desde el último rollo:",
         "% real rodados:",
         "Número medio de rollos:",
         "Verdadero probable %:",
         "Sesgado probable %:"},
        {"Rollen Gesamt",
         "&Neu",
         "&Anzeige",
         "&Drucken",
         "&Hilfe",
         {"Aktuelle hand", "Letzte hand", "Aktuelle sitzung", "Letzte sitzung", "Alle sitzungen"},
         "Rollen Frequenzen",
         "Frequenzen für:",
         "Gesamt sitzung rollt:",
         "Total rollt diese auswahl:",
         "# rolls seit zuletzt gerollt:",
         "Tatsächliche % gerollt:",
         "Durchschnitt # der rollen:",
         "True wahrscheinliche %:",
         "Verzerrte wahrscheinliche %:"},
        {"Totaux des Rouleaux",
         "&Nouveau",
         "&Etalage",
         "&Imprimer",
         "&Aide",
         {"Main courante", "Dernière main", "Session actuelle", "Dernière session",
          "Toutes sessions"},
         "Fréquences de Rouleaux",
         "Fréquences pour:",
         "Total des rouleaux de session:",
         "Total rouleaux cette sélection:",
         "# rolls depuis le dernier rouleau:",
         "% réel laminé:",
         "Nombre moyen de rouleaux:",
         "Vrai % probable:",
         "% probable biaisé:"},
        {"Zar Toplamlari",
         "&Yeni",
         "&Görüntüle",
         "&Baski",
         "&Yardim",
         {"Mevcut el", "Son el", "Mevcut oturum", "Son seans", "Tüm oturumlar"},
         "Zar Frekanslari",
         "Frekanslar için:",
         "Toplam oturum rulolari:",
         "Toplam rulo bu seçim:",
         "# rolls son haddelenmis beri:",
         "Fiili% haddelenmis:",
         "Ortalama rulo sayisi:",
         "Gerçek olasi %:",
         "Olasi % çarpik:"},
        {"Rotolo Totali",
         "&Nuovo",
         "&Display",
         "&Stampare",
         "&Aiuto",
         {"Mano corrente", "Ultima mano", "Sessione corrente", "Ultima sessione",
          "Tutte le sessioni"},
         "Rotolo Frequenze",
         "Rotolo frequenze per:",
         "Rotoli di sessione totali:",
         "Totale rotoli questa selezione:",
         "# rotoli dall'ultimo rotolato:",
         "Effettivo % rotolato:",
         "# medio di rotoli:",
         "Vero % probabile:",
         "Distorta % probabile:"},
    };
    GameState& g = gs();
    g.ProbMatrixActive = -1;
    g.LastRollTotalsHand = 3;
    auto* totals = Open<frmRollTotals>(760, 540);
    auto* freqs = Open<frmRollFreqs>(700, 500);
    const auto text = [](const char* t) { return QString::fromUtf8(t); };
    for (int language = 0; language <= 5; ++language) {
        const Texts& t = languages[language];
        g.Language = static_cast<LanguageId>(language);
        ReloadOpenForms();
        EXPECT_EQ(totals->windowTitle(), text(t.totals)) << language;
        EXPECT_EQ(totals->mnuNew->text(), text(t.newWindow)) << language;
        EXPECT_EQ(totals->mnuDisplay->title(), text(t.display)) << language;
        EXPECT_EQ(totals->mnuPrint->text(), text(t.print)) << language;
        EXPECT_EQ(totals->mnuHelp->text(), text(t.help)) << language;
        ASSERT_EQ(totals->cmbHand->count(), 5) << language;
        for (int period = 0; period < 5; ++period)
            EXPECT_EQ(totals->cmbHand->itemText(period),
                      text(t.periods[static_cast<std::size_t>(period)]))
                << language << " " << period;
        EXPECT_EQ(totals->cmbHand->currentIndex(), 3) << language;
        EXPECT_EQ(freqs->windowTitle(), text(t.freqs)) << language;
        EXPECT_EQ(freqs->mnuNew->text(), "&New") << language;
        EXPECT_EQ(freqs->mnuPrint->text(), text(t.print)) << language;
        EXPECT_EQ(freqs->mnuHelp->text(), text(t.help)) << language;
        const std::pair<QLabel*, const char*> labels[] = {{freqs->lblDisplayFreqs, t.displayFreqs},
                                                          {freqs->Label2, t.session},
                                                          {freqs->Label3, t.selection},
                                                          {freqs->Label4, t.since},
                                                          {freqs->lblActual, t.actual},
                                                          {freqs->lblAvg, t.average},
                                                          {freqs->lblProbable, t.trueProbable}};
        for (const auto& [label, caption] : labels)
            EXPECT_EQ(label->text(), text(caption)) << language;
        EXPECT_EQ(freqs->cmdProbable->text(),
                  text(freqs->DisplaySkewProbable != 0 ? t.skewed : t.trueProbable));
        freqs->cmdProbable->click();
        EXPECT_EQ(freqs->cmdProbable->text(),
                  text(freqs->DisplaySkewProbable != 0 ? t.skewed : t.trueProbable));
    }
    g.Language = static_cast<LanguageId>(6);
    ReloadOpenForms();
    EXPECT_EQ(totals->windowTitle(), "Rotolo Totali");
    EXPECT_EQ(totals->cmbHand->count(), 0);
    EXPECT_EQ(freqs->windowTitle(), "Rotolo Frequenze");
    EXPECT_EQ(freqs->Label4->text(), QString::fromUtf8("# rotoli dall'ultimo rotolato:"));
}

TEST_F(RollStatsWindowsTest, HandPeriodsExplainTheCredit) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    GameState& g = gs();
    g.Shooter = 2;
    g.OriginalShooter = 1;
    auto* w = Open<frmRollTotals>(760, 540);
    w->cmbHand->setCurrentIndex(0);
    emit w->cmbHand->activated(0);
    EXPECT_TRUE(w->lblExplain->text().contains("credited to Ann"));
    w->cmbHand->setCurrentIndex(2);
    emit w->cmbHand->activated(2);
    EXPECT_TRUE(w->lblExplain->text().contains("credited to Ann"));
}

// The chosen seats are the window's own bit set: a move carries a player's bit along,
// and a reload selects the listed players of the chosen seats without changing the set,
// so a seat emptied since stays chosen (and its next player comes up selected).
TEST_F(RollStatsWindowsTest, ChosenSeatsFollowMovesAndStayThroughReloads) {
    Seat(1, "Ann");
    Seat(3, "Cy");
    gs().LastRollTotalsPlayer = (1 << 1) | (1 << 3);
    auto* w = Open<frmRollTotals>(900, 600);
    EXPECT_EQ(w->players->lblPlayer->text(), "All players selected");
    ASSERT_EQ(MovePlayer(3, 5), -1);
    EXPECT_EQ(w->RollTotalsPlayer, (1 << 1) | (1 << 5));
    EXPECT_EQ(w->players->SelectedSeats(), (std::vector<int>{1, 5}));
    RemovePlayer(5);
    ReloadOpenForms();
    EXPECT_EQ(w->RollTotalsPlayer, (1 << 1) | (1 << 5));
    EXPECT_EQ(w->players->lstPlayer->count(), 1);
    EXPECT_EQ(w->players->lblPlayer->text(), "1 player selected");
    // The printout names each chosen seat, the empty one as an empty line of the block.
    Reply(static_cast<int>(MsgAnswer::Yes));
    w->PrintCommand();
    RecordingPrintDevice& device = printing->Device();
    const PrintOp* caption = device.FindText("1 player selected");
    const PrintOp* ann = device.FindText("Ann");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(ann, nullptr);
    const double line = ann->y1 - caption->y1;
    const PrintOp* block = nullptr;
    for (const PrintOp& op : device.Ops())
        if (op.kind == PrintOp::Kind::Box && op.y1 == caption->y1 && op.x1 < caption->x1)
            block = &op;
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->y2, caption->y1 + 3 * line);
    w->Form_Deactivate();
    EXPECT_EQ(gs().LastRollTotalsPlayer, (1 << 1) | (1 << 5));
    Seat(5, "Dee");
    ReloadOpenForms();
    EXPECT_EQ(w->players->SelectedSeats(), (std::vector<int>{1, 5}));
    EXPECT_EQ(w->players->lblPlayer->text(), "All players selected");
    RemovePlayer(1);
    RemovePlayer(5);
    ReloadOpenForms();
    EXPECT_EQ(w->players->lblPlayer->text(), "No players present");
    EXPECT_TRUE(w->players->lstPlayer->isHidden());
    EXPECT_EQ(w->RollTotalsPlayer, (1 << 1) | (1 << 5));
}

// A double click on the selection label selects every seated player: the chosen seats,
// the label and the contents follow at once.
TEST_F(RollStatsWindowsTest, ADoubleClickOnTheLabelChoosesEverybody) {
    Seat(1, "Ann");
    Seat(3, "Cy");
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 40;
    g.RollEventCounts(1 + 18, 0) = 10;
    g.RollEventCounts(3 + 18, 0) = 5;
    auto* w = Open<frmRollTotals>(900, 600);
    EXPECT_EQ(w->Figures().rolls, 40);
    QLabel* label = w->players->lblPlayer;
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &dbl);
    EXPECT_EQ(w->RollTotalsPlayer, (1 << 1) | (1 << 3));
    EXPECT_EQ(label->text(), "All players selected");
    EXPECT_EQ(w->Figures().rolls, 15);
    EXPECT_EQ(w->picTotalRolls->property("tag").toString(), "15");
}

TEST_F(RollStatsWindowsTest, RollFrequenciesLayout) {
    GameState& g = gs();
    g.LastRollFreqsOutcome = 88;
    auto* w = Open<frmRollFreqs>(800, 600);
    EXPECT_EQ(w->cmbFreqNum->currentText(), "Number 2 (1.1)");
    EXPECT_EQ(w->cmbFreqNum->count(), 88);
    EXPECT_EQ(w->CellWidth, 95);
    EXPECT_TRUE(w->cmdProbable->isHidden());
    EXPECT_EQ(w->lblIdealPercent->text(), "2.778");
    Size(w, 300, 200);
    EXPECT_EQ(w->CellWidth, 45);
    EXPECT_EQ(w->ViewWidth, 400);
    EXPECT_EQ(w->CellHeight, 8);
    EXPECT_EQ(w->ViewHeight, 284);
    EXPECT_FALSE(w->hsb->isHidden());
    EXPECT_FALSE(w->vsb->isHidden());
    input->Press(Key::Shift);
    frmRollFreqs::MenuCommand(frmRollFreqs::WindowKindOf());
    input->Release(Key::Shift);
    frmRollFreqs* second = nullptr;
    ports().Windows().ForEachOf<frmRollFreqs>("frmRollFreqs", [&second](frmRollFreqs& f) {
        if (f.FormNum == 2) second = &f;
    });
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), "Roll Frequencies 2");
}

// The three rows of the roll frequencies window: captions right-aligned 4 pixels past the
// fourth and the seventh grid column, their figures 10 pixels after them, the list half
// a line above the third row and the grid a margin under it; scrolled or not.
TEST_F(RollStatsWindowsTest, RollFrequenciesRowsAndGridPlaces) {
    gs().ProbMatrixActive = -1;
    auto* w = Open<frmRollFreqs>(520, 420);
    for (const auto& [h, v] :
         {std::pair{0, 0}, std::pair{40, 0}, std::pair{0, 30}, std::pair{15, 25}}) {
        w->hsb->setValue(h);
        w->vsb->setValue(v);
        const int x0 = 20 - h, y0 = 20 - v;
        const int cw = w->CellWidth, ch = w->CellHeight;
        const int middle = x0 + 4 * cw - w->Label2->width() + 4;
        const int right = x0 + 7 * cw - w->lblActual->width() + 4;
        QLabel* const rows[3][4] = {
            {w->Label2, w->lblTotalRollsAll, w->lblActual, w->lblActualPercent},
            {w->Label3, w->lblTotalRolls, w->lblProbable, w->lblIdealPercent},
            {w->Label4, w->lblLastRolled, w->lblAvg, w->lblAverage}};
        for (int r = 0; r < 3; ++r) {
            const int top = y0 + r * ch;
            EXPECT_EQ(rows[r][0]->pos(), QPoint(middle, top)) << h << " " << v << " " << r;
            EXPECT_EQ(rows[r][1]->pos(), QPoint(middle + w->Label2->width() + 10, top))
                << h << " " << v << " " << r;
            EXPECT_EQ(rows[r][2]->pos(), QPoint(right, top)) << h << " " << v << " " << r;
            EXPECT_EQ(rows[r][3]->pos(), QPoint(right + w->lblActual->width() + 10, top))
                << h << " " << v << " " << r;
        }
        EXPECT_EQ(w->lblDisplayFreqs->pos(), QPoint(x0, y0));
        EXPECT_EQ(w->cmbFreqNum->pos(), QPoint(x0, y0 + 2 * ch - w->cmbFreqNum->height() / 2));
        EXPECT_EQ(w->cmdProbable->x() + w->cmdProbable->width(),
                  w->lblProbable->x() + w->lblProbable->width());
        EXPECT_EQ(w->cmdProbable->y(), y0 + ch);
        EXPECT_EQ(w->picRollFreqs->pos(), QPoint(x0, w->lblAvg->y() + w->lblAvg->height() + 20));
        EXPECT_EQ(w->picRollFreqs->size(), QSize(8 * cw + 2, 25 * ch + 3));
        const int line = QFontMetrics(w->lblAvg->font()).height() + 2;
        for (QWidget* label : std::initializer_list<QWidget*>{w->lblDisplayFreqs, w->Label2,
                                                              w->lblAverage, w->cmdProbable})
            EXPECT_EQ(label->height(), line) << label->objectName().toStdString();
    }
}

// The gap grid is the whole picture of the event's gaps after every refresh: counts that
// grow, counts that go back to 0 (a new session) and another event leave the same picture
// as a window that draws it afresh.
TEST_F(RollStatsWindowsTest, TheGapGridIsRedrawnWhole) {
    GameState& g = gs();
    auto* shown = Open<frmRollFreqs>(700, 600);
    shown->cmbFreqNum->setCurrentIndex(shown->cmbFreqNum->findText("Any 7"));
    const auto compare = [&](const char* step) {
        shown->Form_Deactivate();
        auto* fresh = Open<frmRollFreqs>(700, 600);
        EXPECT_EQ(fresh->cmbFreqNum->currentText(), shown->cmbFreqNum->currentText()) << step;
        EXPECT_TRUE(fresh->picRollFreqs->image == shown->picRollFreqs->image) << step;
        fresh->close();
        QCoreApplication::processEvents();
    };
    for (int gap = 1; gap <= 200; gap += 3) g.RollEventGaps(7, gap) = gap * 11;
    RefreshStatWindows();
    compare("counts");
    for (int gap = 1; gap <= 200; gap += 6) g.RollEventGaps(7, gap) = 0;
    g.RollEventGaps(7, 200) = 123456;
    RefreshStatWindows();
    compare("counts back to 0");
    for (int gap = 2; gap <= 200; gap += 5) g.RollEventGaps(8, gap) = gap;
    shown->cmbFreqNum->setCurrentIndex(shown->cmbFreqNum->findText("Any 8"));
    compare("another event");
}

TEST_F(RollStatsWindowsTest, RollFrequenciesFollowTheEventAndTheSkew) {
    GameState& g = gs();
    Rolls(1);
    g.RollEventGaps(7, 5) = 6;
    g.ProbMatrixActive = -1;
    g.LastDisplaySkewProbable = 0;
    auto* w = Open<frmRollFreqs>(800, 600);
    w->cmbFreqNum->setCurrentIndex(w->cmbFreqNum->findText("Any 7"));
    EXPECT_EQ(w->lblTotalRollsAll->text(), "36");
    EXPECT_EQ(w->lblTotalRolls->text(), "6");
    EXPECT_EQ(w->lblActualPercent->text(), "16.667");
    EXPECT_EQ(w->lblAverage->text(), "6.0");
    EXPECT_FALSE(w->cmdProbable->isHidden());
    EXPECT_EQ(w->cmdProbable->text(), "True % probable:");
    w->cmdProbable->click();
    EXPECT_EQ(w->cmdProbable->text(), "Skewed % probable:");
    EXPECT_EQ(w->DisplaySkewProbable, -1);
}

// A colour of the game's tables: red in the lowest byte.
std::int32_t Bgr(int r, int g, int b) { return r | g << 8 | b << 16; }

// The gap grid as drawn: on background 2, gap n of column i and row j at x = 3 + i x the
// cell width, centred in its row, 200 followed by "+" three pixels left of its end, two
// lines between the columns, and each count in the highlight colour after the width of
// "000", "0000" or "00000" on a cleared field. The window's picture is compared with one
// drawn by those rules in the window's font.
TEST_F(RollStatsWindowsTest, TheGapGridIsDrawnByItsRules) {
    GameState& g = gs();
    g.ColorTable(47) = Bgr(250, 240, 200);
    g.Back2TextColor = Bgr(40, 0, 90);
    g.Back2HighlightColor = Bgr(0, 130, 20);
    const int counts[][2] = {{1, 4}, {25, 7}, {26, 12}, {99, 31}, {100, 5}, {199, 64}, {200, 9}};
    for (const auto& [gap, count] : counts) g.RollEventGaps(7, gap) = count;
    auto* w = Open<frmRollFreqs>(700, 600);
    w->cmbFreqNum->setCurrentIndex(w->cmbFreqNum->findText("Any 7"));
    RefreshStatWindows();
    const QImage& shown = w->picRollFreqs->image;
    const int cw = w->CellWidth, ch = w->CellHeight;
    ASSERT_EQ(shown.size(), QSize(8 * cw, 25 * ch + 1));

    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(QColor(250, 240, 200));
    const QFont font = w->font();
    const QFontMetrics fm(font);
    const auto printed = [](int n) { return QStringLiteral(" %1 ").arg(n); };
    const auto draw = [&fm](QPainter& p, int x, int y, const QString& text) {
        p.drawText(x, y + fm.ascent(), text);
    };
    {
        QPainter p(&expected);
        p.setFont(font);
        p.setPen(QColor(40, 0, 90));
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < 25; ++j) {
                const int n = 25 * i + j + 1;
                const int x = 3 + i * cw, y = j * ch + (ch - fm.height()) / 2;
                draw(p, x, y, printed(n));
                if (n == 200)
                    draw(p, x + fm.horizontalAdvance(printed(200)) - 3, y, QStringLiteral("+"));
            }
            if (i < 7) {
                p.drawLine((i + 1) * cw, 0, (i + 1) * cw, expected.height());
                p.drawLine((i + 1) * cw - 1, 0, (i + 1) * cw - 1, expected.height());
            }
        }
    }
    {
        QPainter p(&expected);
        p.setFont(font);
        p.setPen(QColor(0, 130, 20));
        for (const auto& [gap, count] : counts) {
            const int i = (gap - 1) / 25, j = (gap - 1) % 25;
            const int y = j * ch + (ch - fm.height()) / 2;
            const QString zeros = gap < 100 ? "000" : gap < 200 ? "0000" : "00000";
            const int x = 3 + i * cw + fm.horizontalAdvance(zeros);
            p.fillRect(QRect(QPoint(x, y), QPoint((i + 1) * cw - 2, y + ch - 1)),
                       QColor(250, 240, 200));
            draw(p, x, y, printed(count));
        }
    }
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) ++differing;
    EXPECT_EQ(differing, 0);
    if (differing != 0) {
        shown.save(QDir::tempPath() + "/kv_gap_grid_shown.png");
        expected.save(QDir::tempPath() + "/kv_gap_grid_expected.png");
    }
}

// The font of the window is the largest of 17, 16.5, 16 ... points at which " " fits the
// cell height and "999 9999999999" the cell width.
TEST_F(RollStatsWindowsTest, RollFrequenciesTakeTheLargestFittingHalfPoint) {
    ExpectTheLargestFittingHalfPoint<frmRollFreqs>(
        {{700, 600}, {520, 420}, {440, 330}, {1200, 900}},
        [](const frmRollFreqs& w, double points) {
            const QFontMetrics fm(WindowFont(points, true));
            return fm.height() <= w.CellHeight &&
                   fm.horizontalAdvance(QStringLiteral("999 9999999999")) <= w.CellWidth;
        });
}

// Leaving the window keeps its true or skewed choice for the next window.
TEST_F(RollStatsWindowsTest, TheSkewedChoiceIsKeptOnLeaving) {
    GameState& g = gs();
    g.ProbMatrixActive = -1;
    g.LastDisplaySkewProbable = 0;
    auto* w = Open<frmRollFreqs>(800, 600);
    w->cmdProbable->click();
    w->Form_Deactivate();
    EXPECT_EQ(g.LastDisplaySkewProbable, -1);
    w->cmdProbable->click();
    w->Form_Deactivate();
    EXPECT_EQ(g.LastDisplaySkewProbable, 0);
}

TEST_F(RollStatsWindowsTest, PrintoutsGoToThePrinterOnlyOnYes) {
    auto* totals = Open<frmRollTotals>(900, 600);
    auto* freqs = Open<frmRollFreqs>(700, 500);
    RecordingPrintDevice& device = printing->Device();
    Reply(static_cast<int>(MsgAnswer::No));
    totals->PrintCommand();
    EXPECT_EQ(device.DocumentsEnded(), 0);
    EXPECT_EQ(shown.back().helpId, 315);
    Reply(static_cast<int>(MsgAnswer::Yes));
    totals->PrintCommand();
    EXPECT_EQ(device.DocumentsEnded(), 1);
    EXPECT_NE(device.FindText("No players present"), nullptr);
    Reply(static_cast<int>(MsgAnswer::Yes));
    freqs->PrintCommand();
    EXPECT_EQ(shown.back().helpId, 320);
    EXPECT_EQ(device.DocumentsEnded(), 2);
    EXPECT_NE(device.FindText("Kestrova Roll Frequencies"), nullptr);
    // A printer that fails: the document is abandoned and the error shown.
    device.FailNextDocument();
    Reply(static_cast<int>(MsgAnswer::Yes));
    freqs->PrintCommand();
    EXPECT_EQ(device.DocumentsEnded(), 2);
    EXPECT_NE(shown.back().text.find("could not be printed"), std::string::npos);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The pictures to look at: both windows as they draw, and both printed pages as PDF.
TEST_F(RollStatsWindowsTest, PicturesAndPdfPages) {
    Seat(1, "Ann");
    Seat(2, "Bob");
    GameState& g = gs();
    Rolls(3);
    g.RollEventCounts(18, 7) += 9;
    g.RollEventCounts(18, 0) += 9;
    g.RollEventCounts(18, 80) += 9;
    g.RollEventCounts(18, 87) += 9;
    for (int gap = 1; gap <= 200; gap += 7) g.RollEventGaps(7, gap) = gap % 13 + 1;
    g.LastRollTotalsPlayer = 1 << 1;
    g.LastDisplayItems = 0x7F;
    auto* totals = Open<frmRollTotals>(1600, 1000);
    totals->ChooseMode(2);
    EXPECT_EQ(totals->Figures().rows.size(), 36u);
    const QString dir = PictureFolder();
    EXPECT_TRUE(totals->grab().save(dir + "/roll_totals.png"));
    auto* freqs = Open<frmRollFreqs>(800, 600);
    freqs->cmbFreqNum->setCurrentIndex(freqs->cmbFreqNum->findText("Any 7"));
    EXPECT_TRUE(freqs->grab().save(dir + "/roll_freqs.png"));

    // Both pages through the windows' own Print commands, onto a PDF printer.
    PrintToPdf();
    Reply(static_cast<int>(MsgAnswer::Yes));
    totals->PrintCommand();
    Reply(static_cast<int>(MsgAnswer::Yes));
    freqs->PrintCommand();
    EXPECT_EQ(pdfsWritten.size(), 2);
}

}  // namespace
}  // namespace kv
