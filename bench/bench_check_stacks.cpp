// The check stacks windows, headless (offscreen): drawing a full grid of 100 rows at
// 2 points, and typed keys in a value cell with two windows open on the same seat (each
// key stores the cell, takes an undo snapshot and redraws both windows).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "stats/check_stacks_window.h"

namespace {

// QApplication keeps references to argc and argv, so both are static. The platform variable has to
// be set before the constructor reads it; later calls return the same object, which is not
// deleted.
QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_check_stacks";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void Game() {
    kv::ResetGameState();
    kv::hooks() = kv::GameHooks{};
    kv::SetDefaults();
    kv::GameState& g = kv::gs();
    g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
    g.PlayerNames(1) = "Ann";
    g.PlayerCount = 1;
    g.LastCSPlayer = 1;
    g.CheckStacksFontSize = 2;
    for (int n = 0; n < 100; ++n) {
        // Stack n of seat 1 is kept at bet index 100 + n, so the rows fill 100 to 199. The amounts
        // run from -1500 to 2163 and change sign between n = 40 (-20) and n = 41 (17).
        g.BetAmount(1, 100 + n) = kv::Money::FromWhole(n * 37 - 1500);
        g.CheckStackNames(1, n) = "Stack number " + std::to_string(n);
    }
}

kv::frmCheckStacks* Open(int width, int height) {
    auto* w = static_cast<kv::frmCheckStacks*>(
        kv::StatsWindow::OpenNew(kv::frmCheckStacks::WindowKindOf(), false));
    QCoreApplication::processEvents();
    // resize() sets the whole height, so whatever the window has beyond its client area is added;
    // the client area then gets the height asked for.
    w->resize(width, height + (w->height() - w->ClientHeight()));
    QCoreApplication::processEvents();
    return w;
}

void BM_CheckStacksFullGrid(benchmark::State& state) {
    App();
    Game();
    kv::frmCheckStacks* w = Open(700, 640);
    for (auto _ : state) {
        w->ForgetDrawnGrid();
        w->ShowCheckStacks();
    }
    state.counters["rows_fitting"] = w->picCheckStacks->height() / w->LineHeight;
    w->close();
    QCoreApplication::processEvents();
}

void BM_CheckStacksTypedKeys(benchmark::State& state) {
    App();
    Game();
    kv::frmCheckStacks* one = Open(700, 640);
    kv::frmCheckStacks* two = Open(700, 640);
    // Subtracting the picture's left edge turns the label's position into one inside the picture;
    // 5 more lands within the column.
    one->ChooseCell(one->lblValue->x() - one->picCheckStacks->x() + 5, 1);
    const QString digits = QStringLiteral("1234567890");
    int i = 0;
    for (auto _ : state) {
        // i runs on across iterations. As 1000 is a multiple of both 8 and 10, each batch sends
        // the same texts: 1 2 3 4, four Backspaces, then 9 0 1 2 and so on.
        for (int k = 0; k < 1000; ++k, ++i) {
            // Four digits typed, then taken back with Backspace, over and over.
            const bool back = i % 8 >= 4;
            const QString text = back ? QStringLiteral("\b") : QString(digits[i % 10]);
            QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backspace : Qt::Key_0 + (i % 10),
                            Qt::NoModifier, text);
            // sendEvent returns only after the key has been handled, so its work falls inside the
            // timing and the event can live on the stack.
            QApplication::sendEvent(one->txtCheckStack, &press);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["undo_snapshots"] = one->Undo.Count();
    one->close();
    two->close();
    QCoreApplication::processEvents();
}

BENCHMARK(BM_CheckStacksFullGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckStacksTypedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
