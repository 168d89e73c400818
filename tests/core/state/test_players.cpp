/*
 * Covers seating, starting a bankroll, clearing, moving and removing players, then passing the
 * dice and moving a finished hand's statistics to the last hand's columns. A test queues dialog
 * answers with Reply before the call that asks for them, then compares the global state from gs()
 * and the dialogs collected in shown with expected values. Replies are used up in the order the
 * questions come, so a refused answer needs one more reply queued behind it. Where setup has
 * already asked questions, shown is cleared before dialogs are counted. The dice tests build on
 * the seating tests' fixture and start with three seated players.
 */
#include <functional>

#include "autobet/compiler_game_link.h"
#include "game/game_file.h"
#include "state/dice_passing.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"

namespace kv {
namespace {

// Seats players through the dialogs instead of writing the tables, so a test starts from the state
// that SeatNewPlayer itself leaves, with the shooter, the player count and the bankroll trackers
// set together.
class PlayersTest : public test::FreshGame {
protected:
    // Queues the three answers that an undisturbed seating uses up: 6 to the opening question, 1
    // with the name, 1 with the buy-in. If the name were refused, the buy-in would be taken as the
    // next name, so pass a name not yet at the table. The result is -1 when the player was seated
    // and 0 when not.
    int SeatAs(int seat, const std::string& name, const std::string& buyIn) {
        Reply(6);
        Reply(1, name);
        Reply(1, buyIn);
        return SeatNewPlayer(seat);
    }
    // Returns void because ASSERT_EQ in its body needs a function without a result. A failed
    // seating there ends this helper only, and the calling test runs on.
    void FillSeat(int seat, int base);
};

using test::M;

TEST_F(PlayersTest, SeatingTrimsTheNameAndStartsTheBankroll) {
    GameState& g = gs();
    ASSERT_EQ(SeatAs(3, "  Ann  ", "250"), -1);
    EXPECT_EQ(g.PlayerNames(3), "Ann");
    EXPECT_EQ(g.PlayerCount, 1);
    // The log file is named after the trimmed name in lower case, so "  Ann  " gives ann.slg.
    EXPECT_EQ(g.SessionsLogFileName(3), g.ProgramFolder + "ann.slg");
    EXPECT_EQ(g.Bankroll(3), M(250));
    // Column 3 + 36 is seat 3's all-sessions column. No roll has been made yet, so it starts at
    // the buy-in as well.
    EXPECT_EQ(g.BeginningBankroll(3 + 36), M(250));
    EXPECT_EQ(g.BankrollInitAmount(3), M(250));
    // The first player at an empty table gets the dice and is also recorded as the one who starts
    // the hand.
    EXPECT_EQ(g.Shooter, 3);
    EXPECT_EQ(g.OriginalShooter, 3);
    EXPECT_EQ(g.GameChanged, -1);
    EXPECT_EQ(g.MainWindow.StatusVisible(3), -1);
    EXPECT_EQ(g.HandleLosingBets(3), 1);
    EXPECT_EQ(g.AutoAdjustBetAmounts(3), 2);
    EXPECT_EQ(g.AllowReset(3), -1);
    // One dialog each for the opening question, the name and the buy-in. The last one already uses
    // the trimmed name.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].options, 0x2406);
    EXPECT_EQ(shown[0].title, "Add New Player");
    EXPECT_EQ(shown[0].helpId, 180);
    EXPECT_EQ(shown[2].text, "How much would Ann like to buy-in for?");
}

TEST_F(PlayersTest, DecliningOrCancellingChangesNothing) {
    // The bytes of the whole game file are compared, so a half-finished seating shows in whichever
    // saved table it touched.
    const std::vector<unsigned char> before = GameFileBytes();
    Reply(7);
    EXPECT_EQ(SeatNewPlayer(1), 0);
    Reply(6);
    Reply(2, "Ann");
    EXPECT_EQ(SeatNewPlayer(1), 0);
    Reply(6);
    // A name of blanks only is trimmed to nothing and ends the seating like a cancel; it is not
    // asked again.
    Reply(1, "   ");
    EXPECT_EQ(SeatNewPlayer(1), 0);
    Reply(6);
    Reply(1, "Ann");
    // Cancelling at the last question must also drop the name that was accepted one step before.
    Reply(2, "100");
    EXPECT_EQ(SeatNewPlayer(1), 0);
    EXPECT_EQ(GameFileBytes(), before);
    EXPECT_EQ(gs().GameChanged, 0);
}

TEST_F(PlayersTest, DuplicateNamesAreAskedAgain) {
    ASSERT_EQ(SeatAs(4, "Bob", "1"), -1);
    ASSERT_EQ(SeatAs(7, "Émile", "1"), -1);
    // Forgets the six dialogs of the two seatings above, so that the indexes below count from the
    // third player's opening question.
    shown.clear();
    Reply(6);
    // The comparison ignores case, and the refusal quotes the name as the seated player has it,
    // "Bob" and not "bob". Five dialogs follow: the opening question, the name three times, and
    // the buy-in.
    Reply(1, "bob");
    Reply(1, "éMILE");  // the capitals of the code page are letters too
    Reply(1, "House");
    Reply(1, "5");
    ASSERT_EQ(SeatNewPlayer(6), -1);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[2].text,
              "There's already a player named Bob.\r\rWhat's the new player's name?");
    EXPECT_EQ(shown[2].options, 0x249);
    EXPECT_EQ(shown[3].text,
              "There's already a player named Émile.\r\rWhat's the new player's name?");
    EXPECT_EQ(gs().PlayerNames(6), "House");
    EXPECT_EQ(gs().SessionsLogFileName(7), Path("émile.slg"));
}

TEST_F(PlayersTest, ReservedWordsGoThroughTheTranslatorsCheck) {
    // The hook reports a refusal by overwriting the word it was given and leaving the reason in
    // MsgText. The repeated question is then put behind that reason, so the text needs its own
    // trailing line breaks.
    hooks().CheckReservedWord = [](std::string& word) {
        if (word == "7") {
            gs().MsgText = "numeric\r\r";
            gs().MsgOptions = 0x249;
            word = ">>>reserved word<<<";
        }
    };
    Reply(6);
    Reply(1, "7");
    Reply(1, "Seven");
    Reply(1, "0");
    ASSERT_EQ(SeatNewPlayer(2), -1);
    EXPECT_EQ(shown[2].text, "numeric\r\rWhat's the new player's name?");
    EXPECT_EQ(gs().PlayerNames(2), "Seven");
}

TEST_F(PlayersTest, NamesTheScriptsCannotTellApartAreRefused) {
    autobet::InstallCompilerHooks();
    Reply(6);
    Reply(1, "7");
    Reply(1, "2.5");
    Reply(1, "the shooter man");
    Reply(1, "Dot");
    Reply(1, "0");
    ASSERT_EQ(SeatNewPlayer(2), -1);
    ASSERT_EQ(shown.size(), 6u);
    const std::string numeric =
        "A player's name can't be all numeric because it can't be used in auto-betting.\r\r";
    EXPECT_EQ(shown[2].text, numeric + "What's the new player's name?");
    EXPECT_EQ(shown[3].text, numeric + "What's the new player's name?");
    // rfind with position 0 can match at the start only, so this tests a prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(shown[4].text.rfind("\"the shooter man\" contains a word, phrase, or symbol", 0), 0u);
    EXPECT_EQ(gs().PlayerNames(2), "Dot");
}

TEST_F(PlayersTest, BuyInLimits) {
    struct Case {
        const char* typed;
        const char* refusal;  // "" when accepted
    };
    // Both limits are themselves allowed: 9,999,999 passes and one cent more is refused. On the
    // negative side -9,999,999 passes and -10,000,000 is refused.
    const Case cases[] = {
        {"9999999", ""},
        {"-9999999", ""},
        {"9999999.01", "The maximum player bankroll is $9,999,999\r\r"},
        {"-10000000", "The minimum player bankroll is -$9,999,999\r\r"},
    };
    int seat = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared for each case, so the sizes checked below count one seating: three dialogs when
        // the amount is accepted, four when it is asked again.
        shown.clear();
        Reply(6);
        Reply(1, "P" + std::to_string(seat));
        Reply(1, c.typed);
        // Only a refused amount leads to a second buy-in question; 12 answers it and becomes the
        // bankroll.
        if (*c.refusal != '\0') Reply(1, "12");
        ASSERT_EQ(SeatNewPlayer(seat), -1);
        if (*c.refusal == '\0') {
            EXPECT_EQ(shown.size(), 3u);
            EXPECT_EQ(gs().Bankroll(seat), Money::FromDouble(std::stod(c.typed)));
        } else {
            ASSERT_EQ(shown.size(), 4u);
            EXPECT_EQ(shown[3].text, std::string(c.refusal) + "How much would P" +
                                         std::to_string(seat) + " like to buy-in for?");
            EXPECT_EQ(gs().Bankroll(seat), M(12));
        }
        ++seat;
    }
    // The cases fill the seats in order, so seat 2 bought in for -9,999,999 and seat 1 for
    // 9,999,999. A negative buy-in switches on the permission for a negative bankroll; a positive
    // one leaves it off.
    EXPECT_EQ(gs().AllowNegBankroll(2), -1);
    EXPECT_EQ(gs().AllowNegBankroll(1), 0);
    // An empty amount that is confirmed with 1 counts as zero, unlike the cancel with 2, which
    // gives up the seating.
    ASSERT_EQ(SeatAs(8, "Empty", ""), -1);
    EXPECT_EQ(gs().Bankroll(8), Money());
}

