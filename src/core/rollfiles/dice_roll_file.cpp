#include "rollfiles/dice_roll_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {
namespace {

// The open dice roll file, kept open between rolls like the game keeps it.
struct OpenRollFile {
    std::FILE* file = nullptr;
    std::string path;
    ~OpenRollFile() { Close(); }
    void Close() {
        if (file) std::fclose(file);
        file = nullptr;
        path.clear();
    }
};

OpenRollFile& Current() {
    static OpenRollFile open;
    return open;
}

std::FILE* FileFor(const std::string& path) {
    OpenRollFile& open = Current();
    if (open.file && open.path == path) return open.file;
    open.Close();
    if (path.empty()) Raise(ErrorNumber::BadFileName);
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        Raise(ErrorNumber::PathFileAccessError);
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) f = std::fopen(path.c_str(), "w+b");  // random access creates a missing file
    if (!f) Raise(ErrorNumber::PathNotFound);
    open.file = f;
    open.path = path;
    return f;
}

long RecordOffset(std::int32_t record) {
    if (record < 1) Raise(ErrorNumber::BadRecordNumber);
    return static_cast<long>(record) - 1;
}

}  // namespace

std::uint8_t DiceRollByte(std::int32_t die1, std::int32_t die2) {
    return static_cast<std::uint8_t>(((die2 & 7) << 5) | ((die1 & 7) << 2));
}
std::int32_t DiceRollByteDie1(std::uint8_t byte) { return (byte & 0x1C) / 4; }
std::int32_t DiceRollByteDie2(std::uint8_t byte) { return (byte & 0xE0) / 32; }

std::optional<std::uint8_t> ReadDiceRollRecord(std::int32_t record) {
    std::FILE* f = FileFor(gs().DiceRollFileName);
    if (std::fseek(f, RecordOffset(record), SEEK_SET) != 0) return std::nullopt;
    const int c = std::fgetc(f);
    if (c == EOF) {
        std::clearerr(f);
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(c);
}

void WriteDiceRollRecord(std::int32_t record, std::uint8_t byte) {
    std::FILE* f = FileFor(gs().DiceRollFileName);
    const long offset = RecordOffset(record);
    if (std::fseek(f, 0, SEEK_END) != 0) Raise(ErrorNumber::DeviceIoError);
    const long length = std::ftell(f);
    if (length < 0) Raise(ErrorNumber::DeviceIoError);
    for (long at = length; at < offset; ++at)
        if (std::fputc(0, f) == EOF) Raise(ErrorNumber::DiskFull);
    if (std::fseek(f, offset, SEEK_SET) != 0) Raise(ErrorNumber::DeviceIoError);
    if (std::fputc(byte, f) == EOF || std::fflush(f) != 0) Raise(ErrorNumber::DiskFull);
}

void CloseDiceRollFile() { Current().Close(); }

}  // namespace kv
