// The keyboard of the real table window: keys sent to its table picture and to the roll
// pad end in the one handler and run the window's commands.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "roll/random_generators.h"
#include "roll/roll_pad_window.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "roll/seed_random_generators.h"
#include "state/game_state.h"
#include "state/players.h"
#include "table/crap_table_window.h"
#include "table/table_keyboard.h"
#include "table/virtual_keys.h"
#include "table_window_fixture.h"

namespace kv {
namespace {

// Seats 2, 4 and 6 are taken and the ones between are empty, so stepping over the seats has gaps
// to skip. The tests start with seat 4 selected, tool 1 and seat 2 as shooter.
class TableWindowKeys : public test::TableWindowBase {
public:
    void SetUp() override {
        TableWindowBase::SetUp();
        for (int seat : {2, 4, 6})
            Seat(seat, seat == 2 ? "C" : seat == 4 ? "E" : "G", 1000);  // named by seat
        GameState& g = gs();
        g.Shooter = g.OriginalShooter = 2;
        g.SelectedPlayer = 4;
        g.SelectedTool = 1;
        // The seats and selections were written straight into the game state, so the table is laid
        // out again before the first key arrives.
        table->Relayout();
    }
    void TearDown() override {
        // The F12 test leaves the roll pad open; it is hidden while the table window still exists.
        HideRollPad();
        TableWindowBase::TearDown();
    }
    // sendEvent delivers the press before it returns, so a check can follow on the next line. It
    // goes to the given widget whatever has the focus, and no key release follows.
    void Key(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(target, &press);
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Key(table->picTable(), key, mods);
    }
};

TEST_F(TableWindowKeys, FunctionKeysRunTheMenuCommands) {
    int rolls = 0;
    // The hook holds a reference to the local counter, so it must be cleared before the test ends;
    // a later roll would otherwise write to a variable that is gone.
    AfterDecisionsHook() = [&rolls] { ++rolls; };
    Key(Qt::Key_F2);
    Key(Qt::Key_F2, Qt::ShiftModifier);
    Key(Qt::Key_F2, Qt::ControlModifier);
    Key(Qt::Key_F2, Qt::AltModifier);
    // Four presses give three rolls: one of the modifier combinations is not taken as the roll
    // command.
    EXPECT_EQ(rolls, 3) << LastErrorText();
    AfterDecisionsHook() = nullptr;

    Key(Qt::Key_F11);
    // Flags in the game state use -1 for on and 0 for off. The menu's check mark is tested beside
    // the flag because the two are kept separately.
    EXPECT_EQ(gs().MainWindow.mnuDisplayBetAmounts, -1);
    EXPECT_TRUE(table->menuItem("mnuDisplayBetAmounts")->isChecked());
    Key(Qt::Key_F11);
    EXPECT_EQ(gs().MainWindow.mnuDisplayBetAmounts, 0);
    Key(Qt::Key_Space);
    EXPECT_TRUE(table->menuItem("mnuFlashBets")->isChecked());
    // The command is a toggle, so if Shift+Space ran it too, the check mark would be gone here.
    Key(Qt::Key_Space, Qt::ShiftModifier);  // only without modifiers
    EXPECT_TRUE(table->menuItem("mnuFlashBets")->isChecked());
    // A command whose window is still to come does nothing.
    Key(Qt::Key_F3);
    EXPECT_TRUE(shown.empty());
}

TEST_F(TableWindowKeys, TabAndTheArrowsStepOverTheSeats) {
    GameState& g = gs();
    // Tab steps towards the lower numbers and wraps from 1 to 8: from 4 past 3 to 2, then on to 6.
    Key(Qt::Key_Tab);
    EXPECT_EQ(g.SelectedPlayer, 2);
    Key(Qt::Key_Tab);
    EXPECT_EQ(g.SelectedPlayer, 6);  // past the empty seats 1, 8 and 7
    g.SelectedPlayer = 4;
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g.SelectedPlayer, 6);
    // Up goes the way of Shift+Tab, from 6 through 7, 8 and 1 to 2; Down goes back the way of Tab.
    Key(Qt::Key_Up);
    EXPECT_EQ(g.SelectedPlayer, 2);
    Key(Qt::Key_Down);
    EXPECT_EQ(g.SelectedPlayer, 6);
    // The focus stays on the table.
    EXPECT_TRUE(table->picTable()->hasFocus() || QApplication::focusWidget() == nullptr);
}

TEST_F(TableWindowKeys, ArrowsAndDigitsPickTheTool) {
    GameState& g = gs();
    // The tools form a ring of seven: Left from 1 gives 7, and two steps right give 1 and then 2.
    Key(Qt::Key_Left);
    EXPECT_EQ(g.SelectedTool, 7);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(g.SelectedTool, 2);
    Key(Qt::Key_4);
    EXPECT_EQ(g.SelectedTool, 4);
    Key(Qt::Key_At, Qt::ShiftModifier);  // Shift+2 saves a view; no tool
    Key(Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(g.SelectedTool, 4);
}

TEST_F(TableWindowKeys, ArrowsMoveTheShownKeyInBox) {
    GameState& g = gs();
    g.MainWindow.EnterBetVisible = -1;
    g.MainWindow.EnterBetTag = "33";
    Key(Qt::Key_Down);  // seat 4 stands along the side: onto the Come box
    EXPECT_EQ(g.MainWindow.EnterBetTag, "45");
    // The bet the box came from is kept, and Up then lands on 33 again.
    EXPECT_EQ(g.KeyInReturnBet, 33);
    Key(Qt::Key_Up);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "33");
    // While the key-in box is shown, Up and Down move the box and leave the seat and the tool
    // alone.
    EXPECT_EQ(g.SelectedPlayer, 4);
    EXPECT_EQ(g.SelectedTool, 1);
}

TEST_F(TableWindowKeys, TheRollPadPassesItsKeysOn) {
    GameState& g = gs();
    Key(Qt::Key_F12);
    frmRYON* pad = RollPadWindow();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->isVisible());
    int rolls = 0;
    AfterDecisionsHook() = [&rolls] { ++rolls; };
    Key(pad, Qt::Key_F2);
    EXPECT_EQ(rolls, 1) << LastErrorText();
    AfterDecisionsHook() = nullptr;
    // Tab sent to the pad steps from seat 4 to 2, just as it does on the table.
    Key(pad, Qt::Key_Tab);
    EXPECT_EQ(g.SelectedPlayer, 2);
    // Arrows and tool digits act only for the table.
    Key(pad, Qt::Key_Right);
    Key(pad, Qt::Key_3);
    // Had the pad passed them on, Right would have given tool 2 and the digit tool 3.
    EXPECT_EQ(g.SelectedTool, 1);
}

