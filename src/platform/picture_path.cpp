// Picture: arcs, Bezier curves and paths.
#include "picture.h"

#include "picture_raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

namespace {

using raster::ToPixel;

// ArcPoints and PolyBezierTo derive their number of segments from this, so a smaller value gives
// more points.
constexpr double kFlatness = 0.2;  // largest distance of a chord from its curve, pixels
// Applied to the double before it is cast to int, so that a huge curve cannot overflow the cast.
constexpr int kMaxSegments = 20000;

}  // namespace

// Returns the arc's pixels from the ray through (x1, y1) to the ray through (x2, y2), running in
// arcDirection_. Only the direction of these two points from the centre counts, not their
// distance.
std::vector<QPoint> Picture::ArcPoints(int left, int top, int right, int bottom, int x1, int y1,
                                       int x2, int y2) const {
    NormalizeBox(left, top, right, bottom);
    // The ellipse through the points of the box's outermost pixels.
    const double cx = (double(left) + double(right) - 1) / 2.0;
    const double cy = (double(top) + double(bottom) - 1) / 2.0;
    // Left 0 and right 10 give centre 4.5 and radius 4.5, so the curve spans pixels 0 to 9. An
    // empty box would give a negative radius, which is held at 0.
    const double rx = std::max(0.0, (double(right) - double(left) - 1) / 2.0);
    const double ry = std::max(0.0, (double(bottom) - double(top) - 1) / 2.0);
    // Angles as seen on the picture (y up), on the ellipse's own parameter.
    auto angleOf = [&](int px, int py) {
        const double vx = px - cx;
        const double vy = cy - py;
        if (vx == 0 && vy == 0) {
            return 0.0;
        }
        // Dividing by the radii turns the direction into the ellipse's parameter. With a zero
        // radius that is impossible, and the plain angle serves.
        if (rx > 0 && ry > 0) {
            return std::atan2(vy / ry, vx / rx);
        }
        return std::atan2(vy, vx);
    };
    const double a1 = angleOf(x1, y1);
    const double a2 = angleOf(x2, y2);
    constexpr double kTwoPi = 2 * std::numbers::pi;
    double sweep = a2 - a1;
    // Equal angles mean a whole turn, not an empty arc. A quarter turn, pi/2, stays as it is here
    // but becomes -3pi/2 in the other branch.
    if (arcDirection_ == AD_COUNTERCLOCKWISE) {
        while (sweep <= 1e-12) {
            sweep += kTwoPi;
        }
        while (sweep > kTwoPi + 1e-12) {
            sweep -= kTwoPi;
        }
    } else {
        while (sweep >= -1e-12) {
            sweep -= kTwoPi;
        }
        while (sweep < -kTwoPi - 1e-12) {
            sweep += kTwoPi;
        }
    }
    const double r = std::max(rx, ry);
    int n = 1;
    if (r > kFlatness) {
        // A chord over the angle s leaves its circle by r * (1 - cos(s / 2)); this is solved for
        // kFlatness. Radius 100 gives a step of about 0.1265, so 50 segments for a whole turn.
        const double step = 2 * std::acos(1 - kFlatness / r);
        n = static_cast<int>(
            std::clamp(std::ceil(std::abs(sweep) / step), 1.0, double(kMaxSegments)));
    }
    n = std::max(n, 4);
    std::vector<QPoint> pts;
    pts.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = a1 + sweep * i / n;
        const QPoint p(ToPixel(cx + rx * std::cos(a)), ToPixel(cy - ry * std::sin(a)));
        if (pts.empty() || pts.back() != p) {
            pts.push_back(p);
        }
    }
    return pts;
}

// In an open path the arc becomes an open figure of its own, even as a single point. Outside a
// path it is stroked at once, and a single point draws nothing.
void Picture::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    const std::vector<QPoint> pts = ArcPoints(left, top, right, bottom, x1, y1, x2, y2);
    if (pts.empty()) {
        return;
    }
    if (inPath_) {
        path_.push_back(Figure{pts, false});
        return;
    }
    if (pts.size() == 1) {
        return;
    }
    StrokePolyline(pts, false);
}

void Picture::ArcTo(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    AddCurve(ArcPoints(left, top, right, bottom, x1, y1, x2, y2));
}

// Takes points in threes: two control points and an end point, which starts the next curve. One or
// two points left over at the end are ignored.
void Picture::PolyBezierTo(const std::vector<QPoint>& points) {
    std::vector<QPoint> out;
    QPointF p0 = position_;
    for (size_t i = 0; i + 2 < points.size(); i += 3) {
        const QPointF c1 = points[i];
        const QPointF c2 = points[i + 1];
        const QPointF p3 = points[i + 2];
        const QPointF d1 = p0 - 2 * c1 + c2;
        const QPointF d2 = c1 - 2 * c2 + p3;
        // The larger second difference bounds the curvature. With dd = 60, sqrt(0.75 * 60 / 0.2)
        // gives 15 segments; evenly spaced points on a line give dd = 0 and one segment.
        const double dd = std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
        const int n = static_cast<int>(
            std::clamp(std::ceil(std::sqrt(0.75 * dd / kFlatness)), 1.0, double(kMaxSegments)));
        for (int k = 1; k <= n; ++k) {
            const double t = double(k) / n;
            const double u = 1 - t;
            const QPointF p =
                u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
            out.emplace_back(k == n ? points[i + 2] : QPoint(ToPixel(p.x()), ToPixel(p.y())));
        }
        p0 = p3;
    }
    AddCurve(out);
}

// Figures are collected while inPath_ is set and can be drawn only once EndPath has set pathDone_.
// An earlier path is dropped.
void Picture::BeginPath() {
    path_.clear();
    inPath_ = true;
    pathDone_ = false;
}

void Picture::EndPath() {
    if (!inPath_) {
        return;
    }
    inPath_ = false;
    pathDone_ = true;
}

void Picture::AbortPath() {
    path_.clear();
    inPath_ = false;
    pathDone_ = false;
}

void Picture::CloseFigure() {
    if (inPath_ && !path_.empty() && !path_.back().closed) {
        path_.back().closed = true;
    }
}

// Drawing uses the path up: a second call returns false until another path has been finished.
bool Picture::FillPath() {
    if (!pathDone_) {
        return false;
    }
    FillPolygons(path_, polyFillMode_);
    AbortPath();
    return true;
}

bool Picture::StrokePath() {
    if (!pathDone_) {
        return false;
    }
    // Wide pens get all figures in one call, as plain point lists, so a closed figure repeats its
    // first point at the end.
    if (PenWidth() > 1) {
        std::vector<std::vector<QPoint>> lines;
        for (const Figure& f : path_) {
            lines.push_back(f.points);
            if (f.closed && f.points.size() > 2) {
                lines.back().push_back(f.points.front());
            }
        }
        if (PenVisible()) {
            StrokeWide(lines);
        }
    } else {
        for (const Figure& f : path_) {
            styleStep_ = 0;
            StrokePolyline(f.points, f.closed);
        }
    }
    AbortPath();
    return true;
}

bool Picture::StrokeAndFillPath() {
    if (!pathDone_) {
        return false;
    }
    // Calls FillPolygons directly because FillPath would discard the path before its outline is
    // drawn. The outline comes second and so lies on top.
    FillPolygons(path_, polyFillMode_);
    for (Figure& f : path_) {
        f.closed = true;
    }
    pathDone_ = true;
    return StrokePath();
}

}  // namespace kv
