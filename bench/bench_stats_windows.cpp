// Refreshing the statistics windows after a roll, headless (offscreen): a roll totals
// window of 1600 by 1000 pixels showing the 36 combinations with every column, and a
// roll frequencies window, over a session of seeded rolls; and Hyper-Drive's rolls per
// second with and without both windows open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>

#include <random>
#include <string>
#include <vector>

#include "roll/random_generators.h"
#include "roll/roll_engine.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "stats/roll_counting.h"
#include "stats/roll_freqs_window.h"
#include "stats/roll_totals_window.h"
#include "stats/roll_totals_figures.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_stats_windows";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the program ends without tearing the platform down.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void Session() {
    kv::ResetGameState();
    kv::hooks() = kv::GameHooks{};
    kv::SetDefaults();
    kv::GameState& g = kv::gs();
    g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
    std::mt19937 dice(7);
    std::uniform_int_distribution<int> face(1, 6);
    for (int roll = 0; roll < 100000; ++roll) {
        g.Die1 = face(dice);
        g.Die2 = face(dice);
        g.DiceTotal = g.Die1 + g.Die2;
        kv::CountRoll();
    }
}

template <class W>
W* Open(int width, int height) {
    auto* w = static_cast<W*>(kv::StatsWindow::OpenNew(W::WindowKindOf(), false));
    QCoreApplication::processEvents();
    w->resize(width, height + (w->height() - w->ClientHeight()));
    QCoreApplication::processEvents();
    return w;
}

void BM_RefreshRollTotals(benchmark::State& state) {
    App();
    Session();
    kv::gs().LastDisplayItems = 0x7F;
    auto* w = Open<kv::frmRollTotals>(1600, 1000);
    w->ChooseMode(2);
    for (auto _ : state) w->RefreshWindow();
    state.counters["client_w"] = w->ClientWidth();
    state.counters["client_h"] = w->ClientHeight();
    w->close();
    QCoreApplication::processEvents();
}

void BM_RefreshRollFreqs(benchmark::State& state) {
    App();
    Session();
    auto* w = Open<kv::frmRollFreqs>(800, 600);
    w->cmbFreqNum->setCurrentIndex(w->cmbFreqNum->findText("Any 7"));
    for (auto _ : state) w->RefreshWindow();
    w->close();
    QCoreApplication::processEvents();
}

// Hyper-Drive rolls of eight seated players without bets, with no statistics window and
// with a roll totals and a roll frequencies window open: every roll refreshes both.
void HyperDriveRolls(benchmark::State& state, bool windowsOpen) {
    App();
    kv::ResetGameState();
    kv::hooks() = kv::GameHooks{};
    kv::rollServices() = kv::RollServices{};
    kv::SetDefaults();
    kv::InstallRollEngine();
    kv::GameState& g = kv::gs();
    g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
    for (int seat = 1; seat <= 8; ++seat) g.PlayerNames(seat) = "Player" + std::to_string(seat);
    g.PlayerCount = 8;
    g.Shooter = g.OriginalShooter = 1;
    g.BetNeededToShoot = 0;
    g.RecordEvents = 0;
    g.RngType = 1;
    kv::ApplySeed(kv::ProgramGenerators(), 1, 20240601, g.LcgSeed);
    g.HyperDriveActive = -1;
    std::vector<kv::StatsWindow*> open;
    if (windowsOpen) {
        open.push_back(kv::StatsWindow::OpenNew(kv::frmRollTotals::WindowKindOf(), false));
        open.push_back(kv::StatsWindow::OpenNew(kv::frmRollFreqs::WindowKindOf(), false));
        QCoreApplication::processEvents();
    }
    for (auto _ : state) kv::RollDice();
    state.SetItemsProcessed(state.iterations());
    for (kv::StatsWindow* w : open) w->close();
    QCoreApplication::processEvents();
}

void BM_HyperDriveNoWindows(benchmark::State& state) { HyperDriveRolls(state, false); }
void BM_HyperDriveWithRollStatsWindows(benchmark::State& state) { HyperDriveRolls(state, true); }

BENCHMARK(BM_RefreshRollTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDriveNoWindows);
BENCHMARK(BM_HyperDriveWithRollStatsWindows);
BENCHMARK(BM_RefreshRollFreqs)->Unit(benchmark::kMillisecond);

}  // namespace
