#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../rules/bet_fixture.h"
#include "ports/recording_ports.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "rules/working_bets.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "table/table_commands.h"
#include "table/table_mouse.h"

namespace kv::test {
namespace {

// Seat 1 selected, the bet keys read from a recorder, every composition of the table
// counted.
class TableCommands : public BetTable {
public:
    void SetUp() override {
        BetTable::SetUp();
        GameState& g = gs();
        g.SelectedPlayer = 1;
        g.PlayerCount = 2;
        for (int bet = 1; bet <= 93; ++bet) g.WorksOnComeOut(1, bet) = g.WorksOnComeOut(0, bet);
        auto recorder = std::make_unique<RecordingInputPort>();
        input = recorder.get();
        ports().SetInput(std::move(recorder));
        hooks().ShowTable = [this] { ++composed; };
    }
    void TearDown() override {
        ports().SetInput(nullptr);
        BetTable::TearDown();
    }
    RecordingInputPort* input = nullptr;
    int composed = 0;
};

// Call all bets ON and OFF leave the line and come bets alone and call every other bet,
// the special multi-roll bets (which a single call refuses) among them, without a word.
TEST_F(TableCommands, CallAllSkipsTheLineAndComeBetsAndUndoesTheOppositeCall) {
    GameState& g = gs();
    struct Case {
        int bet;
        int state;     // before
        int afterOff;  // after Call all bets OFF
        bool line;     // a line or come bet: never called
    };
    const Case cases[] = {
        {43, 1, 1, true},    {46, 1, 1, true},   {45, 1, 1, true},
        {48, 1, 1, true},                                           // line
        {7, 1, 1, true},     {9, 1, 1, true},    {12, 1, 1, true},  // Don't Come
        {19, 1, 1, true},    {21, 1, 1, true},   {24, 1, 1, true},  // Come
        {84, 1, -1, false},  {85, 1, -1, false}, {86, 1, -1, false},
        {87, 1, -1, false},  {88, 1, -1, false}, {89, 1, -1, false},
        {91, 1, -1, false},  {92, 1, -1, false}, {93, 1, -1, false},  // the special multi-roll bets
        {33, 0, -1, false},  {90, 1, -1, false}, {52, 1, -1, false},
        {32, 2, 0, false},  // called ON: back to its come-out state (Place bets are off)
        {34, -1, -1, false},
    };
    for (const Case& c : cases) {
        Put(1, c.bet, M(5));
        g.BetWorkingState(1, c.bet) = c.state;
    }
    g.BetWorkingState(1, 60) = 1;  // no amount: left alone
    ASSERT_EQ(g.Point, 0);
    CallAllBetsOf(1, false);
    for (const Case& c : cases) {
        EXPECT_EQ(g.BetWorkingState(1, c.bet), c.afterOff) << "bet " << c.bet;
    }
    EXPECT_EQ(g.BetWorkingState(1, 60), 1);
    CallAllBetsOf(1, true);
    for (const Case& c : cases) {
        // Called OFF before: back to the standard state; the others called ON.
        const int expected = c.line ? c.state : c.afterOff == -1 ? g.WorksOnComeOut(1, c.bet) : 2;
        EXPECT_EQ(g.BetWorkingState(1, c.bet), expected) << "bet " << c.bet;
    }
    EXPECT_TRUE(shown.empty()) << "no refusals";
}

TEST_F(TableCommands, CallAllBetsIsAMenuCommandOnTheSelectedPlayer) {
    GameState& g = gs();
    Put(1, 33, M(5));
    Put(2, 33, M(5));
    g.GameChanged = 0;
    EXPECT_TRUE(CallAllBets(false));
    EXPECT_EQ(g.BetWorkingState(1, 33), -1);
    EXPECT_EQ(g.BetWorkingState(2, 33), 0) << "another seat's bet";
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(g.GameChanged, -1);
    // While a script runs the command only asks to stop it.
    g.AutoBetsRunning = -1;
    Reply(7);
    EXPECT_FALSE(CallAllBets(true));
    EXPECT_EQ(g.BetWorkingState(1, 33), -1);
    EXPECT_EQ(shown.back().title, "Auto-Bet Active");
}

TEST_F(TableCommands, BetCommandsArmTheirClickModeFromTheMenu) {
    GameState& g = gs();
    const struct {
        BetCommand command;
        int mode;
    } cases[] = {{BetCommand::CallOn, 1},
                 {BetCommand::CallOff, 2},
                 {BetCommand::Buy, 3},
                 {BetCommand::Remove, 4}};
    for (const auto& c : cases) {
        g.TableClickMode = 0;
        EXPECT_TRUE(RunBetCommand(c.command, 33));
        EXPECT_EQ(g.TableClickMode, c.mode);
    }
    EXPECT_EQ(composed, 4) << "the prompt is shown";
}

TEST_F(TableCommands, WithTheirKeyHeldTheyActOnTheSpotUnderTheMouse) {
    GameState& g = gs();
    g.Point = 6;
    // Del over an empty Don't Come 6 Odds spot takes the Don't Come 6 bet down.
    Put(1, 9, M(5));
    input->Press(Key::Delete);
    g.TableClickMode = 4;
    EXPECT_TRUE(RunBetCommand(BetCommand::Remove, 15));
    EXPECT_EQ(g.BetAmount(1, 9), Money());
    EXPECT_EQ(g.TableClickMode, 0);
    // Over nothing it does nothing at all, not even compose the table.
    composed = 0;
    EXPECT_FALSE(RunBetCommand(BetCommand::Remove, 0));
    EXPECT_FALSE(RunBetCommand(BetCommand::Remove, 996));
    EXPECT_EQ(composed, 0);
    // A rail spot stands for the check stack shown there.
    g.RailStacks(1, 2) = 105;
    Put(1, 105, M(20));
    EXPECT_TRUE(RunBetCommand(BetCommand::Remove, 102));
    EXPECT_EQ(g.BetAmount(1, 105), Money());
    input->Release(Key::Delete);

    // F5 over the rack or a seat area does nothing; over a Place bet it buys it.
    input->Press(Key::F5);
    Put(1, 33, M(6));
    EXPECT_FALSE(RunBetCommand(BetCommand::Buy, 1003));
    EXPECT_FALSE(RunBetCommand(BetCommand::Buy, 0));
    EXPECT_EQ(g.BetAmount(1, 33), M(6));
    EXPECT_TRUE(RunBetCommand(BetCommand::Buy, 33));
    EXPECT_EQ(g.BetAmount(1, 33), Money());
    EXPECT_EQ(g.BetAmount(1, 39), M(6));
    // Over an empty Don't Pass Odds spot it acts on the Don't Pass bet, which it refuses.
    Put(1, 46, M(5));
    Put(1, 48, M(5));
    shown.clear();
    EXPECT_TRUE(RunBetCommand(BetCommand::Buy, 47));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "You may only buy Place bets.");
    input->Release(Key::F5);

