// Keyboard and mouse state: held keys and the mouse pointer's place on the screen.
#pragma once

namespace kv {

enum class Key { Shift, Control, Alt, F2, F5, F6, F7, Delete };

struct ScreenPoint {
    int x = 0;  // screen pixels
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

class InputPort {
public:
    virtual ~InputPort() = default;

    // Whether the key is held down at this moment.
    virtual bool KeyDown(Key /*key*/) const { return false; }
    virtual ScreenPoint CursorPos() const { return {}; }
    virtual void SetCursorPos(ScreenPoint /*p*/) {}
};

// The modifier code of a click: 1 when Shift is down, plus 2 when Ctrl is down.
int ShiftCtrlCode(const InputPort& input);

}  // namespace kv
