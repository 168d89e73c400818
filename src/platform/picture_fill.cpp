// Picture: 4-connected flood fills with an explicit stack of row runs.
#include "picture.h"

#include "picture_raster.h"

#include <cstdint>
#include <vector>

namespace kv {

// Flood fills work on whole row runs, driven by a stack of seed pixels. FloodFill passes its
// border colour to ExtFloodFill, which widens each popped seed to a run, paints it through the
// brush and raster operation, and pushes one seed per qualifying stretch in the rows above and
// below. The loop ends only because painted pixels stop qualifying, by colour or by a recorded
// bit.
bool Picture::FloodFill(int x, int y, ColorRef border) {
    return ExtFloodFill(x, y, border, FLOODFILLBORDER);
}

bool Picture::ExtFloodFill(int x, int y, ColorRef color, FloodFillType type) {
    const int width = Width();
    const int height = Height();
    if (x < 0 || y < 0 || x >= width || y >= height || brush_.style == BS_NULL) {
        return false;
    }
    const bool surface = type == FLOODFILLSURFACE;
    const std::uint32_t target = RgbFromColorRef(color) & 0x00FFFFFFu;
    const std::uint32_t fill = RgbFromColorRef(brush_.color) | 0xFF000000u;
    uchar* const bits = image_.bits();
    const std::ptrdiff_t stride = image_.bytesPerLine();
    auto row = [&](int yy) { return reinterpret_cast<std::uint32_t*>(bits + stride * yy); };

    const std::uint32_t seed = row(y)[x] & 0x00FFFFFFu;
    if (surface ? seed != target : seed == target) {
        return false;
    }
    const std::uint32_t fillRgb = fill & 0x00FFFFFFu;
    // This exit is also needed for termination: painting would change nothing and no bits are
    // kept, so the pixels would qualify forever.
    if (surface && fillRgb == target && rop2_ == R2_COPYPEN) {
        return true;  // the region already has the fill colour
    }
    // A painted pixel may still qualify (border mode, or a raster operation); then a
    // bit per pixel records what has been painted.
    const bool track = rop2_ != R2_COPYPEN || !(surface || fillRgb == target);
    std::vector<std::uint64_t> done;
    if (track) {
        // Rounds up to whole 64-bit words: 100 pixels need 2.
        done.assign((static_cast<size_t>(width) * static_cast<size_t>(height) + 63) / 64, 0);
    }
    auto isDone = [&](int xx, int yy) {
        const size_t i =
            static_cast<size_t>(yy) * static_cast<size_t>(width) + static_cast<size_t>(xx);
        return (done[i >> 6] >> (i & 63)) & 1u;
    };
    auto inside = [&](int xx, int yy) {
        const std::uint32_t p = row(yy)[xx] & 0x00FFFFFFu;
        if (surface ? p != target : p == target) {
            return false;
        }
        return !track || !isDone(xx, yy);
    };
    auto paint = [&](int xx, int yy) {
        std::uint32_t& d = row(yy)[xx];
        d = (rop2_ == R2_COPYPEN ? fill : raster::ApplyRop2(rop2_, fill, d)) | 0xFF000000u;
        if (track) {
            const size_t i =
                static_cast<size_t>(yy) * static_cast<size_t>(width) + static_cast<size_t>(xx);
            done[i >> 6] |= std::uint64_t{1} << (i & 63);
        }
    };

    std::vector<QPoint> stack;
    stack.emplace_back(x, y);
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        const int py = p.y();
        // A seed may have been painted by another run since it was pushed.
        if (!inside(p.x(), py)) {
            continue;
        }
        int left = p.x();
        while (left > 0 && inside(left - 1, py)) {
            --left;
        }
        int right = p.x();
        while (right < width - 1 && inside(right + 1, py)) {
            ++right;
        }
        for (int xx = left; xx <= right; ++xx) {
            paint(xx, py);
        }
        // The row the seed came from is scanned too, as this run may reach beyond its parent.
        for (const int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= height) {
                continue;
            }
            bool inRun = false;
            for (int xx = left; xx <= right; ++xx) {
                const bool in = inside(xx, ny);
                // Only the start of a stretch is pushed: columns 3, 4 and 7 yield seeds 3 and 7.
                if (in && !inRun) {
                    stack.emplace_back(xx, ny);
                }
                inRun = in;
            }
        }
    }
    return true;
}

}  // namespace kv
