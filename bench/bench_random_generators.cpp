// Draws per second of each dice generator, fair and through the loaded-dice table.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "roll/dice_draw.h"
#include "roll/random_generators.h"

namespace {

// Spreads a total of 100,000 over the 36 cells the loops visit (11 + 9 + 7 + 5 + 3 + 1): 28 x 2778
// + 8 x 2777 = 100,000. An even 2777 in each cell would leave 28 missing.
kv::ProbabilityMatrix FairTable() {
    kv::ProbabilityMatrix m{};
    int k = 0;
    for (int c = 2; c <= 7; ++c)
        for (int r = c - 1; r <= 13 - c; ++r) m.Weight(r, c) = k++ < 28 ? 2778 : 2777;
    return m;
}

void DiceDraws(benchmark::State& state, bool loaded) {
    const auto type = static_cast<std::int32_t>(state.range(0));
    kv::RandomGenerators generators;
    std::int32_t lcgSeed = 0;
    kv::ApplySeed(generators, type, 12345, lcgSeed);
    const kv::ProbabilityMatrix table = FairTable();
    // The request holds only a pointer, so the table has to outlive the loop; null selects the
    // fair draw.
    kv::DiceDrawRequest request{type, 0, loaded ? &table : nullptr};
    for (auto _ : state) {
        const kv::DiceDraw d =
            kv::DrawGeneratorDice(generators, request, lcgSeed,
                                  generators.Streams().Stream(kv::RandomStream::LoadedDice));
        benchmark::DoNotOptimize(d);
        // Rises by one per draw, so the request describes an advancing session, not the same roll
        // over and over.
        ++request.sessionRollCount;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(kv::GeneratorListText(type)));
}

void BM_FairDice(benchmark::State& state) { DiceDraws(state, false); }
void BM_LoadedDice(benchmark::State& state) { DiceDraws(state, true); }
// Both ends count: types 1 to 8 each get their own run.
BENCHMARK(BM_FairDice)->DenseRange(1, 8);
BENCHMARK(BM_LoadedDice)->DenseRange(1, 8);

void BM_Mt19937Outputs(benchmark::State& state) {
    kv::Mt19937 mt;
    for (auto _ : state) benchmark::DoNotOptimize(mt.Next());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Mt19937Outputs);

}  // namespace
