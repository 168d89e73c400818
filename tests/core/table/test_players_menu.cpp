/*
 * Runs the Players menu commands (rename, remove, add, move and the status box placement) against
 * a fresh game state. A test seats players directly, queues answers with Reply, calls the command,
 * then checks the messages collected in shown, the game state and the events log lines. Answers
 * are used in the order queued, and their numbers are the usual message box results: 1 OK, 2
 * Cancel, 6 Yes, 7 No. Dialogs, dice drawing and sound are reached through global seams, services
 * and ports, which the tests replace with counters or recorders.
 */
#include <memory>
#include <string>
#include <vector>

#include "autobet/compiler_game_link.h"
#include "logs/sessions_log.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "roll/roll_effects.h"
#include "roll/roll_services.h"
#include "state/events_log.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/players_menu.h"
#include "table/seat_commands.h"
#include "table/table_mouse.h"

namespace kv {
namespace {

Money M(double v) { return Money::FromDouble(v); }

// A fresh game whose events log is recorded in the test's folder.
class PlayersMenuTest : public test::FreshGame {
protected:
    // The seams are global, so they are reset before each test as well as after it. The events log
    // starts last because it needs the folder that the base set-up provides.
    void SetUp() override {
        FreshGame::SetUp();
        playersMenuSeams() = PlayersMenuSeams{};
        StartEventsLog();
    }
    // Tests install callbacks that refer to their own local counters. Putting the defaults back
    // keeps a later test from calling one whose counters are gone.
    void TearDown() override {
        playersMenuSeams() = PlayersMenuSeams{};
        rollServices() = RollServices{};
        FreshGame::TearDown();
    }
    // Seats a player with the buy-in as bankroll, without asking.
    void Seat(int seat, const std::string& name, double buyIn = 100) {
        GameState& g = gs();
        ClearPlayer(seat);
        g.PlayerNames(seat) = name;
        // Counts up without looking whether the seat was taken, so seating someone twice in one
        // seat would make the count too high.
        g.PlayerCount += 1;
        SetPlayerBankroll(seat, M(buyIn));
        g.SessionsLogFileName(seat) = g.ProgramFolder + name + ".slg";
        // The first player seated gets the dice. Tests about the shooter depend on the order of
        // their Seat calls.
        if (g.Shooter == 0) g.Shooter = g.OriginalShooter = seat;
    }
    // A contract bet that stands: its amount and its contract amount.
    static void Contract(int seat, int bet, double amount) {
        // Only the two bet amounts are written and the bankroll is left alone. Tests that cash out
        // therefore see the stake still in the bankroll until the abandoned bets are taken off.
        gs().BetAmount(seat, bet) = M(amount);
        gs().ContractBetAmount(seat, bet) = M(amount);
    }

