// The five statistics periods as the summary and hands windows read them: what a
// seven-out and a new session roll over, and the bet totals of one seat and period.
#include <gtest/gtest.h>

#include "../roll/roll_fixture.h"
#include "roll/new_session.h"
#include "rules/bet_operations.h"
#include "stats/hands_figures.h"
#include "stats/sum_bet_statistics.h"
#include "stats/summary_figures.h"

namespace kv::test {
namespace {

// Plays scripted games, then reads the statistics tables by column, which is the seat plus 9 times
// the period: 0 the hand in progress, 1 the last hand, 2 the current session, 3 the last session,
// 4 a total that runs on through sessions that are kept. Column 10 is thus seat 1 in the last
// hand, and seat 0 carries the table's own figures. The later tests fill the same tables by hand
// and check the totals that SumBetStatistics leaves in row 0 of the seat's current-hand column.
constexpr int kBankroll = 1000;

class SummaryPeriodsTest : public RollGame {
public:
    void SetUp() override {
        RollGame::SetUp();
        Seat(1, "Ann", kBankroll);
        Seat(2, "Bob", kBankroll);
    }
    // The amount travels through InputAmount, not as an argument, so it has to be set before
    // PlaceBet is called. Bet 43 is the Pass Line.
    static void PassLine(int seat, int amount) {
        GameState& g = gs();
        g.InputAmount = Money::FromWhole(amount);
        PlaceBet(seat, 43, 0, 0);
    }
    // Point 6, an 8, then the seven-out: seat 1 loses its 10 on the Pass Line.
    static void HandWithSevenOut() {
        PassLine(1, 10);
        RollPad(3, 3);
        RollPad(4, 4);
        RollPad(3, 4);
    }
    // The first argument carries the keep choice as a -1 or 0 flag, like the other yes/no values
    // of the game state.
    static void NewSession(bool keep) { StartNewSession(keep ? -1 : 0, 0, -1, 2); }
};

TEST_F(SummaryPeriodsTest, RightAfterASevenOutTheLastHandHoldsTheHand) {
    HandWithSevenOut();
    const GameState& g = gs();
    const Money now = g.Bankroll(1);
    EXPECT_EQ(now, Money::FromWhole(kBankroll - 10));
    // Columns 0 and 1 are the table and seat 1 in the new hand, which must start from zero as soon
    // as the seven-out has moved the old one away.
    for (const int seat : {0, 1}) {
        EXPECT_EQ(g.RollEventCounts(seat, 0), 0) << seat;
        EXPECT_EQ(g.PlayerRolls(seat), 0) << seat;
        EXPECT_EQ(g.HandsPlayed(seat), 0) << seat;
        EXPECT_EQ(g.PointStats(seat, 6, 1), 0) << seat;
    }
    EXPECT_EQ(g.BetDecidedStats(1, 43, 1), Money());
    // All four bankroll figures of the new hand restart from the 990 left after the loss, so the
    // old beginning of 1,000 must not linger here; it belongs to column 10.
    for (const auto* t : {&g.BeginningBankroll, &g.HighBankroll, &g.LowBankroll, &g.Bankroll})
        EXPECT_EQ((*t)(1), now);
    // The last hand: three rolls, one hand, the come-out 6 that missed, the lost bet.
    EXPECT_EQ(g.RollEventCounts(9, 0), 3);
    EXPECT_EQ(g.RollEventCounts(10, 0), 3);
    EXPECT_EQ(g.PlayerRolls(9), 3);
    EXPECT_EQ(g.HandsPlayed(10), 1);
    EXPECT_EQ(g.PointStats(10, 6, 1), 1);
    EXPECT_EQ(g.PointStats(10, 6, 3), 1);
    EXPECT_EQ(g.BetDecidedStats(10, 43, 1), 1_m);
    EXPECT_EQ(g.BetLostStats(10, 43, 2), 10_m);
    EXPECT_EQ(g.BeginningBankroll(10), Money::FromWhole(kBankroll));
    EXPECT_EQ(g.Bankroll(10), now);
    EXPECT_EQ(g.LowBankroll(10), now);
}

// At this moment the hand in progress has no rolls. Rolling it over as well would replace the
// finished three-roll hand with an empty one, so columns 9 and 10 must keep what the seven-out put
// there.
TEST_F(SummaryPeriodsTest, NewSessionRightAfterASevenOutKeepsTheFinishedHand) {
    HandWithSevenOut();
    NewSession(true);
    const GameState& g = gs();
    EXPECT_EQ(g.RollEventCounts(9, 0), 3);
    EXPECT_EQ(g.BetLostStats(10, 43, 2), 10_m);
    EXPECT_EQ(g.RollEventCounts(27, 0), 3) << "the session ended became the last session";
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
    EXPECT_EQ(g.RollEventCounts(36, 0), 3);
}

// Here the open hand has one roll, so it does replace the three-roll hand in column 9. The last
// session counts both hands: 3 + 1 = 4.
TEST_F(SummaryPeriodsTest, NewSessionCutsAnUnfinishedHandIntoTheLastHand) {
    HandWithSevenOut();
    PassLine(2, 5);
    RollPad(2, 2);  // a new hand: point 4
    NewSession(true);
    const GameState& g = gs();
    EXPECT_EQ(g.RollEventCounts(9, 0), 1);
    EXPECT_EQ(g.PointStats(9, 4, 1), 1);
    EXPECT_EQ(g.RollEventCounts(27, 0), 4);
}

// The second call ends a session without a roll, which must not push out the one before it.
// Columns 28 and 29 are seats 1 and 2 in the last session: one decided bet for seat 1, and 5 won
// by seat 2 on the 11.
TEST_F(SummaryPeriodsTest, TwoSessionsInARowKeepTheSessionBeforeTheFirst) {
    HandWithSevenOut();
    PassLine(2, 5);
    RollPad(5, 6);  // a natural: four rolls in the session
    ASSERT_EQ(gs().RollEventCounts(18, 0), 4);
    NewSession(true);
    NewSession(true);
    const GameState& g = gs();
    EXPECT_EQ(g.RollEventCounts(27, 0), 4);
    EXPECT_EQ(g.PlayerRolls(27), 4);
    EXPECT_EQ(g.BetDecidedStats(28, 43, 1), 1_m);
    EXPECT_EQ(g.BetWonStats(29, 43, 2), 5_m);
    EXPECT_EQ(g.RollEventCounts(36, 0), 4);
}

TEST_F(SummaryPeriodsTest, ASessionNotKeptLeavesOnlyTheNewBankrolls) {
    HandWithSevenOut();
    PassLine(2, 5);
    RollPad(5, 6);
    NewSession(false);
    const GameState& g = gs();
    for (int column = 0; column < kColumns; ++column) {
        EXPECT_EQ(g.RollEventCounts(column, 0), 0) << column;
        EXPECT_EQ(g.PlayerRolls(column), 0) << column;
        EXPECT_EQ(g.HandsPlayed(column), 0) << column;
        EXPECT_EQ(g.BetDecidedStats(column, 43, 1), Money()) << column;
        EXPECT_EQ(g.PointStats(column, 6, 1), 0) << column;
    }
    const Money bankroll = g.Bankroll(1);
    // Columns 1, 19 and 37 are seat 1 in the three periods still running, which start again from
    // the present bankroll. The two finished periods, columns 10 and 28, have none and read zero.
    for (const int column : {1, 19, 37}) {
        EXPECT_EQ(g.Bankroll(column), bankroll) << column;
        EXPECT_EQ(g.BeginningBankroll(column), bankroll) << column;
        EXPECT_EQ(g.HighBankroll(column), bankroll) << column;
    }
    for (const int column : {10, 28}) EXPECT_EQ(g.Bankroll(column), Money()) << column;
}

TEST_F(SummaryPeriodsTest, ABankrollSumOutOfRangeStopsAtItsBoundAndTheRollGoesOn) {
    GameState& g = gs();
    // Each sum is left 1 short of its bound, so adding seat 1's bankroll of about 1,000 or seat
    // 2's -5 runs past it. The bankroll of seat 2 is set in its three running periods, columns 2,
    // 20 and 38.
    g.BankrollSum(1) = Money::Max() - 1_m;
    g.BankrollSum(2) = Money::Min() + 1_m;
    g.Bankroll(2) = g.Bankroll(2 + 18) = g.Bankroll(2 + 36) = Money::FromWhole(-5);
    PassLine(1, 10);
    RollPad(3, 3);
    EXPECT_EQ(g.BankrollSum(1), Money::Max());
    EXPECT_EQ(g.BankrollSum(2), Money::Min());
    EXPECT_EQ(LastErrorText(), "Overflow, Error #6\r occurred at: sub Roll Dice");
    EXPECT_EQ(g.LowBankroll(2), Money::FromWhole(-5)) << "the seat's low still follows";
    // Emptied so that the check after the next two rolls can tell a second message from the first.
    LastErrorText().clear();
    RollPad(4, 4);
    RollPad(3, 4);
    EXPECT_EQ(g.BankrollSum(1), Money::Max()) << "it stays at its bound";
    EXPECT_EQ(LastErrorText(), "") << "recorded once";
    EXPECT_EQ(g.RollEventCounts(9, 0), 3) << "the seven-out still ended the hand";
    EXPECT_EQ(g.LowBankroll(1), Money::FromWhole(kBankroll - 10));
}

// The separators have to go first because stoll stops at a comma: "3,000" would read as 3. A "--"
// cell would make stoll throw, so callers skip those.
long long Count(std::string text) {
    std::erase(text, ',');
    return std::stoll(text);
}

TEST_F(SummaryPeriodsTest, TheFiguresOfASeededSessionAddUp) {
    GameState& g = gs();
    g.BetNeededToShoot = 0;
    g.HyperDriveActive = -1;
    for (int roll = 0; roll < 3000; ++roll) RollDice();
    ASSERT_EQ(g.RollEventCounts(18, 0), 3000);
    // The seats are passed as a bit mask, bit n for seat n, so seats 1 and 2 give 2 + 4 = 6. A
    // mask of 0 asks for the table's figures.
    const std::int32_t both = (1 << 1) | (1 << 2);
    for (int period = 0; period <= 4; ++period) {
        SCOPED_TRACE(period);
        HandsView table, players;
        ShowHandsFigures(table, period, 0, false);
        ShowHandsFigures(players, period, both, false);
        for (int col = 0; col < 3; ++col) {
            const auto& rows = table.comeOut;
            EXPECT_EQ(Count(rows[kComeOutTotalRow][col]),
                      Count(rows[kComeOutNaturalsRow][col]) + Count(rows[kComeOutPointsRow][col]));
            long long sum = 0;
            for (int t = 2; t <= 12; ++t)
                if (rows[t][col] != "--") sum += Count(rows[t][col]);
            EXPECT_EQ(sum, Count(rows[kComeOutTotalRow][col]));
        }
        // Every hand was started by one of the two players.
        EXPECT_EQ(players.comeOut, table.comeOut);
        EXPECT_EQ(players.general[1], table.general[1]);
        SummaryView summary;
        ShowSummaryFigures(summary, period, both);
        EXPECT_EQ(summary.players[0].text, summary.table[0].text);
        // With no rolls in the period the share has no base, so 100% is expected just where the
        // table's count is above zero.
        if (summary.table[0].text != "0") {
            EXPECT_EQ(summary.percent, "100%");
        }
    }
    EXPECT_EQ(LastErrorText(), "");
}

// ---- SumBetStatistics.

class SummaryBetTotalsTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        // Seat 3: bets 5 and 43 in the current session, bet 43 in the last session.
        for (int s = 1; s <= 6; ++s) {
            // Each source value has its own power of ten times the section, so a total shows which
            // table, bet and section it came from: decided bets 5 and 43 in section 2 give 2 + 20
            // = 22. The last session's flat 7 shows a wrong period.
            g.BetDecidedStats(3 + 18, 5, s) = Money::FromWhole(s);
            g.BetDecidedStats(3 + 18, 43, s) = Money::FromWhole(10 * s);
            g.BetWonStats(3 + 18, 43, s) = Money::FromWhole(100 * s);
            g.BetLostStats(3 + 18, 5, s) = Money::FromWhole(1000 * s);
            g.BetDecidedStats(3 + 27, 43, s) = Money::FromWhole(7);
        }
        // What an earlier call left in the result row, every section of the three tables.
        for (int s = 1; s <= 6; ++s) {
            g.BetDecidedStats(3, 0, s) = 999_m;
            g.BetWonStats(3, 0, s) = 999_m;
            g.BetLostStats(3, 0, s) = 999_m;
        }
    }
};

