// Puts the roll engine's routines into the game state's hooks (the events log writer,
// the bankroll limit stop and the coming-out call), continuous rolling into the message
// box's stop questions, and the bet engine's decisions into the roll's bet-engine calls.
#pragma once

namespace kv {

void InstallRollEngine();

// Points the roll's bet-engine calls at the bet engine's ResolveBet, MoveBetToNumber,
// SetBetToMaximum and RemoveBet (a test puts its own in their place). Returns true.
bool InstallBetEngine();

}  // namespace kv
