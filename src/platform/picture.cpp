// Picture: image, pixels, drawing state, lines, rectangles, ellipses and polygons.
#include "picture.h"

#include "picture_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace kv {

namespace {

using raster::kNudgeX;
using raster::kNudgeY;

// 96 DPI in dots per metre, as QImage keeps it (rounds back to 96).
constexpr int kDotsPerMeter = 3780;
// Upper limit of a side in Init and Resize; SetImage keeps the size of the image it is given.
constexpr int kMaxSide = 32767;

// Dash patterns of styled one-pixel pens: on, off, on, off ... lengths in pixels.
struct DashPattern {
    // Entries at even indexes are drawn and those at odd indexes are gaps; the zeros past count
    // are never read.
    std::array<int, 6> lengths;
    int count;
};
// The lengths add up to 24, 6, 24 and 24. kStyleCycle has to stay a multiple of each sum, so a
// pattern with another sum may need a new cycle.
constexpr DashPattern kDash{{18, 6, 0, 0, 0, 0}, 2};
constexpr DashPattern kDot{{3, 3, 0, 0, 0, 0}, 2};
constexpr DashPattern kDashDot{{9, 6, 3, 6, 0, 0}, 4};
constexpr DashPattern kDashDotDot{{9, 3, 3, 3, 3, 3}, 6};
// A multiple of every pattern's length, so the position can wrap without a jump.
constexpr long long kStyleCycle = 24 * 1000;

// Null stands for an unbroken line: StrokeLine then draws each step in the pen colour and leaves
// styleStep_ alone.
const DashPattern* PatternOf(PenStyle style) {
    switch (style) {
        case PS_DASH:
            return &kDash;
        case PS_DOT:
            return &kDot;
        case PS_DASHDOT:
            return &kDashDot;
        case PS_DASHDOTDOT:
            return &kDashDotDot;
        default:
            return nullptr;
    }
}

// True when step `step` of the pattern is drawn (an even segment).
bool PatternOn(const DashPattern& p, long long step) {
    int total = 0;
    for (int i = 0; i < p.count; ++i) {
        total += p.lengths[static_cast<size_t>(i)];
    }
    // Worked case for kDashDot, step 40: the remainder by 24 is 16, less 9 is 7, less 6 is 1, less
    // 3 is -2, so the step falls in segment 2 and is drawn. Steps are expected to be zero or more.
    long long pos = step % total;
    for (int i = 0; i < p.count; ++i) {
        pos -= p.lengths[static_cast<size_t>(i)];
        if (pos < 0) {
            return (i % 2) == 0;
        }
    }
    // Not reached for a valid pattern, since pos starts below the sum of the lengths and turns
    // negative within the loop.
    return true;
}

// An open interval lo < x < hi; empty when lo >= hi.
struct Interval {
    // The reversed infinities make a new interval empty, and let CapsuleRow widen it with min and
    // max without treating the first part specially.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    bool Empty() const { return !(lo < hi); }
};

// The x for which lo < k·x + m < hi.
Interval LinearRange(double k, double m, double lo, double hi) {
    Interval r;
    // Without a slope the value is m for every x, so either the whole line qualifies or nothing
    // does. This also keeps the divisions below away from zero.
    if (k == 0) {
        if (lo < m && m < hi) {
            r.lo = -std::numeric_limits<double>::infinity();
            r.hi = std::numeric_limits<double>::infinity();
        }
        return r;
    }
    double a = (lo - m) / k;
    double b = (hi - m) / k;
    // A negative k turns the inequality round. With k = -2, m = 1, lo = 0 and hi = 5 the quotients
    // are 0.5 and -2, and the range is -2 to 0.5.
    if (a > b) {
        std::swap(a, b);
    }
    r.lo = a;
    r.hi = b;
    return r;
}

// Intervals that don't overlap give lo >= hi, which Empty() reports; no separate test is needed.
Interval Intersect(Interval a, Interval b) {
    Interval r;
    r.lo = std::max(a.lo, b.lo);
    r.hi = std::min(a.hi, b.hi);
    return r;
}

// The x range, on the horizontal line y = ys, of the points closer than `half` to the
// segment ab (the capsule of a round-capped wide line).
Interval CapsuleRow(QPointF a, QPointF b, double half, double ys) {
    // The capsule is two end discs joined by a straight band. It is convex, so a row cuts it in
    // one interval, and the smallest and largest x of the three parts are enough. For a = (0,0), b
    // = (10,0), half = 2 and ys = 0 the discs give -2..2 and 8..12, the band 0..10, and the result
    // is -2..12.
    Interval r;
    auto addDisc = [&](QPointF c) {
        const double dy = ys - c.y();
        const double q = half * half - dy * dy;
        // A row that only touches the disc, with q = 0, adds nothing, in keeping with the open
        // interval.
        if (q > 0) {
            const double dx = std::sqrt(q);
            r.lo = std::min(r.lo, c.x() - dx);
            r.hi = std::max(r.hi, c.x() + dx);
        }
    };
    addDisc(a);
    addDisc(b);
    const double vx = b.x() - a.x();
    const double vy = b.y() - a.y();
    const double len = std::hypot(vx, vy);
    // When both ends coincide the shape is a single disc, and there is no direction to divide out.
    if (len > 0) {
        const double dx = vx / len;
        const double dy = vy / len;
        // along: dx·(x − ax) + dy·(ys − ay) in [0, len]; across: −dy·(x − ax) + dx·(ys − ay)
        // in (−half, half).
        const Interval along = LinearRange(dx, -dx * a.x() + dy * (ys - a.y()), 0.0, len);
        const Interval across = LinearRange(-dy, dy * a.x() + dx * (ys - a.y()), -half, half);
        const Interval band = Intersect(along, across);
        if (!band.Empty()) {
            r.lo = std::min(r.lo, band.lo);
            r.hi = std::max(r.hi, band.hi);
        }
    }
    return r;
}

// Pixels x with x + nudge inside the open interval, as first and last (first > last when
// none).
std::pair<long long, long long> PixelsInOpen(Interval iv) {
    // Limits the bounds before the casts, as converting an infinite or huge double to an integer
    // is undefined. Each bound is limited on its outer side only, so the caller must drop empty
    // intervals first, as StrokeWide does.
    const double lo = std::max(iv.lo, -1.0e9);
    const double hi = std::min(iv.hi, 1.0e9);
    // Both ends are strict: leaving the nudge aside, the interval 2 < x < 5 gives floor(2) + 1 = 3
    // and ceil(5) - 1 = 4.
    return {static_cast<long long>(std::floor(lo - kNudgeX)) + 1,
            static_cast<long long>(std::ceil(hi - kNudgeX)) - 1};
}

// Merges row spans and calls plot(y, x0, x1) for each merged span.
template <class Plot>
void EmitSpans(std::vector<std::vector<std::pair<int, int>>>& rows, int top, Plot plot) {
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& spans = rows[i];
        if (spans.empty()) {
            continue;
        }
        // The merge looks at one current span only, which works because the spans come in order of
        // their start.
        std::sort(spans.begin(), spans.end());
        int cur0 = spans[0].first;
        int cur1 = spans[0].second;
        for (size_t k = 1; k < spans.size(); ++k) {
            // Spans include both ends, so the + 1 also joins neighbours: 2..4 and 5..7 become
            // 2..7. No pixel is passed to plot twice, which matters for raster modes that depend
            // on the old pixel.
            if (spans[k].first <= cur1 + 1) {
                cur1 = std::max(cur1, spans[k].second);
            } else {
                plot(top + static_cast<int>(i), cur0, cur1);
                cur0 = spans[k].first;
                cur1 = spans[k].second;
            }
        }
        plot(top + static_cast<int>(i), cur0, cur1);
    }
}

}  // namespace

