// The compiler wired to the game state: seating refuses the words of the language, and the
// merge and the editor's compile read and write the game's variables.
#include <gtest/gtest.h>

#include "autobet/compiler_game_link.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"

namespace kv::autobet {
namespace {

class GameLinkTest : public kv::test::FreshGame {
protected:
    // The hooks are installed after the base set-up, on the fresh game, so that seating and
    // compiling in these tests reach the real compiler.
    void SetUp() override {
        FreshGame::SetUp();
        InstallCompilerHooks();
    }
    // Queues the answers in the order in which seating asks: Yes (6) to the first question, the
    // name, then the amount "100". The ASSERT leaves only this helper when it fails; the calling
    // test goes on.
    void SeatPlayer(int seat, const std::string& name) {
        Reply(6);
        Reply(1, name);
        Reply(1, "100");
        ASSERT_EQ(SeatNewPlayer(seat), -1);
    }
};

TEST_F(GameLinkTest, SeatingRefusesTheWordsOfTheLanguage) {
    Reply(6);
    Reply(1, "12");
    Reply(1, "Shooter");
    Reply(1, "Big Al");
    Reply(1, "Al");
    Reply(1, "100");
    ASSERT_EQ(SeatNewPlayer(2), -1);
    EXPECT_EQ(gs().PlayerNames(2), "Al");
    // Six prompts use up the six replies: the first question, four requests for a name and the
    // last entry. Each refusal is shown together with the next request, so the complaint about
    // "12" is in shown[2], not shown[1].
    ASSERT_EQ(shown.size(), 6u);
    const std::string ask = "What's the new player's name?";
    EXPECT_EQ(
        shown[2].text,
        "A player's name can't be all numeric because it can't be used in auto-betting.\r\r" + ask);
    // Begins with the quote that closes the name; the checks below put the opening quote and the
    // refused name in front.
    const std::string word =
        "\" contains a word, phrase, or symbol used in auto-betting and therefore can't be used as "
        "a "
        "player's name.\r\r";
    EXPECT_EQ(shown[3].text, "\"Shooter" + word + ask);
    EXPECT_EQ(shown[4].text, "\"Big Al" + word + ask);
    EXPECT_EQ(shown[2].options, 585);
}

TEST_F(GameLinkTest, MergeFollowsTheGamesFlags) {
    SeatPlayer(1, "Ann");
    SeatPlayer(3, "Cy");
    GameState& g = gs();
    // Script lines count from 1, so entry 0 is an empty filler here and in the other scripts.
    g.ScriptLines(1) = {"", "bet 5 on field"};
    g.ScriptLines(3) = {"", "bet 5 on ann"};
    g.AutoBetActive(1) = -1;
    g.AutoBetActive(3) = -1;
    shown.clear();
    CompileALLAutobetsForGame();
    // One faulty script is enough to leave the whole merge uncompiled, although Ann's script is
    // valid.
    EXPECT_EQ(g.AutoBetsCompiled, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Auto-bet script error");
    EXPECT_EQ(shown[0].options, 513);
    EXPECT_EQ(shown[0].text.substr(0, 36), "Cy's auto-bet script contains an err");

    // A player's name is accepted after a bet, as in "passline ann", but not in place of one, as
    // in the script above.
    g.ScriptLines(3) = {"", "bet 5 on passline ann"};
    CompileALLAutobetsForGame();
    EXPECT_EQ(g.AutoBetsCompiled, -1);
    // The list was not cleared, so the one entry is still the earlier error: a merge that succeeds
    // shows nothing.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(GameLinkTest, HotKeyScript) {
    GameState& g = gs();
    // Slot 0 holds the hot-key script; the players' scripts start at slot 1.
    g.ScriptLines(0) = {"", "bet 5 on field"};
    EXPECT_TRUE(CompileHotKeyScriptForGame());
    EXPECT_EQ(g.AutoBetsCompiled, -1);
    g.ScriptLines(0) = {"", "bet 5 on"};
    shown.clear();
    EXPECT_FALSE(CompileHotKeyScriptForGame());
    // The failed compile takes back the -1 that the successful one set, so an earlier success does
    // not linger.
    EXPECT_EQ(g.AutoBetsCompiled, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Auto-Bet Script Error");
}

TEST_F(GameLinkTest, CheckScriptOfTheEditorsSeat) {
    SeatPlayer(2, "Bob");
    GameState& g = gs();
    g.ScriptLines(2) = {"", "  if cs1 then", "bet 5 on field", "endif"};
    g.EditorLines = g.ScriptLines(2);
    // One depth for each entry of EditorLines: the empty entry 0 and three script lines.
    g.EditorLineDepth.assign(4, -1);
    g.AutoBetFormOpen = -1;
    g.AutoBetEditPlayer = 2;
    g.AutoIndent = -1;
    std::int32_t startLine = 0, endLine = 0, startCol = 0, endCol = 0;
    CompileAutobetsForGame(2, startLine, endLine, startCol, endCol);
    EXPECT_EQ(startLine, 0) << g.MsgText;
    // With AutoIndent on, the compile rewrites the editor's lines: the two blanks before "if" go,
    // and the line inside the block gets three.
    EXPECT_EQ(g.EditorLines,
              (std::vector<std::string>{"", "if cs1 then", "   bet 5 on field", "endif"}));

    // Only the stored script changes here. EditorLines still holds the "if" block, so an error
    // that names zebra proves that the compile reads ScriptLines.
    g.ScriptLines(2) = {"", "bet 5 on zebra"};
    CompileAutobetsForGame(2, startLine, endLine, startCol, endCol);
    EXPECT_EQ(startLine, 1);
    EXPECT_EQ(g.MsgText, "Unknown or misplaced element:\r\rzebra\r");
    // Here the error is left in MsgText and MsgOptions for the caller.
    EXPECT_EQ(g.MsgOptions, 1);
}

TEST_F(GameLinkTest, EveryOptionalBetNeedsItsOwnTableOption) {
    GameState& g = gs();
    // The enum below indexes this array, so both must keep the same order.
    std::int32_t* const options[] = {&g.UseBig68, &g.UseMidwayBet, &g.UseSpecialPropBets,
                                     &g.UseFireBet};
    enum { Big68, Midway, SpecialProps, Fire };
    struct Case {
        const char* word;
        const char* name;
        int option;
    };
    const Case cases[] = {
        {"big6", "Big 6", Big68},
        {"big8", "Big 8", Big68},
        {"midway", "Midway", Midway},
        {"fire", "Fire", Fire},
        {"allsmall", "All Small", SpecialProps},
        {"alltall", "All Tall", SpecialProps},
        {"makeall", "Make All", SpecialProps},
        {"4rollsno7", "4 Rolls No 7", SpecialProps},
        {"point7", "Point 7", SpecialProps},
        {"7point7", "7 Point 7", SpecialProps},
        {"sharpshooter", "Sharp Shooter", SpecialProps},
        {"ridetheline", "Ride The Line", SpecialProps},
    };
    for (const Case& c : cases) {
        // The bet as the object of an action (a target) and as a value.
        for (const std::string& line :
             {"bet 5 on " + std::string(c.word), "cs1 = " + std::string(c.word)}) {
            SCOPED_TRACE(line);
            g.ScriptLines(1) = {"", line};
            std::int32_t startLine = 0, endLine = 0, startCol = 0, endCol = 0;
            // First only the bet's own option is off and the other three are on, then the reverse.
            // For "midway" that is 0 for UseMidwayBet alone, then -1 for it alone. Together the
            // two runs show that the bet depends on its own option and on no other of the four.
            for (int k = 0; k < 4; ++k) *options[k] = k == c.option ? 0 : -1;
            CompileAutobetsForGame(1, startLine, endLine, startCol, endCol);
            EXPECT_EQ(startLine, 1);
            EXPECT_EQ(g.MsgText, std::string("Table not configured for ") + c.name +
                                     " bets.\r\rCheck 'Bets' tab on Configuration screen.");
            // Clears the position of the refusal so that it cannot be taken for a result of the
            // second compile.
            startLine = endLine = startCol = endCol = 0;
            for (int k = 0; k < 4; ++k) *options[k] = k == c.option ? -1 : 0;
            CompileAutobetsForGame(1, startLine, endLine, startCol, endCol);
            EXPECT_EQ(startLine, 0) << g.MsgText;
        }
    }
}

}  // namespace
}  // namespace kv::autobet
