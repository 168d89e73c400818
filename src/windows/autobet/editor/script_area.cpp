#include "autobet/editor/script_area.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "autobet/editor/auto_bet_window.h"
#include "state/game_state.h"
#include "table/virtual_keys.h"

namespace kv {
namespace {

int ButtonSet(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

ScriptArea::ScriptArea(frmAutoBet& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), build_(1, 1, RGB(255, 255, 255)) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    shown_ = QImage(1, 1, QImage::Format_RGB32);
    shown_.fill(Qt::white);
}

// The window's active control: it stays the script area while another window of the
// program (a dialog, a message box) is active.
bool ScriptArea::HasFocus() const { return window()->focusWidget() == this; }

void ScriptArea::SetScriptFont(std::int32_t points, bool bold, bool italic) {
    build_.SelectFont(ScriptFont(points, bold, italic));
    metrics_ = MeasureScriptFont(build_);
}

void ScriptArea::Compose() {
    const GameState& g = gs();
    if (build_.Width() != width() || build_.Height() != height())
        build_.Resize(std::max(width(), 1), std::max(height(), 1), RGB(255, 255, 255));
    ScriptFrameInput in;
    // The working copy is tidied as it is drawn.
    in.lines = &gs().EditorLines;
    in.depth = &g.EditorLineDepth;
    in.band = &g.EditorLineBand;
    in.lineCount = g.EditorLineCount;
    in.selection = editor_.CurrentSelection();
    in.topLine = editor_.vsbScript->value();
    in.leftColumn = editor_.hsbScript->value();
    in.areaWidth = width();
    in.formOpen = g.AutoBetFormOpen == -1;
    in.focused = HasFocus();
    in.highlight = g.HighlightScript != 0;
    in.autoIndent = g.AutoIndent != 0;
    DrawScriptFrame(build_, metrics_, in, caret_);
    // Without the focus the caret's column shows as drawn without the selection.
    if (blinkTag == QLatin1String("3") && !caret_.off.isNull()) {
        for (int r = 0; r < caret_.off.height(); ++r)
            build_.SetPixelV(caret_.caretX, caret_.caretY + r,
                             ColorRefFromQColor(caret_.off.pixelColor(0, r)));
    }
    // The rows above the horizontal scroll bar go onto the area in one block.
    const int visibleHeight = std::max(1, height() - editor_.hsbScript->height());
    if (shown_.size() != size()) {
        shown_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
        shown_.fill(Qt::white);
    }
    QPainter painter(&shown_);
    painter.drawImage(QPoint(0, 0), build_.Image(), QRect(0, 0, width(), visibleHeight));
    painter.end();
    update();
}

void ScriptArea::CopyColumn(const QImage& column) {
    if (column.isNull()) return;
    QPainter painter(&shown_);
    painter.drawImage(QPoint(caret_.caretX, caret_.caretY), column);
    painter.end();
    update(QRect(caret_.caretX, std::max(caret_.caretY, 0), 1, column.height()));
}

void ScriptArea::Blink() {
    if (blinkTag == QLatin1String("3")) {
        CopyColumn(caret_.off);
    } else if (blinkTag == QLatin1String("0")) {
        CopyColumn(caret_.off);
        blinkTag = QStringLiteral("1");
    } else {
        CopyColumn(caret_.on);
        blinkTag = QStringLiteral("0");
    }
}

void ScriptArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), shown_, event->rect());
}

void ScriptArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Compose();
}

void ScriptArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    editor_.picLoggedBets_GotFocus();
}

void ScriptArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    editor_.picLoggedBets_LostFocus();
}

void ScriptArea::keyPressEvent(QKeyEvent* event) {
    int code = VirtualKeyCode(event->key(), event->modifiers());
    editor_.picLoggedBets_KeyDown(code, ShiftSet(event->modifiers()));
    // Typing: one character a key press, unless the key was taken. A key held with Ctrl or
    // Alt types nothing: those are the window's and the menus' keys.
    const QString text = event->text();
    const bool typed = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (code != 0 && typed && text.size() == 1) {
        int ascii = text.at(0).unicode();
        editor_.picLoggedBets_KeyPress(ascii);
    }
    event->accept();
}

void ScriptArea::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    editor_.picLoggedBets_KeyUp(VirtualKeyCode(event->key(), event->modifiers()),
                                ShiftSet(event->modifiers()));
}

void ScriptArea::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    editor_.picLoggedBets_MouseDown(ButtonSet(event->button()), ShiftSet(event->modifiers()),
                                    event->position().x(), event->position().y());
}

void ScriptArea::mouseMoveEvent(QMouseEvent* event) {
    editor_.picLoggedBets_MouseMove(ButtonSet(event->buttons()), ShiftSet(event->modifiers()),
                                    event->position().x(), event->position().y());
}

void ScriptArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press of a double-click placed the caret; the second is the word
    // selection alone. Another button's second press is a press of its own.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    editor_.picLoggedBets_DblClick();
}

}  // namespace kv
