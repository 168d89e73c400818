#include "logs/events_log.h"

#include <cstdint>
#include <cstring>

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

// Field by field, so that the kept path keeps its capacity.
void Remember(const std::string& log, const FileFacts& logFacts, const FileFacts& indexFacts) {
    LastWrite& memo = Memo();
    memo.log = log;
    memo.logFacts = logFacts;
    memo.indexFacts = indexFacts;
}

// The index path of a log, worked out again only for another log.
const std::string& IndexPathFor(const std::string& logPath) {
    static std::string log, index;
    if (index.empty() || log != logPath) {
        index = EventsLogIndexFor(logPath);
        log = logPath;
    }
    return index;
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

// The run buffer: while a roll runs (RollDice, with Auto-Roll and Hyper-Drive), the log
// and its index stay open and the lines gather here; they reach the files whenever
// anything else may look at them (FlushEventsLog). Outside a run every line goes
// straight to the files.
struct RunBuffer {
    int depth = 0;                // nested EventsLogRunScope objects
    bool enabled = true;          // a test switch: off writes line by line always
    bool open = false;            // files held open, pending text below
    std::string logPath;
    FileHandle log, index;
    FileFacts logFacts, indexFacts;  // sizes including the pending bytes
    std::string text, records;       // pending log bytes and index records
};
RunBuffer& Run() {
    static RunBuffer run;
    return run;
}

constexpr std::size_t kFlushAt = 256 * 1024;

// Opens the log for appending; `prefix` receives the line end owed by a log that
// another program left without one. False, with the log closed and recording switched
// off, when the next line would start beyond what the index can hold.
bool OpenLogForLine(const std::string& logPath, FileHandle& log, FileFacts& logFacts, bool& known,
                    std::string& prefix) {
    log = OpenLogFile(logPath, O_RDWR | O_CREAT | O_APPEND, logFacts);
    known = Memo().log == logPath && SameFile(logFacts, Memo().logFacts);
    if (logFacts.size > 0 && !known) {
        unsigned char lastByte = 0;
        if (ReadAt(log, logFacts.size - 1, &lastByte, 1) == 1 && lastByte != '\n') prefix += "\r\n";
    }
    if (logFacts.size + 1 + static_cast<std::int64_t>(prefix.size()) > INT32_MAX) {
        log.Close();
        SwitchRecordingOffWhenFull();
        return false;
    }
    return true;
}

// Opens the index of the open log when it matches the log, else builds it anew first.
void OpenIndexForLog(const std::string& logPath, const FileHandle& log, const FileFacts& logFacts,
                     bool known, FileHandle& index, FileFacts& indexFacts) {
    const std::string& indexPath = IndexPathFor(logPath);
    if (!OpenMatchingIndex(log, logFacts, indexPath, index, indexFacts, known)) {
        index = FileHandle();
        BuildEventsLogRef(logPath);
        index = OpenLogFile(indexPath, O_RDWR | O_APPEND, indexFacts);
    }
}

// Writes pending bytes to the pair and gives the index the log's time.
void WritePair(const FileHandle& log, const FileHandle& index, const std::string& text,
               const void* records, std::size_t recordBytes) {
    Memo().log.clear();
    WriteAll(log, text.data(), text.size());
    WriteAll(index, records, recordBytes);
    // The index takes the log's time, so that a reader finds the pair current.
    struct stat st {};
    if (::fstat(log.get(), &st) == 0) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
        ::futimens(index.get(), times);
    }
}

// The line as written: control characters dropped, CR LF after it.
// True when one of the 8 bytes is a control character (below 0x20, or 0x7F).
bool HasControlByte(std::uint64_t bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    const std::uint64_t below = (bytes - kOnes * 0x20) & ~bytes & kHighs;
    const std::uint64_t del = bytes ^ (kOnes * 0x7F);
    return (below | ((del - kOnes) & ~del & kHighs)) != 0;
}

void AppendLineText(std::string& text, std::string_view line) {
    // Most lines hold no control character: 8 bytes are tested at a time up to the
    // first that may hold one.
    std::size_t clean = 0;
    for (std::uint64_t bytes = 0; clean + 8 <= line.size(); clean += 8) {
        std::memcpy(&bytes, line.data() + clean, 8);
        if (HasControlByte(bytes)) break;
    }
    // The runs between control characters, each appended whole.
    std::size_t run = 0;
    for (std::size_t i = clean; i < line.size(); ++i) {
        const auto u = static_cast<unsigned char>(line[i]);
        if (u >= 0x20 && u != 0x7F) continue;
        text.append(line.substr(run, i - run));
        run = i + 1;
    }
    text.append(line.substr(run));
    text += "\r\n";
}

