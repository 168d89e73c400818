// Refreshing the statistics windows after a roll, headless (offscreen): a roll totals
// window of 1600 by 1000 pixels showing the 36 combinations with every column, and a
// roll frequencies window, over a session of seeded rolls; the bankroll graph drawn at
// 1600 by 1000 (a full page, a Page-mode segment, a Scroll-mode roll, the averages), the
// bet results figures of 8 players on 93 bets; rolls per second drawn as Hyper-Drive
// draws them with no window and with each kind of window open, every roll refreshing the
// windows at once as by hand and in Auto-Roll; and Hyper-Drive as the user runs it
// (BM_HyperDriveRun: the eight-seat table of BM_RollsEventsLogOff, started by its switch,
// yielding to the event loop between rolls, stopped by Auto-Stop), the windows composed
// once a frame: no window, each kind alone at 1600 by 1000 pixels, one of each kind. The
// events log window runs with the log recording every class of BM_RollsEventsLogOn, the
// dice roll files window with its file recording every roll; "one of each kind" does both.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "autoplay/auto_play_window.h"
#include "betting_table.h"
#include "clock_qt.h"
#include "logs/events_log_window.h"
#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "roll/dice_roll_file.h"
#include "roll/random_generators.h"
#include "roll/roll_counting.h"
#include "roll/roll_engine.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "rollfiles/dice_roll_files_window.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "stats/bankroll_graph.h"
#include "stats/bankroll_graph_drawing.h"
#include "stats/bankroll_window.h"
#include "stats/bet_results_window.h"
#include "stats/bet_trends_window.h"
#include "stats/check_stacks_window.h"
#include "stats/hands_window.h"
#include "stats/roll_freqs_window.h"
#include "stats/roll_totals_figures.h"
#include "stats/roll_totals_window.h"
#include "stats/summary_window.h"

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

// Rolls of eight seated players without bets, one call of the roll routine each, with no
// statistics window and with windows open: every roll refreshes them at once.
void HyperDriveRolls(benchmark::State& state, std::vector<const kv::StatsWindow::Kind*> kinds) {
    App();
    kv::GameState& g = kv::test::FreshEngineGame();
    g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
    for (int seat = 1; seat <= 8; ++seat) g.PlayerNames(seat) = "Player" + std::to_string(seat);
    g.PlayerCount = 8;
    g.Shooter = g.OriginalShooter = 1;
    g.BetNeededToShoot = 0;
    g.RecordEvents = 0;
    g.RngType = 1;
    kv::ApplySeed(kv::ProgramGenerators(), 1, 20240601, g.LcgSeed);
    g.HyperDriveActive = -1;
    g.LastBetResultsPlayer = 0x1FE;
    g.LastBetResultsBets = std::string(93, 'S');
    g.LastBankrollPlayer = 1;
    std::vector<kv::StatsWindow*> open;
    for (const kv::StatsWindow::Kind* kind : kinds)
        open.push_back(kv::StatsWindow::OpenNew(*kind, false));
    QCoreApplication::processEvents();
    for (auto _ : state) kv::RollDice();
    state.SetItemsProcessed(state.iterations());
    for (kv::StatsWindow* w : open) w->close();
    QCoreApplication::processEvents();
}

void BM_HyperDriveNoWindows(benchmark::State& state) { HyperDriveRolls(state, {}); }
void BM_HyperDriveWithRollStatsWindows(benchmark::State& state) {
    HyperDriveRolls(state, {&kv::frmRollTotals::WindowKindOf(), &kv::frmRollFreqs::WindowKindOf()});
}
void BM_HyperDriveWithBankrollGraph(benchmark::State& state) {
    HyperDriveRolls(state, {&kv::frmBankroll::WindowKindOf()});
}
void BM_HyperDriveWithBetResults(benchmark::State& state) {
    HyperDriveRolls(state, {&kv::frmBetResults::WindowKindOf()});
}
void BM_HyperDriveWithBetTrends(benchmark::State& state) {
    HyperDriveRolls(state, {&kv::frmBetTrends::WindowKindOf()});
}

// A 10,000-roll session of seat 1 in the ring, with its averages.
kv::BankrollGraph GraphSession(int plot) {
    kv::ResetGameState();
    kv::hooks() = kv::GameHooks{};
    kv::SetDefaults();
    kv::GameState& g = kv::gs();
    std::mt19937 walk(11);
    std::uniform_int_distribution<int> step(-30, 30);
    double bankroll = 5000;
    g.BankrollSum(1) = kv::Money::FromWhole(5000);
    for (int r = 1; r <= 10000; ++r) {
        bankroll += step(walk);
        g.BRHistoryPos = g.BRHistoryPos == kv::kGraphRing ? 1 : g.BRHistoryPos + 1;
        g.BRHistory(1, g.BRHistoryPos) = kv::Money::FromDouble(bankroll);
        g.BankrollSum(1) += kv::Money::FromDouble(bankroll);
    }
    g.Bankroll(1) = kv::Money::FromDouble(bankroll);
    g.InvestedBankroll(1) = kv::Money::FromWhole(5000);
    g.RollEventCounts(18, 0) = 10000;
    g.PlayerRolls(1 + 18) = 10000;
    kv::BankrollGraph b;
    b.GraphPlayer = 1;
    b.PlotType = plot;
    b.ShowRefLines = true;
    b.PixelsPerRoll = 1600 / 525.0;
    b.PixelsPerUnit = 1000 / 300.0;
    b.LoadAverages();
    b.AdjustScaleAndTop(true);
    return b;
}

