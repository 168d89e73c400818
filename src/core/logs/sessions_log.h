// The sessions log of a player: a file of 256-byte records. Record 1 is the header,
// "Kestrova Sessions Log, Data Format 5.0" blank-filled to 92 bytes, the session count
// (signed 32-bit little-endian) at bytes 92 to 95, 160 spare bytes; session k is record
// k + 1, 32 Money fields of 8 bytes. Records beyond the count are left over from
// deleted sessions and are never read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/records.h"

namespace kv {

inline constexpr char kSessionsLogHeaderText[] = "Kestrova Sessions Log, Data Format 5.0";
inline constexpr int kSessionFields = 32;

// The header record: the text, the count and zero spare bytes.
RecordBytes SessionsLogHeader(std::int32_t count);
std::int32_t HeaderCount(const RecordBytes& header);
void SetHeaderCount(RecordBytes& header, std::int32_t count);

// What lies at a sessions log's path.
enum class SessionsLogKind {
    Missing,  // no file: a log of 0 sessions
    Empty,    // a file of no bytes: a log of 0 sessions
    Sound,    // the header text and a count within the records present
    Damaged,  // the header text, but a count below 0 or beyond the records present
    Foreign,  // anything else: another kind of file, a link, a folder
};
SessionsLogKind ClassifySessionsLog(const std::string& path);

// A sessions log opened for reading. A missing or empty file reads as 0 sessions. A
// header count below 0 or beyond the whole records present gives the records present.
class SessionsLogReader {
public:
    // Raises a RunTimeError when the file cannot be opened or read.
    explicit SessionsLogReader(const std::string& path);
    SessionsLogReader(const SessionsLogReader&) = delete;
    SessionsLogReader& operator=(const SessionsLogReader&) = delete;
    ~SessionsLogReader();

    std::int32_t HeaderCount() const { return headerCount_; }
    std::int64_t RecordsPresent() const { return present_; }
    // Sessions that can be read, 1 to Count().
    std::int64_t Count() const { return count_; }
    bool CountCorrected() const { return corrected_; }
    const RecordBytes& Header() const { return header_; }

    // Session k, 1 to Count(); raises "Bad record number" outside.
    void Read(std::int64_t k, CurrencyRecord& record) const;
    // Every session in order, read in large blocks: visit(k, record).
    void ForEach(const std::function<void(std::int64_t, const CurrencyRecord&)>& visit) const;

private:
    int fd_ = -1;
    RecordBytes header_;
    std::int32_t headerCount_ = 0;
    std::int64_t present_ = 0;
    std::int64_t count_ = 0;
    bool corrected_ = false;
};

// For tests: `reads` more sessions read one by one succeed, then every such read fails
// as on a failing disk (negative: never).
void FailSessionsReadsAfter(std::int64_t reads);

// Tells the user once per log and count that the header's count was not used.
void TellCorrectedCountOnce(const std::string& path, const SessionsLogReader& reader);

// The 32 fields of the seat's session that ends now.
CurrencyRecord SessionRecordOf(int seat);

// Appends the seat's finished session to its log when the table had a roll this
// session: a missing or empty log is begun, a sound one continued; another kind of
// file is reported and left as it was. An empty seat path becomes the player's log in
// the program folder. A file error is recorded in LastErrorText and told once for that
// log (log_notices.h), never raised: the log keeps its whole records (the record is
// written before the header's count), and the next session is tried again.
void AddSessionToLog(int seat);

// ---- SEAM filled by the sessions log window, which sits above the new session that
// calls it. Empty, nothing is shown.
struct SessionsLogCalls {
    // Recomputes the sessions window from its player's log; true starts its counts afresh.
    void (*UpdateSessionsLog)(bool clearCounts) = nullptr;
};
SessionsLogCalls& sessionsLogCalls();

// Writes a bare header of count 0 at path, replacing what is there when it is missing
// or a sessions log (a file of another kind is reported and kept). True when written.
bool WriteEmptySessionsLog(const std::string& path);

// Deletes sessions low to high (1-based): later records move down, the count drops,
// nothing else changes; the file is replaced whole. False when the range does not lie
// within 1 to the count read from the file (nothing is written).
bool DeleteSessions(const std::string& path, std::int64_t low, std::int64_t high);

// Deletes the file at path when it is a sessions log (or empty); a file of another kind
// is reported and kept. True when no log is left there.
bool RemoveSessionsLog(const std::string& path);

// The path of seat's log when none is set: the player's safe name in the program folder.
std::string DefaultSessionsLogPath(int seat);

}  // namespace kv
