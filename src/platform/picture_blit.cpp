// Picture: raster-operation block transfers, stretching and 24-bit pixel arrays.
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kv {

namespace {

// Combines rectangles of 32-bit pixels under a ternary raster operation, scales them, and converts
// whole pictures to and from packed 24-bit arrays. PatBlt and the unscaled or source-free cases of
// StretchBlt end in BitBlt, which clips the rectangle and hands it through BlitRows to
// CombineRows. Real scaling takes its own path: AxisSpans maps destination columns and rows to
// source pixels, a temporary block collects the result, and ApplyRop3 merges it into the picture.
// Both paths take the pattern from the destination's current brush. Clipping has to come first,
// because the row loops check no bounds.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Sets the top byte after `op` has run, so an operation may leave anything there; ~s, for
// instance, turns 0xFF into 0. With a null source `op` receives 0 and sourceStride is not used.
template <class Op>
void RunRows(std::uint32_t* dest, std::ptrdiff_t destStride, const std::uint32_t* source,
             std::ptrdiff_t sourceStride, int width, int height, Op op) {
    for (int y = 0; y < height; ++y) {
        std::uint32_t* d = dest + destStride * y;
        const std::uint32_t* s = source != nullptr ? source + sourceStride * y : nullptr;
        for (int x = 0; x < width; ++x) {
            d[x] = op(s != nullptr ? s[x] : 0u, d[x]) | kOpaque;
        }
    }
}

// One destination rectangle combined with a source block (null when the operation does
// not read one); strides in pixels.
void CombineRows(RasterOp rop, std::uint32_t pattern, std::uint32_t* dest,
                 std::ptrdiff_t destStride, const std::uint32_t* source,
                 std::ptrdiff_t sourceStride, int width, int height) {
    using U = std::uint32_t;
    // A dedicated loop must agree with the truth table in its code. SRCAND is 0x88, bits 3 and 7:
    // exactly the inputs where source and destination are both 1, hence s & d.
    switch (rop.code) {
        // Words are copied unchanged, so the top byte comes from the source instead of being
        // forced. The two blocks must not overlap; BitBlt's temporary copy sees to that when a
        // picture is copied onto itself.
        case SRCCOPY.code:
            for (int y = 0; y < height; ++y) {
                std::copy_n(source + sourceStride * y, width, dest + destStride * y);
            }
            return;
        case SRCAND.code:
            RunRows(dest, destStride, source, sourceStride, width, height,
                    [](U s, U d) { return s & d; });
            return;
        case SRCPAINT.code:
            RunRows(dest, destStride, source, sourceStride, width, height,
                    [](U s, U d) { return s | d; });
            return;
        case SRCINVERT.code:
            RunRows(dest, destStride, source, sourceStride, width, height,
                    [](U s, U d) { return s ^ d; });
            return;
        case DSTINVERT.code:
            RunRows(dest, destStride, nullptr, 0, width, height, [](U, U d) { return ~d; });
            return;
        case NOTSRCCOPY.code:
            RunRows(dest, destStride, source, sourceStride, width, height,
                    [](U s, U) { return ~s; });
            return;
        case MERGEPAINT.code:
            RunRows(dest, destStride, source, sourceStride, width, height,
                    [](U s, U d) { return ~s | d; });
            return;
        case SRCERASE.code:
            RunRows(dest, destStride, source, sourceStride, width, height,
                    [](U s, U d) { return s & ~d; });
            return;
        case NOTSRCERASE.code:
            RunRows(dest, destStride, source, sourceStride, width, height,
                    [](U s, U d) { return ~(s | d); });
            return;
        case BLACKNESS.code:
            RunRows(dest, destStride, nullptr, 0, width, height, [](U, U) { return 0u; });
            return;
        case WHITENESS.code:
            RunRows(dest, destStride, nullptr, 0, width, height, [](U, U) { return ~0u; });
            return;
        case PATCOPY.code:
            RunRows(dest, destStride, nullptr, 0, width, height,
                    [pattern](U, U) { return pattern; });
            return;
        case PATINVERT.code:
            RunRows(dest, destStride, nullptr, 0, width, height,
                    [pattern](U, U d) { return pattern ^ d; });
            return;
        default:
            // Codes without a loop of their own go through the general truth table. One that
            // ignores the source gets null, and the 0 that stands in for it cannot alter the
            // result.
            RunRows(dest, destStride, rop.UsesSource() ? source : nullptr, sourceStride, width,
                    height, [rop, pattern](U s, U d) { return ApplyRop3(rop, pattern, s, d); });
            return;
    }
}

// Source index runs of one axis of a stretch: for each destination index, the source
// range [first, last) in the source's own pixel indices (mirroring applied), or an
// empty range when it falls outside the source picture.
struct Span {
    int first = 0;
    int last = 0;
    // Area weights for HALFTONE: weight of `first` and of `last - 1`; inner pixels weigh 1.
    double firstWeight = 1.0;
    double lastWeight = 1.0;
};

// Divides sourceCount pixels among destCount positions, which must both be positive. The results
// are indexed by position in the whole destination rectangle, before any clipping there; only the
// source side is clipped here, against sourceLimit.
std::vector<Span> AxisSpans(int destCount, int sourceStart, int sourceCount, bool mirror,
                            int sourceLimit, StretchMode mode) {
    std::vector<Span> spans(static_cast<size_t>(destCount));
    const double scale = double(sourceCount) / double(destCount);
    for (int i = 0; i < destCount; ++i) {
        // Mirroring only changes which destination index receives a range. The range itself still
        // runs upwards through the source, so the readers need no special case.
        const int li = mirror ? destCount - 1 - i : i;
        Span s;
        if (mode == COLORONCOLOR) {
            // Samples at the middle of the destination pixel: 5 source pixels on 2 give a scale of
            // 2.5, so positions 1.25 and 3.75 pick pixels 1 and 3.
            const long long k = static_cast<long long>(std::floor((li + 0.5) * scale));
            s.first = static_cast<int>(std::clamp<long long>(k, 0, sourceCount - 1));
            s.last = s.first + 1;
        } else if (mode == HALFTONE) {
            // The destination pixel covers [a, b) in source units. With 5 pixels on 2, the first
            // covers 0 to 2.5: pixels 0..2 with weights 1, 1 and 0.5. The second covers 2.5 to 5
            // and takes the other half of pixel 2.
            const double a = li * scale;
            const double b = (li + 1) * scale;
            s.first = static_cast<int>(std::floor(a));
            s.last = std::max(s.first + 1, static_cast<int>(std::ceil(b)));
            // When both ends fall within one source pixel, the weight is the covered length b - a;
            // the two-ended formulas would each measure only up to one edge of the pixel.
            if (s.last - s.first == 1) {
                s.firstWeight = s.lastWeight = b - a;
            } else {
                s.firstWeight = (s.first + 1) - a;
                s.lastWeight = b - (s.last - 1);
            }
        } else {
            // Integer division makes neighbouring ranges meet without gaps or overlap when
            // shrinking: 5 pixels on 2 give [0, 2) and [2, 5). The product is formed in 64 bits to
            // avoid overflow.
            s.first = static_cast<int>((static_cast<long long>(li) * sourceCount) / destCount);
            s.last = static_cast<int>((static_cast<long long>(li + 1) * sourceCount) / destCount);
            // When enlarging, a range can come out empty; it is widened to one pixel so that the
            // position repeats a source pixel. With 2 pixels on 4, index 0 gives [0, 0), which
            // becomes [0, 1).
            s.last = std::max(s.last, s.first + 1);
        }
        // To picture indices, clipped.
        const long long first = static_cast<long long>(sourceStart) + s.first;
        const long long last = static_cast<long long>(sourceStart) + s.last;
        if (first < 0 || last > sourceLimit) {
            const long long cf = std::max<long long>(first, 0);
            const long long cl = std::min<long long>(last, sourceLimit);
            if (cf >= cl) {
                // An empty range tells StretchBlt to leave the destination pixel untouched.
                s.first = s.last = 0;
            } else {
                // A partial weight belongs to the pixel that was cut off. The new end pixel was
                // normally an inner one and counts in full; if only one pixel remains, its weight
                // cancels in the averaging.
                if (cf != first) s.firstWeight = 1.0;
                if (cl != last) s.lastWeight = 1.0;
                s.first = static_cast<int>(cf);
                s.last = static_cast<int>(cl);
            }
        } else {
            s.first = static_cast<int>(first);
            s.last = static_cast<int>(last);
        }
        spans[static_cast<size_t>(i)] = s;
    }
    return spans;
}

// Weight of source index k, which must lie in the span. A one-pixel span is tested first because
// that pixel is both first and last and must be weighted once.
double SpanWeight(const Span& s, int k) {
    if (s.last - s.first == 1) {
        return s.firstWeight;
    }
    if (k == s.first) {
        return s.firstWeight;
    }
    if (k == s.last - 1) {
        return s.lastWeight;
    }
    return 1.0;
}

}  // namespace

// Expects a rectangle already clipped to this picture and a source block that covers it. The
// stride is converted from bytes to pixels, and a null brush acts as pattern 0.
bool Picture::BlitRows(int x, int y, int width, int height, const std::uint32_t* source,
                       std::ptrdiff_t sourceStride, RasterOp rop) {
    std::uint32_t* dest = Row(y) + x;
    const std::ptrdiff_t destStride = image_.bytesPerLine() / 4;
    const std::uint32_t pattern = brush_.style == BS_SOLID ? RgbFromColorRef(brush_.color) : 0u;
    CombineRows(rop, pattern, dest, destStride, source, sourceStride, width, height);
    return true;
}

bool Picture::BitBlt(int x, int y, int width, int height, const Picture& source, int sx, int sy,
                     RasterOp rop) {
    if (width <= 0 || height <= 0) {
        return true;
    }
    const bool usesSource = rop.UsesSource();
    // Offsets into the requested rectangle that stay inside both pictures.
    long long x0 = std::max<long long>(0, -static_cast<long long>(x));
    // The sums are done in 64 bits so that extreme coordinates cannot overflow. For x = -3, width
    // = 10 and a picture 5 wide, the offsets are 3 to 8: five columns, starting at destination
    // column 0.
    long long y0 = std::max<long long>(0, -static_cast<long long>(y));
    long long x1 = std::min<long long>(width, static_cast<long long>(Width()) - x);
    long long y1 = std::min<long long>(height, static_cast<long long>(Height()) - y);
    if (usesSource) {
        // The same offsets apply to both sides, so cutting the source also shifts the destination.
        // With sx = -2, columns 0 and 1 of the request have no source and are skipped.
        x0 = std::max<long long>(x0, -static_cast<long long>(sx));
        y0 = std::max<long long>(y0, -static_cast<long long>(sy));
        x1 = std::min<long long>(x1, static_cast<long long>(source.Width()) - sx);
        y1 = std::min<long long>(y1, static_cast<long long>(source.Height()) - sy);
    }
    if (x0 >= x1 || y0 >= y1) {
        return true;
    }
    const int w = static_cast<int>(x1 - x0);
    const int h = static_cast<int>(y1 - y0);
    const int dx = static_cast<int>(x + x0);
    const int dy = static_cast<int>(y + y0);
    if (!usesSource) {
        return BlitRows(dx, dy, w, h, nullptr, 0, rop);
    }
    const int srcX = static_cast<int>(sx + x0);
    const int srcY = static_cast<int>(sy + y0);
    // Comparing pixel addresses also catches two Picture objects whose QImages share their data.
    // Without the copy, moving a block down by one row would overwrite row 1 before it is read as
    // the source of row 2.
    if (&source == this || source.image_.constBits() == image_.constBits()) {
        // Overlap: read the whole source block before writing.
        std::vector<std::uint32_t> copy(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int r = 0; r < h; ++r) {
            std::copy_n(source.Row(srcY + r) + srcX, w, copy.data() + static_cast<size_t>(r) * w);
        }
        return BlitRows(dx, dy, w, h, copy.data(), w, rop);
    }
    return BlitRows(dx, dy, w, h, source.Row(srcY) + srcX, source.image_.bytesPerLine() / 4, rop);
}

bool Picture::PatBlt(int x, int y, int width, int height, RasterOp rop) {
    if (rop.UsesSource()) {
        return false;
    }
    // This picture merely fills the source parameter; BitBlt returns before reading it, since the
    // operation uses no source.
    return BitBlt(x, y, width, height, *this, 0, 0, rop);
}

bool Picture::StretchBlt(int x, int y, int width, int height, const Picture& source, int sx, int sy,
                         int sourceWidth, int sourceHeight, RasterOp rop) {
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) {
        return false;
    }
    if (!rop.UsesSource()) {
        // With a negative extent, x is the last column covered: x = 9 and width = -4 start at 9 -
        // 4 + 1 = 6 and cover 6..9.
        return BitBlt(width > 0 ? x : x + width + 1, height > 0 ? y : y + height + 1,
                      std::abs(width), std::abs(height), source, 0, 0, rop);
    }
    if (width == sourceWidth && height == sourceHeight && width > 0 && height > 0) {
        return BitBlt(x, y, width, height, source, sx, sy, rop);
    }
    // Two negative extents cancel out, leaving the image unmirrored on that axis.
    const bool mirrorX = (width < 0) != (sourceWidth < 0);
    const bool mirrorY = (height < 0) != (sourceHeight < 0);
    const long long dl = width > 0 ? x : static_cast<long long>(x) + width + 1;
    const long long dt = height > 0 ? y : static_cast<long long>(y) + height + 1;
    const long long sl = sourceWidth > 0 ? sx : static_cast<long long>(sx) + sourceWidth + 1;
    const long long st = sourceHeight > 0 ? sy : static_cast<long long>(sy) + sourceHeight + 1;
    const int dw = std::abs(width);
    const int dh = std::abs(height);
    const int sw = std::abs(sourceWidth);
    const int sh = std::abs(sourceHeight);
    // The lower limit on sl and st keeps their casts to int in range; they cannot exceed sx and
    // sy, so no upper check is needed.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || sl < -1e9 || st < -1e9) {
        return false;
    }
    // Clip the destination.
    const long long cx0 = std::max<long long>(dl, 0);
    const long long cy0 = std::max<long long>(dt, 0);
    const long long cx1 = std::min<long long>(dl + dw, Width());
    const long long cy1 = std::min<long long>(dt + dh, Height());
    if (cx0 >= cx1 || cy0 >= cy1) {
        return true;
    }
    const StretchMode mode = stretchMode_;
    const std::vector<Span> cols =
        AxisSpans(dw, static_cast<int>(sl), sw, mirrorX, source.Width(), mode);
    const std::vector<Span> rows =
        AxisSpans(dh, static_cast<int>(st), sh, mirrorY, source.Height(), mode);

    // The stretched source for the clipped rectangle, read fully before writing (the
    // source may be this picture).
    const int w = static_cast<int>(cx1 - cx0);
    const int h = static_cast<int>(cy1 - cy0);
    std::vector<std::uint32_t> block(static_cast<size_t>(w) * static_cast<size_t>(h));
    std::vector<std::uint8_t> valid(block.size(), 0);
    for (int r = 0; r < h; ++r) {
        // Spans are counted from the unclipped edge: with dt = -2 and cy0 = 0, the first visible
        // row uses rows[2].
        const Span& rs = rows[static_cast<size_t>(cy0 - dt + r)];
        if (rs.first >= rs.last) {
            continue;
        }
        for (int c = 0; c < w; ++c) {
            const Span& cs = cols[static_cast<size_t>(cx0 - dl + c)];
            if (cs.first >= cs.last) {
                continue;
            }
            std::uint32_t value = 0;
            if (mode == COLORONCOLOR) {
                // Spans in this mode hold exactly one pixel, so `first` is enough.
                value = source.Row(rs.first)[cs.first];
            } else if (mode == HALFTONE) {
                double sum[3] = {0, 0, 0};
                double total = 0;
                for (int yy = rs.first; yy < rs.last; ++yy) {
                    const double wy = SpanWeight(rs, yy);
                    const std::uint32_t* srow = source.Row(yy);
                    for (int xx = cs.first; xx < cs.last; ++xx) {
                        const double wgt = wy * SpanWeight(cs, xx);
                        const std::uint32_t p = srow[xx];
                        sum[0] += wgt * ((p >> 16) & 0xFF);
                        sum[1] += wgt * ((p >> 8) & 0xFF);
                        sum[2] += wgt * (p & 0xFF);
                        total += wgt;
                    }
                }
                if (total <= 0) {
                    continue;
                }
                // Dividing by the weight actually gathered keeps the average right when part of
                // the range was clipped. Values 100, 200 and 40 with weights 1, 1 and 0.5 give 320
                // / 2.5 = 128.
                auto channel = [&](double v) {
                    return static_cast<std::uint32_t>(
                        std::clamp(std::nearbyint(v / total), 0.0, 255.0));
                };
                value = (channel(sum[0]) << 16) | (channel(sum[1]) << 8) | channel(sum[2]);
            } else {
                const bool andMode = mode == BLACKONWHITE;
                // Each start value is neutral for its operation. The combination works bit by bit,
                // so under AND one black pixel blackens the result, and pure red with pure green
                // also gives black.
                value = andMode ? 0xFFFFFFFFu : 0u;
                for (int yy = rs.first; yy < rs.last; ++yy) {
                    const std::uint32_t* srow = source.Row(yy);
                    for (int xx = cs.first; xx < cs.last; ++xx) {
                        value = andMode ? (value & srow[xx]) : (value | srow[xx]);
                    }
                }
            }
            const size_t i = static_cast<size_t>(r) * w + c;
            block[i] = value | kOpaque;
            valid[i] = 1;
        }
    }
    const std::uint32_t pattern = brush_.style == BS_SOLID ? RgbFromColorRef(brush_.color) : 0u;
    for (int r = 0; r < h; ++r) {
        std::uint32_t* drow = Row(static_cast<int>(cy0) + r) + cx0;
        for (int c = 0; c < w; ++c) {
            const size_t i = static_cast<size_t>(r) * w + c;
            // Pixels without source data keep their old value, whatever the raster operation.
            if (valid[i]) {
                drow[c] = ApplyRop3(rop, pattern, block[i], drow[c]) | kOpaque;
            }
        }
    }
    return true;
}

