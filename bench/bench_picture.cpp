// Speed of the Picture operations that table drawing leans on: flood fills of large
// regions and whole-picture block transfers.
#include "picture.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

using kv::Picture;
using kv::RGB;

// Text and fonts need an application object; fills and blits do not, but one is made so
// that every Picture operation is safe here.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench_picture";
    static char* argv[] = {name, nullptr};
    // Set ahead of the static application below, whose constructor reads it on the first call;
    // later calls reuse that object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

void BM_SurfaceFill2000(benchmark::State& state) {
    App();
    Picture pic(2000, 2000, 0);
    int round = 0;
    for (auto _ : state) {
        // Alternate the colours so that every round paints all four million pixels.
        const kv::ColorRef from = (round % 2) == 0 ? 0 : RGB(200, 0, 0);
        const kv::ColorRef to = (round % 2) == 0 ? RGB(200, 0, 0) : 0;
        pic.SelectBrush(kv::CreateSolidBrush(to));
        benchmark::DoNotOptimize(pic.ExtFloodFill(1000, 1000, from, kv::FLOODFILLSURFACE));
        // Must advance once per fill: the next round's from colour has to be the one just painted,
        // or the fill finds nothing to replace at its starting point.
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * 2000LL * 2000LL);
}
BENCHMARK(BM_SurfaceFill2000)->Unit(benchmark::kMillisecond);

void BM_BorderFill2000(benchmark::State& state) {
    App();
    Picture pic(2000, 2000, 0);
    pic.SelectPen(kv::CreatePen(kv::PS_SOLID, 1, RGB(255, 255, 255)));
    // The null brush keeps the ellipse to its white outline; the blue brush is chosen only
    // afterwards, for the fill.
    pic.SelectBrush(kv::NullBrush());
    pic.Ellipse(0, 0, 2000, 2000);
    pic.SelectBrush(kv::CreateSolidBrush(RGB(0, 0, 200)));
    for (auto _ : state) {
        // This fill spreads until it meets white, whatever colour lies inside, so repainting blue
        // over blue needs no alternating colours.
        benchmark::DoNotOptimize(pic.FloodFill(1000, 1000, RGB(255, 255, 255)));
    }
}
BENCHMARK(BM_BorderFill2000)->Unit(benchmark::kMillisecond);

void BM_BitBlt(benchmark::State& state) {
    App();
    const int w = static_cast<int>(state.range(0));
    // Integer division: width 1920 gives 1080, and 5000 gives 2812.
    const int h = w * 9 / 16;
    Picture src(w, h, RGB(10, 120, 40));
    Picture dst(w, h, RGB(200, 200, 200));
    const kv::RasterOp ops[] = {kv::SRCCOPY, kv::SRCAND, kv::SRCINVERT, kv::SRCPAINT};
    const kv::RasterOp op = ops[state.range(1)];
    for (auto _ : state) {
        // dst is not restored between rounds. Its red value 200 stays 8 after SRCAND with 10 and
        // 202 after SRCPAINT, while SRCINVERT swaps it between 194 and 200.
        benchmark::DoNotOptimize(dst.BitBlt(0, 0, w, h, src, 0, 0, op));
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_BitBlt)
    ->ArgsProduct({{1920, 5000}, {0, 1, 2, 3}})
    ->ArgNames({"width", "op"})
    ->Unit(benchmark::kMillisecond);

void BM_StrokeAndFillRoundedPath(benchmark::State& state) {
    App();
    Picture pic(2500, 1200, 0);
    pic.SelectPen(kv::CreatePen(kv::PS_SOLID, 1, RGB(255, 255, 255)));
    pic.SelectBrush(kv::CreateSolidBrush(RGB(20, 120, 60)));
    // Each arc goes clockwise from its first radial point to its second, a quarter turn; the other
    // direction would take the remaining three quarters.
    pic.SetArcDirection(kv::AD_CLOCKWISE);
    for (auto _ : state) {
        // The path is built anew in every round because StrokeAndFillPath uses it up.
        pic.BeginPath();
        pic.MoveTo(400, 10);
        // ArcTo first draws a line from the current point to the arc's start, here (400, 10) to
        // (2290, 10), which gives the straight sides. CloseFigure adds the last piece, from (210,
        // 10) back to (400, 10).
        pic.ArcTo(2090, 10, 2491, 411, 2290, 10, 2490, 210);
        pic.ArcTo(2090, 790, 2491, 1191, 2490, 990, 2290, 1190);
        pic.ArcTo(10, 790, 411, 1191, 210, 1190, 10, 990);
        pic.ArcTo(10, 10, 411, 411, 10, 210, 210, 10);
        pic.CloseFigure();
        pic.EndPath();
        benchmark::DoNotOptimize(pic.StrokeAndFillPath());
    }
}
BENCHMARK(BM_StrokeAndFillRoundedPath)->Unit(benchmark::kMillisecond);

}  // namespace