// Treats the code as a truth table: bit i is the result where the pattern, source and destination
// bits equal bits 2, 1 and 0 of i. All 32 bits are worked out at once. Code 0xCC has bits 2, 3, 6
// and 7 set, just the cases with the source bit on, so the result is the source. The top byte is
// combined like the others and doesn't keep 0xFF by itself.
std::uint32_t ApplyRop3(RasterOp rop, std::uint32_t pattern, std::uint32_t source,
                        std::uint32_t dest) {
    std::uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if (rop.code & (1 << i)) {
            r |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? source : ~source) &
                 ((i & 1) ? dest : ~dest);
        }
    }
    return r;
}

// Starts with one white pixel instead of a null image, so that there is always a row to draw on.
Picture::Picture() { Init(1, 1, RGB(255, 255, 255)); }

Picture::Picture(int width, int height, ColorRef fill) { Init(width, height, fill); }

// Sizes of zero or below become 1. Both constructors come through here, and so does the temporary
// picture in Resize.
void Picture::Init(int width, int height, ColorRef fill) {
    image_ = QImage(std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide),
                    QImage::Format_RGB32);
    if (image_.isNull()) {
        // Out of memory: a one-pixel picture, so that every operation stays safe.
        image_ = QImage(1, 1, QImage::Format_RGB32);
    }
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    // A new QImage has undefined pixels, so the fill can't be left out.
    Clear(fill);
}