// A line that begins with "Roll" after its leading blanks.
bool IsRollLine(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line.substr(first).starts_with("Roll");
}

void NoteTopLine(std::string_view line, std::int64_t record) {
    GameState& g = gs();
    if (g.NewRollsOnTop != 0 && IsRollLine(line)) g.EventsLogTopLine = static_cast<std::int32_t>(record);
}

void WriteLineNow(std::string_view line) {
    const std::string logPath = gs().EventsLogFileName;
    FileHandle log, index;
    FileFacts logFacts, indexFacts;
    bool known = false;
    std::string text;
    text.reserve(line.size() + 4);
    if (!OpenLogForLine(logPath, log, logFacts, known, text)) return;
    const std::int64_t start = logFacts.size + 1 + static_cast<std::int64_t>(text.size());
    AppendLineText(text, line);
    OpenIndexForLog(logPath, log, logFacts, known, index, indexFacts);
    const std::int64_t record = indexFacts.size / 4 + 1;
    unsigned char bytes[4];
    PutLittleInt32(bytes, static_cast<std::int32_t>(start));
    WritePair(log, index, text, bytes, 4);
    log.Close();
    index.Close();
    logFacts.size += static_cast<std::int64_t>(text.size());
    indexFacts.size += 4;
    Remember(logPath, logFacts, indexFacts);
    NoteTopLine(line, record);
}

// Writes the pending bytes; with `close` the files are closed and the pair's facts
// remembered as the line writer leaves them. A failure drops the buffer (the next write
// checks the pair afresh) and raises.
void FlushRun(bool close) {
    RunBuffer& run = Run();
    if (!run.open) return;
    try {
        if (!run.text.empty()) WritePair(run.log, run.index, run.text, run.records.data(), run.records.size());
        run.text.clear();
        run.records.clear();
        if (close) {
            run.open = false;
            run.log.Close();
            run.index.Close();
            Remember(run.logPath, run.logFacts, run.indexFacts);
        }
    } catch (...) {
        run.open = false;
        run.text.clear();
        run.records.clear();
        run.log = FileHandle();
        run.index = FileHandle();
        Memo().log.clear();
        throw;
    }
}

void WriteLineBuffered(std::string_view line) {
    RunBuffer& run = Run();
    const std::string& logPath = gs().EventsLogFileName;
    if (run.open && run.logPath != logPath) FlushRun(true);
    std::string prefix;
    if (!run.open) {
        bool known = false;
        if (!OpenLogForLine(logPath, run.log, run.logFacts, known, prefix)) return;
        OpenIndexForLog(logPath, run.log, run.logFacts, known, run.index, run.indexFacts);
        run.logPath = logPath;
        run.open = true;
    }
    const std::int64_t start = run.logFacts.size + 1 + static_cast<std::int64_t>(prefix.size());
    if (start > INT32_MAX) {
        FlushRun(true);
        SwitchRecordingOffWhenFull();
        return;
    }
    const std::size_t before = run.text.size();
    run.text += prefix;
    AppendLineText(run.text, line);
    unsigned char bytes[4];
    PutLittleInt32(bytes, static_cast<std::int32_t>(start));
    run.records.append(reinterpret_cast<const char*>(bytes), 4);
    run.logFacts.size += static_cast<std::int64_t>(run.text.size() - before);
    run.indexFacts.size += 4;
    NoteTopLine(line, run.indexFacts.size / 4);
    if (run.text.size() >= kFlushAt) FlushRun(false);
}

}  // namespace

std::string EventsLogIndexPath() { return EventsLogIndexFor(gs().EventsLogFileName); }

void WriteEventsLog(std::string_view line) {
    const RunBuffer& run = Run();
    if (run.depth > 0 && run.enabled) {
        WriteLineBuffered(line);
    } else {
        WriteLineNow(line);
    }
}

void FlushEventsLog() { FlushRun(true); }

EventsLogRunScope::EventsLogRunScope() { ++Run().depth; }

EventsLogRunScope::~EventsLogRunScope() {
    RunBuffer& run = Run();
    if (--run.depth > 0) return;
    try {
        FlushRun(true);
    } catch (const RunTimeError& error) {
        RecordError(error, "sub WriteEventsLog");
    } catch (const std::exception& error) {
        RecordError(error, "sub WriteEventsLog");
    }
}

void SetEventsLogRunBuffering(bool on) {
    FlushRun(true);
    Run().enabled = on;
}

void WriteEventsLogUnder(std::string_view heading, std::string_view line) {
    GameState& g = gs();
    if (g.EventsLogHeading != heading) {
        WriteEventsLog(heading);
        g.EventsLogHeading = heading;
    }
    WriteEventsLog(line);
}

void ClearEventsLog() {
    GameState& g = gs();
    FlushEventsLog();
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
