// The hot-key table's file, "HotKeys.dta" in the program folder: 256-byte records,
// record 1 the header (its count), records 2 on the hot keys in table order.
#pragma once

#include <string>

namespace kv {

// The path of "HotKeys.dta" in the program folder.
std::string HotKeyFilePath();

// Reads the hot-key table from the file. The count is bounded by the records present;
// values keep their padding blanks. A count below zero leaves the table empty and
// raises, for the caller to report; so does a file that cannot be read.
void LoadHotKeys(const std::string& path);

// Writes rows 1 to HotKeyCount through a temporary file renamed over the old one,
// keeping the old file's records after the new last hot key. Raises on failure, the old
// file then staying as it was.
void SaveHotKeys(const std::string& path);

}  // namespace kv
