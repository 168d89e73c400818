// Rolls per second of the roll routine under Hyper-Drive conditions: eight seated
// players, each with a Pass Line bet and its full odds, a Come bet, Place 6 and 8, the Field
// and Hard 6, placed again after every roll at the point where scripts run. Reported
// with the events log off and on (roll by roll, and in one run as Hyper-Drive keeps it);
// the peak memory is reported beside the rate. Then the same table with every seat running a
// 50-line auto-bet script instead, with the time a statement takes. Every run counts the heap
// allocations the rolls make (this program replaces the global operator new and delete to count
// them). With KV_BENCH_MEMORY_FLAT set, a long run of 10^8 rolls reports the resident memory along
// the way.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "autobet/auto_bet_run.h"
#include "autobet/compiler_game_link.h"
#include "autoplay/autoplay_view.h"
#include "betting_table.h"
#include "ports/ports.h"
#include "ports/window_registry.h"
#include "roll/dice_roll_file.h"
#include "roll/random_generators.h"
#include "roll/roll_engine.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "rules/bet_limits.h"
#include "state/defaults.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"

// ---- Counting allocator: every operator new of this program passes here. The rolls of a
// benchmark run between ArmAllocationCount() and DisarmAllocationCount(); allocations
// while armed call KvArmedAllocation(), where a debugger can stop to see who allocates
// (gdb: break KvArmedAllocation).
namespace {

std::atomic<std::uint64_t> g_allocCalls{0};
std::atomic<std::uint64_t> g_allocBytes{0};
std::atomic<bool> g_allocArmed{false};

}  // namespace

extern "C" __attribute__((noinline)) void KvArmedAllocation(std::size_t bytes) {
    asm volatile("" : : "r"(bytes) : "memory");
}

namespace {

void* CountedAllocation(std::size_t bytes, std::size_t alignment, bool nothrow) {
    g_allocCalls.fetch_add(1, std::memory_order_relaxed);
    g_allocBytes.fetch_add(bytes, std::memory_order_relaxed);
    if (g_allocArmed.load(std::memory_order_relaxed)) KvArmedAllocation(bytes);
    if (bytes == 0) bytes = 1;
    void* p = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        p = std::malloc(bytes);
    } else if (posix_memalign(&p, alignment, bytes) != 0) {
        p = nullptr;
    }
    if (p == nullptr && !nothrow) throw std::bad_alloc();
    return p;
}

struct AllocationCount {
    std::uint64_t calls = 0;
    std::uint64_t bytes = 0;
};

AllocationCount AllocationsSoFar() {
    return {g_allocCalls.load(std::memory_order_relaxed),
            g_allocBytes.load(std::memory_order_relaxed)};
}

}  // namespace

