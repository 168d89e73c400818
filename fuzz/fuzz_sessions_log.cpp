// Feeds arbitrary bytes to the sessions log readers as a file: the count rule, the
// statistics, the data list, Find and the delete of a range. Every reader must finish,
// and a delete must leave exactly the sessions outside its range.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_fresh_game.h"
#include "fuzz_temp_path.h"
#include "logs/sessions_controls.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "state/game_state.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

std::string TempPath() { return kv::fuzz::TempPath("sessions", ".slg"); }

// Field 0 as its raw integer, in the order the reader visits the records, lets the file before and
// after a delete be compared exactly.
std::vector<std::int64_t> FirstFields(const std::string& path) {
    std::vector<std::int64_t> out;
    kv::SessionsLogReader reader(path);
    reader.ForEach(
        [&](std::int64_t, const kv::CurrencyRecord& r) { out.push_back(r.Get(0).Raw()); });
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    kv::fuzz::FreshGameState();
    const std::string path = TempPath();
    {
        // The inner block closes the stream, so the bytes are in the file before a reader opens
        // it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const int stat = size > 0 ? data[0] % 34 : 0;
    kv::SessionsStatsInput input;
    input.path = path;
    input.stat = stat;
    // The view outlives one input, so it is reset to keep a result from depending on the input
    // before.
    kv::sessionsView() = kv::SessionsView{};
    kv::sessionsView().SessionsBarWidth = size > 1 ? data[1] : 0;
    const kv::SessionsStatsResult result = kv::ComputeSessionsStats(input);
    // Numbers 32 and 33 must not succeed; a statistic from 0 to 31 may still fail on a bad file.
    Check(result.ok == (stat <= 31) || !result.ok);

    std::vector<std::int64_t> before;
    try {
        kv::SessionsLogReader reader(path);
        Check(reader.Count() >= 0 && reader.Count() <= reader.RecordsPresent());
        before = FirstFields(path);
        // The remainder turns 32 and 33 into 0 and 1, so the filter gets 0 to 31.
        kv::SessionsFilter filter{stat % 32, {true, true, true}};
        const auto rows = kv::SessionsRows(path, 1, 20, filter);
        Check(rows.size() <= before.size());
        const std::int64_t found = kv::FindSession(path, 1, 1, "0", filter);
        Check(found >= 0 && found <= reader.Count());
    } catch (const kv::RunTimeError&) {
        std::remove(path.c_str());
        return 0;
    }
    const std::int64_t n = static_cast<std::int64_t>(before.size());
    if (n > 0) {
        // Both ends count from 1 and are inclusive, with low <= high <= n. With n = 5, data[2] = 7
        // and data[3] = 10, low is 1 + 7 % 5 = 3 and high is 3 + 10 % 3 = 4, so sessions 1, 2 and
        // 5 must remain.
        const std::int64_t low = 1 + (size > 2 ? data[2] : 0) % n;
        const std::int64_t high = low + (size > 3 ? data[3] : 0) % (n - low + 1);
        try {
            // A file of another kind is refused and left as it was.
            const bool foreign = kv::ClassifySessionsLog(path) == kv::SessionsLogKind::Foreign;
            // The file's kind has to be read before this call, which may rewrite the file.
            Check(kv::DeleteSessions(path, low, high) != foreign);
            std::vector<std::int64_t> expected(before.begin(), before.begin() + (low - 1));
            expected.insert(expected.end(), before.begin() + high, before.end());
            Check(FirstFields(path) == (foreign ? before : expected));
        } catch (const kv::RunTimeError&) {
        }
    }
    std::remove(path.c_str());
    return 0;
}
