// The switch of continuous rolling (Auto-Roll and Hyper-Drive). The stop questions, the
// auto-stop and delay boxes and the throttle are in stop_questions.h.
#pragma once

namespace kv {

// Stops continuous rolling when it runs, else starts it (Auto-Roll at RollThrottle 12,
// Hyper-Drive below) and rolls until it stops. While the table is stopped by a bankroll
// limit it only repeats the limit message; while a script runs it offers to stop it;
// during a single roll it does nothing.
void ToggleAutoRoll();

// Stops Auto-Roll or Hyper-Drive where it runs (the captions back to their start texts,
// and after Hyper-Drive the windows and the table shown as the last roll left them);
// nothing otherwise. The roll calls it at every automatic stop.
void StopContinuousRolling();

}  // namespace kv