void* operator new(std::size_t n) { return CountedAllocation(n, 0, false); }
void* operator new[](std::size_t n) { return CountedAllocation(n, 0, false); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return CountedAllocation(n, 0, true);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return CountedAllocation(n, 0, true);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return CountedAllocation(n, static_cast<std::size_t>(a), false);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return CountedAllocation(n, static_cast<std::size_t>(a), false);
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return CountedAllocation(n, static_cast<std::size_t>(a), true);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return CountedAllocation(n, static_cast<std::size_t>(a), true);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// Counts the allocations made while it lives and reports them per iteration.
class AllocationCounter {
public:
    AllocationCounter() : start_(AllocationsSoFar()) {
        g_allocArmed.store(true, std::memory_order_relaxed);
    }
    ~AllocationCounter() { g_allocArmed.store(false, std::memory_order_relaxed); }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    void Report(benchmark::State& state) {
        g_allocArmed.store(false, std::memory_order_relaxed);
        const AllocationCount now = AllocationsSoFar();
        const double n = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
        state.counters["allocs_per_roll"] = static_cast<double>(now.calls - start_.calls) / n;
        state.counters["alloc_bytes_per_roll"] = static_cast<double>(now.bytes - start_.bytes) / n;
    }

private:
    AllocationCount start_;
};

using kv::Money;

void PlaceBets() { kv::test::KeepTableBetsUp(); }

// The players' names: "Player1" to "Player8", or with `accented` names that hold letters
// beyond ASCII ("Zoë1" to "Zoë8"), which the events log writes in its code page.
void SetUpTable(bool eventsLog, bool accented = false) {
    kv::GameState& g = kv::test::FreshEngineGame();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kv_bench_roll";
    std::filesystem::create_directories(folder);
    g.ProgramFolder = folder.string() + "/";
    g.EventsLogFileName = g.ProgramFolder + "Events Log.txt";
    std::filesystem::remove(g.EventsLogFileName);
    std::filesystem::remove(g.ProgramFolder + "Events Log.ref");
    kv::test::SeatEightPlayers(Money::FromWhole(1000000), 20240601);
    if (accented)
        for (int seat = 1; seat <= 8; ++seat)
            g.PlayerNames(seat) = "Zo\xC3\xAB" + std::to_string(seat);
    g.RecordEvents = eventsLog ? -1 : 0;
    g.RecordRolls = g.RecordBetChanges = g.RecordPassesMisses = g.RecordBankrollChanges =
        g.RecordShooterChanges = g.RecordBetsWon = g.RecordBetsLost = -1;
    // Hyper-Drive's flag without Auto-Roll: each call is one roll drawn as in Hyper-Drive.
    g.HyperDriveActive = -1;
    kv::AfterDecisionsHook() = PlaceBets;
    PlaceBets();
}

void TopUpBankrolls() {
    for (int seat = 1; seat <= 8; ++seat)
        if (kv::gs().Bankroll(seat) < Money::FromWhole(1000000))
            kv::SetPlayerBankroll(seat, Money::FromWhole(1000000));
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// With `oneRun` the rolls run as Hyper-Drive runs them, inside one call of the roll
// routine (the events log then stays open with its lines gathered); without, each roll
// is a call of its own, as a roll by F2 is.
void Rolls(benchmark::State& state, bool eventsLog, bool oneRun = false, bool accented = false) {
    SetUpTable(eventsLog, accented);
    kv::GameState& g = kv::gs();
    std::optional<kv::EventsLogRunScope> run;
    if (oneRun) run.emplace();
    AllocationCounter allocations;
    for (auto _ : state) {
        kv::RollDice();
        // A long run stays within the session's roll limit, and the seats' bankrolls
        // within the bankroll limit, which would stop every roll from then on.
        if (g.RollEventCounts(18, 0) >= 1'000'000'000) g.RollEventCounts(18, 0) = 0;
        if (g.RollEventCounts(18, 0) % 100'000 == 0) TopUpBankrolls();
    }
    allocations.Report(state);
    state.SetItemsProcessed(state.iterations());
    if (g.StoppedByPlayer != 0) state.SkipWithError("a bankroll reached the limit");
    state.counters["peak_kb"] = static_cast<double>(PeakMemoryKb());
    run.reset();
    kv::AfterDecisionsHook() = nullptr;
}

// Every seat runs the same realistic script (branches on the point and the total, a list
// test, a roll statistic, check-stack arithmetic, a subroutine, bets set when down).
bool SetUpScriptedTable(benchmark::State& state) {
    SetUpTable(false);
    kv::AfterDecisionsHook() = nullptr;
    kv::GameState& g = kv::gs();
    std::ifstream in(std::string(KV_TEST_FIXTURES) + "/autobet/seat_script.txt");
    std::vector<std::string> lines{""};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (int seat = 1; seat <= 8; ++seat) {
        g.ScriptLines(seat) = lines;
        g.AutoBetActive(seat) = -1;
        // Decided bets come down; the scripts set them again.
        g.HandleWinningBets(seat) = 1;
        g.HandleLosingBets(seat) = 1;
        for (int bet = 1; bet <= 200; ++bet) g.BetAmount(seat, bet) = Money();
        g.TotalOnTable(seat) = Money();
    }
    g.AutoBetActive(0) = -1;
    kv::autobet::CompileALLAutobetsForGame();
    if (g.AutoBetsCompiled == 0) {
        state.SkipWithError("the script does not compile");
        return false;
    }
    kv::autobet::RunAutoBets();
    return true;
}

// The statements the interpreter ran since `before`, per iteration and per second.
void CountStatements(benchmark::State& state, std::uint64_t before) {
    const double statements =
        static_cast<double>(kv::autobet::AutoBetRun().StatementsExecuted - before);
    state.counters["statements_per_iteration"] =
        statements / static_cast<double>(state.iterations());
    state.counters["ns_per_statement"] =
        benchmark::Counter(statements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ScriptedRolls(benchmark::State& state) {
    if (!SetUpScriptedTable(state)) return;
    kv::GameState& g = kv::gs();
    const std::uint64_t before = kv::autobet::AutoBetRun().StatementsExecuted;
    AllocationCounter allocations;
    for (auto _ : state) {
        kv::RollDice();
        if (g.RollEventCounts(18, 0) >= 1'000'000'000) g.RollEventCounts(18, 0) = 0;
        if (g.RollEventCounts(18, 0) % 100'000 == 0) TopUpBankrolls();
    }
    allocations.Report(state);
    state.SetItemsProcessed(state.iterations());
    CountStatements(state, before);
    if (g.StoppedByPlayer != 0) state.SkipWithError("a bankroll reached the limit");
}

// The interpreter alone: the eight scripts run again and again without rolls between.
void ScriptRunsAlone(benchmark::State& state) {
    if (!SetUpScriptedTable(state)) return;
    kv::GameState& g = kv::gs();
    const std::uint64_t before = kv::autobet::AutoBetRun().StatementsExecuted;
    for (auto _ : state) {
        // The check-stack counters stay small.
        for (int seat = 1; seat <= 8; ++seat)
            for (int stack = 101; stack <= 106; ++stack) g.BetAmount(seat, stack) = Money();
        kv::autobet::RunAutoBets();
    }
    state.SetItemsProcessed(state.iterations());
    CountStatements(state, before);
}

// The same rolls while the recorder writes each into a dice roll file (RECORD) or takes
// each from one (PLAY, a file of valid rolls played again from roll 1 at its end).
void RollsWithRollFile(benchmark::State& state, int mode) {
    SetUpTable(false);
    kv::GameState& g = kv::gs();
    kv::CloseDiceRollFile();
    g.DiceRollFileName = g.ProgramFolder + "bench.rol";
    constexpr std::int32_t kPlayRolls = 1'000'000;
    {
        std::FILE* f = std::fopen(g.DiceRollFileName.c_str(), "wb");
        for (std::int32_t i = 0; mode == 2 && i < kPlayRolls; ++i)
            std::fputc(kv::DiceRollByte(i % 6 + 1, (i / 6) % 6 + 1), f);
        std::fclose(f);
    }
    g.RecorderMode = mode;
    g.RollFileNextRoll = 1;
    AllocationCounter allocations;
    for (auto _ : state) {
        kv::RollDice();
        if (g.RollFileNextRoll > kPlayRolls) g.RollFileNextRoll = 1;
        if (g.RollEventCounts(18, 0) >= 1'000'000'000) g.RollEventCounts(18, 0) = 0;
        if (g.RollEventCounts(18, 0) % 100'000 == 0) TopUpBankrolls();
    }
    allocations.Report(state);
    state.SetItemsProcessed(state.iterations());
    if (g.RecorderMode != mode) state.SkipWithError("the recorder stopped");
    kv::CloseDiceRollFile();
    kv::AfterDecisionsHook() = nullptr;
}

void BM_RollsRecording(benchmark::State& state) { RollsWithRollFile(state, 1); }
void BM_RollsPlayingBack(benchmark::State& state) { RollsWithRollFile(state, 2); }
BENCHMARK(BM_RollsRecording);
BENCHMARK(BM_RollsPlayingBack);

void BM_RollsEventsLogOff(benchmark::State& state) { Rolls(state, false); }
void BM_RollsEventsLogOn(benchmark::State& state) { Rolls(state, true); }
void BM_RollsEventsLogOnOneRun(benchmark::State& state) { Rolls(state, true, true); }
void BM_RollsEventsLogOnOneRunAccentedNames(benchmark::State& state) {
    Rolls(state, true, true, true);
}

// An open Auto-Play window with every player chosen, refreshed after each roll: its
// headless part, the view of the chosen players' settings.
class AutoPlayRefresh : public kv::OpenWindow {
public:
    void RefreshWindow() override {
        kv::ComputeAutoPlayView(seats_, 0x1FE, view_);
        benchmark::DoNotOptimize(view_);
    }

private:
    std::vector<int> seats_{1, 2, 3, 4, 5, 6, 7, 8};
    kv::AutoPlayView view_;
};

void BM_RollsEventsLogOffAutoPlayOpen(benchmark::State& state) {
    AutoPlayRefresh window;
    const auto registration =
        kv::ports().Windows().Register(window, "frmAutoPlay", kv::Follows::RollsAndReloads);
    Rolls(state, false);
}

// The resident memory of this process (VmRSS of /proc/self/status), in kB; -1 unknown.
long ResidentMemoryKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// A long run (10^8 rolls unless KV_BENCH_MEMORY_FLAT_ROLLS gives another count), events
// log off: the resident memory at the start, after 10^6 rolls and at the end, with the
// allocations after the first 10^6 rolls. Not in the default run: it is registered only
// when KV_BENCH_MEMORY_FLAT is set.
void MemoryFlatOverALongRun(benchmark::State& state) {
    const std::int64_t rolls = state.range(0);
    constexpr std::int64_t kEarlyRolls = 1'000'000;
    SetUpTable(false);
    kv::GameState& g = kv::gs();
    for (auto _ : state) {
        state.counters["rss_start_kb"] = static_cast<double>(ResidentMemoryKb());
        AllocationCount early = AllocationsSoFar();
        for (std::int64_t roll = 1; roll <= rolls; ++roll) {
            kv::RollDice();
            if (g.RollEventCounts(18, 0) >= 1'000'000'000) g.RollEventCounts(18, 0) = 0;
            if (g.RollEventCounts(18, 0) % 100'000 == 0) TopUpBankrolls();
            if (roll == kEarlyRolls) {
                state.counters["rss_1M_rolls_kb"] = static_cast<double>(ResidentMemoryKb());
                early = AllocationsSoFar();
                g_allocArmed.store(
                    true, std::memory_order_relaxed);  // later ones reach KvArmedAllocation
            }
        }
        g_allocArmed.store(false, std::memory_order_relaxed);
        // Counted before reading the memory figure, whose file reading allocates.
        const AllocationCount end = AllocationsSoFar();
        state.counters["rss_end_kb"] = static_cast<double>(ResidentMemoryKb());
        state.counters["allocs_after_1M_rolls"] = static_cast<double>(end.calls - early.calls);
        state.counters["alloc_bytes_after_1M_rolls"] = static_cast<double>(end.bytes - early.bytes);
    }
    state.SetItemsProcessed(state.iterations() * rolls);
    if (g.StoppedByPlayer != 0) state.SkipWithError("a bankroll reached the limit");
    kv::AfterDecisionsHook() = nullptr;
}

[[maybe_unused]] const bool kMemoryFlatRegistered = [] {
    if (std::getenv("KV_BENCH_MEMORY_FLAT") == nullptr) return false;
    const char* count = std::getenv("KV_BENCH_MEMORY_FLAT_ROLLS");
    const long long asked = count != nullptr ? std::atoll(count) : 0;
    benchmark::RegisterBenchmark("BM_MemoryFlatOverALongRun", MemoryFlatOverALongRun)
        ->Arg(asked > 0 ? asked : 100'000'000)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    return true;
}();

BENCHMARK(BM_RollsEventsLogOff);
BENCHMARK(BM_RollsEventsLogOn);
BENCHMARK(BM_RollsEventsLogOnOneRun);
BENCHMARK(BM_RollsEventsLogOnOneRunAccentedNames);
BENCHMARK(BM_RollsEventsLogOffAutoPlayOpen);
BENCHMARK(ScriptedRolls)->Name("BM_RollsEightScriptedSeats");
BENCHMARK(ScriptRunsAlone)->Name("BM_ScriptRunsEightSeatsNoRoll");

}  // namespace
