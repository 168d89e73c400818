// Dice roll files of 10,000,000 rolls: the block moves of editing (one-roll insert,
// delete at roll 1, paste and cut of 1,000,000 rolls), the text export and import of
// 1,000,000 rolls, a paint of the roll list at roll 5,000,000 and a thumb drag across
// the file in 100 steps.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ports/ports.h"
#include "roll/dice_roll_file.h"
#include "rollfiles/dice_roll_files_window.h"
#include "rollfiles/roll_file_commands.h"
#include "rollfiles/roll_list.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace {

constexpr std::int32_t kRolls = 10'000'000;
constexpr std::int32_t kBlock = 1'000'000;

// Qt allows one application object per process, so both window benchmarks share this one. It keeps
// references to argc and argv, which is why they are static too. The platform has to be set before
// the object is built, and a value already in the environment wins.
QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_roll_files";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

std::string Folder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "kv_bench_roll_files";
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

// Writes one byte per roll in blocks of 65,536, so 10,000,000 rolls take 153 writes, the last of
// 38,528 bytes. The dice follow from the roll's index in the whole file, not in the block: index 0
// gives 1 and 1, index 7 gives 2 and 2, and the pattern repeats after 36 rolls.
void WriteRolls(const std::string& path, std::int32_t count) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::string block(1 << 16, '\0');
    for (std::int32_t done = 0; done < count;) {
        const auto n =
            std::min<std::int32_t>(count - done, static_cast<std::int32_t>(block.size()));
        for (std::int32_t i = 0; i < n; ++i)
            block[static_cast<std::size_t>(i)] =
                static_cast<char>(kv::DiceRollByte((done + i) % 6 + 1, (done + i) / 6 % 6 + 1));
        std::fwrite(block.data(), 1, static_cast<std::size_t>(n), f);
        done += n;
    }
    std::fclose(f);
}

// A fresh game with the 10,000,000-roll file open as in the window.
void OpenBigFile() {
    // Closed first, because an earlier benchmark may have left the file open and it is about to be
    // rewritten from scratch. That rewrite also discards earlier edits, so no benchmark depends on
    // the one before.
    kv::CloseDiceRollFile();
    kv::ResetGameState();
    kv::hooks() = kv::GameHooks{};
    kv::SetDefaults();
    kv::GameState& g = kv::gs();
    g.ProgramFolder = Folder();
    g.DiceRollFileName = g.ProgramFolder + "big.rol";
    WriteRolls(g.DiceRollFileName, kRolls);
    g.RollFileNextRoll = g.RollFileAnchor = 1;
    kv::rollListView() = kv::RollListView{};
    kv::rollListView().rows = 30;
    kv::LoadRollFileCounters();
}

// Both ends belong to the selection: 1000 to 1000 + kBlock - 1 covers exactly 1,000,000 rolls, and
// equal ends stand for a single roll.
void Select(std::int32_t anchor, std::int32_t next) {
    kv::gs().RollFileAnchor = anchor;
    kv::gs().RollFileNextRoll = next;
}

void BM_InsertOneRollMidFile(benchmark::State& state) {
    OpenBigFile();
    kv::gs().RollEntryMode = 0;
    for (auto _ : state) {
        Select(kRolls / 2, kRolls / 2);
        kv::EnterRoll(3, 4);
        // Taking the new roll out again is not timed; it keeps the file from growing with the
        // number of iterations.
        state.PauseTiming();
        Select(kRolls / 2, kRolls / 2);
        kv::DeleteRolls();
        state.ResumeTiming();
    }
}

void BM_DeleteRollOne(benchmark::State& state) {
    OpenBigFile();
    for (auto _ : state) {
        Select(1, 1);
        kv::DeleteRolls();
        state.PauseTiming();
        Select(1, 1);
        kv::gs().RollEntryMode = 0;
        // The file's first roll is 1 and 1, so entering that pair puts back what was deleted.
        kv::EnterRoll(1, 1);
        state.ResumeTiming();
    }
}

void BM_CutAndPasteMillion(benchmark::State& state) {
    OpenBigFile();
    for (auto _ : state) {
        Select(1000, 1000 + kBlock - 1);
        kv::CutRolls();
        // Pasting where the block was cut restores the file, so no untimed repair is needed and
        // the time of an iteration covers both moves.
        Select(1000, 1000);
        kv::PasteRolls();
    }
    state.counters["moves"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()));
}

void BM_TextExportMillion(benchmark::State& state) {
    OpenBigFile();
    const std::string out = Folder() + "out.txt";
    for (auto _ : state) {
        Select(1, kBlock);
        kv::CopyDiceRollsToTextFile(out);
    }
}

void BM_TextImportMillion(benchmark::State& state) {
    OpenBigFile();
    const std::string text = Folder() + "in.txt";
    {
        std::FILE* f = std::fopen(text.c_str(), "wb");
        // Mixes both separators, a line break after even indexes and a space after odd ones:
        // 3,500,000 bytes for the 1,000,000 rolls. Binary mode keeps the line breaks as written.
        for (std::int32_t i = 0; i < kBlock; ++i) std::fputs(i % 2 ? "34 " : "56\r\n", f);
        std::fclose(f);
    }
    for (auto _ : state) {
        Select(5, 5);
        kv::PasteRollsFromTextFile(text);
        state.PauseTiming();
        // The import went in at roll 5, so its rolls are 5 to 1,000,004.
        Select(5, 5 + kBlock - 1);
        kv::DeleteRolls();
        state.ResumeTiming();
    }
}

void BM_ListPaintMidFile(benchmark::State& state) {
    App();
    OpenBigFile();
    kv::gs().RollListDisplay = 31 & ~8;  // multi-column, the fuller picture
    Select(kRolls / 2, kRolls / 2);
    kv::InstallDiceRollFilesWindow();
    kv::frmDiceRollFiles* w = kv::ShowDiceRollFiles(nullptr);
    w->resize(1200, 900);
    QCoreApplication::processEvents();
    kv::rollListView().top = kRolls / 2;
    // Calls the paint handler directly, so the event loop adds nothing to the time.
    for (auto _ : state) w->picDiceRolls_Paint();
    kv::HideDiceRollFiles();
    QCoreApplication::processEvents();
}

void BM_ThumbDrag100Steps(benchmark::State& state) {
    App();
    OpenBigFile();
    kv::InstallDiceRollFilesWindow();
    kv::frmDiceRollFiles* w = kv::ShowDiceRollFiles(nullptr);
    w->resize(900, 700);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // One iteration is all 100 steps, with thumb positions from 300 to 30,000, so a single
        // scroll and paint costs a hundredth of the reported time.
        for (int step = 1; step <= 100; ++step) {
            kv::ScrollThumb(kv::rollListView(), step * 300);
            w->picDiceRolls_Paint();
        }
    }
    kv::HideDiceRollFiles();
    QCoreApplication::processEvents();
}

BENCHMARK(BM_InsertOneRollMidFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteRollOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutAndPasteMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextExportMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextImportMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListPaintMidFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThumbDrag100Steps)->Unit(benchmark::kMillisecond);

}  // namespace
