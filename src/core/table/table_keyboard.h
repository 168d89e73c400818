// The table window's keyboard: every key pressed in the table window, its table picture,
// status boxes and key-in box, and in the roll pad and the zoom/rotate/move windows ends
// in FormKeyDown. It guards the running game, commits a half-typed key-in amount and
// then runs the menu command the key stands for, a hot-key script, a saved view, a tool
// or seat change, or a move of the key-in box.
//
// Keys are the platform's virtual key codes; the modifier set is 1 Shift, 2 Ctrl, 4 Alt.
#pragma once

#include <functional>
#include <string>

#include "table/keyin_navigation.h"

namespace kv {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyControl = 17;
inline constexpr int kKeyAlt = 18;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKey0 = 48;
inline constexpr int kKey9 = 57;
inline constexpr int kKeyA = 65;
inline constexpr int kKeyZ = 90;
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF12 = 123;
inline constexpr int kKeyF(int n) { return kKeyF1 + n - 1; }
// A key the handler knows nothing of (it still counts as a key pressed).
inline constexpr int kKeyOther = 255;

// Which window the user is working in when the key arrives.
enum class KeyWindow { Table, RollPad, Other };

// What the handler asks of the windows.
struct TableKeyboardCalls {
    // The Click of a menu command of the table window by its control name (index -1 for
    // a single item, else the element of a control array).
    std::function<void(const std::string& item, int index)> MenuClick;
    // The active window of the application.
    std::function<KeyWindow()> ActiveWindow;
    std::function<bool()> RollPadVisible;
    std::function<void()> FocusTable;
    std::function<void()> FocusRollPad;
};

// The keyboard handler (Form_KeyDown of the table window). keyCode is written back only
// when an arrow key is turned for a rotated table. Records its run-time errors as
// "picTable_KeyDown".
void FormKeyDown(int& keyCode, int& shift, const TableKeyboardCalls& calls);

// The tool an arrow key puts in the selected player's hand: Left runs 5, 4, 3, 2, 1, 7,
// 8, 9, 10 and then 5 again, Right the other way; Buy, call OFF and call ON are left but
// never entered. No tool (0): Right gives 1, Left leaves it.
int ArrowKeyTool(int tool, bool right);

// The seat change of Tab (toLower: next lower seat, 1 to 8) and Shift+Tab: SelectedPlayer
// steps at most eight times to the next seat with a player; a key-in box standing on a
// rail stack stays on the same rail slot of the new player.
void StepSelectedPlayer(bool toLower);

// A hot key: Ctrl and the key with this code. False when no row of the hot-key table has
// its letter (the key goes on and does nothing); true when the hot key was taken, run or
// refused with a message.
bool RunHotKey(int keyCode);

}  // namespace kv
