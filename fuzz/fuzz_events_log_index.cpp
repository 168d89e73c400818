// Feeds arbitrary bytes to the events log readers: the first two bytes split the rest
// into a log and its index (given the log's time, so that it passes for current). Any
// page read through the index must be the log's own lines, however wrong the index.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_temp_path.h"
#include "runtime/run_time_error.h"
#include "state/events_log_index.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void Write(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > (1u << 20)) return 0;
    const std::size_t split =
        std::min<std::size_t>(size - 2, (static_cast<std::size_t>(data[0]) << 8) | data[1]);
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::string base = kv::fuzz::TempPath("events");
    const std::string log = base + ".txt";
    const std::string index = kv::EventsLogIndexFor(log);
    Write(log, rest.substr(0, split));
    Write(index, rest.substr(split));
    std::error_code ec;
    std::filesystem::last_write_time(index, std::filesystem::last_write_time(log, ec), ec);

    std::vector<std::string> all = kv::SplitLogLines(rest.substr(0, split));
    for (std::string& line : all) line = line.substr(0, kv::kMaxEventsLogLine);
    // A page is always a run of the log's own lines, whatever the index says.
    auto isRunOfLines = [&all](const std::vector<std::string>& page) {
        if (page.empty()) return true;
        for (std::size_t j = 0; j + page.size() <= all.size(); ++j)
            if (std::equal(page.begin(), page.end(), all.begin() + static_cast<std::ptrdiff_t>(j)))
                return true;
        return false;
    };
    try {
        const std::int32_t first = 1 + (split > 0 ? static_cast<unsigned char>(rest[0]) : 0) % 8;
        Check(isRunOfLines(kv::ReadEventsLogLines(log, first, 5)));
        const std::int32_t count = kv::EventsLogLineCount(log);
        const std::int32_t found = kv::FindInEventsLog(log, count, 1, 1, "a");
        Check(found >= 0 && found <= count);
        // Rebuilt, the index is exact.
        kv::BuildEventsLogRef(log);
        Check(kv::EventsLogLineCount(log) == static_cast<std::int32_t>(all.size()));
        const auto page = kv::ReadEventsLogLines(log, first, 5);
        for (std::size_t i = 0; i < page.size(); ++i)
            Check(page[i] == all[static_cast<std::size_t>(first) - 1 + i]);
    } catch (const kv::RunTimeError&) {
    }
    std::filesystem::remove(log, ec);
    std::filesystem::remove(index, ec);
    return 0;
}
