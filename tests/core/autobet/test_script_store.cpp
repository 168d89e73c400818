#include <gtest/gtest.h>

#include "autobet/script_store.h"
#include "runtime/run_time_error.h"
#include "script_file_support.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"

namespace kv {
namespace {

class ScriptStoreTest : public test::FreshGame {
protected:
    std::string Read(const std::string& name) const { return test::ReadWholeFile(Path(name)); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        return test::WriteWholeFile(Path(name), bytes);
    }
    static std::vector<int> Positions(int slot) {
        const GameState& g = gs();
        // clang-format off
        return {g.ScriptTopLine(slot),    g.ScriptLeftCol(slot),   g.ScriptSelStartX(slot),
                g.ScriptSelEndX(slot),    g.ScriptSelStartY(slot), g.ScriptSelEndY(slot)};
        // clang-format on
    }
    static void Scroll(int slot) {
        GameState& g = gs();
        g.ScriptTopLine(slot) = 40;
        g.ScriptLeftCol(slot) = 2;
        g.ScriptSelStartX(slot) = 3;
        g.ScriptSelEndX(slot) = 0;
        g.ScriptSelStartY(slot) = 41;
        g.ScriptSelEndY(slot) = 42;
    }
};

// A cleared seat has no lines and its view at the start; an editor showing another
// seat keeps its buffers, and slot 0 keeps its lines.
TEST_F(ScriptStoreTest, ClearResetsTheSlotAndKeepsTheHotKeyLines) {
    GameState& g = gs();
    struct Case {
        int slot, editPlayer;
        bool keepsLines, resetsEditor;
    };
    for (const Case c : {Case{3, 5, false, false}, Case{3, 3, false, true}, Case{0, 4, true, false},
                         Case{0, 0, true, true}}) {
        SCOPED_TRACE(c.slot * 10 + c.editPlayer);
        g.ScriptLines(c.slot) = {"", "Roll", "Bet 5 on Pass Line"};
        g.ScriptLineDepth(c.slot) = {0, 1, 1};
        g.ScriptLineBand(c.slot) = {0, 1, 2};
        g.AutoBetFileName(c.slot) = "a.bet";
        g.AutoBetOutputFileName(c.slot) = "out.txt";
        g.AutoBetModified(c.slot) = -1;
        Scroll(c.slot);
        g.AutoBetEditPlayer = c.editPlayer;
        g.EditorLines = {"", "x", "y"};
        g.EditorLineCount = 2;

        ClearAutoBetScript(c.slot);

        EXPECT_EQ(Positions(c.slot), (std::vector<int>{1, 0, 0, 0, 1, 1}));
        EXPECT_EQ(g.AutoBetFileName(c.slot), "");
        EXPECT_EQ(g.AutoBetOutputFileName(c.slot), "");
        EXPECT_EQ(g.AutoBetModified(c.slot), 0);
        EXPECT_EQ(g.ScriptLines(c.slot).size(), c.keepsLines ? 3u : 1u);
        EXPECT_EQ(g.ScriptLineDepth(c.slot).size(), g.ScriptLines(c.slot).size());
        EXPECT_EQ(g.ScriptLineBand(c.slot).size(), g.ScriptLines(c.slot).size());
        if (c.resetsEditor) {
            EXPECT_EQ(g.EditorLines, (std::vector<std::string>{"", ""}));
            EXPECT_EQ(g.EditorLineCount, 1);
        } else {
            EXPECT_EQ(g.EditorLines, (std::vector<std::string>{"", "x", "y"}));
            EXPECT_EQ(g.EditorLineCount, 2);
        }
    }
    EXPECT_THROW(ClearAutoBetScript(9), RunTimeError);
}

// Saving writes lines 1 on with CR LF after each, as Windows-1252, and takes the
// editor's lines only while the editor shows the seat.
TEST_F(ScriptStoreTest, SaveWritesTheLinesOrTheShownEditorLines) {
    GameState& g = gs();
    struct Case {
        int formOpen, editPlayer;
        std::string expected;
    };
    for (const Case& c : {Case{0, 2, "Roll\r\n\r\nCaf\xE9\r\n"},
                          Case{-1, 3, "Roll\r\n\r\nCaf\xE9\r\n"}, Case{-1, 2, "Edited\r\n"}}) {
        SCOPED_TRACE(c.expected);
        g.ScriptLines(2) = {"never written", "Roll", "", "Caf\xC3\xA9"};
        g.AutoBetFileName(2) = Path("a & b.bet");
        g.AutoBetFormOpen = c.formOpen;
        g.AutoBetEditPlayer = c.editPlayer;
        g.EditorLines = {"", "Edited"};
        Write("a & b.bet", "old content that is longer than the new one\r\n");
        SaveAutoBetFile(2);
        EXPECT_EQ(Read("a & b.bet"), c.expected);
    }
}

// A failing save keeps the old file; a line the code page cannot hold is refused by
// its number and nothing is written.
TEST_F(ScriptStoreTest, FailedSavesKeepTheOldFile) {
    GameState& g = gs();
    Write("s.bet", "good\r\n");
    g.AutoBetFileName(1) = Path("s.bet");
    g.ScriptLines(1) = {"", "Roll", "Say \xE2\x9C\x93"};  // a check mark
    try {
        SaveAutoBetFile(1);
        FAIL() << "saved a character the code page lacks";
    } catch (const RunTimeError& e) {
        EXPECT_NE(e.description().find("Line 2"), std::string::npos) << e.description();
    }
    EXPECT_EQ(Read("s.bet"), "good\r\n");

    // A folder that does not exist: raises, the name stays as it was.
    g.ScriptLines(1) = {"", "Roll"};
    g.AutoBetFileName(1) = Path("missing/s.bet");
    EXPECT_THROW(SaveAutoBetFile(1), RunTimeError);
    EXPECT_EQ(g.AutoBetFileName(1), Path("missing/s.bet"));
    EXPECT_THROW(SaveAutoBetFile(0), RunTimeError);
}

// Players in seats 2 and 5 exchange places: scripts, names and flags go with them,
// the remembered view stays with the seat numbers.
TEST_F(ScriptStoreTest, MovingPlayersExchangesScriptsButNotViews) {
    GameState& g = gs();
    for (const int seat : {2, 5}) {
        g.PlayerNames(seat) = seat == 2 ? "Ann" : "Bob";
        g.ScriptLines(seat) = {"", "Script of " + g.PlayerNames(seat)};
        g.ScriptLineDepth(seat) = {0, 0};
        g.ScriptLineBand(seat) = {0, 1};
        g.AutoBetFileName(seat) = g.PlayerNames(seat) + ".bet";
        g.AutoBetModified(seat) = seat == 2 ? -1 : 0;
    }
    Scroll(2);
    g.PlayerCount = 2;
    MovePlayer(2, 5);
    EXPECT_EQ(g.ScriptLines(5), (std::vector<std::string>{"", "Script of Ann"}));
    EXPECT_EQ(g.ScriptLines(2), (std::vector<std::string>{"", "Script of Bob"}));
    EXPECT_EQ(g.AutoBetFileName(5), "Ann.bet");
    EXPECT_EQ(g.AutoBetModified(5), -1);
    EXPECT_EQ(g.AutoBetModified(2), 0);
    EXPECT_EQ(Positions(2), (std::vector<int>{40, 2, 3, 0, 41, 42}));
}

}  // namespace
}  // namespace kv