// Replaces the pixels and size but keeps pen, brush, position and modes. A null image or a failed
// conversion leaves the picture as it was, because the result is checked before image_ is touched.
void Picture::SetImage(const QImage& image) {
    if (image.isNull()) {
        return;
    }
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull()) {
        return;
    }
    image_ = std::move(converted);
    image_.setDotsPerMeterX(kDotsPerMeter);
    image_.setDotsPerMeterY(kDotsPerMeter);
    // Keep the unused byte opaque so that raster operations stay byte-exact.
    for (int y = 0; y < image_.height(); ++y) {
        // Row gives write access, which detaches the data if it is still shared, so the caller's
        // image is not changed by the loop.
        std::uint32_t* row = Row(y);
        for (int x = 0; x < image_.width(); ++x) {
            row[x] |= 0xFF000000u;
        }
    }
}

// Keeps the overlapping top left part of the old pixels and shows the fill colour in any area
// gained. An unchanged size, compared after clamping, returns early without filling anything.
void Picture::Resize(int width, int height, ColorRef fill) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    if (width == Width() && height == Height()) {
        return;
    }
    Picture next(width, height, fill);
    // next can be smaller than requested, a single pixel when memory ran out, so the copy is
    // bounded by its real size.
    const int w = std::min(next.Width(), Width());
    const int h = std::min(next.Height(), Height());
    for (int y = 0; y < h; ++y) {
        std::copy_n(Row(y), w, next.Row(y));
    }
    // Takes over the image alone; the default drawing state of next is dropped, and the current
    // pens, modes and position survive.
    image_ = next.image_;
}

// Does no range check, so y must already lie inside the picture. The non-const scanLine detaches a
// shared image first, so that copies held elsewhere keep their pixels.
std::uint32_t* Picture::Row(int y) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(y)); }

// The const form reads the shared data without making a copy of it.
const std::uint32_t* Picture::Row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
}

void Picture::Clear(ColorRef color) { image_.fill(RgbFromColorRef(color)); }

// right and bottom are exclusive. The colour is written directly, without the brush or the drawing
// mode in rop2_; PlotBox is the counterpart that honours the mode.
void Picture::FillRect(int left, int top, int right, int bottom, ColorRef color) {
    const int x0 = std::max(left, 0);
    const int x1 = std::min(right, Width());
    const int y0 = std::max(top, 0);
    const int y1 = std::min(bottom, Height());
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const std::uint32_t rgb = RgbFromColorRef(color);
    // The first row pixel by pixel, the others copied from it.
    std::uint32_t* first = Row(y0) + x0;
    std::fill(first, first + (x1 - x0), rgb);
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);
    for (int y = y0 + 1; y < y1; ++y) {
        // first remains valid through these Row calls, because the call that produced it has
        // already detached the image.
        std::memcpy(Row(y) + x0, first, bytes);
    }
}

ColorRef Picture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return CLR_INVALID;
    }
    return ColorRefFromRgb(Row(y)[x]);
}

// Returns the colour without its top byte, or CLR_INVALID outside the picture.
ColorRef Picture::SetPixel(int x, int y, ColorRef c) {
    if (!SetPixelV(x, y, c)) {
        return CLR_INVALID;
    }
    return c & 0x00FFFFFFu;
}

// Writes the colour as it is, whatever drawing mode is set; strokes and fills go through PlotRgb
// and PlotSpan instead.
bool Picture::SetPixelV(int x, int y, ColorRef c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return false;
    }
    Row(y)[x] = RgbFromColorRef(c);
    return true;
}

// Sets a pixel of a stroke through the drawing mode and silently skips points outside. The mode
// may change the unused top byte, for which reason it is set to 0xFF again afterwards.
void Picture::PlotRgb(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return;
    }
    std::uint32_t& d = Row(y)[x];
    if (rop2_ == R2_COPYPEN) {
        d = rgb | 0xFF000000u;
    } else {
        d = raster::ApplyRop2(rop2_, rgb, d) | 0xFF000000u;
    }
}

// x0 and x1 are both included. They are 64-bit so that callers can pass ends far outside the
// picture, which are cut here before they are used as indexes.
void Picture::PlotSpan(int y, long long x0, long long x1, std::uint32_t rgb) {
    if (y < 0 || y >= Height()) {
        return;
    }
    x0 = std::max<long long>(x0, 0);
    x1 = std::min<long long>(x1, Width() - 1);
    if (x0 > x1) {
        return;
    }
    std::uint32_t* row = Row(y);
    if (rop2_ == R2_COPYPEN) {
        std::fill(row + x0, row + x1 + 1, rgb | 0xFF000000u);
        return;
    }
    for (long long x = x0; x <= x1; ++x) {
        row[x] = raster::ApplyRop2(rop2_, rgb, row[x]) | 0xFF000000u;
    }
}

// Hands back the previous pen so that the caller can select it again later; the brush and font
// versions work the same way.
Pen Picture::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush Picture::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
GdiFont Picture::SelectFont(const GdiFont& font) { return std::exchange(font_, font); }

