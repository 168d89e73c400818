// The events log's line composer, below WriteEventsLogParts (events_log.h): the run
// buffer that gathers the lines of a roll, and the composing of a line part by part
// straight into it. Only the events log's writer (events_log.cpp) and the templates of
// events_log.h use it.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/compose_text.h"
#include "runtime/log_files.h"
#include "state/game_state.h"

namespace kv {

namespace events_log_detail {

// Bytes gathered in memory: a block that grows to the most it ever held and keeps that
// room, so that gathering costs no allocation once it has grown.
class PendingBytes {
public:
    const char* data() const { return data_.get(); }
    char* data() { return data_.get(); }
    std::size_t size() const { return static_cast<std::size_t>(end_ - data_.get()); }
    bool empty() const { return end_ == data_.get(); }
    void clear() { end_ = data_.get(); }
    // Room for `more` bytes after the end.
    char* Room(std::size_t more) {
        if (static_cast<std::size_t>(limit_ - end_) < more) Grow(more);
        return end_;
    }
    // The bytes up to `end` (within the room) become part of the text.
    void EndAt(char* end) { end_ = end; }

private:
    [[gnu::noinline]] void Grow(std::size_t more);

    std::unique_ptr<char[]> data_;
    char* end_ = nullptr;    // the end of the text
    char* limit_ = nullptr;  // the end of the room
};

// The run buffer: while a roll runs (RollDice, with Auto-Roll and Hyper-Drive), the log
// and its index stay open and the lines gather here; they reach the files whenever
// anything else may look at them (FlushEventsLog). Outside a run every line goes
// straight to the files. Only the writer in events_log.cpp changes it; the line
// composer below reads it to take the common way inline.
struct RunBuffer {
    int depth = 0;        // nested EventsLogRunScope objects
    bool enabled = true;  // a test switch: off writes line by line always
    bool open = false;    // files held open, pending text below; only while depth > 0 and enabled
    std::string logPath;
    FileHandle log, index;
    FileFacts logFacts, indexFacts;  // sizes including the pending bytes
    PendingBytes text, records;      // pending log bytes and index records
};
inline RunBuffer gatheringRun;

// Pending text that is written out once it reaches this size.
inline constexpr std::size_t kFlushAt = 256 * 1024;
// Room after a composed line: its CR LF.
inline constexpr std::size_t kLineSlack = 2;

// A line being composed: where its text goes (room for the longest it can be, and its
// CR LF) and which way it is written.
struct ComposedLine {
    char* begin;
    std::uint8_t target;
};
// Readies the log for a line of at most `longest` characters (raises as WriteEventsLog).
ComposedLine BeginLine(std::size_t longest);
// Writes the line composed from line.begin up to end; `control` tells that it holds
// control characters.
void EndLine(const ComposedLine& line, char* end, bool control);
// Writes the heading when it differs from EventsLogHeading, and keeps it there.
void WriteHeadingOnce(std::string_view heading);
// True when the heading is the one EventsLogHeading holds (the heading last written).
inline bool HeadingWritten(std::string_view heading) {
    const std::string& last = gs().EventsLogHeading;
    return last.size() == heading.size() &&
           std::memcmp(last.data(), heading.data(), heading.size()) == 0;
}
// Drops the control characters of the line [begin, end) in place and returns its new
// end.
char* DropControlBytes(char* begin, char* end);
// Makes the line's record the EventsLogTopLine when it is a roll line.
void NoteTopLineOfRun(const char* begin, const char* end);
// Writes the pending lines of the run to the files, which stay open.
void FlushGatheredLines();

inline bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// True when a line takes the common way: a run gathers the lines and holds the files of
// the current log open, below 2 GB.
inline bool GatheringForTheLog() {
    const RunBuffer& run = gatheringRun;
    return run.open && run.logFacts.size < INT32_MAX &&
           SameText(run.logPath, gs().EventsLogFileName);
}

// Ends a line composed in the run's room at [begin, end): its control characters
// dropped, CR LF after it, its start as the next index record.
[[gnu::always_inline]] inline void EndGatheredLine(char* begin, char* end, bool control) {
    RunBuffer& run = gatheringRun;
    const std::int64_t start = run.logFacts.size + 1;
    if (gs().NewRollsOnTop != 0) NoteTopLineOfRun(begin, end);
    if (control) end = DropControlBytes(begin, end);
    end[0] = '\r';
    end[1] = '\n';
    end += 2;
    run.logFacts.size += end - begin;
    run.text.EndAt(end);
    char* const record = run.records.Room(4);
    const auto value = static_cast<std::uint32_t>(start);
    for (int i = 0; i < 4; ++i) record[i] = static_cast<char>(value >> (8 * i));  // little-endian
    run.records.EndAt(record + 4);
    run.indexFacts.size += 4;
    if (run.text.size() >= kFlushAt) FlushGatheredLines();
}

// The bytes of a word flagged in their high bits: the control characters (below 0x20,
// or 0x7F), and with `beyondAscii` also the bytes from 0x80 up, which belong to
// characters that the log writes in its code page. Each byte is tested on its own (no
// carry crosses bytes), so a 4-byte word is tested with 4-byte constants.
template <bool beyondAscii, typename Word>
constexpr Word FlaggedBytesOf(Word bytes) {
    constexpr Word kLows = static_cast<Word>(0x7F7F7F7F7F7F7F7FULL),
                   kHighs = static_cast<Word>(0x8080808080808080ULL);
    const Word low = bytes & kLows;
    const Word fromSpace =
        low + static_cast<Word>(0x6060606060606060ULL);               // high bit: 0x20 or above
    const Word del = low + static_cast<Word>(0x0101010101010101ULL);  // high bit: 0x7F
    const Word control = ~fromSpace | del;                            // for the low seven bits
    return beyondAscii ? (control | bytes) & kHighs : control & ~bytes & kHighs;
}
// The bytes that a text part cannot keep as they stand: its control characters and its
// bytes beyond ASCII.
template <typename Word>
constexpr Word SpecialBytesOf(Word bytes) {
    return FlaggedBytesOf<true>(bytes);
}

// True when the n bytes at p hold a flagged byte (FlaggedBytesOf), byte by byte: eight
// bytes at a time saves under 0.3 % of a roll (BM_RollsEventsLogOnOneRun, callgrind).
template <bool beyondAscii>
inline bool HoldsFlaggedByte(const char* p, std::size_t n) {
    bool flagged = false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto u = static_cast<unsigned char>(p[i]);
        flagged |= u < 0x20 || u == 0x7F || (beyondAscii && u >= 0x80);
    }
    return flagged;
}
inline bool HoldsControlByte(const char* p, std::size_t n) { return HoldsFlaggedByte<false>(p, n); }
inline bool HoldsSpecialByte(const char* p, std::size_t n) { return HoldsFlaggedByte<true>(p, n); }

// Copies n bytes, sizeof(Word) <= n <= 2 * sizeof(Word), as two words that may overlap,
// and returns the two words' special bytes (SpecialBytesOf).
template <typename Word>
[[gnu::always_inline]] inline std::uint64_t CopyHeadAndTail(char* out, const char* in,
                                                            std::size_t n) {
    Word head{}, tail{};
    std::memcpy(&head, in, sizeof(Word));
    std::memcpy(&tail, in + n - sizeof(Word), sizeof(Word));
    std::memcpy(out, &head, sizeof(Word));
    std::memcpy(out + n - sizeof(Word), &tail, sizeof(Word));
    return SpecialBytesOf(head) | SpecialBytesOf(tail);  // between them, the n bytes
}

// Copies n bytes and returns non-zero when they hold a special byte (a control
// character, or a byte beyond ASCII); short texts (names) without a call, each byte read
// once, tested a word at a time. A plain copy and a test byte by byte instead take about
// 18 % more of a roll with the events log on (BM_RollsEventsLogOnOneRun: 41,300
// instructions a roll against 35,000, callgrind).
[[gnu::always_inline]] inline std::uint64_t CopyTextNotingSpecial(char* out, const char* in,
                                                                  std::size_t n) {
    if (n > 16) {
        std::memcpy(out, in, n);
        return HoldsSpecialByte(out, n) ? 1 : 0;
    }
    if (n >= 8) return CopyHeadAndTail<std::uint64_t>(out, in, n);
    if (n >= 4) return CopyHeadAndTail<std::uint32_t>(out, in, n);
    if (n == 0) return 0;
    const auto first = static_cast<unsigned char>(in[0]),
               middle = static_cast<unsigned char>(in[n / 2]),
               last = static_cast<unsigned char>(in[n - 1]);
    out[0] = static_cast<char>(first);
    out[n / 2] = static_cast<char>(middle);
    out[n - 1] = static_cast<char>(last);
    // The three bytes (some of them the same byte) in one word, a letter in the fourth.
    const std::uint32_t word = first | (std::uint32_t{middle} << 8) | (std::uint32_t{last} << 16) |
                               (std::uint32_t{'A'} << 24);
    return SpecialBytesOf(word);
}

// Puts a text that holds a special byte, already copied to `out` as it stands: its
// characters beyond ASCII in the log's code page (Windows-1252; a character that the
// code page lacks as "?"), a control character noted in `control`. Returns the text's
// end.
char* PutSpecialText(char* out, std::string_view text, std::uint64_t& control);

// Composes a line part by part at `end`, noting the parts that may hold a control
// character. A character array is one of the program's own texts (a literal, taken
// whole) and holds only printable ASCII; a text given any other way is tested, and one
// that holds characters beyond ASCII is written in the log's code page.
struct LinePen {
    char* end;
    std::uint64_t control = 0;  // non-zero: a part holds a control character

