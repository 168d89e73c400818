/*
 * Reads a bit mask of seats into seat numbers or names, testing bits 1 to 8 and ignoring bit 0.
 * Mask 10 has bits 1 and 3 set and so means seats 1 and 3.
 */
#include "stats/stat_selection.h"

namespace kv {

std::vector<int> ChosenSeats(std::int32_t playerBits) {
    const GameState& g = gs();
    std::vector<int> seats;
    for (int seat = 1; seat <= 8; ++seat)
        if ((playerBits & (1 << seat)) != 0 && !g.PlayerNames(seat).empty()) seats.push_back(seat);
    return seats;
}

std::vector<std::string> ChosenPlayerNames(std::int32_t playerBits) {
    std::vector<std::string> names;
    for (int seat = 1; seat <= 8; ++seat)
        if ((playerBits & (1 << seat)) != 0) names.push_back(gs().PlayerNames(seat));
    return names;
}

}  // namespace kv
