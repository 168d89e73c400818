/*
 * Finds the lines of a text log through a side file of their start positions, and does the
 * arithmetic that ties line numbers to a scroll bar. Counting, reading and searching follow one
 * order: flush the gathered lines, test the index with EventsLogIndexCurrent, rebuild it with
 * BuildEventsLogRef when the test fails, then open the files. That test looks only at the times
 * and the two ends of the index, so reading and searching check the records they use once more.
 * Records are 1-based and file offsets 0-based: a record less one is the offset of its line.
 */
#include "state/events_log_index.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

#include "runtime/cp1252.h"
#include "runtime/log_files.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"

namespace kv {
namespace {

// A multiple of 4, so a full block of the index never splits a record.
constexpr std::size_t kChunk = 1 << 20;
// Bounds the memory that IndexEndMatchesLog takes for the end of the log; a longer tail counts as
// no match.
constexpr std::int64_t kLongestLastLine = 1 << 20;

// The value must fit in 32 bits, since the cast would change a larger one; BuildEventsLogRef stops
// before such a position.
void PutInt32(std::vector<unsigned char>& out, std::int64_t value) {
    unsigned char bytes[4];
    PutLittleInt32(bytes, static_cast<std::int32_t>(value));
    out.insert(out.end(), bytes, bytes + 4);
}

// Rounds by the current rounding mode, by default halves to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
std::int32_t RoundToInt(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

// Reads lines of a log at byte offsets, keeping one block so that neighbouring lines
// cost one read.
class LogLineReader {
public:
    // The handle is kept by reference and must outlive the reader. The size is taken once, so
    // bytes appended later are not seen.
    explicit LogLineReader(const FileHandle& log) : log_(log), size_(FileSize(log)) {}
    std::int64_t Size() const { return size_; }

    // The line starting at offset (0-based) and the offset after it.
    std::string LineAt(std::int64_t offset, std::int64_t& next) {
        std::string line;
        bool cut = false;
        // Each pass takes what the loaded block holds of the line, so a line may span several
        // blocks. For "ab", CR, LF, "cd" at offset 0 the result is "ab" and next is 4.
        while (offset < size_) {
            if (!Holds(offset)) Load(offset);
            const auto* begin = block_.data() + (offset - blockStart_);
            const auto* end = block_.data() + block_.size();
            const auto* lf =
                static_cast<const unsigned char*>(std::memchr(begin, '\n', end - begin));
            const auto* stop = lf != nullptr ? lf : end;
            if (!cut) {
                const std::size_t room = kMaxEventsLogLine - line.size();
                const auto take =
                    std::min<std::size_t>(room, static_cast<std::size_t>(stop - begin));
                line.append(reinterpret_cast<const char*>(begin), take);
                // From here on the rest of a long line is skipped, not stored; the offset still
                // runs on to the LF, so next is the start of a real line.
                if (line.size() >= kMaxEventsLogLine) cut = true;
            }
            offset += stop - begin;
            if (lf != nullptr) {
                ++offset;
                break;
            }
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        next = offset;
        return line;
    }

private:
    bool Holds(std::int64_t offset) const {
        return offset >= blockStart_ &&
               offset < blockStart_ + static_cast<std::int64_t>(block_.size());
    }
    void Load(std::int64_t offset) {
        // The block begins at the wanted offset itself, so lines that follow are often in it
        // already, while a step backwards loads again.
        block_.resize(static_cast<std::size_t>(std::min<std::int64_t>(64 * 1024, size_ - offset)));
        block_.resize(ReadAt(log_, offset, block_.data(), block_.size()));
        blockStart_ = offset;
        // Without this, a log that has become shorter than size_ would keep LineAt looping, as an
        // empty block never moves the offset on.
        if (block_.empty()) Raise(ErrorNumber::InputPastEndOfFile);
    }

    const FileHandle& log_;
    std::int64_t size_;
    std::vector<unsigned char> block_;
    std::int64_t blockStart_ = 0;
};

// Reads the index whole and checks every record: within 1 to the log's length + 1 and
// increasing. False when it does not describe a log of that length.
bool LoadIndex(const std::string& indexPath, std::int64_t logSize, std::vector<std::int32_t>& out) {
    FileHandle index = OpenLogFile(indexPath, O_RDONLY);
    const std::int64_t size = FileSize(index);
    if (size % 4 != 0) return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (ReadAt(index, 0, bytes.data(), bytes.size()) != bytes.size()) return false;
    out.resize(bytes.size() / 4);
    // Starting from 0 makes the first record at least 1 by the same test that makes the others
    // ascend.
    std::int64_t previous = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = GetLittleInt32(bytes.data() + 4 * i);
        if (out[i] <= previous || out[i] > logSize + 1) return false;
        previous = out[i];
    }
    return true;
}

}  // namespace

std::string EventsLogIndexFor(const std::string& logPath) {
    const std::size_t slash = logPath.rfind('/');
    const std::size_t dot = logPath.rfind('.');
    // A dot in a folder name or at the start of the file name after a slash is no extension:
    // "logs.d/game" gives "logs.d/game.ref" and "logs/.txt" gives "logs/.txt.ref".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    if (!hasExtension) return logPath + ".ref";
    std::string extension = logPath.substr(dot);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A log named *.ref keeps its own name; its index takes one more extension.
    if (extension == ".ref") return logPath + ".ref";
    return logPath.substr(0, dot) + ".ref";
}

bool EventsLogIndexInTheWay(const std::string& logPath) {
    const std::string indexPath = EventsLogIndexFor(logPath);
    struct stat st {};
    // lstat looks at the link itself, not its target. A path that cannot be examined, such as a
    // missing one, counts as free.
    if (::lstat(indexPath.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
    if (!S_ISREG(st.st_mode) || st.st_size % 4 != 0) return true;
    try {
        FileHandle index = OpenLogFile(indexPath, O_RDONLY);
        const std::int64_t size = FileSize(index);
        // Tested again on the open file, which may have changed since lstat.
        if (size % 4 != 0) return true;
        std::vector<unsigned char> chunk(
            static_cast<std::size_t>(std::min<std::int64_t>(size, kChunk)));
        std::int64_t previous = 0;
        for (std::int64_t offset = 0; offset < size;) {
            const std::size_t got = ReadAt(index, offset, chunk.data(), chunk.size());
            if (got == 0 || got % 4 != 0) return true;
            for (std::size_t i = 0; i < got; i += 4) {
                const std::int32_t start = GetLittleInt32(chunk.data() + i);
                // The first record of the file must be exactly 1 and each later one greater than
                // the one before, also across blocks: 1, 8, 8 is refused at the third record.
                if (offset + static_cast<std::int64_t>(i) == 0 ? start != 1 : start <= previous)
                    return true;
                previous = start;
            }
            offset += static_cast<std::int64_t>(got);
        }
        return false;
    } catch (const RunTimeError&) {
        return true;  // unreadable: nothing shows that it is an index
    }
}

std::string EventsLogIndexInTheWayText(const std::string& logPath) {
    const std::size_t slash = logPath.rfind('/');
    const std::string logName = slash == std::string::npos ? logPath : logPath.substr(slash + 1);
    return DoubleAmpersands(EventsLogIndexFor(logPath)) +
           "\ris already on file and is not the line index of an events log.\r\rThe events log " +
           DoubleAmpersands(logName) +
           " keeps its line index under that name, so it can't be used. Move or rename that file, "
           "or choose another name for the log.";
}

void RemoveEventsLogIndex(const std::string& logPath) {
    if (!EventsLogIndexInTheWay(logPath)) RemoveRegularFile(EventsLogIndexFor(logPath));
}

void BuildEventsLogRef(const std::string& logPath) {
    const std::string indexPath = EventsLogIndexFor(logPath);
    if (EventsLogIndexInTheWay(logPath)) Raise(ErrorNumber::FileAlreadyExists);
    FileHandle log = OpenLogFile(logPath, O_RDONLY);
    // The size is fixed here; bytes appended during the build get no record.
    const std::int64_t size = FileSize(log);
    ReplaceFile(
        indexPath,
        [&](const FileHandle& out) {
            // No bigger than the log: a new log's index costs no megabyte of zeros.
            const auto chunkSize = static_cast<std::size_t>(std::min<std::int64_t>(size, kChunk));
            std::vector<unsigned char> chunk(chunkSize);
            std::vector<unsigned char> records;
            records.reserve(chunkSize);
            // A record is made when the first byte of a line is met, not when an LF is, so an LF
            // at the end of the log starts no empty line. "ab", CR, LF, "cd", CR, LF gives the
            // records 1 and 5; an empty log gives an empty index.
            bool lineStarts = true;
            for (std::int64_t offset = 0; offset < size;) {
                const std::size_t got = ReadAt(log, offset, chunk.data(), chunk.size());
                if (got == 0) break;
                for (std::size_t i = 0; i < got; ++i) {
                    if (lineStarts) {
                        const std::int64_t position = offset + static_cast<std::int64_t>(i) + 1;
                        if (position > INT32_MAX) {
                            // Ends the outer loop as well: the addition below only moves the
                            // offset further past the size.
                            offset = size;
                            break;
                        }
                        PutInt32(records, position);
                    }
                    lineStarts = chunk[i] == '\n';
                }
                offset += static_cast<std::int64_t>(got);
                // One block of the log can yield up to four times its size in records, when it is
                // all LFs, so they are written out as they gather.
                if (records.size() >= kChunk) {
                    WriteAll(out, records.data(), records.size());
                    records.clear();
                }
            }
            WriteAll(out, records.data(), records.size());
        },
        logPath,
        LinkAtTarget::Replace);  // the index is the log's own: never written through a link
}

// Reads only the first and last records and the log's tail, so the cost does not grow with the
// number of lines. Records in between are not examined.
bool IndexEndMatchesLog(const FileHandle& log, std::int64_t logSize, const FileHandle& index) {
    const std::int64_t size = FileSize(index);
    if (size % 4 != 0) return false;
    if (size == 0) return logSize == 0;
    unsigned char raw[4];
    if (ReadAt(index, 0, raw, 4) != 4 || GetLittleInt32(raw) != 1) return false;
    if (ReadAt(index, size - 4, raw, 4) != 4) return false;
    const std::int64_t last = GetLittleInt32(raw);
    if (last < 1 || last > logSize) return false;
    // Starts one byte early to see the LF that must come before the last line. With last 5, offset
    // 3 is read first and the line itself begins at offset 4.
    const std::int64_t from = last > 1 ? last - 2 : 0;
    const std::int64_t tail = logSize - from;
    if (tail > kLongestLastLine) return false;
    std::string bytes(static_cast<std::size_t>(tail), '\0');
    if (ReadAt(log, from, bytes.data(), bytes.size()) != bytes.size()) return false;
    if (last > 1) {
        if (bytes.front() != '\n') return false;
        bytes.erase(0, 1);
    }
    // Exactly one line after the last record: an LF, if any, ends the log.
    const std::size_t lf = bytes.find('\n');
    // An earlier LF means that the log has lines the index lacks; an empty rest means that the
    // record points at no line.
    return !bytes.empty() && (lf == std::string::npos || lf == bytes.size() - 1);
}

bool EventsLogIndexCurrent(const std::string& logPath) {
    // Must come before the times are read, since the flush changes both files.
    FlushEventsLog();  // lines gathered during a run first
    const std::string indexPath = EventsLogIndexFor(logPath);
    std::int64_t logTime = 0, indexTime = 0;
    if (!FileTimeSeconds(logPath, logTime) || !FileTimeSeconds(indexPath, indexTime)) return false;
    // Times are compared in whole seconds, so a change within the same second passes here; the
    // test of the index's end below is there to notice added lines.
    if (logTime != indexTime) return false;
    try {
        FileHandle log = OpenLogFile(logPath, O_RDONLY);
        FileHandle index = OpenLogFile(indexPath, O_RDONLY);
        return IndexEndMatchesLog(log, FileSize(log), index);
    } catch (const RunTimeError&) {
        // A file error counts as not current, which sends the callers on to a rebuild, where a
        // lasting error is raised.
        return false;
    }
}

std::int32_t EventsLogLineCount(const std::string& logPath) {
    FlushEventsLog();  // lines gathered during a run first
    if (!IsRegularFile(logPath)) return 0;
    if (!EventsLogIndexCurrent(logPath)) BuildEventsLogRef(logPath);
    const std::int64_t size = RegularFileSize(EventsLogIndexFor(logPath));
    // The count comes from the size of the index alone, at 4 bytes a line; a negative size gives
    // 0.
    return size < 0 ? 0 : static_cast<std::int32_t>(std::min<std::int64_t>(size / 4, INT32_MAX));
}

std::vector<std::string> ReadEventsLogLines(const std::string& logPath, std::int32_t firstLine,
                                            std::int32_t maxLines) {
    FlushEventsLog();  // lines gathered during a run first
    std::vector<std::string> lines;
    if (!IsRegularFile(logPath) || maxLines <= 0 || firstLine < 1) return lines;
    // The first attempt uses the index, rebuilt only if it is not current; the second always
    // rebuilds. The files are opened inside the loop because a rebuild puts a new file in the
    // index's place, which an older handle would not show.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt == 1)
            BuildEventsLogRef(logPath);
        else if (!EventsLogIndexCurrent(logPath))
            BuildEventsLogRef(logPath);
        FileHandle index = OpenLogFile(EventsLogIndexFor(logPath), O_RDONLY);
        FileHandle log = OpenLogFile(logPath, O_RDONLY);
        const std::int64_t count = FileSize(index) / 4;
        if (firstLine > count) return lines;
        unsigned char raw[8] = {};
        // Takes the line's record and the next one in a single read; the last line has no next, so
        // 4 bytes do.
        const std::size_t got = ReadAt(index, 4 * (static_cast<std::int64_t>(firstLine) - 1), raw,
                                       firstLine < count ? 8 : 4);
        LogLineReader reader(log);
        const std::int64_t start = GetLittleInt32(raw);
        bool sound = got >= 4 && start >= 1 && start <= reader.Size() + 1;
        if (sound && got == 8) sound = GetLittleInt32(raw + 4) > start;
        // A start in the middle of a line is caught here: the byte before it must be an LF. For
        // record 5 that is offset 3.
        if (sound && start > 1) {
            unsigned char before = 0;
            sound = ReadAt(log, start - 2, &before, 1) == 1 && before == '\n';
        }
        if (!sound) continue;
        std::int64_t offset = start - 1;
        // Only the first line is placed by the index; the others follow from the LFs in the log,
        // so their records are not needed.
        while (static_cast<std::int32_t>(lines.size()) < maxLines && offset < reader.Size()) {
            std::int64_t next = offset;
            lines.push_back(reader.LineAt(offset, next));
            offset = next;
        }
        return lines;
    }
    return lines;
}

std::int32_t FindInEventsLog(const std::string& logPath, std::int32_t lineCount,
                             std::int32_t topLine, int direction, const std::string& textLower) {
    FlushEventsLog();  // lines gathered during a run first
    if (lineCount <= 0 || !IsRegularFile(logPath)) return 0;
    if (!EventsLogIndexCurrent(logPath)) BuildEventsLogRef(logPath);
    FileHandle log = OpenLogFile(logPath, O_RDONLY);
    LogLineReader reader(log);
    std::vector<std::int32_t> index;
    // The search jumps to lines by their records, also backwards and round the ends, so the whole
    // index is checked beforehand.
    if (!LoadIndex(EventsLogIndexFor(logPath), reader.Size(), index)) {
        BuildEventsLogRef(logPath);
        if (!LoadIndex(EventsLogIndexFor(logPath), reader.Size(), index)) return 0;
    }
    const auto n = static_cast<std::int32_t>(
        std::min<std::size_t>(index.size(), static_cast<std::size_t>(lineCount)));
    if (n <= 0) return 0;
    std::int32_t line = std::clamp(topLine, 1, n);
    for (std::int32_t step = 0; step < n; ++step) {
        line += direction < 0 ? -1 : 1;
        if (line > n) line = 1;
        if (line < 1) line = n;
        std::int64_t next = 0;
        // Text past the length at which LineAt cuts a line is not searched.
        std::string text = reader.LineAt(index[static_cast<std::size_t>(line) - 1] - 1, next);
        for (char& c : text) c = LowerCp1252(c);
        if (text.find(textLower) != std::string::npos) return line;
    }
    return 0;
}

std::vector<std::string> SplitLogLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        std::string line(bytes.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        // Without a last LF this lands beyond the bytes and ends the loop; with one it lands on
        // their end, so no empty line is added.
        start = end + 1;
    }
    return lines;
}

EventsLogLineKind ClassifyEventsLogLine(std::string_view line) {
    // Only spaces are skipped, and the openings below must match in case; a blank line is Plain.
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return EventsLogLineKind::Plain;
    const std::string_view rest = line.substr(first);
    if (rest.starts_with("New session started")) return EventsLogLineKind::NewSession;
    if (rest.starts_with("Roll #")) return EventsLogLineKind::Roll;
    return EventsLogLineKind::Plain;
}

// In "Roll #3: 17 x" the colon is at 7, so start is 9 and length 2. With nothing after the colon
// the span is empty and the result still true; without a colon, start and length are left as they
// were.
bool RollTotalSpan(std::string_view line, std::size_t& start, std::size_t& length) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    std::size_t s = colon + 1;
    while (s < line.size() && line[s] == ' ') ++s;
    std::size_t e = line.find(' ', s);
    if (e == std::string_view::npos) e = line.size();
    start = s;
    length = e - s;
    return true;
}

std::int32_t EventsLogScrollValue(std::int32_t top, std::int32_t lines) {
    // The inner max keeps the bounds of the clamp in order when there are no lines.
    if (lines <= kEventsLogScrollMax) return std::clamp(top, 1, std::max(lines, 1));
    std::int32_t p = RoundToInt(static_cast<double>(top) / lines * kEventsLogScrollMax);
    if (p < 1) p = 1;
    if (p == 1 && top > 1) p = 2;
    if (p >= kEventsLogScrollMax && top < lines) p = kEventsLogScrollMax - 1;
    return std::min(p, kEventsLogScrollMax);
}

std::int32_t EventsLogTopAfterChange(std::int32_t value, std::int32_t tag, std::int32_t top,
                                     std::int32_t lines) {
    if (lines <= 0) return 1;
    if (lines <= kEventsLogScrollMax) return std::clamp(value, 1, lines);
    // On a scaled bar the change from tag to value counts as lines, not as a share of the log:
    // with 60000 lines, top 30000, tag 15000 and value 15001, the new top is 30001. Working in
    // double keeps the sum from overflowing.
    const double moved = static_cast<double>(value) + top - tag;
    return RoundToInt(std::clamp(moved, 1.0, static_cast<double>(lines)));
}

std::int32_t EventsLogTopAfterDrag(std::int32_t value, std::int32_t lines) {
    if (lines <= 0) return 1;
    if (lines <= kEventsLogScrollMax) return std::clamp(value, 1, lines);
    if (value <= 1) return 1;
    const std::int32_t top = RoundToInt(static_cast<double>(lines) * value / kEventsLogScrollMax);
    return std::clamp(top, 1, lines);
}

}  // namespace kv
