/*
 * Keeps the sessions log, a file of equal-sized records: the first is a header with a text and a
 * session count, so session k starts k records in. A finished session is gathered from the game
 * state into one record and appended in place, while emptying and deleting build the new contents
 * and hand them to ReplaceFile. The writing and removing calls classify the file first and leave
 * it alone when it is not a sessions log. The reader limits its count to the records the file
 * holds, so its callers can use 1 to Count() as the range of session numbers.
 */
#include "logs/sessions_log.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/log_files.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/log_notices.h"
#include "state/safe_file_name.h"
#include "state/show_message.h"

namespace kv {
namespace {

// Signed, so that offsets and differences of counts are worked in signed 64 bits.
constexpr std::int64_t kRecord = static_cast<std::int64_t>(kRecordSize);
// The count follows this text directly, as four bytes from byte 92.
constexpr std::size_t kHeaderTextBytes = 92;

// An unfinished record at the end is not counted: a file three and a half records long holds 2
// sessions. Without the size test an empty file would give -1.
std::int64_t RecordsAfterHeader(std::int64_t size) {
    return size < kRecord ? 0 : size / kRecord - 1;
}

// Shared by all readers: below 0 there is no limit, above 0 each Read takes one off, and at 0 Read
// fails. ForEach does not look at it.
std::int64_t& ReadsLeft() {
    static std::int64_t left = -1;
    return left;
}

// The text may stand anywhere in the first 200 bytes. The view has a fixed length, so no ending
// zero byte is needed.
bool HasHeaderText(const RecordBytes& header) {
    const std::string_view text(reinterpret_cast<const char*>(header.bytes.data()), 200);
    return text.find("Data Format 5.0") != std::string_view::npos;
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only tells; the callers return right after it without changing the file.
void TellNotASessionsLog(const std::string& path) {
    ShowMessage(path +
                    "\r\ris not a Kestrova sessions log (or is damaged), so it was left as it "
                    "was and no session was written to it.",
                "Sessions Log", 302, MsgFlags::OK | MsgFlags::IconStop);
}

}  // namespace

// Spaces fill the text area first, so a shorter text is padded up to the count. The text is copied
// without its ending zero byte.
RecordBytes SessionsLogHeader(std::int32_t count) {
    RecordBytes header;
    std::memset(header.bytes.data(), ' ', kHeaderTextBytes);
    std::memcpy(header.bytes.data(), kSessionsLogHeaderText, sizeof kSessionsLogHeaderText - 1);
    SetHeaderCount(header, count);
    return header;
}

// Gives the stored number unchecked; it can be negative or larger than the file allows, so callers
// compare it with RecordsAfterHeader.
std::int32_t HeaderCount(const RecordBytes& header) {
    return GetLittleInt32(header.bytes.data() + 92);
}

void SetHeaderCount(RecordBytes& header, std::int32_t count) {
    PutLittleInt32(header.bytes.data() + 92, count);
}

// The size tests come before the header is read: 0 bytes is Empty and can become a log, while 1
// byte up to just under a record is Foreign. A count below the records present is still Sound, as
// DeleteSessions leaves such files.
SessionsLogKind ClassifySessionsLog(const std::string& path) {
    struct stat st {};
    // lstat looks at a symbolic link itself, so a link is Foreign and not judged by its target.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return SessionsLogKind::Missing;
    if (!S_ISREG(st.st_mode)) return SessionsLogKind::Foreign;
    if (st.st_size == 0) return SessionsLogKind::Empty;
    if (st.st_size < kRecord) return SessionsLogKind::Foreign;
    try {
        FileHandle file = OpenLogFile(path, O_RDONLY);
        RecordBytes header;
        if (ReadAt(file, 0, header.bytes.data(), kRecordSize) != kRecordSize)
            return SessionsLogKind::Foreign;
        if (!HasHeaderText(header)) return SessionsLogKind::Foreign;
        const std::int32_t count = HeaderCount(header);
        return count < 0 || count > RecordsAfterHeader(st.st_size) ? SessionsLogKind::Damaged
                                                                   : SessionsLogKind::Sound;
    } catch (const RunTimeError&) {
        // A file that cannot be opened or read is treated like one of another kind, so the writers
        // leave it alone.
        return SessionsLogKind::Foreign;
    }
}

// An empty path raises, but a path with no file behind it is a log without sessions. The
// descriptor is released from its handle because the reader keeps it for later reads and closes it
// itself.
SessionsLogReader::SessionsLogReader(const std::string& path) {
    if (path.empty()) Raise(ErrorNumber::BadFileName);
    struct stat st {};
    try {
        fd_ = OpenRegularFile(path, O_RDONLY, &st).Release();
    } catch (const RunTimeError& e) {
        // No file: 0 sessions.
        if (e.number() == ErrorNumber::FileNotFound || e.number() == ErrorNumber::PathNotFound)
            return;
        throw;
    }
    // Too short for a header, so there is nothing to count and the reader stays at no sessions.
    if (st.st_size < kRecord) return;
    if (::pread(fd_, header_.bytes.data(), kRecordSize, 0) != static_cast<ssize_t>(kRecordSize))
        Raise(ErrorNumber::DeviceIoError);
    headerCount_ = kv::HeaderCount(header_);
    present_ = RecordsAfterHeader(st.st_size);
    count_ = headerCount_;
    // A header that says 10 with 7 records present gives 7 sessions and marks the count as
    // corrected. Records beyond a smaller count are ignored.
    if (headerCount_ < 0 || headerCount_ > present_) {
        count_ = present_;
        corrected_ = true;
    }
}

SessionsLogReader::~SessionsLogReader() {
    if (fd_ >= 0) ::close(fd_);
}

// Session k lies at k * kRecord because the header takes record 0, hence the lower limit of 1.
// pread takes its own offset and leaves the file position alone, so reads can come in any order.
void SessionsLogReader::Read(std::int64_t k, CurrencyRecord& record) const {
    if (k < 1 || k > count_) Raise(ErrorNumber::BadRecordNumber);
    if (ReadsLeft() == 0) Raise(ErrorNumber::DeviceIoError);
    if (ReadsLeft() > 0) --ReadsLeft();
    std::size_t done = 0;
    while (done < kRecordSize) {
        const ssize_t got =
            ::pread(fd_, record.bytes.data() + done, kRecordSize - done,
                    static_cast<off_t>(k * kRecord + static_cast<std::int64_t>(done)));
        // A signal may interrupt the call before any byte is read, which is no failure. A short
        // read goes round again for the rest, and 0 means the file ended inside the record.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) Raise(ErrorNumber::InputPastEndOfFile);
        done += static_cast<std::size_t>(got);
    }
}

// Reads in blocks to save system calls: 10000 sessions take blocks of 4096, 4096 and 1808. One
// record object is filled again for each visit, so a visitor that wants to keep a session must
// copy it. An error in a later block raises after the earlier sessions were visited.
void SessionsLogReader::ForEach(
    const std::function<void(std::int64_t, const CurrencyRecord&)>& visit) const {
    constexpr std::int64_t kBlockRecords = 4096;
    std::vector<unsigned char> block;
    CurrencyRecord record;
    for (std::int64_t first = 1; first <= count_; first += kBlockRecords) {
        const std::int64_t n = std::min(kBlockRecords, count_ - first + 1);
        block.resize(static_cast<std::size_t>(n * kRecord));
        std::size_t done = 0;
        while (done < block.size()) {
            const ssize_t got =
                ::pread(fd_, block.data() + done, block.size() - done,
                        static_cast<off_t>(first * kRecord + static_cast<std::int64_t>(done)));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) Raise(ErrorNumber::InputPastEndOfFile);
            done += static_cast<std::size_t>(got);
        }
        for (std::int64_t i = 0; i < n; ++i) {
            std::memcpy(record.bytes.data(), block.data() + i * kRecord, kRecordSize);
            visit(first + i, record);
        }
    }
}

void TellCorrectedCountOnce(const std::string& path, const SessionsLogReader& reader) {
    if (!reader.CountCorrected()) return;
    // The header's count is part of the key, so the same log is told again once its header holds a
    // different wrong count.
    static std::set<std::pair<std::string, std::int32_t>> told;
    if (!told.insert({path, reader.HeaderCount()}).second) return;
    ShowMessage("The sessions log " + FileNameOf(path) + " says it holds " +
                    std::to_string(reader.HeaderCount()) + " sessions, but " +
                    std::to_string(reader.RecordsPresent()) +
                    " are present.\r\rThe sessions present are shown.",
                "Sessions Log", 302, MsgFlags::OK | MsgFlags::IconInformation);
}

// Fills fields 0 to 31. The bets' first kind of statistic goes to fields 1 to 4 and the second to
// 5 to 8, each as decided, won, lost and won less lost. Field 8 is the net that the sessions
// filter classifies by, so its place must not change.
CurrencyRecord SessionRecordOf(int seat) {
    const GameState& g = gs();
    const int column = Column(seat, kCurrentSession);
    Money decided[2], won[2], lost[2];
    for (int bet = 1; bet <= 93; ++bet) {
        for (int s = 0; s < 2; ++s) {
            decided[s] += g.BetDecidedStats(column, bet, s + 1);
            won[s] += g.BetWonStats(column, bet, s + 1);
            lost[s] += g.BetLostStats(column, bet, s + 1);
        }
    }
    CurrencyRecord r;
    r.Set(0, Money::FromWhole(g.PlayerRolls(column)));
    r.Set(1, decided[0]);
    r.Set(2, won[0]);
    r.Set(3, lost[0]);
    r.Set(4, won[0] - lost[0]);
    r.Set(5, decided[1]);
    r.Set(6, won[1]);
    r.Set(7, lost[1]);
    const Money net = won[1] - lost[1];
    r.Set(8, net);
    // The net as a percentage of the amount decided: -5 on 200 gives -2.5. With nothing decided it
    // is 0, as the division has no meaning.
    r.Set(9, decided[1].IsZero()
                 ? Money()
                 : Money::FromDouble(100.0 * net.ToDouble() / decided[1].ToDouble()));
    r.Set(10, g.InvestedBankroll(seat));
    r.Set(11, g.Bankroll(seat));
    for (int n = 0; n < 20; ++n) r.Set(12 + n, g.BetAmount(seat, 100 + n));
    return r;
}

std::string DefaultSessionsLogPath(int seat) {
    const GameState& g = gs();
    return SessionsLogPath(g.ProgramFolder, g.PlayerNames(seat));
}

namespace {

// Appends the record to the log at path; raises on a file error. A record written only
// in part is cut off again.
void AppendSession(const std::string& path, const CurrencyRecord& record) {
    FileHandle file = OpenLogFile(path, O_RDWR | O_CREAT);
    RecordBytes header = SessionsLogHeader(0);
    std::int32_t count = 0;
    const std::int64_t size = FileSize(file);
    // A new or empty file skips this and keeps the fresh header with count 0, so its first session
    // becomes record 1.
    if (size >= kRecord) {
        if (ReadAt(file, 0, header.bytes.data(), kRecordSize) != kRecordSize)
            Raise(ErrorNumber::DeviceIoError);
        count = HeaderCount(header);
        // Checked again on the open file, since it may have changed after it was classified.
        if (count < 0 || count > RecordsAfterHeader(size)) {
            TellNotASessionsLog(path);
            return;
        }
        if (count == INT32_MAX) Raise(ErrorNumber::Overflow);
        // The text is written anew; the spare bytes stay as read.
        const RecordBytes fresh = SessionsLogHeader(0);
        std::memcpy(header.bytes.data(), fresh.bytes.data(), kHeaderTextBytes);
    }
    // The new session goes right after the last counted one, not at the file's end: with count 4
    // it is written as record 5, over any record left there by a deletion.
    ++count;
    // The record first: a failure before the count is written leaves the log as it was.
    try {
        WriteAllAt(file, static_cast<std::int64_t>(count) * kRecord, record.bytes.data(),
                   kRecordSize);
    } catch (const RunTimeError&) {
        (void)::ftruncate(file.get(), static_cast<off_t>(size));
        throw;
    }
    SetHeaderCount(header, count);
    WriteAllAt(file, 0, header.bytes.data(), kRecordSize);
    file.Close();
}

// The logs whose last write failed and whose user has been told so.
std::set<std::string>& ToldFailures() {
    static std::set<std::string> paths;
    return paths;
}

}  // namespace

// Does nothing for an invalid seat or a session without rolls. An empty log name is filled in
// through the reference, so the game state keeps the default path for later sessions. A failed
// write does not reach the caller: it is recorded and told here.
void AddSessionToLog(int seat) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return;
    if (g.SessionRolls() == 0) return;
    std::string& path = g.SessionsLogFileName(seat);
    if (path.empty()) path = DefaultSessionsLogPath(seat);
    const SessionsLogKind kind = ClassifySessionsLog(path);
    if (kind == SessionsLogKind::Foreign || kind == SessionsLogKind::Damaged) {
        TellNotASessionsLog(path);
        return;
    }
    // A copy, so the write, the told failures and the message all name the same file even if the
    // state's name changes.
    const std::string log = path;
    try {
        AppendSession(log, SessionRecordOf(seat));
        ToldFailures().erase(log);
    } catch (const std::exception& error) {
        // Recorded on every failure, before the test that limits the message to one.
        RecordError(error, "AddSessionToLog");
        // Told once until the log takes a session again; each session is tried anew.
        if (!ToldFailures().insert(log).second) return;
        // A run-time error's what() is its description.
        TellLogFailure("This session could not be added to " + g.PlayerNames(seat) +
                           "'s sessions log:\r" + log + "\r\r" + error.what(),
                       "Sessions Log", 302);
    }
}

