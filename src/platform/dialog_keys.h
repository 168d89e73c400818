// The keys of a dialog as a form of the platform gives them. Esc presses the window's
// cancel button, and does nothing where the window has none; Enter presses the button
// made the default (setDefault) and no other, so a button does not take Enter merely by
// holding the focus (Space still presses the focused button). The window's close box is
// left as it is.
#pragma once

class QAbstractButton;
class QDialog;

namespace kv {

void UseFormKeys(QDialog& dialog, QAbstractButton* cancel = nullptr);

}  // namespace kv
