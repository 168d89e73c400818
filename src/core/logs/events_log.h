// The events log: the running text record of the game, and its line index.
//
// WriteEventsLog, the one writer of the log, appends one line to the log
// (EventsLogFileName) and the line's start to the index beside it (events_log_index.h);
// outside a roll both files are opened and closed for each line, so the log on disk is
// whole after every line. While a roll runs (an EventsLogRunScope is alive: Auto-Roll
// and Hyper-Drive stay inside one) the pair stays open and the lines gather in memory;
// FlushEventsLog brings the files up to date, and every reader, every wait for the user
// and the end of the run call it, so what anyone reads is what the line-by-line writer
// would have left. The log window and the rest of the log's commands build on these.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// The index of the current events log (EventsLogFileName).
std::string EventsLogIndexPath();

// Appends the line (its control characters dropped) and CR LF to the events log, and
// the 1-based byte position where it starts as the next 4-byte record of the index.
// An index that does not match its log (missing, a link, cut short, left from another
// log) is rebuilt first; the index then takes the log's modification time. With
// NewRollsOnTop set, a line that begins with "Roll" (blanks trimmed) makes its record
// number the EventsLogTopLine. Callers test RecordEvents themselves. A line that would
// start beyond 2^31 - 1 bytes is not written: recording is switched off and the user
// told (in Hyper-Drive through the stop reason). A file that cannot be opened or
// written raises the run-time error.
void WriteEventsLog(std::string_view line);

// Writes the lines gathered during a run to the log and its index and closes them.
// Raises the run-time error of a failed write (the gathered lines are then dropped and
// the next write checks the index against the log afresh).
void FlushEventsLog();

// Lines written while one of these lives are gathered; the last one to go flushes them
// (a failure then is recorded in LastErrorText, not raised).
class EventsLogRunScope {
public:
    EventsLogRunScope();
    ~EventsLogRunScope();
    EventsLogRunScope(const EventsLogRunScope&) = delete;
    EventsLogRunScope& operator=(const EventsLogRunScope&) = delete;
};

// Tests: off makes every line go straight to the files, also inside a run.
void SetEventsLogRunBuffering(bool on);

// Writes the heading first when it differs from EventsLogHeading (and keeps it there),
// then the line: each section is headed once.
void WriteEventsLogUnder(std::string_view heading, std::string_view line);

// Deletes the events log and its index where they exist (a new session that clears the
// log) and sets EventsLogTopLine to 1. A file at a log path other than the default is
// deleted only when its index lies beside it (it is an events log).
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