    input->Press(Key::F7);
    Put(1, 34, M(5));
    g.BetWorkingState(1, 34) = 1;
    EXPECT_TRUE(RunBetCommand(BetCommand::CallOff, 34));
    EXPECT_EQ(g.BetWorkingState(1, 34), -1);
    EXPECT_EQ(g.TableClickMode, 0);
}

TEST_F(TableCommands, TheRemoveClickModeTakesTheBetUnderEmptyOdds) {
    GameState& g = gs();
    g.Point = 6;
    Put(1, 9, M(5));   // Don't Come 6, no odds: its area reads as the odds spot
    Put(1, 46, M(5));  // Don't Pass, no odds
    TableMouseState mouse;
    for (const int spot : {15, 47}) {
        g.TableClickMode = 4;
        mouse.SpotUnderMouse = spot;
        LayoutMouseDown(mouse, kLeftButton, 0, 0, 0);
        EXPECT_EQ(g.TableClickMode, 0);
    }
    EXPECT_EQ(g.BetAmount(1, 9), Money());
    EXPECT_EQ(g.BetAmount(1, 46), Money());
}

TEST_F(TableCommands, TheRightClickCommitsTheKeyedInAmountBeforeItRolls) {
    GameState& g = gs();
    std::string boxText = "12";
    betTableSeams().KeyInBoxText = [&boxText] { return boxText; };
    betTableSeams().SetKeyInBoxText = [&boxText](const std::string& t) { boxText = t; };
    g.MainWindow.EnterBetVisible = -1;
    g.MainWindow.EnterBetTag = "33";
    g.RollInProgress = -1;  // the click goes no further than the roll
    TableMouseState mouse;
    LayoutMouseDown(mouse, kRightButton, 0, 0, 0);
    EXPECT_EQ(g.BetAmount(1, 33), M(12));
    // A refused amount ends the click: no roll.
    g.MainWindow.EnterBetTag = "49";
    boxText = "3000";
    g.RollInProgress = 0;
    int rolls = 0;
    AfterDecisionsHook() = [&rolls] { ++rolls; };
    LayoutMouseDown(mouse, kRightButton, 0, 0, 0);
    AfterDecisionsHook() = nullptr;
    EXPECT_FALSE(g.MsgText.empty());
    EXPECT_EQ(rolls, 0);
    EXPECT_EQ(g.BetAmount(1, 33), M(12));
}

TEST_F(TableCommands, InKeyInModeTheyActOnTheBoxsBet) {
    GameState& g = gs();
    std::string boxText = "6";
    betTableSeams().KeyInBoxText = [&boxText] { return boxText; };
    betTableSeams().SetKeyInBoxText = [&boxText](const std::string& t) { boxText = t; };
    int moved = 0;
    rollServices().PositionBetEntryBox = [&moved] { ++moved; };
    g.MainWindow.EnterBetVisible = -1;
    g.MainWindow.EnterBetTag = "33";
    g.TableClickMode = 2;
    // Buy commits the typed amount first, then buys the bet.
    EXPECT_TRUE(RunBetCommand(BetCommand::Buy, 0));
    EXPECT_EQ(g.TableClickMode, 0);
    EXPECT_EQ(g.BetAmount(1, 39), M(6));
    EXPECT_EQ(g.MainWindow.EnterBetTag, "39") << "the box follows the bet";
    // Remove takes it down without committing and puts the box back on its bet.
    boxText = "25";
    EXPECT_TRUE(RunBetCommand(BetCommand::Remove, 0));
    EXPECT_EQ(g.BetAmount(1, 39), Money());
    EXPECT_EQ(moved, 1);
    rollServices().PositionBetEntryBox = nullptr;
}

TEST_F(TableCommands, RemoveAllBetsIsQuietAndKeepsWhatTheRulesKeep) {
    GameState& g = gs();
    Put(1, 43, M(10));  // Pass Line with a point: stays
    g.ContractBetAmount(1, 43) = M(10);
    Put(1, 33, M(6));
    Put(1, 49, M(5));
    Put(2, 33, M(6));
    g.Point = 4;
    g.NotifyFlags = 15;
    EXPECT_TRUE(RemoveAllBets());
    EXPECT_EQ(g.BetAmount(1, 43), M(10));
    EXPECT_EQ(g.BetAmount(1, 33), Money());
    EXPECT_EQ(g.BetAmount(1, 49), Money());
    EXPECT_EQ(g.BetAmount(2, 33), M(6));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(g.NotifyFlags, 15);
    EXPECT_EQ(composed, 1);
}

// Every bet of the selected player that the rules let go comes off, the last one too.
TEST_F(TableCommands, RemoveAllBetsReachesEveryBet) {
    GameState& g = gs();
    auto lineOrCome = [](int bet) {
        return (bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24) || bet == 43 || bet == 45 ||
               bet == 46 || bet == 48;
    };
    for (int bet = 1; bet <= 93; ++bet)
        if (!lineOrCome(bet)) Put(1, bet, M(5));
    EXPECT_TRUE(RemoveAllBets());
    for (int bet = 1; bet <= 93; ++bet) EXPECT_EQ(g.BetAmount(1, bet), Money()) << bet;
}

// With a seat stopped at the bankroll limit the dice stay where they are and the limit is
// told again.
TEST_F(TableCommands, PassingTheDiceAtAStoppedTableTellsTheLimit) {
    GameState& g = gs();
    g.Shooter = 1;
    g.StoppedByPlayer = 2;
    g.Bankroll(2) = M(-10);
    int drawn = 0;
    rollServices().DrawDiceAtShooter = [&drawn] { ++drawn; };
    PassDiceCommand();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("Bob has exceeded the negative bankroll limit"),
              std::string::npos);
    EXPECT_EQ(g.Shooter, 1);
    EXPECT_EQ(drawn, 0);
    // Not stopped: the dice move on and are drawn at the new shooter.
    g.StoppedByPlayer = 0;
    PassDiceCommand();
    EXPECT_NE(g.Shooter, 1);
    EXPECT_EQ(drawn, 1);
    rollServices() = RollServices{};
}

