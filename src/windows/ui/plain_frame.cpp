/*
 * Paints a group box as a grey and a white rectangle set one pixel apart, then clears a gap for
 * the caption.
 */
#include "ui/plain_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace kv {

void PlainFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const bool titled = !title().isEmpty();
    // The outline runs through the middle of the caption's line.
    const int top = titled ? label.center().y() : 0;
    // With height 100 and the caption's middle at row 8, grey spans rows 8 to 98 and white 9 to
    // 99, the last row.
    const QRect outline(0, top, width() - 1, height() - 1 - top);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(outline.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(outline.adjusted(1, 1, 0, 0));
    if (!titled) return;
    // Has to follow the outline, which it wipes out behind the caption.
    painter.fillRect(label.adjusted(-2, 0, 2, 0), palette().brush(QPalette::Window));
    style()->drawItemText(&painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}

}  // namespace kv
