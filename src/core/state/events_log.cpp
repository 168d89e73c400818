#include "state/events_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ports/lang_text.h"
#include "runtime/cp1252.h"
#include "runtime/log_files.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/events_log_index.h"
#include "state/game_state.h"
#include "state/log_notices.h"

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
bool OpenMatchingIndex(const FileHandle& log, const FileFacts& logFacts,
                       const std::string& indexPath, FileHandle& index, FileFacts& indexFacts,
                       bool known) {
    try {
        index = OpenLogFile(indexPath, O_RDWR | O_APPEND, indexFacts);
    } catch (const RunTimeError&) {
        index = FileHandle();
        return false;  // missing, a link, or not a file: rebuilt
    }
    if (known && SameFile(indexFacts, Memo().indexFacts)) return true;
    return IndexEndMatchesLog(log, logFacts.size, index);
}

constexpr char kSwitchOnAgain[] =
    "Start a new log or open another one in the Events Log window, then switch recording on again.";

// The log whose recording went off because it could not take a line: the lines that
// writers who tested RecordEvents before then still hand over for it are dropped, until
// the user switches recording on again.
std::string& StoppedLog() {
    static std::string path;
    return path;
}

bool DroppingLines() {
    std::string& stopped = StoppedLog();
    if (stopped.empty()) return false;
    const GameState& g = gs();
    if (g.RecordEvents == 0 && events_log_detail::SameText(stopped, g.EventsLogFileName))
        return true;
    if (g.RecordEvents != 0) stopped.clear();
    return false;
}

// Switches recording off as the user would, and tells the user once why.
void StopRecording(std::string text) {
    GameState& g = gs();
    StoppedLog() = g.EventsLogFileName;
    g.RecordEvents = 0;
    g.GameChanged = -1;
    TellLogFailure(std::move(text), LangText(g.Language, 163, {}), 303);
}

void SwitchRecordingOffWhenFull() {
    StopRecording(
        std::string(
            "The events log has reached the largest size that its line index can hold (2 GB), "
            "so recording has been switched off.\r\r") +
        kSwitchOnAgain);
}

// A write of the log failed: recorded, and recording switched off. Nothing of the
// failure reaches the writer's caller.
void WriteFailed(const std::exception& error, std::string logPath) {
    RecordError(error, "sub WriteEventsLog");
    if (EventsLogIndexInTheWay(logPath)) {
        StopRecording(
            "The events log could not be written, so recording has been switched off.\r\r" +
            EventsLogIndexInTheWayText(logPath));
        return;
    }
    // A run-time error's what() is its description.
    StopRecording("The events log could not be written (" + std::string(error.what()) +
                  "), so recording has been switched off.\r\r" + DoubleAmpersands(logPath) +
                  "\r\r" + kSwitchOnAgain);
}

using events_log_detail::DropControlBytes;
using events_log_detail::kLineSlack;
using events_log_detail::PendingBytes;

constexpr events_log_detail::RunBuffer& run = events_log_detail::gatheringRun;

// A line composed outside a run, before it goes to the files.
PendingBytes& LooseLine() {
    static PendingBytes line;
    return line;
}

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

// Writes pending bytes to the pair, which are logBefore and indexBefore bytes long, and
// gives the index the log's time. A failed write cuts both back to those lengths, so
// that no part of a line or of a record stays, and raises.
void WritePair(const FileHandle& log, const FileHandle& index, std::int64_t logBefore,
               std::int64_t indexBefore, const void* text, std::size_t textBytes,
               const void* records, std::size_t recordBytes) {
    Memo().log.clear();
    try {
        WriteAll(log, text, textBytes);
        WriteAll(index, records, recordBytes);
    } catch (...) {
        (void)::ftruncate(log.get(), static_cast<off_t>(logBefore));
        (void)::ftruncate(index.get(), static_cast<off_t>(indexBefore));
        throw;
    }
    // The index takes the log's time, so that a reader finds the pair current.
    struct stat st {};
    if (::fstat(log.get(), &st) == 0) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
        ::futimens(index.get(), times);
    }
}

// A line that begins with "Roll" after its leading blanks.
bool IsRollLine(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    return first != std::string_view::npos && line.substr(first).starts_with("Roll");
}

// The line as given (before its control characters are dropped).
void NoteTopLine(std::string_view line, std::int64_t record) {
    GameState& g = gs();
    if (g.NewRollsOnTop != 0 && IsRollLine(line))
        g.EventsLogTopLine = static_cast<std::int32_t>(record);
}

