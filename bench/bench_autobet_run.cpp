// The auto-bet interpreter under Hyper-Drive: eight seats, each running the same 50-line
// strategy (conditions on the point, the roll and the bets, bets set when down, a press,
// check-stack arithmetic with brackets, integer division, modulo, powers and a list test)
// after every roll, with the events log off. Reported: rolls per second, the statements the
// interpreter runs per roll and the heap allocations per roll, counted by replacing the
// global allocation functions of this program. The same with the statement plans turned
// off shows what the token walk costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "autobet/auto_bet_run.h"
#include "autobet/compiler_game_link.h"
#include "betting_table.h"
#include "roll/random_generators.h"
#include "roll/roll_engine.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "runtime/roll_fast_paths.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"

namespace {

std::uint64_t g_allocations = 0;

void* CountedAllocation(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* CountedAlignedAllocation(std::size_t size, std::align_val_t alignment) {
    ++g_allocations;
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocation(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountedAlignedAllocation(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return CountedAlignedAllocation(size, alignment);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using kv::Money;

// The strategy, lines from 1.
std::vector<std::string> StrategyLines() {
    std::ifstream in(std::string(KV_TEST_FIXTURES) + "/autobet/strategy_script.txt");
    std::vector<std::string> lines{""};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const Money kStrategyBankroll = Money::FromWhole(1'000'000);

// Eight seats with the strategy, compiled and run once to place the first bets.
bool SetUpStrategyTable(benchmark::State& state) {
    kv::GameState& g = kv::test::FreshEngineGame();
    const std::vector<std::string> strategy = StrategyLines();
    for (int seat = 1; seat <= 8; ++seat) {
        g.PlayerNames(seat) = "Seat" + std::to_string(seat);
        kv::SetPlayerBankroll(seat, kStrategyBankroll);
        // Decided bets come down; the script sets them again.
        g.HandleWinningBets(seat) = 1;
        g.HandleLosingBets(seat) = 1;
        g.ScriptLines(seat) = strategy;
        g.AutoBetActive(seat) = -1;
    }
    g.AutoBetActive(0) = -1;
    g.PlayerCount = 8;
    g.Shooter = g.OriginalShooter = 1;
    g.RngType = 1;
    kv::ApplySeed(kv::ProgramGenerators(), 1, 19991231, g.LcgSeed);
    g.RecordEvents = 0;
    // Hyper-Drive's flag without Auto-Roll: each call is one roll drawn as in Hyper-Drive.
    g.HyperDriveActive = -1;
    kv::autobet::CompileALLAutobetsForGame();
    if (g.AutoBetsCompiled == 0) {
        state.SkipWithError("the strategy does not compile");
        return false;
    }
    kv::autobet::RunAutoBets();
    return true;
}

// One iteration, and what keeps a long run going: the session within its roll limit and
// the seats within the bankroll limits.
template <typename Body>
void StrategyStep(Body& body) {
    body();
    kv::GameState& g = kv::gs();
    if (g.RollEventCounts(18, 0) >= 1'000'000'000) g.RollEventCounts(18, 0) = 0;
    if (g.RollEventCounts(18, 0) % 100'000 == 0)
        for (int seat = 1; seat <= 8; ++seat)
            if (g.Bankroll(seat) < kStrategyBankroll)
                kv::SetPlayerBankroll(seat, kStrategyBankroll);
}

// The measured iterations alone, in a function of their own so that a profiler can count
// inside it only (callgrind --toggle-collect='*StrategyMeasuredLoop*').
template <typename Body>
[[gnu::noinline]] void StrategyMeasuredLoop(benchmark::State& state, Body& body) {
    for (auto _ : state) StrategyStep(body);
}

// Rolls (or runs of the scripts alone) per second, with statements and allocations per
// iteration, after a warm-up in which the statement plans are built.
template <typename Body>
void MeasureStrategy(benchmark::State& state, bool plans, Body&& body) {
    kv::SetRollFastPaths(plans);
    if (!SetUpStrategyTable(state)) return;
    kv::GameState& g = kv::gs();
    for (int i = 0; i < 200; ++i) StrategyStep(body);
    const std::uint64_t statements = kv::autobet::AutoBetRun().StatementsExecuted;
    const std::uint64_t allocations = g_allocations;
    StrategyMeasuredLoop(state, body);
    const auto iterations = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations_per_iteration"] =
        static_cast<double>(g_allocations - allocations) / iterations;
    state.counters["statements_per_iteration"] =
        static_cast<double>(kv::autobet::AutoBetRun().StatementsExecuted - statements) / iterations;
    if (g.StoppedByPlayer != 0) state.SkipWithError("a bankroll reached the limit");
    kv::SetRollFastPaths(true);
}

void BM_StrategyRolls(benchmark::State& state) {
    MeasureStrategy(state, true, [] { kv::RollDice(); });
}
void BM_StrategyRollsTokenWalk(benchmark::State& state) {
    MeasureStrategy(state, false, [] { kv::RollDice(); });
}
// The interpreter alone: the eight scripts run again and again on the same table.
void BM_StrategyRunsNoRoll(benchmark::State& state) {
    MeasureStrategy(state, true, [] { kv::autobet::RunAutoBets(); });
}

BENCHMARK(BM_StrategyRolls);
// A fixed count of rolls, for a profiler's count of instructions per roll.
BENCHMARK(BM_StrategyRolls)->Name("BM_StrategyRollsCounted")->Iterations(1000);
BENCHMARK(BM_StrategyRollsTokenWalk);
BENCHMARK(BM_StrategyRunsNoRoll);

}  // namespace
