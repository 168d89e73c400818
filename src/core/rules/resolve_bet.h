// Deciding a bet after a roll: its payoff from the payoff tables, the statistics, the
// bankroll and the events log, then the handling of the bet itself.
#pragma once

#include <cstddef>
#include <utility>

#include "rules/settle_bets.h"
#include "runtime/money.h"
#include "state/game_state.h"

namespace kv {

// The seat settled at position 1 to 8 of the settling order 1, 8, 2, 7, 3, 6, 4, 5;
// 0 for a position outside 1 to 8.
inline constexpr int kSettlingOrder[9] = {0, 1, 8, 2, 7, 3, 6, 4, 5};
constexpr int SeatOfIndex(int seatIndex) {
    return static_cast<unsigned>(seatIndex) <= 8u ? kSettlingOrder[seatIndex] : 0;
}

// The row of the Field payoff table (1 to 21) of the dice in either order: by total, then
// by the smaller die rising; 0 for a die outside 1 to 6.
int FieldRow(int die1, int die2);

// Prices a decision: sets row 0 of Payoffs, PayoffExact and PayoffRounded and returns
// PayoffRounded. Outcome 1 or 2 won, -1 or -2 lost (the Field's row always decides).
Money ComputePayoff(int seat, int bet, int outcome, Money stake);

namespace resolve_bet_detail {
// The decision of a working bet of the seat (1 to 8) on bet 1 to 93 holding `amount`.
void ResolveWorkingBet(int seat, int outcome, int bet, Money amount);
}  // namespace resolve_bet_detail

// Decides the bet of the seat at position seatIndex with the outcome code: 1 won,
// -1 lost, 2 and -2 the same but returned when the bet is not working. Inline up to the
// decision of a working bet: the roll asks for many decisions that end here (no amount,
// or a bet that is off).
inline void ResolveBet(int seatIndex, int outcome, int bet) {
    GameState& g = gs();
    const int seat = SeatOfIndex(seatIndex);
    if (seat == 0 || bet < 1 || bet > 93) return;
    const std::size_t s = static_cast<std::size_t>(seat), b = static_cast<std::size_t>(bet);
    const Money amount = std::as_const(g).BetAmount.At(s, b);
    if (amount.IsZero()) return;
    g.DecidedBet = bet;
    if (std::as_const(g).BetWorkingState.At(s, b) <= 0) {
        if (outcome > 1 || outcome < -1) SettleReturnedBet(seat);
        return;
    }
    resolve_bet_detail::ResolveWorkingBet(seat, outcome, bet, amount);
}

// Decides the bet of every seat holding it, in the settling order (positions 1 to 8).
void ResolveRow(int bet, int outcome);
// Decides two bets seat by seat in the settling order: each seat's first bet, then its
// second.
void ResolveRowPair(int bet1, int outcome1, int bet2, int outcome2);

}  // namespace kv