void WriteLineNow(std::string_view line) {
    const std::string logPath = gs().EventsLogFileName;
    FileHandle log, index;
    FileFacts logFacts, indexFacts;
    bool known = false;
    std::string prefix;
    if (!OpenLogForLine(logPath, log, logFacts, known, prefix)) return;
    const std::int64_t start = logFacts.size + 1 + static_cast<std::int64_t>(prefix.size());
    std::string text(prefix.size() + line.size() + kLineSlack, '\0');
    std::memcpy(text.data(), prefix.data(), prefix.size());
    char* const lineBegin = text.data() + prefix.size();
    std::memcpy(lineBegin, line.data(), line.size());
    char* end = DropControlBytes(lineBegin, lineBegin + line.size());
    *end++ = '\r';
    *end++ = '\n';
    text.resize(static_cast<std::size_t>(end - text.data()));
    OpenIndexForLog(logPath, log, logFacts, known, index, indexFacts);
    const std::int64_t record = indexFacts.size / 4 + 1;
    unsigned char bytes[4];
    PutLittleInt32(bytes, static_cast<std::int32_t>(start));
    WritePair(log, index, logFacts.size, indexFacts.size, text.data(), text.size(), bytes, 4);
    log.Close();
    index.Close();
    logFacts.size += static_cast<std::int64_t>(text.size());
    indexFacts.size += 4;
    Remember(logPath, logFacts, indexFacts);
    NoteTopLine(line, record);
}

// Closes the run's files and drops its pending lines; the next write checks the pair
// afresh.
void DropRun() {
    run.open = false;
    run.text.clear();
    run.records.clear();
    run.log = FileHandle();
    run.index = FileHandle();
    Memo().log.clear();
}

// Writes the pending bytes; with `close` the files are closed and the pair's facts
// remembered as the line writer leaves them. A failure drops the pending lines and
// switches recording off.
void FlushRun(bool close) {
    if (!run.open) return;
    try {
        if (!run.text.empty())
            WritePair(run.log, run.index,
                      run.logFacts.size - static_cast<std::int64_t>(run.text.size()),
                      run.indexFacts.size - static_cast<std::int64_t>(run.records.size()),
                      run.text.data(), run.text.size(), run.records.data(), run.records.size());
        run.text.clear();
        run.records.clear();
        if (close) {
            run.open = false;
            run.log.Close();
            run.index.Close();
            Remember(run.logPath, run.logFacts, run.indexFacts);
        }
    } catch (const std::exception& error) {
        DropRun();
        WriteFailed(error, run.logPath);
    }
}

// Readies the run buffer for the next line of the current log: false when no line may
// be written (the log is full; recording is now off).
bool ReadyRunForLine() {
    const std::string& logPath = gs().EventsLogFileName;
    if (run.open && !events_log_detail::SameText(run.logPath, logPath)) FlushRun(true);
    if (DroppingLines()) return false;
    if (!run.open) {
        bool known = false;
        std::string prefix;
        try {
            if (!OpenLogForLine(logPath, run.log, run.logFacts, known, prefix)) return false;
            OpenIndexForLog(logPath, run.log, run.logFacts, known, run.index, run.indexFacts);
        } catch (const std::exception& error) {
            DropRun();
            WriteFailed(error, logPath);
            return false;
        }
        run.logPath = logPath;
        run.open = true;
        // The line end owed by the log comes before the first line.
        if (!prefix.empty()) {
            char* const room = run.text.Room(prefix.size());
            std::memcpy(room, prefix.data(), prefix.size());
            run.text.EndAt(room + prefix.size());
            run.logFacts.size += static_cast<std::int64_t>(prefix.size());
        }
    } else if (run.logFacts.size + 1 > INT32_MAX) {
        FlushRun(true);
        SwitchRecordingOffWhenFull();
        return false;
    }
    return true;
}

// Where the line being composed goes.
enum LineTarget : std::uint8_t { kToRun, kToFiles, kNowhere };

// A line outside the run buffer: composed in a buffer of its own.
events_log_detail::ComposedLine LooseRoom(std::size_t longest, LineTarget target) {
    PendingBytes& loose = LooseLine();
    loose.clear();
    return {loose.Room(longest + kLineSlack), target};
}

}  // namespace

