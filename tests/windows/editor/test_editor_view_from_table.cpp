/*
 * Drives the script editor from a real table window: one test opens and closes it with F4, the
 * other has the window-restoring hook reopen it. The table reaches the editor through hooks that
 * InstallAutoBetEditor fills in, and the tests call some of these directly. Shown lines live in
 * EditorLines and reach the seat's ScriptLines when the store hook runs. Those hooks are global,
 * so each test must put them back.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <memory>

#include "autobet/auto_bet_run.h"
#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/script_area.h"
#include "autobet/script_store.h"
#include "roll/roll_services.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/reload_open_forms.h"
#include "state_fixture.h"
#include "table/crap_table_window.h"
#include "table/save_prompts.h"
#include "table/seat_commands.h"
#include "table/table_keyboard.h"
#include "ui/file_dialog.h"

namespace kv::test {
namespace {

// The table window's side: Action > Auto-Bet (F4) and the default game's reopening.
class EditorViewFromTableTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        rollServices() = RollServices{};
        InstallAutoBetEditor();
        table = std::make_unique<frmCrapTable>();
        table->show();
        GameState& g = gs();
        g.ProgramFolder = folder.string() + "/";
        ClearPlayer(3);
        g.PlayerNames(3) = "Cy";
        g.PlayerCount = 1;
        g.ScriptLines(3) = {"", "cs1 = 1"};
        // The table was shown before seat 3 was filled, so it is laid out again to take in the new
        // player.
        table->Relayout();
    }
    void TearDown() override {
        if (frmAutoBet* w = AutoBetWindow()) w->close();
        // The editor's deferred deletion is carried out while the table still exists; the table
        // goes next, and the hooks are emptied last.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        table.reset();
        rollServices() = RollServices{};
        autobet::autoBetStepSeams() = autobet::AutoBetStepSeams{};
        autoBetEditorCalls() = AutoBetEditorCalls{};
        AutoBetEditorCaptionSeam() = nullptr;
        fileDialogSeams().AutoBetFileDeleted = nullptr;
        FreshGame::TearDown();
    }
    std::unique_ptr<frmCrapTable> table;
};

TEST_F(EditorViewFromTableTest, F4OpensTheEditorAndF4InTheEditorClosesIt) {
    ASSERT_TRUE(table->menuItem("mnuAutoBet")->isEnabled());
    table->picTable()->setFocus();
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(table->picTable(), &f4);
    QCoreApplication::processEvents();
    frmAutoBet* w = AutoBetWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gs().AutoBetEditPlayer, 3);
    EXPECT_EQ(gs().EditorLines[1], "cs1 = 1");
    // The table's hot keys store the editor's lines back and show them again.
    gs().EditorLines[1] = "cs1 = 2";
    // Copies the edited line back to seat 3's script; until then the change exists only in
    // EditorLines.
    CallHook(autoBetEditorCalls().StoreEditorScript);
    EXPECT_EQ(gs().ScriptLines(3)[1], "cs1 = 2");
    w->picLoggedBets->setFocus();
    QKeyEvent again(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(w->picLoggedBets, &again);
    QCoreApplication::processEvents();
    // Processing events alone does not carry out deferred deletions here, so they are flushed
    // before the window is expected to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AutoBetWindow(), nullptr);
    EXPECT_EQ(gs().AutoBetFormOpen, 0);
}

TEST_F(EditorViewFromTableTest, TheDefaultGameReopensTheEditor) {
    GameState& g = gs();
    g.SavedOpenWindows.AutoBet = -1;
    // Places are stored at 15 units to the pixel: 120 pixels become 1800. The width and height are
    // above zero, so the stored place is expected to survive the reopening.
    g.AutoBetFormLeft = 120 * 15;
    g.AutoBetFormTop = 90 * 15;
    g.AutoBetFormWidth = 700 * 15;
    g.AutoBetFormHeight = 400 * 15;
    CallHook(hooks().RestoreWindows, true);
    QCoreApplication::processEvents();
    frmAutoBet* w = AutoBetWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g.AutoBetFormLeft, 120 * 15);
    EXPECT_EQ(g.AutoBetFormTop, 90 * 15);
    // The interpreter switches the shown seat through the seat list.
    g.PlayerNames(6) = "Di";
    // Seat 6 was named after the editor opened, so the open windows are reloaded before the hook
    // picks that seat from the list.
    ReloadOpenForms();
    CallHook(autobet::autoBetStepSeams().EditorSelectSeat, 6);
    EXPECT_EQ(g.AutoBetEditPlayer, 6);
    EXPECT_EQ(autobet::autoBetStepSeams().EditorShownSeat(), 6);
}

}  // namespace
}  // namespace kv::test