std::vector<std::uint8_t> Picture::ReadBgr24BottomUp() const {
    const int w = Width();
    const int h = Height();
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    size_t k = 0;
    for (int yy = 0; yy < h; ++yy) {
        // Pixel (x, y) starts at byte 3 * ((h - 1 - y) * w + x). In a 4 by 3 picture, (1, 2) is at
        // byte 3 and (1, 0) at byte 27.
        const std::uint32_t* row = Row(h - 1 - yy);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            out[k++] = static_cast<std::uint8_t>(p & 0xFF);
            out[k++] = static_cast<std::uint8_t>((p >> 8) & 0xFF);
            out[k++] = static_cast<std::uint8_t>((p >> 16) & 0xFF);
        }
    }
    return out;
}

bool Picture::WriteBgr24BottomUp(const std::vector<std::uint8_t>& pixels) {
    const int w = Width();
    const int h = Height();
    // Checked before the first write, so refused data leaves the picture unchanged; it also keeps
    // the unchecked reads below within the array.
    if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 3) {
        return false;
    }
    size_t k = 0;
    for (int yy = 0; yy < h; ++yy) {
        std::uint32_t* row = Row(h - 1 - yy);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t b = pixels[k++];
            const std::uint32_t g = pixels[k++];
            const std::uint32_t r = pixels[k++];
            row[x] = kOpaque | (r << 16) | (g << 8) | b;
        }
    }
    return true;
}

}  // namespace kv