// An unknown value changes nothing and returns the current setting. The setters for fill, stretch,
// drawing and background mode follow the same rule.
ArcDirection Picture::SetArcDirection(ArcDirection dir) {
    if (dir != AD_CLOCKWISE && dir != AD_COUNTERCLOCKWISE) {
        return arcDirection_;
    }
    return std::exchange(arcDirection_, dir);
}

PolyFillMode Picture::SetPolyFillMode(PolyFillMode mode) {
    if (mode != ALTERNATE && mode != WINDING) {
        return polyFillMode_;
    }
    return std::exchange(polyFillMode_, mode);
}

StretchMode Picture::SetStretchBltMode(StretchMode mode) {
    if (mode < BLACKONWHITE || mode > HALFTONE) {
        return stretchMode_;
    }
    return std::exchange(stretchMode_, mode);
}

Rop2 Picture::SetROP2(Rop2 rop) {
    if (rop < R2_BLACK || rop > R2_WHITE) {
        return rop2_;
    }
    return std::exchange(rop2_, rop);
}

ColorRef Picture::SetTextColor(ColorRef c) { return std::exchange(textColor_, c); }
ColorRef Picture::SetBkColor(ColorRef c) { return std::exchange(bkColor_, c); }

BackgroundMode Picture::SetBkMode(BackgroundMode mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return bkMode_;
    }
    return std::exchange(bkMode_, mode);
}

int Picture::SetTextAlign(int align) { return std::exchange(textAlign_, align); }

bool Picture::PenVisible() const { return pen_.style != PS_NULL; }

// A width of zero or less counts as one pixel, so PenWidth() == 1 is the test for a thin pen
// throughout.
int Picture::PenWidth() const { return std::max(1, pen_.width); }

// ---- one-pixel and wide strokes ----

void Picture::StrokeLine(QPoint a, QPoint b) {
    // The Bresenham path from a to b without b: pixel k (0 <= k < n) lies k steps along
    // the major axis and floor((2·k·minor + major) / (2·major)) along the minor one. Only
    // the steps inside the picture are visited.
    const long long adx = std::llabs(static_cast<long long>(b.x()) - a.x());
    const long long ady = std::llabs(static_cast<long long>(b.y()) - a.y());
    // n is the number of pixels, with b left out. Joined segments therefore set their common point
    // once, and a segment from a point to itself draws nothing.
    const long long n = std::max(adx, ady);
    if (n == 0) {
        return;
    }
    const DashPattern* pattern = PatternOf(pen_.style);
    const bool xMajor = adx >= ady;
    const long long major = xMajor ? adx : ady;
    const long long minor = xMajor ? ady : adx;
    const long long sMajor = (xMajor ? b.x() > a.x() : b.y() > a.y()) ? 1 : -1;
    const long long sMinor = (xMajor ? b.y() > a.y() : b.x() > a.x()) ? 1 : -1;
    const long long major0 = xMajor ? a.x() : a.y();
    const long long minor0 = xMajor ? a.y() : a.x();
    const long long majorLimit = xMajor ? Width() : Height();
    const long long minorLimit = xMajor ? Height() : Width();
    // The added major term rounds to the nearest pixel. From (0,0) to (4,2) major is 4 and minor
    // 2, and steps 0 to 3 give the offsets 0, 1, 1, 2.
    auto minorAt = [&](long long k) { return (2 * k * minor + major) / (2 * major); };

    // Steps whose major coordinate major0 + sMajor·k lies in [0, majorLimit).
    long long lo = 0;
    long long hi = n - 1;
    if (sMajor > 0) {
        // Starting at -5 and going right in a picture 10 wide, the steps 5 to 14 are inside, cut
        // further by the length of the line.
        lo = std::max(lo, -major0);
        hi = std::min(hi, majorLimit - 1 - major0);
    } else {
        lo = std::max(lo, major0 - (majorLimit - 1));
        hi = std::min(hi, major0);
    }
    // Steps whose minor offset lies in [need0, need1]; the offset never decreases.
    const long long need0 = sMinor > 0 ? -minor0 : minor0 - (minorLimit - 1);
    // Going up or left, the offset may be at most minor0, or the coordinate would drop below zero.
    const long long need1 = sMinor > 0 ? minorLimit - 1 - minor0 : minor0;
    // First step in [lo, hi + 1) at which `past` holds (it holds from some step on).
    auto firstWhere = [&](auto past) {
        // A binary search, possible because minorAt never decreases; it returns hi + 1 when the
        // condition never holds. A very long line thus costs few steps outside the picture.
        long long l = lo;
        long long h = hi + 1;
        while (l < h) {
            const long long m = l + (h - l) / 2;
            if (past(m)) {
                h = m;
            } else {
                l = m + 1;
            }
        }
        return l;
    };
    if (lo <= hi) {
        // Both searches read lo and hi by reference, so their results wait in first and end until
        // the second one is done.
        const long long first = firstWhere([&](long long k) { return minorAt(k) >= need0; });
        const long long end = firstWhere([&](long long k) { return minorAt(k) > need1; });
        lo = first;
        hi = end - 1;
    }
    const std::uint32_t penRgb = RgbFromColorRef(pen_.color);
    const std::uint32_t bkRgb = RgbFromColorRef(bkColor_);
    for (long long k = lo; k <= hi; ++k) {
        const long long pm = major0 + sMajor * k;
        const long long pn = minor0 + sMinor * minorAt(k);
        const int x = static_cast<int>(xMajor ? pm : pn);
        const int y = static_cast<int>(xMajor ? pn : pm);
        // k counts from the true start of the line even when the beginning is cut off, so the
        // dashes don't move with the visible part.
        if (pattern == nullptr || PatternOn(*pattern, styleStep_ + k)) {
            PlotRgb(x, y, penRgb);
        } else if (bkMode_ == OPAQUE) {
            // Gaps take the background colour in OPAQUE mode; otherwise the pixels beneath them
            // stay.
            PlotRgb(x, y, bkRgb);
        }
    }
    if (pattern != nullptr) {
        // Advances by the full length, including invisible steps, so that the next segment carries
        // the pattern on round the corner. MoveTo sets it back to 0.
        styleStep_ = (styleStep_ + n) % kStyleCycle;
    }
}

