#include "state/hooks.h"

#include <cmath>

namespace kv {

GameHooks& hooks() {
    static GameHooks h;
    return h;
}

int ContrastColorOf(int colour) {
    if (hooks().ContrastColor) return hooks().ContrastColor(colour);
    const double r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    const double brightness = std::sqrt(0.241 * r * r + 0.691 * g * g + 0.068 * b * b);
    return brightness < 139 ? 0xFFFFFF : 0;
}

}  // namespace kv
