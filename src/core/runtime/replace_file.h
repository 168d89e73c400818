// Files on disk, the one way the program opens and replaces them.
//
// Opening: every file that comes from outside is opened as a regular file, without
// blocking (a pipe or a device is never waited on), and refused with the reason
// otherwise.
//
// Writing a file whole: the new contents go into a temporary file in the target's
// folder, flushed to disk and renamed over the target; the folder is flushed after the
// rename, so the new name outlives a power cut. Where the file system allows it the
// temporary has no name while it is written and takes one (unique, never an existing
// file or link) only when whole, just before the rename; elsewhere it is created under
// such a name at once. A failure removes the temporary and leaves the target as it was,
// so a file is never left half written. A read-only target is refused; a target that
// is a symbolic link keeps its link, and the file it points to is replaced.
//
// A temporary's name is the target's followed by ".~kv", the writer's process id, "-"
// and 12 hex digits, and its writer holds a lock on it. A process killed mid-save
// leaves such a file behind; the next save of that target removes it, and so does
// RemoveStaleTemporaries for a whole folder. Only files of that name, of the user's
// own, whose writer no longer runs and that nobody holds locked are removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace kv {

// An open POSIX file descriptor, closed when it goes out of scope.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Gives the descriptor up to the caller, who closes it.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now; raises a RunTimeError when the close reports a failed write.
    void Close();

private:
    int fd_ = -1;
};

// Raises the run-time error closest to an errno value (path not found, permission
// denied, disk full (a file-size limit included), device I/O error, bad file name, else
// path/file access error).
[[noreturn]] void RaiseErrno(int error);

// A file whose mode gives its owner no write permission is read-only: the program does
// not replace, empty or delete it (even where the system would let it).
bool IsReadOnlyMode(unsigned mode);
// Refuses to change a read-only file: "Path/File access error" (75), described as
// "<path> is read-only".
[[noreturn]] void RaiseReadOnly(const std::string& path);

// A write beyond the process's file-size limit fails with EFBIG (taken as a full disk)
// instead of ending the program with SIGXFSZ.
void IgnoreFileSizeSignal();

// Opens path with the open(2) flags given, O_NONBLOCK and O_CLOEXEC added (O_NONBLOCK is
// taken off again once the file is known to be regular), and makes sure it is a regular
// file; `mode` is that of a file O_CREAT makes. A missing file raises "File not found"
// (without O_CREAT) or "Path not found" (when its folder is missing too); a folder, a
// pipe, a device, or a link that O_NOFOLLOW does not follow raises "Path/File access
// error"; any other failure the error closest to errno. `facts` receives the file's
// status.
FileHandle OpenRegularFile(const std::string& path, int flags, struct stat* facts = nullptr,
                           unsigned mode = 0666);
// The one way a file from outside is opened for reading.
FileHandle OpenFileForReading(const std::string& path);

// A stdio stream, closed when it goes out of scope.
struct FileStreamCloser {
    void operator()(std::FILE* f) const;
};
using FileStream = std::unique_ptr<std::FILE, FileStreamCloser>;
// OpenFileForReading as a buffered stream.
FileStream OpenFileStreamForReading(const std::string& path);

// Writes all bytes at the file's position.
void WriteAll(const FileHandle& file, const void* data, std::size_t size);
// Writes all bytes at offset (WriteAll writes them at the end of a file open for
// appending).
void WriteAllAt(const FileHandle& file, std::int64_t offset, const void* data, std::size_t size);
// Reads up to size bytes at offset; returns the count read (short at the end of file).
std::size_t ReadAt(const FileHandle& file, std::int64_t offset, void* data, std::size_t size);
// Length in bytes of an open file.
std::int64_t FileSize(const FileHandle& file);

// What a replacement does with a symbolic link at the target: follow it (the link
// stays and the file it points to is replaced, as editors do with the files a user
// names) or replace the link itself (the logs' own files, never written through a link).
enum class LinkAtTarget { Follow, Replace };

// A file being replaced: the constructor refuses a read-only target and a folder,
// removes what earlier, killed saves of the target left, and creates the temporary in
// target's folder (in the folder of the file it points to, for a followed link),
// raising when it cannot; Commit flushes it to disk, gives it the target's permissions
// (or those of a new file), names it, renames it over target and flushes the folder.
// Dropped without a Commit, or after a failed one, the temporary is gone and target is
// untouched.
class FileReplacement {
public:
    explicit FileReplacement(std::string target, LinkAtTarget link = LinkAtTarget::Follow);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const FileHandle& File() const { return file_; }
    void Write(const void* data, std::size_t size) { WriteAll(file_, data, size); }
    // Appends `count` bytes of the regular file at path from byte `offset` on (a count
    // below 0: to its end). The file may be the target itself, as it was. Opens it as
    // OpenFileForReading does (and raises what it raises), and raises "Input past end
    // of file" when the file is shorter.
    void CopyFrom(const std::string& path, std::int64_t offset = 0, std::int64_t count = -1);
    // The new file takes these permissions (their low nine bits) in place of the
    // target's or those of a new file.
    void SetMode(unsigned mode) {
        hasMode_ = true;
        mode_ = mode & 0777;
    }
    // mtimeFrom, when it names a regular file, gives the new file its times.
    void Commit(const std::string& mtimeFrom = {});

private:
    // Gives the whole, unnamed temporary its name beside target.
    void Name();

    std::string target_, temp_;
    FileHandle file_;
    bool unnamed_ = false;
    bool hasMode_ = false;
    unsigned mode_ = 0;
};

// Writes a file whole: fill writes the contents into the temporary. A failure (of fill
// or of the file system) raises the RunTimeError with target as it was.
void ReplaceFile(const std::string& target, const std::function<void(const FileHandle&)>& fill,
                 const std::string& mtimeFrom = {}, LinkAtTarget link = LinkAtTarget::Follow);
// The same with the contents at hand.
void WriteFileReplacing(const std::string& path, const std::vector<unsigned char>& bytes);

// Removes the temporaries that killed saves left in folder (see above); a file it
// cannot look at or remove stays. Never raises.
void RemoveStaleTemporaries(const std::string& folder);

// For tests: false makes every replacement create its temporary under a name at once,
// as on a file system without unnamed files; true brings back the default.
void AllowUnnamedTemporaries(bool allowed);

// The names a replacement's temporary takes, tried in turn until one can be created:
// by default a unique one beside the target as described above. A test may pin them;
// an empty function brings back the default.
using TemporaryNamer = std::function<std::string(const std::string& target, int attempt)>;
void SetTemporaryNamer(TemporaryNamer namer);
// How many names a replacement tries before it gives up with "File already exists".
inline constexpr int kTemporaryNameAttempts = 16;

}  // namespace kv
