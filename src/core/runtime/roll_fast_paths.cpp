/*
 * Probes the processor once while the program loads and caps the AVX2 switch at that answer.
 */
#include "runtime/roll_fast_paths.h"

namespace kv {

void SetRollFastPaths(bool on) { roll_fast_paths_detail::on = on; }

const bool processorHasAvx2 = [] {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}();

// Must stay below processorHasAvx2: dynamic initialisers in one file run in order of definition.
bool roll_fast_paths_detail::avx2 = processorHasAvx2;

void SetRollAvx2(bool allowed) { roll_fast_paths_detail::avx2 = allowed && processorHasAvx2; }

}  // namespace kv