TEST_F(PlayersTest, SetBankrollAfterRolls) {
    GameState& g = gs();
    ASSERT_EQ(SeatAs(1, "Ann", "100"), -1);
    // Column 36 is the house's all-sessions column. With rolls counted there, the all-sessions
    // trackers carry on instead of starting again: the beginning and the high stay at 100, and the
    // low drops to the new 80.
    g.RollEventCounts(36, 0) = 5;
    SetPlayerBankroll(1, M(80));
    EXPECT_EQ(g.BeginningBankroll(1 + 36), M(100));
    EXPECT_EQ(g.HighBankroll(1 + 36), M(100));
    EXPECT_EQ(g.LowBankroll(1 + 36), M(80));
    EXPECT_EQ(g.Bankroll(1 + 36), M(80));
    EXPECT_EQ(g.Bankroll(1 + 9), Money()) << "the last hand is not touched";
}

// Starting a bankroll sets every tracker of the hand and the session, the all-sessions
// ones by whether rolls were made, and leaves the last hand and the last session alone.
TEST_F(PlayersTest, SetBankrollStartsEveryTracker) {
    GameState& g = gs();
    struct Case {
        int rolls;  // rolls of all sessions so far
        double amount;
        double allBegin, allHigh, allLow;  // the all-sessions columns after the call
    } cases[] = {
        {0, 80, 80, 80, 80},     // no roll yet: all three start at the amount
        {5, 80, 100, 150, 80},   // a lower amount lowers the low only
        {5, 200, 100, 200, 90},  // a higher one raises the high only
        {5, 120, 100, 150, 90},  // one between them changes neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rolls << " rolls, " << c.amount);
        // Periods 0 to 4 are the hand, the last hand, the session, the last session and all
        // sessions. Each column first gets 100, 110, 150 and 90, and no case uses one of these as
        // its amount, so a tracker that was set can be told from one left alone.
        for (int period = 0; period <= 4; ++period) {
            const int column = Column(2, period);
            g.BeginningBankroll(column) = M(100);
            g.Bankroll(column) = M(110);
            g.HighBankroll(column) = M(150);
            g.LowBankroll(column) = M(90);
        }
        // These tables have one entry per seat and no period. They start at 1 so that one missed
        // by SetPlayerBankroll shows.
        for (auto* t : {&g.InvestedBankroll, &g.RollStartBankroll, &g.LastRollBankroll,
                        &g.BankrollSum, &g.LastAvailableBankroll})
            (*t)(2) = M(1);
        g.RollEventCounts(36, 0) = c.rolls;
        SetPlayerBankroll(2, M(c.amount));
        for (int period : {0, 2}) {
            const int column = Column(2, period);
            EXPECT_EQ(g.BeginningBankroll(column), M(c.amount)) << period;
            EXPECT_EQ(g.Bankroll(column), M(c.amount)) << period;
            EXPECT_EQ(g.HighBankroll(column), M(c.amount)) << period;
            EXPECT_EQ(g.LowBankroll(column), M(c.amount)) << period;
        }
        // With rolls made, the high is the larger of 150 and the amount, and the low the smaller
        // of 90 and the amount. An amount of 200 gives 200 and 90, and 80 gives 150 and 80. The
        // current bankroll takes the amount in every case.
        EXPECT_EQ(g.BeginningBankroll(Column(2, 4)), M(c.allBegin));
        EXPECT_EQ(g.Bankroll(Column(2, 4)), M(c.amount));
        EXPECT_EQ(g.HighBankroll(Column(2, 4)), M(c.allHigh));
        EXPECT_EQ(g.LowBankroll(Column(2, 4)), M(c.allLow));
        for (int period : {1, 3}) {
            const int column = Column(2, period);
            EXPECT_EQ(g.BeginningBankroll(column), M(100)) << period;
            EXPECT_EQ(g.Bankroll(column), M(110)) << period;
            EXPECT_EQ(g.HighBankroll(column), M(150)) << period;
            EXPECT_EQ(g.LowBankroll(column), M(90)) << period;
        }
        EXPECT_EQ(g.InvestedBankroll(2), M(c.amount));
        EXPECT_EQ(g.RollStartBankroll(2), M(c.amount));
        EXPECT_EQ(g.LastRollBankroll(2), M(c.amount));
        EXPECT_EQ(g.BankrollSum(2), M(c.amount));
        EXPECT_EQ(g.LastAvailableBankroll(2), M(c.amount));
        EXPECT_EQ(g.AllowNegBankroll(2), 0);
    }
}