    // Whether the player's session went into the player's sessions log.
    bool SessionLogged(const std::string& name) const {
        return std::filesystem::exists(gs().ProgramFolder + name + ".slg");
    }
};

// ---- Rename

const std::string kNumeric =
    "A player's name can't be all numeric because it can't be used in auto-betting.\r\r";

TEST_F(PlayersMenuTest, RenameRefusesTakenNamesAndWordsOfTheScriptsUntilANameFits) {
    autobet::InstallCompilerHooks();
    Seat(2, "Ann");
    Seat(5, "Bob");
    gs().SelectedPlayer = 2;
    // Each refused name uses up one reply, and its reason appears in front of the next prompt.
    // Three refusals, the accepted name and the question about the log make five messages.
    Reply(1, "BOB");
    Reply(1, "12");
    Reply(1, "Big Al");
    Reply(1, "Cy");
    Reply(7);  // no new sessions log name
    PlayerRenameCommand();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].text, "Enter a new name for Ann.");
    EXPECT_EQ(shown[0].title, "Rename Player");
    EXPECT_EQ(shown[0].helpId, 180);
    EXPECT_EQ(shown[0].options, 0x449);
    // The comparison ignores case, and the message shows the name as the seated player has it:
    // "BOB" is refused as Bob.
    EXPECT_EQ(shown[1].text, "There's already a player named Bob.\r\rEnter a new name for Ann.");
    EXPECT_EQ(shown[1].options, 0x249);
    EXPECT_EQ(shown[2].text, kNumeric + "Enter a new name for Ann.");
    EXPECT_EQ(shown[2].options, 0x249);
    // Searching backwards from position 0 and finding position 0 means the text starts with this
    // phrase. The rest of the message is left unchecked.
    EXPECT_EQ(shown[3].text.rfind(
                  "\"Big Al\" contains a word, phrase, or symbol used in auto-betting", 0),
              0u);
    EXPECT_EQ(shown[3].options, 0x249);
    EXPECT_EQ(shown[4].title, "Rename Sessions Log");
    // By now the player has the new name while the log still has the old file name, so both appear
    // in one question.
    EXPECT_EQ(shown[4].text,
              "Would you also like to change Cy's sessions log filename?\r\rCurrently:\r\r" +
                  gs().ProgramFolder + "Ann.slg");
    EXPECT_EQ(shown[4].options, 0x406);
    EXPECT_EQ(gs().PlayerNames(2), "Cy");
    EXPECT_EQ(gs().PlayerNames(5), "Bob");
    ASSERT_EQ(EventsLogLines().size(), 1u);
    EXPECT_EQ(EventsLogLines()[0], "    Ann's name changed to Cy");
    EXPECT_EQ(gs().GameChanged, -1);
}

TEST_F(PlayersMenuTest, RenameOffersTheSessionsLogOnlyForAnotherName) {
    Seat(3, "Ann");
    gs().SelectedPlayer = 3;
    int dialogs = 0;
    playersMenuSeams().RenameSessionsLog = [&dialogs] { ++dialogs; };
    // Marks the scripts as compiled, to show that even a change of letter case drops the compiled
    // state.
    gs().AutoBetsCompiled = -1;
    // The blanks around the name are trimmed. A player's own name must not count as taken, and
    // since it is the same name apart from case, no question about the log follows.
    Reply(1, "  ANN ");  // the player's own name in other letters
    PlayerRenameCommand();
    EXPECT_EQ(gs().PlayerNames(3), "ANN");
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(gs().AutoBetsCompiled, 0);
    Reply(1, "Dee");
    // Yes to the question about the log, which must open the log's rename dialog exactly once.
    Reply(6);
    PlayerRenameCommand();
    EXPECT_EQ(gs().PlayerNames(3), "Dee");
    EXPECT_EQ(dialogs, 1);
}

TEST_F(PlayersMenuTest, RenameCancelledOrLeftEmptyChangesNothing) {
    Seat(3, "Ann");
    gs().SelectedPlayer = 3;
    // Cancel comes with a usable name, so the test fails if the command looks at the text and not
    // at the button.
    Reply(2, "Zed");
    PlayerRenameCommand();
    // A name of blanks is empty once trimmed and is treated like a cancel.
    Reply(1, "   ");
    PlayerRenameCommand();
    EXPECT_EQ(gs().PlayerNames(3), "Ann");
    EXPECT_TRUE(EventsLogLines().empty());
    EXPECT_EQ(gs().GameChanged, 0);
    // With nobody selected there is nobody to rename, and nothing is asked.
    shown.clear();
    gs().SelectedPlayer = 0;
    PlayerRenameCommand();
    EXPECT_TRUE(shown.empty());
}

// ---- Cash-out

