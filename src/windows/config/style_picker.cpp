/*
 * Implements a drop-down made of three sibling widgets on the page: the closed box, its arrow and
 * the list. The caller supplies the looks: callbacks that give and set the current style and draw
 * the sample and the rows. A press on the box or the arrow goes through Press to Toggle, which
 * draws the rows and gives the list the focus. A press in the list or an arrow key applies the
 * style at once, so closing the list only hides it and there is nothing to cancel.
 */
#include "config/style_picker.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "config/config_widgets.h"
#include "config/style_rows.h"

namespace kv {
namespace {

bool IsSpaceOrEnter(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void DrawDottedBox(QPainter& painter, int left, int top, int right, int bottom,
                   const QColor& colour) {
    QPen pen(colour);
    pen.setStyle(Qt::DotLine);
    // Width 0 makes a cosmetic pen, one pixel wide under any painter scale.
    pen.setWidth(0);
    painter.setPen(pen);
    DrawBoxLines(painter, left, top, right, bottom);
}

// The list is a child of the page and not of the picker, since a child would be clipped to the
// closed box.
StyleList::StyleList(QWidget* page, StylePicker& picker) : QWidget(page), picker_(picker) {
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

int StyleList::RowGap() const {
    return StyleRowGap(height(), picker_.looks().count, picker_.looks().sampleSize);
}

int StyleList::RowAt(double y) const {
    return StyleRowAt(y, RowGap(), picker_.looks().count, picker_.looks().sampleSize);
}

void StyleList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, background_.Image());
    const StylePicker::Looks& looks = picker_.looks();
    const int g = RowGap();
    const int row = looks.current();
    const int pitch = g + looks.sampleSize;
    // Rows count from 1 and the first box starts half a gap down. With a gap of 8 and samples of
    // 32 the pitch is 40, so row 1 starts at 4 and row 3 at 84, ending at 124.
    const int t = static_cast<int>(std::nearbyint(g / 2.0 + (row - 1) * pitch));
    DrawDottedBox(painter, looks.boxLeft, t, width() - looks.boxRight, t + pitch,
                  palette().color(QPalette::WindowText));
}

// The style is applied on the press; the release then closes the list, wherever the pointer has
// moved to.
void StyleList::mousePressEvent(QMouseEvent* event) {
    picker_.looks().choose(RowAt(event->position().y()));
    picker_.looks().drawSample();
    update();
}

void StyleList::mouseReleaseEvent(QMouseEvent*) { picker_.CloseList(); }

void StyleList::keyPressEvent(QKeyEvent* event) {
    if (IsSpaceOrEnter(event->key())) {
        picker_.CloseList();
    } else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        picker_.Step(event->key() == Qt::Key_Up ? -1 : 1);
        update();
    }
}

// Were the list hidden in that case, Toggle would find it closed and open it again, so a press on
// the box could never close it. Any other loss of focus hides the list.
void StyleList::focusOutEvent(QFocusEvent* event) {
    // A press on the closed box takes the focus first; the press itself closes the list.
    if (event->reason() == Qt::MouseFocusReason && QApplication::focusWidget() == &picker_) return;
    hide();
}

PickerArrow::PickerArrow(QWidget* page, StylePicker& picker) : QWidget(page), picker_(picker) {}

void PickerArrow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, QColor(192, 192, 192));
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, r.width() - 2, 0);
    painter.drawLine(0, 0, 0, r.height() - 2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(1, r.height() - 2, r.width() - 2, r.height() - 2);
    painter.drawLine(r.width() - 2, 1, r.width() - 2, r.height() - 2);
    painter.setPen(Qt::black);
    painter.drawLine(0, r.height() - 1, r.width() - 1, r.height() - 1);
    painter.drawLine(r.width() - 1, 0, r.width() - 1, r.height() - 1);
    // The down arrow over a short bar, in the middle.
    const double cx = r.width() / 2.0;
    const double cy = r.height() / 2.0;
    const double w = std::max(2.0, r.width() / 4.0);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    // For an arrow widget of 16 x 20, w is 4: the triangle runs from (4, 7) and (12, 7) down to
    // (8, 12), and the bar starts at y = 14, 8 wide and 2 high.
    const QPointF arrow[3] = {{cx - w, cy - w / 2 - 1}, {cx + w, cy - w / 2 - 1}, {cx, cy + w / 2}};
    painter.drawPolygon(arrow, 3);
    painter.fillRect(QRectF(cx - w, cy + w / 2 + 2, 2 * w, 2), Qt::black);
}

