// The tables of the table spotlight: the side of the square brightened round each patch
// centre, the weight of every pixel of that square and the brightened colour value of a
// weight and an old value at the spotlight's level (0 off, 1 low, 2 medium, 3 high).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kv {

// The five patch centres lie on layout y 260 at these x.
inline constexpr int kSpotlightCentres[5] = {244, 434, 624, 814, 1004};
inline constexpr int kSpotlightCentreY = 260;

struct SpotlightTables {
    int width = -1;  // the table width and level the tables were built for
    int level = -1;
    int size = 0;                    // side n of the square, a multiple of 4
    std::vector<std::uint8_t> mask;  // n * n weights, row by row
    std::array<std::array<std::uint8_t, 256>, 256> levels{};  // (weight, value); weight 0 unused

    // Rebuilds the tables when the width or the level changed; true when it rebuilt.
    bool Build(int tableDrawWidth, int spotlight);
    std::uint8_t Weight(int i, int j) const { return mask[static_cast<std::size_t>(j) * size + i]; }
};

// The side of the square at a table width: round(width / 1248 * 380) lowered to a multiple
// of 4 (never below 0).
int SpotlightSizeFor(int tableDrawWidth);

}  // namespace kv