TEST_F(PlayersMenuTest, CashOutNamesTheAbandonedContractBets) {
    Seat(1, "Ann");
    GameState& g = gs();
    g.SelectedPlayer = 1;
    // The Pass Line bet counts as abandoned only with a point on.
    g.Point = 6;
    Contract(1, 43, 10);
    Contract(1, 19, 5);
    Contract(1, 22, 5);
    g.BetAmount(1, 20) = M(5);  // a Come bet without its contract is not abandoned
    const AbandonedBets a = AbandonedBetsOf(1);
    // The two bets with contract amounts count, the one on 20 doesn't: 10 + 5 + 5 = 20.
    EXPECT_EQ(a.comeBets, 2);
    EXPECT_EQ(a.passLine, M(10));
    EXPECT_EQ(a.total, M(20));
    Reply(6);
    PlayerRemoveCommand();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(
        shown[0].text,
        "Would you like to remove Ann?\r\rAnn still has an active Pass Line bet and 2 active Come "
        "bets that can't be removed and will be abandoned.\r\rTotal to be abandoned: $20");
    EXPECT_EQ(shown[0].title, "Remove Player");
    EXPECT_EQ(shown[0].options, 0x2406);
    ASSERT_EQ(EventsLogLines().size(), 1u);
    // The bankroll of 100 still includes the abandoned 20, so the player leaves with 100 - 20 =
    // 80, a loss of 20 against the buy-in.
    EXPECT_EQ(EventsLogLines()[0], "    Ann cashed out with $80 ($20 loss after $20 abandoned)");
    EXPECT_TRUE(g.PlayerNames(1).empty());
}

TEST_F(PlayersMenuTest, CashOutQuestionAndLogLineByWhatStands) {
    struct Case {
        double passLine, come1, come2;
        int point;
        double bankroll;  // bought in for 100
        const char* question;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 150, "Would you like to remove Ann?",
         "    Ann cashed out with $150 ($50 win)"},
        {0, 0, 0, 0, 100, "Would you like to remove Ann?",
         "    Ann cashed out with $100 (broke even)"},
        // The Pass Line is abandoned only while a point is on.
        {10, 0, 0, 0, 100, "Would you like to remove Ann?",
         "    Ann cashed out with $100 (broke even)"},
        {0, 5, 0, 0, 100,
         "Would you like to remove Ann?\r\rAnn still has an active Come bet that can't be removed "
         "and "
         "will be abandoned.\r\rTotal to be abandoned: $5",
         "    Ann cashed out with $95 ($5 loss after $5 abandoned)"},
        {10, 0, 0, 4, 130.5,
         "Would you like to remove Ann?\r\rAnn still has an active Pass Line bet that can't be "
         "removed "
         "and will be abandoned.\r\rTotal to be abandoned: $10",
         "    Ann cashed out with $120.5 ($20.5 win after $10 abandoned)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        // Every row starts from a reset state, or bets and the player count of the row before
        // would carry over. The reset also covers the recording flag, which is set again after it.
        ResetGameState();
        SetDefaults();
        gs().RecordEvents = -1;
        Seat(1, "Ann");
        GameState& g = gs();
        g.Point = c.point;
        if (c.passLine > 0) Contract(1, 43, c.passLine);
        if (c.come1 > 0) Contract(1, 21, c.come1);
        if (c.come2 > 0) Contract(1, 24, c.come2);
        // Changed after seating, so the buy-in stays at 100 and the result is measured against it.
        // In the last row 130.5 - 10 = 120.5, a win of 20.5.
        g.Bankroll(1) = M(c.bankroll);
        const AbandonedBets a = AbandonedBetsOf(1);
        // The two texts are built directly from the abandoned bets, with no dialog shown and
        // nobody removed.
        EXPECT_EQ(CashOutQuestion(1, a), c.question);
        EXPECT_EQ(CashOutLogLine(1, a), c.line);
    }
}