// Gathers the spans of all segments by row, merges them and only then plots, so overlaps at joints
// are set once. The ends and joints are round, and the line is solid in the pen colour whatever
// the pen's style.
void Picture::StrokeWide(const std::vector<std::vector<QPoint>>& lines) {
    const double half = PenWidth() / 2.0;
    long long top = std::numeric_limits<long long>::max();
    long long bottom = std::numeric_limits<long long>::min();
    for (const auto& line : lines) {
        for (const QPoint& p : line) {
            top = std::min<long long>(top, p.y());
            bottom = std::max<long long>(bottom, p.y());
        }
    }
    if (top > bottom) {
        return;
    }
    // Half the width rounded up plus a spare row: width 5 gives 2.5 and a reach of 4. Rows too far
    // out cost little, as CapsuleRow returns an empty interval for them.
    const int reach = static_cast<int>(std::ceil(half)) + 1;
    const int y0 = static_cast<int>(std::max<long long>(0, top - reach));
    const int y1 = static_cast<int>(std::min<long long>(Height() - 1, bottom + reach));
    if (y0 > y1) {
        return;
    }
    std::vector<std::vector<std::pair<int, int>>> rows(static_cast<size_t>(y1 - y0 + 1));
    for (const auto& line : lines) {
        for (size_t i = 0; i < line.size(); ++i) {
            const QPointF a = line[i];
            // A line of one point becomes a segment of no length, hence a round dot. In longer
            // lines the last point has no successor and ends the loop below.
            const QPointF b = line.size() == 1 ? line[0] : (i + 1 < line.size() ? line[i + 1] : a);
            if (line.size() > 1 && i + 1 == line.size()) {
                break;
            }
            // Held within y0 and y1 because y - y0 is the index into rows.
            const int ya = static_cast<int>(std::max<double>(y0, std::min(a.y(), b.y()) - reach));
            const int yb = static_cast<int>(std::min<double>(y1, std::max(a.y(), b.y()) + reach));
            for (int y = ya; y <= yb; ++y) {
                const Interval iv = CapsuleRow(a, b, half, y + kNudgeY);
                if (iv.Empty()) {
                    continue;
                }
                const auto [first, last] = PixelsInOpen(iv);
                const long long x0 = std::max<long long>(first, 0);
                const long long x1 = std::min<long long>(last, Width() - 1);
                if (x0 <= x1) {
                    rows[static_cast<size_t>(y - y0)].emplace_back(static_cast<int>(x0),
                                                                   static_cast<int>(x1));
                }
            }
        }
    }
    const std::uint32_t rgb = RgbFromColorRef(pen_.color);
    EmitSpans(rows, y0, [&](int y, int xa, int xb) { PlotSpan(y, xa, xb, rgb); });
}

// Sends wide pens to StrokeWide as one line and thin pens to StrokeLine segment by segment. Since
// those segments omit their end, an open thin line lacks its last pixel, while a closed one has
// each corner covered by the segment that starts there.
void Picture::StrokePolyline(const std::vector<QPoint>& points, bool closed) {
    if (!PenVisible() || points.empty()) {
        return;
    }
    if (PenWidth() > 1) {
        std::vector<QPoint> line = points;
        // Closing takes at least three points; with two, the way back would only retrace the same
        // segment.
        if (closed && line.size() > 2) {
            line.push_back(line.front());
        }
        StrokeWide({line});
        return;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        StrokeLine(points[i], points[i + 1]);
    }
    if (closed && points.size() > 2) {
        // For a thin pen a retraced line would also set pixels twice, and with XOR drawing erase
        // itself.
        StrokeLine(points.back(), points.front());
    }
}

