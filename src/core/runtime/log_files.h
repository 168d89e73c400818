// File helpers of the two logs: opening without following symbolic links, file times to
// the second, and deleting only regular files. Whole files are written through
// ReplaceFile (runtime/replace_file.h).
#pragma once

#include <cstdint>
#include <string>

#include "runtime/replace_file.h"

namespace kv {

// Opens path with the given open(2) flags plus O_NOFOLLOW, as OpenRegularFile opens
// files (never waiting on a pipe). A symbolic link, a folder or anything but a regular
// file raises "Path/File access error"; a missing file (without O_CREAT) "File not
// found". Other failures raise the error closest to errno.
FileHandle OpenLogFile(const std::string& path, int flags);
// The same, also giving the file's size and identity as opened.
struct FileFacts {
    std::int64_t size = 0;
    std::uint64_t device = 0, inode = 0;
};
FileHandle OpenLogFile(const std::string& path, int flags, FileFacts& facts);

// A signed 32-bit little-endian integer at p, and the four bytes of one.
std::int32_t GetLittleInt32(const unsigned char* p);
void PutLittleInt32(unsigned char* p, std::int32_t value);

// Last-modified time of a file in whole seconds, or nothing when it is not a regular
// file (links are not followed).
bool FileTimeSeconds(const std::string& path, std::int64_t& seconds);
// True for a regular file (not a link).
bool IsRegularFile(const std::string& path);
// Length of a regular file, -1 when there is none.
std::int64_t RegularFileSize(const std::string& path);

// Deletes path when it is a regular file (a link or folder is left alone). True when a
// file was deleted or none was there.
bool RemoveRegularFile(const std::string& path);

}  // namespace kv
