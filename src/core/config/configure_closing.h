// What closing the configuration window carries over to the rest of the game once
// every setting has passed the check: the players' bankroll marks, the Field's stake
// basis, the bet units, the check stacks on the table, the notices, the stick-call
// voice, the table picture, a new compilation of the scripts and the changed-game mark.
#pragma once

#include <cstdint>

#include "runtime/money.h"

namespace kv {

// The stake basis the Field's winning rows share: their common stake, 1 when they
// differ, 0 when no Field row wins anything.
Money FieldStakeBasis();

// The carry-over, step by step; each step (and each stack of checks drawn) runs
// guarded, so a failing one is recorded in the last-error text and the next still runs
// (the scripts are always compiled again and the game always marked as changed).
void CarryOverConfiguration(std::int32_t notifyFlags);

}  // namespace kv
