// The pop-up roll file: a file through which another program hands in the dice of the
// next roll. The first two characters "1" to "6" in it are die 1 and die 2.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

struct PopupRoll {
    int diceFound = 0;  // 0, 1 or 2
    std::int32_t die1 = 0, die2 = 0;
};

// Reads at most kPopupReadLimit bytes of the file until both dice are found. A file
// that cannot be read finds no dice. Does not delete the file.
inline constexpr std::size_t kPopupReadLimit = 1 << 20;
PopupRoll ReadPopupRollFile(const std::string& path);

// Deletes the file after it gave a roll, only when it is a regular file (not a folder,
// a device or a link to one). Returns whether it was deleted.
bool DeletePopupRollFile(const std::string& path);

// Whether a file of that name exists (what the pop-up wait looks for).
bool PopupRollFileExists(const std::string& path);

}  // namespace kv
