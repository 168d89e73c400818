// The script editor's model on a 5,000-line script: one typed character with all its
// handling (insertion, the changed flags and the undo step; target under 5 ms), and the
// undo history's memory after 10,000 keys.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <vector>

#include "autobet/editor/editor_model.h"
#include "editor_script.h"
#include "state/defaults.h"
#include "state/game_state.h"

namespace {

namespace ed = kv::editor;

void LoadScript(int lineCount) {
    kv::test::LoadEditorScript(lineCount);
    kv::GameState& g = kv::gs();
    // Depths and bands as a check leaves them, so the first key clears them.
    g.EditorLineDepth.assign(std::size_t(lineCount) + 1, 1);
    g.EditorLineBand.assign(std::size_t(lineCount) + 1, 2);
}

struct Editor {
    Editor() {
        kv::ResetGameState();
        kv::SetDefaults();
        kv::gs().PlayerNames(1) = "Ann";
        kv::gs().AutoBetEditPlayer = 1;
        kv::gs().AutoBetFormOpen = -1;
        LoadScript(5000);
        model.Sel() = ed::EditorSelection{10, 2500, 10, 2500};
        model.SaveUndo(true);
    }
    ed::EditorHost host;
    ed::EditorModel model{host};
};

// One key: a letter typed in the middle of the script, or Enter now and then.
void TypeKey(ed::EditorModel& model, int k) {
    if (k % 40 == 39)
        model.KeyDown(ed::kKeyReturn, 0);
    else
        model.KeyPress('a' + k % 26);
}

void BM_TypedCharacter(benchmark::State& state) {
    Editor editor;
    int k = 0;
    for (auto _ : state) TypeKey(editor.model, k++);
    state.counters["undo_MB"] = double(editor.model.History().MemoryBytes()) / 1e6;
}
BENCHMARK(BM_TypedCharacter)->Unit(benchmark::kMillisecond);

void BM_UndoMemoryAfter10000Keys(benchmark::State& state) {
    for (auto _ : state) {
        Editor editor;
        for (int k = 0; k < 10000; ++k) TypeKey(editor.model, k);
        state.counters["undo_MB"] = double(editor.model.History().MemoryBytes()) / 1e6;
        state.counters["undo_steps"] = editor.model.History().Count();
        // What one full copy of the script per key would hold.
        std::size_t script = 0;
        for (const std::string& line : kv::gs().EditorLines)
            script += sizeof(std::string) + line.size();
        state.counters["full_copies_MB"] = double(script) * 10000 / 1e6;
    }
}
BENCHMARK(BM_UndoMemoryAfter10000Keys)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UndoAndRedo(benchmark::State& state) {
    Editor editor;
    for (int k = 0; k < 200; ++k) TypeKey(editor.model, k);
    for (auto _ : state) {
        editor.model.Undo();
        editor.model.Redo();
    }
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMillisecond);

}  // namespace