// Bets FromBet to ToBet, both ends included, every section 1 to 6 of each table; section
// 0 holds nothing and is never summed.
TEST_F(SummaryBetTotalsTest, TheRangeIncludesBothEnds) {
    // Bet 5 and bet 43 sit on the edges of the ranges. From 6 to 43 drops bet 5, leaving 10
    // decided and nothing lost; 43 to 5 runs backwards and sums nothing.
    struct Case {
        int from, to;
        int decided, won, lost;  // per section s: s times these
    } cases[] = {{1, 93, 11, 100, 1000}, {5, 5, 1, 0, 1000},  {43, 43, 10, 100, 0},
                 {5, 43, 11, 100, 1000}, {6, 43, 10, 100, 0}, {1, 42, 1, 0, 1000},
                 {1, 5, 1, 0, 1000},     {44, 93, 0, 0, 0},   {43, 5, 0, 0, 0}};
    GameState& g = gs();
    // Both section 0 cells hold a marker: 77 in the source must not be added, and 3 in the result
    // row must survive the clearing.
    g.BetDecidedStats(3 + 18, 5, 0) = 77_m;
    g.BetDecidedStats(3, 0, 0) = 3_m;
    for (const Case& c : cases) {
        SumBetStatistics(3, 2, c.from, c.to, true);
        for (int s = 1; s <= 6; ++s) {
            EXPECT_EQ(g.BetDecidedStats(3, 0, s), Money::FromWhole(c.decided * s))
                << c.from << "-" << c.to << " " << s;
            EXPECT_EQ(g.BetWonStats(3, 0, s), Money::FromWhole(c.won * s))
                << c.from << "-" << c.to << " " << s;
            EXPECT_EQ(g.BetLostStats(3, 0, s), Money::FromWhole(c.lost * s))
                << c.from << "-" << c.to << " " << s;
        }
        EXPECT_EQ(g.BetDecidedStats(3, 0, 0), 3_m) << c.from << "-" << c.to;
    }
}