void BM_DrawBRGraph(benchmark::State& state) {
    App();
    kv::BankrollGraph b = GraphSession(0);
    b.GraphStyle = static_cast<int>(state.range(0));
    QImage image(1600, 1000, QImage::Format_RGB32);
    const kv::GraphColours colours;
    for (auto _ : state) {
        kv::DrawGraphPicture(image, b, colours);
        kv::DrawReferenceLine(image, b, 1, colours.ref1);
        kv::DrawReferenceLine(image, b, 2, colours.ref2);
    }
}

void BM_PageSegment(benchmark::State& state) {
    App();
    kv::BankrollGraph b = GraphSession(0);
    b.SetDisplayPtr();
    QImage image(1600, 1000, QImage::Format_RGB32);
    const kv::GraphColours colours;
    int lastStripe = kv::DrawGraphPicture(image, b, colours);
    for (auto _ : state) {
        int stripe = lastStripe - 4;
        kv::DrawGraphSegment(image, b, colours, stripe);
    }
}

// A roll in Scroll mode: the high and low of the span, the reset and the whole picture.
void BM_ScrollRollUpdate(benchmark::State& state) {
    App();
    kv::BankrollGraph b = GraphSession(1);
    QImage image(1600, 1000, QImage::Format_RGB32);
    const kv::GraphColours colours;
    for (auto _ : state) {
        kv::gs().BRAverageHistory(1, kv::gs().BRHistoryPos) =
            kv::BankrollMovingAverage(1, kv::gs().BRHistoryPos, 120);
        b.FigureNewGraphHiLow();
        b.AdjustScaleAndTop(false);
        kv::DrawGraphPicture(image, b, colours);
        kv::DrawReferenceLine(image, b, 1, colours.ref1);
        kv::DrawReferenceLine(image, b, 2, colours.ref2);
    }
}

void BM_LoadAverages525(benchmark::State& state) {
    kv::BankrollGraph b = GraphSession(0);
    b.AverageRolls = 525;
    for (auto _ : state) benchmark::DoNotOptimize(b.LoadAverages());
}

void BM_ShowBetResults8x93(benchmark::State& state) {
    App();
    Session();
    kv::GameState& g = kv::gs();
    std::mt19937 amounts(3);
    std::uniform_int_distribution<int> amount(1, 500);
    for (int seat = 1; seat <= 8; ++seat) {
        g.PlayerNames(seat) = "Player" + std::to_string(seat);
        for (int bet = 1; bet <= 93; ++bet)
            for (int k = 1; k <= 6; ++k) {
                g.BetDecidedStats(seat + 18, bet, k) = kv::Money::FromWhole(amount(amounts));
                g.BetWonStats(seat + 18, bet, k) = kv::Money::FromWhole(amount(amounts));
                g.BetLostStats(seat + 18, bet, k) = kv::Money::FromWhole(amount(amounts));
            }
    }
    g.PlayerCount = 8;
    g.LastBetResultsPlayer = 0x1FE;
    g.LastBetResultsBets = std::string(93, 'S');
    auto* w = Open<kv::frmBetResults>(1600, 1000);
    for (auto _ : state) w->ShowBetResults();
    w->close();
    QCoreApplication::processEvents();
}

// ---- Hyper-Drive as the user runs it

// The kinds of window, in the order of BM_HyperDriveRun's argument 1 to 11; argument 0
// opens none and 12 one of each.
constexpr int kWindowKinds = 11;
constexpr int kEventsLogKind = 9, kDiceRollFilesKind = 10;
// clang-format off
const char* const kKindNames[kWindowKinds] = {"bankroll",   "roll totals",  "roll frequencies", "summary",
                                              "hands",      "bet results",  "bet trends",       "check stacks",
                                              "auto-play",  "events log",   "dice roll files"};
// clang-format on

// A window of kind k (0 to 10) with its inner area 1600 by 1000 pixels.
QMainWindow* OpenKind(int k) {
    QMainWindow* window = nullptr;
    if (k == 8) {
        window = kv::ShowAutoPlayWindow(nullptr, false);
    } else if (k == kEventsLogKind) {
        window = kv::ShowEventsLog(nullptr);
    } else if (k == kDiceRollFilesKind) {
        window = kv::ShowDiceRollFiles(nullptr);
    } else {
        // clang-format off
        const kv::StatsWindow::Kind* kinds[] = {
            &kv::frmBankroll::WindowKindOf(),  &kv::frmRollTotals::WindowKindOf(), &kv::frmRollFreqs::WindowKindOf(),
            &kv::frmSummary::WindowKindOf(),   &kv::frmHands::WindowKindOf(),      &kv::frmBetResults::WindowKindOf(),
            &kv::frmBetTrends::WindowKindOf(), &kv::frmCheckStacks::WindowKindOf()};
        // clang-format on
        window = kv::StatsWindow::OpenNew(*kinds[k], false);
    }
    QCoreApplication::processEvents();
    const int inner =
        window->centralWidget() != nullptr ? window->centralWidget()->height() : window->height();
    window->resize(1600, 1000 + window->height() - inner);
    QCoreApplication::processEvents();
    return window;
}

