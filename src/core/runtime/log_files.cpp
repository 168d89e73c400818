/*
 * File helpers for logs: opening, little-endian integers, and questions about a path. Those that
 * take a path without opening it use lstat, which describes a link itself and not its target, so a
 * link fails the regular-file test even when it points to a regular file. An empty path counts as
 * no file.
 */
#include "runtime/log_files.h"

#include <cerrno>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/run_time_error.h"

namespace kv {

FileHandle OpenLogFile(const std::string& path, int flags) {
    FileFacts facts;
    return OpenLogFile(path, flags, facts);
}

FileHandle OpenLogFile(const std::string& path, int flags, FileFacts& facts) {
    struct stat st {};
    FileHandle file = OpenRegularFile(path, flags | O_NOFOLLOW, &st, 0644);
    facts.size = static_cast<std::int64_t>(st.st_size);
    facts.device = static_cast<std::uint64_t>(st.st_dev);
    facts.inode = static_cast<std::uint64_t>(st.st_ino);
    return file;
}

// Each byte is widened to unsigned before its shift, so the top byte can reach the sign bit
// without signed overflow; four bytes of 0xFF give -1.
std::int32_t GetLittleInt32(const unsigned char* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

void PutLittleInt32(unsigned char* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    // Shifting the value makes the order independent of the machine's own: 1 is stored as 01 00 00
    // 00.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

bool FileTimeSeconds(const std::string& path, std::int64_t& seconds) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    return true;
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::int64_t RegularFileSize(const std::string& path) {
    struct stat st {};
    // -1 keeps a missing file apart from an empty one, whose size is 0.
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool RemoveRegularFile(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return true;
    if (!S_ISREG(st.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

}  // namespace kv
