/*
 * Exercises what the end of a mouse drag, or a click on a status box, does to the game state.
 * LayoutDragDrop handles three drags through one call: with box number 0 it moves the table or
 * puts down a carried bet, depending on which drag fields are set, and with a player's number it
 * places that player's status box. The drag tests therefore set the grab point or the carried
 * amount first, then drop and read back the origin, the bets or the box position. The two counters
 * tell a redrawn table from a composed one and show when neither happened.
 */
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/table_drops.h"
#include "table/table_view.h"

namespace kv {
namespace {

// Seats 2 and 5 taken, seat 2 selected; the table drawn and composed count their calls.
class TableDrops : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        g.PlayerNames(2) = "Ann";
        g.PlayerNames(5) = "Bob";
        g.PlayerCount = 2;
        g.SelectedPlayer = 2;
        g.SelectedTool = 0;
        // The origin starts away from zero, so a drop that replaced it instead of shifting it
        // would show.
        g.TableOriginX = 40;
        g.TableOriginY = 30;
        g.MainWindow.mnuAutoSize = -1;
        g.StatusBoxLayout = 95;
        g.MainWindow.mnuStatusView(1) = -1;
        hooks().DrawTable = [this] { ++drawn; };
        hooks().ShowTable = [this] { ++composed; };
        // The boxes stand 100 apart at one height, so a left edge after a drop tells which box it
        // was measured from.
        for (int seat = 1; seat <= 8; ++seat) {
            g.MainWindow.StatusLeft(seat) = 100.0f * seat;
            g.MainWindow.StatusTop(seat) = 400;
        }
    }
    int drawn = 0;
    int composed = 0;
    TableMouseState mouse;
};

TEST_F(TableDrops, MovingTheTableSwitchesTheAutomaticFitOff) {
    GameState& g = gs();
    g.TableDragX = 200;
    g.TableDragY = 150;
    // The origin shifts by the distance dragged, in whole units: 40 + (230.4 - 200) gives 70 and
    // 30 + (140 - 150) gives 20. The grab point returns to 0, which marks that no table drag is
    // under way.
    LayoutDragDrop(mouse, 0, 230.4, 140);
    EXPECT_EQ(g.TableOriginX, 70);
    EXPECT_EQ(g.TableOriginY, 20);
    EXPECT_EQ(g.TableDragX, 0);
    EXPECT_EQ(g.TableDragY, 0);
    EXPECT_EQ(g.MainWindow.mnuAutoSize, 0);
    EXPECT_EQ(drawn, 1);
}

TEST_F(TableDrops, ATableDroppedWhereItWasTakenKeepsTheAutomaticFit) {
    GameState& g = gs();
    g.TableDragX = 200;
    g.TableDragY = 150;
    // The pointer moved only 0.2 each way, which comes to no whole unit, so this counts as no
    // move: the origin and the menu check stay, yet the drag still ends.
    LayoutDragDrop(mouse, 0, 200.2, 149.8);
    EXPECT_EQ(g.MainWindow.mnuAutoSize, -1);
    EXPECT_EQ(g.TableOriginX, 40);
    EXPECT_EQ(g.TableOriginY, 30);
    EXPECT_EQ(g.TableDragX, 0);
}

TEST_F(TableDrops, ACarriedBetIsPutDownOnlyOnABetSpot) {
    GameState& g = gs();
    // Spot 102 is the second rail slot, not a bet row of its own. The amount dropped there must
    // land in the row of the stack shown in that slot, here 110.
    g.RailStacks(2, 2) = 110;
    SetPlayerBankroll(2, Money::FromWhole(1000));
    struct Case {
        int spot;
        int row;  // where the amount lands; 0 nowhere
    };
    const Case cases[] = {{0, 0}, {996, 0}, {5013, 0}, {43, 43}, {102, 110}};
    for (const Case& c : cases) {
        // Clears what the previous case put down, so that the check over all rows below sees this
        // drop alone.
        for (int row = 0; row < kBetRows; ++row) g.BetAmount(2, row) = Money();
        g.DragBetAmount = 5_m;
        mouse.SpotUnderMouse = c.spot;
        composed = 0;
        LayoutDragDrop(mouse, 0, 300, 200);
        // The carried amount is used up whether or not the spot takes it; otherwise the bet would
        // still hang on the mouse after the release.
        EXPECT_EQ(g.DragBetAmount, Money()) << c.spot;
        if (c.row == 0) {
            EXPECT_EQ(composed, 0) << c.spot;
            for (int row = 0; row < kBetRows; ++row)
                EXPECT_EQ(g.BetAmount(2, row), Money()) << c.spot;
        } else {
            EXPECT_EQ(g.BetAmount(2, c.row), 5_m) << c.spot;
            EXPECT_EQ(composed, 1);
        }
    }
}

