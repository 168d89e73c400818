// Speed of the table view: composing the visible table (ShowTable) in a 1920 x 1080
// window with eight seats' checks on it, and painting the hit-test map at the same view.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "state/defaults.h"
#include "state/game_state.h"
#include "table/bet_positions.h"
#include "table/hit_map.h"
#include "table/table_drawing.h"
#include "table/table_view.h"
#include "table/visible_table.h"

namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench_table_view";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// A fitted table with every seat taken and `checks` checks spread over their bets.
void FreshTable(kv::TableView& view, int checks) {
    App();
    kv::ResetGameState();
    kv::InstallTableLayoutHooks();
    kv::SetDefaults();
    kv::GameState& g = kv::gs();
    g.TableFontName = "Arial";
    g.Spotlight = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        g.PlayerNames(seat) = "P" + std::to_string(seat);
        for (int slot = 1; slot <= 4; ++slot) g.RailStacks(seat, slot) = 100 + slot;
    }
    g.PlayerCount = 8;
    kv::SetSpot90Positions();
    kv::SetBetPositions();
    view.pictures.SetTableSize(1920, 1080);
    kv::AutoSizeTable(kv::TableWindowArea{1920, 1080, 0, 0, 0});
    kv::InstallTableView(view);
    static constexpr int kBets[] = {43, 44, 45, 46, 48, 49, 31, 32, 33, 34, 35, 36, 19, 20, 58, 62};
    for (int i = 0; i < checks; ++i) {
        const int seat = 1 + i % 8;
        const int bet = kBets[(i / 8) % 16];
        g.ChipListCount = i + 1;
        g.ChipList(i + 1) = kv::ChipDisplayEntry{seat, bet, 1 + i % 5, g.ChipSpotX(seat, bet),
                                                 g.ChipSpotY(seat, bet) - (i / 128) * 2};
        g.BetAmount(seat, bet) = kv::Money::FromWhole(5);
    }
    kv::DrawTable(view.pictures);
    // Sheets of the check size in place of the sprites, so that every check is copied.
    const int r = g.ChipRadius;
    view.pictures.checks = kv::Picture(2 * r * 8 + 2, 2 * r + 2, kv::RGB(90, 40, 10));
    view.pictures.checks.FillRect(1, 1, 2 * r + 1, 2 * r + 1, 0);
}

void BM_ShowTable1920x1080(benchmark::State& state) {
    App();
    kv::TablePictures pictures;
    kv::TableView view(pictures);
    FreshTable(view, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        kv::ShowTable(view);
        benchmark::DoNotOptimize(pictures.table.GetPixel(960, 540));
    }
    state.counters["checks"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ShowTable1920x1080)->Arg(0)->Arg(200)->Arg(900)->Unit(benchmark::kMillisecond);

void BM_HitMap1920x1080(benchmark::State& state) {
    App();
    kv::TablePictures pictures;
    kv::TableView view(pictures);
    FreshTable(view, 0);
    for (auto _ : state) {
        kv::DrawTableHotspots(pictures);
        benchmark::DoNotOptimize(pictures.hotspots.GetPixel(960, 540));
    }
}
BENCHMARK(BM_HitMap1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