// The expected numbers are Windows virtual key codes. Qt reports the shifted character, so
// Key_Exclam must lead back to the digit key 1, code 49, while the keypad modifier moves 7 from
// the digit row to 96 + 7 = 103.
TEST(VirtualKeys, QtKeysBecomeThePlatformsCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        int code;
    };
    // clang-format off
    const Case cases[] = {
        {Qt::Key_F2, Qt::NoModifier, 113},     {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Left, Qt::NoModifier, 37},    {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9}, {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_P, Qt::NoModifier, 80},       {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_7, Qt::KeypadModifier, 103},  {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Control, Qt::ControlModifier, 17}, {Qt::Key_Menu, Qt::NoModifier, 255},
        // A punctuation key is one code whatever the Shift state; the number pad's its own.
        {Qt::Key_Minus, Qt::NoModifier, 189},  {Qt::Key_Underscore, Qt::ShiftModifier, 189},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Period, Qt::NoModifier, 190}, {Qt::Key_Greater, Qt::ShiftModifier, 190},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Equal, Qt::NoModifier, 187},  {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Comma, Qt::NoModifier, 188},  {Qt::Key_Less, Qt::ShiftModifier, 188},
        {Qt::Key_Slash, Qt::NoModifier, 191},  {Qt::Key_Question, Qt::ShiftModifier, 191},
        {Qt::Key_Semicolon, Qt::NoModifier, 186}, {Qt::Key_Colon, Qt::ShiftModifier, 186},
        {Qt::Key_QuoteLeft, Qt::NoModifier, 192}, {Qt::Key_AsciiTilde, Qt::ShiftModifier, 192},
        {Qt::Key_BracketLeft, Qt::NoModifier, 219}, {Qt::Key_BraceLeft, Qt::ShiftModifier, 219},
        {Qt::Key_Backslash, Qt::NoModifier, 220}, {Qt::Key_Bar, Qt::ShiftModifier, 220},
        {Qt::Key_BracketRight, Qt::NoModifier, 221}, {Qt::Key_BraceRight, Qt::ShiftModifier, 221},
        {Qt::Key_Apostrophe, Qt::NoModifier, 222}, {Qt::Key_QuoteDbl, Qt::ShiftModifier, 222},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyCode(c.qtKey, c.mods), c.code) << c.qtKey;
    // 5 is the bits 1 and 4 together, for Shift and Alt; the keypad flag, which Qt also counts as
    // a modifier, adds nothing.
    EXPECT_EQ(ShiftSet(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier), 5);
}

}  // namespace
}  // namespace kv