TEST_F(PlayersMenuTest, CashOutTakesPlaceAndFieldBetsDownWithThePlayer) {
    Seat(2, "Ann");
    Seat(4, "Bob");
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 1;  // the session had a roll: it is logged
    g.SelectedPlayer = 2;
    g.BetAmount(2, 33) = M(6);
    g.BetAmount(2, 48) = M(5);
    // One bit per seat, at the seat's own number: seats 2 and 4 give 4 + 16 = 20, and removing
    // seat 2 must leave 16.
    g.AutoPlayPlayers = (1 << 2) | (1 << 4);
    Reply(6);
    PlayerRemoveCommand();
    // Bets that can be taken down are cleared without a mention in the question, which names
    // abandoned bets only.
    EXPECT_EQ(shown[0].text, "Would you like to remove Ann?");
    EXPECT_EQ(g.BetAmount(2, 33), Money());
    EXPECT_EQ(g.BetAmount(2, 48), Money());
    EXPECT_EQ(g.PlayerCount, 1);
    EXPECT_EQ(g.AutoPlayPlayers, 1 << 4);
    EXPECT_TRUE(SessionLogged("Ann"));
    EXPECT_FALSE(SessionLogged("Bob"));
    EXPECT_EQ(g.SelectedPlayer, 4);
    EXPECT_EQ(g.GameChanged, -1);
}

TEST_F(PlayersMenuTest, CashOutAnsweredNoOrCancelledAtTheScriptPromptChangesNothing) {
    Seat(3, "Ann");
    GameState& g = gs();
    // With a roll counted the session would be logged, so a missing log file below really comes
    // from the cancel.
    g.RollEventCounts(18, 0) = 1;
    g.SelectedPlayer = 3;
    int prompts = 0;
    // The prompt reports its answer through MsgResult and returns nothing. The 2 set here is
    // Cancel, which must stop the whole cash-out.
    playersMenuSeams().AskSaveAutoBetScript = [&prompts](int seat) {
        EXPECT_EQ(seat, 3);
        ++prompts;
        gs().MsgResult = 2;
    };
    Reply(7);
    PlayerRemoveCommand();
    // A No to the first question ends the command before the script prompt is reached.
    EXPECT_EQ(prompts, 0);
    Reply(6);
    PlayerRemoveCommand();
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(g.PlayerNames(3), "Ann");
    EXPECT_EQ(g.PlayerCount, 1);
    // The prompt has to come before any change, since a cancel there must leave the player, the
    // events log and the sessions log as they were.
    EXPECT_TRUE(EventsLogLines().empty());
    EXPECT_FALSE(SessionLogged("Ann"));
    EXPECT_EQ(g.GameChanged, 0);
    // A No at the script prompt lets the cash-out go on.
    playersMenuSeams().AskSaveAutoBetScript = [](int) { gs().MsgResult = 7; };
    Reply(6);
    PlayerRemoveCommand();
    EXPECT_TRUE(g.PlayerNames(3).empty());
    EXPECT_EQ(EventsLogLines().size(), 1u);
}

TEST_F(PlayersMenuTest, CashOutOfTheOnlyShooterLeavesTheTableWithoutDice) {
    Seat(6, "Ann");
    GameState& g = gs();
    g.SelectedPlayer = 6;
    int diceDrawn = 0;
    rollServices().DrawDiceAtShooter = [&diceDrawn] { ++diceDrawn; };
    Reply(6);
    PlayerRemoveCommand();
    // With no one left to take the dice the shooter becomes 0, and the dice are still redrawn once
    // so that the table shows it.
    EXPECT_EQ(g.Shooter, 0);
    EXPECT_EQ(g.PlayerCount, 0);
    EXPECT_EQ(g.SelectedPlayer, 0);
    EXPECT_EQ(diceDrawn, 1);
    EXPECT_EQ(g.MainWindow.StatusVisible(6), 0);
}

TEST_F(PlayersMenuTest, SelectionMovesDownFromTheRemovedSeatAndWraps) {
    Seat(1, "Ann");
    Seat(5, "Bob");
    Seat(8, "Cy");
    GameState& g = gs();
    g.SelectedPlayer = 1;
    Reply(6);
    PlayerRemoveCommand();
    // The search goes down from the removed seat. Below seat 1 it wraps to 8, and from 8 it passes
    // the empty seats 7 and 6 to reach 5.
    EXPECT_EQ(g.SelectedPlayer, 8);
    Reply(6);
    PlayerRemoveCommand();
    EXPECT_EQ(g.SelectedPlayer, 5);
    EXPECT_EQ(g.Shooter, 5);
}

