#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state_fixture.h"
#include "table/table_mouse.h"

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

}  // namespace
}  // namespace kv
