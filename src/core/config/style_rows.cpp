/*
 * Row arithmetic for sample lists, with equal gaps above, between and below the samples.
 */
#include "config/style_rows.h"

#include <algorithm>
#include <cmath>

namespace kv {

// Height 200 with three samples of 40 leaves 80 for four gaps, 20 each.
int StyleRowGap(int listHeight, int count, int sampleSize) {
    if (count <= 0) return 0;
    return static_cast<int>(
        std::nearbyint(static_cast<double>(listHeight - count * sampleSize) / (count + 1)));
}

// Each row owns half the gap on either side: with gap 10 and samples of 40, y = 60 gives floor(55
// / 50) + 1 = 2.
int StyleRowAt(double y, int gap, int count, int sampleSize) {
    const int pitch = gap + sampleSize;
    if (pitch <= 0 || count <= 0) return 1;
    const double row = std::floor((y - gap / 2.0) / pitch) + 1;
    if (!(row >= 1)) return 1;
    return row > count ? count : static_cast<int>(row);
}

int StepStyle(int style, int direction, int count) {
    if (count <= 0) return 1;
    if (style < 1 || style > count) style = 1;
    const int next = style + (direction < 0 ? -1 : 1);
    if (next < 1) return count;
    if (next > count) return 1;
    return next;
}

}  // namespace kv
