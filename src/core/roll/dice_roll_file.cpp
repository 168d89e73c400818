#include "roll/dice_roll_file.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr std::size_t kBlock = 1 << 16;

std::int64_t& WritesLeft() {
    static std::int64_t left = -1;
    return left;
}

// After a failed write the counters of the game name no roll beyond those kept: the
// next roll is the first one that did not reach the disk.
void KeepCountersWithin(std::int64_t rollsKept) {
    GameState& g = gs();
    const auto cap = [](std::int32_t& counter, std::int64_t most) {
        if (counter > most) counter = static_cast<std::int32_t>(most);
    };
    cap(g.RollFileNextRoll, rollsKept + 1);
    cap(g.RollFileAnchor, rollsKept + 1);
    cap(g.RollFileLastRoll, rollsKept);
}

// The open dice roll file. Recorded rolls gather in a run of pending bytes and played
// rolls come from a block read ahead, so a roll costs no system call; the pending run
// reaches the disk when it is full, when a write does not follow it, and on Flush.
// The file never holds a gap: a record is written only at or before the end of what
// the disk holds, and a failed write leaves the length that of the bytes on disk.
class OpenRollFile {
public:
    ~OpenRollFile() {
        try {
            Close();
        } catch (...) {
        }
    }

    // Writes what is pending and closes the file; it is closed even when the write
    // fails (which raises afterwards).
    void Close() {
        if (!file_) return;
        struct Closing {
            OpenRollFile& f;
            ~Closing() {
                f.file_ = FileHandle();
                f.path_.clear();
                f.pending_.clear();
                f.ahead_.clear();
            }
        } closing{*this};
        Flush();
    }

    // Opens the named file; a missing one is made only for a write (or a new file). A
    // read-only file (or one the system lets us only read) is played but not written.
    void Open(const std::string& path, bool create) {
        if (file_ && path_ == path) return;
        Close();
        struct stat st {};
        FileHandle file;
        try {
            file = OpenRegularFile(path, O_RDWR, &st);
            writable_ = !IsReadOnlyMode(st.st_mode);
        } catch (const RunTimeError& e) {
            if (e.number() == ErrorNumber::PermissionDenied) {
                file = OpenRegularFile(path, O_RDONLY, &st);
                writable_ = false;
            } else if (e.number() == ErrorNumber::FileNotFound && create) {
                // A new file, never made through a link.
                file = OpenRegularFile(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, &st);
                writable_ = true;
            } else {
                throw;
            }
        }
        file_ = std::move(file);
        path_ = path;
        onDisk_ = static_cast<std::int64_t>(st.st_size);
        pending_.clear();
        pending_.reserve(kBlock);
        ahead_.clear();
    }

    std::optional<std::uint8_t> Read(std::int64_t offset) {
        if (offset >= Length()) return std::nullopt;
        if (!pending_.empty() && offset >= pendingAt_ && offset < PendingEnd())
            return pending_[static_cast<std::size_t>(offset - pendingAt_)];
        if (offset < aheadAt_ || offset >= aheadAt_ + static_cast<std::int64_t>(ahead_.size())) {
            ahead_.resize(kBlock);
            aheadAt_ = offset;
            const std::size_t got = ReadAt(file_, offset, ahead_.data(), ahead_.size());
            ahead_.resize(got);
            if (got == 0) return std::nullopt;  // shortened elsewhere
        }
        return ahead_[static_cast<std::size_t>(offset - aheadAt_)];
    }

    std::int64_t Write(std::int64_t offset, std::uint8_t byte) {
        if (offset > Length()) offset = Length();
        if (offset >= kMaxDiceRolls) Raise(ErrorNumber::DiskFull);
        if (!writable_) RaiseReadOnly(path_);
        if (!pending_.empty() && (offset < pendingAt_ || offset > PendingEnd() ||
                                  (offset == PendingEnd() && pending_.size() >= kBlock)))
            Flush();
        // After a failed flush the file may be shorter than this record.
        if (offset > Length()) offset = Length();
        if (pending_.empty()) pendingAt_ = offset;
        const auto at = static_cast<std::size_t>(offset - pendingAt_);
        if (at == pending_.size()) {
            pending_.push_back(byte);
        } else {
            pending_[at] = byte;
        }
        if (offset >= aheadAt_ && offset < aheadAt_ + static_cast<std::int64_t>(ahead_.size()))
            ahead_[static_cast<std::size_t>(offset - aheadAt_)] = byte;
        return offset;
    }

