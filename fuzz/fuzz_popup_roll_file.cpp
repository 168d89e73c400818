// The pop-up roll file reader on arbitrary bytes: it finds at most two dice, each 1 to 6,
// and never reads past its limit.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_temp_path.h"
#include "roll/popup_roll_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = kv::fuzz::TempPath("popup", ".txt");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size != 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
    const kv::PopupRoll roll = kv::ReadPopupRollFile(path);
    if (roll.diceFound < 0 || roll.diceFound > 2) std::abort();
    if (roll.diceFound >= 1 && (roll.die1 < 1 || roll.die1 > 6)) std::abort();
    if (roll.diceFound == 2 && (roll.die2 < 1 || roll.die2 > 6)) std::abort();
    std::remove(path.c_str());
    return 0;
}
