// The files a fuzz target writes lie in the temporary folder (TMPDIR, else /tmp), one
// name per process. tools/run_fuzz.sh points TMPDIR at a folder in memory when the
// machine has one, so that the flushes of whole-file writes cost no disk waits.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace kv::fuzz {

// <temporary folder>/kv_fuzz_<what>_<pid><suffix>
inline std::string TempPath(std::string_view what, std::string_view suffix = {}) {
    std::string name = "kv_fuzz_";
    name += what;
    name += '_';
    name += std::to_string(::getpid());
    name += suffix;
    return (std::filesystem::temp_directory_path() / name).string();
}

}  // namespace kv::fuzz
