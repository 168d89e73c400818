#include <gtest/gtest.h>

#include "roll/stop_questions.h"
#include "rules/settle_dialog.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"
#include "table/table_mouse.h"
#include "table/table_view.h"

namespace kv {
namespace {

class SpotNormalising : public test::FreshGame {};

TEST_F(SpotNormalising, FollowsTheSelectedPlayersBets) {
    GameState& g = gs();
    g.SelectedPlayer = 2;
    g.RailStacks(2, 3) = 107;
    struct Case {
        std::int64_t code;
        int bet;  // a bet of seat 2 set to 5 first (0 none)
        int point;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0xFFFFFF, 0, 0, 0},  // the white lines
        {15, 0, 0, 9},        // Don't Come 6 odds area with nothing there: the bet
        {15, 9, 0, 15},       // the Don't Come bet stands: its odds
        {15, 15, 0, 15},      // odds without the bet
        {46, 46, 6, 47},      // Don't Pass with a point on: its odds
        {46, 46, 0, 46},      // ... not on the come-out roll
        {46, 0, 6, 46},       // ... nor without the bet
        {33, 39, 0, 39},      // Place 6 under a Buy 6: the Buy bet
        {33, 0, 0, 33},      {2013, 0, 0, 103},  // the selected seat's rail stack on slot 3
        {3013, 0, 0, 3013},                      // another seat's stays a seat code
        {2003, 0, 0, 2003},                      // a rack check
        {996, 0, 0, 996},    {-5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (int bet = 1; bet <= 93; ++bet) g.BetAmount(2, bet) = Money();
        if (c.bet != 0) g.BetAmount(2, c.bet) = Money::FromWhole(5);
        g.Point = c.point;
        EXPECT_EQ(NormaliseSpot(c.code), c.expected) << c.code << " bet " << c.bet;
    }
    EXPECT_EQ(SpotRow(2, 103), 107);
    EXPECT_EQ(SpotRow(2, 43), 43);
}

TEST_F(SpotNormalising, NobodySelectedReadsSeatZero) {
    GameState& g = gs();
    g.SelectedPlayer = 0;
    g.BetAmount(3, 39) = Money::FromWhole(5);
    EXPECT_EQ(NormaliseSpot(33), 33);
    EXPECT_EQ(NormaliseSpot(1011), 1011);
}

// The window's help topic follows what lies under the mouse: the puck, the dice, the
// seats and rail stacks, the bet spots (by their bet number).
class HoverHelpTopic : public test::FreshGame {};

TEST_F(HoverHelpTopic, NamesWhatLiesUnderTheMouse) {
    GameState& g = gs();
    g.SelectedPlayer = 2;
    g.TableScaleX = 0.5;
    g.TableOriginX = 100;
    g.TableOriginY = 200;
    g.TableScaleCosX = g.TableScaleCosY = 0.5;
    g.TableScaleSinX = g.TableScaleSinY = 0;
    g.Puck1X = 600;
    g.Puck1Y = 100;
    g.Puck2X = 900;
    g.Puck2Y = 100;
    g.Die1X = 300;
    g.Die1Y = 300;
    g.Die2X = 340;
    g.Die2Y = 300;
    g.DieSize = 20;
    const double die2X = LayoutX(340, 300), die2Y = LayoutY(340, 300);
    constexpr int kBefore = 77;  // the topic the hover starts from
    struct Case {
        const char* what;
        double x, y;
        std::int64_t code;
        int topic;
        std::int32_t spot;  // SpotUnderMouse afterwards
    };
    const Case cases[] = {
        {"the edge of the first puck's reach (21 x scale)", 610.5, 100, 43, 95, 43},
        {"just outside it", 611, 100, 43, 43, 43},
        {"on the second puck", 900, 100, 43, 95, 43},
        {"on a die: a click there does nothing", die2X, die2Y, 43, 205, 0},
        {"a seat at the rail", 5, 5, 3001, 996, 3001},
        {"the first seat's own area, the lowest rail code", 5, 5, 1000, 996, 1000},
        {"the last seat's last rail stack, the highest", 5, 5, 8014, 996, 8014},
        {"the selected seat's rail stack", 5, 5, 2012, 996, 102},
        {"a code above 8999 leaves the topic", 5, 5, 9001, kBefore, 9001},
        {"the Pass Line", 5, 5, 43, 43, 43},
        {"Place 6", 5, 5, 33, 33, 33},
        {"the white lines", 5, 5, 0xFFFFFF, 0, 0},
    };
    for (const Case& c : cases) {
        TableMouseState mouse;
        mouse.helpTopic = kBefore;
        LayoutMouseMove(mouse, c.x, c.y, c.code);
        EXPECT_EQ(mouse.helpTopic, c.topic) << c.what;
        EXPECT_EQ(mouse.SpotUnderMouse, c.spot) << c.what;
    }
    // While the key-in box is shown it keeps the topic of its own bet.
    g.MainWindow.EnterBetVisible = -1;
    TableMouseState mouse;
    mouse.helpTopic = 31;
    LayoutMouseMove(mouse, 600, 100, 43);
    EXPECT_EQ(mouse.helpTopic, 31);
}

// Clicks on the table, on a view where a picture pixel is the layout point: Ann at seat 1
// selected with the 1-check, Bob at seat 6.
class TableClick : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.TableScaleX = 1;
        g.TableCos = 1;
        g.TableSin = 0;
        g.TableScaleCosX = g.TableScaleCosY = 1;
        g.TableScaleSinX = g.TableScaleSinY = 0;
        g.TableOriginX = g.TableOriginY = 0;
        Seat(1, "Ann");
        Seat(6, "Bob");
        g.SelectedPlayer = 1;
        g.SelectedTool = 1;
        hooks().ShowTable = [this] { ++composed; };
    }
    void TearDown() override { FreshGame::TearDown(); }
    static void Seat(int seat, const char* name) {
        GameState& g = gs();
        ClearPlayer(seat);
        g.PlayerNames(seat) = name;
        g.PlayerCount += 1;
        SetPlayerBankroll(seat, Money::FromWhole(1000));
    }
    // A click at layout point (lx, 300) on the spot the last hover kept.
    void Click(int spot, int shift = 0, int lx = 300, int button = kLeftButton) {
        mouse.SpotUnderMouse = spot;
        LayoutMouseDown(mouse, button, shift, lx, 300);
    }
    static void Put(int seat, int bet, int amount) {
        gs().BetAmount(seat, bet) = Money::FromWhole(amount);
    }
    static Money On(int seat, int bet) { return gs().BetAmount(seat, bet); }

