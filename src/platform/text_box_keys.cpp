/*
 * Keeps a line edit from acting on a fixed set of Ctrl keys, through an event filter object that
 * answers true for a press to be dropped.
 */
#include "text_box_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace kv {
namespace {

class OwnKeysRefused : public QObject {
public:
    // Being a child of the box, the filter is deleted with it.
    explicit OwnKeysRefused(QLineEdit& box) : QObject(&box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Which of a window's shortcuts the box lets through is the box's business.
        if (event->type() != QEvent::KeyPress) return false;
        return IsLineEditOwnKey(*static_cast<QKeyEvent*>(event));
    }
};

}  // namespace

bool IsLineEditOwnKey(const QKeyEvent& event) {
    // Shift is not looked at, so Ctrl+Shift+Z counts as Ctrl+Z does.
    if (!(event.modifiers() & Qt::ControlModifier)) return false;
    switch (event.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_K:
        case Qt::Key_U:
        case Qt::Key_X:
        case Qt::Key_Y:
        case Qt::Key_Z:
            return true;
        default:
            return false;
    }
}

void RefuseLineEditOwnKeys(QLineEdit& box) { new OwnKeysRefused(box); }

}  // namespace kv
