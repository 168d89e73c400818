#include "logs/events_log.h"

#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>

#include "logs/events_log_index.h"
#include "logs/log_files.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "ui/show_message.h"

namespace kv {
namespace {

// Opens the index for appending when its last record is the start of the log's last
// line (or both are empty); otherwise leaves index closed.
bool OpenMatchingIndex(const FileHandle& log, std::int64_t logSize, const std::string& indexPath,
                       FileHandle& index) {
    if (!IsRegularFile(indexPath)) return false;
    index = OpenLogFile(indexPath, O_RDWR | O_APPEND);
    return IndexEndMatchesLog(log, logSize, index);
}

void SwitchRecordingOffWhenFull() {
    GameState& g = gs();
    g.RecordEvents = 0;
    const std::string text =
        "The events log has reached the largest size that its line index can hold (2 GB), "
        "so recording has been switched off.\r\rStart a new log or open another one in the "
        "Events Log window, then switch recording on again.";
    if (g.HyperDriveActive != 0) {
        if (g.StopReason.empty()) g.StopReason = text;
    } else {
        ShowMessage(text, "Events Log", 303, 0x201);
    }
}

}  // namespace

std::string EventsLogIndexPath() { return EventsLogIndexFor(gs().EventsLogFileName); }

void WriteEventsLog(const std::string& line) {
    GameState& g = gs();
    const std::string logPath = g.EventsLogFileName;
    FileHandle log = OpenLogFile(logPath, O_RDWR | O_CREAT | O_APPEND);
    const std::int64_t logSize = FileSize(log);
    std::string text;
    text.reserve(line.size() + 4);
    // A last line left without its end by another program is ended first.
    if (logSize > 0) {
        unsigned char lastByte = 0;
        if (ReadAt(log, logSize - 1, &lastByte, 1) == 1 && lastByte != '\n') text += "\r\n";
    }
    const std::int64_t start = logSize + 1 + static_cast<std::int64_t>(text.size());
    if (start > INT32_MAX) {
        log.Close();
        SwitchRecordingOffWhenFull();
        return;
    }
    for (const char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) text.push_back(c);
    }
    text += "\r\n";

    const std::string indexPath = EventsLogIndexFor(logPath);
    FileHandle index;
    if (!OpenMatchingIndex(log, logSize, indexPath, index)) {
        index = FileHandle();
        BuildEventsLogRef(logPath);
        index = OpenLogFile(indexPath, O_RDWR | O_APPEND);
    }
    const std::int64_t record = FileSize(index) / 4 + 1;
    unsigned char bytes[4];
    PutLittleInt32(bytes, static_cast<std::int32_t>(start));
    WriteAll(log, text.data(), text.size());
    WriteAll(index, bytes, 4);
    // The index takes the log's time, so that a reader finds the pair current.
    struct stat st {};
    if (::fstat(log.get(), &st) == 0) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
        ::futimens(index.get(), times);
    }
    log.Close();
    index.Close();
    if (g.NewRollsOnTop != 0 && Trim(line).rfind("Roll", 0) == 0)
        g.EventsLogTopLine = static_cast<std::int32_t>(record);
}

void WriteEventsLogUnder(const std::string& heading, const std::string& line) {
    GameState& g = gs();
    if (g.EventsLogHeading != heading) {
        WriteEventsLog(heading);
        g.EventsLogHeading = heading;
    }
    WriteEventsLog(line);
}

void ClearEventsLog() {
    GameState& g = gs();
    RemoveRegularFile(EventsLogIndexPath());
    RemoveRegularFile(g.EventsLogFileName);
    g.EventsLogTopLine = 1;
}

SessionsLogCalls& sessionsLogCalls() {
    static SessionsLogCalls calls;
    return calls;
}

}  // namespace kv