TEST_F(TableDrops, AStatusBoxDroppedOnTheTableIsPlacedFreely) {
    GameState& g = gs();
    g.StatusBoxGrabX = 12;
    g.StatusBoxGrabY = 7;
    // The grab offset inside the box is taken off the drop point, so the box keeps its place under
    // the pointer: 250 - 12 = 238 and 60 - 7 = 53. Layout 0 with no view item checked means the
    // boxes are no longer arranged.
    LayoutDragDrop(mouse, 3, 250, 60);
    EXPECT_FLOAT_EQ(g.MainWindow.StatusLeft(3), 238);
    EXPECT_FLOAT_EQ(g.MainWindow.StatusTop(3), 53);
    EXPECT_EQ(g.StatusBoxLayout, 0);
    for (int item = 0; item < 5; ++item) EXPECT_EQ(g.MainWindow.mnuStatusView(item), 0);
}

TEST_F(TableDrops, AStatusBoxDroppedOnABoxMovesRelativeToThatBox) {
    GameState& g = gs();
    g.StatusBoxGrabX = 12;
    g.StatusBoxGrabY = 7;
    // Released where it was taken: stays, and the placement stays arranged.
    DropStatusBox(3, 3, 12, 7);
    EXPECT_FLOAT_EQ(g.MainWindow.StatusLeft(3), 300);
    EXPECT_FLOAT_EQ(g.MainWindow.StatusTop(3), 400);
    EXPECT_EQ(g.StatusBoxLayout, 95);
    EXPECT_EQ(g.MainWindow.mnuStatusView(1), -1);
    // Player 3's box onto player 5's: placed by where it was released inside that box.
    DropStatusBox(3, 5, 30, 20);
    EXPECT_FLOAT_EQ(g.MainWindow.StatusLeft(3), 518);
    EXPECT_FLOAT_EQ(g.MainWindow.StatusTop(3), 413);
    EXPECT_EQ(g.StatusBoxLayout, 0);
    EXPECT_EQ(g.MainWindow.mnuStatusView(1), 0);
}

TEST_F(TableDrops, AStatusBoxClickSelectsItsPlayerWithTheKeyInStackOnTheSameSlot) {
    GameState& g = gs();
    g.RailStacks(2, 1) = 101;
    g.RailStacks(2, 2) = 102;
    g.RailStacks(2, 3) = 103;
    g.RailStacks(5, 2) = 150;
    // 102 is the stack in seat 2's second slot. The box must move to the stack in seat 5's second
    // slot, 150, and not keep the number.
    g.MainWindow.EnterBetTag = "102";
    EXPECT_TRUE(StatusBoxMouseDown(5));
    EXPECT_EQ(g.SelectedPlayer, 5);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "150");
    EXPECT_EQ(g.SelectedTool, 1);
    EXPECT_EQ(composed, 1);

    // The selected player's own box and an empty seat's change no selection.
    g.SelectedTool = 3;
    EXPECT_TRUE(StatusBoxMouseDown(5));
    EXPECT_TRUE(StatusBoxMouseDown(7));
    EXPECT_EQ(g.SelectedPlayer, 5);
    EXPECT_EQ(g.SelectedTool, 3);
    // A table bet in the box stays the same bet for the new player.
    g.MainWindow.EnterBetTag = "43";
    EXPECT_TRUE(StatusBoxMouseDown(2));
    EXPECT_EQ(g.SelectedPlayer, 2);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "43");
}

TEST_F(TableDrops, CancellingEndsEveryDragWithoutADrop) {
    // Both kinds of drag are set at once to show that one call ends them together, with the origin
    // untouched and nothing drawn.
    GameState& g = gs();
    g.TableDragX = 10;
    g.DragBetAmount = 5_m;
    CancelTableDrags();
    EXPECT_EQ(g.TableDragX, 0);
    EXPECT_EQ(g.DragBetAmount, Money());
    EXPECT_EQ(g.TableOriginX, 40);
    EXPECT_EQ(drawn, 0);
}

}  // namespace
}  // namespace kv