// Seats a player and writes values built from base into a sample of the seat's tables, often at a
// high index so that a copy over too short a range shows. Different bases keep two seats apart:
// BetAmount(seat, 200) is 211 for base 11 and 223 for base 23.
void PlayersTest::FillSeat(int seat, int base) {
    GameState& g = gs();
    ASSERT_EQ(SeatAs(seat, "P" + std::to_string(seat), std::to_string(base)), -1);
    for (int bet = 0; bet < kBetRows; ++bet) {
        g.BetAmount(seat, bet) = M(base + bet);
        g.BetAmountAtRoll(seat, bet) = M(base + 2 * bet);
    }
    for (int c = 0; c <= 4; ++c) {
        g.RollEventCounts(Column(seat, c), 90) = base + c;
        g.BetWonStats(Column(seat, c), 100, 6) = M(base - c);
        g.PointStats(Column(seat, c), 12, 3) = base * c;
        g.MostPassesInHand(Column(seat, c)) = base + 40;
    }
    g.CheckStackNames(seat, 99) = "stack " + std::to_string(base);
    // The remainder keeps the value between 100 and 149 for any base that is not negative; base 11
    // gives 111.
    g.RailStacks(seat, 3) = 100 + base % 50;
    g.BRHistory(seat, 1050) = M(base);
    g.BRAverageHistory(seat, 1050) = M(base + 1);
    g.LastAvailableBankroll(seat) = M(base + 3);
    g.ScriptLines(seat) = {"line of " + std::to_string(base)};
    g.AutoBetFileName(seat) = "script" + std::to_string(base);
    g.SettleUnits(seat, 12) = M(base);
    g.LastWinSettleChoice(seat) = base;
    g.BetTrend(seat, 100, 1) = base;
    g.WorksOnComeOut(seat, 100) = base;
    g.ComeBetMovedTotal(Column(seat, 4), 6) = M(base);
}

// Clearing a seat gives each of its entries its starting value and leaves the other
// seats alone.
TEST_F(PlayersTest, ClearingASeatGivesEachEntryItsStartingValue) {
    FillSeat(3, 11);
    FillSeat(6, 23);
    GameState& g = gs();
    // Gives both seats values other than the starting ones. A clear that misses an entry then
    // shows on seat 3, and one that reaches too far shows on seat 6.
    for (int seat : {3, 6}) {
        for (int bet = 1; bet <= 100; ++bet)
            for (int layer = 0; layer <= 1; ++layer) g.BetTrend(seat, bet, layer) = 5 + layer;
        for (int option = 5; option <= 12; ++option) {
            g.SettleOperator(seat, option) = 3;
            g.SettleAmount(seat, option) = M(4);
            g.SettleUnits(seat, option) = M(2);
        }
        g.LastWinSettleChoice(seat) = g.LastLossSettleChoice(seat) = 4;
        g.AutoAdjustBetAmounts(seat) = 0;
        g.AutoTakeFullOdds(seat) = g.AutoLayFullOdds(seat) = g.AutoDownPlaceBets(seat) =
            g.AutoPassDice(seat) = -1;
        g.HandleWinningBets(seat) = 5;
        g.HandleLosingBets(seat) = 6;
        g.LayBias(seat) = g.PlaceBias(seat) = g.DoBias(seat) = g.DontBias(seat) = 2;
        g.AllowReset(seat) = g.AllowActProb(seat) = 0;
        g.AllowAct4Others(seat) = -1;
        // Fills every slot, over the single value FillSeat left in slot 1050, so that the point
        // where the clearing stops can be seen.
        for (int slot = 0; slot <= 1050; ++slot) g.BRAverageHistory(seat, slot) = M(9);
        g.BetAmount(seat, 0) = M(8);
    }
    // Called directly and not by way of RemovePlayer, which is why the name is still there at the
    // end of the test.
    ClearPlayer(3);

    // One setting as read from both seats after the clear, with the starting value expected at
    // seat 3. The name tells in a failure message which setting is wrong.
    struct Entry {
        const char* name;
        std::int32_t three, six, expected;
    };
    const Entry entries[] = {
        {"LastWinSettleChoice", g.LastWinSettleChoice(3), g.LastWinSettleChoice(6), 0},
        {"LastLossSettleChoice", g.LastLossSettleChoice(3), g.LastLossSettleChoice(6), 0},
        {"AutoAdjustBetAmounts", g.AutoAdjustBetAmounts(3), g.AutoAdjustBetAmounts(6), 2},
        {"AutoTakeFullOdds", g.AutoTakeFullOdds(3), g.AutoTakeFullOdds(6), 0},
        {"AutoLayFullOdds", g.AutoLayFullOdds(3), g.AutoLayFullOdds(6), 0},
        {"AutoDownPlaceBets", g.AutoDownPlaceBets(3), g.AutoDownPlaceBets(6), 0},
        {"AutoPassDice", g.AutoPassDice(3), g.AutoPassDice(6), 0},
        {"HandleWinningBets", g.HandleWinningBets(3), g.HandleWinningBets(6), 0},
        {"HandleLosingBets", g.HandleLosingBets(3), g.HandleLosingBets(6), 1},
        {"LayBias", g.LayBias(3), g.LayBias(6), 0},
        {"PlaceBias", g.PlaceBias(3), g.PlaceBias(6), 1},
        {"DoBias", g.DoBias(3), g.DoBias(6), 0},
        {"DontBias", g.DontBias(3), g.DontBias(6), 0},
        {"AllowReset", g.AllowReset(3), g.AllowReset(6), -1},
        {"AllowActProb", g.AllowActProb(3), g.AllowActProb(6), -1},
        {"AllowAct4Others", g.AllowAct4Others(3), g.AllowAct4Others(6), 0},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(e.three, e.expected) << e.name;
        // Seat 6 was given a value different from the starting one in each of these settings, so
        // equality here would mean that it was cleared too.
        EXPECT_NE(e.six, e.expected) << e.name << " of another seat";
    }
    for (int bet = 1; bet <= 100; ++bet)
        for (int layer = 0; layer <= 1; ++layer) {
            EXPECT_EQ(g.BetTrend(3, bet, layer), 0) << bet << " " << layer;
            EXPECT_EQ(g.BetTrend(6, bet, layer), 5 + layer) << bet << " " << layer;
        }
    for (int option = 5; option <= 12; ++option) {
        EXPECT_EQ(g.SettleOperator(3, option), 0) << option;
        EXPECT_EQ(g.SettleAmount(3, option), Money()) << option;
        EXPECT_EQ(g.SettleUnits(3, option), Money()) << option;
        EXPECT_EQ(g.SettleUnits(6, option), M(2)) << option;
    }
    // The rail does not start at zero: slots 1 to 4 go back to 101, 102, 103 and 104. FillSeat had
    // put 111 into slot 3.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(g.RailStacks(3, slot), 100 + slot);
    EXPECT_EQ(g.CheckStackNames(3, 99), "");
    EXPECT_EQ(g.BRHistory(3, 1050), Money());
    // The moving averages are cleared in their first 526 slots only.
    EXPECT_EQ(g.BRAverageHistory(3, 0), Money());
    EXPECT_EQ(g.BRAverageHistory(3, 525), Money());
    EXPECT_EQ(g.BRAverageHistory(3, 526), M(9));
    EXPECT_EQ(g.BetAmount(3, 0), M(8)) << "bet 0 is kept";
    EXPECT_EQ(g.BetAmount(3, 1), Money());
    EXPECT_EQ(g.BetAmount(3, 200), Money());
    // Seat 6 still holds what FillSeat wrote there, 23 + 200.
    EXPECT_EQ(g.BetAmount(6, 200), M(223));
    EXPECT_EQ(g.SessionsLogFileName(3), "");
    EXPECT_EQ(g.PlayerNames(3), "P3") << "the name is the caller's";
}