void PickerArrow::mousePressEvent(QMouseEvent*) { picker_.Press(); }

StylePicker::StylePicker(QWidget* page, Looks looks) : QWidget(page), looks_(std::move(looks)) {
    setFocusPolicy(Qt::StrongFocus);
    arrow = new PickerArrow(page, *this);
    list = new StyleList(page, *this);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    list->setPalette(white);
    setPalette(white);
}

void StylePicker::Place(int left, int top, int width, int height, int arrowWidth, int listHeight) {
    setGeometry(left, top, width, height);
    arrow->setGeometry(left + width, top, arrowWidth, height);
    // The list starts on the last pixel row of the box, so their edges overlap by one pixel.
    list->setGeometry(left, top + height - 1, width, listHeight);
    // Qt holds back the resize event of a hidden widget until it is shown, so the sample picture
    // is replaced here for a caller that draws into it straight away. resizeEvent makes the same
    // size check and so keeps a picture that already fits.
    if (sample_.Width() != width || sample_.Height() != height)
        sample_ = Picture(std::max(1, width), std::max(1, height));
}

void StylePicker::resizeEvent(QResizeEvent*) {
    if (sample_.Width() != width() || sample_.Height() != height())
        sample_ = Picture(std::max(1, width()), std::max(1, height()));
}

void StylePicker::Toggle() {
    if (list->isVisible()) {
        list->hide();
        return;
    }
    Picture& background = list->Background();
    // The rows are drawn afresh at each opening, at the list's current size. While it stays open
    // only the dotted box moves over this picture.
    background = Picture(std::max(1, list->width()), std::max(1, list->height()));
    looks_.drawRows(background, list->RowGap());
    list->raise();
    list->show();
    list->setFocus(Qt::OtherFocusReason);
    list->update();
}

void StylePicker::Press() {
    // The mouse reason matters: StyleList::focusOutEvent looks for it and leaves an open list
    // visible, so that Toggle can close it. A press on the arrow depends on this call, as the
    // arrow takes no focus itself.
    setFocus(Qt::MouseFocusReason);
    Toggle();
}

// The focus returns to the closed box, so the arrow keys go on stepping through the styles there.
void StylePicker::CloseList() {
    list->hide();
    setFocus(Qt::OtherFocusReason);
}

void StylePicker::Step(int direction) {
    looks_.choose(StepStyle(looks_.current(), direction, looks_.count));
    looks_.drawSample();
    update();
}

void StylePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, sample_.Image());
    // focusBox is optional; without it the box shows no focus mark.
    if (hasFocus() && looks_.focusBox) {
        const QRect box = looks_.focusBox(size());
        DrawDottedBox(painter, box.left(), box.top(), box.right(), box.bottom(),
                      palette().color(QPalette::WindowText));
    }
}

void StylePicker::mousePressEvent(QMouseEvent*) { Press(); }

void StylePicker::keyPressEvent(QKeyEvent* event) {
    if (IsSpaceOrEnter(event->key())) {
        Toggle();
        looks_.drawSample();
        update();
    } else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        Step(event->key() == Qt::Key_Up ? -1 : 1);
    }
}

void StylePicker::focusInEvent(QFocusEvent*) { update(); }

void StylePicker::focusOutEvent(QFocusEvent*) {
    looks_.drawSample();
    update();
}

}  // namespace kv
