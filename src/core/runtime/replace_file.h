// Writing a file whole, the one way every file of the program is replaced: the new
// contents go into a temporary file with a unique name beside the target, created
// exclusively (an existing file or link of that name is never opened), flushed to disk
// and renamed over the target. A failure removes the temporary and leaves the target as
// it was, so a file is never left half written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
    // Closes now; raises a RunTimeError when the close reports a failed write.
    void Close();

private:
    int fd_ = -1;
};

// Raises the run-time error closest to an errno value (path not found, permission
// denied, disk full, device I/O error, else path/file access error).
[[noreturn]] void RaiseErrno(int error);

// Writes all bytes at the file's position.
void WriteAll(const FileHandle& file, const void* data, std::size_t size);

// A file being replaced: the constructor creates the temporary beside target (raising
// when it cannot), Commit flushes it to disk, gives it the target's permissions (or
// those of a new file) and renames it over target. Dropped without a Commit, or after
// a failed one, the temporary is removed and target is untouched.
class FileReplacement {
public:
    explicit FileReplacement(std::string target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const FileHandle& File() const { return file_; }
    void Write(const void* data, std::size_t size) { WriteAll(file_, data, size); }
    // Appends `count` bytes of the regular file at path from byte `offset` on (a count
    // below 0: to its end). The file may be the target itself, as it was. Raises "File
    // not found", "Path/File access error" for anything but a regular file, and "Input
    // past end of file" when the file is shorter.
    void CopyFrom(const std::string& path, std::int64_t offset = 0, std::int64_t count = -1);
    // mtimeFrom, when it names a regular file, gives the new file its times.
    void Commit(const std::string& mtimeFrom = {});

private:
    std::string target_, temp_;
    FileHandle file_;
    bool hasMode_ = false;
    unsigned mode_ = 0;
};

// Writes a file whole: fill writes the contents into the temporary. A failure (of fill
// or of the file system) raises the RunTimeError with target as it was.
void ReplaceFile(const std::string& target, const std::function<void(const FileHandle&)>& fill,
                 const std::string& mtimeFrom = {});
// The same with the contents at hand.
void WriteFileReplacing(const std::string& path, const std::vector<unsigned char>& bytes);

// The names a replacement's temporary takes, tried in turn until one can be created:
// by default a random one beside the target. A test may pin them; an empty function
// brings back the default.
using TemporaryNamer = std::function<std::string(const std::string& target, int attempt)>;
void SetTemporaryNamer(TemporaryNamer namer);
// How many names a replacement tries before it gives up with "File already exists".
inline constexpr int kTemporaryNameAttempts = 16;

}  // namespace kv
