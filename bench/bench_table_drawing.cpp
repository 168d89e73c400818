// Speed of drawing the static table picture: the whole DrawTable in a 1920 x 1080 window
// (the table fitted with its margin), and the layout's line work alone at 1600 pixels wide.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "config/table_colours.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "table/bet_positions.h"
#include "table/table_drawing.h"
#include "table/table_shapes.h"
#include "table/table_view.h"

namespace {

// Each benchmark calls FreshTable, which starts the offscreen application through App and resets
// the shared game state, then sizes its own pictures and sets the table geometry. The timed loop
// holds just the drawing call and one pixel read.
QGuiApplication& App() {
    // Static because QGuiApplication refers to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "bench_table_drawing";
    static char* argv[] = {name, nullptr};
    // Must precede the construction below, which happens on the first call alone.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

void FreshTable() {
    App();
    kv::ResetGameState();
    kv::InstallTableLayoutHooks();
    kv::SetDefaults();
    kv::gs().TableFontName = "Arial";
    kv::gs().Spotlight = 0;
}

void BM_DrawTable1920x1080(benchmark::State& state) {
    FreshTable();
    kv::TablePictures pictures;
    pictures.SetTableSize(1920, 1080);
    kv::SetTableAngle(static_cast<int>(state.range(0)));
    kv::AutoSizeTable(kv::TableWindowArea{1920, 1080, 0, 0, 0});
    for (auto _ : state) {
        kv::DrawTable(pictures);
        // Reading the centre pixel keeps the drawing's result in use.
        benchmark::DoNotOptimize(pictures.build.GetPixel(960, 540));
    }
    state.counters["width"] = kv::gs().TableDrawWidth;
}
BENCHMARK(BM_DrawTable1920x1080)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_LayoutLines1600(benchmark::State& state) {
    FreshTable();
    kv::TablePictures pictures;
    pictures.SetTableSize(1800, 900);
    // Set by hand instead of by AutoSizeTable: from an origin of 100, 1600 pixels end at 1700,
    // leaving 100 free in the 1800-wide picture.
    kv::gs().TableDrawWidth = 1600;
    kv::SetTableAngle(0);
    kv::SetTableScaleProducts();
    kv::gs().TableOriginX = 100;
    kv::gs().TableOriginY = 100;
    for (auto _ : state) {
        kv::DrawLayoutLines(pictures, static_cast<int>(state.range(0)), kv::RGB(255, 255, 255));
        benchmark::DoNotOptimize(pictures.build.GetPixel(900, 450));
    }
}
BENCHMARK(BM_LayoutLines1600)
    ->Arg(kv::kStrokeBuild)
    ->Arg(kv::kFillMask)
    ->Unit(benchmark::kMillisecond);

}  // namespace
