/*
 * Converts the hot-key table of the game state to fixed-width Windows-1252 records and back. Both
 * directions use the same offsets, and table row i lies at byte i * 256, so the unused row 0 falls
 * on the header. The header's count decides how much of the file is live: SaveHotKeys may leave
 * older records behind the last row, and LoadHotKeys passes over them.
 */
#include "autobet/hot_key_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "runtime/cp1252.h"
#include "runtime/replace_file.h"
#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/records.h"

namespace kv {

namespace {

constexpr std::size_t kRecord = 256;
// Offsets within a record: one byte at 0, then two fields of 100 bytes at 1 and 101.
constexpr std::size_t kFieldB = 1, kFieldC = 101, kWidth = 100;
// A record's data ends after its 201st byte; the padding after it may be missing.
constexpr std::size_t kRecordData = kFieldC + kWidth;
// An old file's records are carried over only up to this size.
constexpr std::size_t kMaxCarriedBytes = 16u * 1024u * 1024u;

// out must already reach to at + width; nothing here enlarges it.
void PutField(std::vector<unsigned char>& out, std::size_t at, const std::string& utf8,
              std::size_t width) {
    const std::string bytes = ToFixedCp1252(utf8, width);
    std::memcpy(out.data() + at, bytes.data(), width);
}

std::string GetField(const std::vector<unsigned char>& data, std::size_t at, std::size_t width) {
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data.data()) + at, width));
}

}  // namespace

std::string HotKeyFilePath() { return gs().ProgramFolder + "HotKeys.dta"; }

void LoadHotKeys(const std::string& path) {
    GameState& g = gs();
    const std::vector<unsigned char> data = ReadFileBytes(path, kMaxCarriedBytes);
    // The table is emptied before the count is looked at, so a file too short for a header gives
    // an empty table without an error.
    g.HotKeys.assign(1, {});
    g.HotKeyCount = 0;
    if (data.size() < kRecordData) return;
    const double stated = Round(Val(GetField(data, kFieldC, kWidth)));
    if (stated < 0) Raise(ErrorNumber::SubscriptOutOfRange);
    // Records after the header whose data bytes are all there.
    const double present = static_cast<double>((data.size() - kRecordData) / kRecord);
    const int count = static_cast<int>(std::min(stated, present));
    g.HotKeys.assign(static_cast<std::size_t>(count) + 1, {});
    for (int i = 1; i <= count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * kRecord;
        auto& row = g.HotKeys[static_cast<std::size_t>(i)];
        row[1] = GetField(data, at, 1);
        row[2] = GetField(data, at + kFieldB, kWidth);
        row[3] = GetField(data, at + kFieldC, kWidth);
    }
    g.HotKeyCount = count;
}

void SaveHotKeys(const std::string& path) {
    const GameState& g = gs();
    // Needs row 0 to exist; with it the upper bound is at least 0.
    const int count = std::clamp<int>(g.HotKeyCount, 0, static_cast<int>(g.HotKeys.size()) - 1);
    // Filled with blanks, which also serve as the padding after byte 201 of each record.
    std::vector<unsigned char> out(kRecord * (static_cast<std::size_t>(count) + 1), ' ');
    PutField(out, kFieldB, "Kestrova Hot-Key File", kWidth);
    PutField(out, kFieldC, " " + std::to_string(count), kWidth);
    for (int i = 1; i <= count; ++i) {
        const auto& row = g.HotKeys[static_cast<std::size_t>(i)];
        const std::size_t at = static_cast<std::size_t>(i) * kRecord;
        PutField(out, at, row[1].empty() ? std::string(" ") : row[1], 1);
        PutField(out, at + kFieldB, row[2], kWidth);
        PutField(out, at + kFieldC, row[3], kWidth);
    }
    // The records of an earlier, longer list stay after the new last one.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        const std::vector<unsigned char> old = ReadFileBytes(path, kMaxCarriedBytes);
        // With five old records and three new ones, the old bytes from 768 on are appended
        // unchanged.
        if (old.size() > out.size()) out.insert(out.end(), old.begin() + out.size(), old.end());
    }
    WriteFileReplacing(path, out);
}

}  // namespace kv
