// The table window while a script runs: "Auto-Betting" (or "Hot-Key" for a hot key's
// script) in large type in the middle of the table, gone when the run ends.
#include <gtest/gtest.h>
#include <QImage>
#include <QString>

#include <cstdlib>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "autobet/compiler_game_link.h"
#include "state/game_state.h"
#include "table/table_pictures.h"
#include "table_window_fixture.h"

namespace kv {
namespace {

class AutoBetCaptionWindow : public test::TableWindowGame {
protected:
    void TearDown() override {
        autobet::autoBetStepSeams() = autobet::AutoBetStepSeams{};
        TableWindowGame::TearDown();
    }
    // Runs the compiled program and returns the table as it stood just before the run
    // ended (at its closing pause).
    QImage RunAndCapture() {
        QImage during;
        autobet::autoBetStepSeams().Pause = [&](std::int64_t) {
            during = table->tablePictures().table.Image().copy();
        };
        autobet::RunAutoBets();
        return during;
    }
    // Pixels of the middle of the table that differ between two pictures.
    static long long Differing(const QImage& a, const QImage& b) {
        long long n = 0;
        const int x0 = a.width() / 4, x1 = 3 * a.width() / 4, y0 = a.height() / 3,
                  y1 = 2 * a.height() / 3;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) ++n;
        return n;
    }
    static void Save(const QImage& image, const char* name) {
        if (const char* folder = std::getenv("KV_TABLE_RENDERS")) {
            EXPECT_TRUE(image.save(QString::fromUtf8(folder) + "/" + name));
        }
    }
};

TEST_F(AutoBetCaptionWindow, ShowsAutoBettingWhileTheScriptsRun) {
    GameState& g = gs();
    g.ScriptLines(1) = {"", "csn1 = \"ran\""};
    g.AutoBetActive(1) = g.AutoBetActive(0) = -1;
    autobet::CompileALLAutobetsForGame();
    ASSERT_NE(g.AutoBetsCompiled, 0);
    const QImage before = table->tablePictures().table.Image().copy();
    const QImage during = RunAndCapture();
    const QImage after = table->tablePictures().table.Image().copy();
    ASSERT_FALSE(during.isNull());
    EXPECT_EQ(g.CheckStackNames(1, 1), "ran");
    EXPECT_GT(Differing(before, during), 500);
    EXPECT_LT(Differing(before, after), 50);
    Save(during, "auto_betting.png");
}

TEST_F(AutoBetCaptionWindow, ShowsHotKeyForAHotKeysScript) {
    GameState& g = gs();
    g.ScriptLines(0) = {"", "csn2 = \"hot\""};
    g.HotKeyRunning = -1;
    ASSERT_TRUE(autobet::CompileHotKeyScriptForGame());
    const QImage during = RunAndCapture();
    g.HotKeyRunning = 0;
    ASSERT_FALSE(during.isNull());
    EXPECT_EQ(g.CheckStackNames(1, 2), "hot");
    Save(during, "hot_key.png");
    // A different caption from the scripts' own.
    g.ScriptLines(1) = {"", "csn1 = 1"};
    g.AutoBetActive(1) = g.AutoBetActive(0) = -1;
    autobet::CompileALLAutobetsForGame();
    const QImage betting = RunAndCapture();
    EXPECT_GT(Differing(during, betting), 200);
}

}  // namespace
}  // namespace kv