// Removing a player keeps the any-script-active flag while another seat's script is
// active, whichever seat that is.
TEST_F(PlayersTest, RemovingAPlayerKeepsTheFlagOfTheOtherActiveScripts) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat)
        ASSERT_EQ(SeatAs(seat, "P" + std::to_string(seat), "100"), -1);
    for (int active = 2; active <= 8; ++active) {
        SCOPED_TRACE(active);
        // Removes seat 8, except in the round where seat 8 has the other active script; then seat
        // 7 goes.
        const int removed = active == 8 ? 7 : 8;
        // The round before may have emptied this seat, and there must be a player in it for
        // RemovePlayer to remove.
        if (g.PlayerNames(removed).empty()) {
            ASSERT_EQ(SeatAs(removed, "P" + std::to_string(removed), "100"), -1);
        }
        // Entry 0 is the flag for any script being active, and entries 1 to 8 belong to the seats.
        // All are reset so that just the two scripts of this round are active.
        for (int seat = 0; seat <= 8; ++seat) g.AutoBetActive(seat) = 0;
        g.AutoBetActive(active) = -1;
        g.AutoBetActive(removed) = -1;
        g.AutoBetActive(0) = -1;
        RemovePlayer(removed);
        EXPECT_EQ(g.AutoBetActive(0), -1);
    }
    // The opposite case: with no other script active, removing the player has to take the common
    // flag down too.
    for (int seat = 0; seat <= 8; ++seat) g.AutoBetActive(seat) = 0;
    g.AutoBetActive(1) = g.AutoBetActive(0) = -1;
    RemovePlayer(1);
    EXPECT_EQ(g.AutoBetActive(0), 0) << "the only active script left";
}

TEST_F(PlayersTest, MovingTwiceRestoresEveryTable) {
    FillSeat(3, 11);
    FillSeat(6, 23);
    GameState& g = gs();
    g.SelectedPlayer = 3;
    // Holds one bit per seat. The move from 3 to 6 has to carry bit 3 to bit 6 and leave bit 1
    // alone, so 8 + 2 becomes 64 + 2.
    g.LastSummaryPlayer = (1 << 3) | (1 << 1);
    g.LastCSPlayer = 3;
    const std::vector<unsigned char> before = GameFileBytes();
    // The script lines and the moving averages are kept as copies of their own and compared apart
    // from the game file's bytes.
    const auto scripts = g.ScriptLines;
    const auto averages = g.BRAverageHistory;

    EXPECT_EQ(MovePlayer(3, 6), -1);
    EXPECT_EQ(g.PlayerNames(6), "P3");
    EXPECT_EQ(g.PlayerNames(3), "P6");
    EXPECT_EQ(g.BetAmount(6, 200), M(211));
    // FillSeat wrote base + c, so 11 + 4 for period 4. The columns of all periods go with the
    // player, not just the current hand's.
    EXPECT_EQ(g.RollEventCounts(Column(6, 4), 90), 15);
    EXPECT_EQ(g.LastSummaryPlayer, (1 << 6) | (1 << 1));
    EXPECT_EQ(g.LastCSPlayer, 6);
    EXPECT_EQ(g.Shooter, 6) << "the shooter moved with his seat";
    EXPECT_EQ(g.SelectedPlayer, 6);
    // A move also drops the compiled state of the scripts.
    EXPECT_EQ(g.AutoBetsCompiled, 0);

    // The way back must undo the first move exactly. Entries that neither move touches would pass
    // here as well, which is why the values between the two moves are checked too.
    EXPECT_EQ(MovePlayer(6, 3), -1);
    EXPECT_EQ(g.SelectedPlayer, 3);
    EXPECT_EQ(GameFileBytes(), before);
    EXPECT_TRUE(g.ScriptLines == scripts);
    EXPECT_TRUE(g.BRAverageHistory == averages);
    // Base 11 + 3 from FillSeat, back at seat 3.
    EXPECT_EQ(g.LastAvailableBankroll(3), M(14));
    EXPECT_EQ(g.LastWinSettleChoice(6), 23);
}