TEST_F(SummaryBetTotalsTest, SumsEverySectionOfTheRangeIntoRowZeroOfTheCurrentHand) {
    SumBetStatistics(3, 2, 1, 93, true);
    const GameState& g = gs();
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(g.BetDecidedStats(3, 0, s), Money::FromWhole(11 * s)) << s;
        EXPECT_EQ(g.BetWonStats(3, 0, s), Money::FromWhole(100 * s)) << s;
        EXPECT_EQ(g.BetLostStats(3, 0, s), Money::FromWhole(1000 * s)) << s;
    }
    EXPECT_EQ(g.BetDecidedStats(3 + 18, 0, 1), Money()) << "the period's own row is untouched";
}

// With nothing to add, the clearing alone has to turn the leftover 999s into zeros.
TEST_F(SummaryBetTotalsTest, ClearWithAnEmptyRangeLeavesZeros) {
    SumBetStatistics(3, 2, 93, 1, true);
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(gs().BetDecidedStats(3, 0, s), Money()) << s;
        EXPECT_EQ(gs().BetWonStats(3, 0, s), Money()) << s;
        EXPECT_EQ(gs().BetLostStats(3, 0, s), Money()) << s;
    }
}

// The first call gives 22 decided in section 2 and 600 won in section 6; the second adds the same
// again.
TEST_F(SummaryBetTotalsTest, WithoutClearASecondCallDoubles) {
    SumBetStatistics(3, 2, 1, 93, true);
    SumBetStatistics(3, 2, 1, 93, false);
    EXPECT_EQ(gs().BetDecidedStats(3, 0, 2), 44_m);
    EXPECT_EQ(gs().BetWonStats(3, 0, 6), 1200_m);
}

