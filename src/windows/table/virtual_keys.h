// Qt's keys as the platform's virtual key codes that the table keyboard reads, and the
// modifier set (1 Shift, 2 Ctrl, 4 Alt).
#pragma once

#include <Qt>

class QKeyEvent;

namespace kv {

// The virtual key code of a Qt key: letters and digits as their characters, F1 to F24 as
// 112 to 135, the arrows 37 to 40, Tab and Shift+Tab both 9, the digits of the number
// pad 96 to 105; a shifted digit of the main keyboard's top row is the digit. A key with
// no code of its own is 255.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int ShiftSet(Qt::KeyboardModifiers modifiers);

}  // namespace kv
