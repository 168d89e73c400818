// Internal helpers of Picture's rasterisers (not part of the public interface).
#pragma once

#include <QPoint>

#include <cmath>
#include <cstdint>
#include <limits>

namespace kv::raster {

// Sample points of filled areas and wide lines are nudged right and down by these, so
// that a figure edge through a pixel's point counts on the left and top side only.
inline constexpr double kNudgeX = 1.0 / 1024.0;
inline constexpr double kNudgeY = 1.0 / 2048.0;

// Pixel coordinate of a computed value: nearest, halves to even, kept inside a range that
// no picture reaches but whose arithmetic cannot overflow.
inline int ToPixel(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    constexpr double kLimit = 1.0e8;
    v = v < -kLimit ? -kLimit : (v > kLimit ? kLimit : v);
    return static_cast<int>(std::nearbyint(v));
}

// Result of a binary raster operation on two 24-bit words.
inline std::uint32_t ApplyRop2(int rop2, std::uint32_t pen, std::uint32_t dest) {
    const int table = (rop2 - 1) & 0x0F;
    std::uint32_t r = 0;
    for (int i = 0; i < 4; ++i) {
        if (table & (1 << i)) {
            r |= ((i & 2) ? pen : ~pen) & ((i & 1) ? dest : ~dest);
        }
    }
    return r;
}

}  // namespace kv::raster
