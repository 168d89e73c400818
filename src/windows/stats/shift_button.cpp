/*
 * Draws and runs a square arrow button made of a box and two labels laid one over the other.
 * SetPictureSize renders both faces, and from then on a press only shows the pressed label and
 * Release hides it again. Presses on the picture come through eventFilter, those on the rim
 * through the box's own mouse handlers, and Space or Enter through the key handlers. All three
 * ways end in Release, which emits the signal.
 */
#include "stats/shift_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// The rim left uncovered around the picture, where the focus colour shows.
constexpr int kInset = 2;

bool IsPressKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A square button face with an arrow: raised (light top and left edges) or pressed
// (dark top and left edges, the arrow one pixel down and right).
QPixmap ArrowPicture(int side, bool up, bool sunken) {
    QPixmap pixmap(side, side);
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    const QColor light(255, 255, 255), dark(128, 128, 128), black(0, 0, 0);
    const int e = side - 1;
    p.setPen(sunken ? black : light);
    p.drawLine(0, 0, e, 0);
    p.drawLine(0, 0, 0, e);
    p.setPen(sunken ? light : black);
    p.drawLine(0, e, e, e);
    p.drawLine(e, 0, e, e);
    // The inner bevel ring runs from 1 to e - 1, so a tiny face goes without it.
    if (side > 4) {
        p.setPen(sunken ? dark : light);
        p.drawLine(1, 1, e - 1, 1);
        p.drawLine(1, 1, 1, e - 1);
        p.setPen(sunken ? light : dark);
        p.drawLine(1, e - 1, e - 1, e - 1);
        p.drawLine(e - 1, 1, e - 1, e - 1);
    }
    const double shift = sunken ? 1 : 0;
    // The arrow scales with the face: at side 16 it spans 5.12 to 10.88 down and 4.48 to each side
    // of 8, and when sunken all of it moves by 1.
    const double mid = side / 2.0 + shift, half = side * 0.28, top = side * 0.32 + shift,
                 bottom = side * 0.68 + shift;
    QPainterPath arrow;
    if (up) {
        arrow.moveTo(mid, top);
        arrow.lineTo(mid + half, bottom);
        arrow.lineTo(mid - half, bottom);
    } else {
        arrow.moveTo(mid, bottom);
        arrow.lineTo(mid + half, top);
        arrow.lineTo(mid - half, top);
    }
    arrow.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(arrow, black);
    return pixmap;
}

}  // namespace

ShiftButton::ShiftButton(bool up, const char* name, const char* raisedName, const char* pressedName,
                         QWidget* parent)
    : QWidget(parent), up_(up) {
    setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::StrongFocus);
    raised = new QLabel(this);
    raised->setObjectName(QString::fromLatin1(raisedName));
    raised->installEventFilter(this);
    pressed = new QLabel(this);
    pressed->setObjectName(QString::fromLatin1(pressedName));
    // Clicks pass through to the raised label beneath, the only one the event filter watches.
    pressed->setAttribute(Qt::WA_TransparentForMouseEvents);
    pressed->hide();
    SetPictureSize(16);
}

void ShiftButton::SetPictureSize(int side) {
    // A pixmap of side 0 would be null and could not be painted on.
    side = std::max(side, 1);
    resize(side + 2 * kInset, side + 2 * kInset);
    for (QLabel* picture : {raised, pressed}) picture->setGeometry(kInset, kInset, side, side);
    raised->setPixmap(ArrowPicture(side, up_, false));
    pressed->setPixmap(ArrowPicture(side, up_, true));
}

void ShiftButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), GameColour(hasFocus() ? focusColour : backColour));
}

void ShiftButton::mousePressEvent(QMouseEvent*) { pressed->show(); }

void ShiftButton::mouseReleaseEvent(QMouseEvent*) { Release(false); }

void ShiftButton::keyPressEvent(QKeyEvent* event) {
    if (!IsPressKey(event->key())) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    pressed->show();
}

void ShiftButton::keyReleaseEvent(QKeyEvent* event) {
    if (!IsPressKey(event->key())) {
        event->ignore();
        return;
    }
    if (event->isAutoRepeat()) return;  // held down: one shift when it is let go
    Release(false);
}

void ShiftButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ShiftButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

bool ShiftButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == raised) {
        // Qt sends a double click in place of the second press of a quick pair, so both must show
        // the pressed face.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            pressed->show();
            setFocus(Qt::MouseFocusReason);
            // Consuming the event keeps it from reaching the box as well, whose own handlers would
            // answer the same click again.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            // The label holds the mouse from press to release, so this counts as on the picture
            // even if the pointer has since moved off it.
            Release(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ShiftButton::Release(bool onPicture) {
    pressed->hide();
    emit released(onPicture);
}

}  // namespace kv