    [[gnu::always_inline]] void Put(std::string_view text) {
        if (CopyTextNotingSpecial(end, text.data(), text.size()) != 0) [[unlikely]]
            end = PutSpecialText(end, text, control);
        else
            end += text.size();
    }
    template <std::size_t N>
    [[gnu::always_inline]] void Put(const char (&text)[N]) {
        std::memcpy(end, text, N - 1);
        end += N - 1;
    }
    [[gnu::always_inline]] void Put(char c) {
        const auto u = static_cast<unsigned char>(c);
        control |= static_cast<std::uint64_t>(u < 0x20 || u == 0x7F);
        *end++ = c;
    }
    template <typename Number>
    requires std::same_as<Number, Money> || std::integral<Number>
    [[gnu::always_inline]] void Put(Number value) { end = compose_detail::PutPart(end, value); }
};

template <std::size_t N>
constexpr std::size_t LongestLinePart(const char (&)[N]) {
    return N - 1;
}
template <typename Part>
std::size_t LongestLinePart(const Part& part) {
    return compose_detail::LongestPart(part);
}

}  // namespace events_log_detail

namespace events_log_detail {

// Writes the line the common way when `gathering` (GatheringForTheLog holds), else the
// rare way; returns `gathering`.
template <typename... Parts>
[[gnu::always_inline]] inline bool WriteLine(bool gathering, const Parts&... parts) {
    const std::size_t longest = (std::size_t{0} + ... + LongestLinePart(parts));
    if (gathering) {
        char* const begin = gatheringRun.text.Room(longest + kLineSlack);
        LinePen pen{begin};
        (pen.Put(parts), ...);
        EndGatheredLine(begin, pen.end, pen.control != 0);
        return true;
    }
    const ComposedLine line = BeginLine(longest);
    LinePen pen{line.begin};
    (pen.Put(parts), ...);
    EndLine(line, pen.end, pen.control != 0);
    return false;
}

}  // namespace events_log_detail

}  // namespace kv
