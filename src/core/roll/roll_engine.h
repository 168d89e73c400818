// Puts the roll engine's routines into the game state's hooks (the events log writer,
// the bankroll limit stop and the coming-out call) and continuous rolling into the
// message box's stop questions.
#pragma once

namespace kv {

void InstallRollEngine();

}  // namespace kv
