/*
 * Tells whether a key is down, and reads or moves the mouse pointer. Modifiers are asked of the
 * window system at the moment of the call, while the other keys are looked up in held_, which the
 * application-wide event filter keeps up to date. The filter only observes, so events go on to
 * their receivers.
 */
#include "input_qt.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>

namespace kv {

QtInputPort::QtInputPort() {
    // The application object must exist by now; without it no filter is installed and held_ stays
    // empty.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

QtInputPort::~QtInputPort() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool QtInputPort::KeyDown(Key key) const {
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    switch (key) {
        case Key::Shift:
            return mods.testFlag(Qt::ShiftModifier);
        case Key::Control:
            return mods.testFlag(Qt::ControlModifier);
        case Key::Alt:
            return mods.testFlag(Qt::AltModifier);
        case Key::F2:
            return held_.contains(Qt::Key_F2);
        case Key::F5:
            return held_.contains(Qt::Key_F5);
        case Key::F6:
            return held_.contains(Qt::Key_F6);
        case Key::F7:
            return held_.contains(Qt::Key_F7);
        case Key::Delete:
            return held_.contains(Qt::Key_Delete);
    }
    return false;
}

ScreenPoint QtInputPort::CursorPos() const {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void QtInputPort::SetCursorPos(ScreenPoint p) { QCursor::setPos(p.x, p.y); }

bool QtInputPort::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Auto-repeat can send releases while the key is still down, which would make it look
            // released.
            if (!key->isAutoRepeat()) {
                if (event->type() == QEvent::KeyPress) {
                    // One press can pass here several times on its way up the parent widgets; a
                    // set absorbs the repeats.
                    held_.insert(key->key());
                } else {
                    held_.remove(key->key());
                }
            }
            break;
        }
        case QEvent::ApplicationDeactivate:
            held_.clear();  // releases happen elsewhere while another program has the keys
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv
