// Qt's keys as the platform's virtual key codes that the table keyboard reads, and the
// modifier set (1 Shift, 2 Ctrl, 4 Alt).
#pragma once

#include <Qt>

class QKeyEvent;

namespace kv {

inline constexpr int kKeyPadMinus = 109;
inline constexpr int kKeyPadPoint = 110;
inline constexpr int kKeyMinus = 189;
inline constexpr int kKeyFullStop = 190;

// The virtual key code of a Qt key: letters and digits as their characters, F1 to F24 as
// 112 to 135, the arrows 37 to 40, Tab and Shift+Tab both 9, the digits of the number
// pad 96 to 105; a shifted digit or punctuation key of the main keyboard is the key's
// own code (Shift+minus, which Qt names the underscore, is the minus key 189). A key with
// no code of its own is 255.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int ShiftSet(Qt::KeyboardModifiers modifiers);

}  // namespace kv
