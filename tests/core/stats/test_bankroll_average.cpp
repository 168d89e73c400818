// A seat's bankroll averaged over its history: over the last rolls walking back through
// the ring, or over every roll of the session.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "stats/bankroll_graph.h"

namespace kv {
namespace {

class BankrollAverageTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
    // Slot s of seat 2 holds s dollars.
    static void FillRing(int sessionRolls) {
        GameState& g = gs();
        for (int slot = 1; slot <= 1050; ++slot) g.BRHistory(2, slot) = Money::FromWhole(slot);
        g.RollEventCounts(18, 0) = sessionRolls;
    }
};

TEST_F(BankrollAverageTest, AveragesTheLastRollsThatExist) {
    FillRing(50);
    // 120 rolls asked after 50: the 50 slots that exist, 50 down to 1.
    EXPECT_EQ(BankrollMovingAverage(2, 50, 120), Money::FromDouble(25.5));
    EXPECT_EQ(BankrollMovingAverage(2, 50, 2), Money::FromDouble(49.5));
}

TEST_F(BankrollAverageTest, WrapsOnlyOnceTheSessionFilledTheRing) {
    FillRing(1100);
    // Slot 20 back over 120 slots: 20..1 and 1050..951.
    double sum = 0;
    for (int s = 1; s <= 20; ++s) sum += s;
    for (int s = 951; s <= 1050; ++s) sum += s;
    EXPECT_EQ(BankrollMovingAverage(2, 20, 120), Money::FromDouble(sum / 120));
    // More than 525 rolls counts 525.
    EXPECT_EQ(BankrollMovingAverage(2, 600, 600), BankrollMovingAverage(2, 600, 525));
}

TEST_F(BankrollAverageTest, AllRollsAverageOrTheSumBeforeTheFirstRoll) {
    GameState& g = gs();
    g.BankrollSum(3) = Money::FromWhole(500);
    EXPECT_EQ(BankrollMovingAverage(3, 0, 12), Money::FromWhole(500));
    g.PlayerRolls(3 + 18) = 4;
    EXPECT_EQ(BankrollMovingAverage(3, 7, 0), Money::FromWhole(100));
}

}  // namespace
}  // namespace kv
