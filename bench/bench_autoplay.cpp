// The Auto-Play window's refresh after a roll with eight players chosen: the view of
// their settings worked out headless (what differs, the options, the 66 working-list
// texts compared with those shown), and the same refresh on the real window offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/auto_play_window.h"
#include "autoplay/autoplay_rules.h"
#include "autoplay/autoplay_view.h"
#include "ports/ports.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "table/seat_commands.h"

namespace {

void SeatEight() {
    kv::ResetGameState();
    kv::hooks() = kv::GameHooks{};
    kv::SetDefaults();
    kv::GameState& g = kv::gs();
    for (int seat = 1; seat <= 8; ++seat) {
        kv::ClearPlayer(seat);
        g.PlayerNames(seat) = "Player" + std::to_string(seat);
    }
    g.PlayerCount = 8;
    g.AutoPlayPlayers = 0x1FE;
    // The players agree on everything but one late working flag and the winning rule
    // of the last player, so that every comparison runs its full length.
    g.WorksOnComeOut(8, 90) = 1 - g.WorksOnComeOut(1, 90);
    g.HandleWinningBets(8) = 3;
}

void BM_AutoPlayRefreshHeadless(benchmark::State& state) {
    SeatEight();
    const std::vector<int> seats = kv::SeatsOfBits(kv::gs().AutoPlayPlayers);
    std::array<std::string, kv::kAutoPlayWorkingBetCount> shown;
    kv::AutoPlayView view;
    for (auto _ : state) {
        kv::ComputeAutoPlayView(seats, kv::gs().AutoPlayPlayers, view);
        const auto bets = kv::AutoPlayWorkingBets();
        const kv::WorkingEndings endings = kv::CurrentWorkingEndings();
        for (std::size_t i = 0; i < bets.size(); ++i) {
            std::string wanted = kv::WorkingEntryText(bets[i], view.workingYes[i], endings);
            if (wanted != shown[i]) shown[i] = std::move(wanted);
        }
        benchmark::DoNotOptimize(view);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutoPlayRefreshHeadless);

// The view alone, without the working-list texts.
void BM_AutoPlayViewOnly(benchmark::State& state) {
    SeatEight();
    const std::vector<int> seats = kv::SeatsOfBits(kv::gs().AutoPlayPlayers);
    kv::AutoPlayView view;
    for (auto _ : state) {
        kv::ComputeAutoPlayView(seats, kv::gs().AutoPlayPlayers, view);
        benchmark::DoNotOptimize(view);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutoPlayViewOnly);

void BM_AutoPlayRefreshWindowOffscreen(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_autoplay";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    SeatEight();
    kv::frmAutoPlay* window = kv::ShowAutoPlayWindow(nullptr, false);
    for (auto _ : state) window->ShowAutoPlayData();
    state.SetItemsProcessed(state.iterations());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_AutoPlayRefreshWindowOffscreen);

}  // namespace