// ---- filled polygons ----

void Picture::FillPolygons(const std::vector<Figure>& figures, PolyFillMode mode) {
    // Works row by row: it finds where the edges cross the sampling line, sorts the crossings and
    // fills the gaps that the mode counts as inside. All figures are taken together, so one lying
    // within another can cut a hole. The modulo below closes each figure, whatever its closed flag
    // says.
    if (brush_.style == BS_NULL) {
        return;
    }
    // Edges are stored with y0 < y1; dir keeps the original direction, 1 for down and -1 for up,
    // for the winding count.
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    for (const Figure& f : figures) {
        const size_t n = f.points.size();
        if (n < 3) {
            continue;
        }
        for (size_t i = 0; i < n; ++i) {
            const QPoint a = f.points[i];
            const QPoint b = f.points[(i + 1) % n];
            // A level edge has no single crossing with a row, and its zero height would be a
            // divisor further down.
            if (a.y() == b.y()) {
                continue;
            }
            if (a.y() < b.y()) {
                edges.push_back({double(a.x()), double(a.y()), double(b.x()), double(b.y()), 1});
            } else {
                edges.push_back({double(b.x()), double(b.y()), double(a.x()), double(a.y()), -1});
            }
            top = std::min({top, double(a.y()), double(b.y())});
            bottom = std::max({bottom, double(a.y()), double(b.y())});
        }
    }
    if (edges.empty()) {
        return;
    }
    // Sorted by upper end so that edges join the active list in turn. The list holds pointers into
    // edges, which must not grow from here on.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    const int y0 = static_cast<int>(std::max(0.0, std::floor(top)));
    const int y1 = static_cast<int>(std::min(double(Height() - 1), std::ceil(bottom)));
    const std::uint32_t rgb = RgbFromColorRef(brush_.color);
    std::vector<std::pair<double, int>> xs;
    std::vector<const Edge*> active;
    size_t next = 0;
    for (int y = y0; y <= y1; ++y) {
        const double ys = y + kNudgeY;
        // An edge counts from its upper end up to but not including its lower one. A corner
        // between two edges that both run down is thus crossed once, not twice.
        while (next < edges.size() && edges[next].y0 <= ys) {
            active.push_back(&edges[next]);
            ++next;
        }
        xs.clear();
        size_t keep = 0;
        for (const Edge* e : active) {
            if (e->y1 <= ys) {
                continue;  // finished
            }
            // Compacts the list in place while reading it; keep never overtakes the element being
            // read.
            active[keep++] = e;
            // The share of the edge's height passed so far: for (0,0) to (10,20) and ys = 5, t is
            // 0.25 and the crossing lies at x = 2.5.
            const double t = (ys - e->y0) / (e->y1 - e->y0);
            xs.emplace_back(e->x0 + t * (e->x1 - e->x0), e->dir);
        }
        active.resize(keep);
        std::sort(xs.begin(), xs.end());
        int winding = 0;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            winding += xs[i].second;
            // With directions 1, 1, -1, -1 the winding count over the three gaps is 1, 2, 1, and
            // WINDING fills them all; ALTERNATE fills the first and third only.
            const bool inside = mode == ALTERNATE ? (i % 2) == 0 : winding != 0;
            if (!inside) {
                continue;
            }
            // Pixels with x + nudge in [lo, hi).
            const double lo = std::clamp(xs[i].first, -1e9, 1e9);
            const double hi = std::clamp(xs[i + 1].first, -1e9, 1e9);
            // The lower bound is included and the upper one not, so two spans meeting at a
            // crossing never share a pixel.
            PlotSpan(y, static_cast<long long>(std::ceil(lo - kNudgeX)),
                     static_cast<long long>(std::ceil(hi - kNudgeX)) - 1, rgb);
        }
    }
}

// ---- lines and shapes ----

