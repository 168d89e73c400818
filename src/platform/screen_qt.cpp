/*
 * Reports the primary screen's geometry and switches the application's wait cursor. Without a
 * screen, the base class's values are returned. Qt stacks override cursors, so a flag ensures that
 * this class has at most one on the stack.
 */
#include "screen_qt.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace kv {

namespace {
ScreenRect FromQRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
}  // namespace

// Takes a wait cursor still showing off Qt's stack.
QtScreenPort::~QtScreenPort() { SetMousePointer(MousePointer::Default); }

ScreenRect QtScreenPort::WorkArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? FromQRect(screen->availableGeometry()) : ScreenPort::WorkArea();
}

ScreenRect QtScreenPort::ScreenSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? FromQRect(screen->geometry()) : ScreenPort::ScreenSize();
}

void QtScreenPort::SetMousePointer(MousePointer pointer) {
    if (pointer == MousePointer::Hourglass && !overridden_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        overridden_ = true;
    } else if (pointer == MousePointer::Default && overridden_) {
        QGuiApplication::restoreOverrideCursor();
        overridden_ = false;
    }
}

}  // namespace kv
