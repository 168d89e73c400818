/*
 * Draws lines, arcs, circles and curves given in layout units by mapping their points to whole
 * pixels of the picture. The pen and brush found at construction come back at destruction, so a
 * LayoutPen should live just as long as the drawing that needs it.
 */
#include "table/layout_pen.h"

#include "state/game_state.h"
#include "table/table_view.h"

namespace kv {

LayoutPen::LayoutPen(Picture& picture)
    : picture_(picture), oldPen_(picture.CurrentPen()), oldBrush_(picture.CurrentBrush()) {}

LayoutPen::~LayoutPen() {
    // A path still open here, as when an exception cuts the drawing short, is dropped so that
    // later drawing does not go into it.
    if (picture_.InPath()) picture_.AbortPath();
    picture_.SelectPen(oldPen_);
    picture_.SelectBrush(oldBrush_);
}

void LayoutPen::Pen(int width, ColorRef color) {
    picture_.SelectPen(CreatePen(PS_SOLID, width, color));
}

void LayoutPen::Brush(ColorRef color) { picture_.SelectBrush(CreateSolidBrush(color)); }

void LayoutPen::MoveTo(double lx, double ly) {
    const PixelPoint p = LayoutPixel(lx, ly);
    picture_.MoveTo(p.x, p.y);
}

void LayoutPen::LineTo(double lx, double ly) {
    const PixelPoint p = LayoutPixel(lx, ly);
    picture_.LineTo(p.x, p.y);
}

void LayoutPen::Line(double x1, double y1, double x2, double y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

LayoutPen::Box LayoutPen::CircleBox(double ax, double ay, double offset, double size) const {
    const GameState& g = gs();
    Box b{};
    // The anchor turns with the table, but the offset is taken along the picture's axes. Right and
    // bottom start from the rounded corner: an anchor at 100.4 with offset 10, size 20 and scale
    // 0.5 gives 95 to 105.
    b.left = PixelRound(LayoutX(ax, ay) - offset * g.TableScaleX);
    b.top = PixelRound(LayoutY(ax, ay) - offset * g.TableScaleY);
    b.right = PixelRound(b.left + size * g.TableScaleX);
    b.bottom = PixelRound(b.top + size * g.TableScaleY);
    return b;
}

void LayoutPen::ArcTo(double ax, double ay, double offset, double size, double r1x, double r1y,
                      double r2x, double r2y) {
    const Box b = CircleBox(ax, ay, offset, size);
    const PixelPoint r1 = LayoutPixel(r1x, r1y);
    const PixelPoint r2 = LayoutPixel(r2x, r2y);
    picture_.ArcTo(b.left, b.top, b.right, b.bottom, r1.x, r1.y, r2.x, r2.y);
}

void LayoutPen::Circle(double ax, double ay, double offset, double size) {
    const Box b = CircleBox(ax, ay, offset, size);
    picture_.Ellipse(b.left, b.top, b.right, b.bottom);
}

void LayoutPen::BezierTo(double c1x, double c1y, double c2x, double c2y, double ex, double ey) {
    const PixelPoint c1 = LayoutPixel(c1x, c1y);
    const PixelPoint c2 = LayoutPixel(c2x, c2y);
    const PixelPoint e = LayoutPixel(ex, ey);
    picture_.PolyBezierTo({QPoint(c1.x, c1.y), QPoint(c2.x, c2.y), QPoint(e.x, e.y)});
}

}  // namespace kv