TEST_F(PlayersTest, MovingToAnEmptySeat) {
    GameState& g = gs();
    ASSERT_EQ(SeatAs(2, "Ann", "50"), -1);
    g.MainWindow.StatusLeft(2) = 77;
    StartEventsLog();
    // Recording starts only after Ann is seated, so her joining is not written and the move is the
    // single line in the log.
    g.RecordEvents = -1;
    int arranged = 0;
    // The hook only counts its calls; the move must ask for the status boxes to be arranged
    // exactly once.
    hooks().ArrangeStatusBoxes = [&] { ++arranged; };
    EXPECT_EQ(MovePlayer(2, 7), -1);
    EXPECT_EQ(arranged, 1) << "the boxes are arranged after the move";
    EXPECT_EQ(g.PlayerNames(2), "");
    EXPECT_EQ(g.Shooter, 7);
    EXPECT_EQ(g.OriginalShooter, 7);
    EXPECT_EQ(g.PlayerCount, 1);
    EXPECT_EQ(g.MainWindow.StatusVisible(2), 0);
    EXPECT_EQ(g.MainWindow.StatusVisible(7), -1);
    // The status box takes over the old seat's position along with its visibility.
    EXPECT_EQ(g.MainWindow.StatusLeft(7), 77);
    ASSERT_EQ(EventsLogLines().size(), 1u);
    EXPECT_EQ(EventsLogLines()[0], "    Ann moved to stick 3-right");
}

// The events log names a seat by its stick position: seats 1 to 4 are 4-left to 1-left,
// 5 to 8 are 1-right to 4-right; the bankroll of a new player is written as a plain number.
TEST_F(PlayersTest, EventsLogLinesNameTheStickPosition) {
    // Indexed by seat number; entry 0 is a filler because seats begin at 1.
    const char* const positions[] = {"",        "4-left",  "3-left",  "2-left", "1-left",
                                     "1-right", "2-right", "3-right", "4-right"};
    GameState& g = gs();
    StartEventsLog();
    g.RecordEvents = -1;
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        ClearEventsLog();
        // Seat 1 buys in with a large fraction to show that the log writes neither thousands
        // separators nor padded cents.
        ASSERT_EQ(SeatAs(seat, "P" + std::to_string(seat), seat == 1 ? "1234567.5" : "25"), -1);
        ASSERT_EQ(EventsLogLines().size(), 1u);
        EXPECT_EQ(EventsLogLines()[0], "    P" + std::to_string(seat) +
                                           " joined the game at stick " + positions[seat] +
                                           " with $" + (seat == 1 ? "1234567.5" : "25"));
    }
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        ClearEventsLog();
        // The player comes from the next seat, and for seat 8 from seat 1, so every seat is the
        // target once. All seats are taken and each move exchanges two players. The names soon no
        // longer match the seat numbers, so the expected line reads the name from the target seat
        // after the move.
        const int other = seat % 8 + 1;
        EXPECT_EQ(MovePlayer(other, seat), -1);
        ASSERT_EQ(EventsLogLines().size(), 1u);
        EXPECT_EQ(EventsLogLines()[0],
                  "    " + g.PlayerNames(seat) + " moved to stick " + positions[seat]);
    }
    g.RecordEvents = 0;
    ClearEventsLog();
    MovePlayer(1, 2);
    EXPECT_TRUE(EventsLogLines().empty()) << "nothing is written while the log is not recording";
}

TEST_F(PlayersTest, RemovingTheShooterPassesTheDice) {
    GameState& g = gs();
    ASSERT_EQ(SeatAs(3, "Ann", "50"), -1);
    ASSERT_EQ(SeatAs(6, "Bob", "50"), -1);
    g.BetAmount(3, 43) = M(10);
    // Again one bit per seat: 8 + 64 before, and only Bob's 64 once Ann has left.
    g.LastHandsPlayer = (1 << 3) | (1 << 6);
    RemovePlayer(3);
    EXPECT_EQ(g.PlayerNames(3), "");
    EXPECT_EQ(g.PlayerCount, 1);
    EXPECT_EQ(g.Shooter, 6);
    // No roll has been made in this hand, so the role of starter goes on to Bob together with the
    // dice.
    EXPECT_EQ(g.OriginalShooter, 6);
    EXPECT_EQ(g.BetAmount(3, 43), Money());
    EXPECT_EQ(g.LastHandsPlayer, 1 << 6);
}

// Seats Cat at 3, Bea at 2 and Fay at 6. The order matters, because the first one seated gets the
// dice and the tests rely on Cat being the shooter. The dialogs of the three seatings are cleared
// so that tests count only their own.
class DiceTest : public PlayersTest {
protected:
    void SetUp() override {
        PlayersTest::SetUp();
        ASSERT_EQ(SeatAs(3, "Cat", "100"), -1);
        ASSERT_EQ(SeatAs(2, "Bea", "100"), -1);
        ASSERT_EQ(SeatAs(6, "Fay", "100"), -1);
        shown.clear();
    }
};

TEST_F(DiceTest, PassesDownwardFromTheShooter) {
    GameState& g = gs();
    ASSERT_EQ(g.Shooter, 3);
    // The search goes down from the shooter's seat and takes the first seated player who is
    // willing, here seat 2.
    PassTheDice(1);
    EXPECT_EQ(g.Shooter, 2);
    EXPECT_EQ(g.OriginalShooter, 2) << "a pass before the first roll makes the starter";
    EXPECT_TRUE(shown.empty());
    g.Shooter = g.OriginalShooter = 3;
    // With Bea declining, the search passes the empty seat 1, wraps round to 8 and 7, and ends at
    // Fay in seat 6.
    g.AutoPassDice(2) = -1;
    PassTheDice(1);
    EXPECT_EQ(g.Shooter, 6);
}

// Only -1 passes the dice on; any other value of the setting lets the player shoot.
TEST_F(DiceTest, OnlyMinusOneOfAutoPassDiceSkipsTheSeat) {
    GameState& g = gs();
    const struct {
        std::int32_t value;
        int shooter;
    } cases[] = {{-1, 6}, {0, 2}, {1, 2}, {2, 2}, {-2, 2}};
    // An expected shooter of 6 means that seat 2 was skipped; 2 means that Bea took the dice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        g.Shooter = g.OriginalShooter = 3;
        g.AutoPassDice(2) = c.value;
        PassTheDice(1);
        EXPECT_EQ(g.Shooter, c.shooter);
    }
}

