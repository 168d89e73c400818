#include "runtime/replace_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/run_time_error.h"

namespace kv {
namespace {

TemporaryNamer& Namer() {
    static TemporaryNamer namer;
    return namer;
}

std::string RandomNameBeside(const std::string& target) {
    static std::mt19937_64 random{std::random_device{}() ^
                                  static_cast<std::uint64_t>(
                                      std::chrono::steady_clock::now().time_since_epoch().count())};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".~kv%012llx",
                  static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
    return target + suffix;
}

}  // namespace

void SetTemporaryNamer(TemporaryNamer namer) { Namer() = std::move(namer); }

void RaiseErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: Raise(ErrorNumber::PathNotFound);
        case EACCES:
        case EPERM:
        case EROFS: Raise(ErrorNumber::PermissionDenied);
        case ENOSPC:
        case EDQUOT: Raise(ErrorNumber::DiskFull);
        case EIO: Raise(ErrorNumber::DeviceIoError);
        default: Raise(ErrorNumber::PathFileAccessError);
    }
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

void FileHandle::Close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) RaiseErrno(errno);
}

void WriteAll(const FileHandle& file, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t put = ::write(file.get(), bytes, size);
        if (put < 0) {
            if (errno == EINTR) continue;
            RaiseErrno(errno);
        }
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
}

FileReplacement::FileReplacement(std::string target) : target_(std::move(target)) {
    if (target_.empty() || target_.back() == '/') Raise(ErrorNumber::BadFileName);
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) Raise(ErrorNumber::PathFileAccessError);
        if (S_ISREG(st.st_mode)) {
            hasMode_ = true;
            mode_ = st.st_mode & 0777;
        }
    }
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::string name = Namer() ? Namer()(target_, attempt) : RandomNameBeside(target_);
        // Exclusive and without following links: whatever lies at the name already, a
        // link above all, is left alone and the next name is tried.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file_ = FileHandle(fd);
            temp_ = std::move(name);
            return;
        }
        if (errno != EEXIST && errno != ELOOP) RaiseErrno(errno);
    }
    Raise(ErrorNumber::FileAlreadyExists);
}

FileReplacement::~FileReplacement() {
    if (temp_.empty()) return;
    file_ = FileHandle();
    ::unlink(temp_.c_str());
}

void FileReplacement::CopyFrom(const std::string& path, std::int64_t offset, std::int64_t count) {
    if (count == 0) return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) Raise(ErrorNumber::FileNotFound);
        RaiseErrno(errno);
    }
    const FileHandle in(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) RaiseErrno(errno);
    if (!S_ISREG(st.st_mode)) Raise(ErrorNumber::PathFileAccessError);
    if (count < 0) count = std::max<std::int64_t>(0, static_cast<std::int64_t>(st.st_size) - offset);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(std::min<std::int64_t>(count, 1 << 16)));
    while (count > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(count, static_cast<std::int64_t>(buffer.size())));
        const ssize_t got = ::pread(fd, buffer.data(), want, static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR) continue;
            RaiseErrno(errno);
        }
        if (got == 0) Raise(ErrorNumber::InputPastEndOfFile);
        Write(buffer.data(), static_cast<std::size_t>(got));
        offset += got;
        count -= got;
    }
}

void FileReplacement::Commit(const std::string& mtimeFrom) {
    if (temp_.empty() || !file_) Raise(ErrorNumber::BadFileMode);
    const int fd = file_.get();
    if (hasMode_ && ::fchmod(fd, static_cast<mode_t>(mode_)) != 0) RaiseErrno(errno);
    struct stat from {};
    if (!mtimeFrom.empty() && ::lstat(mtimeFrom.c_str(), &from) == 0 && S_ISREG(from.st_mode)) {
        const struct timespec times[2] = {from.st_atim, from.st_mtim};
        if (::futimens(fd, times) != 0) RaiseErrno(errno);
    }
    if (::fsync(fd) != 0) RaiseErrno(errno);
    file_.Close();
    if (::rename(temp_.c_str(), target_.c_str()) != 0) RaiseErrno(errno);
    temp_.clear();
}

void ReplaceFile(const std::string& target, const std::function<void(const FileHandle&)>& fill,
                 const std::string& mtimeFrom) {
    FileReplacement replacement(target);
    fill(replacement.File());
    replacement.Commit(mtimeFrom);
}

void WriteFileReplacing(const std::string& path, const std::vector<unsigned char>& bytes) {
    FileReplacement replacement(path);
    replacement.Write(bytes.data(), bytes.size());
    replacement.Commit();
}

}  // namespace kv
