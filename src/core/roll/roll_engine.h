// Puts continuous rolling into the message box's stop questions (the message box sits
// below the roll and cannot call it).
#pragma once

namespace kv {

void InstallRollEngine();

}  // namespace kv