// A pass by the shooter's choice is logged while the events log records shooter changes,
// and only then.
TEST_F(DiceTest, APassIsLoggedOnlyWhileShooterChangesAreRecorded) {
    GameState& g = gs();
    StartEventsLog();
    struct Case {
        Flag events, shooterChanges;
        bool logged;
    } cases[] = {{-1, -1, true}, {-1, 0, false}, {0, -1, false}, {0, 0, false}};
    // Both flags are needed for a line in the log. The dice change hands in all four cases, so an
    // empty log does not come from a refused pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.events << " " << c.shooterChanges);
        ClearEventsLog();
        g.Shooter = g.OriginalShooter = 3;
        g.RecordEvents = c.events;
        g.RecordShooterChanges = c.shooterChanges;
        PassTheDice(1);
        EXPECT_EQ(g.Shooter, 2);
        EXPECT_EQ(EventsLogLines().size(), c.logged ? 1u : 0u);
    }
}

TEST_F(DiceTest, LineBetRequiredWithAPointOn) {
    GameState& g = gs();
    // While a point is on and Put bets are not allowed, a new shooter must already have a line
    // bet, and nobody here has one.
    g.Point = 8;
    g.AllowPutBets = 0;
    // Fay declines and so does not count among those who want to shoot but can't, which leaves Bea
    // as the one player in the message.
    g.AutoPassDice(6) = -1;
    PassTheDice(1);
    EXPECT_EQ(g.Shooter, 3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Pass the Dice");
    EXPECT_EQ(shown[0].options, 0x201);
    EXPECT_EQ(shown[0].text.rfind("There's one other player who wants to shoot but can't", 0), 0u);
    // A bet on 46 meets the line bet rule, and the same request now succeeds.
    g.BetAmount(2, 46) = M(5);
    PassTheDice(1);
    EXPECT_EQ(g.Shooter, 2);
}

TEST_F(DiceTest, ThreeBlockedPlayersAreCounted) {
    GameState& g = gs();
    // Makes three players besides Cat, at 2, 6 and 8. All are willing and none has a line bet.
    ASSERT_EQ(SeatAs(8, "Hal", "1"), -1);
    shown.clear();
    g.Point = 4;
    g.AllowPutBets = 0;
    PassTheDice(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.rfind("There are 3 other players who want to shoot ", 0), 0u);
}

TEST_F(DiceTest, NobodyWantsTheDice) {
    GameState& g = gs();
    // Leaves Bea as the only other player. The message then gives her name; with more than one it
    // speaks of the other players in general.
    RemovePlayer(6);
    g.AutoPassDice(2) = -1;
    shown.clear();
    PassTheDice(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Unable to pass the dice at this time.\r\rBea doesn't want to shoot.");
    PassTheDice(2);
    EXPECT_EQ(g.Shooter, 2) << "mode 2 gives the dice to the next seated player anyway";
}

TEST_F(DiceTest, PassingInMidHandKeepsTheStarter) {
    GameState& g = gs();
    // A roll count in column 0, the house's current hand, means that the hand is under way. A pass
    // then changes the shooter but not the player who started the hand.
    g.RollEventCounts(0, 0) = 4;
    PassTheDice(1);
    EXPECT_EQ(g.Shooter, 2);
    EXPECT_EQ(g.OriginalShooter, 3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].options, 0x1);
    EXPECT_EQ(shown[0].text,
              "Cat is passing the dice to Bea who may finish the current hand and "
              "then roll his/her own hand.");
    // Argument 0 asks about the current hand and 1 about the last one. There is something to say
    // here because the shooter and the starter are two different players.
    EXPECT_EQ(HandCreditMessage(0),
              "The dice were passed during the current hand.\r\rAlthough Bea is presently "
              "shooting the dice, the current hand is being credited to Cat who started the hand.");
    g.AutoPassDice(6) = -1;
    g.AutoPassDice(2) = 0;
    g.PlayerNames(1) = "";
    PassTheDice(1);  // from 2 downwards: 1 empty, 8 empty, 7 empty, 6 passes, 5, 4 empty, 3
    EXPECT_EQ(g.Shooter, 3);
    EXPECT_EQ(shown.back().text,
              "Bea is passing the dice back to Cat who originally started this hand.");
    // Cat is shooter and starter again, so no note about the credit is needed.
    EXPECT_EQ(HandCreditMessage(0), "");
}

// The refusals of a pass on request, word for word, titled "Pass the Dice" with help topic
// 205 and the stop icon; a pass is written to the events log when shooter changes are.
TEST_F(DiceTest, PassTexts) {
    GameState& g = gs();
    const std::string hint =
        "but can't because a line bet is required and Put bets are not allowed."
        "\r\rPlease wait for a come-out roll or check the 'Allow Put bets' option "
        "on the 'Bets tab' of the configuration screen.";
    struct Case {
        // What each case changes in the settings is given as a function, run just before the pass,
        // after the loop has put the common values back.
        const char* what;
        std::function<void()> set;
        std::string text;
    };
    const Case cases[] = {
        {"nobody else wants the dice", [&] { g.AutoPassDice(2) = g.AutoPassDice(6) = -1; },
         "Unable to pass the dice at this time.\r\rNone of the other players want to shoot."},
        {"one player held by the line bet rule",
         [&] {
             g.Point = 5;
             g.AllowPutBets = 0;
             g.AutoPassDice(6) = -1;
         },
         "There's one other player who wants to shoot " + hint},
        {"two players held by the line bet rule",
         [&] {
             g.Point = 5;
             g.AllowPutBets = 0;
         },
         "There are 2 other players who want to shoot " + hint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the case before changed: no point, Put bets allowed, and both other players
        // willing.
        g.Point = 0;
        g.AllowPutBets = -1;
        g.AutoPassDice(2) = g.AutoPassDice(6) = 0;
        c.set();
        shown.clear();
        PassTheDice(1);
        EXPECT_EQ(g.Shooter, 3) << "the shooter keeps the dice";
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].title, "Pass the Dice");
        EXPECT_EQ(shown[0].helpId, 205);
        EXPECT_EQ(shown[0].options, 0x201);
    }
    // With any bet needed to shoot the line bet rule holds no one back.
    g.Point = 5;
    g.AllowPutBets = 0;
    // Bea has no bet at all here and the point is still on, yet she gets the dice. The last case
    // above left both other players willing.
    g.BetNeededToShoot = 2;
    StartEventsLog();
    g.RecordEvents = g.RecordShooterChanges = -1;
    shown.clear();
    PassTheDice(1);
    EXPECT_EQ(g.Shooter, 2);
    EXPECT_EQ(EventsLogLines(), std::vector<std::string>{"    The dice were passed to Bea"});
    // The seven-out's pass and the other modes say nothing.
    for (int mode : {0, 7}) {
        shown.clear();
        ClearEventsLog();
        // Each pass moves the dice to seat 2, so they go back to Cat before the next mode is
        // tried.
        g.Shooter = g.OriginalShooter = 3;
        PassTheDice(mode);
        EXPECT_EQ(g.Shooter, 2) << mode;
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(EventsLogLines().empty());
    }
}

