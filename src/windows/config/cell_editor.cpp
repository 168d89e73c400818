/*
 * Offers each key press except Paste first to onKeyDown, then, if it makes a character code, to
 * onKeyPress, and lets the line edit act only when neither takes it. An unset callback counts as
 * not handled.
 */
#include "config/cell_editor.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "text_box_keys.h"

namespace kv {

CellEditor::CellEditor(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    RefuseLineEditOwnKeys(*this);
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) return;
    const int key = event->key();
    if (onKeyDown && onKeyDown(key)) return;
    // Stays 0 for a key other than Enter or Backspace that is held with Ctrl or Alt or does not
    // give exactly one character.
    int code = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        code = 13;
    else if (key == Qt::Key_Backspace)
        code = 8;
    else if (event->text().size() == 1 &&
             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        code = event->text().at(0).unicode();
    if (code == 0) {
        // Delete and the moving keys act as in any text box; the rest (Tab) leave it.
        if (key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Delete)
            QLineEdit::keyPressEvent(event);
        else
            event->ignore();
        return;
    }
    if (!onKeyPress || !onKeyPress(code)) QLineEdit::keyPressEvent(event);
}

void CellEditor::mousePressEvent(QMouseEvent* event) {
    // A right press is kept from the line edit, so caret and selection stay as they are, but the
    // page still hears of it.
    if (event->button() != Qt::RightButton) QLineEdit::mousePressEvent(event);
    if (onMouseDown) onMouseDown(event->button());
}

void CellEditor::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (onLostFocus) onLostFocus();
}

}  // namespace kv
