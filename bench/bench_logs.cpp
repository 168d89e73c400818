// The two logs at size: the index of a 1,000,000-line events log, a page read through
// the index at any top line (and drawn), and the sessions statistics over 100,000
// sessions.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "logs/events_log_window.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "state/defaults.h"
#include "state/events_log_index.h"
#include "state/game_state.h"

namespace {

// create_directories accepts a folder that already exists, so each caller can write into the
// returned path at once.
std::filesystem::path Folder() {
    const auto folder = std::filesystem::temp_directory_path() / "kv_bench_logs";
    std::filesystem::create_directories(folder);
    return folder;
}

// A log of `lines` lines shaped like a long Hyper-Drive run.
std::string MakeEventsLog(int lines) {
    // A log left by an earlier call or run is reused when its index is there too, which spares
    // rewriting it each time the benchmark is entered. The line count is not compared, so after
    // changing it or the line shapes the old files must be deleted.
    const std::string path = (Folder() / "Events Log.txt").string();
    if (std::filesystem::exists(path) && std::filesystem::exists(kv::EventsLogIndexFor(path)))
        return path;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string text;
    for (int i = 1; i <= lines; ++i) {
        switch (i % 4) {
            case 0:
                text += " Roll #" + std::to_string(i / 4) + ":  7 (3.4) from RNG #1\r\n";
                break;
            case 1:
                text += "    Bankroll:\r\n";
                break;
            case 2:
                text += "      Player " + std::to_string(i % 8 + 1) + " won $10 on Pass Line\r\n";
                break;
            default:
                text += "      Player " + std::to_string(i % 8 + 1) +
                        " increased to $1234.5 ($10 gain)\r\n";
                break;
        }
        // Text goes out in blocks of about 1 MiB, so the whole log is not held in memory.
        if (text.size() > (1 << 20)) {
            out << text;
            text.clear();
        }
    }
    out << text;
    // The stream is closed before indexing so that its buffered tail is in the file when the index
    // is built.
    out.close();
    kv::BuildEventsLogRef(path);
    return path;
}

void BM_IndexMillionLineLog(benchmark::State& state) {
    const std::string log = MakeEventsLog(1000000);
    for (auto _ : state) kv::BuildEventsLogRef(log);
    state.counters["lines"] = static_cast<double>(kv::EventsLogLineCount(log));
}
BENCHMARK(BM_IndexMillionLineLog)->Unit(benchmark::kMillisecond);

void BM_EventsLogPageAtAnyTopLine(benchmark::State& state) {
    const std::string log = MakeEventsLog(1000000);
    std::mt19937 random(5);
    for (auto _ : state) {
        // The remainder is 0 to 999999, so top is 1 to 1000000. The fixed seed repeats the same
        // tops in every run; above 999941 fewer than 60 lines remain.
        const auto top = static_cast<std::int32_t>(1 + random() % 1000000);
        benchmark::DoNotOptimize(kv::ReadEventsLogLines(log, top, 60));
    }
}
BENCHMARK(BM_EventsLogPageAtAnyTopLine)->Unit(benchmark::kMicrosecond);

// A page read through the index and drawn as the window shows it (offscreen).
void BM_EventsLogPageDrawn(benchmark::State& state) {
    // Must come before the application object is constructed, which is when Qt chooses its
    // platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_logs";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    const std::string log = MakeEventsLog(1000000);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(9);
    std::mt19937 random(9);
    QImage page;
    for (auto _ : state) {
        const auto top = static_cast<std::int32_t>(1 + random() % 1000000);
        kv::DrawEventsLogPage(page, kv::ReadEventsLogLines(log, top, 40), font, 900, 600, 0);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_EventsLogPageDrawn)->Unit(benchmark::kMicrosecond);

void BM_UpdateSessionsLog100k(benchmark::State& state) {
    kv::ResetGameState();
    kv::SetDefaults();
    const std::string path = (Folder() / "hundred thousand.slg").string();
    {
        // The file is a 256-byte header and 100000 records of 256 bytes, 25,600,256 bytes in all.
        // The enclosing block closes the stream before the statistics read it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const kv::RecordBytes header = kv::SessionsLogHeader(100000);
        out.write(reinterpret_cast<const char*>(header.bytes.data()), 256);
        std::mt19937_64 random(11);
        for (int i = 0; i < 100000; ++i) {
            kv::CurrencyRecord r;
            // Raw values run from -10000000 to 9999999. The remainder is made signed before the
            // subtraction; in unsigned arithmetic a small one would wrap to a huge number.
            for (int f = 0; f < kv::kSessionFields; ++f)
                r.Set(f, kv::Money::FromRaw(static_cast<std::int64_t>(random() % 20000000) -
                                            10000000));
            out.write(reinterpret_cast<const char*>(r.bytes.data()), 256);
        }
    }
    kv::SessionsStatsInput input;
    input.path = path;
    input.stat = 8;
    kv::sessionsView().SessionsBarWidth = 5;
    for (auto _ : state) benchmark::DoNotOptimize(kv::ComputeSessionsStats(input));
}
BENCHMARK(BM_UpdateSessionsLog100k)->Unit(benchmark::kMillisecond);

}  // namespace
