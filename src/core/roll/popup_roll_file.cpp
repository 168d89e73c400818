/*
 * Reads the dice another program left in a file, tells whether such a file is there, and deletes
 * it. Reading and deleting are separate calls, so the caller can keep a file that did not give two
 * dice.
 */
#include "roll/popup_roll_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"

namespace kv {

PopupRoll ReadPopupRollFile(const std::string& path) {
    PopupRoll roll;
    FileStream f;
    try {
        f = OpenFileStreamForReading(path);
    } catch (const RunTimeError&) {
        return roll;  // not there (yet), or not a file
    }
    for (std::size_t read = 0; read < kPopupReadLimit && roll.diceFound < 2; ++read) {
        const int c = std::fgetc(f.get());
        if (c == EOF) break;
        // Everything but 1 to 6 is skipped, separators and other digits alike: "7 3-5" gives 3 and
        // 5.
        if (c < '1' || c > '6') continue;
        (roll.diceFound == 0 ? roll.die1 : roll.die2) = c - '0';
        ++roll.diceFound;
    }
    return roll;
}

bool DeletePopupRollFile(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, not at its target, so a link is refused. A missing
    // file also ends here with false.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec))) return false;
    return std::filesystem::remove(path, ec);
}

bool PopupRollFileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

}  // namespace kv
