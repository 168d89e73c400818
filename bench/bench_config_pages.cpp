// The Advantage tab painted offscreen (every visible row figured afresh, as a drag of
// its scroll bar repaints) and the advantage printout drawn on a recording printer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QScrollBar>

#include <cmath>
#include <memory>

#include "config/advantage_page.h"
#include "config/configure_host.h"
#include "ports/recording_print_device.h"
#include "rules/advantage_printout.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_config_pages";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

class BenchHost : public kv::ConfigureHost {
public:
    void ShowTab() override {}
    void FocusControl(const std::string&, int) override {}
    bool SettingControls() const override { return setting_; }
    void SetSettingControls(bool on) override { setting_ = on; }
    int PayoffRowHeight() const override {
        return static_cast<int>(std::nearbyint(QFontMetricsF(kv::WindowFont(11, false)).height() + 2));
    }
    double BaseFontPoints() const override { return 11; }
    void DrawSelectedChecks() override {}

private:
    bool setting_ = false;
};

void FreshGame() {
    kv::ResetGameState();
    kv::SetDefaults();
    kv::gs().BaseFontSize = 11;
}

// One paint of the page at the window's usual size, 20 rows shown.
void PaintAdvantageTab(benchmark::State& state) {
    App();
    FreshGame();
    kv::gs().ShowMiscData = state.range(0) != 0 ? -1 : 0;
    BenchHost host;
    kv::AdvantagePage page(nullptr, host);
    page.resize(600, 430);
    page.SetSizes();
    page.Fill();
    QImage image(page.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        page.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["rows"] = page.vsbAdvantage->pageStep() + 1;
}
BENCHMARK(PaintAdvantageTab)->Arg(0)->Arg(1)->ArgName("misc")->Unit(benchmark::kMillisecond);

// The whole one-page printout, 93 rows of ten figures.
void PrintAdvantageTable(benchmark::State& state) {
    FreshGame();
    kv::RecordingPrintDevice printer;
    for (auto _ : state) {
        printer.ClearOps();
        kv::PrintAdvantageTable(printer);
        printer.EndDoc();
        benchmark::DoNotOptimize(printer.Ops().data());
    }
}
BENCHMARK(PrintAdvantageTable)->Unit(benchmark::kMillisecond);

}  // namespace
