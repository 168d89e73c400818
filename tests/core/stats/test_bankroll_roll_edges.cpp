// Where a roll leaves the bankroll graph's picture: a new point on the picture's last row
// or beyond it makes an adjusting graph draw itself again, one on the row above it is only
// a segment. With the top at 150 and the scale 1 an amount v lies at the row
// (150 - v) + 0.5 taken to the nearest pixel, a half to the even one.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/bankroll_graph.h"

namespace kv {
namespace {

class BankrollRollEdgesTest : public test::FreshGame {};

TEST_F(BankrollRollEdgesTest, ThePictureEndsAtItsLastRow) {
    constexpr int kRows = 300;
    const struct {
        double bankroll;
        int adjust;
        GraphRollDraw draw;
    } cases[] = {
        {-148.9, 1, GraphRollDraw::Segment},  // row 299, the picture's last
        {-150, 1, GraphRollDraw::Reset},      // row 300, just below it
        {-150, 0, GraphRollDraw::Segment},    // a manual scale draws it clipped
        {149.4, 1, GraphRollDraw::Segment},   // row 1
        {151.5, 1, GraphRollDraw::Reset},     // row -1, above the picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bankroll) + " adjust " + std::to_string(c.adjust));
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        g.PlayerNames(1) = "Ann";
        g.RollEventCounts(18, 0) = 10;
        g.BRHistoryPos = 10;
        for (int s = 1; s <= 10; ++s) g.BRHistory(1, s) = Money::FromWhole(100);
        g.Bankroll(1) = Money::FromDouble(c.bankroll);
        g.BRHistory(1, 10) = g.Bankroll(1);
        BankrollGraph b;
        b.GraphPlayer = 1;
        b.PlotType = 0;
        b.AdjustType = c.adjust;
        b.GraphScale = Money::FromWhole(1);
        b.GraphTop = Money::FromWhole(150);
        b.PixelsPerRoll = 1;
        b.PixelsPerUnit = 1;
        b.PixelsPerDollar = 1;
        b.GraphHigh = Money::FromWhole(100);
        b.GraphLow = Money::FromWhole(100);
        EXPECT_EQ(b.AdvanceRoll(kRows, 300, 400).draw, c.draw);
    }
}

// The simulated hours beside the graph: whole, or with more decimals the smaller they are,
// and "< 0.0001" for a time that rounds to nothing at four decimals.
TEST_F(BankrollRollEdgesTest, SimulatedHoursByTheirSize) {
    const struct {
        int rolls;
        double rollsPerHour;
        const char* hours;
    } cases[] = {
        {240, 120, "2"},        {1001, 120, "8.3417"},  {1081, 120, "9.008"},
        {11415, 120, "95.125"}, {12001, 120, "100.01"}, {120001, 120, "1,000.0"},
        {1, 30000, "< 0.0001"}, {1, 10000, "0.0001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rolls);
        GameState& g = gs();
        g.PlayerNames(1) = "Ann";
        g.RollEventCounts(18, 0) = c.rolls;
        g.RollsPerHour = Money::FromDouble(c.rollsPerHour);
        EXPECT_EQ(ShowBankrollData(1).simHours, c.hours);
    }
}

}  // namespace
}  // namespace kv