// When no other player takes the dice, only a shooter who left hands them on: the
// seven-out's pass, a pass on request and any other mode leave them with the shooter.
TEST_F(DiceTest, WithNobodyToTakeTheDiceOnlyModeTwoHandsThemOn) {
    GameState& g = gs();
    g.AutoPassDice(2) = g.AutoPassDice(6) = -1;
    // Pairs of a mode and the shooter expected after it, with both other players declining. The
    // first element spells out std::pair to give the list its type.
    for (const auto& [mode, shooter] : {std::pair{0, 3}, {1, 3}, {2, 2}, {7, 3}}) {
        g.Shooter = g.OriginalShooter = 3;
        PassTheDice(mode);
        EXPECT_EQ(g.Shooter, shooter) << mode;
    }
    // Two players and no shooter: nobody is named as not wanting to shoot.
    RemovePlayer(6);
    // With no shooter, both Cat and Bea count as other players, and both decline. That makes two,
    // so the general text is used and not one with a name.
    g.Shooter = 0;
    g.AutoPassDice(3) = -1;
    shown.clear();
    PassTheDice(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "Unable to pass the dice at this time.\r\rNone of the other players want to shoot.");
}

TEST_F(DiceTest, NoPlayersOrOnlyOne) {
    GameState& g = gs();
    RemovePlayer(2);
    RemovePlayer(6);
    shown.clear();
    PassTheDice(1);
    EXPECT_EQ(shown.back().text,
              "Unable to pass the dice.\r\rThere are no other players at the table.");
    // Once the last player has left, seat 0 stands for no shooter and no starter.
    RemovePlayer(3);
    EXPECT_EQ(g.Shooter, 0);
    EXPECT_EQ(g.OriginalShooter, 0);
    g.HyperDriveActive = -1;
    shown.clear();
    PassTheDice(1);
    EXPECT_TRUE(shown.empty()) << "no message under Hyper-Drive";
}

TEST_F(DiceTest, HandRollover) {
    GameState& g = gs();
    // Column 3 is Cat's current hand, 3 + 9 = 12 is her last hand, and column 0 is the house's
    // current hand.
    g.RollEventCounts(3, 0) = 6;
    g.RollEventCounts(0, 0) = 6;
    g.PlayerRolls(3) = 6;
    g.PlayerRolls(0) = 6;
    g.BetWonStats(3, 43, 2) = M(10);
    g.PointStats(3, 6, 2) = 1;
    // The high of 150 belongs to the hand that ends and must be kept in column 12. The new hand
    // starts its beginning, high and low from the current bankroll of 140.
    g.Bankroll(3) = M(140);
    g.HighBankroll(3) = M(150);
    g.HandComeOutRolls = 2;
    for (int bet : {1, 93}) {  // the first and the last bet move too
        g.BetDecidedStats(3, bet, 1) = M(bet);
        g.BetLostStats(3, bet, 6) = M(bet + 1);
    }
    RollSessionStats();
    for (int bet : {1, 93}) {
        EXPECT_EQ(g.BetDecidedStats(12, bet, 1), M(bet)) << bet;
        EXPECT_EQ(g.BetLostStats(12, bet, 6), M(bet + 1)) << bet;
        EXPECT_EQ(g.BetDecidedStats(3, bet, 1), Money()) << bet;
    }
    EXPECT_EQ(g.RollEventCounts(3, 0), 0);
    EXPECT_EQ(g.RollEventCounts(12, 0), 6);
    EXPECT_EQ(g.BetWonStats(12, 43, 2), M(10));
    EXPECT_EQ(g.BetWonStats(3, 43, 2), Money());
    EXPECT_EQ(g.PointStats(12, 6, 2), 1);
    EXPECT_EQ(g.HighBankroll(12), M(150));
    EXPECT_EQ(g.HighBankroll(3), M(140));
    EXPECT_EQ(g.LowBankroll(3), M(140));
    EXPECT_EQ(g.BeginningBankroll(3), M(140));
    EXPECT_EQ(g.Bankroll(3), M(140));
    EXPECT_EQ(g.Bankroll(12), M(140));
    EXPECT_EQ(g.HandComeOutRolls, 0);
    g.LastShooter = 0;
    EXPECT_EQ(HandCreditMessage(1),
              "The last hand was shot by a player who is no longer at the table.");
    // The text is also left in MsgText, besides being returned.
    EXPECT_EQ(g.MsgText, HandCreditMessage(1));
}

