#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state_fixture.h"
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
        int bet;       // a bet of seat 2 set to 5 first (0 none)
        int point;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0xFFFFFF, 0, 0, 0},     // the white lines
        {15, 0, 0, 9},           // Don't Come 6 odds area with nothing there: the bet
        {15, 9, 0, 15},          // the Don't Come bet stands: its odds
        {15, 15, 0, 15},         // odds without the bet
        {46, 46, 6, 47},         // Don't Pass with a point on: its odds
        {46, 46, 0, 46},         // ... not on the come-out roll
        {46, 0, 6, 46},          // ... nor without the bet
        {33, 39, 0, 39},         // Place 6 under a Buy 6: the Buy bet
        {33, 0, 0, 33},
        {2013, 0, 0, 103},       // the selected seat's rail stack on slot 3
        {3013, 0, 0, 3013},      // another seat's stays a seat code
        {2003, 0, 0, 2003},      // a rack check
        {996, 0, 0, 996},
        {-5, 0, 0, 0},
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

}  // namespace
}  // namespace kv