    TableMouseState mouse;
    int composed = 0;
};

// The amount of a bet click: Shift and Alt alone take the bet down (Alt carries it),
// Ctrl alone takes one tool's amount off, anything else adds the tool's amount: a check
// or the amount of a rail stack.
TEST_F(TableClick, TheAmountFollowsTheModifierAloneAndTheTool) {
    GameState& g = gs();
    g.RailStacks(1, 2) = 105;
    struct Case {
        int shift, tool;
        int after;  // the Field's amount after the click (10 before)
        int carried;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, 11, 0},  {0, 2, 15, 0},  {0, 3, 35, 0},  {1, 1, 0, 0},   {1, 3, 0, 0},
        {2, 1, 9, 0},   {2, 2, 5, 0},   {4, 1, 0, 10},  {4, 2, 0, 10},
        {3, 1, 11, 0},  {5, 1, 11, 0},  {6, 1, 11, 0},  {7, 1, 11, 0},  // two or more: a plain click
        {0, 8, 13, 0},  {2, 8, 7, 0},   // the stack on rail slot 2 holds 3
    };
    // clang-format on
    for (const Case& c : cases) {
        Put(1, 49, 10);
        Put(1, 105, 3);
        g.DragBetAmount = Money();
        g.SelectedTool = c.tool;
        Click(49, c.shift);
        EXPECT_EQ(On(1, 49), Money::FromWhole(c.after))
            << "shift " << c.shift << " tool " << c.tool;
        EXPECT_EQ(g.DragBetAmount, Money::FromWhole(c.carried))
            << "shift " << c.shift << " tool " << c.tool;
    }
    // An Alt-click whose take-down leaves the amount as it was carries nothing: on an
    // empty bet, and on a Pass Line that the point holds.
    Put(1, 49, 0);
    g.SelectedTool = 1;
    Click(49, kAltKey);
    EXPECT_EQ(g.DragBetAmount, Money());
    g.Point = 6;
    Put(1, 43, 10);
    g.ContractBetAmount(1, 43) = Money::FromWhole(10);
    Click(43, kAltKey);
    EXPECT_EQ(On(1, 43), Money::FromWhole(10));
    EXPECT_EQ(g.DragBetAmount, Money());
}

