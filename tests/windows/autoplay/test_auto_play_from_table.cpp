/*
 * Checks how the Auto-Play window is opened, closed and restored from the table window. The
 * fixture shows a table with one seated and chosen player, and the tests then act from outside: by
 * F3 key events sent to a control, or through the RestoreWindows hook. AutoPlayWindow() tells
 * whether the window exists, and the game state holds its open flag and its place in twips.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include <memory>

#include "autoplay/auto_play_window.h"
#include "roll/roll_services.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state_fixture.h"
#include "table/crap_table_window.h"
#include "table/seat_commands.h"

namespace kv::test {
namespace {

// The table window's side: Action > Auto-Play (F3) and the default game's reopening.
class AutoPlayFromTableTest : public FreshGame {
public:
    // Relayout comes last, when the defaults, the seated player and the selection are all in
    // place.
    void SetUp() override {
        FreshGame::SetUp();
        rollServices() = RollServices{};
        table = std::make_unique<frmCrapTable>();
        table->show();
        SetDefaults();
        GameState& g = gs();
        g.ProgramFolder = folder.string() + "/";
        ClearPlayer(1);
        g.PlayerNames(1) = "Ann";
        g.PlayerCount = 1;
        // Bit n stands for seat n, so seat 1 alone is 1 << 1 = 2 and bit 0 stays unused.
        g.AutoPlayPlayers = 1 << 1;
        table->Relayout();
    }
    // The Auto-Play window is closed and its deferred deletion carried out before the table goes.
    void TearDown() override {
        if (frmAutoPlay* w = AutoPlayWindow()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        table.reset();
        rollServices() = RollServices{};
        FreshGame::TearDown();
    }
    std::unique_ptr<frmCrapTable> table;
};

TEST_F(AutoPlayFromTableTest, F3OnTheTableOpensTheWindowAndF3InTheWindowClosesIt) {
    ASSERT_TRUE(table->menuItem("mnuAutoPlay")->isEnabled());
    table->picTable()->setFocus();
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(table->picTable(), &f3);
    QCoreApplication::processEvents();
    frmAutoPlay* w = AutoPlayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ChosenSeats(), std::vector<int>{1});
    // A new event is built because the first one carries the accepted state its delivery left.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(w->lstWorkOnComeOut, &again);
    QCoreApplication::processEvents();
    EXPECT_EQ(AutoPlayWindow(), nullptr);
    EXPECT_EQ(gs().AutoPlayFormOpen, 0);
}

TEST_F(AutoPlayFromTableTest, TheDefaultGameReopensTheWindowWhereItWas) {
    GameState& g = gs();
    g.SavedOpenWindows.AutoPlay = -1;
    // At 15 twips to the pixel, 300 pixels are stored as 4500; an unchanged value shows that
    // opening did not move the window.
    g.AutoPlayFormLeft = 300 * 15;
    g.AutoPlayFormTop = 200 * 15;
    CallHook(hooks().RestoreWindows, true);
    QCoreApplication::processEvents();
    frmAutoPlay* w = AutoPlayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g.AutoPlayFormLeft, 300 * 15);
    EXPECT_EQ(g.AutoPlayFormTop, 200 * 15);
    // A game the user opens reloads it instead.
    g.Language = 2;
    CallHook(hooks().RestoreWindows, false);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Automatisches Abspielen"));
    EXPECT_EQ(AutoPlayWindow(), w);
}

}  // namespace
}  // namespace kv::test
