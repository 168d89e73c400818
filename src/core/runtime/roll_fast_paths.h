// The roll's shortcuts (a bet put back unchanged, taken down whole or raised whole, a come
// bet moved whole, a kept payoff, a kept proposition maximum, quiet rows left out of the
// events log, the interpreter's statement plans, a press unit worked out only when read,
// groups of unwritten bet rows passed over, the roll's copies of the trends and working
// states limited to the rows written, the marks of empty bet rows taken back now and
// then, the after-roll working states written with the reset, the working states reset
// with AVX2 where the processor has it) can be turned off as a whole, so a test can run
// the same seeded game both ways and compare everything the game keeps. On in the
// program. A switch of the whole program: the rules, the roll and the interpreter read
// it.
#pragma once

namespace kv {

namespace roll_fast_paths_detail {
// Read inline: the roll asks for it at every decided bet.
inline bool on = true;
// The AVX2 routines may run: the processor has AVX2, and no test took them away.
extern bool avx2;
}  // namespace roll_fast_paths_detail

inline bool RollFastPathsOn() { return roll_fast_paths_detail::on; }
void SetRollFastPaths(bool on);

// Whether the processor runs AVX2 code, known from when the program loads (false where
// this is not x86-64 or the compiler cannot tell).
extern const bool processorHasAvx2;

// Tests: false makes the shortcuts take the routines of a processor without AVX2, as the
// program does on such a machine; true gives back what this processor has.
void SetRollAvx2(bool allowed);

// The shortcuts are on and AVX2 may run: a routine built for AVX2 may run.
inline bool RollAvx2On() { return roll_fast_paths_detail::avx2 && roll_fast_paths_detail::on; }

}  // namespace kv
