// Every window the default game reopens comes back where the user left it, to the pixel,
// however often the program is started again: under a window manager that frames each
// window a moment after it appears (a title bar of 20 pixels, borders of 1), the place
// and outer size saved at the exit are the place and outer size the window takes at the
// next start.
#include <QTest>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/hot_keys_window.h"
#include "autoplay/auto_play_window.h"
#include "framing_window_manager.h"
#include "installed_game.h"
#include "logs/events_log_window.h"
#include "logs/sessions_window.h"
#include "roll/roll_pad_window.h"
#include "rollfiles/dice_roll_files_window.h"
#include "stats/bankroll_window.h"
#include "stats/bet_results_window.h"
#include "stats/bet_trends_window.h"
#include "stats/check_stacks_window.h"
#include "stats/hands_window.h"
#include "stats/roll_freqs_window.h"
#include "stats/roll_totals_window.h"
#include "stats/summary_window.h"
#include "table/table_tool_window.h"

namespace kv::test {
namespace {

template <class T>
QWidget* Shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<T*>(w) != nullptr && w->isVisible()) return w;
    return nullptr;
}

// A window that the default game reopens; `sized` when the game keeps its size too.
struct Reopened {
    const char* name;
    std::function<QWidget*()> find;
    bool sized;
};

const std::vector<Reopened>& EveryReopenedWindow() {
    static const std::vector<Reopened> windows = {
        {"dice roll files", Shown<frmDiceRollFiles>, true},
        {"auto play", Shown<frmAutoPlay>, false},
        {"auto bet editor", Shown<frmAutoBet>, true},
        {"roll pad", Shown<frmRYON>, true},
        {"sessions", Shown<frmSessions>, true},
        {"events log", Shown<frmEventsLog>, true},
        {"summary", Shown<frmSummary>, true},
        {"bankroll graph", Shown<frmBankroll>, true},
        {"roll totals", Shown<frmRollTotals>, true},
        {"roll frequencies", Shown<frmRollFreqs>, true},
        {"bet results", Shown<frmBetResults>, true},
        {"bet trends", Shown<frmBetTrends>, true},
        {"check stacks", Shown<frmCheckStacks>, true},
        {"hands", Shown<frmHands>, true},
        {"hot keys", Shown<frmHotKeys>, true},
        {"move", Shown<frmMove>, false},
    };
    return windows;
}

class RestoredWindowPlaces : public InstalledGame {
protected:
    void Settle() { wm_.Settle(); }
    // The user moves the window there (and sizes it, when it is sized), then goes back
    // to the table: the window is deactivated.
    void Drag(QWidget& w, QRect outer, bool sized) {
        const QMargins f = wm_.FrameOf(w);
        const QRect inner = outer.marginsRemoved(f);
        if (sized)
            w.setGeometry(inner);
        else
            w.move(inner.topLeft());
        QApplication::setActiveWindow(&w);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&Table());
        QCoreApplication::processEvents();
    }
    void Exit() {
        ModalResponder answers(AnswerLikeAPlayer);
        Table().close();
        QCoreApplication::processEvents();
    }

    FramingWindowManager wm_;
};

TEST_F(RestoredWindowPlaces, EveryWindowKeepsItsOuterPlaceAndSizeOverThreeRestarts) {
    StartUp();
    Settle();
    ASSERT_TRUE(wm_.Framed(Table()));
    // Every window of the default game, open, each where the user put it.
    gs().SavedOpenWindows = WindowsToReopen{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    hooks().RestoreWindows(true);
    Settle();
    Drag(Table(), QRect(40, 30, 1600, 1000), true);
    std::map<std::string, QRect> expected;
    int k = 0;
    for (const Reopened& r : EveryReopenedWindow()) {
        SCOPED_TRACE(r.name);
        QWidget* w = r.find();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(wm_.Framed(*w));
        const QRect outer = wm_.OuterOf(*w);
        Drag(*w, QRect(QPoint(60 + 31 * k, 70 + 23 * k), outer.size() + QSize(7 + k, 5 + k)),
             r.sized);
        ++k;
    }
    Settle();
    for (const Reopened& r : EveryReopenedWindow()) expected[r.name] = wm_.OuterOf(*r.find());
    const QRect table = wm_.OuterOf(Table());
    EXPECT_EQ(table, QRect(40, 30, 1600, 1000));
    Exit();
    ASSERT_TRUE(std::filesystem::exists(folder / "default.crp"));
    for (int start = 2; start <= 4; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Restart();
        Settle();
        EXPECT_EQ(wm_.OuterOf(Table()), table);
        for (const Reopened& r : EveryReopenedWindow()) {
            SCOPED_TRACE(r.name);
            QWidget* w = r.find();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(wm_.OuterOf(*w), expected[r.name]);
        }
        Exit();
    }
}

}  // namespace
}  // namespace kv::test
