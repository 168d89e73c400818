// The block moves of dice roll files and the files made from them. Every move builds the
// new file whole as a temporary file beside it and renames it over the old one only then
// (keeping its permissions), so a failure at any point leaves every file as it was.
// Failures raise the run-time error.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/replace_file.h"

namespace kv {

inline constexpr std::int64_t kRollBlockSize = 30000;

// A run of bytes of a file: `count` bytes from byte `offset` (0-based).
struct RollRun {
    std::string path;
    std::int64_t offset = 0;
    std::int64_t count = 0;
};

// Writes a file whole (through FileReplacement): Write appends bytes to a temporary file
// beside `target`, Commit puts it in place (target must be a regular file when it
// exists) and a writer dropped without Commit removes the temporary file.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const std::string& target);

    void Write(const void* bytes, std::size_t count) { out_.Write(bytes, count); }
    void Write(std::string_view text) { Write(text.data(), text.size()); }
    // Appends a run of another file (or of the target itself, as it was before).
    void CopyRun(const RollRun& run) {
        if (run.count > 0) out_.CopyFrom(run.path, run.offset, run.count);
    }
    void Commit() { out_.Commit(); }

private:
    FileReplacement out_;
};

// The length in bytes of a regular file; raises for a missing file or anything else.
std::int64_t RegularFileLength(const std::string& path);

// Rewrites `path` as its first `at` bytes, then the bytes of `insert` (may be null),
// then `bytes`, then its bytes from `at + removeCount` on. The run may come from `path`
// itself: it is read as the file was before the move.
void SpliceRollFile(const std::string& path, std::int64_t at, std::int64_t removeCount,
                    const RollRun* insert, std::string_view bytes = {});

// Reads a text file byte by byte and writes one roll for every two faces "1" to "6" in
// it (anything else skipped, a face left over at the end dropped) into `scratch`, made
// anew. Returns the number of rolls. Stops with a raise past kMaxDiceRolls rolls. The
// scratch file is the program's own, read and deleted at once: an old regular file of
// that name is removed and the new one created exclusively (anything else at the name,
// a link above all, is refused), with no replacement and no flush to disk.
std::int64_t ConvertTextToRolls(const std::string& textPath, const std::string& scratch);

// Calls `chunk` for the bytes of `run` in order, at most kRollBlockSize at a time, with
// the index (from 0 in the run) of the first.
void ForEachChunkOfRun(const RollRun& run,
                       const std::function<void(std::int64_t first, const std::uint8_t* bytes,
                                                std::size_t count)>& chunk);
// Calls `each` for the rolls of `run` in order, reading in chunks.
void ForEachRollOfRun(const RollRun& run,
                      const std::function<void(std::int64_t index, std::uint8_t byte)>& each);

}  // namespace kv
