// The roll routine: one throw of the dice carried through to its end, and the loop of
// continuous rolling (Auto-Roll and Hyper-Drive) that throws again while it runs.
#pragma once

#include <functional>

namespace kv {

// Throws the dice once, or, while Auto-Roll or Hyper-Drive is on, again and again until
// continuous rolling stops. Callers call it only while RollInProgress is not set.
void RollDice();

// The refusal texts of a roll (what StopReason receives under Hyper-Drive).
inline constexpr const char* kNoPlayersStop = "No players are available to bet.";
inline constexpr const char* kNoLineBetStop = "Shooter has no line bet.";
inline constexpr const char* kNoBetStop = "Shooter has no bet.";
inline constexpr const char* kAutoStopReason = "Stopped by Auto-Stop.";
inline constexpr int kMaxSessionRolls = 2'000'000'000;

// A test and benchmark hook run where the active scripts run after each roll, before
// them (the benchmark places its bets again there). Empty in the program.
std::function<void()>& AfterDecisionsHook();

}  // namespace kv
