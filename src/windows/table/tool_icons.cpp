/*
 * Paints the tool buttons' pictures and the window icon with QPainter. Both image makers fill an
 * image and lay an IconPainter over it, which scales a 100 x 100 design square, y running down, to
 * the wanted size. The button maker picks one figure by command, while the window icon is drawn
 * directly through p(). MakeWindowIcon gathers that image at several sizes into one icon.
 */
#include "table/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace kv {

namespace {

constexpr double kPi = 3.14159265358979323846;
const QColor kButtonFace(233, 230, 237);
const QColor kInk(40, 48, 88);
const QColor kAccent(200, 40, 40);

// Draws in a 100 x 100 design square scaled to the image.
class IconPainter {
public:
    // The painter works on the caller's image, which must outlive it. At a size of 20 the scale is
    // 0.2, so a pen 6 units wide comes out 1.2 pixels wide.
    IconPainter(QImage& image, int size) : painter_(&image) {
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.scale(size / 100.0, size / 100.0);
    }
    QPainter& p() { return painter_; }

    void Arrow(double angleDegrees) {
        // An arrow from the centre outwards, pointing at `angleDegrees` (0 right, 90 up).
        painter_.save();
        painter_.translate(50, 50);
        // Positive angles turn clockwise in Qt, hence the minus sign. With 90 the tip, 36 units
        // right of the centre, lands at (50, 14), straight above it.
        painter_.rotate(-angleDegrees);
        QPolygonF shape;
        shape << QPointF(-28, -9) << QPointF(8, -9) << QPointF(8, -22) << QPointF(36, 0)
              << QPointF(8, 22) << QPointF(8, 9) << QPointF(-28, 9);
        painter_.setPen(QPen(kInk.darker(130), 3));
        painter_.setBrush(kInk);
        painter_.drawPolygon(shape);
        painter_.restore();
    }

    void Magnifier(bool plus) {
        painter_.setPen(QPen(kInk, 9, Qt::SolidLine, Qt::RoundCap));
        // The handle starts about 28 units from the lens centre, and the rim reaches out to 29.
        // Drawn first, its inner end therefore disappears under the lens.
        painter_.drawLine(QPointF(62, 62), QPointF(86, 86));
        painter_.setPen(QPen(kInk, 6));
        painter_.setBrush(QColor(255, 255, 255));
        painter_.drawEllipse(QPointF(42, 42), 26, 26);
        painter_.setPen(QPen(kAccent, 7, Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(QPointF(29, 42), QPointF(55, 42));
        // The horizontal bar alone is the minus; this upright bar of the same length makes it a
        // plus.
        if (plus) painter_.drawLine(QPointF(42, 29), QPointF(42, 55));
    }

    void Turn(bool counterClockwise) {
        // Three quarters of a circle with an arrowhead at its end.
        painter_.setPen(QPen(kInk, 8, Qt::SolidLine, Qt::FlatCap));
        painter_.setBrush(Qt::NoBrush);
        const QRectF box(20, 20, 60, 60);
        const double start = counterClockwise ? -60 : 240;
        const double span = counterClockwise ? 270 : -270;
        // Qt measures arcs in sixteenths of a degree, positive counter-clockwise. The arc runs
        // from -60 to 210 one way and from 240 to -30 the other, so the two icons mirror each
        // other.
        painter_.drawArc(box, static_cast<int>(start * 16), static_cast<int>(span * 16));
        const double end = (start + span) * kPi / 180;
        // The sine is subtracted because y runs down. An end angle of 210 degrees gives about (24,
        // 65), at the lower left.
        const QPointF tip(50 + 30 * std::cos(end), 50 - 30 * std::sin(end));
        // The direction of travel at the arc's end is a quarter turn on from its radius, forwards
        // or backwards by the sense of the turn.
        const double along = end + (counterClockwise ? kPi / 2 : -kPi / 2);
        const QPointF forward(std::cos(along), -std::sin(along));
        const QPointF out(std::cos(end), -std::sin(end));
        QPolygonF head;
        // The head reaches 20 units beyond the arc's end and 10 to either side. Its base lies 2
        // units back, so it overlaps the stroke and leaves no gap.
        head << tip + forward * 20 << tip + out * 10 - forward * 2 << tip - out * 10 - forward * 2;
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kAccent);
        painter_.drawPolygon(head);
    }

    void Target() {
        painter_.setPen(QPen(kInk, 6));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(QPointF(50, 50), 30, 30);
        // The four ticks cross the ring: they run from 40 to 20 units from the centre, and the
        // ring's radius is 30.
        painter_.drawLine(QPointF(50, 10), QPointF(50, 30));
        painter_.drawLine(QPointF(50, 70), QPointF(50, 90));
        painter_.drawLine(QPointF(10, 50), QPointF(30, 50));
        painter_.drawLine(QPointF(70, 50), QPointF(90, 50));
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kAccent);
        painter_.drawEllipse(QPointF(50, 50), 9, 9);
    }

private:
    QPainter painter_;
};

}  // namespace

QImage MakeTableToolIcon(TableToolCommand which, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kButtonFace);
    IconPainter icon(image, size);
    switch (which) {
        case TableToolCommand::ZoomIn:
            icon.Magnifier(true);
            break;
        case TableToolCommand::ZoomOut:
            icon.Magnifier(false);
            break;
        case TableToolCommand::MoveUp:
            icon.Arrow(90);
            break;
        case TableToolCommand::MoveDown:
            icon.Arrow(270);
            break;
        case TableToolCommand::MoveLeft:
            icon.Arrow(180);
            break;
        case TableToolCommand::MoveRight:
            icon.Arrow(0);
            break;
        case TableToolCommand::Center:
            icon.Target();
            break;
        case TableToolCommand::RotateCCW:
            icon.Turn(true);
            break;
        case TableToolCommand::RotateCW:
            icon.Turn(false);
            break;
    }
    return image;
}

QImage MakeWindowIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    IconPainter icon(image, size);
    QPainter& p = icon.p();
    // A check with its edge spots.
    p.setPen(QPen(QColor(20, 60, 20), 3));
    p.setBrush(QColor(30, 150, 60));
    p.drawEllipse(QPointF(62, 64), 34, 34);
    // Dash lengths count in pen widths, and flat caps keep the gaps open, so the circle breaks up
    // into separate blocks.
    p.setPen(QPen(QColor(255, 255, 255), 7, Qt::DashLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(62, 64), 29, 29);
    // A red die showing three.
    p.save();
    // Moving the origin to the die's centre first makes the die lean about its own middle. It is
    // painted after the check and so covers part of it.
    p.translate(36, 36);
    p.rotate(-12);
    p.setPen(QPen(QColor(110, 0, 0), 3));
    p.setBrush(QColor(220, 25, 35));
    p.drawRoundedRect(QRectF(-28, -28, 56, 56), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    // The spots lie at -14, 0 and 14 on both axes, which puts them on a diagonal.
    for (int k = -1; k <= 1; ++k) p.drawEllipse(QPointF(14.0 * k, 14.0 * k), 6, 6);
    p.restore();
    return image;
}

QIcon MakeWindowIcon() {
    QIcon icon;
    // The image is painted anew at each size instead of being scaled from one, which keeps the
    // small icons sharper.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(MakeWindowIconImage(size)));
    return icon;
}

}  // namespace kv
