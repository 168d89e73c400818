/*
 * Checks cash moving between a seat's bankroll and the bank, and the list of bet changes kept for
 * the chips. The cash tests call AtmTransaction with a seat, a direction (0 adds to the bankroll,
 * 1 takes from it) and an amount, then read the result from the global game state and the notices
 * gathered in shown. A request beyond a limit is cut to what fits rather than refused. The list
 * tests fill rows through AddBetChange and then compact them or clear a seat.
 */
#include "rules/atm.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"

namespace kv {
namespace {

// Puts one named player with 300 in seat 2 and leaves the other seats unnamed; the expected
// amounts below start from that 300 unless a test sets another bankroll.
class AtmTest : public test::FreshGame {
protected:
    void SetUp() override {
        test::FreshGame::SetUp();
        gs().PlayerNames(2) = "Ann";
        gs().PlayerCount = 1;
        SetPlayerBankroll(2, M(300));
    }
    static Money M(double v) { return Money::FromDouble(v); }
};

TEST_F(AtmTest, WithdrawalUpToTheBankLimit) {
    GameState& g = gs();
    // Only 199 fits below 9,999,999, so the request for 500 is cut to 199.
    SetPlayerBankroll(2, M(9999800));
    AtmTransaction(2, 0, M(500));
    EXPECT_EQ(g.Bankroll(2), M(9999999));
    EXPECT_EQ(g.InvestedBankroll(2), M(9999999));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "ATM Withdrawal");
    EXPECT_EQ(shown[0].options, 65537);
    // rfind with position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(shown[0].text.rfind("Requested amount:  $500\rAllowed amount:  $199\r\r", 0), 0u);
    EXPECT_NE(shown[0].text.find("Ann's bankroll to exceed the max bank limit of $9,999,999"),
              std::string::npos);
}

TEST_F(AtmTest, DepositBelowTheAmountWagered) {
    GameState& g = gs();
    // With 100 wagered, the bankroll of 300 can give up only 200 and stops at 100.
    g.TotalOnTable(2) = M(100);
    AtmTransaction(2, 1, M(500));
    EXPECT_EQ(g.Bankroll(2), M(100));
    EXPECT_EQ(g.InvestedBankroll(2), M(100));
    ASSERT_EQ(shown.size(), 1u);
    const std::string& text = shown[0].text;
    EXPECT_NE(text.find("Allowed amount:  $200"), std::string::npos);
    EXPECT_NE(text.find("dropped below the amount currently wagered."), std::string::npos);
    EXPECT_NE(text.find("\"Allow negative bankroll\" on the Configuration screen"),
              std::string::npos);
    // The expected ending is exactly 50 characters long; the two numbers must change together if
    // the wording does.
    EXPECT_EQ(text.substr(text.size() - 50), ", and/or by reducing the amount currently wagered.");
}

TEST_F(AtmTest, DepositWithNothingOnTheTableFromTheConfigurationWindow) {
    GameState& g = gs();
    g.NotifyFlags = 0;
    hooks().ConfigureWindowActive = [] { return true; };
    AtmTransaction(2, 1, M(500));
    EXPECT_EQ(g.Bankroll(2), Money());
    ASSERT_EQ(shown.size(), 1u) << "shown from the configuration window even with the notice off";
    EXPECT_NE(shown[0].text.find("bankroll would've become negative."), std::string::npos);
    // The hint about the Configuration screen is left out when the request comes from that window.
    EXPECT_EQ(shown[0].text.find("on the Configuration screen"), std::string::npos);
    EXPECT_EQ(shown[0].text.back(), '.');
}

// A cut request is told from the configuration window whatever the notices, else only
// with the "Actions not allowed" notice on and Hyper-Drive off; it is cut all the same.
TEST_F(AtmTest, TheCutIsToldFromTheConfigurationWindowOrWithItsNoticeOutsideHyperDrive) {
    // Flags 15 and 14 differ only in the lowest bit, which shows that this bit alone turns the
    // notice on.
    GameState& g = gs();
    struct Case {
        bool fromConfigure;
        int notifyFlags, hyperDrive;
        bool told;
        // clang-format off
    } cases[] = {
        {false, 1, 0, true},  {false, 15, 0, true}, {false, 14, 0, false}, {false, 1, -1, false},
        {false, 0, 0, false}, {true, 0, 0, true},   {true, 0, -1, true},   {true, 15, -1, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fromConfigure << " " << c.notifyFlags << " " << c.hyperDrive);
        const bool fromConfigure = c.fromConfigure;
        hooks().ConfigureWindowActive = [fromConfigure] { return fromConfigure; };
        g.NotifyFlags = c.notifyFlags;
        g.HyperDriveActive = c.hyperDrive;
        // The previous case emptied the bankroll, so it is refilled to make the request for 500
        // exceed it again.
        SetPlayerBankroll(2, M(300));
        // Notices pile up over the cases, so only the growth in their number is compared.
        const std::size_t before = shown.size();
        AtmTransaction(2, 1, M(500));
        EXPECT_EQ(g.Bankroll(2), Money());
        EXPECT_EQ(shown.size(), before + (c.told ? 1u : 0u));
    }
    g.HyperDriveActive = 0;
    hooks().ConfigureWindowActive = nullptr;
}

TEST_F(AtmTest, DepositBelowTheNegativeLimit) {
    GameState& g = gs();
    g.AllowNegBankroll(2) = -1;
    // Taking 100 would reach -10,000,050, so only 49 goes out.
    SetPlayerBankroll(2, M(-9999950));
    AtmTransaction(2, 1, M(100));
    EXPECT_EQ(g.Bankroll(2), M(-9999999));
    EXPECT_NE(shown.at(0).text.find("negative bank limit of $-9,999,999"), std::string::npos);
}

TEST_F(AtmTest, HighsAndLowsBeforeTheFirstRollElseTheLatestSlot) {
    GameState& g = gs();
    int graphs = 0;
    hooks().ResetBankrollGraphs = [&] { ++graphs; };
    g.BankrollFormCount = 2;
    AtmTransaction(2, 0, M(100));
    // The same seat appears in three columns 18 apart: current hand, session and all sessions.
    for (int column : {2, 20, 38}) {
        EXPECT_EQ(g.HighBankroll(column), M(400));
        EXPECT_EQ(g.LowBankroll(column), M(400));
    }
    // A roll count above zero ends the state before the first roll: the new bankroll of 350 now
    // goes to history slot 7, and the high stays at 400 instead of being reset.
    g.RollEventCounts(18, 0) = 3;
    g.BRHistoryPos = 7;
    AtmTransaction(2, 1, M(50));
    EXPECT_EQ(g.BRHistory(2, 7), M(350));
    EXPECT_EQ(g.HighBankroll(2), M(400));
    EXPECT_EQ(g.Bankroll(20), M(350));
    EXPECT_EQ(g.Bankroll(38), M(350));
    EXPECT_EQ(graphs, 2);
    EXPECT_TRUE(shown.empty());
}

// Before the first roll of a later session the all-sessions high and low are kept where
// the bankroll has been higher or lower in the sessions before; the current hand and
// session take the new bankroll.
TEST_F(AtmTest, AllSessionsHighAndLowKeepTheEarlierSessions) {
    GameState& g = gs();
    // Only the all-sessions roll count is set; the session's own count stays at 0, so its high and
    // low still restart at 400.
    g.RollEventCounts(36, 0) = 50;
    g.HighBankroll(2 + 36) = M(5000);
    g.LowBankroll(2 + 36) = M(100);
    AtmTransaction(2, 0, M(100));
    for (int column : {2, 20}) {
        EXPECT_EQ(g.HighBankroll(column), M(400)) << column;
        EXPECT_EQ(g.LowBankroll(column), M(400)) << column;
    }
    EXPECT_EQ(g.HighBankroll(38), M(5000));
    EXPECT_EQ(g.LowBankroll(38), M(100));
    // 400 + 4900 = 5300 passes the earlier high of 5000, so this time the all-sessions high moves.
    AtmTransaction(2, 0, M(4900));
    EXPECT_EQ(g.HighBankroll(38), M(5300));
}

TEST_F(AtmTest, ActsOnTheGivenSeatWithoutTheConfigurationWindow) {
    gs().ConfigurePlayer = 0;
    AtmTransaction(2, 0, M(10));
    EXPECT_EQ(gs().Bankroll(2), M(310));
    AtmTransaction(3, 0, M(10));
    EXPECT_EQ(gs().Bankroll(3), Money()) << "an empty seat is left alone";
}

TEST_F(AtmTest, BetChangeList) {
    GameState& g = gs();
    g.AutoArrangeChips = 0;
    g.SelectedTool = 3;
    // Seats cycle through 1 to 8; the last pass, i = 899, gives seat 1 + 899 % 8 = 4, stored in
    // row 900 because rows count from 1. The third field of a row is the selected tool, here 3.
    for (int i = 0; i < 900; ++i) AddBetChange(1 + i % 8, 43, i, -i);
    EXPECT_EQ(g.ChipListCount, 900);
    EXPECT_EQ(g.AutoArrangeChips, 0);
    EXPECT_EQ(g.ChipList(900), (ChipDisplayEntry{4, 43, 3, 899, -899}));
    // Entry 901 is the one that switches automatic arranging on; 900 entries did not.
    AddBetChange(1, 44, 0, 0);
    EXPECT_EQ(g.AutoArrangeChips, -1);
    // A bet of 0 marks a row as free. Clearing the odd rows of 901 frees 451 and leaves 450, whose
    // order is kept: old row 2 (x = 1) becomes row 1 and old row 900 becomes row 450.
    for (int row = 1; row <= g.ChipListCount; row += 2) g.ChipList(row).bet = 0;
    CompactBetChanges();
    EXPECT_EQ(g.ChipListCount, 450);
    EXPECT_EQ(g.ChipList(1).x, 1);
    EXPECT_EQ(g.ChipList(450).bet, 43);
    CompactBetChanges();
    EXPECT_EQ(g.ChipListCount, 450);
    for (int row = 1; row <= 450; ++row) g.ChipList(row).bet = 0;
    CompactBetChanges();
    EXPECT_EQ(g.ChipListCount, 0);
    // Setting the count directly stands for a full list without filling it.
    g.ChipListCount = kChipListRows;
    AddBetChange(1, 43, 0, 0);
    EXPECT_EQ(g.ChipListCount, kChipListRows) << "no row beyond the last";
}

// A new session empties the list by its count alone, and a count below 0 is an empty
// list too: the rows left behind are not brought back when the list is compacted.
TEST_F(AtmTest, CompactingAnEmptiedListKeepsNoLeftRow) {
    GameState& g = gs();
    for (int count : {0, -1}) {
        SCOPED_TRACE(count);
        // Both rows hold nonzero bets, so a compaction that looked past the count would bring them
        // back.
        g.ChipList(1) = ChipDisplayEntry{2, 43, 1, 5, 5};
        g.ChipList(2) = ChipDisplayEntry{3, 44, 1, 6, 6};
        g.ChipListCount = count;
        CompactBetChanges();
        EXPECT_EQ(g.ChipListCount, 0);
    }
}

TEST_F(AtmTest, ClearingASeatDropsItsRows) {
    GameState& g = gs();
    g.SelectedTool = 1;
    AddBetChange(2, 43, 1, 1);
    AddBetChange(5, 43, 2, 2);
    // Seat 2 owns the rows on both sides of seat 5's, so clearing it must also move the surviving
    // row up to row 1.
    AddBetChange(2, 44, 3, 3);
    ClearPlayer(2);
    EXPECT_EQ(g.ChipListCount, 1);
    EXPECT_EQ(g.ChipList(1).seat, 5);
}

}  // namespace
}  // namespace kv
