// Where each window opens the first time, with nothing saved for it, under a window
// manager that frames it (a title bar of 20 pixels, borders of 1): the sizes the window
// designs give in twips are outer sizes (15 twips a pixel), and a window without a saved
// size stands at the top left corner of the work area (a saved width below 960 twips is
// no saved geometry), the table's move window at the place the start-up gives it. The
// offscreen platform keeps a window's inside at least its own 2-pixel frame from the
// screen's edge, so a window at the corner may stand up to 2 pixels further in there; the
// place the window writes back is the corner itself.
#include <QGroupBox>
#include <QMenuBar>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/auto_play_window.h"
#include "framing_window_manager.h"
#include "installed_game.h"
#include "roll/roll_pad_window.h"
#include "rollfiles/dice_roll_files_window.h"
#include "stats/check_stacks_window.h"
#include "stats/hands_window.h"
#include "stats/roll_totals_window.h"
#include "stats/stats_window.h"
#include "stats/summary_window.h"
#include "table/crap_table_menus.h"
#include "table/table_tool_window.h"

namespace kv::test {
namespace {

template <class T>
T* OpenOne() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = dynamic_cast<T*>(w); t != nullptr && t->isVisible()) return t;
    return nullptr;
}

class FirstWindowPlaces : public InstalledGame {
protected:
    void SetUp() override {
        InstalledGame::SetUp();
        StartUp();
        Settle();
        const ScreenRect work = ports().Screen().WorkArea();
        corner_ = QPoint(work.left, work.top);
    }
    void Settle() { wm_.Settle(); }
    // The window stands at the corner of the work area (see above) and wrote it back.
    void ExpectAtTheCorner(const QWidget& w, const FormRect& written) {
        const QPoint at = wm_.OuterOf(w).topLeft();
        EXPECT_LE(std::abs(at.x() - corner_.x()), 2);
        EXPECT_LE(std::abs(at.y() - corner_.y()), 2);
        EXPECT_FLOAT_EQ(written.left, static_cast<float>(corner_.x() * 15));
        EXPECT_FLOAT_EQ(written.top, static_cast<float>(corner_.y() * 15));
    }
    FramingWindowManager wm_;
    QPoint corner_;
};

// The designs' outer sizes: 11784 x 9156 twips (786 x 610 pixels, rounded), 7788 x 9156
// (519 x 610), 9600 x 7368 (640 x 491); the window stands at the corner of the work area.
TEST_F(FirstWindowPlaces, StatisticsWindowsTakeTheirDesignedOuterSizeAtTheCorner) {
    struct Case {
        const char* name;
        std::function<const StatsWindow::Kind&()> kind;
        float GameState::*left;
        float GameState::*top;
        QSize outer;
    };
    const Case cases[] = {
        {"roll totals",
         frmRollTotals::WindowKindOf,
         &GameState::RollTotalsFormLeft,
         &GameState::RollTotalsFormTop,
         {786, 610}},
        {"summary",
         frmSummary::WindowKindOf,
         &GameState::SummaryFormLeft,
         &GameState::SummaryFormTop,
         {786, 610}},
        {"hands",
         frmHands::WindowKindOf,
         &GameState::HandsFormLeft,
         &GameState::HandsFormTop,
         {519, 610}},
        {"check stacks",
         frmCheckStacks::WindowKindOf,
         &GameState::CheckStacksFormLeft,
         &GameState::CheckStacksFormTop,
         {640, 491}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatsWindow* w = StatsWindow::OpenNew(c.kind(), false);
        ASSERT_NE(w, nullptr);
        Settle();
        EXPECT_EQ(wm_.OuterOf(*w).size(), c.outer);
        ExpectAtTheCorner(*w, {gs().*c.left, gs().*c.top, 0, 0});
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The table's move window starts at 90, 810 twips (6, 54 pixels) with its own size; the
// roll pad has the same start-up place but no saved size, so it goes to the corner, as
// does the automatic play window.
TEST_F(FirstWindowPlaces, ToolWindowsOpenAtTheirStartUpPlaces) {
    ShowRollPad(&Table());
    ShowTableMoveWindow(Table());
    ShowAutoPlayWindow(&Table(), false);
    Settle();
    const GameState& g = gs();
    ASSERT_NE(OpenOne<frmMove>(), nullptr);
    EXPECT_EQ(wm_.OuterOf(*OpenOne<frmMove>()).topLeft(), QPoint(90 / 15, 810 / 15));
    ASSERT_NE(OpenOne<frmRYON>(), nullptr);
    ExpectAtTheCorner(*OpenOne<frmRYON>(), {g.RYONFormLeft, g.RYONFormTop, 0, 0});
    ASSERT_NE(OpenOne<frmAutoPlay>(), nullptr);
    ExpectAtTheCorner(*OpenOne<frmAutoPlay>(), {g.AutoPlayFormLeft, g.AutoPlayFormTop, 0, 0});
}

// The dice roll files window's first size holds the whole right-hand column: its inside
// ends one list margin (16 pixels) less 2 below the Output frame, and one margin right of
// the Rolls frame; its outer size is that and the frame.
TEST_F(FirstWindowPlaces, TheDiceRollFilesWindowOpensWithItsOutputFrameWhole) {
    ShowDiceRollFiles(&Table());
    Settle();
    frmDiceRollFiles* w = OpenOne<frmDiceRollFiles>();
    ASSERT_NE(w, nullptr);
    const QRect outer = wm_.OuterOf(*w);
    ExpectAtTheCorner(*w, {gs().DiceRollFilesFormLeft, gs().DiceRollFilesFormTop, 0, 0});
    const QRect output(w->frameOutput->mapTo(w, QPoint(0, 0)), w->frameOutput->size());
    const QRect rolls(w->frameRolls->mapTo(w, QPoint(0, 0)), w->frameRolls->size());
    EXPECT_EQ(w->height(), output.y() + output.height() + 16 - 2);
    EXPECT_EQ(w->width(), rolls.x() + rolls.width() + 16);
    EXPECT_EQ(outer.size(), w->size() + QSize(2, 21));
    EXPECT_FLOAT_EQ(gs().DiceRollFilesFormHeight, static_cast<float>(outer.height() * 15));
    EXPECT_FLOAT_EQ(gs().DiceRollFilesFormWidth, static_cast<float>(outer.width() * 15));
}

}  // namespace
}  // namespace kv::test
