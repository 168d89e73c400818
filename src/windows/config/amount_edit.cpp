/*
 * Filters the keys typed into a number box and colours the text by its sign. NumericKeyPress
 * judges a key against the current text and selection, and QLineEdit carries out what it lets
 * through. Typing and setting from code reach the same change handler, so a handler that sets a
 * different text is entered again.
 */
#include "config/amount_edit.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

#include "config/configure_messages.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "text_box_keys.h"
#include "ui/window_helpers_qt.h"

namespace kv {

AmountEdit::AmountEdit(QWidget* parent, int decimals, bool allowNegative, int typingLimit)
    : QLineEdit(parent),
      decimals_(decimals),
      allowNegative_(allowNegative),
      typingLimit_(typingLimit) {
    setAcceptDrops(false);
    RefuseLineEditOwnKeys(*this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange_) onChange_();
    });
}

void AmountEdit::SetAmount(Money amount) { setText(QString::fromStdString(PlainNumber(amount))); }

Money AmountEdit::Amount() const { return CurrencyConversion(text().toStdString()); }

void ColorBySign(QLineEdit& box) {
    // The number at the start of the text, as Val reads it: "5 units" is positive.
    double v = 0;
    try {
        v = Val(box.text().toStdString());
    } catch (const RunTimeError&) {
        return;  // a number beyond any range keeps the colour it had
    }
    const std::int32_t colour = v < 0 ? gs().NegativeColor : v > 0 ? 0xFF0000 : 0;
    QPalette p = box.palette();
    p.setColor(QPalette::Text, GameColour(colour));
    box.setPalette(p);
}

// The kv:: is needed because the member's name hides the free function inside the class.
void AmountEdit::ColorBySign() { kv::ColorBySign(*this); }

void AmountEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) ||
        (event->key() == Qt::Key_Insert && (event->modifiers() & Qt::ShiftModifier))) {
        return;  // nothing is pasted into an amount box
    }
    const QString typed = event->text();
    if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const int code = typed[0].unicode();
        // Only printable characters and backspace (8) are filtered; other control characters and
        // Ctrl or Alt combinations go straight to QLineEdit.
        if ((code >= 32 && code != 127) || code == 8) {
            AmountBox box;
            box.text = text().toStdString();
            // With a selection the cursor may stand at its end, so the start is taken from the
            // selection itself.
            box.selectionStart = hasSelectedText() ? selectionStart() : cursorPosition();
            box.selectionLength = static_cast<int>(selectedText().size());
            box.maxLength = typingLimit_;
            // Characters outside ASCII are all judged as 255. A result of 0 swallows the key;
            // otherwise the original event is passed on unchanged.
            if (NumericKeyPress(box, code < 128 ? code : 255, decimals_, allowNegative_) == 0)
                return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AmountEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The selection waits until the current event is done, since a mouse press that gives the
    // focus would afterwards place the cursor and drop it.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

void AmountEdit::contextMenuEvent(QContextMenuEvent* event) { event->ignore(); }
void AmountEdit::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }
void AmountEdit::dropEvent(QDropEvent* event) { event->ignore(); }

}  // namespace kv