TEST_F(TableCommands, CentrePropLayoutsCycle) {
    EXPECT_EQ(NextPropBetsLayout(1, false), 2);
    EXPECT_EQ(NextPropBetsLayout(2, false), 1);
    EXPECT_EQ(NextPropBetsLayout(1, true), 2);
    EXPECT_EQ(NextPropBetsLayout(2, true), 3);
    EXPECT_EQ(NextPropBetsLayout(3, true), 4);
    EXPECT_EQ(NextPropBetsLayout(4, true), 1);
    EXPECT_EQ(NextPropBetsLayout(0, false), 1);
    EXPECT_EQ(NextPropBetsLayout(3, false), 1) << "a special layout left from a game";

    const struct {
        int layout, bet;
        bool big68;
        int expected;
    } cases[] = {
        {1, 91, false, 61},  {1, 92, false, 63}, {1, 93, false, 93}, {1, 64, false, 64},
        {2, 52, false, 64},  {2, 61, false, 64}, {2, 62, false, 62}, {2, 63, false, 64},
        {2, 84, false, 64},  {2, 90, false, 90}, {2, 93, false, 64}, {2, 103, false, 64},
        {2, 199, false, 64}, {2, 83, false, 83}, {3, 64, false, 86}, {3, 83, false, 86},
        {3, 90, false, 90},  {3, 90, true, 86},  {4, 84, false, 91}, {4, 86, false, 91},
        {4, 87, false, 92},  {4, 89, false, 92}, {4, 43, false, 43},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyInBetForPropLayout(c.layout, c.bet, c.big68), c.expected)
            << "layout " << c.layout << " bet " << c.bet;
    }

    GameState& g = gs();
    int drawn = 0;
    hooks().DrawTable = [&drawn] { ++drawn; };
    g.UseSpecialPropBets = -1;
    g.PropBetsLayout = 3;
    g.MainWindow.EnterBetTag = "85";
    g.GameChanged = 0;
    DisplayNextPropBets();
    EXPECT_EQ(g.PropBetsLayout, 4);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "91");
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(g.GameChanged, -1);
}

