// The script editor's script area on a 5,000-line script with highlight bands: one frame
// of 60 rows (target under 5 ms), the band arrangement with the horizontal scroll range,
// and a character typed into the open editor window with all its handling (the model's
// change and undo step, scrolling and the redrawn frame; target under 5 ms).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QScrollBar>

#include <iterator>
#include <string>
#include <vector>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/editor/script_area.h"
#include "autobet/editor/script_area_view.h"
#include "autobet/editor/script_frame.h"
#include "editor_script.h"
#include "state/defaults.h"
#include "state/game_state.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_script_editor_view";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A script of repeated blocks, with the depths a check leaves and their bands.
void LoadScript(int lineCount) {
    kv::test::LoadEditorScript(lineCount);
    kv::GameState& g = kv::gs();
    g.EditorLineDepth.assign(1, 0);
    const auto& depths = kv::test::kEditorScriptDepth;
    for (int k = 0; k < lineCount; ++k)
        g.EditorLineDepth.push_back(depths[std::size_t(k) % std::size(depths)]);
    g.EditorLineBand.assign(std::size_t(lineCount) + 1, 0);
    kv::editor::ColorArrangeLines(g.EditorLines, g.EditorLineDepth, g.EditorLineBand, lineCount);
}

void FreshGame() {
    App();
    kv::ResetGameState();
    kv::SetDefaults();
    kv::GameState& g = kv::gs();
    g.HighlightScript = -1;
    g.AutoIndent = -1;
    g.AutoBetFormOpen = -1;
    LoadScript(5000);
}

void BM_ScriptFrame60Rows(benchmark::State& state) {
    FreshGame();
    kv::GameState& g = kv::gs();
    kv::Picture buffer(1, 1);
    buffer.SelectFont(kv::ScriptFont(11, false, false));
    const kv::ScriptMetrics metrics = kv::MeasureScriptFont(buffer);
    buffer.Resize(900, 60 * metrics.lineHeight, 0xFFFFFF);
    kv::ScriptFrameInput in;
    in.lines = &g.EditorLines;
    in.depth = &g.EditorLineDepth;
    in.band = &g.EditorLineBand;
    in.lineCount = g.EditorLineCount;
    in.selection = {0, 2530, 20, 2531};
    in.topLine = 2500;
    in.areaWidth = 900;
    in.focused = true;
    kv::CaretColumns caret;
    for (auto _ : state) {
        kv::DrawScriptFrame(buffer, metrics, in, caret);
        benchmark::DoNotOptimize(buffer.GetPixel(10, 10));
    }
}
BENCHMARK(BM_ScriptFrame60Rows)->Unit(benchmark::kMillisecond);

void BM_ColorArrangeAndHsbMax(benchmark::State& state) {
    FreshGame();
    kv::GameState& g = kv::gs();
    for (auto _ : state) {
        kv::editor::ColorArrangeLines(g.EditorLines, g.EditorLineDepth, g.EditorLineBand,
                                      g.EditorLineCount);
        benchmark::DoNotOptimize(kv::editor::HsbScriptMax(g.EditorLines, g.EditorLineCount));
    }
}
BENCHMARK(BM_ColorArrangeAndHsbMax)->Unit(benchmark::kMillisecond);

void BM_TypedCharacterInTheWindow(benchmark::State& state) {
    FreshGame();
    kv::GameState& g = kv::gs();
    g.AutoBetFormOpen = 0;
    g.PlayerNames(1) = "Ann";
    g.ScriptLines(1) = g.EditorLines;
    g.ScriptLineDepth(1) = g.EditorLineDepth;
    g.ScriptLineBand(1) = g.EditorLineBand;
    g.ScriptSelStartY(1) = g.ScriptSelEndY(1) = 2500;
    g.ScriptTopLine(1) = 2480;
    auto* window = kv::ShowAutoBetWindow(nullptr, false);
    QCoreApplication::processEvents();
    // 60 rows of script: the area itself, as the screen here is too low for such a window.
    window->picLoggedBets->resize(900, 60 * window->LineHeight() + window->hsbScript->height());
    window->vsbScript->setPageStep(59);
    window->picLoggedBets->setFocus();
    int typed = 0;
    for (auto _ : state) {
        int key = 'a' + typed % 26;
        window->picLoggedBets_KeyPress(key);
        if (++typed % 60 == 0) {
            int enter = 13;
            window->picLoggedBets_KeyDown(enter, 0);
        }
    }
    state.counters["rows"] =
        static_cast<double>(window->picLoggedBets->height() / window->LineHeight());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_TypedCharacterInTheWindow)->Unit(benchmark::kMillisecond);

}  // namespace