// The hand's columns move to the last hand's for the house and every named seat, with
// some seats empty and with every seat taken; an empty seat's columns stay as they were,
// except the roll events, which move for every seat.
TEST_F(DiceTest, HandRolloverMovesTheNamedSeatsOnly) {
    for (const bool everySeat : {false, true}) {
        GameState& g = gs();
        // Writes the names straight into the table, as the rollover looks only at whether a seat
        // has one. The second round rewrites every entry it checks, so nothing left by the first
        // can affect it.
        if (everySeat)
            for (int seat = 1; seat <= 8; ++seat)
                if (g.PlayerNames(seat).empty())
                    g.PlayerNames(seat) = "Seat " + std::to_string(seat);
        for (int seat = 0; seat <= 8; ++seat) {
            for (const int column : {seat, seat + 9}) {
                // Gives each column a range of its own: seat 2 starts from 201 in its hand and
                // from 1101 in its last hand. The offsets added below go no further than 11, so no
                // two columns share a value.
                const int v = 100 * column + 1;
                g.RollEventCounts(column, 7) = v;
                for (int section = 1; section <= 6; ++section)
                    g.BetDecidedStats(column, 43, section) = M(v + section);
                g.BetLostStats(column, 19, 6) = M(v + 7);
                g.PointStats(column, 6, 2) = v + 8;
                g.ComeBetMovedTotal(column, 3) = M(v + 9);
                g.PlayerRolls(column) = v + 10;
                g.HandsPlayed(column) = v + 11;
            }
        }
        RollSessionStats();
        for (int seat = 0; seat <= 8; ++seat) {
            SCOPED_TRACE(std::to_string(seat) + (everySeat ? " every seat" : " some seats"));
            const bool moves = seat == 0 || !g.PlayerNames(seat).empty();
            const int now = 100 * seat + 1;
            // What the last hand's column should be based on: the hand's own values if the seat
            // moves, otherwise its old ones. Empty seat 1 keeps 100 * 10 + 1 = 1001.
            const int last = moves ? now : 100 * (seat + 9) + 1;
            // The value expected in the current hand's column: zero after a move, and the value
            // first written for a seat that stays.
            const auto hand = [moves, now](int v) { return moves ? 0 : now + v; };
            // These two checks do not depend on moves, since the roll events are carried over for
            // empty seats too.
            EXPECT_EQ(g.RollEventCounts(seat, 7), 0);
            EXPECT_EQ(g.RollEventCounts(seat + 9, 7), now);
            for (int section = 1; section <= 6; ++section) {
                EXPECT_EQ(g.BetDecidedStats(seat, 43, section), M(hand(section)));
                EXPECT_EQ(g.BetDecidedStats(seat + 9, 43, section), M(last + section));
            }
            EXPECT_EQ(g.BetLostStats(seat, 19, 6), M(hand(7)));
            EXPECT_EQ(g.BetLostStats(seat + 9, 19, 6), M(last + 7));
            EXPECT_EQ(g.PointStats(seat, 6, 2), hand(8));
            EXPECT_EQ(g.PointStats(seat + 9, 6, 2), last + 8);
            EXPECT_EQ(g.ComeBetMovedTotal(seat, 3), M(hand(9)));
            EXPECT_EQ(g.ComeBetMovedTotal(seat + 9, 3), M(last + 9));
            EXPECT_EQ(g.PlayerRolls(seat), hand(10));
            EXPECT_EQ(g.PlayerRolls(seat + 9), last + 10);
            EXPECT_EQ(g.HandsPlayed(seat), hand(11));
            EXPECT_EQ(g.HandsPlayed(seat + 9), last + 11);
        }
    }
}

// Every entry of a named seat's hand moves to its last hand: each roll event, bets 1 to 93
// in all six sections of the three bet tables, each moved Come total and each point
// statistic; bet 0 and bets 94 to 100 stay. The three hand counters start again.
TEST_F(DiceTest, HandRolloverMovesEveryEntryOfTheHand) {
    GameState& g = gs();
    const int now = 3, last = 12;  // Cat's current and last hand
    // Numbers the entries one after the other so that each holds a different value. The roll
    // events get 1 to 91, the three bet tables 92 to 1909, the Come totals 1910 to 1915 and the
    // point statistics 1916 to 1948.
    int n = 0;
    for (int event = 0; event <= 90; ++event) g.RollEventCounts(now, event) = ++n;
    for (auto* t : {&g.BetDecidedStats, &g.BetWonStats, &g.BetLostStats})
        for (int bet = 0; bet <= 100; ++bet)
            for (int section = 1; section <= 6; ++section) (*t)(now, bet, section) = M(++n);
    for (int k = 1; k <= 6; ++k) g.ComeBetMovedTotal(now, k) = M(++n);
    for (int total = 2; total <= 12; ++total)
        for (int kind = 1; kind <= 3; ++kind) g.PointStats(now, total, kind) = ++n;
    g.HandComeOutRolls = 4;
    g.HandPasses = 2;
    g.HandMisses = 3;
    RollSessionStats();
    // The checks count again from the start through the same loops in the same order. A change to
    // one set of loops has to be made in the other, or every later number is off.
    n = 0;
    for (int event = 0; event <= 90; ++event) {
        ++n;
        EXPECT_EQ(g.RollEventCounts(last, event), n) << event;
        EXPECT_EQ(g.RollEventCounts(now, event), 0) << event;
    }
    for (auto* t : {&g.BetDecidedStats, &g.BetWonStats, &g.BetLostStats})
        for (int bet = 0; bet <= 100; ++bet)
            for (int section = 1; section <= 6; ++section) {
                ++n;
                const bool moves = bet >= 1 && bet <= 93;
                // For bet 0 and bets 94 to 100 the last hand's column stays at zero, because this
                // test never wrote to it.
                EXPECT_EQ((*t)(last, bet, section), moves ? M(n) : Money()) << bet << " " << section;
                EXPECT_EQ((*t)(now, bet, section), moves ? Money() : M(n)) << bet << " " << section;
            }
    for (int k = 1; k <= 6; ++k) {
        ++n;
        EXPECT_EQ(g.ComeBetMovedTotal(last, k), M(n)) << k;
        EXPECT_EQ(g.ComeBetMovedTotal(now, k), Money()) << k;
    }
    for (int total = 2; total <= 12; ++total)
        for (int kind = 1; kind <= 3; ++kind) {
            ++n;
            EXPECT_EQ(g.PointStats(last, total, kind), n) << total << " " << kind;
            EXPECT_EQ(g.PointStats(now, total, kind), 0) << total << " " << kind;
        }
    EXPECT_EQ(g.HandComeOutRolls, 0);
    EXPECT_EQ(g.HandPasses, 0);
    EXPECT_EQ(g.HandMisses, 0);
}

TEST_F(DiceTest, CreditAfterTheStarterLeft) {
    GameState& g = gs();
    EXPECT_EQ(HandCreditMessage(1), "") << "no hand has ended yet";
    // Two rolls put the hand under way, so the pass leaves Cat as its starter.
    g.RollEventCounts(0, 0) = 2;
    PassTheDice(1);  // Bea shoots, Cat started
    RemovePlayer(3);
    // The starter becomes 0 and does not pass to Bea, though she has the dice: the hand still
    // counts as begun by somebody else.
    EXPECT_EQ(g.OriginalShooter, 0);
    // Looks for this part of the sentence only; the words before and after it are not checked.
    EXPECT_NE(HandCreditMessage(0).find(
                  "another player who started the hand but is no longer at the table."),
              std::string::npos);
}

}  // namespace
}  // namespace kv
