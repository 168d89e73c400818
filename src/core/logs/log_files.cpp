/*
 * Opens, measures, reads and writes files through POSIX descriptors, and packs 32-bit numbers as
 * four bytes. Reads and writes go by explicit offsets, so callers depend on no shared file
 * position. The routines that work on an open file raise run-time errors, while those that only
 * ask about a path answer false or -1. Symbolic links are refused: opening one fails, and the path
 * routines look at the link itself.
 */
#include "logs/log_files.h"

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
    if (path.empty()) Raise(ErrorNumber::BadFileName);
    // O_NOFOLLOW refuses a link only as the last part of the path; links among the directories
    // before it are still followed.
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP || error == EISDIR) Raise(ErrorNumber::PathFileAccessError);
        // With O_CREAT set, ENOENT points to a missing directory in the path, so that case goes on
        // to RaiseErrno.
        if (error == ENOENT && (flags & O_CREAT) == 0) Raise(ErrorNumber::FileNotFound);
        RaiseErrno(error);
    }
    FileHandle file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) RaiseErrno(errno);
    // A directory can be opened for reading without an error, so the type is checked on the open
    // descriptor; facts stays untouched when this raises.
    if (!S_ISREG(st.st_mode)) Raise(ErrorNumber::PathFileAccessError);
    facts.size = static_cast<std::int64_t>(st.st_size);
    facts.device = static_cast<std::uint64_t>(st.st_dev);
    facts.inode = static_cast<std::uint64_t>(st.st_ino);
    return file;
}

std::int64_t FileSize(const FileHandle& file) {
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) RaiseErrno(errno);
    return static_cast<std::int64_t>(st.st_size);
}

// Carries on after short reads, so a result below size means that the file ended there.
std::size_t ReadAt(const FileHandle& file, std::int64_t offset, void* data, std::size_t size) {
    std::size_t done = 0;
    auto* bytes = static_cast<unsigned char*>(data);
    while (done < size) {
        const ssize_t got = ::pread(file.get(), bytes + done, size - done,
                                    static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (got < 0) {
            if (errno == EINTR) continue;
            RaiseErrno(errno);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// Carries on after short writes; a failure part way leaves the bytes already written in the file.
void WriteAllAt(const FileHandle& file, std::int64_t offset, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t put = ::pwrite(file.get(), bytes, size, static_cast<off_t>(offset));
        if (put < 0) {
            if (errno == EINTR) continue;
            RaiseErrno(errno);
        }
        bytes += put;
        offset += put;
        size -= static_cast<std::size_t>(put);
    }
}

// Bytes 01 02 00 00 give 513, and FF FF FF FF gives -1.
std::int32_t GetLittleInt32(const unsigned char* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) |
                                     (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

void PutLittleInt32(unsigned char* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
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

// The -1 tells a path without a regular file from an empty file, which gives 0.
std::int64_t RegularFileSize(const std::string& path) {
    struct stat st {};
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
