/*
 * Keeps one dice roll file open in a shared stream and reads or writes it a byte at a time, record
 * n lying at offset n - 1. The record calls go through Named, which opens the file that
 * gs().DiceRollFileName holds at that moment and closes a different one first, so a changed name
 * switches files at the next call. Written bytes may wait in the stream's buffer until it is
 * flushed, repositioned or closed.
 */
#include "rollfiles/dice_roll_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr std::size_t kStreamBuffer = 1 << 16;

// Writes still allowed before Write raises DiskFull; the starting -1 sets no limit, since only a
// positive count is lowered.
std::int64_t& WritesLeft() {
    static std::int64_t left = -1;
    return left;
}

// The open dice roll file. Reads and writes go through the stream's buffer; the stream
// is repositioned only when an access does not follow the one before it, so a run of
// recorded or played rolls makes no system call until the buffer fills.
class OpenRollFile {
public:
    ~OpenRollFile() {
        // Close can raise, and an exception leaving a destructor ends the program.
        try {
            Close();
        } catch (...) {
        }
    }

    void Close() {
        if (file_) {
            const bool flushed = std::fflush(file_) == 0;
            std::fclose(file_);
            file_ = nullptr;
            path_.clear();
            // Raised only after the stream is closed and the members cleared, so a later Open
            // starts afresh.
            if (!flushed) Raise(ErrorNumber::DeviceIoError);
        }
        path_.clear();
    }

    // Opens the named file; a missing one is made only for a write (or a new file).
    void Open(const std::string& path, bool create) {
        if (file_ && path_ == path) return;
        Close();
        if (path.empty()) Raise(ErrorNumber::BadFileName);
        std::error_code ec;
        const bool exists = std::filesystem::exists(path, ec);
        if (exists && !std::filesystem::is_regular_file(path, ec))
            Raise(ErrorNumber::PathFileAccessError);
        // "r+b" keeps the contents; "w+b" would empty an existing file, so it is tried only when
        // none exists.
        std::FILE* f = std::fopen(path.c_str(), "r+b");
        if (!f && !exists && create) f = std::fopen(path.c_str(), "w+b");
        if (!f) Raise(exists ? ErrorNumber::PermissionDenied : create ? ErrorNumber::PathNotFound : ErrorNumber::FileNotFound);
        std::setvbuf(f, nullptr, _IOFBF, kStreamBuffer);
        if (std::fseek(f, 0, SEEK_END) != 0) {
            std::fclose(f);
            Raise(ErrorNumber::DeviceIoError);
        }
        const long length = std::ftell(f);
        if (length < 0) {
            std::fclose(f);
            Raise(ErrorNumber::DeviceIoError);
        }
        file_ = f;
        path_ = path;
        length_ = length;
        pos_ = length;
        last_ = Op::Seek;
    }

    std::optional<std::uint8_t> Read(std::int64_t offset) {
        if (offset >= length_) return std::nullopt;
        MoveTo(offset, Op::Read);
        const int c = std::fgetc(file_);
        // Op::Seek matches neither a read nor a write, so the next access has to reposition.
        if (c == EOF) {
            std::clearerr(file_);
            last_ = Op::Seek;
            return std::nullopt;
        }
        pos_ = offset + 1;
        return static_cast<std::uint8_t>(c);
    }

    std::int64_t Write(std::int64_t offset, std::uint8_t byte) {
        // A record past the end is appended: with 10 bytes in the file, record 15 gives offset 14,
        // lowered to 10, and the caller gets back record 11.
        if (offset > length_) offset = length_;
        if (offset >= kMaxDiceRolls) Raise(ErrorNumber::DiskFull);
        MoveTo(offset, Op::Write);
        std::int64_t& left = WritesLeft();
        if (left == 0 || std::fputc(byte, file_) == EOF) {
            std::clearerr(file_);
            last_ = Op::Seek;
            Raise(ErrorNumber::DiskFull);
        }
        if (left > 0) --left;
        pos_ = offset + 1;
        if (pos_ > length_) length_ = pos_;
        return offset;
    }

    void Flush() {
        if (file_ && std::fflush(file_) != 0) {
            std::clearerr(file_);
            Raise(ErrorNumber::DeviceIoError);
        }
    }

    std::int64_t Length() const { return file_ ? length_ : 0; }
    bool IsOpen(const std::string& path) const { return file_ && path_ == path; }

private:
    enum class Op { Seek, Read, Write };

    void MoveTo(std::int64_t offset, Op op) {
        // The operation must match as well as the position, because C requires a reposition
        // between reading and writing on one update stream.
        if (pos_ == offset && last_ == op) return;
        if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
            Raise(ErrorNumber::DeviceIoError);
        pos_ = offset;
        last_ = op;
    }

    std::FILE* file_ = nullptr;
    std::string path_;
    std::int64_t length_ = 0;
    std::int64_t pos_ = 0;
    Op last_ = Op::Seek;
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
    // Records count from 1; record 0 would give offset -1.
    if (record < 1) Raise(ErrorNumber::BadRecordNumber);
    return static_cast<std::int64_t>(record) - 1;
}

}  // namespace

// Dice 3 and 5 give 5 * 32 + 3 * 4 = 172. Bits 0 and 1 stay zero, which CheckDiceRollFile tests.
std::uint8_t DiceRollByte(std::int32_t die1, std::int32_t die2) {
    return static_cast<std::uint8_t>(((die2 & 7) << 5) | ((die1 & 7) << 2));
}
std::int32_t DiceRollByteDie1(std::uint8_t byte) { return (byte & 0x1C) / 4; }
std::int32_t DiceRollByteDie2(std::uint8_t byte) { return (byte & 0xE0) / 32; }

// A zero byte passes CheckDiceRollFile, but its dice are 0 and 0, so it fails here.
bool IsPlayableDiceRollByte(std::uint8_t byte) {
    const std::int32_t d1 = DiceRollByteDie1(byte), d2 = DiceRollByteDie2(byte);
    return d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6;
}

bool CheckDiceRollFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    // The check reads through a second stream, which would not see bytes still buffered in the
    // open one.
    if (Current().IsOpen(path)) Current().Flush();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char block[kStreamBuffer];
    bool good = true;
    for (;;) {
        const std::size_t n = std::fread(block, 1, sizeof block, f);
        for (std::size_t i = 0; i < n && good; ++i) good = (block[i] & 3) == 0;
        // A short read means the end or an error, and ferror tells them apart; an empty file
        // counts as good.
        if (!good || n < sizeof block) break;
    }
    if (std::ferror(f)) good = false;
    std::fclose(f);
    return good;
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
    // A failed flush is recorded here instead of reaching the caller.
    try {
        Current().Close();
    } catch (const RunTimeError& e) {
        RecordError(e, "Close Dice Roll File");
    }
}

// With 2, two more writes succeed and the third raises DiskFull; a negative count lifts the limit.
void FailDiceRollWritesAfter(std::int64_t writes) { WritesLeft() = writes; }

}  // namespace kv
