// Counting a roll: the hands, the rolls, the roll events and their gaps, and the line
// outcome of the roll (point made, natural, point established, craps, seven-out) with
// the hand statistics of passes, misses and come-out rolls.
#pragma once

#include <array>
#include <cstdint>

namespace kv {

// The roll events a pair of dice counts, in counting order: die 1's face, die 2's face,
// the ordered pair, then every code the total fits. At most 16 codes.
struct RollEventList {
    std::array<std::int8_t, 16> codes{};
    int count = 0;
};
const RollEventList& RollEventCodes(int die1, int die2);

// One occurrence of the event at the table's columns (0, 18, 36) and the hand's (the
// original shooter's), and its gap since it last occurred. A code outside 0 to 90
// raises the run-time error.
void CountRollEvent(int eventCode);

// Counts the roll of Die1 and Die2: a new hand, the roll counts, the rolls per seat,
// the rolls since each event, and the roll events.
void CountRoll();

// The line outcome of the roll: Point and LastPoint, the pass and miss tallies with
// their clips (unless Hyper-Drive runs), the come-out statistics and the outcome's line
// in the events log.
void SettleLineOutcome();

}  // namespace kv