// The events log records every class but the check stacks, into a fresh log.
void RecordEventsLog(const std::filesystem::path& folder) {
    kv::GameState& g = kv::gs();
    g.EventsLogFileName = (folder / "Events Log.txt").string();
    std::filesystem::remove(g.EventsLogFileName);
    std::filesystem::remove(folder / "Events Log.ref");
    kv::InstallEventsLogWindow();
    g.RecordEvents = -1;
    g.RecordRolls = g.RecordBetChanges = g.RecordPassesMisses = g.RecordBankrollChanges =
        g.RecordShooterChanges = g.RecordBetsWon = g.RecordBetsLost = -1;
}

// A fresh dice roll file records every roll.
void RecordRollFile(const std::filesystem::path& folder) {
    kv::GameState& g = kv::gs();
    const std::filesystem::path file = folder / "run.rol";
    std::filesystem::remove(file);
    kv::InstallDiceRollFilesWindow();
    g.DiceRollFileName = file.string();
    kv::OpenNewOrExistingDiceRollFile();
    g.RollFileNextRoll = 1;
    g.RecorderMode = 1;
}

constexpr std::int32_t kRunRolls = 200'000;

void BM_HyperDriveRun(benchmark::State& state) {
    App();
    kv::GameState& g = kv::test::FreshEngineGame();
    g.TwipsPerPixelX = g.TwipsPerPixelY = 15;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "kv_bench_stats_windows";
    std::filesystem::create_directories(folder);
    g.ProgramFolder = folder.string() + "/";
    g.RecordEvents = 0;
    const kv::Money bankroll = kv::Money::FromWhole(1000000);
    kv::test::SeatEightPlayers(bankroll, 20240601);
    kv::AfterDecisionsHook() = kv::test::KeepTableBetsUp;
    kv::test::KeepTableBetsUp();
    // Every window shows all eight players (the graph and the one-player windows the first).
    g.LastSummaryPlayer = g.LastHandsPlayer = g.LastBetResultsPlayer = g.LastRollTotalsPlayer =
        0x1FE;
    g.AutoPlayPlayers = 0x1FE;
    g.LastBetResultsBets = std::string(93, 'S');
    g.LastBankrollPlayer = g.LastBetTrendsPlayer = g.LastCSPlayer = 1;
    g.RollThrottle = 0;
    g.AutoStopRolls = kv::Money::FromWhole(kRunRolls);
    kv::ports().SetClock(std::make_unique<kv::QtClockPort>());
    const int shown = static_cast<int>(state.range(0));
    const auto opens = [shown](int k) { return shown == kWindowKinds + 1 || shown == k + 1; };
    if (opens(kEventsLogKind)) RecordEventsLog(folder);
    if (opens(kDiceRollFilesKind)) RecordRollFile(folder);
    std::vector<QPointer<QMainWindow>> open;
    for (int k = 0; k < kWindowKinds; ++k)
        if (opens(k)) open.emplace_back(OpenKind(k));
    state.SetLabel(shown == 0             ? "no window"
                   : shown > kWindowKinds ? "one of each kind"
                                          : kKindNames[shown - 1]);
    for (auto _ : state) {
        // One run, from the switch to Auto-Stop.
        kv::ToggleAutoRoll();
        for (int seat = 1; seat <= 8; ++seat)
            if (g.Bankroll(seat) < bankroll) kv::SetPlayerBankroll(seat, bankroll);
    }
    state.SetItemsProcessed(state.iterations() * kRunRolls);
    if (g.StoppedByPlayer != 0) state.SkipWithError("a bankroll reached the limit");
    if (g.RollEventCounts(18, 0) != state.iterations() * kRunRolls)
        state.SkipWithError("a run stopped early");
    for (QPointer<QMainWindow>& w : open)
        if (w) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kv::ports().SetClock(nullptr);
    kv::AfterDecisionsHook() = nullptr;
    if (!g.DiceRollFileName.empty()) {
        kv::CloseDiceRollFile();
        g.DiceRollFileName.clear();
        g.RecorderMode = 0;
    }
    g.RecordEvents = 0;
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_HyperDriveRun)
    ->DenseRange(0, kWindowKinds + 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RefreshRollTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDriveNoWindows);
BENCHMARK(BM_HyperDriveWithRollStatsWindows);
BENCHMARK(BM_RefreshRollFreqs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperDriveWithBankrollGraph);
BENCHMARK(BM_HyperDriveWithBetResults);
BENCHMARK(BM_HyperDriveWithBetTrends);
BENCHMARK(BM_DrawBRGraph)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageSegment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollRollUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAverages525)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowBetResults8x93)->Unit(benchmark::kMicrosecond);

}  // namespace