// Only a Foreign file is refused. A Damaged log may be emptied, which gives it a valid header
// again, and a Missing one is created.
bool WriteEmptySessionsLog(const std::string& path) {
    const SessionsLogKind kind = ClassifySessionsLog(path);
    if (kind == SessionsLogKind::Foreign) {
        TellNotASessionsLog(path);
        return false;
    }
    const RecordBytes header = SessionsLogHeader(0);
    ReplaceFile(
        path, [&](const FileHandle& out) { WriteAll(out, header.bytes.data(), kRecordSize); }, {},
        LinkAtTarget::Replace);
    return true;
}

// Removes sessions low to high, both included. Of 10 sessions, deleting 3 to 5 moves 6 to 10 down
// to 3 to 7 and sets the count to 7. The file keeps its length, and the records past the new count
// are no longer read.
bool DeleteSessions(const std::string& path, std::int64_t low, std::int64_t high) {
    const SessionsLogKind kind = ClassifySessionsLog(path);
    if (kind == SessionsLogKind::Foreign) {
        TellNotASessionsLog(path);
        return false;
    }
    std::vector<unsigned char> bytes;
    std::int64_t count = 0;
    {
        SessionsLogReader reader(path);
        count = reader.Count();
        // A missing or empty log has count 0 and always ends here, so the code below can rely on
        // at least a header and the sessions named. The reader's count is used, so a log whose
        // header was wrong gets a fitting count.
        if (low < 1 || high < low || high > count) return false;
        FileHandle file = OpenLogFile(path, O_RDONLY);
        bytes.resize(static_cast<std::size_t>(FileSize(file)));
        if (ReadAt(file, 0, bytes.data(), bytes.size()) != bytes.size())
            Raise(ErrorNumber::DeviceIoError);
    }
    const std::int64_t removed = high - low + 1;
    const std::int64_t moved = count - high;
    // The two areas overlap when more sessions follow than are removed, so memmove is needed and
    // not memcpy.
    if (moved > 0)
        std::memmove(bytes.data() + low * kRecord, bytes.data() + (high + 1) * kRecord,
                     static_cast<std::size_t>(moved * kRecord));
    RecordBytes header;
    std::memcpy(header.bytes.data(), bytes.data(), kRecordSize);
    SetHeaderCount(header, static_cast<std::int32_t>(count - removed));
    std::memcpy(bytes.data(), header.bytes.data(), kRecordSize);
    ReplaceFile(
        path, [&](const FileHandle& out) { WriteAll(out, bytes.data(), bytes.size()); }, {},
        LinkAtTarget::Replace);
    return true;
}

// A log that is already gone counts as removed, and so does an empty path. Damaged and Empty logs
// are removed like Sound ones.
bool RemoveSessionsLog(const std::string& path) {
    const SessionsLogKind kind = ClassifySessionsLog(path);
    if (kind == SessionsLogKind::Missing) return true;
    if (kind == SessionsLogKind::Foreign) {
        TellNotASessionsLog(path);
        return false;
    }
    return RemoveRegularFile(path);
}

// With 2, two calls of Read succeed and the third raises a device error; a negative number lifts
// the limit.
void FailSessionsReadsAfter(std::int64_t reads) { ReadsLeft() = reads; }

// One object for the whole program, returned by reference, so a change made through it is seen by
// later callers.
SessionsLogCalls& sessionsLogCalls() {
    static SessionsLogCalls calls;
    return calls;
}

}  // namespace kv
