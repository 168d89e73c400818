// The generators of the game state: choosing and seeding the one in use (RngType) with
// the game's seeds, the message box for the seed question and the events log.
#pragma once

#include <cstdint>

#include "roll/random_generators.h"

namespace kv {

// SelectRandomGenerator on the program's generators and the game's RngType.
std::int32_t SelectGameGenerator(std::int32_t kind);
// SeedRandomGenerators on the program's generators with the game's seeds.
bool SeedGameGenerators(std::int32_t mode);
// The clock reading for an automatic seed, from the clock port.
SeedClock ReadSeedClock();

}  // namespace kv