TEST_F(TableCommands, KeyInModeNeedsAPlayer) {
    GameState& g = gs();
    g.PlayerCount = 0;
    EXPECT_EQ(ToggleKeyInMode(), KeyInSwitch::NoPlayers);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "Unable to use this feature at this time because there are no players at the table.");
    EXPECT_EQ(shown[0].title, "Key-in Bet Amounts");
    EXPECT_EQ(shown[0].helpId, 540);
    EXPECT_EQ(g.MainWindow.mnuKeyInBetAmounts, 0);
    g.PlayerCount = 1;
    EXPECT_EQ(ToggleKeyInMode(), KeyInSwitch::Shown);
    EXPECT_NE(g.MainWindow.EnterBetVisible, 0);
    EXPECT_NE(g.MainWindow.mnuKeyInBetAmounts, 0);
    EXPECT_EQ(ToggleKeyInMode(), KeyInSwitch::Hidden);
    EXPECT_EQ(g.MainWindow.EnterBetVisible, 0);
}

TEST_F(TableCommands, ARefusedKeyedInAmountStopsTheCommand) {
    GameState& g = gs();
    std::string boxText = "3000";  // beyond the Field's maximum
    betTableSeams().KeyInBoxText = [&boxText] { return boxText; };
    betTableSeams().SetKeyInBoxText = [&boxText](const std::string& t) { boxText = t; };
    g.MainWindow.EnterBetVisible = -1;
    g.MainWindow.mnuKeyInBetAmounts = -1;
    g.MainWindow.EnterBetTag = "49";
    EXPECT_FALSE(ToggleBetAmountsDisplay());
    ASSERT_NE(g.MsgText.find("maximum Field bet"), std::string::npos);
    boxText = "3000";
    EXPECT_EQ(g.MainWindow.mnuDisplayBetAmounts, 0);
    EXPECT_EQ(ToggleKeyInMode(), KeyInSwitch::Refused);
    EXPECT_NE(g.MainWindow.EnterBetVisible, 0);
    boxText = "3000";
    EXPECT_FALSE(CallAllBets(true));
}

// With Del held over the rail, each of the four slots stands for the check stack shown
// there; the codes around them (above the bets, beside the slots) stand for nothing.
TEST_F(TableCommands, DelOverEachRailSlotRemovesTheStackShownThere) {
    GameState& g = gs();
    input->Press(Key::Delete);
    for (int slot = 1; slot <= 4; ++slot) {
        g.RailStacks(1, slot) = 110 + slot;
        Put(1, 110 + slot, M(20));
        EXPECT_TRUE(RunBetCommand(BetCommand::Remove, 100 + slot)) << slot;
        EXPECT_EQ(g.BetAmount(1, 110 + slot), Money()) << slot;
    }
    composed = 0;
    for (const int spot : {94, 100, 105, 200}) {
        EXPECT_FALSE(RunBetCommand(BetCommand::Remove, spot)) << spot;
    }
    EXPECT_EQ(composed, 0);
    input->Release(Key::Delete);
}

// Each display switch and each command on all of a player's bets changes the game.
TEST_F(TableCommands, DisplaySwitchesAndAllBetCommandsChangeTheGame) {
    GameState& g = gs();
    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"bets as numbers", [] { ToggleBetAmountsDisplay(); }},
        {"centre prop bets", [] { DisplayNextPropBets(); }},
        {"call all ON", [] { CallAllBets(true); }},
        {"call all OFF", [] { CallAllBets(false); }},
        {"remove all", [] { RemoveAllBets(); }},
        {"key-in on", [] { EXPECT_EQ(ToggleKeyInMode(), KeyInSwitch::Shown); }},
        {"key-in off", [] { EXPECT_EQ(ToggleKeyInMode(), KeyInSwitch::Hidden); }},
    };
    for (const auto& c : commands) {
        g.GameChanged = 0;
        c.run();
        EXPECT_EQ(g.GameChanged, -1) << c.name;
    }
}

}  // namespace
}  // namespace kv::test