namespace events_log_detail {

// The lines that do not take the common way (GatheringForTheLog): outside a run, the
// first line of a run, another log, a full log.
ComposedLine BeginLine(std::size_t longest) {
    if (DroppingLines()) return LooseRoom(longest, kNowhere);
    if (run.depth > 0 && run.enabled) {
        if (ReadyRunForLine()) return {run.text.Room(longest + kLineSlack), kToRun};
        return LooseRoom(longest, kNowhere);
    }
    return LooseRoom(longest, kToFiles);
}

void EndLine(const ComposedLine& line, char* end, bool control) {
    if (line.target == kToRun)
        EndGatheredLine(line.begin, end, control);
    else if (line.target == kToFiles) {
        try {
            WriteLineNow(std::string_view(line.begin, static_cast<std::size_t>(end - line.begin)));
        } catch (const std::exception& error) {
            WriteFailed(error, gs().EventsLogFileName);
        }
    }
}

// Drops the control characters of the line [begin, end) in place and returns its new
// end. Most lines hold none: 8 bytes are tested at a time.
char* DropControlBytes(char* begin, char* end) {
    if (!HoldsControlByte(begin, static_cast<std::size_t>(end - begin))) return end;
    char* out = begin;
    for (const char* in = begin; in < end; ++in) {
        const auto u = static_cast<unsigned char>(*in);
        if (u >= 0x20 && u != 0x7F) *out++ = *in;
    }
    return out;
}

namespace {

// Texts beyond ASCII (names of players and bets, paths of files) in the log's code page,
// kept from line to line: each in the slot its content picks, converted when it first
// comes (or after another text took its slot), and copied from its slot after that.
// Converting every time takes about 40 % more of a roll with accented names
// (BM_RollsEventsLogOnOneRunAccentedNames: 60,500 instructions a roll against 42,700,
// callgrind).
struct CodePageText {
    std::string utf8, bytes;
    bool control = false;  // the bytes hold a control character
    bool used = false;     // the slot holds a text
};
constexpr std::size_t kCodePageTexts = 32;
std::array<CodePageText, kCodePageTexts> codePageTexts;

const CodePageText& InCodePage(std::string_view utf8) {
    // The slots from the one the text's content picks (its length and its first and last
    // bytes: the names of the seats differ in their last) on, up to the first one free:
    // a text is found where it went in, and a full table gives the picked slot to it.
    const std::size_t home = (static_cast<unsigned char>(utf8.back()) +
                              3 * static_cast<unsigned char>(utf8.front()) + 5 * utf8.size()) %
                             kCodePageTexts;
    std::size_t at = home;
    for (std::size_t tried = 0; tried < kCodePageTexts; ++tried) {
        CodePageText& slot = codePageTexts[at];
        if (slot.utf8 == utf8 && slot.used) return slot;
        if (!slot.used) break;
        at = (at + 1) % kCodePageTexts;
    }
    CodePageText& slot = codePageTexts[codePageTexts[at].used ? home : at];
    slot.used = true;
    slot.utf8.assign(utf8);
    slot.bytes = Utf8ToCp1252(utf8);
    slot.control = std::any_of(slot.bytes.begin(), slot.bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
    return slot;
}

}  // namespace

char* PutSpecialText(char* out, std::string_view text, std::uint64_t& control) {
    const bool beyondAscii =
        std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    if (!beyondAscii) {  // control characters alone: the copy stands
        control = 1;
        return out + text.size();
    }
    const CodePageText& converted = InCodePage(text);
    std::memcpy(out, converted.bytes.data(), converted.bytes.size());
    control |= static_cast<std::uint64_t>(converted.control);
    return out + converted.bytes.size();
}

void NoteTopLineOfRun(const char* begin, const char* end) {
    if (IsRollLine(std::string_view(begin, static_cast<std::size_t>(end - begin))))
        gs().EventsLogTopLine = static_cast<std::int32_t>(run.indexFacts.size / 4 + 1);
}

void FlushGatheredLines() { FlushRun(false); }

void PendingBytes::Grow(std::size_t more) {
    const std::size_t size = this->size(),
                      capacity = static_cast<std::size_t>(limit_ - data_.get());
    const std::size_t grown = std::max(size + more, std::max<std::size_t>(2 * capacity, 4096));
    auto bigger = std::make_unique_for_overwrite<char[]>(
        grown);  // no zeroing: every byte is written before it is read
    if (size > 0) std::memcpy(bigger.get(), data_.get(), size);
    data_ = std::move(bigger);
    end_ = data_.get() + size;
    limit_ = data_.get() + grown;
}

}  // namespace events_log_detail

std::string EventsLogIndexPath() { return EventsLogIndexFor(gs().EventsLogFileName); }

void WriteEventsLog(std::string_view line) { WriteEventsLogParts(line); }

void FlushEventsLog() { FlushRun(true); }

EventsLogRunScope::EventsLogRunScope() { ++run.depth; }

EventsLogRunScope::~EventsLogRunScope() {
    if (--run.depth > 0) return;
    FlushRun(true);
    // The notice of a failure during the roll, unless its pass told it already.
    GuardedStep("sub WriteEventsLog", TellKeptLogFailures);
}

void SetEventsLogRunBuffering(bool on) {
    FlushRun(true);
    run.enabled = on;
}

void WriteEventsLogUnder(std::string_view heading, std::string_view line) {
    WriteEventsLogPartsUnder(heading, line);
}

namespace events_log_detail {

void WriteHeadingOnce(std::string_view heading) {
    GameState& g = gs();
    if (HeadingWritten(heading)) return;
    WriteEventsLog(heading);
    g.EventsLogHeading = heading;
}

}  // namespace events_log_detail

void ClearEventsLog() {
    GameState& g = gs();
    FlushEventsLog();
    Memo().log.clear();
    // The log's path may come from a game file: a file there is deleted only when it is
    // an events log, the default one or one with its index beside it. A file of another
    // kind where the index goes stays.
    const std::string& log = g.EventsLogFileName;
    const bool isLog = log == g.ProgramFolder + "Events Log.txt" ||
                       (IsRegularFile(EventsLogIndexPath()) && !EventsLogIndexInTheWay(log));
    RemoveEventsLogIndex(log);
    if (isLog) RemoveRegularFile(log);
    g.EventsLogTopLine = 1;
}

}  // namespace kv