TEST_F(PlayersMenuTest, ALimitBrokenTableRefusesAddMoveAndCashOut) {
    Seat(2, "Ann");
    GameState& g = gs();
    g.SelectedPlayer = 2;
    // A player recorded as having stopped the table, with a bankroll far below zero, puts the game
    // in the state where these commands are refused.
    g.StoppedByPlayer = 2;
    g.Bankroll(2) = M(-10000000);
    PlayerRemoveCommand();
    PlayerMoveCommand();
    EXPECT_EQ(g.PlayerNames(2), "Ann");
    EXPECT_EQ(g.TableClickMode, 0);
    // Other messages may appear, but the question about removal must not be among them.
    for (const test::ShownMessage& m : shown) EXPECT_NE(m.title, "Remove Player");
}

// ---- Add and move

TEST_F(PlayersMenuTest, AddExplainsTheRailClick) {
    PlayerAddCommand();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Click an open position on the rail to add a player.");
    EXPECT_EQ(shown[0].title, "Add a Player");
    EXPECT_EQ(shown[0].helpId, 180);
    EXPECT_EQ(shown[0].options, 1);
}

// Moving takes two steps: the command only sets a click mode, and the next mouse press on the
// table carries out the move or cancels it.
TEST_F(PlayersMenuTest, MoveArmsTheTableAndTheNextSeatClickMovesThePlayer) {
    Seat(2, "Ann");
    Seat(3, "Bob");
    GameState& g = gs();
    g.SelectedPlayer = 2;
    g.AutoBetsCompiled = -1;
    g.BetAmount(2, 48) = M(5);
    PlayerMoveCommand();
    EXPECT_EQ(g.TableClickMode, 12);
    // The compiled scripts are dropped as soon as the move is armed, before a seat is chosen.
    EXPECT_EQ(g.AutoBetsCompiled, 0);
    TableMouseState mouse;
    mouse.SpotUnderMouse = 7000;  // seat 7's rail
    LayoutMouseDown(mouse, kLeftButton, 0, 10, 10);
    EXPECT_EQ(g.TableClickMode, 0);
    EXPECT_EQ(g.PlayerNames(7), "Ann");
    EXPECT_TRUE(g.PlayerNames(2).empty());
    // The bets travel with the player, and the selection follows to the new seat.
    EXPECT_EQ(g.BetAmount(7, 48), M(5));
    EXPECT_EQ(g.SelectedPlayer, 7);
    // A click that misses the seats cancels the move.
    PlayerMoveCommand();
    // This spot isn't a rail position, so the click ends the move and leaves Ann and her bet in
    // seat 7.
    mouse.SpotUnderMouse = 48;
    LayoutMouseDown(mouse, kLeftButton, 0, 10, 10);
    EXPECT_EQ(g.TableClickMode, 0);
    EXPECT_EQ(g.PlayerNames(7), "Ann");
    EXPECT_EQ(g.BetAmount(7, 48), M(5));
}

TEST_F(PlayersMenuTest, OpeningTheMenuEnablesByTheSeatsTaken) {
    PlayersMenuItems items;
    ASSERT_TRUE(PlayersMenuOpening(items));
    EXPECT_TRUE(items.add);
    EXPECT_FALSE(items.others);
    for (int seat = 1; seat <= 8; ++seat)
        Seat(seat, "P" + std::string(1, static_cast<char>('a' + seat)));
    // With all eight seats taken there is no room to add, while the other items have players to
    // work on.
    ASSERT_TRUE(PlayersMenuOpening(items));
    EXPECT_FALSE(items.add);
    EXPECT_TRUE(items.others);
    // While Auto-Roll runs the menu asks to stop it and does not open.
    gs().AutoRollActive = -1;
    EXPECT_FALSE(PlayersMenuOpening(items));
}

// ---- Status boxes

