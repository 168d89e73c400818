// Feeds arbitrary bytes to the probability-file reader. A refused file changes nothing;
// an accepted one writes back the values it read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_fresh_game.h"
#include "state/game_state.h"
#include "state/probability_file.h"
#include "state/records.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::fuzz::FreshGameState();
    kv::GameState& g = kv::gs();
    g.ProbFileName = "kept.prb";
    g.ProbChanged = -1;
    const int result =
        kv::LoadProbabilityBytes(std::vector<unsigned char>(data, data + size), "fuzz.prb", false);
    if (result == 0) {
        Check(g.ProbMatrix == kv::ProbabilityMatrix{});
        Check(g.ProbFileName == "kept.prb" && g.ProbChanged == -1);
        return 0;
    }
    Check(result == -1 && g.ProbChanged == 0 && g.ProbFileName == "fuzz.prb");
    const kv::ProbabilityMatrix read = g.ProbMatrix;
    Check(kv::LoadProbabilityBytes(kv::ProbabilityFileBytes(read), "again.prb", false) == -1);
    Check(g.ProbMatrix == read);
    return 0;
}
