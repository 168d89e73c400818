// Feeds arbitrary bytes to the hot-key file reader: the table it gives is never longer
// than the records present, and writing it back and reading that again gives it again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "autobet/hot_key_file.h"
#include "fuzz_fresh_game.h"
#include "fuzz_temp_path.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

std::string FilePath(const char* name) { return kv::fuzz::TempPath("hotkeys", name); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::FreshGameState();
    kv::GameState& g = kv::gs();
    const std::string in = FilePath("_in.dta"), out = FilePath("_out.dta");
    std::ofstream(in, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        kv::LoadHotKeys(in);
    } catch (const kv::RunTimeError&) {
        Check(g.HotKeyCount == 0 && g.HotKeys.size() == 1);
        return 0;
    }
    Check(g.HotKeyCount >= 0 && g.HotKeys.size() == static_cast<std::size_t>(g.HotKeyCount) + 1);
    Check(static_cast<std::size_t>(g.HotKeyCount) <= size / 256);
    const auto table = g.HotKeys;
    ::unlink(out.c_str());
    kv::SaveHotKeys(out);
    kv::LoadHotKeys(out);
    Check(g.HotKeys.size() == table.size());
    for (std::size_t i = 1; i < table.size(); ++i)
        for (int f = 1; f <= 3; ++f) Check(g.HotKeys[i][f] == table[i][f]);
    return 0;
}