// Where the odds are not there, a take-down reduces the bet beneath: Shift and Alt look
// before the tool, Ctrl after it (so Buy and Call tools act on the spot itself with Ctrl).
TEST_F(TableClick, TakingDownAbsentOddsTakesDownTheBetBeneath) {
    GameState& g = gs();
    g.Point = 6;
    struct Case {
        int shift, spot;
        int dontPass;  // after (10 before, no odds)
    };
    const Case cases[] = {{kShiftKey, 47, 0}, {kCtrlKey, 47, 9}, {kAltKey, 47, 0}};
    for (const Case& c : cases) {
        Put(1, 46, 10);
        Put(1, 47, 0);
        g.ContractBetAmount(1, 46) = Money();
        Click(c.spot, c.shift);
        EXPECT_EQ(On(1, 46), Money::FromWhole(c.dontPass)) << "shift " << c.shift;
        EXPECT_EQ(On(1, 47), Money()) << "shift " << c.shift;
    }
}

// Seats 1 to 4 bet on the half of the layout up to 688, seats 5 to 8 on the half from 559.
TEST_F(TableClick, ABetClickBeyondTheSeatsHalfChangesNothing) {
    GameState& g = gs();
    struct Case {
        int seat, lx;
        bool placed;
    };
    const Case cases[] = {{1, 688, true}, {1, 689, false}, {6, 559, true}, {6, 558, false}};
    for (const Case& c : cases) {
        g.SelectedPlayer = c.seat;
        Put(c.seat, 49, 0);
        composed = 0;
        Click(49, 0, c.lx);
        EXPECT_EQ(On(c.seat, 49) > Money(), c.placed) << "seat " << c.seat << " at " << c.lx;
        EXPECT_EQ(composed, c.placed ? 1 : 0);
        EXPECT_EQ(g.MainWindow.EnterBetTag, "49") << "the key-in box goes there all the same";
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(TableClick, WithNobodySelectedABetClickExplains) {
    GameState& g = gs();
    g.SelectedPlayer = 0;
    Click(49);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "If you'd like to make a bet, please select a player.");
    EXPECT_EQ(shown[0].title, "Bettor Not Selected");
    EXPECT_EQ(shown[0].helpId, 130);
    EXPECT_EQ(shown[0].options, 0x201);
    for (int seat : {1, 6}) g.PlayerNames(seat).clear();
    g.PlayerCount = 0;
    Click(49);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(
        shown[1].text,
        "If you'd like to make a bet, please click an\nopen position on the rail to add a player.");
    EXPECT_EQ(shown[1].title, "No Players Present");
    EXPECT_EQ(shown[1].helpId, 130);
    EXPECT_EQ(shown[1].options, 0x201);
    EXPECT_EQ(On(0, 49), Money());
}

// A pending click mode takes the next click, whatever the spot.
TEST_F(TableClick, APendingClickModeTakesTheClick) {
    GameState& g = gs();
    g.Point = 6;
    struct Case {
        int mode, spot;
        bool composes;
    };
    // Buy: a tool, the outline or a seat only clears the mode.
    for (const Case& c :
         {Case{3, 990, false}, Case{3, 996, false}, Case{3, 1001, false}, Case{3, 0, true},
          Case{4, 996, false}, Case{4, 1002, false}, Case{4, 0, false}, Case{12, 43, true}}) {
        g.TableClickMode = c.mode;
        composed = 0;
        Click(c.spot);
        EXPECT_EQ(g.TableClickMode, 0) << c.mode << " on " << c.spot;
        EXPECT_EQ(composed, c.composes ? 1 : 0) << c.mode << " on " << c.spot;
    }
    // Call ON and OFF, buy and remove act on the spot for the selected player.
    Put(1, 33, 12);
    g.TableClickMode = 1;
    Click(33);
    EXPECT_EQ(g.BetWorkingState(1, 33), 2);
    g.TableClickMode = 2;
    Click(33);
    EXPECT_EQ(g.BetWorkingState(1, 33), 1) << "a bet called ON returns to working";
    g.TableClickMode = 3;
    Click(33);
    EXPECT_EQ(On(1, 33), Money());
    EXPECT_GT(On(1, 39), Money()) << "the Place 6 became the Buy 6";
    // Remove: the Don't Pass Odds area with no odds removes the Don't Pass bet.
    Put(1, 46, 10);
    g.ContractBetAmount(1, 46) = Money();
    g.TableClickMode = 4;
    Click(47);
    EXPECT_EQ(On(1, 46), Money());
    // Move: a click on a seat moves the player there; anywhere else only cancels.
    g.TableClickMode = 16;
    Click(43);
    EXPECT_EQ(g.PlayerNames(6), "Bob");
    g.TableClickMode = 16;
    Click(4000);
    EXPECT_EQ(g.PlayerNames(4), "Bob");
    EXPECT_TRUE(g.PlayerNames(6).empty());
}

// The running game answers a click with its question and nothing else, in this order:
// a stopped table, Hyper-Drive, a script run.
TEST_F(TableClick, TheRunningGameGuardsTheClickInOrder) {
    GameState& g = gs();
    struct Case {
        int stopped, hyper, scripts;
        const char* title;
    };
    const Case cases[] = {
        {1, -1, -1, nullptr}, {0, -1, -1, "Hyper-Drive Active"}, {0, 0, -1, "Auto-Bet Active"}};
    for (const Case& c : cases) {
        shown.clear();
        g.StoppedByPlayer = c.stopped;
        g.HyperDriveActive = c.hyper;
        g.AutoBetsRunning = c.scripts;
        g.TableClickMode = 4;
        Reply(7);
        Click(49);
        EXPECT_EQ(On(1, 49), Money());
        EXPECT_EQ(g.TableClickMode, 4) << "the mode waits";
        if (c.title == nullptr) continue;  // the bankroll limit's own message (its Part)
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, c.title);
    }
    g.StoppedByPlayer = 0;
    g.HyperDriveActive = 0;
    g.AutoBetsRunning = 0;
}

