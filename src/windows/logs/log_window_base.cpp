/*
 * Ties a log window's place, open flag and registry entry to the game state through the pointers
 * in place_. The constructor registers the window; PlaceOnLoad positions it and stores the place
 * that resulted. Later resizes and losses of activation are acted on only once Loaded() was
 * called, which keeps half-built controls from being laid out. closeEvent stores the place a last
 * time, clears the open flag and releases the registration before the window is deleted.
 */
#include "logs/log_window_base.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPainter>

#include "ports/ports.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {

LogWindowBase::LogWindowBase(QWidget* owner, const char* name, Follows follows,
                             LogWindowPlace place)
    : QMainWindow(owner, Qt::Window), place_(place) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    registration_ = ports().Windows().Register(*this, name, follows);
}

LogWindowBase::~LogWindowBase() { registration_.Release(); }

void LogWindowBase::PlaceOnLoad() {
    FormRect place{*place_.left, *place_.top, *place_.width, *place_.height};
    // A width or height of 0 stands for no stored place.
    if (place.width > 0 && place.height > 0) {
        PlaceFormOnScreen(*this, KeepOnScreen, nullptr, place);
    } else {
        FormRect fresh = FormGeometry(*this);
        PlaceFormOnScreen(*this, KeepOnScreen, nullptr, fresh);
    }
    // Read back from the window, since KeepOnScreen may have shifted it from the stored place.
    const FormRect used = FormGeometry(*this);
    *place_.left = used.left;
    *place_.top = used.top;
    *place_.width = used.width;
    *place_.height = used.height;
}

void LogWindowBase::Form_Deactivate() {
    if (isMinimized()) return;
    const FormRect place = FormGeometry(*this);
    const bool moved = place.top != *place_.top || place.left != *place_.left;
    const bool sized = place.height != *place_.height || place.width != *place_.width;
    if (moved || (place_.sizeCounts && sized)) gs().GameChanged = -1;
    *place_.top = place.top;
    *place_.left = place.left;
    *place_.height = place.height;
    *place_.width = place.width;
}

void LogWindowBase::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (loaded_) Form_Resize();
}

void LogWindowBase::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange comes for gaining and losing activation alike; only the loss stores the
    // place.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && loaded_)
        Form_Deactivate();
}

void LogWindowBase::closeEvent(QCloseEvent* event) {
    Form_Deactivate();
    *place_.open = 0;
    gs().GameChanged = -1;
    // WA_DeleteOnClose deletes the window later, so the registry must let go of it here.
    registration_.Release();
    QMainWindow::closeEvent(event);
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    if (overlay_) overlay_(painter);
}

void AddFindItems(QMenu* menu, QAction*& find, QAction*& next, QAction*& previous) {
    find = menu->addAction(QString());
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    next = menu->addAction(QString());
    next->setShortcut(QKeySequence(Qt::Key_F3));
    previous = menu->addAction(QString());
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
}

void BringForward(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// Qt stacks override cursors: a call with true needs a matching one with false.
void WaitPointer(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace kv
