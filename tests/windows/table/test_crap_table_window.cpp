/*
 * Runs the real table window from showing and closing it to betting, rolling, resizing and saving.
 * The first test makes its own window and ends a real event loop by closing it; the others use a
 * fixture window. Mouse tests look up a pixel by its spot code in the hit map, press there and
 * read the bet from the game state. Menu tests trigger actions, with replies queued beforehand for
 * the message boxes that come up meanwhile.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

#include "../ui/ui_test_support.h"
#include "autobet/hot_keys_window.h"
#include "roll/random_generators.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "roll/seed_random_generators.h"
#include "rules/bet_operations.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/crap_table_window.h"
#include "table/hit_map.h"
#include "table/new_session_window.h"
#include "table/table_drawing.h"
#include "table/table_pictures.h"
#include "table/table_view.h"
#include "table/visible_table.h"
#include "table_window_fixture.h"
#include "ui/about_box.h"

namespace kv {
namespace {

using CrapTableWindow = test::FreshGame;

TEST_F(CrapTableWindow, ShowsTitledAndLeavesTheEventLoopWhenClosed) {
    frmCrapTable table;
    table.show();
    // As after the start-up: the game unchanged; leaving saves into the test's folder.
    gs().ProgramFolder = folder.string() + "/";
    // With no change pending, the close below has no unsaved game to ask about.
    gs().GameChanged = 0;
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Kestrova"));
    EXPECT_FALSE(table.windowIcon().isNull());
    // The table's routines are in place for the start-up.
    EXPECT_TRUE(static_cast<bool>(hooks().DrawTable));
    EXPECT_TRUE(static_cast<bool>(hooks().SetSpot90Positions));
    EXPECT_TRUE(static_cast<bool>(hooks().SetRailPositions));
    EXPECT_TRUE(table.isVisible());

    // Closing the last window ends the program's event loop with code 0.
    QTimer::singleShot(0, &table, [&table] { table.close(); });
    // Guards against hanging; the window holds the timer, so it ends with this test and
    // never ends an event loop of a later one.
    QTimer::singleShot(5000, &table, [] { QApplication::exit(1); });
    // Both timers fire only once this loop runs. Closing the window ends it with 0, while the
    // five-second guard would end it with 1, so a hang shows up as a failed comparison.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(table.isVisible());
    EXPECT_TRUE(std::filesystem::exists(Path("default.crp")));
}

// The fixture TableWindowGame: table_window_fixture.h.
using test::TableWindowGame;

TEST_F(TableWindowGame, ShowsTheFeltFittedToTheWindow) {
    const TablePictures& p = table->tablePictures();
    // The picture has to match the widget pixel for pixel, because the positions found in the hit
    // map are used as mouse positions on the widget.
    ASSERT_EQ(p.table.Width(), table->picTable()->width());
    ASSERT_EQ(p.table.Height(), table->picTable()->height());
    EXPECT_GE(gs().TableDrawWidth, kMinTableWidth);
    // The felt is blue by default: in the middle of the Pass Line spot blue dominates.
    const QPoint pass = PixelOf(43);
    ASSERT_GE(pass.x(), 0);
    // Takes the colour at spot 44 if the map has that spot, and otherwise at spot 43.
    const QColor felt = p.table.Image().pixelColor(PixelOf(44).x() >= 0 ? PixelOf(44) : pass);
    const QColor come = p.table.Image().pixelColor(PixelOf(45));
    EXPECT_GT(come.blue(), come.red());
    EXPECT_GT(felt.blue(), felt.red());
    // The painted widget shows the picture.
    const QImage shown = table->picTable()->grab().toImage();
    // Comparing rgb() values leaves alpha and the colour's internal format out of the comparison.
    EXPECT_EQ(shown.pixelColor(PixelOf(45)).rgb(), come.rgb());
}

TEST_F(TableWindowGame, LeftClickOnABetSpotPlacesTheSelectedCheck) {
    const QPoint pass = PixelOf(43);
    ASSERT_GE(pass.x(), 0);
    Press(pass, Qt::LeftButton);
    EXPECT_EQ(table->mouseState().SpotUnderMouse, 43);
    EXPECT_EQ(gs().BetAmount(1, 43), gs().ChipDenomination(1));
    // A second click on the same spot adds to the bet instead of replacing it, so two checks lie
    // there before Shift removes both at once.
    Press(pass, Qt::LeftButton);
    EXPECT_EQ(gs().BetAmount(1, 43), gs().ChipDenomination(1) + gs().ChipDenomination(1));
    // Shift alone takes the whole bet down.
    Press(pass, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(gs().BetAmount(1, 43), Money());
}

// Placing a bet without re-stacking draws the one check at once at the clicked layout
// point, through the view: here a table narrower than the layout, so layout units and
// pixels differ.
TEST_F(TableWindowGame, APlacedCheckIsDrawnAtTheClickedLayoutPoint) {
    const TablePictures& p = table->tablePictures();
    // At a width of 1248 a layout unit would equal a pixel, and a missing conversion would go
    // unnoticed.
    ASSERT_NE(gs().TableDrawWidth, 1248);
    const PixelPoint at = LayoutPixel(127, 160);
    const ColorRef before = p.table.GetPixel(at.x, at.y);
    // This is the pixel reached if the layout numbers were used as pixels without scaling; it must
    // keep its colour.
    const ColorRef untouched = p.table.GetPixel(127, 160);
    CallHook(betTableSeams().DrawCheckAtSpot, 1, 127, 160);
    EXPECT_NE(p.table.GetPixel(at.x, at.y), before);
    EXPECT_EQ(p.table.GetPixel(127, 160), untouched);
}

TEST_F(TableWindowGame, ModifiersCountOnlyAlone) {
    const QPoint pass = PixelOf(43);
    // Counted in this unit, the bet goes 1, 2, 1, 0: a click adds one, Shift with Ctrl adds one
    // more, Ctrl alone takes one off, and Alt lifts the last.
    const Money unit = gs().ChipDenomination(1);
    Press(pass, Qt::LeftButton);
    Press(pass, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);  // a plain click
    EXPECT_EQ(gs().BetAmount(1, 43), unit + unit);
    Press(pass, Qt::LeftButton, Qt::ControlModifier);  // one check off
    EXPECT_EQ(gs().BetAmount(1, 43), unit);
    // Alt takes the bet down and carries it.
    Press(pass, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(gs().BetAmount(1, 43), Money());
    // The lifted amount is kept here while it is being carried.
    EXPECT_EQ(gs().DragBetAmount, unit);
}

TEST_F(TableWindowGame, AClickOnTheOtherHalfChangesNothing) {
    // Passing false looks for the spot's code on the other half of the table, where the selected
    // player's clicks must not bet.
    const QPoint far = PixelOf(43, false);
    ASSERT_GE(far.x(), 0);
    Press(far, Qt::LeftButton);
    EXPECT_EQ(gs().BetAmount(1, 43), Money());
    // The click is ignored silently, unlike a click with nobody selected, which brings up a
    // message.
    EXPECT_TRUE(shown.empty());
}

TEST_F(TableWindowGame, AClickWithNobodySelectedExplainsAndPlacesNothing) {
    // 0 means that no seat is selected.
    gs().SelectedPlayer = 0;
    Press(PixelOf(43), Qt::LeftButton);
    EXPECT_EQ(gs().BetAmount(1, 43), Money());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Bettor Not Selected");
}

TEST_F(TableWindowGame, RightClickAndF2Roll) {
    Press(PixelOf(43), Qt::LeftButton);
    ASSERT_GT(gs().BetAmount(1, 43), Money());
    // Every finished roll passes the hook after its decisions.
    int rolls = 0;
    // Counting in the hook shows that each of the three ways to roll completes exactly one roll.
    AfterDecisionsHook() = [&rolls] { ++rolls; };
    Press(QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(rolls, 1) << LastErrorText();
    table->menuItem("mnuRollDice")->trigger();
    EXPECT_EQ(rolls, 2);
    // The key event goes straight to the window, so the test does not depend on keyboard focus.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(table.get(), &f2);
    EXPECT_EQ(rolls, 3);
    // The hook refers to the local counter, so it must be removed before the test returns; a later
    // roll would otherwise write to a variable that no longer exists.
    AfterDecisionsHook() = nullptr;
}

TEST_F(TableWindowGame, CaptionNamesAGameOtherThanTheDefault) {
    struct Case {
        const char* file;
        const char* caption;
    };
    // The caption drops the folder and adds the file name in brackets, except for an empty name or
    // exactly "default.crp". The comparison is case-sensitive, so "Default.crp" counts as a
    // different game.
    const Case cases[] = {{"", "Kestrova"},
                          {"/games/default.crp", "Kestrova"},
                          {"/games/Default.crp", "Kestrova (Default.crp)"},
                          {"/games/high roller.crp", "Kestrova (high roller.crp)"}};
    for (const Case& c : cases) {
        gs().GameFileName = c.file;
        // The caption is refreshed by the new layout, not by the change of file name itself.
        table->Relayout();
        EXPECT_EQ(table->windowTitle().toStdString(), c.caption);
    }
}

TEST_F(TableWindowGame, AResizeLaysTheTableOutAgainOnceItSettles) {
    gs().MainWindow.mnuAutoSize = -1;
    const int before = gs().TableDrawWidth;
    // Two sizes in quick succession act like a window edge being dragged; right after them the
    // picture must still have its old width.
    table->resize(1400, 900);
    table->resize(1500, 950);
    QApplication::processEvents();
    EXPECT_NE(table->tablePictures().table.Width(), table->picTable()->width());  // not yet
    // Keeps events running for 400 ms so that the delayed layout can happen. A settling delay
    // longer than this would make the checks below fail.
    QTimer::singleShot(400, qApp, [] { QApplication::exit(0); });
    QApplication::exec();
    EXPECT_EQ(table->tablePictures().table.Width(), table->picTable()->width());
    EXPECT_GT(gs().TableDrawWidth, before);
}

TEST_F(TableWindowGame, MenusCarryTheirCaptionsInTheLanguage) {
    EXPECT_EQ(table->menuItem("mnuGame")->text(), QStringLiteral("&Game"));
    EXPECT_EQ(table->menuItem("mnuRollDice")->text(),
              QStringLiteral("&Roll the dice (right mouse button)"));
    EXPECT_EQ(table->menuItem("mnuAboutCraps")->text(), QStringLiteral("&About Kestrova ..."));
    // The window has to have filled this seam; calling an empty function would throw instead of
    // failing cleanly.
    ASSERT_TRUE(static_cast<bool>(SetMenuCaptionsSeam()));
    SetMenuCaptionsSeam()(kGerman);
    // Checks only that the caption changed and is not empty, so the German wording can be edited
    // without touching this test.
    EXPECT_NE(table->menuItem("mnuRollDice")->text(),
              QStringLiteral("&Roll the dice (right mouse button)"));
    EXPECT_FALSE(table->menuItem("mnuRollDice")->text().isEmpty());
    SetMenuCaptionsSeam()(kEnglish);
    EXPECT_EQ(table->menuItem("mnuGame")->text(), QStringLiteral("&Game"));
}

TEST_F(TableWindowGame, HotKeysOpensTheHotKeysWindowOnce) {
    table->menuItem("mnuHotKeys")->trigger();
    frmHotKeys* window = HotKeysWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(gs().HotKeysFormOpen, -1);
    // A second trigger must find the open window again; the same pointer shows that no other one
    // was made.
    table->menuItem("mnuHotKeys")->trigger();
    EXPECT_EQ(HotKeysWindow(), window);
    window->close();
    // Closing only schedules the deletion. No event loop runs here to carry it out, so the pending
    // deletions are delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HotKeysWindow(), nullptr);
    EXPECT_EQ(gs().HotKeysFormOpen, 0);
}

TEST_F(TableWindowGame, ItemsOfEveryWindowAreEnabled) {
    for (const char* item :
         {"mnuRollDice", "mnuNew", "mnuOpen", "mnuSave", "mnuPlayerAdd", "mnuAboutCraps",
          "mnuAutoPlay", "mnuAutoBet", "mnuDiceRollFiles", "mnuEventsLog", "mnuSessionsLog",
          "mnuSummary", "mnuHands", "mnuHotKeys", "mnuConfigure"}) {
        EXPECT_TRUE(table->menuItem(item)->isEnabled()) << item;
    }
}

// Before a game is replaced, an unsaved one is offered for saving; Cancel stops the
// command, and a save that fails is shown and counts as not saved.
TEST_F(TableWindowGame, CancelAtTheSavePromptStopsOpen) {
    GameState& g = gs();
    // -1 marks the game as having unsaved changes, which is what brings up the save prompt.
    g.GameChanged = -1;
    g.GameFileName = Path("mine.crp");
    MessageReply cancel;
    cancel.result = MsgAnswer::Cancel;
    replies.push_back(cancel);
    table->menuItem("mnuOpen")->trigger();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Save Session");
    EXPECT_EQ(shown.back().options, 0x400140E);
    // Cancel neither saves nor discards: the game stays marked as changed and no file is written.
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_FALSE(std::filesystem::exists(Path("mine.crp")));
}

TEST_F(TableWindowGame, YesAtTheSavePromptSavesBeforeANewSession) {
    GameState& g = gs();
    g.GameChanged = -1;
    g.GameFileName = Path("mine.crp");
    MessageReply yes;
    yes.result = MsgAnswer::Yes;
    replies.push_back(yes);
    bool dialogShown = false;
    // Has to be prepared before the trigger, which blocks while the dialog is open.
    test::WhenModalShows<frmNew>([&dialogShown](frmNew& d) {
        dialogShown = true;
        d.cmdCancel->click();
    });
    table->menuItem("mnuNew")->trigger();
    // The new session itself was cancelled, yet the file exists, so the save does not depend on
    // the dialog being accepted.
    EXPECT_TRUE(std::filesystem::exists(Path("mine.crp")));
    EXPECT_TRUE(dialogShown);
}

TEST_F(TableWindowGame, AFailedSaveIsShownAndLeavesTheGameUnsaved) {
    GameState& g = gs();
    g.GameChanged = -1;
    // The folder does not exist, so the file cannot be created and the save fails.
    g.GameFileName = Path("no such folder/mine.crp");
    table->menuItem("mnuSave")->trigger();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Save Game");
    // The change mark must survive the failure, or the unsaved game could later be replaced
    // without a prompt.
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_FALSE(LastErrorText().empty());
}

}  // namespace
}  // namespace kv
