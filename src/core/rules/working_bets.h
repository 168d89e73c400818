// Calling bets ON and OFF, and the working state of every bet.
// BetWorkingState: 1 working, 0 off, 2 called ON, -1 called OFF.
#pragma once

#include <cstddef>

#include "state/game_state.h"

namespace kv {

inline constexpr int kToolCallOn = 992;
inline constexpr int kToolCallOff = 991;

void CallBetOnOff(int seat, int bet, int tool);
// Sets the bet's state to its standard: 1 with a point on, else its come-out setting.
void RestoreBetWorking(int seat, int bet);
// The same for a caller that holds the game state; inline, as the bet changes of a roll
// restore a bet's state each time they take it down.
inline void RestoreBetWorking(GameState& g, int seat, int bet) {
    if (bet > 93) return;
    g.BetWorkingState(seat, bet) = g.Point > 0 ? 1 : g.WorksOnComeOut(seat, bet);
}
// The same for seat 1 to 8 and bet 1 to 93, which the caller has checked: the tables are
// indexed without a bounds check.
[[gnu::always_inline]] inline void RestoreCheckedBetWorking(GameState& g, int seat, int bet) {
    static_assert(
        decltype(g.BetWorkingState)::dim0() > 8 && decltype(g.BetWorkingState)::dim1() > 93 &&
        decltype(g.WorksOnComeOut)::dim0() > 8 && decltype(g.WorksOnComeOut)::dim1() > 93);
    const auto s = static_cast<std::size_t>(seat), k = static_cast<std::size_t>(bet);
    g.BetWorkingState.At(s, k) = g.Point > 0 ? 1 : g.WorksOnComeOut.At(s, k);
}
// Brings every seat's states in line with the point, keeping the calls.
void ResetBetWorkingStates();
// The same at the end of a roll's decisions, whose states after the roll the roll
// routine then takes from these: with the roll's shortcuts on, the states after the roll
// are given the same values at once.
void ResetBetWorkingStatesAfterRoll();
// True for the bets that can never be called ON or OFF.
bool BetCannotBeCalled(int bet);

}  // namespace kv
