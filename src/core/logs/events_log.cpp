#include "logs/events_log.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <system_error>

#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForAppend(const std::string& path) {
    if (path.empty()) Raise(ErrorNumber::BadFileName);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) Raise(ErrorNumber::PathFileAccessError);
    File f(std::fopen(path.c_str(), "ab"));
    if (!f) Raise(ErrorNumber::PathNotFound);
    return f;
}

std::int64_t FileLength(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) Raise(ErrorNumber::DeviceIoError);
    const long length = std::ftell(f);
    if (length < 0) Raise(ErrorNumber::DeviceIoError);
    return length;
}

void WriteAll(std::FILE* f, const void* data, std::size_t size) {
    if (size != 0 && std::fwrite(data, 1, size, f) != size) Raise(ErrorNumber::DiskFull);
}

}  // namespace

std::string EventsLogIndexPath() { return gs().ProgramFolder + "Events Log.ref"; }

void WriteEventsLog(const std::string& line) {
    GameState& g = gs();
    File index = OpenForAppend(EventsLogIndexPath());
    File log = OpenForAppend(g.EventsLogFileName);
    const std::int64_t indexLength = FileLength(index.get());
    const std::int64_t start = FileLength(log.get()) + 1;
    // The index holds 32-bit positions: a log past 2 GB cannot be indexed any further.
    if (start > INT32_MAX || indexLength / 4 + 1 > INT32_MAX) Raise(ErrorNumber::Overflow);
    const auto record = static_cast<std::int32_t>(indexLength / 4 + 1);
    const auto position = static_cast<std::uint32_t>(start);
    const unsigned char bytes[4] = {static_cast<unsigned char>(position),
                                    static_cast<unsigned char>(position >> 8),
                                    static_cast<unsigned char>(position >> 16),
                                    static_cast<unsigned char>(position >> 24)};
    std::string text;
    text.reserve(line.size() + 2);
    for (const char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) text.push_back(c);
    }
    text += "\r\n";
    WriteAll(index.get(), bytes, 4);
    WriteAll(log.get(), text.data(), text.size());
    if (g.NewRollsOnTop != 0 && Trim(line).rfind("Roll", 0) == 0) g.EventsLogTopLine = record;
    if (std::fclose(index.release()) != 0 || std::fclose(log.release()) != 0)
        Raise(ErrorNumber::DeviceIoError);
}

void WriteEventsLogUnder(const std::string& heading, const std::string& line) {
    GameState& g = gs();
    if (g.EventsLogHeading != heading) {
        WriteEventsLog(heading);
        g.EventsLogHeading = heading;
    }
    WriteEventsLog(line);
}

void ClearEventsLog() {
    GameState& g = gs();
    std::error_code ec;
    const std::filesystem::path index = EventsLogIndexPath();
    if (std::filesystem::is_regular_file(index, ec)) std::filesystem::remove(index, ec);
    if (!g.EventsLogFileName.empty() && std::filesystem::is_regular_file(g.EventsLogFileName, ec))
        std::filesystem::remove(g.EventsLogFileName, ec);
    g.EventsLogTopLine = 1;
}

SessionsLogCalls& sessionsLogCalls() {
    static SessionsLogCalls calls;
    return calls;
}

}  // namespace kv
