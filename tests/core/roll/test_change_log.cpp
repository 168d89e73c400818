#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roll/change_log.h"
#include "roll_fixture.h"
#include "state/players.h"
#include "table/seat_commands.h"

namespace kv::test {
namespace {

// The rolls settle nothing: each test leaves the bets and bankrolls as the rules would.
class ChangeLog : public RollGameSettlingNothing {
public:
    void SetUp() override {
        RollGameSettlingNothing::SetUp();
        GameState& g = gs();
        g.BetNeededToShoot = 0;
        g.RecordEvents = -1;
        g.RecordBetChanges = -1;
        g.RecordBankrollChanges = -1;
        g.RecordCheckStackChanges = -1;
        Seat(1, "Ann", 1000);
    }
    // The lines the next roll's change log writes.
    std::vector<std::string> NextLog() {
        const std::size_t before = LogLines().size();
        WriteChangeLog();
        const auto lines = LogLines();
        return {lines.begin() + static_cast<long>(before), lines.end()};
    }
    // A roll whose decisions the test makes itself: the bets as the bet engine would
    // leave them are set by `decide`.
    template <typename F>
    void Roll(int die1, int die2, F decide) {
        AfterDecisionsHook() = decide;
        RollPad(die1, die2);
        AfterDecisionsHook() = nullptr;
    }
    void Roll(int die1, int die2) {
        Roll(die1, die2, [] {});
    }
    static Money M(int n) { return Money::FromWhole(n); }
};

TEST_F(ChangeLog, PressedPlaceBet) {
    GameState& g = gs();
    g.BetAmount(1, 33) = M(12);
    Roll(1, 2);
    g.BetAmount(1, 33) = M(18);
    EXPECT_EQ(NextLog(),
              (std::vector<std::string>{"    Bets:", "      Ann increased Place 6 to $18"}));
}

TEST_F(ChangeLog, NoChangeWritesNothing) {
    Roll(1, 2);
    EXPECT_TRUE(NextLog().empty());
}

TEST_F(ChangeLog, LostPassLineIsNotRemoved) {
    GameState& g = gs();
    g.BetAmount(1, 43) = M(10);
    Roll(2, 4);  // point 6
    Roll(3, 4, [] {
        GameState& game = gs();
        game.BetAmount(1, 43) = Money();
        game.BetLostStats(1 + 18, 43, 5) = Money::FromWhole(game.RollEventCounts(18, 0));
    });
    EXPECT_TRUE(NextLog().empty());
}

TEST_F(ChangeLog, ComeBetTravelsQuietlyAndANewOneIsLogged) {
    GameState& g = gs();
    g.BetAmount(1, 45) = M(10);
    Roll(4, 4, [] {
        gs().BetAmount(1, 45) = Money();
        gs().BetAmount(1, 22) = M(10);
    });
    EXPECT_TRUE(NextLog().empty());
    g.BetAmount(1, 45) = M(5);
    EXPECT_EQ(NextLog(), (std::vector<std::string>{"    Bets:", "      Ann bet $5 on Come"}));
}

TEST_F(ChangeLog, DontComeTravelledAndTakenDown) {
    GameState& g = gs();
    g.BetAmount(1, 48) = M(10);
    Roll(2, 3, [] {
        gs().BetAmount(1, 48) = Money();
        gs().BetAmount(1, 8) = M(10);
    });
    g.BetAmount(1, 8) = Money();
    EXPECT_EQ(NextLog(),
              (std::vector<std::string>{"    Bets:", "      Ann removed $10 bet on Don't Come 5"}));
    // Lowered instead of taken down, and raised, on the number it travelled to: only the
    // lowering is told.
    for (const auto& [now, lines] :
         {std::pair<int, std::vector<std::string>>{
              4, {"    Bets:", "      Ann decreased Don't Come 5 to $4"}},
          {10, {}},
          {15, {}}}) {
        SCOPED_TRACE(now);
        g.BetAmount(1, 8) = M(now);
        EXPECT_EQ(NextLog(), lines);
    }
}

TEST_F(ChangeLog, CalledOffAndBackToNormal) {
    GameState& g = gs();
    g.BetAmount(1, 34) = M(12);
    g.BetWorkingState(1, 34) = 1;
    Roll(1, 2);
    g.BetWorkingState(1, 34) = -1;
    EXPECT_EQ(NextLog(),
              (std::vector<std::string>{"    Bets:", "      Ann called OFF Place 8 bet"}));
    Roll(1, 2);
    g.BetWorkingState(1, 34) = 1;
    EXPECT_EQ(NextLog(), (std::vector<std::string>{
                             "    Bets:", "      Ann called Place 8 bet working normally again"}));
}

TEST_F(ChangeLog, AtmWithdrawalAndCheckStack) {
    GameState& g = gs();
    g.BetAmount(1, 103) = M(100);
    Roll(1, 2);
    g.Bankroll(1) = M(1500);
    g.BetAmount(1, 103) = M(150);
    EXPECT_EQ(NextLog(), (std::vector<std::string>{
                             "    Bankroll:", "      Ann increased to $1500 ($500 ATM withdrawal)",
                             "    CheckStacks:", "      Ann increased CheckStack3 to 150"}));
}

// Both ways of the bankroll and of a check stack, for two seats: a withdrawal and a
// deposit, a stack raised and one lowered.
TEST_F(ChangeLog, AtmDepositAndALoweredCheckStackOfAnotherSeat) {
    GameState& g = gs();
    Seat(8, "Zoe", 1000);
    g.BetAmount(8, 199) = M(40);
    Roll(1, 2);
    g.Bankroll(1) = M(1200);
    g.Bankroll(8) = M(700);
    g.BetAmount(8, 199) = M(-5);
    EXPECT_EQ(NextLog(), (std::vector<std::string>{
                             "    Bankroll:", "      Ann increased to $1200 ($200 ATM withdrawal)",
                             "      Zoe decreased to $700 ($300 ATM deposit)",
                             "    CheckStacks:", "      Zoe decreased CheckStack99 to -5"}));
}

// A check stack made since the roll and one taken away since: each is logged, though one
// of the two tables held nothing in its row. Sixteen quiet rolls come first: once in every
// sixteen a roll takes back the marks of the rows that hold nothing, so the new stack's row
// is marked in the table of now alone. (The rows differ, so one case's stack stays as it
// is at the next.)
TEST_F(ChangeLog, ACheckStackMadeOrTakenAwaySinceTheRoll) {
    GameState& g = gs();
    for (int roll = 0; roll < 16; ++roll) Roll(1, 2);
    struct Case {
        int row, then, now;
        const char* line;
    } cases[] = {
        {150, 0, 75, "      Ann increased CheckStack50 to 75"},
        {100, 60, 0, "      Ann decreased CheckStack0 to 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (c.then != 0) g.BetAmount(1, c.row) = M(c.then);
        Roll(1, 2);
        g.BetAmount(1, c.row) = M(c.now);
        EXPECT_EQ(NextLog(), (std::vector<std::string>{"    CheckStacks:", c.line}));
    }
}

TEST_F(ChangeLog, SwitchesOffKeepTheirSections) {
    GameState& g = gs();
    g.RecordBetChanges = 0;
    g.BetAmount(1, 33) = M(12);
    EXPECT_TRUE(NextLog().empty());
}

TEST_F(ChangeLog, ScriptActivation) {
    GameState& g = gs();
    g.AutoBetActive(1) = -1;
    g.AutoBetFileName(1) = "press.txt";
    EXPECT_EQ(NextLog(), (std::vector<std::string>{"    AutoBets:",
                                                   "      Ann activated script (press.txt)"}));
    // After a roll, switched off; after another, on again without a file.
    Roll(1, 2);
    g.AutoBetActive(1) = 0;
    EXPECT_EQ(NextLog(),
              (std::vector<std::string>{"    AutoBets:", "      Ann deactivated script"}));
    Roll(1, 2);
    EXPECT_TRUE(NextLog().empty());
    g.AutoBetActive(1) = -1;
    g.AutoBetFileName(1).clear();
    EXPECT_EQ(NextLog(),
              (std::vector<std::string>{"    AutoBets:", "      Ann activated untitled script"}));
}

TEST_F(ChangeLog, RollBankrollLinesAfterTheDecisions) {
    GameState& g = gs();
    g.RecordRolls = -1;
    g.BetAmount(1, 49) = M(10);
    WatchRulesCalls(RowsTo([](int bet, int) {
        if (bet == 49) gs().Bankroll(1) -= Money::FromWhole(10);  // Ann's Field bet lost
    }));
    Roll(1, 2);
    const auto lines = LogLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "    Bankroll:");
    EXPECT_EQ(lines.back(), "      Ann decreased to $990 ($10 loss)");
}

// A seven-out writes one line for the hand that comes: a new shooter, the same shooter,
// or, with nobody at the table, a new hand. A bankroll that went below 0 keeps its sign
// right after the dollar sign.
TEST_F(ChangeLog, SevenOutShooterLineAndANegativeBankroll) {
    struct Case {
        int players;
        const char* line;
    } cases[] = {
        {2, "----New shooter (Bea) coming out----------"},
        {1, "----Same shooter (Ann) coming out----------"},
        {0, "----New hand, come-out roll----------"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GameState& g = gs();
        for (int seat = 1; seat <= 8; ++seat) ClearPlayer(seat);
        g.PlayerCount = 0;
        g.Shooter = g.OriginalShooter = g.LastShooter = 0;
        if (c.players >= 1) Seat(1, "Ann", 10);
        if (c.players >= 2) Seat(8, "Bea", 10);
        g.RecordShooterChanges = -1;
        Roll(2, 2);  // the point of 4
        if (c.players > 0) g.BetAmount(1, 49) = M(15);
        WatchRulesCalls(RowsTo([](int bet, int) {
            if (bet == 49) gs().Bankroll(1) = Money::FromWhole(-5);  // Ann's Field bet lost
        }));
        Roll(3, 4);
        WatchRulesCalls(nullptr);
        const auto lines = LogLines();
        ASSERT_GE(lines.size(), 1u);
        EXPECT_EQ(lines.back(), c.line);
        if (c.players > 0) {
            ASSERT_GE(lines.size(), 3u);
            EXPECT_EQ(lines[lines.size() - 3], "    Bankroll:");
            EXPECT_EQ(lines[lines.size() - 2], "      Ann decreased to $-5 ($15 loss)");
        }
    }
}

TEST(ChangeLogNumbers, ComeAndDontComeNumbers) {
    EXPECT_EQ(ComeNumberBet(4), 19);
    EXPECT_EQ(ComeNumberBet(10), 24);
    EXPECT_EQ(ComeNumberBet(8), 22);
    EXPECT_EQ(DontComeNumberBet(4), 7);
    EXPECT_EQ(DontComeNumberBet(10), 12);
}

}  // namespace
}  // namespace kv::test
