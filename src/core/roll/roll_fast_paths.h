// The roll's shortcuts (a bet put back unchanged, statistics folded in later, ...) can be
// turned off as a whole, so a test can run the same seeded game both ways and compare
// everything the game keeps. On in the program.
#pragma once

namespace kv {

bool RollFastPathsOn();
void SetRollFastPaths(bool on);

}  // namespace kv
