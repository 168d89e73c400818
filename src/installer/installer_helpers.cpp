/*
 * Places windows, draws their 3-D edges, moves the pointer and filters keys for the installer's
 * windows. The drawing functions save and restore the painter, so a caller's pen survives them.
 * KeyPreview hangs on its window as a child object and passes key presses to the handler it was
 * given.
 */
#include "installer_helpers.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "input_qt.h"
#include "installer_state.h"
#include "screen_qt.h"

namespace kvi {

QRect WorkArea() {
    const kv::ScreenRect r = kv::QtScreenPort().WorkArea();
    return QRect(r.left, r.top, r.width, r.height);
}

void CenterFormOnScreen(QWidget& window) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    const QRect area = WorkArea();
    // The frame counts too, so the title bar is part of what gets centred.
    const QSize outer = window.frameGeometry().size();
    window.move(area.left() + (area.width() - outer.width()) / 2,
                area.top() + (area.height() - outer.height()) / 2);
}

void DrawWindowBorder(QPainter& painter, int innerWidth, int innerHeight) {
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    // Starts one pixel above the bottom, leaving that corner to the grey line; the grey right edge
    // also overdraws the top right corner.
    painter.drawLine(0, innerHeight - 2, 0, 0);
    painter.drawLine(0, 0, innerWidth - 1, 0);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(innerWidth - 1, 0, innerWidth - 1, innerHeight - 1);
    painter.drawLine(innerWidth - 1, innerHeight - 1, 0, innerHeight - 1);
    painter.restore();
}

void DrawInsetFrame(QPainter& painter, int depth, int left, int width, int top, int height) {
    if (depth < 1) return;
    painter.save();
    for (int i = 0; i < depth; ++i) {
        // Ring 0 lies one pixel outside the rectangle and each further ring one more. For left 16
        // and width 281, x0 and x1 are 15 and 297, then 14 and 298.
        const int x0 = left - i - 1;
        const int x1 = left + width + i;
        const int y0 = top - i - 1;
        const int y1 = top + height + i;
        painter.setPen(QPen(QColor(255, 255, 255), 1));
        painter.drawLine(left - i, y1, x1, y1);
        painter.drawLine(x1, y1, x1, y0);
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.drawLine(x1, y0, x0, y0);
        painter.drawLine(x0, y0, x0, y1);
    }
    painter.restore();
}

void SnapMouseTo(const QWidget* widget) {
    if (!Installer().SnapMouse || widget == nullptr || !widget->isVisible()) return;
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    static kv::QtInputPort input;
    input.SetCursorPos({centre.x(), centre.y()});
}

KeyPreview::KeyPreview(QWidget& window, Handler handler)
    : QObject(&window), handler_(std::move(handler)) {
    Watch(window);
}

void KeyPreview::Watch(QWidget& window) {
    window.installEventFilter(this);
    // The search goes through all levels of children. Calling Watch again is fine, as Qt keeps a
    // filter once per object.
    for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // A press the handler refuses goes on to the control. If that ignores it, Qt offers it to the
    // parent, so the handler can meet one press more than once.
    return handler_(static_cast<QKeyEvent&>(*event));
}

QFont ArialFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace kvi
