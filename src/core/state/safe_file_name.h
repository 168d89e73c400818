// Player names in file names: one safe file-name component, lower-cased the same way
// everywhere, that stays inside its folder.
#pragma once

#include <string>
#include <string_view>

namespace kv {

inline constexpr std::size_t kMaxFileNameComponent = 100;

// Lower-cases the capitals of Windows-1252 (LowerCp1252Letters); replaces "/", "\", control
// characters and the characters < > : " | ? * by "_"; turns ".." into "_" and a leading "." into
// "_"; cuts the result to kMaxFileNameComponent bytes on a character boundary; "" becomes "_".
std::string SafeFileNameComponent(std::string_view name);
// The sessions log of a player: folder + the safe name + ".slg".
std::string SessionsLogPath(const std::string& folder, std::string_view playerName);
// True when path names a file directly inside folder (compared lexically).
bool PathInsideFolder(const std::string& path, const std::string& folder);

}  // namespace kv
