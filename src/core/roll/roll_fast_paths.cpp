/*
 * Stores the flag by which the roll's shortcuts are switched.
 */
#include "roll/roll_fast_paths.h"

namespace kv {

void SetRollFastPaths(bool on) { roll_fast_paths_detail::on = on; }

}  // namespace kv
