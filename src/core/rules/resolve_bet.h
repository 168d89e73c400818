// Deciding a bet after a roll: its payoff from the payoff tables, the statistics, the
// bankroll and the events log, then the handling of the bet itself.
#pragma once

#include "runtime/money.h"

namespace kv {

// The seat settled at position 1 to 8 of the settling order 1, 8, 2, 7, 3, 6, 4, 5;
// 0 for a position outside 1 to 8.
inline constexpr int kSettlingOrder[9] = {0, 1, 8, 2, 7, 3, 6, 4, 5};
constexpr int SeatOfIndex(int seatIndex) {
    return static_cast<unsigned>(seatIndex) <= 8u ? kSettlingOrder[seatIndex] : 0;
}

// Prices a decision: sets row 0 of Payoffs, PayoffExact and PayoffRounded and returns
// PayoffRounded. Outcome 1 or 2 won, -1 or -2 lost (the Field's row always decides).
Money ComputePayoff(int seat, int bet, int outcome, Money stake);

// Decides the bet of the seat at position seatIndex with the outcome code: 1 won,
// -1 lost, 2 and -2 the same but returned when the bet is not working.
void ResolveBet(int seatIndex, int outcome, int bet);

}  // namespace kv
