// The keys of a dialog as a form of the platform gives them. Esc presses the window's
// cancel button, and does nothing where the window has none; Enter presses the button
// made the default (setDefault) and no other, so a button does not take Enter merely by
// holding the focus (Space still presses the focused button). Enter in a list or a combo
// box goes to the window as well: the list does not open or choose the highlighted row
// on it, and an editable combo box completes nothing as it is typed into. A list whose
// window gives Enter a meaning of its own is marked with KeepOwnEnter. The window's
// close box is left as it is.
#pragma once

class QAbstractButton;
class QDialog;
class QWidget;

namespace kv {

void UseFormKeys(QDialog& dialog, QAbstractButton* cancel = nullptr);

// A list or combo box of a dialog that handles Enter itself.
void KeepOwnEnter(QWidget& control);

}  // namespace kv
