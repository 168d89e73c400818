/*
 * Feeds key codes and modifier bits (1 Shift, 2 Ctrl, 4 Alt) to FormKeyDown and checks what comes
 * out. The handler reaches the window only through the callbacks in TableKeyboardCalls, so the
 * fixture records menu clicks and focus changes there and decides which window seems active. A key
 * first has to pass the guards of a running or stopped game, then it cancels a click mode and
 * commits a typed amount, and only then does its own work. The hot-key tests add script files on
 * disk and follow one from the key through reading and compiling to the run, including the state
 * that must be put back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "autobet/auto_bet_compiler.h"
#include "autobet/script_file.h"
#include "autobet/script_store.h"
#include "roll/roll_services.h"
#include "rules/bet_operations.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"
#include "table/table_keyboard.h"

namespace kv {
namespace {

// The handler with the window's side recorded: the menu commands it clicks, the focus
// changes, and which window is active.
class TableKeyboard : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        // These tables of callbacks outlive a test. They are emptied before each one and again in
        // TearDown, because the callbacks the tests install capture the fixture or local variables
        // that are gone by the next test.
        rollServices() = RollServices{};
        betTableSeams() = BetTableSeams{};
        autoBetEditorCalls() = AutoBetEditorCalls{};
        hooks().ShowTable = [this] { ++composed; };
        // A negative index stands for a menu item that is not part of an array and is recorded by
        // name alone; the others read like mnuSaveView(2).
        calls.MenuClick = [this](const std::string& item, int index) {
            clicked.push_back(index < 0 ? item : item + "(" + std::to_string(index) + ")");
        };
        calls.ActiveWindow = [this] { return active; };
        calls.RollPadVisible = [this] { return padVisible; };
        calls.FocusTable = [this] { focus.push_back("table"); };
        calls.FocusRollPad = [this] { focus.push_back("pad"); };
        Seat(1, "Ann");
        gs().SelectedPlayer = 1;
        gs().SelectedTool = 1;
    }
    void TearDown() override {
        rollServices() = RollServices{};
        betTableSeams() = BetTableSeams{};
        autoBetEditorCalls() = AutoBetEditorCalls{};
        FreshGame::TearDown();
    }
    // Puts a player with a bankroll of 1000 in a seat. The seat is cleared first so that nothing
    // of a former player stays.
    void Seat(int seat, const std::string& name) {
        ClearPlayer(seat);
        gs().PlayerNames(seat) = name;
        SetPlayerBankroll(seat, Money::FromWhole(1000));
        int count = 0;
        // Counts the names over all eight seats instead of adding one, so seating someone in a
        // taken seat leaves PlayerCount right.
        for (int s = 1; s <= 8; ++s) count += gs().PlayerNames(s).empty() ? 0 : 1;
        gs().PlayerCount = count;
    }
    // Presses a key; gives the commands it clicked.
    std::vector<std::string> Press(int key, int shift = 0) {
        // Emptied for each key, so the result holds the clicks of this press only. The focus list
        // is not emptied and gathers over a whole test.
        clicked.clear();
        FormKeyDown(key, shift, calls);
        return clicked;
    }

    TableKeyboardCalls calls;
    std::vector<std::string> clicked;
    std::vector<std::string> focus;
    // Tests change these two to move the keyboard to another window or to put the roll pad on the
    // screen; the callbacks read them at each key.
    KeyWindow active = KeyWindow::Table;
    bool padVisible = false;
    int composed = 0;
};

using Clicks = std::vector<std::string>;

TEST_F(TableKeyboard, KeysRunTheirMenuCommands) {
    struct Case {
        int key, shift;
        Clicks expected;
    };
    const Case cases[] = {
        {kKeyF(2), 0, {"mnuRollDice"}},
        {kKeyF(2), 1, {"mnuRollDice"}},
        {kKeyF(2), 2, {"mnuRollDice"}},
        {kKeyF(2), 4, {}},  // Alt ends every key
        {kKeyF(3), 0, {"mnuAutoPlay"}},
        {kKeyF(4), 0, {"mnuAutoBet"}},
        {kKeyF(5), 0, {"mnuBuyPlaceBet"}},
        {kKeyF(6), 0, {"mnuCallBetOn"}},
        {kKeyF(6), 1, {"mnuCallAllBetsOn"}},
        {kKeyF(6), 2, {"mnuCallBetOn"}},
        {kKeyF(7), 0, {"mnuCallBetOff"}},
        {kKeyF(7), 1, {"mnuCallAllBetsOff"}},
        {kKeyF(8), 0, {"mnuDiceRollFiles"}},
        {kKeyF(9), 0, {"mnuKeyInBetAmounts"}},
        {kKeyF(11), 0, {"mnuDisplayBetAmounts"}},
        {kKeyF(12), 0, {"mnuRollYourOwnNumbers"}},
        {kKeyF(1), 0, {}},
        {kKeyF(10), 0, {}},
        {kKeyDelete, 0, {"mnuRemoveBet"}},
        {kKeyDelete, 1, {"mnuRemoveAllBets"}},
        {kKeyDelete, 2, {"mnuRemoveBet"}},
        {'P', 0, {"mnuPassDice"}},
        {'P', 1, {}},
        {'Z', 0, {"mnuTableMove"}},
        {kKeySpace, 0, {"mnuFlashBets"}},
        {'C', 0, {"mnuDisplayPropBets"}},
        {'C', 2, {}},  // Ctrl+C without a hot key
        {'2', 1, {"mnuSaveView(2)"}},
        {'0', 1, {"mnuSaveView(0)"}},
        {'2', 2, {"mnuRestoreView(2)"}},
        {'9', 2, {"mnuRestoreView(9)"}},
        {'2', 4, {}},
        {kKeyEscape, 0, {}},
        {'Q', 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Press(c.key, c.shift), c.expected) << "key " << c.key << " shift " << c.shift;
    }
}

TEST_F(TableKeyboard, DigitsTakeAToolOnlyWithoutModifiers) {
    Press('2');
    EXPECT_EQ(gs().SelectedTool, 2);
    Press('5');
    EXPECT_EQ(gs().SelectedTool, 5);
    // There is no digit for a tool above 5, so 6 leaves the last choice standing.
    Press('6');
    EXPECT_EQ(gs().SelectedTool, 5);
    // Shift and Ctrl with a digit belong to the saved views and Alt ends the key, so none of the
    // three may take tool 3.
    Press('3', 4);
    Press('3', 1);
    Press('3', 2);
    EXPECT_EQ(gs().SelectedTool, 5);
    gs().MainWindow.EnterBetVisible = -1;  // the digits belong to the key-in box
    Press('1');
    EXPECT_EQ(gs().SelectedTool, 5);
}

TEST_F(TableKeyboard, ArrowsWalkTheTools) {
    GameState& g = gs();
    g.SelectedTool = 5;
    std::vector<int> left;
    for (int i = 0; i < 9; ++i) {
        Press(kKeyLeft);
        left.push_back(g.SelectedTool);
    }
    // The tools form a ring of nine without a 6: going left, 1 is followed by 7, the numbers then
    // climb to 10, and 10 closes the ring at 5. Right walks the same ring backwards, so nine
    // presses either way end where they began.
    EXPECT_EQ(left, (std::vector<int>{4, 3, 2, 1, 7, 8, 9, 10, 5}));
    std::vector<int> right;
    for (int i = 0; i < 9; ++i) {
        Press(kKeyRight);
        right.push_back(g.SelectedTool);
    }
    EXPECT_EQ(right, (std::vector<int>{10, 9, 8, 7, 1, 2, 3, 4, 5}));
    struct Case {
        int tool, left, right;
    };
    // Tools 990 to 992 lie outside the ring and lead back into it: left goes 990, 991, 992, 7 and
    // right goes 992, 991, 990, 1. From 0, left stays at 0 and right takes tool 1.
    for (const Case c :
         {Case{990, 991, 1}, Case{991, 992, 990}, Case{992, 7, 991}, Case{0, 0, 1}}) {
        EXPECT_EQ(ArrowKeyTool(c.tool, false), c.left) << c.tool;
        EXPECT_EQ(ArrowKeyTool(c.tool, true), c.right) << c.tool;
    }
}

TEST_F(TableKeyboard, TabStepsOverTheEmptySeats) {
    GameState& g = gs();
    // The fixture seated Ann here. With her gone the taken seats are 2, 4 and 6, each with empty
    // seats between.
    ClearPlayer(1);
    g.PlayerNames(1).clear();
    Seat(2, "Bo");
    Seat(4, "Di");
    Seat(6, "Flo");
    struct Case {
        int from, key, shift, to;
    };
    // Tab and Down go to the next lower taken seat, Shift+Tab and Up to the next higher one, and
    // both wrap: from 2 Tab reaches 6, from 6 Shift+Tab reaches 2.
    const Case cases[] = {
        {4, kKeyTab, 0, 2},  {4, kKeyTab, 1, 6}, {2, kKeyTab, 0, 6}, {6, kKeyTab, 1, 2},
        {4, kKeyDown, 0, 2}, {4, kKeyUp, 0, 6},  {4, kKeyTab, 3, 4},  // Shift+Ctrl+Tab stays
    };
    for (const Case& c : cases) {
        g.SelectedPlayer = c.from;
        const int before = composed;
        Press(c.key, c.shift);
        EXPECT_EQ(g.SelectedPlayer, c.to) << c.from << " key " << c.key << " shift " << c.shift;
        EXPECT_GT(composed, before);
    }
    // One player alone: Tab and the arrows leave the seat.
    ClearPlayer(2);
    ClearPlayer(6);
    g.PlayerNames(2).clear();
    g.PlayerNames(6).clear();
    // Set by hand, since only Seat counts the players anew in this fixture.
    g.PlayerCount = 1;
    g.SelectedPlayer = 4;
    Press(kKeyTab);
    Press(kKeyDown);
    EXPECT_EQ(g.SelectedPlayer, 4);
}

TEST_F(TableKeyboard, TheKeyInBoxStaysOnTheSameRailSlot) {
    GameState& g = gs();
    Seat(3, "Cy");
    Seat(5, "Eve");
    g.SelectedPlayer = 3;
    g.RailStacks(5, 3) = 110;
    // The box holds the stack in seat 3's third slot. After Shift+Tab to seat 5 it must hold the
    // stack in that seat's third slot, 110.
    g.MainWindow.EnterBetTag = std::to_string(g.RailStacks(3, 3));
    Press(kKeyTab, 1);
    EXPECT_EQ(g.SelectedPlayer, 5);
    EXPECT_EQ(g.MainWindow.EnterBetTag, std::to_string(g.RailStacks(5, 3)));
}

TEST_F(TableKeyboard, ModifierKeysAloneChangeNothing) {
    GameState& g = gs();
    g.TableClickMode = 3;
    g.AutoRollActive = -1;
    // A stamp of -1 lies below any value the handler writes, so the check for 0 or more at the end
    // proves that it was set anew.
    g.AutoRollTimeStamp = -1;
    for (int key : {kKeyShift, kKeyControl, kKeyAlt}) Press(key);
    EXPECT_EQ(g.TableClickMode, 3);
    EXPECT_EQ(composed, 0);
    // Any other key cancels the click mode and postpones the next automatic roll.
    Press('Q');
    EXPECT_EQ(g.TableClickMode, 0);
    EXPECT_EQ(composed, 1);
    EXPECT_GE(g.AutoRollTimeStamp, 0);
}

TEST_F(TableKeyboard, TheRunningGameGuardsEveryKey) {
    GameState& g = gs();
    // The three guards are switched on one at a time. Each one lets no menu click through and adds
    // one message, so the count goes 1, 2, 3.
    g.HyperDriveActive = -1;
    EXPECT_TRUE(Press(kKeyF(2)).empty());
    ASSERT_EQ(shown.size(), 1u);
    g.HyperDriveActive = 0;
    g.AutoBetsRunning = -1;
    // Queues the answer to the question asked while auto-bets run; with this answer the key is
    // still dropped.
    Reply(7);
    EXPECT_TRUE(Press(kKeyF(2)).empty());
    ASSERT_EQ(shown.size(), 2u);
    g.AutoBetsRunning = 0;
    g.StoppedByPlayer = 1;
    // A click mode is left on to show the order: the guard comes before the step that cancels the
    // mode, so a refused key leaves it as it was.
    g.TableClickMode = 1;
    EXPECT_TRUE(Press(kKeyF(2)).empty());
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(g.TableClickMode, 1);  // the key was not taken
}

TEST_F(TableKeyboard, EscapeStopsTheRecorder) {
    int stopped = 0;
    rollServices().StopRollFileActivity = [&stopped] { ++stopped; };
    gs().TableClickMode = 2;
    Press(kKeyEscape);
    // With no recorder mode set, Escape only cancels the click mode, as other keys do.
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(gs().TableClickMode, 0);
    gs().RecorderMode = 1;
    Press(kKeyEscape);
    EXPECT_EQ(stopped, 1);
}

TEST_F(TableKeyboard, ATypedAmountIsCommittedFirstAndARefusalStopsTheKey) {
    GameState& g = gs();
    std::string boxText = "25";
    betTableSeams().KeyInBoxText = [&boxText] { return boxText; };
    betTableSeams().SetKeyInBoxText = [&boxText](const std::string& t) { boxText = t; };
    g.MainWindow.EnterBetVisible = -1;
    g.MainWindow.EnterBetTag = "43";
    // The 25 in the box goes to bet 43, named by the tag, before the menu click. Done the other
    // way round, the dice would roll without the bet.
    EXPECT_EQ(Press(kKeyF(2)), Clicks{"mnuRollDice"});
    EXPECT_EQ(g.BetAmount(1, 43), Money::FromWhole(25));
    // More than the bankroll: the bet rules answer with a message, and the dice are not
    // rolled.
    boxText = "5000000";
    EXPECT_TRUE(Press(kKeyF(2)).empty());
    EXPECT_FALSE(g.MsgText.empty());
    EXPECT_FALSE(shown.empty());
}

TEST_F(TableKeyboard, TheRollPadTakesCommandsButNotArrowsOrTools) {
    active = KeyWindow::RollPad;
    // Function keys and view keys work from the roll pad as well. Right and 3 do not, so the tool
    // is still the 1 set by the fixture.
    EXPECT_EQ(Press(kKeyF(2)), Clicks{"mnuRollDice"});
    EXPECT_EQ(Press('4', 1), Clicks{"mnuSaveView(4)"});
    Press(kKeyRight);
    Press('3');
    EXPECT_EQ(gs().SelectedTool, 1);
    active = KeyWindow::Other;  // the zoom/rotate/move window
    Press(kKeyRight);
    EXPECT_EQ(gs().SelectedTool, 2);
}

TEST_F(TableKeyboard, CtrlTabMovesTheFocusBetweenTableAndRollPad) {
    // Ctrl+Tab needs a visible roll pad. After that the active window decides the direction: from
    // the table to the pad, from the pad to the table.
    Press(kKeyTab, 2);
    EXPECT_TRUE(focus.empty());  // no roll pad on the screen
    padVisible = true;
    Press(kKeyTab, 2);
    active = KeyWindow::RollPad;
    Press(kKeyTab, 2);
    EXPECT_EQ(focus, (std::vector<std::string>{"pad", "table"}));
}

TEST_F(TableKeyboard, ArrowsMoveTheKeyInBoxWhileItIsShown) {
    GameState& g = gs();
    int placed = 0;
    rollServices().PositionBetEntryBox = [&placed] { ++placed; };
    g.MainWindow.EnterBetVisible = -1;
    g.MainWindow.EnterBetTag = "8";
    // While the box is shown the arrows walk it over the bets, not the tools: Left goes from 8 to
    // 7 and Up from 7 to 13. Each step places the box once, and the tool stays at 1.
    Press(kKeyLeft);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "7");
    Press(kKeyUp);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "13");
    EXPECT_EQ(placed, 2);
    EXPECT_EQ(g.SelectedTool, 1);
    EXPECT_TRUE(Press('Z').size() == 1);  // letters still run their commands
}

// Hot keys: Ctrl and a letter run the auto-bet file the hot-key table gives the letter.
class HotKeys : public TableKeyboard {
public:
    void SetUp() override {
        TableKeyboard::SetUp();
        GameState& g = gs();
        // Rows count from 1, so two hot keys need a size of three. A row holds the letter, the
        // file path, a name and a flag after its first field.
        g.HotKeys.resize(3);
        g.HotKeys[1] = {"", "F", Path("field.txt"), "Field", "-1"};
        g.HotKeys[2] = {"", "G", Path("missing.txt"), "Gone", "0"};
        g.HotKeyCount = 2;
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before a key is pressed. The file for G is deliberately not written.
        std::ofstream(Path("field.txt")) << "bet 5 on field\n";
        // Editor player 3 and a script for seat 1 stand for the user's own work. A hot key borrows
        // the script machinery and must leave both as they are.
        g.AutoBetEditPlayer = 3;
        g.ScriptLines(1) = {"", "bet 1 on pass line"};
    }
    // The script files are read by the program's reader; a run notes what it saw.
    void InstallScripts() {
        // The state is copied while the run is under way, because the handler sets these fields
        // back before the key press returns and a test could not see them afterwards.
        rollServices().RunAutoBets = [this] {
            runs.push_back({gs().InitializingScripts, gs().AutoBetEditPlayer, gs().HotKeyRunning});
        };
    }
    struct Run {
        int initializing, editPlayer, hotKeyRunning;
    };
    std::vector<Run> runs;
};

TEST_F(HotKeys, AMissingFileIsNamedAndChangesNoScript) {
    InstallScripts();
    // Marked as compiled, so the test can tell that a missing file stops the key before the seats'
    // program is given up.
    gs().AutoBetsCompiled = -1;
    Press('G', 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Hot-Key");
    EXPECT_EQ(shown[0].helpId, 110);
    EXPECT_EQ(
        shown[0].text,
        "The Auto-Bet file defined for that Hot-Key was not found in the specified location.\r\r"
        "Please check the path and file name on the Hot-Key screen.");
    EXPECT_TRUE(runs.empty());
    // No line of a hot-key script was loaded under player 0, and seat 1 still has both of its
    // entries.
    EXPECT_EQ(gs().ScriptLines(0).size(), 0u);
    EXPECT_EQ(gs().ScriptLines(1).size(), 2u);
    // The missing file is the handler's run-time error; the seats' program stays compiled.
    EXPECT_EQ(LastErrorText(), "File not found, Error #53\r occurred at: picTable_KeyDown");
    EXPECT_EQ(gs().AutoBetsCompiled, -1);
    EXPECT_EQ(gs().HotKeyRunning, 0);
}

TEST_F(HotKeys, AScriptRunsOnceAsAnInitialisation) {
    InstallScripts();
    Press('F', 2);
    // The text after the check is built only if the check fails, so shown[0] is not read while the
    // list is empty.
    EXPECT_TRUE(shown.empty()) << shown[0].text;
    ASSERT_EQ(runs.size(), 1u);
    // During the run all three differ from their resting state: initializing is on, the edit
    // player is 0 instead of 3, and the hot key is marked as running.
    EXPECT_EQ(runs[0].initializing, -1);
    EXPECT_EQ(runs[0].editPlayer, 0);
    EXPECT_EQ(runs[0].hotKeyRunning, -1);
    const GameState& g = gs();
    EXPECT_EQ(g.InitializingScripts, 0);
    EXPECT_EQ(g.AutoBetEditPlayer, 3);
    EXPECT_EQ(g.AutoBetsCompiled, 0);  // the seats' scripts are compiled before the next roll
    // The compiler keeps a flag of its own beside the one in the game state. Both must be off, or
    // the next roll could use the hot key's program for the seats.
    EXPECT_FALSE(autobet::AutoBetCompile().AutoBetsCompiled);
    EXPECT_EQ(g.HotKeyRunning, 0);
    // A letter without a row, and Ctrl+letter while a hot key runs, are no hot keys.
    Press('H', 2);
    // A hot key already running blocks another, which keeps a script from being started inside a
    // script. The count stays at the one run from before.
    gs().HotKeyRunning = -1;
    Press('F', 2);
    EXPECT_EQ(runs.size(), 1u);
}

// The open Auto-Bet window is told to show its player again after a hot key; a closed
// one is left alone.
TEST_F(HotKeys, TheOpenAutoBetWindowShowsItsPlayerAgain) {
    InstallScripts();
    int shownAgain = 0;
    autoBetEditorCalls().ShowEditorPlayer = [&shownAgain] { ++shownAgain; };
    // The script runs in both cases, as the two runs at the end show; only the call to the editor
    // depends on the window being open.
    gs().AutoBetFormOpen = 0;
    Press('F', 2);
    EXPECT_EQ(shownAgain, 0);
    gs().AutoBetFormOpen = -1;
    Press('F', 2);
    EXPECT_EQ(shownAgain, 1);
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(HotKeys, AScriptThatDoesNotCompileRunsNothing) {
    InstallScripts();
    // Replaces the good script with one that names no known bet. The file is found and read, so
    // the message is the compiler's own and not the hot-key one.
    std::ofstream(Path("field.txt")) << "bet 5 on zebra\n";
    Press('F', 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Auto-Bet Script Error");
    EXPECT_TRUE(runs.empty());
    // Unlike a missing file, a failed compile has already touched the program, so the seats'
    // scripts count as not compiled. The editor is back on player 3.
    EXPECT_EQ(gs().AutoBetsCompiled, 0);
    EXPECT_EQ(gs().AutoBetEditPlayer, 3);
}

// Every error of a hot-key run gets the hot-key message; the run cut short leaves the
// seats' scripts to be compiled again and the editor on its own player.
TEST_F(HotKeys, AFailingRunNamesItsErrorAndRestoresTheSeats) {
    InstallScripts();
    // Takes the place of the recorder installed above, so the failure comes from inside the run,
    // after the file was read and compiled.
    rollServices().RunAutoBets = [] { throw std::runtime_error("boom"); };
    Press('F', 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Hot-Key");
    EXPECT_EQ(shown[0].helpId, 110);
    EXPECT_EQ(shown[0].options, 1);
    EXPECT_EQ(
        shown[0].text,
        "The Auto-Bet file defined for that Hot-Key was not found in the specified location.\r\r"
        "Please check the path and file name on the Hot-Key screen.");
    // Only the form of the error text is checked, not its number; the place named is the same as
    // for a missing file.
    EXPECT_NE(LastErrorText().find(", Error #"), std::string::npos);
    EXPECT_NE(LastErrorText().find("\r occurred at: picTable_KeyDown"), std::string::npos);
    const GameState& g = gs();
    // The exception skips the normal end of the run, so these checks show that the clean-up
    // happens on that way out too. With HotKeyRunning left on, no further hot key would start.
    EXPECT_EQ(g.AutoBetsCompiled, 0);
    EXPECT_EQ(g.InitializingScripts, 0);
    EXPECT_EQ(g.AutoBetEditPlayer, 3);
    EXPECT_EQ(g.HotKeyRunning, 0);
}

// A hot key's file that is there but that the program's reader refuses (here too large
// to be a script) is named: the key does not seem to run a script that never ran.
TEST_F(HotKeys, AFileTheReaderRefusesIsNamed) {
    InstallScripts();
    // One byte over the limit is enough. The start of the file is still the valid script, so its
    // size alone is what the reader refuses.
    std::filesystem::resize_file(Path("field.txt"), kMaxScriptFileBytes + 1);
    Press('F', 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Hot-Key");
    EXPECT_EQ(
        shown[0].text.rfind("The Auto-Bet file defined for that Hot-Key could not be read:\r\r" +
                                Path("field.txt") + "\r\r",
                            0),
        0u);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(gs().HotKeyRunning, 0);
}

}  // namespace
}  // namespace kv
