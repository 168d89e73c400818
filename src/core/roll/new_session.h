// A new session: the current session of every seat ends and a fresh one starts without
// leaving the game.
#pragma once

#include <string>

namespace kv {

// RollFileMode: 0 closes the dice roll file (recorder off), 1 rewinds it for playback,
// 2 leaves file and recorder as they are. The flags are -1 (true) or 0.
void StartNewSession(int preservePrevSessions, int preserveCheckstacks, int preserveSessionsLogs,
                     int rollFileMode);

// The header line of a new session for the date and time given.
std::string NewSessionLine(int year, int month, int day, int hour, int minute, int second);

}  // namespace kv