int Picture::ClampCoord(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

// MoveTo, AddCurve, Polyline and Polygon pass their points through this before they store or draw
// them, which bounds the later arithmetic.
QPoint Picture::ClampPoint(QPoint p) { return QPoint(ClampCoord(p.x()), ClampCoord(p.y())); }

// Changes its arguments in place to a clamped box with ordered sides, and returns false if no area
// is left. The box 10, 5, 4, 5 becomes 4, 5, 10, 5 and is refused for its zero height.
bool Picture::NormalizeBox(int& left, int& top, int& right, int& bottom) {
    left = ClampCoord(left);
    top = ClampCoord(top);
    right = ClampCoord(right);
    bottom = ClampCoord(bottom);
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    return right > left && bottom > top;
}

QPoint Picture::MoveTo(int x, int y) {
    const QPoint previous = position_;
    position_ = ClampPoint(QPoint(x, y));
    styleStep_ = 0;
    if (inPath_) {
        // A figure with just a start point has no line yet, so another MoveTo shifts that point.
        // In all other cases a new open figure begins.
        if (!path_.empty() && !path_.back().closed && path_.back().points.size() == 1) {
            path_.back().points[0] = position_;
        } else {
            path_.push_back(Figure{{position_}, false});
        }
    }
    return previous;
}

// Continues from the current position, which is not part of points; LineTo is the case with one
// point. Inside a path the points are recorded and no pixel changes.
void Picture::AddCurve(std::vector<QPoint> points) {
    if (points.empty()) {
        return;
    }
    for (QPoint& p : points) {
        p = ClampPoint(p);
    }
    if (inPath_) {
        // After a closed figure, or at the start of a path, the line needs a figure of its own
        // that begins at the current position.
        if (path_.empty() || path_.back().closed) {
            path_.push_back(Figure{{position_}, false});
        }
        auto& figure = path_.back().points;
        for (const QPoint& p : points) {
            if (figure.empty() || figure.back() != p) {
                figure.push_back(p);
            }
        }
    } else {
        std::vector<QPoint> line;
        line.reserve(points.size() + 1);
        line.push_back(position_);
        for (const QPoint& p : points) {
            // Drops repeated points. If none differs from the position, one point is left, which a
            // wide pen draws as a dot and a thin pen not at all.
            if (line.back() != p) {
                line.push_back(p);
            }
        }
        StrokePolyline(line, false);
    }
    // The position moves on even if the pen is PS_NULL and nothing was drawn.
    position_ = points.back();
}

void Picture::LineTo(int x, int y) { AddCurve({QPoint(x, y)}); }

// Neither uses nor moves the current position, unlike LineTo.
void Picture::Polyline(std::vector<QPoint> points) {
    if (points.empty()) {
        return;
    }
    for (QPoint& p : points) {
        p = ClampPoint(p);
    }
    if (inPath_) {
        path_.push_back(Figure{points, false});
        return;
    }
    StrokePolyline(points, false);
}

void Picture::Polygon(std::vector<QPoint> points) {
    if (points.empty()) {
        return;
    }
    for (QPoint& p : points) {
        p = ClampPoint(p);
    }
    if (inPath_) {
        path_.push_back(Figure{points, true});
        return;
    }
    // The fill comes first so that the outline lies on top of it.
    FillPolygons({Figure{points, true}}, polyFillMode_);
    StrokePolyline(points, true);
}

// right and bottom are exclusive, while PlotSpan includes its last pixel, hence the - 1.
void Picture::PlotBox(int left, int top, int right, int bottom, std::uint32_t rgb) {
    for (int y = std::max(top, 0); y < std::min(bottom, Height()); ++y) {
        PlotSpan(y, left, static_cast<long long>(right) - 1, rgb);
    }
}

void Picture::Rectangle(int left, int top, int right, int bottom) {
    if (!NormalizeBox(left, top, right, bottom)) {
        return;
    }
    // The box excludes right and bottom, so the corners sit on the last pixels inside, at right -
    // 1 and bottom - 1.
    const std::vector<QPoint> corners{QPoint(left, top), QPoint(right - 1, top),
                                      QPoint(right - 1, bottom - 1), QPoint(left, bottom - 1)};
    if (inPath_) {
        path_.push_back(Figure{corners, true});
        return;
    }
    if (PenVisible() && PenWidth() == 1) {
        // The inside only, so that no pixel is set twice (matters for XOR drawing).
        if (brush_.style == BS_SOLID) {
            // For the box 0, 0, 5, 4 this fills columns 1 to 3 and rows 1 to 2, six pixels, and
            // leaves the other 14 to the outline.
            PlotBox(left + 1, top + 1, right - 1, bottom - 1, RgbFromColorRef(brush_.color));
        }
        // In so thin a box the outline would run out and back over the same pixels, so it is
        // plotted once as a box; the inside above was empty.
        if (right - left == 1 || bottom - top == 1) {
            PlotBox(left, top, right, bottom, RgbFromColorRef(pen_.color));  // one pixel thin
            return;
        }
    } else {
        FillPolygons({Figure{corners, true}}, polyFillMode_);
    }
    StrokePolyline(corners, true);
}

// A start that isn't finite skips the call entirely. If only the end isn't finite, the position
// still moves to the start.
void Picture::LineF(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1)) {
        return;
    }
    MoveTo(raster::ToPixel(x1), raster::ToPixel(y1));
    LineToF(x2, y2);
}

void Picture::LineToF(double x, double y) {
    if (std::isfinite(x) && std::isfinite(y)) {
        LineTo(raster::ToPixel(x), raster::ToPixel(y));
    }
}

