// Arbitrary scripts run by the auto-bet interpreter under a statement budget, with the
// files scripts touch kept in memory: no crash, no hang, no out-of-bounds access.
//
// The first byte picks the mode: even, the rest is script text compiled for seat 1 (seat 2
// gets the same script); odd, the rest is read as raw tokens (a kind byte and a value
// byte each) put straight into the program, jumps and all, behind a seat marker.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "autobet/compiler_game_link.h"
#include "autobet/script_actions.h"
#include "fuzz_fresh_game.h"
#include "fuzz_script_lines.h"
#include "ports/ports.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace {

// A clock that moves 5 ms each time it is read; after a fixed number of passes of the
// event loop it clears the busy flag, as a user stopping the run would.
class BudgetClock final : public kv::ClockPort {
public:
    std::int64_t Milliseconds() const override { return now_ += 5; }
    void DoEvents() override {
        if (++passes_ >= 200) kv::gs().AutoBetsRunning = 0;
    }
    void WaitEvents(std::int64_t ms) override {
        now_ += ms;
        DoEvents();
    }

private:
    mutable std::int64_t now_ = 0;
    int passes_ = 0;
};

void FreshTable() {
    kv::hooks() = kv::GameHooks{};
    kv::fuzz::FreshGameState([](kv::GameState& g) {
        kv::SetDefaults();
        const std::string folder =
            (std::filesystem::temp_directory_path() / "kv_fuzz_autobet_run/").string();
        std::filesystem::create_directories(folder);
        g.ProgramFolder = folder;
        g.HyperDriveActive = -1;
        for (int seat = 1; seat <= 2; ++seat) {
            g.PlayerNames(seat) = seat == 1 ? "Ann" : "Bo";
            g.Bankroll(seat) = kv::Money::FromWhole(1000);
            g.AllowReset(seat) = g.AllowActProb(seat) = -1;
        }
        g.PlayerCount = 2;
        g.Shooter = 1;
    });
    kv::autobet::AutoBetCompile() = kv::autobet::AutoBetCompileState{};
    kv::autobet::AutoBetRun() = kv::autobet::AutoBetRunState{};
    kv::autobet::autoBetStepSeams() = kv::autobet::AutoBetStepSeams{};
    kv::autobet::autoBetStepSeams().Pause = [](std::int64_t) {};
    kv::autobet::SetScriptFiles(kv::autobet::MakeMemoryScriptFiles());
    kv::ports().SetClock(std::make_unique<BudgetClock>());
}

// Raw tokens: kinds that the program may hold, picked by a byte.
constexpr std::int32_t kKinds[] = {
    -1, -2, -3, -11, -12, -13, -14, -15, -16, -31, -51, -61, -71, -81, 0,   1,   9,  10,
    11, 12, 13, 14,  15,  16,  17,  18,  20,  21,  50,  51,  52,  53,  54,  55,  57, 58,
    59, 60, 61, 62,  63,  64,  65,  66,  70,  71,  72,  73,  74,  75,  100, 101, 102};
constexpr double kValues[] = {0,   1,   2,   3,     4,    5,    6,     7,    8,    9,    10,
                              13,  14,  15,  20,    25,   31,   33,    43,   49,   50,   93,
                              100, 101, 126, 129,   131,  137,  139,   203,  210,  212,  220,
                              223, 300, 310, 450,   460,  481,  487,   670,  801,  805,  809,
                              811, 850, 899, 1304,  2600, 4501, 4510,  4606, 5511, 5698, -1,
                              -2,  -10, -15, -1805, -903, 1e10, -1e10, 0.5,  2.5,  1e308};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv::autobet;
    if (size == 0 || size > 8000) return 0;
    FreshTable();
    kv::GameState& g = kv::gs();
    if ((data[0] & 1) == 0) {
        const std::vector<std::string> lines = kv::fuzz::ScriptLines(
            std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        for (int seat = 1; seat <= 2; ++seat) {
            g.ScriptLines(seat) = lines;
            g.AutoBetActive(seat) = -1;
        }
        g.AutoBetActive(0) = -1;
        CompileALLAutobetsForGame();
        if (g.AutoBetsCompiled == 0) return 0;
    } else {
        AutoBetCompile().AutoBetProgram.Write([&](std::vector<kv::autobet::AutoBetToken>& program) {
            program.assign(1, {});
            program.push_back({kv::autobet::AutoBetTokenKind::SeatMarker, 1});
            program.push_back({100, 0});
            for (std::size_t i = 1; i + 1 < size; i += 2) {
                const std::int32_t kind = kKinds[data[i] % std::size(kKinds)];
                const double value = kValues[data[i + 1] % std::size(kValues)];
                program.push_back({kind, value});
            }
            program.push_back({101, 0});
        });
    }
    RunAutoBets();
    kv::ports().SetClock(nullptr);
    return 0;
}
