// The 256-byte records of the game file, the probability file and the sessions log,
// and the record files made of them.
//
// All numbers are little-endian; texts are Windows-1252, left-aligned and padded with
// spaces. Slot n is the n-th value of a record, counted from 0; a slot outside the
// record raises "Subscript out of range".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/money.h"

namespace kv {

inline constexpr std::size_t kRecordSize = 256;

struct RecordBytes {
    std::array<unsigned char, kRecordSize> bytes{};
    friend bool operator==(const RecordBytes&, const RecordBytes&) = default;
};

// A text of 200 characters, then a stamp of 56.
struct NameRecord : RecordBytes {
    void SetText(std::string_view utf8);
    void SetStamp(std::string_view utf8);
    std::string RawText() const;  // the 200 characters as UTF-8, untrimmed
    std::string Text() const;     // trimmed of blanks at both ends
    std::string Stamp() const;    // trimmed of blanks at both ends
};

// One text of 256 characters.
struct TextRecord : RecordBytes {
    void Set(std::string_view utf8);
    std::string RawText() const;  // untrimmed
    std::string Text() const;     // trailing blanks removed
};

// 128 signed 16-bit integers.
struct IntegersRecord : RecordBytes {
    static constexpr int kSlots = 128;
    std::int16_t Get(int slot) const;
    void Set(int slot, std::int16_t value);
};

// 64 signed 32-bit integers.
struct LongsRecord : RecordBytes {
    static constexpr int kSlots = 64;
    std::int32_t Get(int slot) const;
    void Set(int slot, std::int32_t value);
};

// 64 IEEE 754 32-bit floats.
struct SinglesRecord : RecordBytes {
    static constexpr int kSlots = 64;
    float Get(int slot) const;
    void Set(int slot, float value);
};

// 32 Money values.
struct CurrencyRecord : RecordBytes {
    static constexpr int kSlots = 32;
    Money Get(int slot) const;
    void Set(int slot, Money value);
};

// A record file being written: records are appended in order and the file is put in
// place whole by Commit (WriteFileReplacing), so a failure loses nothing of the old file.
class RecordFileWriter {
public:
    void Append(const RecordBytes& record);
    std::size_t RecordCount() const { return data_.size() / kRecordSize; }
    const std::vector<unsigned char>& Bytes() const { return data_; }
    // Raises a RunTimeError (path not found, permission denied, disk full) on failure.
    void Commit(const std::string& path) const;

private:
    std::vector<unsigned char> data_;
};

// A record file read whole into memory. Reading a record beyond the end raises
// "Input past end of file": a short file never yields made-up values.
class RecordFileReader {
public:
    explicit RecordFileReader(std::vector<unsigned char> data) : data_(std::move(data)) {}
    // Raises "File not found" when the file does not exist, "Path/File access error"
    // when it cannot be read.
    static RecordFileReader FromFile(const std::string& path);

    std::size_t RecordCount() const { return data_.size() / kRecordSize; }
    std::size_t ByteCount() const { return data_.size(); }
    // Record numbers count from 1.
    void Read(long long recordNumber, RecordBytes& record) const;

private:
    std::vector<unsigned char> data_;
};

// The file's bytes, at most maxBytes of them, read from the file OpenFileForReading
// opens (and raising what it raises: "File not found" when there is no such file,
// "Path/File access error" for a folder, a pipe or a device).
std::vector<unsigned char> ReadFileBytes(const std::string& path, std::size_t maxBytes = SIZE_MAX);
bool FileExists(const std::string& path);
// The file's last-modified date and time as text ("" when there is no such file).
std::string FileDateTimeText(const std::string& path);

}  // namespace kv
