/*
 * Packs numbers and texts into 256-byte records and reads them back, with the same byte layout on
 * whatever machine runs it. The typed records check the slot and then go through LoadLittle and
 * StoreLittle; texts go through PutText and GetText, which convert between UTF-8 and Windows-1252.
 * The writer gathers records in memory and hands them over in one piece, while the reader holds a
 * whole file and copies out single records by number. The file helpers at the end supply the
 * bytes, the existence test and the date text.
 */
#include "state/records.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "runtime/cp1252.h"
#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"

#include <unistd.h>

namespace kv {
namespace {

// Runs before each slot access; without it the pointer arithmetic would reach outside the record's
// 256 bytes.
void CheckSlot(int slot, int slots) {
    if (slot < 0 || slot >= slots) Raise(ErrorNumber::SubscriptOutOfRange);
}

template <typename T>
T LoadLittle(const unsigned char* p) {
    // Built by shifting, so the host's own byte order plays no part: bytes 34 12 (hex) give
    // 0x1234.
    std::uint64_t u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    T value;
    // The bits are copied from an integer of the same width as T. That keeps floats and negative
    // numbers bit for bit, and copying straight from the 64-bit u would take the wrong half on a
    // big-endian host.
    if constexpr (sizeof(T) == 2) {
        auto narrow = static_cast<std::uint16_t>(u);
        std::memcpy(&value, &narrow, sizeof(T));
    } else if constexpr (sizeof(T) == 4) {
        auto narrow = static_cast<std::uint32_t>(u);
        std::memcpy(&value, &narrow, sizeof(T));
    } else {
        std::memcpy(&value, &u, sizeof(T));
    }
    return value;
}

template <typename T>
void StoreLittle(unsigned char* p, T value) {
    std::uint64_t u = 0;
    if constexpr (sizeof(T) == 2) {
        std::uint16_t narrow;
        std::memcpy(&narrow, &value, sizeof(T));
        u = narrow;
    } else if constexpr (sizeof(T) == 4) {
        std::uint32_t narrow;
        std::memcpy(&narrow, &value, sizeof(T));
        u = narrow;
    } else {
        std::memcpy(&u, &value, sizeof(T));
    }
    // Lowest byte first: the 16-bit value -2 is 0xFFFE and is stored as FE FF.
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

void PutText(RecordBytes& r, std::size_t offset, std::size_t length, std::string_view utf8) {
    // The copy below takes exactly length bytes, so the converted text must have been padded or
    // cut to that size.
    const std::string fixed = ToFixedCp1252(utf8, length);
    std::memcpy(r.bytes.data() + offset, fixed.data(), length);
}

// The result may hold more bytes than length, since one Windows-1252 character can take two or
// three in UTF-8.
std::string GetText(const RecordBytes& r, std::size_t offset, std::size_t length) {
    return Cp1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(r.bytes.data()) + offset, length));
}

}  // namespace

void NameRecord::SetText(std::string_view utf8) { PutText(*this, 0, 200, utf8); }
void NameRecord::SetStamp(std::string_view utf8) { PutText(*this, 200, 56, utf8); }
std::string NameRecord::RawText() const { return GetText(*this, 0, 200); }
std::string NameRecord::Text() const { return Trim(RawText()); }
std::string NameRecord::Stamp() const { return Trim(GetText(*this, 200, 56)); }

void TextRecord::Set(std::string_view utf8) { PutText(*this, 0, 256, utf8); }
std::string TextRecord::RawText() const { return GetText(*this, 0, 256); }
std::string TextRecord::Text() const {
    return FromFixedCp1252(std::string_view(reinterpret_cast<const char*>(bytes.data()), 256));
}

