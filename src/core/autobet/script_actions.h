// The files that script actions read and write (output texts, sounds, probability and dice
// roll files), through one small interface so that tests and the fuzz target keep them in
// memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kv::autobet {

class ScriptFiles {
public:
    enum class Kind { Missing, Regular, Other };
    virtual ~ScriptFiles() = default;
    // What the path names: nothing, a regular file, or anything else (a folder, a device,
    // a FIFO). A path that cannot be looked at is Other.
    virtual Kind KindOf(const std::string& path) = 0;
    // Appends the bytes to the file, creating it when missing; false on failure.
    virtual bool Append(const std::string& path, const std::string& bytes) = 0;
    // Deletes the file when there is one and creates it anew, empty: a symbolic link at
    // the name is removed (the file it points to stays as it was) and the new file is
    // created exclusively, never through a link. False on failure; a read-only file is
    // left as it was.
    virtual bool Clear(const std::string& path) = 0;
    // At most `limit` bytes from the start of the file; nothing when it cannot be read.
    virtual std::optional<std::vector<unsigned char>> Read(const std::string& path,
                                                           std::size_t limit) = 0;
    // The file's size in bytes; nothing when it cannot be read.
    virtual std::optional<std::uint64_t> Size(const std::string& path) = 0;
};

// The files of the machine.
std::unique_ptr<ScriptFiles> MakeDiskScriptFiles();
// Files held in memory (tests, fuzzing).
std::unique_ptr<ScriptFiles> MakeMemoryScriptFiles();

// The interface the actions use (the disk until another is installed).
ScriptFiles& scriptFiles();
void SetScriptFiles(std::unique_ptr<ScriptFiles> files);

// A file name from a script: a name without "/" lies in the program folder.
std::string ScriptPath(const std::string& name);

}  // namespace kv::autobet