// The + 1 makes up for Ellipse leaving out right and bottom: a radius of 0 gives a box of one
// pixel, not an empty one.
void Picture::CircleF(double cx, double cy, double radius) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) || radius < 0) {
        return;
    }
    Ellipse(raster::ToPixel(cx - radius), raster::ToPixel(cy - radius),
            raster::ToPixel(cx + radius) + 1, raster::ToPixel(cy + radius) + 1);
}

void Picture::Ellipse(int left, int top, int right, int bottom) {
    if (!NormalizeBox(left, top, right, bottom)) {
        return;
    }
    // The centre is measured in pixel indexes but the half axes in whole pixel widths: a box from
    // 0 to 5 has its centre at 2 and a half axis of 2.5.
    const double cx = (left + right - 1) / 2.0;
    const double cy = (top + bottom - 1) / 2.0;
    const double a = (right - left) / 2.0;
    const double b = (bottom - top) / 2.0;
    if (inPath_) {
        // The outline through the rim pixels' points, as a closed figure.
        std::vector<QPoint> pts =
            ArcPoints(left, top, right, bottom, right, top + (bottom - top) / 2, right,
                      top + (bottom - top) / 2);
        if (!pts.empty()) {
            // The figure is marked closed, which already leads back to the first point, so the
            // last one is not kept.
            pts.pop_back();
        }
        path_.push_back(Figure{pts, true});
        return;
    }
    // Row spans of the region: pixels whose centre lies inside the ellipse inscribed in
    // the box's pixel squares. Only the visible rows and their neighbours are needed.
    const int rows = bottom - top;
    // Returns the first and last pixel of row i, or {1, 0} when it is empty. For a box 5 by 5 at
    // the origin, row 0 has dy = -0.8, q = 0.36 and w = 1.5, giving 1..3. The 1e-9 keeps pixels
    // exactly on the edge despite rounding.
    auto spanAt = [&](int i) -> std::pair<int, int> {
        if (i < 0 || i >= rows) {
            return {1, 0};
        }
        const double dy = (top + i - cy) / b;
        const double q = 1.0 - dy * dy;
        if (q < 0) {
            return {1, 0};
        }
        const double w = a * std::sqrt(q);
        const double x0 = std::max<double>(left, std::ceil(cx - w - 1e-9));
        const double x1 = std::min<double>(right - 1, std::floor(cx + w + 1e-9));
        // Kept within a pixel of the picture, the rim test is unchanged.
        return {static_cast<int>(std::clamp(x0, -2.0, Width() + 1.0)),
                static_cast<int>(std::clamp(x1, -2.0, Width() + 1.0))};
    };
    const bool thinPen = PenVisible() && PenWidth() == 1;
    const bool fill = brush_.style == BS_SOLID;
    const std::uint32_t brushRgb = RgbFromColorRef(brush_.color);
    const std::uint32_t penRgb = RgbFromColorRef(pen_.color);
    // With top = -3 the loop starts at i = 3; rows outside the picture are computed only as
    // neighbours of visible ones.
    const int firstRow = std::max(0, -top);
    const int lastRow = std::min(rows - 1, Height() - 1 - top);
    for (int i = firstRow; i <= lastRow; ++i) {
        const auto [x0, x1] = spanAt(i);
        if (x0 > x1) {
            continue;
        }
        const auto [a0, a1] = spanAt(i - 1);
        const auto [b0, b1] = spanAt(i + 1);
        const int y = top + i;
        if (!thinPen) {
            if (fill) {
                PlotSpan(y, x0, x1, brushRgb);
            }
            continue;
        }
        // The rim: the row's pixels with a neighbour outside the region (left, right,
        // above or below); the rest is the inside.
        int in0 = std::max({x0 + 1, a0, b0});
        // In row 1 of the 5 by 5 box the span is 0..4, the row above 1..3 and the row below 0..4.
        // The inside is then 1..3, and pixels 0 and 4 form the rim.
        int in1 = std::min({x1 - 1, a1, b1});
        // The top and bottom rows have an empty neighbour, and narrow rows have no inside, so the
        // whole span belongs to the rim.
        if (a0 > a1 || b0 > b1 || in0 > in1) {
            PlotSpan(y, x0, x1, penRgb);
            continue;
        }
        // Rim, inside and rim don't overlap, so each pixel is set once under any drawing mode.
        PlotSpan(y, x0, in0 - 1, penRgb);
        if (fill) {
            PlotSpan(y, in0, in1, brushRgb);
        }
        PlotSpan(y, in1 + 1, x1, penRgb);
    }
    if (PenVisible() && PenWidth() > 1) {
        std::vector<QPoint> pts =
            ArcPoints(left, top, right, bottom, right, top + (bottom - top) / 2, right,
                      top + (bottom - top) / 2);
        // A wide pen is drawn after the fill, along the outline's points, and covers the edge of
        // the filled region.
        StrokeWide({pts});
    }
}

}  // namespace kv
