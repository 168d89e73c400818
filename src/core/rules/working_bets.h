// Calling bets ON and OFF, and the working state of every bet.
// BetWorkingState: 1 working, 0 off, 2 called ON, -1 called OFF.
#pragma once

namespace kv {

inline constexpr int kToolCallOn = 992;
inline constexpr int kToolCallOff = 991;

void CallBetOnOff(int seat, int bet, int tool);
// Sets the bet's state to its standard: 1 with a point on, else its come-out setting.
void RestoreBetWorking(int seat, int bet);
// Brings every seat's states in line with the point, keeping the calls.
void ResetBetWorkingStates();
// True for the bets that can never be called ON or OFF.
bool BetCannotBeCalled(int bet);

}  // namespace kv
