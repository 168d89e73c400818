// The bet figures as the advantage table asks for them: every bet 1 to 93 per paint,
// with true dice and through the loaded-dice table, and the costliest single bets.
#include <benchmark/benchmark.h>

#include "rules/house_advantage.h"
#include "state/defaults.h"
#include "state/game_state.h"

namespace {

void FreshDefaults(bool loaded) {
    kv::ResetGameState();
    kv::SetDefaults();
    kv::gs().ProbMatrixActive = loaded ? -1 : 0;
}

// One paint of the advantage table: the figures of all 93 bets.
void AllBets(benchmark::State& state) {
    FreshDefaults(state.range(0) != 0);
    for (auto _ : state) {
        for (int bet = 1; bet <= 93; ++bet) {
            const kv::BetFigures f = kv::FigureAdvantage(bet);
            benchmark::DoNotOptimize(f);
        }
    }
    state.SetItemsProcessed(state.iterations() * 93);
}
BENCHMARK(AllBets)->Arg(0)->Arg(1)->ArgName("loaded");

// The same right after an edit of a payoff, as the table is painted after a change on
// another page: nothing is kept between calls, so the edit costs nothing extra.
void AllBetsAfterEdit(benchmark::State& state) {
    FreshDefaults(false);
    kv::Money won = kv::gs().Payoffs(kv::WonAmount, 33);
    for (auto _ : state) {
        won = won == kv::Money::FromWhole(7) ? kv::Money::FromWhole(8) : kv::Money::FromWhole(7);
        kv::gs().Payoffs(kv::WonAmount, 33) = won;
        for (int bet = 1; bet <= 93; ++bet) {
            const kv::BetFigures f = kv::FigureAdvantage(bet);
            benchmark::DoNotOptimize(f);
        }
    }
}
BENCHMARK(AllBetsAfterEdit);

void OneBet(benchmark::State& state) {
    FreshDefaults(false);
    const int bet = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const kv::BetFigures f = kv::FigureAdvantage(bet);
        benchmark::DoNotOptimize(f);
    }
}
// Place 6 (the outcome grid), Pass Line (a cycle), Make All (1023 terms), Fire.
BENCHMARK(OneBet)->Arg(33)->Arg(43)->Arg(86)->Arg(93)->ArgName("bet");

}  // namespace
