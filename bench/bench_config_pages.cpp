// The Advantage tab painted offscreen (every visible row figured afresh, as a drag of
// its scroll bar repaints) and the advantage printout drawn on a recording printer; the
// rebalancing of one probability entry by kind of cell, an entry on the Probability
// tab with its grid redrawn, and one scroll step of the bet payoff grid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QScrollBar>

#include <cmath>
#include <memory>

#include "config/advantage_page.h"
#include "config/configure_host.h"
#include "config/page_metrics.h"
#include "config/payoffs_page.h"
#include "config/probability_page.h"
#include "config/probability_table.h"
#include "ports/recording_print_device.h"
#include "rules/advantage_printout.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/probability_file.h"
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
        return static_cast<int>(
            std::nearbyint(QFontMetricsF(kv::WindowFont(11, false)).height() + 2));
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

// One entry on a fair table: 0 a total, 1 a die face in percentage dice, 2 a die face
// in free form (a total locked), 3 a combination under a locked total and face.
void RebalanceEntry(benchmark::State& state) {
    FreshGame();
    kv::ProbabilityMatrix fair = kv::gs().ProbMatrix;
    kv::UnlockAllProbabilityCells(fair);
    const int kind = static_cast<int>(state.range(0));
    if (kind >= 2) fair.Flags(6, 1) = kv::kCellLocked;
    if (kind == 3) fair.Flags(12, 2) = kv::kCellLocked;
    const int column = kind == 0 ? 1 : kind == 3 ? 2 : 4;
    const int row = kind == 0 ? 6 : kind == 3 ? 6 : 12;
    for (auto _ : state) {
        kv::ProbabilityMatrix m = fair;
        benchmark::DoNotOptimize(kv::RebalanceProbabilityCell(m, column, row, 15000, true, 0, 36));
        benchmark::DoNotOptimize(m.v.v.data());
    }
}
BENCHMARK(RebalanceEntry)->DenseRange(0, 3)->ArgName("branch")->Unit(benchmark::kMicrosecond);

// An entry typed on the Probability tab and committed: the table rebalanced, every cell
// drawn again and the editor reloaded.
void ProbabilityEntryWithRedraw(benchmark::State& state) {
    App();
    FreshGame();
    BenchHost host;
    kv::ProbabilityPage page(nullptr, host);
    page.resize(600, 500);
    page.Fill();
    page.SetSizes(kv::PageMetricsFor(host.BaseFontPoints(), page.width()));
    page.PressCell(1, 6);
    bool high = false;
    for (auto _ : state) {
        high = !high;
        page.txtPercent->setText(high ? QStringLiteral("20") : QStringLiteral("15"));
        page.CommitEntry();
        benchmark::DoNotOptimize(page.image.bits());
    }
}
BENCHMARK(ProbabilityEntryWithRedraw)->Unit(benchmark::kMillisecond);

// One step of the bet payoff grid's scroll bar: the editor follows its row and the 21
// visible rows are drawn again.
void PayoffGridScrollStep(benchmark::State& state) {
    App();
    FreshGame();
    BenchHost host;
    kv::PayoffsPage page(nullptr, host);
    page.resize(600, 500);
    page.SetSizes();
    page.Fill();
    int value = 1;
    for (auto _ : state) {
        value = value >= 102 ? 1 : value + 1;
        page.vsbPayoffs->setValue(value);
        benchmark::DoNotOptimize(page.picBetPayoffs->image.bits());
    }
}
BENCHMARK(PayoffGridScrollStep)->Unit(benchmark::kMillisecond);

}  // namespace