std::int16_t IntegersRecord::Get(int slot) const {
    CheckSlot(slot, kSlots);
    return LoadLittle<std::int16_t>(bytes.data() + 2 * slot);
}
void IntegersRecord::Set(int slot, std::int16_t value) {
    CheckSlot(slot, kSlots);
    StoreLittle(bytes.data() + 2 * slot, value);
}
std::int32_t LongsRecord::Get(int slot) const {
    CheckSlot(slot, kSlots);
    return LoadLittle<std::int32_t>(bytes.data() + 4 * slot);
}
void LongsRecord::Set(int slot, std::int32_t value) {
    CheckSlot(slot, kSlots);
    StoreLittle(bytes.data() + 4 * slot, value);
}
float SinglesRecord::Get(int slot) const {
    CheckSlot(slot, kSlots);
    return LoadLittle<float>(bytes.data() + 4 * slot);
}
void SinglesRecord::Set(int slot, float value) {
    CheckSlot(slot, kSlots);
    StoreLittle(bytes.data() + 4 * slot, value);
}
Money CurrencyRecord::Get(int slot) const {
    CheckSlot(slot, kSlots);
    // The raw 64-bit integer is stored, not a decimal text or a float, so amounts come back
    // exactly.
    return Money::FromRaw(LoadLittle<std::int64_t>(bytes.data() + 8 * slot));
}
void CurrencyRecord::Set(int slot, Money value) {
    CheckSlot(slot, kSlots);
    StoreLittle(bytes.data() + 8 * slot, value.Raw());
}

void RecordFileWriter::Append(const RecordBytes& record) {
    // Only whole records are added, so the data stays a multiple of 256 bytes and RecordCount has
    // no remainder.
    data_.insert(data_.end(), record.bytes.begin(), record.bytes.end());
}

void RecordFileWriter::Commit(const std::string& path) const { WriteFileReplacing(path, data_); }

RecordFileReader RecordFileReader::FromFile(const std::string& path) {
    return RecordFileReader(ReadFileBytes(path));
}

std::vector<unsigned char> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    const FileHandle file = OpenFileForReading(path);
    std::vector<unsigned char> data;
    unsigned char buffer[65536];
    while (data.size() < maxBytes) {
        // Never asks for more than is still allowed: with a limit of 1280 the first read wants
        // 1280 bytes, not 65536.
        const std::size_t want = std::min(sizeof buffer, maxBytes - data.size());
        const ssize_t got = ::read(file.get(), buffer, want);
        if (got < 0) {
            // A signal interrupted the call before any data arrived, so the same read is tried
            // again.
            if (errno == EINTR) continue;
            RaiseErrno(errno);
        }
        // Zero means end of file; a merely short read goes round the loop again.
        if (got == 0) break;
        data.insert(data.end(), buffer, buffer + got);
    }
    return data;
}

void RecordFileReader::Read(long long recordNumber, RecordBytes& record) const {
    if (recordNumber < 1) Raise(ErrorNumber::BadRecordNumber);
    // Record 1 starts at 0 and record 5 at 1024, which needs at least 1280 bytes of data. A partly
    // present last record counts as past the end.
    const auto offset = static_cast<unsigned long long>(recordNumber - 1) * kRecordSize;
    if (offset + kRecordSize > data_.size()) Raise(ErrorNumber::InputPastEndOfFile);
    std::memcpy(record.bytes.data(), data_.data() + offset, kRecordSize);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports trouble as false instead of throwing; an empty path or a
    // folder is false too.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string FileDateTimeText(const std::string& path) {
    namespace fs = std::filesystem;
    if (!FileExists(path)) return "";
    std::error_code ec;
    const auto ftime = fs::last_write_time(path, ec);
    // The file may vanish after the test above, and then the answer is also an empty text.
    if (ec) return "";
    const auto sys = std::chrono::file_clock::to_sys(ftime);
    // The file clock may tick finer than the system clock, and to_time_t accepts only the latter's
    // duration.
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys));
    std::tm tm{};
    localtime_r(&t, &tm);
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    char text[64];
    // tm counts months from 0 and years from 1900, hence the two additions.
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_year + 1900, hour12, tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
    return text;
}

}  // namespace kv