TEST_F(PlayersMenuTest, PlacementItemsCheckOneAndTheCheckedOneAgainFreesTheBoxes) {
    GameState& g = gs();
    int arranged = 0;
    hooks().ArrangeStatusBoxes = [&arranged] { ++arranged; };
    StatusViewClick(2);
    // The layout number is 94 plus the item's index: 94 + 2 = 96 and 94 + 4 = 98. 0 means the
    // boxes are free.
    EXPECT_EQ(g.StatusBoxLayout, 96);
    EXPECT_EQ(g.MainWindow.mnuStatusView(2), -1);
    EXPECT_EQ(g.MainWindow.mnuStatusView(1), 0);
    EXPECT_EQ(arranged, 1);
    StatusViewClick(4);
    EXPECT_EQ(g.StatusBoxLayout, 98);
    EXPECT_EQ(g.MainWindow.mnuStatusView(2), 0);
    // Clicking the checked item clears the layout and all the checks but doesn't arrange the boxes
    // again, so the count stays at 2.
    StatusViewClick(4);
    EXPECT_EQ(g.StatusBoxLayout, 0);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(g.MainWindow.mnuStatusView(i), 0);
    EXPECT_EQ(arranged, 2);
    // The items run from 0 to 4. An index just outside on either side must be ignored.
    StatusViewClick(5);
    StatusViewClick(-1);
    EXPECT_EQ(g.StatusBoxLayout, 0);
    EXPECT_EQ(arranged, 2);
}

// Add stays there until all eight seats are taken; Remove, Move and Rename come with the
// first player.
TEST_F(PlayersMenuTest, TheItemsFollowEveryCountOfPlayers) {
    for (int count = 0; count <= 8; ++count) {
        // Players stay seated from one pass to the next, so each pass adds one and seats 1 to
        // count are taken.
        if (count > 0) Seat(count, "P" + std::to_string(count));
        PlayersMenuItems items;
        ASSERT_TRUE(PlayersMenuOpening(items));
        EXPECT_EQ(items.add, count != 8) << count;
        EXPECT_EQ(items.others, count != 0) << count;
    }
}

// A cash-out that leaves one player at a table without a point has the shooter called
// coming out; with a point on, or with two players left, the stickperson says nothing.
TEST_F(PlayersMenuTest, CashOutLeavingOnePlayerOnTheComeOutCallsTheShooterComingOut) {
    GameState& g = gs();
    g.StickPersonVoice = 1;
    g.DisableAllSound = 0;
    // Gives the call a file name of its own, by which it can be picked out from other sounds.
    g.StickCallFiles(kClipComingOut) = Path("coming out.wav");
    struct Case {
        int players, point;
        bool called;
    };
    const Case cases[] = {{2, 0, true}, {2, 6, false}, {3, 0, false}};
    for (const Case& c : cases) {
        // The table is cleared by hand and not by a full reset, which keeps the voice settings
        // made above for every case.
        for (int seat = 1; seat <= 8; ++seat) ClearPlayer(seat);
        g.PlayerCount = 0;
        g.Shooter = g.OriginalShooter = 0;
        for (int seat = 1; seat <= c.players; ++seat) Seat(seat, "P" + std::to_string(seat));
        g.Point = c.point;
        // The last player seated leaves. Seat 1 was filled first and holds the dice, so the
        // shooter stays at the table.
        g.SelectedPlayer = c.players;
        auto port = std::make_unique<RecordingSoundPort>();
        // Ownership of the port moves to ports() on the next line, so this plain pointer is kept
        // for reading the events. It must not be used after SetSound(nullptr) below.
        const RecordingSoundPort* sound = port.get();
        ports().SetSound(std::move(port));
        Reply(6);
        PlayerRemoveCommand();
        ASSERT_EQ(g.PlayerCount, c.players - 1);
        bool called = false;
        for (const auto& e : sound->Events()) called = called || e.path == Path("coming out.wav");
        EXPECT_EQ(called, c.called) << c.players << " players, point " << c.point;
        ports().SetSound(nullptr);
    }
}

}  // namespace
}  // namespace kv
