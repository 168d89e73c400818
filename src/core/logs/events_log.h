// The events log: the running text record of the game, and its line index.
//
// WriteEventsLog appends one line to the log (EventsLogFileName) and the line's start to
// the index "Events Log.ref" in the program folder; both files are opened and closed for
// each line. The log window and the rest of the log's commands build on these.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// The index of the events log: always in the program folder, whatever the log's name.
std::string EventsLogIndexPath();

// Appends the line (its control characters dropped) and CR LF to the events log, and
// the 1-based byte position where it starts as the next 4-byte record of the index.
// With NewRollsOnTop set, a line that begins with "Roll" (blanks trimmed) makes its
// record number the EventsLogTopLine. Callers test RecordEvents themselves. A file that
// cannot be opened or written raises the run-time error.
void WriteEventsLog(const std::string& line);

// Writes the heading first when it differs from EventsLogHeading (and keeps it there),
// then the line: each section is headed once.
void WriteEventsLogUnder(const std::string& heading, const std::string& line);

// Deletes the events log and its index where they exist (a new session that clears the
// log) and sets EventsLogTopLine to 1.
void ClearEventsLog();

// ---- SEAM (filled by the sessions log of the logs subsystem when it is built): what a
// new session asks of the sessions logs. Empty routines do nothing.
struct SessionsLogCalls {
    // Appends the seat's finished session to its sessions log when it had rolls.
    void (*AddSessionToLog)(int seat) = nullptr;
    // Closes the sessions log file if the sessions window holds it open.
    void (*CloseSessionsLog)() = nullptr;
    // Recomputes the sessions window from its player's log; true starts its counts afresh.
    void (*UpdateSessionsLog)(bool clearCounts) = nullptr;
};
SessionsLogCalls& sessionsLogCalls();

}  // namespace kv