// The right button cancels a pending mode and rolls; during Auto-Roll it asks instead,
// and a roll in progress is left alone. Shift, Ctrl and Alt make no difference.
TEST_F(TableClick, TheRightButtonCancelsTheModeAndAsksDuringAutoRoll) {
    GameState& g = gs();
    g.AutoRollActive = -1;
    g.TableClickMode = 2;
    Reply(7);
    Click(49, kShiftKey, 300, kRightButton);
    EXPECT_EQ(g.TableClickMode, 0);
    EXPECT_EQ(composed, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Do you want to stop Auto-Rolling?");
    EXPECT_EQ(shown[0].title, "Auto-Roll Active");
    EXPECT_EQ(shown[0].helpId, 540);
    EXPECT_EQ(shown[0].options, 0x2406);
    EXPECT_EQ(g.AutoRollActive, -1) << "No leaves it running";
    Reply(6);
    Click(49, 0, 300, kRightButton);
    EXPECT_EQ(g.AutoRollActive, 0) << "Yes stops it";
    EXPECT_EQ(On(1, 49), Money());
    g.RollInProgress = -1;
    const int rolls = g.RollEventCounts(0, 0);
    Click(49, 0, 300, kRightButton);
    EXPECT_EQ(g.RollEventCounts(0, 0), rolls);
    EXPECT_EQ(shown.size(), 2u);
    g.RollInProgress = 0;
}

// The spots that are no bets: the centre switches the prop layout, the outline starts a
// drag of the table, the rack tools are taken only by a selected player.
TEST_F(TableClick, TheCentreTheOutlineAndTheTools) {
    GameState& g = gs();
    g.PropBetsLayout = 1;
    g.UseSpecialPropBets = 0;
    Click(999);
    EXPECT_EQ(g.PropBetsLayout, 2);
    LayoutMouseDown(mouse, kLeftButton, 0, 0, 0);  // still 999 under the mouse
    EXPECT_EQ(g.PropBetsLayout, 1);
    mouse.SpotUnderMouse = 996;
    LayoutMouseDown(mouse, kLeftButton, 0, 123.4, 56.6);
    EXPECT_EQ(g.TableDragX, 123);
    EXPECT_EQ(g.TableDragY, 57);
    g.TableDragX = g.TableDragY = 0;
    for (int tool : {990, 991, 992}) {
        Click(tool);
        EXPECT_EQ(g.SelectedTool, tool);
    }
    g.SelectedTool = 1;
    g.SelectedPlayer = 0;
    Click(991);
    EXPECT_EQ(g.SelectedTool, 1);
    EXPECT_TRUE(shown.empty());
}

// A click at the rail selects the seat's player and takes the tool clicked there; an
// empty seat offers a new player, and declining keeps the previous selection.
TEST_F(TableClick, ASeatClickSelectsTakesTheToolOrSeatsANewPlayer) {
    GameState& g = gs();
    // Declined at an empty seat: the previous player, with the 1-check.
    g.SelectedTool = 4;
    Reply(7);
    Click(3000);
    EXPECT_EQ(g.SelectedPlayer, 1);
    EXPECT_EQ(g.SelectedTool, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().helpId, 180);
    // With nobody selected before, no player and no tool.
    g.SelectedPlayer = 0;
    Reply(7);
    Click(3000);
    EXPECT_EQ(g.SelectedPlayer, 0);
    EXPECT_EQ(g.SelectedTool, 0);
    // Another player's rail stack selects nobody and composes nothing.
    g.SelectedPlayer = 1;
    composed = 0;
    for (int stack : {6011, 6014}) {
        Click(stack);
        EXPECT_EQ(g.SelectedPlayer, 1) << stack;
        EXPECT_EQ(composed, 0) << stack;
    }
    // A check of the rack, a rail amount, the seat itself.
    struct Case {
        int k;
        int tool;  // afterwards
    };
    for (const Case& c : {Case{3, 3}, Case{5, 5}, Case{7, 7}, Case{10, 10}, Case{0, 10}}) {
        Click(6000 + c.k);
        EXPECT_EQ(g.SelectedPlayer, 6) << c.k;
        EXPECT_EQ(g.SelectedTool, c.tool) << c.k;
    }
    g.SelectedTool = 0;
    Click(6000);
    EXPECT_EQ(g.SelectedTool, 1) << "no tool becomes the 1-check";
    // The seat's own spot (code seat * 1000) selects a seated player at every seat.
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.PlayerNames(seat).empty()) continue;
        g.SelectedPlayer = seat == 1 ? 6 : 1;
        Click(seat * 1000);
        EXPECT_EQ(g.SelectedPlayer, seat) << seat;
    }
    g.SelectedPlayer = 6;
    // The key-in box: a rail amount points it at that slot's stack; a seat click keeps a
    // stack of the player's rail, else the stack of slot 4.
    g.RailStacks(6, 2) = 150;
    Click(6008);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "150");
    g.RailStacks(1, 3) = 150;
    Click(1000);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "150");
    g.MainWindow.EnterBetTag = "160";
    Click(6000);
    EXPECT_EQ(g.MainWindow.EnterBetTag, std::to_string(g.RailStacks(6, 4)));
    g.MainWindow.EnterBetTag = "43";
    Click(1001);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "43");
}

}  // namespace
}  // namespace kv
