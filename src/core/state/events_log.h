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

#include <cstdint>
#include <string>
#include <string_view>

#include "state/events_log_line.h"
#include "state/game_state.h"

namespace kv {

// The index of the current events log (EventsLogFileName).
std::string EventsLogIndexPath();

// Appends the line and CR LF to the events log, and the 1-based byte position where it
// starts as the next 4-byte record of the index. The log is written in Windows-1252, as
// its readers read it: the program's UTF-8 converted, a character that the code page
// lacks written "?", bytes that are not UTF-8 kept as they are; control characters are
// dropped.
// An index that does not match its log (missing, a link, cut short, left from another
// log) is rebuilt first; the index then takes the log's modification time. With
// NewRollsOnTop set, a line that begins with "Roll" (blanks trimmed) makes its record
// number the EventsLogTopLine. Callers test RecordEvents themselves. A line that would
// start beyond 2^31 - 1 bytes is not written, nor is a line when the log or its index
// cannot be opened or written, or a file of another kind lies where the index goes: the
// writer records the error in LastErrorText, switches recording off as the user would
// (RecordEvents) and tells the user once (log_notices.h); the lines already in the log
// stay whole. Nothing is raised to the caller. Until recording is switched on again,
// the lines still handed over are dropped.
void WriteEventsLog(std::string_view line);

// Writes the parts (texts, characters, whole numbers, amounts) as one line: the same as
// WriteEventsLog of the line ComposeInto makes of them, composed straight into the
// lines gathered during a run.
template <typename... Parts>
[[gnu::always_inline]] inline void WriteEventsLogParts(const Parts&... parts);

// Writes the lines gathered during a run to the log and its index and closes them. A
// failed write is handled as by WriteEventsLog: the gathered lines are dropped, the
// files cut back to their whole lines, recording switched off and the user told.
void FlushEventsLog();

// Lines written while one of these lives are gathered; the last one to go flushes them
// and tells the user of a failure kept during the roll.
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
template <typename... Parts>
void WriteEventsLogPartsUnder(std::string_view heading, const Parts&... parts);

// Deletes the events log and its index where they exist (a new session that clears the
// log) and sets EventsLogTopLine to 1. A file at a log path other than the default is
// deleted only when its index lies beside it (it is an events log).
void ClearEventsLog();


template <typename... Parts>
[[gnu::always_inline]] inline void WriteEventsLogParts(const Parts&... parts) {
    events_log_detail::WriteLine(events_log_detail::GatheringForTheLog(), parts...);
}

// Lines written one straight after another, with nothing between them that could give
// the log another path (the sections of the change log): once a line has gone the
// common way, the next ones find the log's path unchanged without comparing it, and
// test only that the run's files are still open and below 2 GB. The same lines as
// WriteEventsLogParts writes.
class EventsLogLineSeries {
public:
    template <typename... Parts>
    [[gnu::always_inline]] void Write(const Parts&... parts) {
        const events_log_detail::RunBuffer& run = events_log_detail::gatheringRun;
        const bool gathering = (gathering_ && run.open && run.logFacts.size < INT32_MAX) ||
                               events_log_detail::GatheringForTheLog();
        gathering_ = events_log_detail::WriteLine(gathering, parts...);
    }

private:
    bool gathering_ = false;
};

template <typename... Parts>
void WriteEventsLogPartsUnder(std::string_view heading, const Parts&... parts) {
    if (!events_log_detail::HeadingWritten(heading)) events_log_detail::WriteHeadingOnce(heading);
    WriteEventsLogParts(parts...);
}

}  // namespace kv
