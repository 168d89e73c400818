// The borderless in-place editor of the grid pages: it stands over a chosen cell, hands
// its moving keys and its typed characters to the page, selects its whole text when it
// gets the focus, and tells the page when it loses it. Nothing is pasted or dropped in.
#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

namespace kv {

class CellEditor : public QLineEdit {
public:
    explicit CellEditor(QWidget* parent);

    // The text the page keeps with the edited cell (a row number, or the loaded text).
    std::string Tag;
    // A key as pressed (Qt key code): true when the page handled it.
    std::function<bool(int key)> onKeyDown;
    // A typed character (8 Backspace, 13 Enter, else the character): true when the page
    // consumed or refused it, false to let the box insert it.
    std::function<bool(int code)> onKeyPress;
    // A press of the mouse (after the box placed its caret).
    std::function<void(Qt::MouseButton button)> onMouseDown;
    // The box lost the focus.
    std::function<void()> onLostFocus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace kv
