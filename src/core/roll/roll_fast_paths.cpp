#include "roll/roll_fast_paths.h"

namespace kv {

namespace {
bool g_fastPaths = true;
}

bool RollFastPathsOn() { return g_fastPaths; }

void SetRollFastPaths(bool on) { g_fastPaths = on; }

}  // namespace kv
