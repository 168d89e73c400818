// Small facts about bet numbers shared by the bet routines.
#pragma once

#include <array>
#include <cstddef>

namespace kv {

// Offset of a point number within a group of six bets in the order 4, 5, 6, 8, 9, 10
// (Come 4 is 19, Come 5 is 20, ...); -1 for anything that is not a point.
constexpr int PointOffset(int point) {
    switch (point) {
        case 4: return 0;
        case 5: return 1;
        case 6: return 2;
        case 8: return 3;
        case 9: return 4;
        case 10: return 5;
        default: return -1;
    }
}

constexpr bool IsLayBet(int bet) { return bet >= 1 && bet <= 6; }
constexpr bool IsBuyBet(int bet) { return bet >= 37 && bet <= 42; }

// Whether bet 0 to 100 is a Lay or a Buy bet, the bets that carry a vig, in one load.
inline constexpr std::array<bool, 101> kVigBets = [] {
    std::array<bool, 101> vig{};
    for (int bet = 0; bet <= 100; ++bet) vig[static_cast<std::size_t>(bet)] = IsLayBet(bet) || IsBuyBet(bet);
    return vig;
}();
constexpr bool IsVigBet(std::size_t bet) { return kVigBets[bet]; }

}  // namespace kv