TEST_F(SummaryBetTotalsTest, ClearReplacesTheTotalsOfAnotherPeriod) {
    SumBetStatistics(3, 2, 1, 93, true);
    SumBetStatistics(3, 3, 1, 93, true);
    EXPECT_EQ(gs().BetDecidedStats(3, 0, 2), 7_m);
    EXPECT_EQ(gs().BetWonStats(3, 0, 2), Money());
}

// Seat 3 in period 5 is column 48 and seat 9 in period 4 is column 45, both past the last column;
// bets -1 and 101 fall outside as well. The range 1 to 101 starts on valid bets, yet the 999 stays
// although clearing was asked for, so the bounds must be checked before the first write.
TEST_F(SummaryBetTotalsTest, AColumnOrBetOutsideTheTablesIsAnErrorThatWritesNothing) {
    for (const auto& [seat, period, from, to] :
         {std::tuple{3, 5, 1, 93}, std::tuple{9, 4, 1, 93}, std::tuple{3, 2, 1, 101},
          std::tuple{-1, 0, 1, 2}, std::tuple{3, 2, 101, 101}, std::tuple{3, 2, -1, -1},
          std::tuple{3, 2, -1, 5}}) {
        EXPECT_THROW(SumBetStatistics(seat, period, from, to, true), RunTimeError);
        EXPECT_EQ(gs().BetDecidedStats(3, 0, 2), 999_m);
    }
}

}  // namespace
}  // namespace kv::test
