// Scripts running after every roll of a long seeded game: eight seats, each with a
// realistic script; the bankrolls move only by what the bets win and lose, and the game
// repeats by its seed.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "roll/random_generators.h"
#include "roll/roll_routine.h"
#include "run_test_support.h"

namespace kv::autobet {
namespace {

constexpr int kRolls = 100'000;
const Money kStart = Money::FromWhole(1'000'000);

std::vector<std::string> FixtureScript() {
    std::ifstream in(std::string(KV_TEST_FIXTURES) + "/autobet/seat_script.txt");
    std::vector<std::string> lines{""};
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct GameResult {
    std::array<Money, 9> bankrolls{};
    std::array<Money, 9> stacks{};
    std::int32_t rolls = 0;
    friend bool operator==(const GameResult&, const GameResult&) = default;
};

class RunRollsTest : public test::RunFixture {
protected:
    GameResult Play(std::uint32_t seed) {
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        g.ProgramFolder = folder.string() + "/";
        AutoBetCompile() = AutoBetCompileState{};
        const std::vector<std::string> script = FixtureScript();
        for (int seat = 1; seat <= 8; ++seat) {
            g.PlayerNames(seat) = "Player" + std::to_string(seat);
            SetPlayerBankroll(seat, kStart);
            // Decided bets come down; the scripts set them again.
            g.HandleWinningBets(seat) = 1;
            g.HandleLosingBets(seat) = 1;
            g.ScriptLines(seat) = script;
            g.AutoBetActive(seat) = -1;
        }
        g.AutoBetActive(0) = -1;
        g.PlayerCount = 8;
        g.Shooter = g.OriginalShooter = 1;
        g.RngType = 1;
        ApplySeed(ProgramGenerators(), 1, seed, g.LcgSeed);
        g.HyperDriveActive = -1;
        CompileALLAutobetsForGame();
        if (g.AutoBetsCompiled == 0) {
            std::int32_t line = 0, endLine = 0, col = 0, endCol = 0;
            CompileAutobetsForGame(1, line, endLine, col, endCol);
            ADD_FAILURE() << "line " << line << ": " << g.MsgText;
            return {};
        }
        RunAutoBets();  // the initialising run places the first bets
        for (int roll = 0; roll < kRolls && g.StoppedByPlayer == 0; ++roll) RollDice();
        GameResult result;
        for (int seat = 1; seat <= 8; ++seat) {
            result.bankrolls[static_cast<std::size_t>(seat)] = g.Bankroll(seat);
            result.stacks[static_cast<std::size_t>(seat)] = g.BetAmount(seat, 101);
        }
        result.rolls = g.RollEventCounts(36, 0);
        return result;
    }
};

TEST_F(RunRollsTest, BankrollsMoveOnlyByTheBetsAndTheGameRepeatsBySeed) {
    ASSERT_EQ(FixtureScript().size(), 50u);
    const GameResult first = Play(20240601);
    GameState& g = gs();
    ASSERT_EQ(g.StoppedByPlayer, 0);
    EXPECT_EQ(first.rolls, kRolls)
        << g.StopReason << " shooter " << g.Shooter << " point " << g.Point << " pass "
        << g.BetAmount(g.Shooter, 43).ToDouble() << " br " << g.Bankroll(g.Shooter).ToDouble()
        << " " << LastErrorText();
    for (int seat = 1; seat <= 8; ++seat) {
        // What the seat won less what it lost, over every bet of the game.
        Money net;
        for (int bet = 1; bet <= 93; ++bet)
            net += g.BetWonStats(seat + 36, bet, 2) - g.BetLostStats(seat + 36, bet, 2);
        EXPECT_EQ(g.Bankroll(seat) - kStart, net) << seat;
        EXPECT_GT(g.BetAmount(seat, 101), Money()) << seat;  // the scripts counted come-outs
        EXPECT_EQ(g.CheckStackNames(seat, 1), "done") << seat;
    }
    EXPECT_EQ(Play(20240601), first);
    EXPECT_NE(Play(7), first);
}

}  // namespace
}  // namespace kv::autobet
