#include "runtime/replace_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/run_time_error.h"

namespace kv {
namespace {

TemporaryNamer& Namer() {
    static TemporaryNamer namer;
    return namer;
}

constexpr char kTemporaryMark[] = ".~kv";
constexpr std::size_t kTemporaryHexDigits = 12;

bool& UnnamedAllowed() {
    static bool allowed = true;
    return allowed;
}

std::string UniqueNameBeside(const std::string& target) {
    static std::mt19937_64 random{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, "%s%ld-%012llx", kTemporaryMark,
                  static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
    return target + suffix;
}

std::string TemporaryName(const std::string& target, int attempt) {
    return Namer() ? Namer()(target, attempt) : UniqueNameBeside(target);
}

// The writer of a temporary keeps it locked while it lives (the lock goes with the
// file's last descriptor, and with the process). A file system without locks does
// without: the process id in the name still tells a live writer.
void LockAsWriter(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ::fcntl(fd, F_OFD_SETLK, &lock);
}

// The process id in a temporary's name when `name` is one (of the file `target`, or of
// any file when target is empty): target, ".~kv", a process id, "-", 12 hex digits.
std::optional<long> TemporaryWriter(std::string_view name, std::string_view target) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    if (!target.empty() && name.substr(0, mark) != target) return std::nullopt;
    std::string_view rest = name.substr(mark + sizeof kTemporaryMark - 1);
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10) return std::nullopt;
    long pid = 0;
    for (char c : rest.substr(0, dash)) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    const std::string_view hex = rest.substr(dash + 1);
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || hex.size() != kTemporaryHexDigits)
        return std::nullopt;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    return pid;
}

bool ProcessRuns(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// Removes the temporaries of `target` (a name in the folder; empty: of every file) that
// killed saves left in the folder: files of the user's own whose writer is gone and
// that no one holds locked. Anything else stays, whatever its name.
void RemoveTemporariesIn(const std::string& folder, std::string_view target) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    const FileHandle folderHandle(dir);
    DIR* listing = ::fdopendir(::dup(dir));
    if (listing == nullptr) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<long> writer = TemporaryWriter(entry->d_name, target);
        if (writer && !ProcessRuns(*writer)) stale.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    for (const std::string& name : stale) {
        const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        const FileHandle file(fd);
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_SETLK, &lock) != 0 && (errno == EAGAIN || errno == EACCES)) continue;
        // Still the file looked at (not one that took its name meanwhile).
        struct stat now {};
        if (::fstatat(dir, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
            now.st_ino != st.st_ino || now.st_dev != st.st_dev)
            continue;
        ::unlinkat(dir, name.c_str(), 0);
    }
}

// Flushes a folder's entries to disk once a name in it changed. A folder that cannot be
// opened for it, or a file system that does not sync folders, is passed by; a device
// error raises.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const FileHandle handle(fd);
    if (::fsync(fd) != 0 && errno == EIO) RaiseErrno(EIO);
}

// Unnamed files need /proc to be given a name.
bool UnnamedFilesCanBeNamed() {
    static const bool proc = ::access("/proc/self/fd", X_OK) == 0;
    return proc;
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
        if (static_cast<std::size_t>(n) >= to.size())
            Raise(ErrorNumber::PathFileAccessError);  // grew meanwhile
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

void AllowUnnamedTemporaries(bool allowed) { UnnamedAllowed() = allowed; }

void RemoveStaleTemporaries(const std::string& folder) { RemoveTemporariesIn(folder, {}); }

void RaiseErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            Raise(ErrorNumber::PathNotFound);
        case EACCES:
        case EPERM:
        case EROFS:
            Raise(ErrorNumber::PermissionDenied);
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            Raise(ErrorNumber::DiskFull);
        case EIO:
            Raise(ErrorNumber::DeviceIoError);
        case ENAMETOOLONG:
            Raise(ErrorNumber::BadFileName);
        default:
            Raise(ErrorNumber::PathFileAccessError);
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
    const std::string folder = FolderOf(target_);
    RemoveTemporariesIn(folder, target_.substr(target_.find_last_of('/') + 1));
    if (UnnamedAllowed() && UnnamedFilesCanBeNamed()) {
        const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file_ = FileHandle(fd);
            unnamed_ = true;
            LockAsWriter(fd);
            return;
        }
        // A file system without unnamed files takes a named temporary.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) RaiseErrno(errno);
    }
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::string name = TemporaryName(target_, attempt);
        // Exclusive and without following links: whatever lies at the name already, a
        // link above all, is left alone and the next name is tried.
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file_ = FileHandle(fd);
            temp_ = std::move(name);
            LockAsWriter(fd);
            return;
        }
        if (errno != EEXIST && errno != ELOOP) RaiseErrno(errno);
    }
    Raise(ErrorNumber::FileAlreadyExists);
}

FileReplacement::~FileReplacement() {
    file_ = FileHandle();  // an unnamed temporary goes with it
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void FileReplacement::Name() {
    char self[48];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", file_.get());
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::string name = TemporaryName(target_, attempt);
        // A name already taken (by a file or a link) is never replaced: the next is tried.
        if (::linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp_ = std::move(name);
            unnamed_ = false;
            return;
        }
        if (errno != EEXIST) RaiseErrno(errno);
    }
    Raise(ErrorNumber::FileAlreadyExists);
}

void FileReplacement::CopyFrom(const std::string& path, std::int64_t offset, std::int64_t count) {
    if (count == 0) return;
    struct stat st {};
    const FileHandle in = OpenRegularFile(path, O_RDONLY, &st);
    const int fd = in.get();
    if (count < 0)
        count = std::max<std::int64_t>(0, static_cast<std::int64_t>(st.st_size) - offset);
    std::vector<unsigned char> buffer(
        static_cast<std::size_t>(std::min<std::int64_t>(count, 1 << 16)));
    while (count > 0) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(count, static_cast<std::int64_t>(buffer.size())));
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
    if ((temp_.empty() && !unnamed_) || !file_) Raise(ErrorNumber::BadFileMode);
    const int fd = file_.get();
    if (hasMode_ && ::fchmod(fd, static_cast<mode_t>(mode_)) != 0) RaiseErrno(errno);
    struct stat from {};
    if (!mtimeFrom.empty() && ::lstat(mtimeFrom.c_str(), &from) == 0 && S_ISREG(from.st_mode)) {
        const struct timespec times[2] = {from.st_atim, from.st_mtim};
        if (::futimens(fd, times) != 0) RaiseErrno(errno);
    }
    if (::fsync(fd) != 0) RaiseErrno(errno);
    // Named only now that it is whole: a save killed before leaves nothing behind.
    if (unnamed_) Name();
    file_.Close();
    if (::rename(temp_.c_str(), target_.c_str()) != 0) RaiseErrno(errno);
    temp_.clear();
    SyncFolder(FolderOf(target_));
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
