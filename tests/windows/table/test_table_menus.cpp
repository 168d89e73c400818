/*
 * Runs the table window's menu commands and clicks on its picture, then checks the game state, the
 * check marks, the messages and the windows that result. The fixture replaces the sound, help and
 * keyboard-state ports with recording ones, so a test can hold a key down while it triggers a
 * command. Menu items are found by object name and triggered directly, and a click is aimed by
 * looking up a pixel that carries the wanted spot code. Where a command would wait for a dialog or
 * an answer, the reply is arranged before the command is chosen.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QLineEdit>

#include "../ui/ui_test_support.h"
#include "autobet/editor/auto_bet_window.h"
#include "autobet/hot_keys_window.h"
#include "autoplay/auto_play_window.h"
#include "logs/events_log_window.h"
#include "logs/sessions_window.h"
#include "ports/recording_ports.h"
#include "roll/roll_pad_window.h"
#include "roll/roll_routine.h"
#include "rollfiles/dice_roll_files_window.h"
#include "rules/bet_operations.h"
#include "rules/working_bets.h"
#include "state/game_state.h"
#include "stats/stats_window.h"
#include "table/crap_table_window.h"
#include "table/new_session_window.h"
#include "table/spot_codes.h"
#include "table/table_controls.h"
#include "table/table_view.h"
#include "table/visible_table.h"
#include "table_window_fixture.h"
#include "ui/file_window.h"

namespace kv::test {
namespace {

// The window with the sound, help and keyboard-state ports recording.
class TableMenus : public TableWindowGame {
public:
    void SetUp() override {
        TableWindowGame::SetUp();
        // Installed after the base set-up, so these ports are the ones in place when the test body
        // runs.
        sound = Install<RecordingSoundPort>(&Ports::SetSound);
        help = Install<RecordingHelpPort>(&Ports::SetHelp);
        input = Install<RecordingInputPort>(&Ports::SetInput);
    }
    void TearDown() override {
        // The pad is hidden and pending events are delivered while the table window and the ports
        // are still there.
        HideRollPad();
        QApplication::processEvents();
        TableWindowGame::TearDown();
        // The ports come out last, after the base has taken its window down. They own the
        // recorders, so sound, help and input must not be used from here on.
        ports().SetSound(nullptr);
        ports().SetHelp(nullptr);
        ports().SetInput(nullptr);
    }
    // The setter is a pointer to a member function of Ports, so one helper serves all three kinds
    // of port.
    template <class T, class Setter>
    static T* Install(Setter setter) {
        auto port = std::make_unique<T>();
        // Taken before the move, which leaves the unique_ptr empty. The port registry becomes the
        // owner, and the returned pointer is for reading the record.
        T* raw = port.get();
        (ports().*setter)(std::move(port));
        return raw;
    }
    // An index picks one item of a numbered group, such as the saved views; -1 stands for an item
    // without a number.
    void Choose(const char* item, int index = -1) {
        QAction* action = table->menuItem(item, index);
        ASSERT_NE(action, nullptr) << item;
        // QAction::trigger does nothing on a disabled action, so without this check a test would
        // go on as if the command had run. A failed ASSERT here leaves this helper, not the
        // calling test.
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }
    bool Checked(const char* item) const { return table->menuItem(item)->isChecked(); }
    // Finds the menu by object name; an unknown name gives null, which the callers do not check.
    QMenu* Menu(const char* name) const {
        return table->findChild<QMenu*>(QString::fromLatin1(name));
    }
    void Click(int code, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint at = PixelOf(code);
        // A negative x means that the current layout shows no pixel of this code, so there is
        // nothing to press.
        ASSERT_GE(at.x(), 0) << "no pixel of code " << code;
        Press(at, button);
    }
    // Places a bet for player 1 through the rules instead of a click, with the amount handed over
    // in InputAmount. The check stops a refused bet from passing unnoticed as a bet that was later
    // removed.
    void Bet(int bet, int amount) {
        gs().InputAmount = Money::FromWhole(amount);
        PlaceBet(1, bet, 300, 300);
        ASSERT_GT(gs().BetAmount(1, bet), Money()) << bet;
    }

    // Not owned: valid from the end of SetUp until TearDown takes the ports out.
    RecordingSoundPort* sound = nullptr;
    RecordingHelpPort* help = nullptr;
    RecordingInputPort* input = nullptr;
};

TEST_F(TableMenus, TheActionMenuListsItsCommandsInOrder) {
    std::vector<std::string> names;
    // Separators are written as "-", so their places are compared along with the order of the
    // items.
    for (QAction* a : Menu("mnuAction")->actions()) {
        names.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
    }
    // clang-format off
    const std::vector<std::string> expected = {
        "mnuRollDice",    "mnuPassDice",      "mnuDiceRollFiles",  "mnuAutoPlay",          "mnuAutoBet",
        "-",              "mnuBuyPlaceBet",   "-",                 "mnuCallBetOn",         "mnuCallAllBetsOn",
        "mnuCallBetOff",  "mnuCallAllBetsOff", "-",                "mnuRemoveBet",         "mnuRemoveAllBets",
        "-",              "mnuFlashBets",     "mnuKeyInBetAmounts", "mnuDisplayBetAmounts", "mnuRollYourOwnNumbers",
        "mnuDisplayPropBets"};
    // clang-format on
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Menu("mnuStatistics")->actions().size(), 14);  // ten items, four separators
    EXPECT_EQ(table->menuItem("mnuCallAllBetsOff")->text(), QStringLiteral("Call a&ll bets OFF"));
    EXPECT_EQ(table->menuItem("mnuBuyPlaceBet")->shortcut(), QKeySequence(Qt::Key_F5));
    // Qt shows the text after the tab in the shortcut column of the menu, so the key is part of
    // the caption here.
    EXPECT_EQ(table->menuItem("mnuRestoreView", 7)->text(), QStringLiteral("View &7\tCtrl+7"));
    // Windows still to come stay disabled; help contents works.
    EXPECT_TRUE(table->menuItem("mnuAutoPlay")->isEnabled());
    EXPECT_TRUE(table->menuItem("mnuAutoBet")->isEnabled());
    EXPECT_TRUE(table->menuItem("mnuSummary")->isEnabled());
    EXPECT_TRUE(table->menuItem("mnuHands")->isEnabled());
    EXPECT_TRUE(table->menuItem("mnuContents")->isEnabled());
}

TEST_F(TableMenus, AClickModeArmedByTheMenuIsCancelledByTheRightClickWhichRolls) {
    Click(33);  // Place 6
    ASSERT_GT(gs().BetAmount(1, 33), Money());
    // A QImage shares its pixels only until one side is drawn on, so this copy keeps the table as
    // it was before the prompt.
    const QImage before = table->tablePictures().table.Image();
    Choose("mnuCallBetOff");
    EXPECT_EQ(gs().TableClickMode, 2);
    EXPECT_NE(table->tablePictures().table.Image(), before) << "the prompt is on the table";
    int rolls = 0;
    AfterDecisionsHook() = [&rolls] { ++rolls; };
    // One right click does both: it ends the mode without calling a bet OFF, and it rolls the dice
    // once.
    Press(QPoint(5, 5), Qt::RightButton);
    AfterDecisionsHook() = nullptr;
    EXPECT_EQ(gs().TableClickMode, 0);
    EXPECT_EQ(rolls, 1);
    // A working state of -1 means called OFF.
    EXPECT_NE(gs().BetWorkingState(1, 33), -1) << "no bet was called OFF";
}

TEST_F(TableMenus, TheNextClickOnABetCompletesTheClickMode) {
    GameState& g = gs();
    Click(33);
    Choose("mnuCallBetOn");
    Click(33);
    EXPECT_EQ(g.TableClickMode, 0);
    // 2 means called ON. The call OFF that follows does not go to -1 but back to the bet's normal
    // state for the come-out roll, so a second call would be needed to turn it off.
    EXPECT_EQ(g.BetWorkingState(1, 33), 2);
    Choose("mnuCallBetOff");
    Click(33);
    EXPECT_EQ(g.BetWorkingState(1, 33), g.WorksOnComeOut(1, 33))
        << "a call the other way is undone";
    // Buy: the Place 6 becomes the Buy 6, which the Place 6 area now stands for.
    Choose("mnuBuyPlaceBet");
    EXPECT_EQ(g.TableClickMode, 3);
    Click(33);
    EXPECT_EQ(g.BetAmount(1, 33), Money());
    // The Buy 6 is bet 39 and the Place 6 is bet 33. The amount is kept to show that the missed
    // removal below leaves the bet alone.
    const Money amount = g.BetAmount(1, 39);
    EXPECT_GT(amount, Money());
    // Remove: a click off every bet only ends the mode; the next one on the bet removes it.
    Choose("mnuRemoveBet");
    Click(kSpotTableBorder);
    EXPECT_EQ(g.TableClickMode, 0);
    EXPECT_EQ(g.BetAmount(1, 39), amount);
    Choose("mnuRemoveBet");
    // Aimed at the Place 6 area again, yet bet 39 is the one removed, because that area now stands
    // for the Buy 6.
    Click(33);
    EXPECT_EQ(g.BetAmount(1, 39), Money());
    EXPECT_EQ(g.TableClickMode, 0);
}

TEST_F(TableMenus, WithItsKeyHeldABetCommandActsUnderThePointer) {
    GameState& g = gs();
    Click(49);  // Field
    ASSERT_GT(g.BetAmount(1, 49), Money());
    // The last press was on the Field, so that is the bet under the pointer. With Delete down the
    // command removes it at once and no click mode is armed.
    input->Press(Key::Delete);
    Choose("mnuRemoveBet");
    // Released straight away, so the held key counts for this one command.
    input->Release(Key::Delete);
    EXPECT_EQ(g.BetAmount(1, 49), Money());
    EXPECT_EQ(g.TableClickMode, 0);
}

TEST_F(TableMenus, OpeningTheActionMenuTakesAPendingModeOffTheTable) {
    for (const char* menu : {"mnuAction", "mnuStatistics", "mnuHelp"}) {
        Choose("mnuRemoveBet");
        // Confirms that mode 4, remove, is armed in this round; otherwise the 0 below would prove
        // nothing.
        ASSERT_EQ(gs().TableClickMode, 4);
        // The signal is emitted by hand, which runs the handler without a popup on the screen.
        emit Menu(menu)->aboutToShow();
        EXPECT_EQ(gs().TableClickMode, 0) << menu;
    }
}

TEST_F(TableMenus, CallAllBetsOffSkipsTheLineBetsAndCallsTheSpecialMultiRollBets) {
    GameState& g = gs();
    // Switched on before the bets are placed, since 84, 89, 91 and 93 are the special bets of this
    // setting.
    g.UseSpecialPropBets = -1;
    for (int bet : {43, 33, 49, 84, 89, 91, 93}) Bet(bet, 6);
    g.BetWorkingState(1, 49) = 2;  // Field called ON
    // Drops messages from placing the bets, so the list below holds just what the command showed.
    shown.clear();
    Choose("mnuCallAllBetsOff");
    // A call moves a bet one step along OFF, normal, ON. The Place 6 goes from normal to -1, the
    // Field from 2 back to normal, and the Pass Line, bet 43, stays at 1.
    EXPECT_EQ(g.BetWorkingState(1, 33), -1);
    EXPECT_EQ(g.BetWorkingState(1, 49), g.WorksOnComeOut(1, 49))
        << "a bet called ON returns to normal";
    EXPECT_EQ(g.BetWorkingState(1, 43), 1);
    for (int bet : {84, 89, 91, 93}) EXPECT_EQ(g.BetWorkingState(1, bet), -1) << bet;
    EXPECT_TRUE(shown.empty()) << "no refusals";
    Choose("mnuCallAllBetsOn");
    // The way back is also one step: the Place 6 rises from -1 to normal, while the Field, already
    // normal, goes up to 2.
    EXPECT_EQ(g.BetWorkingState(1, 33), g.WorksOnComeOut(1, 33));
    EXPECT_EQ(g.BetWorkingState(1, 49), 2);
    EXPECT_EQ(g.BetWorkingState(1, 43), 1);
    for (int bet : {84, 89, 91, 93})
        EXPECT_EQ(g.BetWorkingState(1, bet), g.WorksOnComeOut(1, bet)) << bet;
}

TEST_F(TableMenus, RemoveAllBetsClearsTheSelectedPlayersBets) {
    for (int bet : {33, 49}) Bet(bet, 6);
    Choose("mnuRemoveAllBets");
    EXPECT_EQ(gs().BetAmount(1, 33), Money());
    EXPECT_EQ(gs().BetAmount(1, 49), Money());
    // The changed flag is the one that brings up the save prompt when a new session is started.
    EXPECT_EQ(gs().GameChanged, -1);
}

TEST_F(TableMenus, TheCentreSwitchesThePropBetLayout) {
    GameState& g = gs();
    g.UseSpecialPropBets = 0;
    g.PropBetsLayout = 1;
    // The layout was set directly in the state, so the picture must be laid out anew before a
    // pixel of the centre switch is looked up.
    table->Relayout();
    Click(kSpotCentreSwitch);
    EXPECT_EQ(g.PropBetsLayout, 2);
    Choose("mnuDisplayPropBets");
    EXPECT_EQ(g.PropBetsLayout, 1);
}

TEST_F(TableMenus, TheStickpersonSpeaksWhenClicked) {
    GameState& g = gs();
    g.StickPersonVoice = 1;
    g.StickCallFiles(1) = Path("stick1.wav");
    g.DisableAllSound = -1;
    Click(kSpotStickperson);
    EXPECT_TRUE(sound->Events().empty()) << "sound disabled";
    g.DisableAllSound = 0;
    Click(kSpotStickperson);
    // Exactly two events also shows that the click with sound disabled left nothing behind. What
    // was playing is stopped first, then the call starts without waiting for its end.
    ASSERT_EQ(sound->Events().size(), 2u);
    EXPECT_EQ(sound->Events()[0].kind, RecordingSoundPort::Event::Kind::Stop);
    EXPECT_EQ(sound->Events()[1].kind, RecordingSoundPort::Event::Kind::Async);
    EXPECT_EQ(sound->Events()[1].path, Path("stick1.wav"));
}

TEST_F(TableMenus, SavedViewsComeBackAndSwitchAutoSizeOff) {
    GameState& g = gs();
    EXPECT_TRUE(Checked("mnuAutoSize")) << "checked at start";
    // Switched off and on again to see both directions; it has to end checked, because the restore
    // below must be what switches it off.
    Choose("mnuAutoSize");
    EXPECT_EQ(g.MainWindow.mnuAutoSize, 0);
    Choose("mnuAutoSize");
    ASSERT_TRUE(Checked("mnuAutoSize"));
    ASSERT_NE(g.MainWindow.mnuAutoSize, 0);
    const int width = g.TableDrawWidth, x = g.TableOriginX, y = g.TableOriginY;
    Choose("mnuSaveView", 3);
    // The width, the origin and the angle are moved away from the saved values, so a restore that
    // skipped one of them would show.
    g.TableDrawWidth = width + 100;
    g.TableOriginX = x + 40;
    SetTableAngle(90);
    // An empty slot changes nothing: the width stays 100 wider and auto-size stays checked.
    Choose("mnuRestoreView", 5);  // never saved
    EXPECT_EQ(g.TableDrawWidth, width + 100);
    EXPECT_TRUE(Checked("mnuAutoSize"));
    Choose("mnuRestoreView", 3);
    EXPECT_EQ(g.TableDrawWidth, width);
    EXPECT_EQ(g.TableOriginX, x);
    EXPECT_EQ(g.TableOriginY, y);
    EXPECT_EQ(g.TableAngle, 0);
    // The cosine is stored beside the angle and has to follow it: 0 at 90 degrees, 1 again at 0.
    EXPECT_DOUBLE_EQ(g.TableCos, 1.0);
    // Auto-size fits the table to the window, so it cannot stay on beside a view with a size of
    // its own.
    EXPECT_FALSE(Checked("mnuAutoSize"));
    EXPECT_EQ(g.MainWindow.mnuAutoSize, 0);
}

TEST_F(TableMenus, TheDisplaySwitchesFollowTheGame) {
    GameState& g = gs();
    // Each switch turns on, then off again, in the game and in the menu's check mark.
    const struct {
        const char* menu;
        // A pointer to the member, so one loop can test flags of different names. Key-in mode has
        // its state in EnterBetVisible, not in a flag named after the menu item.
        Flag MainWindowState::*flag;
    } switches[] = {{"mnuDisplayBetAmounts", &MainWindowState::mnuDisplayBetAmounts},
                    {"mnuKeyInBetAmounts", &MainWindowState::EnterBetVisible}};
    for (const auto& s : switches) {
        Choose(s.menu);
        EXPECT_NE(g.MainWindow.*s.flag, 0) << s.menu;
        EXPECT_TRUE(Checked(s.menu)) << s.menu;
        Choose(s.menu);
        EXPECT_EQ(g.MainWindow.*s.flag, 0) << s.menu;
        EXPECT_FALSE(Checked(s.menu)) << s.menu;
    }
    // With nobody at the table key-in mode stays off.
    g.PlayerCount = 0;
    // Qt flips a checkable action before its handler runs, so a refused command must take the
    // check mark back as well as leave the flag at 0.
    Choose("mnuKeyInBetAmounts");
    EXPECT_EQ(g.MainWindow.EnterBetVisible, 0);
    EXPECT_FALSE(Checked("mnuKeyInBetAmounts"));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Key-in Bet Amounts");

    Choose("mnuFlashBets");
    EXPECT_TRUE(table->tableView().flashBets);
    // Puts the flashing into the phase in which the bets are hidden. Switching it off must also
    // reset the phase, or they would stay hidden.
    table->tableView().flashPhase = -1;
    Choose("mnuFlashBets");
    EXPECT_FALSE(table->tableView().flashBets);
    EXPECT_EQ(table->tableView().flashPhase, 0) << "the bets are shown again";
    EXPECT_FALSE(Checked("mnuFlashBets"));
}

TEST_F(TableMenus, PassTheDiceGivesThemToTheNextPlayer) {
    GameState& g = gs();
    // The second player sits in seat 3, so the dice must pass over the empty seat 2.
    g.PlayerNames(3) = "Cy";
    g.PlayerCount = 2;
    Choose("mnuPassDice");
    EXPECT_EQ(g.Shooter, 3);
    // While Auto-Roll runs the command only asks to stop it.
    g.AutoRollActive = -1;
    // 7 is the No answer of a Windows message box. The question is declined, so both the shooter
    // and Auto-Roll stay as they were.
    Reply(7);
    Choose("mnuPassDice");
    EXPECT_EQ(g.Shooter, 3);
    EXPECT_EQ(g.AutoRollActive, -1);
    // The flag was set by hand with no automatic roll behind it, so it is cleared before the
    // window is taken down.
    g.AutoRollActive = 0;
}

TEST_F(TableMenus, TheRollPadAndTheTableToolWindowToggle) {
    const struct {
        const char* item;
        // A reference, so the loop reads the flag as it stands after each command; a copy would
        // keep the value from before the first one.
        const std::int32_t& open;
    } windows[] = {{"mnuRollYourOwnNumbers", gs().RYONFormOpen},
                   {"mnuTableMove", gs().MoveFormOpen}};
    for (const auto& w : windows) {
        Choose(w.item);
        EXPECT_NE(w.open, 0) << w.item;
        EXPECT_TRUE(Checked(w.item));
        Choose(w.item);
        EXPECT_EQ(w.open, 0) << w.item;
        EXPECT_FALSE(Checked(w.item));
    }
}

TEST_F(TableMenus, HelpContentsOpensTheHelp) {
    Choose("mnuContents");
    ASSERT_EQ(help->Topics().size(), 1u);
    EXPECT_EQ(help->Topics()[0], RecordingHelpPort::kContents);
}

// The commands that open a modeless window of their own take a keyed-in amount first; a
// refused amount is the command's only effect.
TEST_F(TableMenus, WindowsOfTheActionMenuOpenOnlyAfterTheKeyedInAmountIsTaken) {
    GameState& g = gs();
    const struct {
        const char* item;
        // Asked anew each time, because the window does not exist at first and is deleted at the
        // end of the round.
        std::function<QWidget*()> window;
    } commands[] = {
        {"mnuAutoPlay", [] { return static_cast<QWidget*>(AutoPlayWindow()); }},
        {"mnuAutoBet", [] { return static_cast<QWidget*>(AutoBetWindow()); }},
        {"mnuDiceRollFiles", [] { return static_cast<QWidget*>(DiceRollFilesWindow()); }}};
    QLineEdit* box = table->controls().txtEnterBet;
    for (const auto& c : commands) {
        // The round before left 25 on the Pass Line; cleared, the bet can come only from this
        // round's command.
        g.BetAmount(1, 43) = Money();
        g.MainWindow.EnterBetVisible = -1;
        g.MainWindow.EnterBetTag = "43";
        // Brings the window in line with the state just written, so the key-in box stands on the
        // Pass Line before text is put into it.
        CallHook(hooks().ShowTable);
        box->setText(QStringLiteral("5000"));  // above the Pass Line maximum
        shown.clear();
        Choose(c.item);
        EXPECT_EQ(shown.size(), 1u) << c.item << ": the refusal";
        // The refusal ends the command before it opens its window. The same command with 25 in the
        // box then places the bet and goes on to open it.
        EXPECT_EQ(c.window(), nullptr) << c.item;
        box->setText(QStringLiteral("25"));
        Choose(c.item);
        EXPECT_EQ(g.BetAmount(1, 43), Money::FromWhole(25)) << c.item;
        ASSERT_NE(c.window(), nullptr) << c.item;
        delete c.window();
    }
}

// Holding Ctrl while choosing a command that opens a modeless window makes the table
// window its owner; a window already open comes back from the task bar.
TEST_F(TableMenus, ModelessWindowsAreOwnedByTheTableOnlyWithCtrlAndComeBackWhenMinimised) {
    const struct {
        const char* item;
        std::function<QWidget*()> window;
    } commands[] = {
        {"mnuSessionsLog", [] { return static_cast<QWidget*>(SessionsWindow()); }},
        {"mnuEventsLog", [] { return static_cast<QWidget*>(EventsLogWindow()); }},
        {"mnuDiceRollFiles", [] { return static_cast<QWidget*>(DiceRollFilesWindow()); }},
        {"mnuHotKeys", [] { return static_cast<QWidget*>(HotKeysWindow()); }},
        {"mnuAutoPlay", [] { return static_cast<QWidget*>(AutoPlayWindow()); }},
        {"mnuAutoBet", [] { return static_cast<QWidget*>(AutoBetWindow()); }}};
    for (const auto& c : commands) {
        Choose(c.item);
        ASSERT_NE(c.window(), nullptr) << c.item;
        // Without Ctrl the window has no parent, so it is not tied to the table and the test has
        // to delete it.
        EXPECT_EQ(c.window()->parentWidget(), nullptr) << c.item;
        c.window()->showMinimized();
        ASSERT_TRUE(c.window()->isMinimized()) << c.item;
        Choose(c.item);
        EXPECT_FALSE(c.window()->isMinimized()) << c.item;
        // Chosen again with Ctrl, the open window becomes the table's.
        input->Press(Key::Control);
        Choose(c.item);
        input->Release(Key::Control);
        EXPECT_EQ(c.window()->parentWidget(), table.get()) << c.item;
        // Qt hides a widget when its parent changes, so the command must show the window again
        // after making the table its owner.
        EXPECT_TRUE(c.window()->isVisible()) << c.item;
        delete c.window();
        // The window is gone now, so this covers the other path: opened afresh with Ctrl held, it
        // belongs to the table from the start.
        input->Press(Key::Control);
        Choose(c.item);
        input->Release(Key::Control);
        ASSERT_NE(c.window(), nullptr) << c.item;
        EXPECT_EQ(c.window()->parentWidget(), table.get()) << c.item;
        delete c.window();
    }
}

// Open gives the key-in box the focus back, whether or not a game was opened.
TEST_F(TableMenus, OpenGivesTheKeyInBoxTheFocus) {
    Choose("mnuKeyInBetAmounts");
    QLineEdit* box = table->controls().txtEnterBet;
    ASSERT_TRUE(box->isVisible());
    // Registered before the command, because the command does not return until the dialog is
    // closed.
    WhenModalShows<frmFile>([](frmFile& dialog) { dialog.reject(); });
    Choose("mnuOpen");
    // Asks the table window which of its widgets holds its focus, which works even when the window
    // is not the active one.
    EXPECT_EQ(table->focusWidget(), box);
}

// New goes on past a save prompt that failed: the failure is recorded and the dialog asks.
TEST_F(TableMenus, NewGoesOnPastAFailedPrompt) {
    // Fails on the save prompt alone, told by its title; other messages are answered with OK, so a
    // report of the failure does not stop the test.
    struct FailingSavePrompt : MessagePort {
        MessageReply Show(const MessageRequest& request) override {
            if (request.title == "Save Session") throw std::runtime_error("no box");
            MessageReply reply;
            reply.result = MsgAnswer::OK;
            return reply;
        }
    };
    ports().SetMessage(std::make_unique<FailingSavePrompt>());
    // Marks the session as unsaved, without which there would be no save prompt to fail.
    gs().GameChanged = -1;
    bool dialogShown = false;
    WhenModalShows<frmNew>([&dialogShown](frmNew& dialog) {
        dialogShown = true;
        // Cancelled, since the test is about reaching the dialog and not about starting a session.
        dialog.cmdCancel->click();
    });
    Choose("mnuNew");
    EXPECT_TRUE(dialogShown);
    EXPECT_NE(LastErrorText().find("Crap Table save prompt"), std::string::npos);
}

// Auto-size/center, checked again, fits the table to the window and draws it.
TEST_F(TableMenus, AutoSizeFitsTheTableAgain) {
    GameState& g = gs();
    // Auto-size is switched off first, so that choosing it below checks it again and triggers the
    // fit.
    Choose("mnuAutoSize");
    ASSERT_EQ(g.MainWindow.mnuAutoSize, 0);
    const int fitted = g.TableDrawWidth;
    // Moves the table off its fitted size, 100 narrower and 40 to the side; the fit must come back
    // to the width noted before.
    g.TableDrawWidth = fitted - 100;
    g.TableOriginX += 40;
    Choose("mnuAutoSize");
    EXPECT_EQ(g.TableDrawWidth, fitted);
    // The picture as wide as its widget shows that the table was drawn for the window's present
    // size, not just recalculated.
    EXPECT_EQ(table->tablePictures().table.Width(), table->picTable()->width());
}

// Each statistics item opens a window of its own kind. Chosen again it brings that window
// forward and opens none; with Shift held it opens a second one. Chosen with Ctrl held,
// it brings every open window of its kind back from the task bar, owned by the table.
TEST_F(TableMenus, EachStatisticsItemOpensItsOwnKindAndShiftOpensAnother) {
    const struct {
        const char* item;
        const char* kind;
    } items[] = {{"mnuSummary", "frmSummary"},     {"mnuHands", "frmHands"},
                 {"mnuBankroll", "frmBankroll"},   {"mnuRollTotals", "frmRollTotals"},
                 {"mnuRollFreqs", "frmRollFreqs"}, {"mnuBetResults", "frmBetResults"},
                 {"mnuBetTrends", "frmBetTrends"}, {"mnuCheckStacks", "frmCheckStacks"}};
    WindowRegistry& open = ports().Windows();
    // The registry may already hold other windows, so the totals are compared with this starting
    // count.
    const std::size_t before = open.Count();
    for (const auto& i : items) {
        Choose(i.item);
        EXPECT_EQ(open.Count(i.kind), 1u) << i.item;
        // The total rising by one, with one window of the right kind, rules out that a second kind
        // opened along with it.
        EXPECT_EQ(open.Count(), before + 1) << i.item << ": of no other kind";
        Choose(i.item);
        EXPECT_EQ(open.Count(i.kind), 1u) << i.item;
        input->Press(Key::Shift);
        Choose(i.item);
        input->Release(Key::Shift);
        EXPECT_EQ(open.Count(i.kind), 2u) << i.item;
        std::vector<StatsWindow*> windows;
        // The windows are gathered in a list of their own, so the loops below do not walk the
        // registry while windows are deleted.
        open.ForEachOf<StatsWindow>(i.kind, [&windows](StatsWindow& w) { windows.push_back(&w); });
        ASSERT_EQ(windows.size(), 2u) << i.item;
        // One of the two is minimised and the other left open; Ctrl must reach both and open no
        // third.
        windows[0]->showMinimized();
        input->Press(Key::Control);
        Choose(i.item);
        input->Release(Key::Control);
        EXPECT_EQ(open.Count(i.kind), 2u) << i.item;
        for (StatsWindow* w : windows) {
            EXPECT_FALSE(w->isMinimized()) << i.item;
            EXPECT_EQ(w->parentWidget(), table.get()) << i.item;
        }
        for (StatsWindow* w : windows) delete w;
        // Lets pending events run before the registry is counted; the deleted windows must be out
        // of it, or the next round would start from a wrong total.
        QApplication::processEvents();
        EXPECT_EQ(open.Count(), before) << i.item;
    }
}

// Opening a menu keeps the amount typed into the key-in box: the Statistics and the Help
// menu take it at once, the Action menu leaves it for its command.
TEST_F(TableMenus, OpeningAMenuKeepsTheKeyedInAmount) {
    GameState& g = gs();
    QLineEdit* box = table->controls().txtEnterBet;
    // The second menu gets 15 instead of 10, so an amount left over from the first cannot pass for
    // its own.
    int amount = 10;
    for (const char* menu : {"mnuStatistics", "mnuHelp"}) {
        g.BetAmount(1, 43) = Money();
        g.MainWindow.EnterBetVisible = -1;
        g.MainWindow.EnterBetTag = "43";
        CallHook(hooks().ShowTable);
        box->setText(QString::number(amount));
        emit Menu(menu)->aboutToShow();
        EXPECT_EQ(g.BetAmount(1, 43), Money::FromWhole(amount)) << menu;
        // Taking the amount places the bet but leaves the typed text in the box.
        EXPECT_EQ(box->text(), QString::number(amount)) << menu;
        amount += 5;
    }
    // The bet is cleared again while the box stays on the Pass Line, so the 30 checked at the end
    // must come from the Action menu's command.
    g.BetAmount(1, 43) = Money();
    CallHook(hooks().ShowTable);
    box->setText(QStringLiteral("30"));
    emit Menu("mnuAction")->aboutToShow();
    EXPECT_EQ(box->text(), QStringLiteral("30"));
    // The command takes the waiting 30 before it does its own work, so the bet is there once it
    // returns.
    Choose("mnuCallBetOn");
    EXPECT_EQ(g.BetAmount(1, 43), Money::FromWhole(30));
}

// The Statistics and Help menus hold their items in order under their English captions,
// with separators after Events Log, Bankroll, Roll Frequencies and Bet Trends.
TEST_F(TableMenus, TheStatisticsAndHelpMenusListTheirItemsInOrder) {
    using Items = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* menu;
        const char* title;
        Items items;
    } menus[] = {
        {"mnuStatistics",
         "&Statistics",
         {{"mnuSessionsLog", "&Sessions Log ..."},
          {"mnuEventsLog", "E&vents Log ..."},
          {"-", ""},
          {"mnuSummary", "S&ummary ..."},
          {"mnuHands", "&Hands ..."},
          {"mnuBankroll", "&Bankroll ..."},
          {"-", ""},
          {"mnuRollTotals", "Roll &Totals ..."},
          {"mnuRollFreqs", "Roll &Frequencies ..."},
          {"-", ""},
          {"mnuBetResults", "Bet R&esults ..."},
          {"mnuBetTrends", "Bet T&rends ..."},
          {"-", ""},
          {"mnuCheckStacks", "&CheckStacks ..."}}},
        {"mnuHelp",
         "&Help",
         {{"mnuContents", "&Contents ..."}, {"mnuAboutCraps", "&About Kestrova ..."}}},
    };
    for (const auto& m : menus) {
        Items listed;
        // Read from the live menu in display order; separators become a fixed pair, so a missing
        // or misplaced one fails the comparison too.
        for (QAction* a : Menu(m.menu)->actions()) {
            if (a->isSeparator())
                listed.emplace_back("-", "");
            else
                listed.emplace_back(a->objectName().toStdString(), a->text().toStdString());
        }
        EXPECT_EQ(listed, m.items) << m.menu;
        EXPECT_EQ(Menu(m.menu)->title().toStdString(), m.title);
    }
}

}  // namespace
}  // namespace kv::test
