// Puts the roll engine's routines into the game state's hooks: the events log writer,
// the bankroll limit stop, the coming-out call, and choosing and seeding a generator.
#pragma once

namespace kv {

void InstallRollEngine();

}  // namespace kv
