// The table window's keyboard: the keys of the window, its table picture and its tool
// windows go to the one handler of the game (FormKeyDown), which runs the window's menu
// commands by their control names.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "ports/ports.h"
#include "roll/roll_pad_window.h"
#include "table/crap_table_window.h"
#include "table/table_keyboard.h"
#include "table/virtual_keys.h"
#include "table/visible_table.h"

namespace kv {

// Packs the modifiers into one number: Shift adds 1, Control 2 and Alt 4, so Ctrl+Shift gives 3.
// The number-pad flag is not carried, which is why VirtualKeyCode reads the modifiers itself.
int ShiftSet(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// Turns a Qt key into the key code FormKeyDown works with. The runs of consecutive keys are worked
// out by arithmetic, the rest go through the switch, and a key found in neither comes back as
// kKeyOther.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kKeyF1 + (qtKey - Qt::Key_F1);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // Qt gives both sets of digits the same key and tells them apart by KeypadModifier: 7 on
        // the number pad becomes 96 + 7 = 103, while 7 on the top row stays 55, its character
        // code.
        return modifiers & Qt::KeypadModifier ? 96 + (qtKey - Qt::Key_0) : qtKey;
    }
    // Qt names a letter key by its capital whatever the Shift state, so the value is already the
    // code wanted.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    switch (qtKey) {
        case Qt::Key_Backspace:
            return kKeyBackspace;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab. Both give the Tab code, and the direction survives only
        // in the Shift bit from ShiftSet.
        case Qt::Key_Backtab:
            return kKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyReturn;
        case Qt::Key_Shift:
            return kKeyShift;
        case Qt::Key_Control:
            return kKeyControl;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return kKeyAlt;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return kKeyEscape;
        case Qt::Key_Space:
            return kKeySpace;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return kKeyLeft;
        case Qt::Key_Up:
            return kKeyUp;
        case Qt::Key_Right:
            return kKeyRight;
        case Qt::Key_Down:
            return kKeyDown;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return kKeyDelete;
        // The top-row digits typed with Shift arrive as their symbols.
        case Qt::Key_ParenRight:
            return '0';
        case Qt::Key_Exclam:
            return '1';
        case Qt::Key_At:
            return '2';
        case Qt::Key_NumberSign:
            return '3';
        case Qt::Key_Dollar:
            return '4';
        case Qt::Key_Percent:
            return '5';
        case Qt::Key_AsciiCircum:
            return '6';
        case Qt::Key_Ampersand:
            return '7';
        case Qt::Key_Asterisk:
            // The same symbol comes from two keys: the number pad's gives 106, and Shift+8 on the
            // top row counts as the 8 key.
            return modifiers & Qt::KeypadModifier ? 106 : '8';
        case Qt::Key_ParenLeft:
            return '9';
        // The punctuation keys of a US keyboard, each one code whatever the Shift state
        // (Qt names a shifted one by its symbol); the number pad's have codes of their own.
        case Qt::Key_Minus:
            return modifiers & Qt::KeypadModifier ? kKeyPadMinus : kKeyMinus;
        case Qt::Key_Underscore:
            return kKeyMinus;
        case Qt::Key_Period:
            return modifiers & Qt::KeypadModifier ? kKeyPadPoint : kKeyFullStop;
        case Qt::Key_Greater:
            return kKeyFullStop;
        case Qt::Key_Plus:
            return modifiers & Qt::KeypadModifier ? 107 : 187;
        case Qt::Key_Equal:
            return 187;
        case Qt::Key_Comma:
            // On some keyboard layouts the number pad's decimal key types a comma, so with
            // KeypadModifier it gives the same code as the pad's point.
            return modifiers & Qt::KeypadModifier ? kKeyPadPoint : 188;
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Slash:
            return modifiers & Qt::KeypadModifier ? 111 : 191;
        case Qt::Key_Question:
            return 191;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return 186;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return 222;
        default:
            return kKeyOther;
    }
}

// Gives FormKeyDown the window's side of its work as callbacks, so that the handler itself needs
// no widgets. keyCode and shift go by reference, so the handler can change them for the caller.
void frmCrapTable::Form_KeyDown(int& keyCode, int& shift) {
    TableKeyboardCalls calls;
    calls.MenuClick = [this](const std::string& item, int index) { MenuClick(item, index); };
    calls.ActiveWindow = [this] {
        // A source set by QtKeyDown wins over the active window, since it names the window the key
        // came from. A negative keySource_ means none was given; then no active window at all
        // counts as the table.
        if (keySource_ >= 0) return static_cast<KeyWindow>(keySource_);
        const QWidget* active = QApplication::activeWindow();
        if (active == nullptr || active == this) return KeyWindow::Table;
        // inherits compares the name in the meta-object, which includes the namespace, so renaming
        // the class or the namespace means changing this string too.
        return active->inherits("kv::frmRYON") ? KeyWindow::RollPad : KeyWindow::Other;
    };
    calls.RollPadVisible = [] {
        return RollPadWindow() != nullptr && RollPadWindow()->isVisible();
    };
    calls.FocusTable = [this] {
        activateWindow();
        raise();
        picTable()->setFocus();
    };
    calls.FocusRollPad = [] {
        if (frmRYON* pad = RollPadWindow()) {
            pad->activateWindow();
            pad->raise();
            pad->setFocus();
        }
    };
    FormKeyDown(keyCode, shift, calls);
}

// Common entry for keys of the table window and of the roll pad; source is a KeyWindow value. The
// previous source is put back at the end, so a key handled in the middle of another, as from a
// nested event loop, leaves the outer one's source as it was.
void frmCrapTable::QtKeyDown(int qtKey, Qt::KeyboardModifiers modifiers, int source) {
    const int before = keySource_;
    keySource_ = source;
    int keyCode = VirtualKeyCode(qtKey, modifiers);
    int shift = ShiftSet(modifiers);
    Form_KeyDown(keyCode, shift);
    keySource_ = before;
}

void frmCrapTable::keyPressEvent(QKeyEvent* event) {
    // Accepted before anything else, so that a key without a command is not passed on to a parent
    // widget either.
    event->accept();
    // F1 is the platform's: it opens the window's help topic, which follows the mouse
    // and the key-in box.
    if (event->key() == Qt::Key_F1) {
        ports().Help().ShowTopic(view_->helpTopic);
        return;
    }
    QtKeyDown(event->key(), event->modifiers(), static_cast<int>(KeyWindow::Table));
}

// Tab belongs to the keyboard handler (seat change), not to the focus chain.
bool frmCrapTable::focusNextPrevChild(bool) { return false; }

// Runs an item as a click on it would, through the same connected handlers. For a checkable item
// trigger() also flips the check mark before the handler runs, so handlers set the mark again from
// the real state. An unknown name is ignored.
void frmCrapTable::MenuClick(const std::string& item, int index) {
    QAction* action = menuItem(item, index);
    if (action != nullptr) action->trigger();  // a disabled item does nothing
}

// Sends the roll pad's keys to this window's handler, marked as coming from the pad. The callback
// holds this window's pointer, so RemoveKeyboard has to run before the window is destroyed.
void frmCrapTable::InstallKeyboard() {
    rollPadWindowCalls().TableKeyDown = [this](QKeyEvent* event) {
        QtKeyDown(event->key(), event->modifiers(), static_cast<int>(KeyWindow::RollPad));
    };
}

void frmCrapTable::RemoveKeyboard() { rollPadWindowCalls().TableKeyDown = nullptr; }

}  // namespace kv
