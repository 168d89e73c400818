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

// What the last write left: when the log and its index are still the files it wrote,
// as long as it left them, the index is known to match and the log to end its last line.
struct LastWrite {
    std::string log;
    FileFacts logFacts, indexFacts;
};
LastWrite& Memo() {
    static LastWrite memo;
    return memo;
}

bool SameFile(const FileFacts& a, const FileFacts& b) {
    return a.size == b.size && a.device == b.device && a.inode == b.inode;
}

// Opens the index for appending when its last record is the start of the log's last
// line (or both are empty); otherwise leaves index closed.
bool OpenMatchingIndex(const FileHandle& log, const FileFacts& logFacts, const std::string& indexPath,
                       FileHandle& index, FileFacts& indexFacts, bool known) {
    try {
        index = OpenLogFile(indexPath, O_RDWR | O_APPEND, indexFacts);
    } catch (const RunTimeError&) {
        index = FileHandle();
        return false;  // missing, a link, or not a file: rebuilt
    }
    if (known && SameFile(indexFacts, Memo().indexFacts)) return true;
    return IndexEndMatchesLog(log, logFacts.size, index);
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
    FileFacts logFacts;
    FileHandle log = OpenLogFile(logPath, O_RDWR | O_CREAT | O_APPEND, logFacts);
    const std::int64_t logSize = logFacts.size;
    const bool known = Memo().log == logPath && SameFile(logFacts, Memo().logFacts);
    std::string text;
    text.reserve(line.size() + 4);
    // A last line left without its end by another program is ended first.
    if (logSize > 0 && !known) {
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
    FileFacts indexFacts;
    if (!OpenMatchingIndex(log, logFacts, indexPath, index, indexFacts, known)) {
        index = FileHandle();
        BuildEventsLogRef(logPath);
        index = OpenLogFile(indexPath, O_RDWR | O_APPEND, indexFacts);
    }
    const std::int64_t record = indexFacts.size / 4 + 1;
    unsigned char bytes[4];
    PutLittleInt32(bytes, static_cast<std::int32_t>(start));
    Memo().log.clear();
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
    logFacts.size += static_cast<std::int64_t>(text.size());
    indexFacts.size += 4;
    Memo() = {logPath, logFacts, indexFacts};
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
    Memo().log.clear();
    // The log's path may come from a game file: a file there is deleted only when it is
    // an events log, the default one or one with its index beside it.
    const std::string index = EventsLogIndexPath();
    const bool isLog = g.EventsLogFileName == g.ProgramFolder + "Events Log.txt" || IsRegularFile(index);
    RemoveRegularFile(index);
    if (isLog) RemoveRegularFile(g.EventsLogFileName);
    g.EventsLogTopLine = 1;
}

SessionsLogCalls& sessionsLogCalls() {
    static SessionsLogCalls calls;
    return calls;
}

}  // namespace kv
