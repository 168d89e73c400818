// Refreshing a summary window (eight players chosen, every comp bet decided in the
// period, so comps are figured on every bet) and a hands window, headless; and rolls per
// second with both windows' figures made after every roll (as by hand and in Auto-Roll),
// beside none.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "ports/ports.h"
#include "ports/window_registry.h"
#include "roll/random_generators.h"
#include "roll/roll_engine.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "stats/hands_figures.h"
#include "stats/summary_figures.h"

namespace {

using kv::Money;
constexpr std::int32_t kAllSeats = 0x1FE;

// A new game with eight seated players, each with the bankroll.
void EightPlayers(int bankroll) {
    kv::ResetGameState();
    kv::hooks() = kv::GameHooks{};
    kv::rollServices() = kv::RollServices{};
    kv::SetDefaults();
    kv::GameState& g = kv::gs();
    for (int seat = 1; seat <= 8; ++seat) {
        g.PlayerNames(seat) = "Seat " + std::to_string(seat);
        kv::SetPlayerBankroll(seat, Money::FromWhole(bankroll));
    }
    g.PlayerCount = 8;
}

// Eight seated players with a session's worth of figures in every period column.
void FilledGame() {
    EightPlayers(5000);
    kv::GameState& g = kv::gs();
    std::mt19937 random(11);
    std::uniform_int_distribution<int> count(1, 5000);
    for (int seat = 1; seat <= 8; ++seat)
        g.BankrollSum(seat) = Money::FromWhole(5000) * count(random);
    for (int column = 0; column < kv::kColumns; ++column) {
        g.PlayerRolls(column) = count(random);
        g.RollEventCounts(column, 0) = count(random);
        g.HandsPlayed(column) = count(random) / 10 + 1;
        for (int total = 2; total <= 12; ++total)
            for (int kind = 1; kind <= 3; ++kind) g.PointStats(column, total, kind) = count(random);
        for (int bet = 1; bet <= 93; ++bet) {
            g.BetDecidedStats(column, bet, 1) = Money::FromWhole(count(random));
            g.BetDecidedStats(column, bet, 2) = Money::FromWhole(count(random));
            g.BetWonStats(column, bet, 2) = Money::FromWhole(count(random));
            g.BetLostStats(column, bet, 2) = Money::FromWhole(count(random));
        }
    }
}

void BM_RefreshSummaryEightPlayers(benchmark::State& state) {
    FilledGame();
    kv::SummaryView view;
    for (auto _ : state) {
        kv::ShowSummaryFigures(view, kv::kCurrentSession, kAllSeats);
        benchmark::DoNotOptimize(view);
    }
}

void BM_RefreshHandsEightPlayers(benchmark::State& state) {
    FilledGame();
    kv::HandsView view;
    for (auto _ : state) {
        kv::ShowHandsFigures(view, kv::kAllSessions, kAllSeats, state.range(0) != 0);
        benchmark::DoNotOptimize(view);
    }
}

// A window that shows its figures after every roll, as the summary and hands windows do.
class HeadlessSummary : public kv::OpenWindow {
public:
    void RefreshWindow() override { kv::ShowSummaryFigures(view_, kv::kCurrentSession, kAllSeats); }

private:
    kv::SummaryView view_;
};
class HeadlessHands : public kv::OpenWindow {
public:
    void RefreshWindow() override {
        kv::ShowHandsFigures(view_, kv::kCurrentSession, kAllSeats, true);
    }

private:
    kv::HandsView view_;
};

// Each seat keeps a Pass Line bet of 10 and a Field bet of 5 up, whatever the roll did.
void KeepBets() {
    kv::GameState& g = kv::gs();
    for (int seat = 1; seat <= 8; ++seat) {
        for (const auto& [bet, amount] : {std::pair{43, 10}, std::pair{49, 5}})
            if (g.BetAmount(seat, bet).IsZero()) g.BetAmount(seat, bet) = Money::FromWhole(amount);
        if (g.Bankroll(seat) < Money::FromWhole(1000))
            kv::SetPlayerBankroll(seat, Money::FromWhole(100000));
    }
}

void HyperDrive(benchmark::State& state, bool windowsOpen) {
    EightPlayers(100000);
    kv::InstallRollEngine();
    kv::GameState& g = kv::gs();
    g.Shooter = g.OriginalShooter = 1;
    g.RngType = 1;
    kv::ApplySeed(kv::ProgramGenerators(), 1, 977, g.LcgSeed);
    g.RecordEvents = 0;
    g.HyperDriveActive = -1;
    kv::AfterDecisionsHook() = KeepBets;
    KeepBets();
    HeadlessSummary summary;
    HeadlessHands hands;
    kv::WindowRegistry::Registration a, b;
    if (windowsOpen) {
        a = kv::ports().Windows().Register(summary, "frmSummary", kv::Follows::RollsAndReloads);
        b = kv::ports().Windows().Register(hands, "frmHands", kv::Follows::RollsAndReloads);
    }
    for (auto _ : state) kv::RollDice();
    state.SetItemsProcessed(state.iterations());
    kv::AfterDecisionsHook() = nullptr;
}

void BM_HyperDriveNoStatWindows(benchmark::State& state) { HyperDrive(state, false); }
void BM_HyperDriveSummaryAndHandsOpen(benchmark::State& state) { HyperDrive(state, true); }

BENCHMARK(BM_RefreshSummaryEightPlayers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshHandsEightPlayers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HyperDriveNoStatWindows);
BENCHMARK(BM_HyperDriveSummaryAndHandsOpen);

}  // namespace
