// The statistics windows' colours as painted: each of the bankroll graph's ten colour
// presets in its graph, reference and difference labels, and every window recoloured
// while open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include <functional>

#include <vector>

#include "painted_colours.h"
#include "state/reload_open_forms.h"
#include "stats/bankroll_window.h"
#include "stats/bet_results_window.h"
#include "stats/bet_trends_window.h"
#include "stats/check_stacks_window.h"
#include "stats/hands_window.h"
#include "stats/roll_freqs_window.h"
#include "stats/roll_totals_window.h"
#include "stats/summary_window.h"
#include "stats_window_fixture.h"
#include "ui/window_helpers_qt.h"

namespace kv::test {
namespace {

// Adds nothing to the fixture; it gives these tests their own suite name while they use its Seat,
// Open and gs helpers.
class StatsColoursTest : public StatsWindowFixture {};

// One row of expected colours. index is the position of the preset's action in mnuSetColor, so the
// rows must follow the menu's numbering, not just their order here.
struct GraphPreset {
    int index;
    std::int32_t back, plot, ref1, ref2;
    std::int32_t contrast;  // the text colour that stands out on the background
};

TEST_F(StatsColoursTest, EveryBankrollGraphPresetShowsItsColours) {
    const GraphPreset presets[] = {
        {0, Rgb(0, 0, 0), Rgb(0, 255, 0), Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(255, 255, 255)},
        {1, Rgb(0, 255, 255), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(255, 0, 255), Rgb(0, 0, 0)},
        {2, Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(0, 128, 128), Rgb(128, 0, 128), Rgb(0, 0, 0)},
        {3, Rgb(255, 0, 0), Rgb(255, 255, 255), Rgb(0, 255, 255), Rgb(255, 255, 0),
         Rgb(255, 255, 255)},
        {4, Rgb(0, 255, 128), Rgb(0, 0, 128), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 0)},
        {5, Rgb(255, 255, 80), Rgb(0, 0, 0), Rgb(0, 128, 0), Rgb(255, 0, 0), Rgb(0, 0, 0)},
        {6, Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(255, 255, 0),
         Rgb(255, 255, 255)},
        {7, Rgb(128, 128, 128), Rgb(255, 255, 255), Rgb(0, 0, 255), Rgb(128, 0, 0),
         Rgb(255, 255, 255)},
        {8, Rgb(200, 180, 119), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(0, 128, 128), Rgb(0, 0, 0)},
        {9, Rgb(138, 91, 56), Rgb(255, 255, 255), Rgb(255, 0, 0), Rgb(255, 255, 0),
         Rgb(255, 255, 255)},
    };
    Seat(1, "Ann");
    // Set before the window opens, since the loop below requires the labels of both reference
    // lines to be visible.
    gs().LastBRGraphRefLines = -1;
    auto* w = Open<frmBankroll>(800, 560);
    // Searches the window's children at every depth by object name and gives null when there is no
    // match, so each result is asserted before it is used.
    auto named = [w](const char* name) { return w->findChild<QWidget*>(QLatin1String(name)); };
    for (const GraphPreset& p : presets) {
        // Triggers the menu action itself, so the window's own handler applies the preset. The
        // same window stays open for all ten, so each preset is laid over the one before and a
        // control that failed to update would still show the previous colours.
        w->mnuSetColor[static_cast<std::size_t>(p.index)]->trigger();
        QApplication::processEvents();
        // A single grab serves all the checks of a preset, so the graph and its labels are judged
        // from the same painting. It must follow processEvents, which lets pending repaints run
        // first.
        const QImage shot = w->grab().toImage();
        const std::string where = "preset " + std::to_string(p.index);
        const QColor back = GameColour(p.back);
        QWidget* graph = named("picBankrollGraph");
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(BackgroundAsPainted(shot, graph).rgb(), back.rgb()) << where;
        // The grid lines and the plot cross the graph; its plot colour draws the line.
        struct Text {
            const char* name;
            std::int32_t colour;
        };
        // Pairs each control with the colour its text must have on the preset's background. For
        // preset 2, lblRefBR1 and picRolls1 must show (0, 128, 128), lblRefBR2 and picRolls2 (128,
        // 0, 128), and the two difference labels black, all on white.
        for (const Text t : {Text{"lblRefBR1", p.ref1}, Text{"picRolls1", p.ref1},
                             Text{"lblRefBR2", p.ref2}, Text{"picRolls2", p.ref2},
                             Text{"lblRollsDif", p.contrast}, Text{"lblBankrollDif", p.contrast}}) {
            QWidget* control = named(t.name);
            ASSERT_NE(control, nullptr) << where << " " << t.name;
            ASSERT_TRUE(control->isVisible()) << where << " " << t.name;
            // An empty string means the painted colours match; otherwise the string describes the
            // difference and goes into the failure message.
            const std::string wrong =
                PaintedColoursDiffer(shot, control, back, GameColour(t.colour));
            EXPECT_TRUE(wrong.empty()) << where << ", " << t.name << ":" << wrong;
        }
        // The picture is for viewing only; no check depends on it.
        if (p.index == 3)
            w->grab().save(PictureFolder() + QStringLiteral("/bankroll_preset_red.png"));
    }
}

// Every statistics window recoloured while open (the colours changed, the open windows
// reloaded) keeps nothing of the old colours: no kept picture shows the old backgrounds.
TEST_F(StatsColoursTest, AReloadAfterNewColoursLeavesNoOldBackgroundInAnyWindow) {
    // The old colours must not occur in the new set, because the test later demands a count of
    // exactly zero for both.
    const std::int32_t oldBack1 = Rgb(255, 255, 192), oldBack2 = Rgb(192, 255, 192);
    GameState& g = gs();
    Seat(1, "Ann");
    g.ColorTable(46) = oldBack1;
    g.ColorTable(47) = oldBack2;
    g.Back1TextColor = g.Back2TextColor = Rgb(0, 0, 0);
    // All eight windows are open at once, after the old colours are set, so a single reload has to
    // reach every one. The same pointers are used after the reload, so it must refresh these
    // windows in place, not replace them.
    std::vector<StatsWindow*> windows = {
        Open<frmBankroll>(800, 560),    Open<frmBetResults>(800, 560), Open<frmBetTrends>(800, 560),
        Open<frmCheckStacks>(800, 560), Open<frmHands>(800, 560),      Open<frmRollFreqs>(800, 560),
        Open<frmRollTotals>(800, 560),  Open<frmSummary>(800, 560)};
    // Proves that the first old background is really on screen beforehand; without this, finding
    // none of it after the reload would prove nothing.
    for (StatsWindow* w : windows)
        ASSERT_GT(CountColour(w->grab().toImage(), w->rect(), GameColour(oldBack1)), 0)
            << w->objectName().toStdString();
    g.ColorTable(46) = Rgb(0, 0, 96);
    g.ColorTable(47) = Rgb(96, 0, 0);
    g.Back1TextColor = g.Back2TextColor = Rgb(255, 255, 255);
    ReloadOpenForms();
    QApplication::processEvents();
    for (StatsWindow* w : windows) {
        const QImage shot = w->grab().toImage();
        const std::string name = w->objectName().toStdString();
        // Absence of the old colours alone would also hold for a blank window, so the new first
        // background must be present as well.
        EXPECT_EQ(CountColour(shot, shot.rect(), GameColour(oldBack1)), 0) << name;
        EXPECT_EQ(CountColour(shot, shot.rect(), GameColour(oldBack2)), 0) << name;
        EXPECT_GT(CountColour(shot, shot.rect(), GameColour(Rgb(0, 0, 96))), 0) << name;
    }
}

// The scroll bars of every statistics window keep the system's colours: their arrow
// buttons look the same on a dark window as on a light one.
TEST_F(StatsColoursTest, EveryWindowsScrollBarsKeepTheSystemColours) {
    GameState& g = gs();
    Seat(1, "Ann");
    struct Set {
        std::int32_t back1, back2, text;
    };
    const Set light{Rgb(122, 182, 255), Rgb(221, 221, 221), Rgb(0, 0, 0)};
    const Set dark{Rgb(0, 0, 0), Rgb(0, 0, 54), Rgb(255, 255, 255)};
    // The first arrow button of every scroll bar shown, as painted in the window.
    auto arrows = [&g](const Set& set, auto open) {
        g.ColorTable(46) = set.back1;
        g.ColorTable(47) = set.back2;
        g.Back1TextColor = g.Back2TextColor = set.text;
        StatsWindow* w = open();
        QApplication::processEvents();
        const QImage shot = w->grab().toImage();
        std::vector<QImage> parts = ScrollBarArrowsAsPainted(shot, w);
        w->close();
        QApplication::processEvents();
        return parts;
    };
    // Each window opened here must show at least one scroll bar at its given size, or the check
    // for an empty result below fails.
    auto bankroll = [this] { return static_cast<StatsWindow*>(Open<frmBankroll>(800, 560)); };
    auto trends = [this] { return static_cast<StatsWindow*>(Open<frmBetTrends>(300, 200)); };
    auto stacks = [this] { return static_cast<StatsWindow*>(Open<frmCheckStacks>(400, 200)); };
    const std::vector<std::function<StatsWindow*()>> windows = {bankroll, trends, stacks};
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const std::vector<QImage> onLight = arrows(light, windows[k]);
        const std::vector<QImage> onDark = arrows(dark, windows[k]);
        ASSERT_FALSE(onLight.empty()) << "window " << k;
        // Equal counts are required before the loop, which uses one index for both lists.
        ASSERT_EQ(onLight.size(), onDark.size()) << "window " << k;
        // QImage equality compares size and pixel content, so a single differing pixel in an arrow
        // fails the check.
        for (std::size_t i = 0; i < onLight.size(); ++i)
            EXPECT_TRUE(onLight[i] == onDark[i]) << "window " << k << ", scroll bar " << i;
    }
}

}  // namespace
}  // namespace kv::test
