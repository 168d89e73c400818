// Feeds arbitrary bytes to the game-file reader as the bytes of a game file. A file
// that is refused must leave the game exactly as it was; none may crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_fresh_game.h"
#include "game/game_file.h"
#include "state/defaults.h"
#include "state/game_state.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// A new game with its defaults.
void FreshGame() {
    kv::fuzz::FreshGameState([](kv::GameState& g) {
        kv::SetDefaults();
        g.ProgramFolder = "/nonexistent-kestrova-fuzz/";
    });
}

const std::vector<unsigned char>& FreshGameBytes() {
    static const std::vector<unsigned char> bytes = [] {
        FreshGame();
        return kv::GameFileBytes();
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char>& fresh = FreshGameBytes();
    FreshGame();
    const bool opened = kv::OpenGameBytes(std::vector<unsigned char>(data, data + size),
                                          "/nonexistent-kestrova-fuzz/fuzz.crp");
    if (!opened) {
        Check(kv::GameFileBytes() == fresh);
    } else {
        // What was read saves again and reads back the same.
        const std::vector<unsigned char> saved = kv::GameFileBytes();
        Check(kv::OpenGameBytes(saved, "/nonexistent-kestrova-fuzz/again.crp"));
        Check(kv::GameFileBytes() == saved);
    }
    return 0;
}
