// The keys of a dialog as a form of the platform gives them. Esc presses the window's
// cancel button, and does nothing where the window has none; Enter presses the button
// made the default (setDefault) and no other, so a button does not take Enter merely by
// holding the focus (Space still presses the focused button). Enter in a list or a combo
// box goes to the window as well: the list does not open or choose the highlighted row
// on it, and an editable combo box completes nothing as it is typed into (a list that
// gives Enter a meaning of its own takes it in a key filter of its window). The window's
// close box is left as it is.
#pragma once

class QAbstractButton;
class QDialog;

namespace kv {

void UseFormKeys(QDialog& dialog, QAbstractButton* cancel = nullptr);

}  // namespace kv
