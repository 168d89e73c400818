// The players a statistics window has chosen, and one figure as a window shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace kv {

// The seats 1 to 8, in ascending order, whose bit 2^seat is set and where a player
// sits: a seat left empty since it was chosen counts as not chosen.
std::vector<int> ChosenSeats(std::int32_t playerBits);
// The names of the seats 1 to 8 whose bit is set, in ascending order, for a printed
// page: a chosen seat left empty since gives its empty name.
std::vector<std::string> ChosenPlayerNames(std::int32_t playerBits);

// A figure's text and its text colour (red + 256 x green + 65536 x blue).
struct StatCell {
    std::string text;
    Colour colour = 0;
    friend bool operator==(const StatCell&, const StatCell&) = default;
};

}  // namespace kv
