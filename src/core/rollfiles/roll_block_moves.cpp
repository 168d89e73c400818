/*
 * Measures, rewrites, converts and reads back roll files, in which one byte is one roll.
 * SpliceRollFile covers inserting, deleting and appending with a single scheme: head, new bytes,
 * tail, all written to a WholeFileWriter while the old file is still there to read.
 * ConvertTextToRolls writes its scratch file directly and removes it again on a read, write or
 * overflow failure. The two run readers hand the bytes of a run to a callback, ForEachRollOfRun
 * being a per-roll loop over ForEachChunkOfRun.
 */
#include "rollfiles/roll_block_moves.h"

#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "roll/dice_roll_file.h"
#include "runtime/run_time_error.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using Block = std::array<unsigned char, kRollBlockSize>;

// One static block shared by its users, so a loop that is still reading from it must not start
// another user of it.
Block& RollBlockBuffer() {
    static Block buffer;
    return buffer;
}

// The target of a whole-file write: a regular file or nothing yet.
const std::string& RegularOrNew(const std::string& target) {
    std::error_code ec;
    if (fs::exists(target, ec) && !fs::is_regular_file(target, ec))
        Raise(ErrorNumber::PathFileAccessError);
    return target;
}

}  // namespace

std::int64_t RegularFileLength(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) Raise(ErrorNumber::FileNotFound);
    if (!fs::is_regular_file(path, ec)) Raise(ErrorNumber::PathFileAccessError);
    const auto size = fs::file_size(path, ec);
    if (ec) Raise(ErrorNumber::DeviceIoError);
    return static_cast<std::int64_t>(size);
}

// The check runs while the argument is evaluated, so a folder or device as target raises before
// the FileReplacement is constructed.
WholeFileWriter::WholeFileWriter(const std::string& target) : out_(RegularOrNew(target)) {}

void SpliceRollFile(const std::string& path, std::int64_t at, std::int64_t removeCount,
                    const RollRun* insert, std::string_view bytes) {
    const std::int64_t length = RegularFileLength(path);
    // `at` equal to the length is allowed and means append; the tail run then has count 0 and
    // CopyRun skips it.
    if (at < 0 || at > length || removeCount < 0 || at + removeCount > length)
        Raise(ErrorNumber::BadRecordNumber);
    const std::int64_t added =
        (insert ? insert->count : 0) + static_cast<std::int64_t>(bytes.size());
    if (length - removeCount + added > kMaxDiceRolls) Raise(ErrorNumber::Overflow);
    WholeFileWriter out(path);
    out.CopyRun({path, 0, at});
    if (insert) out.CopyRun(*insert);
    out.Write(bytes);
    // With 10 rolls, `at` 3, removeCount 2 and 4 inserted, the head is 3 bytes, the tail starts at
    // byte 5 and has 10 - 3 - 2 = 5, and the new file has 12.
    out.CopyRun({path, at + removeCount, length - at - removeCount});
    out.Commit();
}

std::int64_t ConvertTextToRolls(const std::string& textPath, const std::string& scratch) {
    const FileStream in = OpenFileStreamForReading(textPath);
    std::error_code ec;
    if (fs::exists(scratch, ec)) {
        if (!fs::is_regular_file(fs::symlink_status(scratch, ec)))
            Raise(ErrorNumber::PathFileAccessError);
        fs::remove(scratch, ec);
        if (ec) Raise(ErrorNumber::PermissionDenied);
    }
    // The "x" makes the open fail if the name has come back since the removal, so nothing existing
    // is written over.
    std::FILE* out = std::fopen(scratch.c_str(), "wbx");
    if (!out) Raise(ErrorNumber::PathFileAccessError);
    std::int64_t rolls = 0;
    // The unpaired face outlives the block loop, so a pair split between two blocks still makes
    // one roll. "1a26 35" gives the rolls 1-2 and 6-3 and drops the 5.
    int pending = 0;
    bool failed = false, tooMany = false;
    Block& buffer = RollBlockBuffer();
    std::vector<unsigned char> pairs;
    pairs.reserve(kRollBlockSize / 2 + 1);
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in.get());
        pairs.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned char c = buffer[i];
            if (c < '1' || c > '6') continue;
            if (pending == 0) {
                pending = c - '0';
            } else {
                pairs.push_back(DiceRollByte(pending, c - '0'));
                pending = 0;
            }
        }
        rolls += static_cast<std::int64_t>(pairs.size());
        if (rolls > kMaxDiceRolls) {
            tooMany = true;
            break;
        }
        if (!pairs.empty() && std::fwrite(pairs.data(), 1, pairs.size(), out) != pairs.size()) {
            failed = true;
            break;
        }
        if (n < buffer.size()) break;
    }
    // A short read ends the loop both at the end of the file and on an error; only ferror tells
    // them apart.
    if (std::ferror(in.get())) failed = true;
    // Closing writes out what is still buffered, so a full disk may show up only here.
    if (std::fclose(out) != 0) failed = true;
    if (failed || tooMany) {
        fs::remove(scratch, ec);
        Raise(tooMany ? ErrorNumber::Overflow : ErrorNumber::DeviceIoError);
    }
    return rolls;
}

void ForEachChunkOfRun(const RollRun& run,
                       const std::function<void(std::int64_t first, const std::uint8_t* bytes,
                                                std::size_t count)>& chunk) {
    if (run.count <= 0) return;
    const FileStream in = OpenFileStreamForReading(run.path);
    if (std::fseek(in.get(), static_cast<long>(run.offset), SEEK_SET) != 0)
        Raise(ErrorNumber::DeviceIoError);
    // A buffer of its own: the callback may run a block move.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min(kRollBlockSize, run.count)));
    for (std::int64_t done = 0; done < run.count;) {
        // A run of 70000 bytes comes as chunks of 30000, 30000 and 10000, with `first` 0, 30000
        // and 60000.
        const auto c = static_cast<std::size_t>(std::min(kRollBlockSize, run.count - done));
        // A file shorter than the run raises here, after the earlier chunks have already gone to
        // the callback.
        if (std::fread(buffer.data(), 1, c, in.get()) != c) Raise(ErrorNumber::InputPastEndOfFile);
        chunk(done, buffer.data(), c);
        done += static_cast<std::int64_t>(c);
    }
}

void ForEachRollOfRun(const RollRun& run,
                      const std::function<void(std::int64_t index, std::uint8_t byte)>& each) {
    ForEachChunkOfRun(run,
                      [&each](std::int64_t first, const std::uint8_t* bytes, std::size_t count) {
                          for (std::size_t i = 0; i < count; ++i)
                              each(first + static_cast<std::int64_t>(i), bytes[i]);
                      });
}

}  // namespace kv
