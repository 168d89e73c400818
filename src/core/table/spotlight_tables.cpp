/*
 * Precomputes the brightening of the table so that a pixel takes two lookups: its place in the
 * square gives a weight, and the weight with the old value gives the new one. Both tables depend
 * on the width and level kept beside them, which tell Build whether they still hold.
 */
#include "table/spotlight_tables.h"

#include <algorithm>
#include <cmath>

#include "runtime/run_time_error.h"

namespace kv {
namespace {

int Whole(double v) {
    // Checked before the cast, which is undefined for a value that int cannot hold.
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) Raise(ErrorNumber::Overflow);
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

int SpotlightSizeFor(int tableDrawWidth) {
    const double scale = tableDrawWidth / 1248.0;
    int n = Whole(scale * 380);
    if (n < 0) n = 0;
    // A width of 900 gives 274, lowered here to 272.
    n -= n % 4;
    return n;
}

bool SpotlightTables::Build(int tableDrawWidth, int spotlight) {
    if (tableDrawWidth == width && spotlight == level) return false;
    width = tableDrawWidth;
    level = spotlight;
    size = SpotlightSizeFor(tableDrawWidth);
    for (int w = 1; w <= 255; ++w) {
        for (int v = 0; v <= 255; ++v) {
            const double raised = spotlight * 0.3 * w + v;
            levels[w][v] = static_cast<std::uint8_t>(std::clamp(Whole(raised), 0, 255));
        }
    }
    mask.assign(static_cast<std::size_t>(size) * size, 0);
    const int d = size / 2;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const int r =
                Whole(std::sqrt(static_cast<double>((i - d) * (i - d) + (j - d) * (j - d))));
            // The strict comparison leaves the rim and corners at 0. With d = 190, the centre
            // weighs 255 and r = 95 gives 127.5, rounded to 128.
            if (r < d) {
                const int weight = Whole(static_cast<double>(d - r) * 255 / d);
                mask[static_cast<std::size_t>(j) * size + i] =
                    static_cast<std::uint8_t>(std::clamp(weight, 0, 255));
            }
        }
    }
    return true;
}

}  // namespace kv
