// The line index of an events log and the reading of the log through it.
//
// The index lies beside its log as <log name without extension>.ref ("Events Log.ref"
// for the default "Events Log.txt"): 4-byte records, no header, record i a signed
// 32-bit little-endian integer, the 1-based byte position where line i starts. It is
// current when it is a regular file of whole records whose modification time, to the
// second, equals the log's. Lines end at LF; a CR before it is dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

inline constexpr std::size_t kMaxEventsLogLine = 64 * 1024;  // longer lines are cut

// The index of the log at logPath.
std::string EventsLogIndexFor(const std::string& logPath);

// True when something other than a line index lies where the index of the log goes: a
// file that is not a whole number of 4-byte records ascending from 1 (an empty file is
// the index of an empty log), or a folder or other special file. A symbolic link is not
// in the way (it is replaced, its target never written). Such a file is never replaced
// or deleted, and a log whose index it blocks is not chosen.
bool EventsLogIndexInTheWay(const std::string& logPath);
// The user's message for it: names the file in the way and the log that needs its name.
std::string EventsLogIndexInTheWayText(const std::string& logPath);

// Builds the index of the log anew: the records go into a temporary beside the index,
// which takes the log's modification time and is renamed in. The log is not touched.
// Lines starting beyond 2^31 - 1 bytes are not indexed. Raises on a file error, and
// raises "File already exists" when a file of another kind is in the index's way.
void BuildEventsLogRef(const std::string& logPath);

// Deletes the index of the log when it is one (a file in its way is kept).
void RemoveEventsLogIndex(const std::string& logPath);

// True when the index of the log is current: the times agree and its last record
// starts the log's last line (both empty, or the line from there holds no LF before
// its end).
bool EventsLogIndexCurrent(const std::string& logPath);

class FileHandle;
// The last-record test on open files (the first record must be 1 as well).
bool IndexEndMatchesLog(const FileHandle& log, std::int64_t logSize, const FileHandle& index);

// The number of lines of the log, rebuilding its index first when it is not current;
// 0 when the log does not exist. Raises on a file error.
std::int32_t EventsLogLineCount(const std::string& logPath);

// Up to maxLines lines from line firstLine (1-based) on, read through the index. An index
// record outside 1 to the log's length + 1, or not after the one before it, marks the
// index stale: it is rebuilt once and the read tried again. Raises on a file error.
std::vector<std::string> ReadEventsLogLines(const std::string& logPath, std::int32_t firstLine,
                                            std::int32_t maxLines);

// Searches from line topLine in direction +1 or -1, wrapping, for a line that holds
// text (Windows-1252, already lower case; plain substring of the line in lower case,
// LowerCp1252); the top line is tested last. Returns the line found, or 0.
std::int32_t FindInEventsLog(const std::string& logPath, std::int32_t lineCount,
                             std::int32_t topLine, int direction, const std::string& textLower);

// Splits bytes into lines at LF, dropping a CR before it; a last line without LF counts.
std::vector<std::string> SplitLogLines(std::string_view bytes);

// How a line is shown and printed.
enum class EventsLogLineKind { Plain, NewSession, Roll };
EventsLogLineKind ClassifyEventsLogLine(std::string_view line);
// The roll total of a "Roll #" line: its first byte and length in the line as stored;
// false when the line has no ":".
bool RollTotalSpan(std::string_view line, std::size_t& start, std::size_t& length);

// The vertical scroll bar of the events log window: values 1 to 30000.
inline constexpr std::int32_t kEventsLogScrollMax = 30000;
// Bar value for top line t of n lines (n above 30000: the scaled position).
std::int32_t EventsLogScrollValue(std::int32_t top, std::int32_t lines);
// New top line after the bar changed from tag to value (arrows and pages), n lines.
std::int32_t EventsLogTopAfterChange(std::int32_t value, std::int32_t tag, std::int32_t top,
                                     std::int32_t lines);
// Top line while the thumb is dragged to value, n lines.
std::int32_t EventsLogTopAfterDrag(std::int32_t value, std::int32_t lines);

}  // namespace kv
