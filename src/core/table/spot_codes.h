// Spot codes of the hit-test map: what lies under a pixel of the table. A code c is kept
// in the map as the colour whose red byte is c & 0xFF and green byte (c >> 8) & 0xFF
// (blue 0); white, the colour of the layout's lines, reads as 0.
#pragma once

#include <cstdint>

namespace kv {

inline constexpr int kSpotNone = 0;
inline constexpr int kSpotBuyTool = 990;
inline constexpr int kSpotCallOffTool = 991;
inline constexpr int kSpotCallOnTool = 992;
inline constexpr int kSpotTableBorder = 996;
inline constexpr int kSpotStickperson = 998;
inline constexpr int kSpotCentreSwitch = 999;

// The seat area of seat 1 to 8 and its parts: + 1 to 5 the rack checks, + 7 to 10 the
// rail-amount tools, + 11 to 14 the rail-stack strips.
constexpr int SeatSpot(int seat, int part = 0) { return 1000 * seat + part; }

// The colour value (red in the low byte) that carries a code in the map.
constexpr std::uint32_t SpotColour(int code) {
    return (static_cast<std::uint32_t>(code) & 0xFFu) |
           ((static_cast<std::uint32_t>(code) >> 8 & 0xFFu) << 8);
}
// The code a colour of the map carries: white reads 0; any other colour its value (a
// colour no code paints reads as a code that is not legal).
constexpr std::int64_t SpotFromColour(std::uint32_t colour) {
    const std::uint32_t rgb = colour & 0xFFFFFFu;
    return rgb == 0xFFFFFFu ? 0 : static_cast<std::int64_t>(rgb);
}

// Whether a code may stand in a finished map: 0, the painted bet spots (1 to 6, 13 to
// 36, 43 to 46, 48 to 93), 990 to 992, 996, 998, 999 and the seat codes 1000 × seat
// plus 0, 1 to 5, 7 to 14.
bool IsPaintedSpotCode(std::int64_t code);

}  // namespace kv
