#include "runtime/replace_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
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

// The folder part of a path ("." for a bare name, "/" for a name in the root).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names once its symbolic links are followed, as a link would be by an
// editor saving through it: the link stays and its file is replaced. A dangling link
// gives the path of the file it would name.
std::string FollowLinks(std::string path) {
    constexpr int kMostLinks = 40;  // as the system's own limit
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
        if (n < 0) RaiseErrno(errno);
        if (static_cast<std::size_t>(n) >= to.size()) Raise(ErrorNumber::PathFileAccessError);  // grew meanwhile
        to.resize(static_cast<std::size_t>(n));
        if (to.empty()) Raise(ErrorNumber::PathFileAccessError);
        path = to.front() == '/' ? to : FolderOf(path) + "/" + to;
    }
    Raise(ErrorNumber::PathFileAccessError);
}

bool FolderExists(const std::string& path) {
    struct stat st {};
    return ::stat(FolderOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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
        case EDQUOT:
        case EFBIG: Raise(ErrorNumber::DiskFull);
        case EIO: Raise(ErrorNumber::DeviceIoError);
        case ENAMETOOLONG: Raise(ErrorNumber::BadFileName);
        default: Raise(ErrorNumber::PathFileAccessError);
    }
}

bool IsReadOnlyMode(unsigned mode) { return (mode & S_IWUSR) == 0; }

void RaiseReadOnly(const std::string& path) {
    throw RunTimeError(ErrorNumber::PathFileAccessError, path + " is read-only");
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

FileHandle OpenRegularFile(const std::string& path, int flags, struct stat* facts, unsigned mode) {
    if (path.empty()) Raise(ErrorNumber::BadFileName);
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && (flags & O_CREAT) == 0)
            Raise(FolderExists(path) ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound);
        RaiseErrno(error);
    }
    FileHandle file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) RaiseErrno(errno);
    if (!S_ISREG(st.st_mode)) Raise(ErrorNumber::PathFileAccessError);
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) RaiseErrno(errno);
    if (facts) *facts = st;
    return file;
}

FileHandle OpenFileForReading(const std::string& path) { return OpenRegularFile(path, O_RDONLY); }

void FileStreamCloser::operator()(std::FILE* f) const {
    if (f) std::fclose(f);
}

FileStream OpenFileStreamForReading(const std::string& path) {
    FileHandle file = OpenFileForReading(path);
    std::FILE* f = ::fdopen(file.get(), "rb");
    if (!f) RaiseErrno(errno);
    file.Release();
    return FileStream(f);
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

std::int64_t FileSize(const FileHandle& file) {
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) RaiseErrno(errno);
    return static_cast<std::int64_t>(st.st_size);
}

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

FileReplacement::FileReplacement(std::string target, LinkAtTarget link) {
    if (target.empty() || target.back() == '/') Raise(ErrorNumber::BadFileName);
    target_ = link == LinkAtTarget::Follow ? FollowLinks(target) : target;
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) Raise(ErrorNumber::PathFileAccessError);
        if (S_ISREG(st.st_mode)) {
            if (IsReadOnlyMode(st.st_mode)) RaiseReadOnly(target);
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
    struct stat st {};
    const FileHandle in = OpenRegularFile(path, O_RDONLY, &st);
    const int fd = in.get();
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
                 const std::string& mtimeFrom, LinkAtTarget link) {
    FileReplacement replacement(target, link);
    fill(replacement.File());
    replacement.Commit(mtimeFrom);
}

void WriteFileReplacing(const std::string& path, const std::vector<unsigned char>& bytes) {
    FileReplacement replacement(path);
    replacement.Write(bytes.data(), bytes.size());
    replacement.Commit();
}

}  // namespace kv
