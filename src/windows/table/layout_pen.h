// Drawing on a table picture in layout units: points through the view transform, circle
// boxes that scale with the view and stay aligned with the picture, and pens and brushes
// that are put back when the drawing step ends (also when it ends with an error).
#pragma once

#include <vector>

#include "picture.h"

namespace kv {

class LayoutPen {
public:
    explicit LayoutPen(Picture& picture);
    ~LayoutPen();
    LayoutPen(const LayoutPen&) = delete;
    LayoutPen& operator=(const LayoutPen&) = delete;

    Picture& picture() { return picture_; }
    // A fresh solid pen of `width` device pixels.
    void Pen(int width, ColorRef color);
    void Brush(ColorRef color);

    void MoveTo(double lx, double ly);
    void LineTo(double lx, double ly);
    void Line(double x1, double y1, double x2, double y2);
    // Arc of the circle whose box has its corner `offset` units left of and above the
    // anchor's pixel and is `size` units wide, from the ray through R1 to the ray through
    // R2 (layout points), in the picture's arc direction.
    void ArcTo(double ax, double ay, double offset, double size, double r1x, double r1y, double r2x,
               double r2y);
    // The same circle, whole.
    void Circle(double ax, double ay, double offset, double size);
    // Cubic Bezier curve from the current position: two control points and the end.
    void BezierTo(double c1x, double c1y, double c2x, double c2y, double ex, double ey);

private:
    struct Box {
        int left, top, right, bottom;
    };
    Box CircleBox(double ax, double ay, double offset, double size) const;

    Picture& picture_;
    kv::Pen oldPen_;
    kv::Brush oldBrush_;
};

}  // namespace kv