    // Puts the pending bytes on disk. When the disk takes only part of them (full, or a
    // size limit), the rest is dropped: the length and the game's counters become those
    // of the bytes the file holds, and the error is raised.
    void Flush() {
        if (!file_ || pending_.empty()) return;
        std::size_t done = 0;
        int error = 0;
        struct stat st {};
        if (::fstat(file_.get(), &st) != 0) {
            error = errno;
        } else if (static_cast<std::int64_t>(st.st_size) < pendingAt_) {
            // Shortened elsewhere below the pending rolls: writing them would leave a gap.
            onDisk_ = static_cast<std::int64_t>(st.st_size);
            error = EIO;
        }
        while (error == 0 && done < pending_.size()) {
            std::size_t want = pending_.size() - done;
            std::int64_t& left = WritesLeft();
            if (left >= 0) want = std::min<std::size_t>(want, static_cast<std::size_t>(left));
            if (want == 0) {
                error = ENOSPC;
                break;
            }
            const ssize_t put =
                ::pwrite(file_.get(), pending_.data() + done, want,
                         static_cast<off_t>(pendingAt_ + static_cast<std::int64_t>(done)));
            if (put < 0) {
                if (errno == EINTR) continue;
                error = errno;
                break;
            }
            if (left >= 0) left -= put;
            done += static_cast<std::size_t>(put);
        }
        const std::int64_t reached = pendingAt_ + static_cast<std::int64_t>(done);
        if (done > 0 && reached > onDisk_) onDisk_ = reached;
        pending_.clear();
        ahead_.clear();  // it may hold what the disk held before
        if (error == 0) return;
        KeepCountersWithin(std::min(reached, onDisk_));
        RaiseErrno(error);
    }

    // The rolls of the file, pending ones included.
    std::int64_t Length() const {
        if (!file_) return 0;
        return pending_.empty() ? onDisk_ : std::max(onDisk_, PendingEnd());
    }
    bool IsOpen(const std::string& path) const { return file_ && path_ == path; }

private:
    std::int64_t PendingEnd() const {
        return pendingAt_ + static_cast<std::int64_t>(pending_.size());
    }

    FileHandle file_;
    std::string path_;
    bool writable_ = false;
    std::int64_t onDisk_ = 0;            // bytes the file holds on disk
    std::vector<std::uint8_t> pending_;  // rolls written, not yet on disk
    std::int64_t pendingAt_ = 0;         // where they go (never past onDisk_)
    std::vector<std::uint8_t> ahead_;    // a block read ahead for playback
    std::int64_t aheadAt_ = 0;
};

OpenRollFile& Current() {
    static OpenRollFile open;
    return open;
}

OpenRollFile& Named(bool create = false) {
    OpenRollFile& open = Current();
    open.Open(gs().DiceRollFileName, create);
    return open;
}

std::int64_t RecordOffset(std::int32_t record) {
    if (record < 1) Raise(ErrorNumber::BadRecordNumber);
    return static_cast<std::int64_t>(record) - 1;
}

}  // namespace

std::uint8_t DiceRollByte(std::int32_t die1, std::int32_t die2) {
    return static_cast<std::uint8_t>(((die2 & 7) << 5) | ((die1 & 7) << 2));
}
std::int32_t DiceRollByteDie1(std::uint8_t byte) { return (byte & 0x1C) / 4; }
std::int32_t DiceRollByteDie2(std::uint8_t byte) { return (byte & 0xE0) / 32; }

bool IsPlayableDiceRollByte(std::uint8_t byte) {
    const std::int32_t d1 = DiceRollByteDie1(byte), d2 = DiceRollByteDie2(byte);
    return d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6;
}

bool CheckDiceRollFile(const std::string& path) {
    if (Current().IsOpen(path)) Current().Flush();
    FileHandle file;
    try {
        file = OpenFileForReading(path);
    } catch (const RunTimeError&) {
        return false;
    }
    std::vector<unsigned char> block(kBlock);
    for (;;) {
        const ssize_t n = ::read(file.get(), block.data(), block.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        for (ssize_t i = 0; i < n; ++i)
            if ((block[static_cast<std::size_t>(i)] & 3) != 0) return false;
    }
}

std::optional<std::uint8_t> ReadDiceRollRecord(std::int32_t record) {
    const std::int64_t offset = RecordOffset(record);
    return Named().Read(offset);
}

std::int32_t WriteDiceRollRecord(std::int32_t record, std::uint8_t byte) {
    const std::int64_t offset = RecordOffset(record);
    return static_cast<std::int32_t>(Named(true).Write(offset, byte) + 1);
}

std::int64_t DiceRollFileLength() {
    if (gs().DiceRollFileName.empty()) return 0;
    return Named().Length();
}

std::int64_t OpenNewOrExistingDiceRollFile() {
    if (gs().DiceRollFileName.empty()) Raise(ErrorNumber::BadFileName);
    return Named(true).Length();
}

void UpdateDiceRollFile() {
    // Only an open file can have writes pending.
    if (Current().IsOpen(gs().DiceRollFileName)) Current().Flush();
}

void CloseDiceRollFile() {
    try {
        Current().Close();
    } catch (const RunTimeError& e) {
        RecordError(e, "Close Dice Roll File");
    }
}

void FailDiceRollWritesAfter(std::int64_t writes) { WritesLeft() = writes; }

}  // namespace kv
