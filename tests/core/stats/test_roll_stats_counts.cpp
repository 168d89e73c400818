#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "roll/roll_counting.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/run_time_error.h"
#include "state/dice_passing.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv {
namespace {

class RollStatsCountsTest : public test::FreshGame {
public:
    static void Roll(int a, int b) {
        GameState& g = gs();
        g.Die1 = a;
        g.Die2 = b;
        g.DiceTotal = a + b;
        CountRoll();
    }
};

// Over seeded rolls credited to changing seats: in every column the totals, the die-1
// faces and the die-2 faces each add up to the roll count, and each event's gaps add up
// to its session count.
TEST_F(RollStatsCountsTest, IdentitiesHoldOverSeededRolls) {
    GameState& g = gs();
    std::mt19937 dice(20261217);
    std::uniform_int_distribution<int> face(1, 6), seat(0, 8);
    for (int roll = 0; roll < 5000; ++roll) {
        if (roll % 37 == 0) g.OriginalShooter = seat(dice);
        Roll(face(dice), face(dice));
    }
    for (const int column : {0, 18, 36, 3, 21, 39}) {
        std::int64_t totals = 0, die1 = 0, die2 = 0;
        for (int e = 2; e <= 12; ++e) totals += g.RollEventCounts(column, e);
        for (int e = 78; e <= 83; ++e) die1 += g.RollEventCounts(column, e);
        for (int e = 84; e <= 89; ++e) die2 += g.RollEventCounts(column, e);
        const std::int64_t rolls = g.RollEventCounts(column, 0);
        EXPECT_EQ(totals, rolls) << column;
        EXPECT_EQ(die1, rolls) << column;
        EXPECT_EQ(die2, rolls) << column;
    }
    EXPECT_EQ(g.RollEventCounts(18, 0), 5000);
    for (int e = 2; e <= 89; ++e) {
        std::int64_t gaps = 0;
        for (int slot = 1; slot <= 200; ++slot) gaps += g.RollEventGaps(e, slot);
        EXPECT_EQ(gaps, g.RollEventCounts(18, e)) << e;
    }
}

TEST_F(RollStatsCountsTest, LongGapGoesToTheLastSlotWithItsLength) {
    GameState& g = gs();
    for (int i = 0; i < 249; ++i) Roll(1, 2);
    Roll(6, 6);
    EXPECT_EQ(g.RollEventGaps(12, 200), 1);
    EXPECT_EQ(g.RollEventGaps(12, 0), 250);
    EXPECT_EQ(g.RollsSinceEvent(12), 0);
    EXPECT_EQ(g.RollsSinceEvent(0), 250);
}

// A gap of 199 rolls is the last counted slot of its own; from 200 on the gap goes to
// slot 200 and its length to slot 0.
TEST_F(RollStatsCountsTest, GapsAtTheEdgeOfTheLastSlot) {
    struct Case {
        int gap;
        std::int32_t slot199, slot200, slot0;
    };
    const Case cases[] = {{199, 1, 0, 0}, {200, 0, 1, 200}, {201, 0, 1, 201}};
    GameState& g = gs();
    for (const Case& c : cases) {
        g.RollEventGaps.Fill(0);
        g.RollsSinceEvent.Fill(0);
        for (int i = 1; i < c.gap; ++i) Roll(1, 2);
        Roll(6, 6);
        EXPECT_EQ(g.RollEventGaps(12, 199), c.slot199) << c.gap;
        EXPECT_EQ(g.RollEventGaps(12, 200), c.slot200) << c.gap;
        EXPECT_EQ(g.RollEventGaps(12, 0), c.slot0) << c.gap;
    }
}

// A full session roll count stops the session (and the gaps and since counters that go
// with it) as a whole; the hand and all sessions go on, and the overflow is recorded.
TEST_F(RollStatsCountsTest, AFullPeriodStopsCountingAlone) {
    GameState& g = gs();
    g.OriginalShooter = 2;
    Roll(3, 4);
    g.RollEventCounts(18, 0) = INT32_MAX;
    const std::int32_t sessionSevens = g.RollEventCounts(18, 7);
    const std::int32_t gaps = g.RollEventGaps(7, 1);
    LastErrorText().clear();
    Roll(3, 4);
    EXPECT_EQ(g.RollEventCounts(18, 0), INT32_MAX);
    EXPECT_EQ(g.RollEventCounts(18, 7), sessionSevens);
    EXPECT_EQ(g.RollEventCounts(20, 7), 1);
    EXPECT_EQ(g.RollEventGaps(7, 1), gaps);
    EXPECT_EQ(g.RollEventCounts(0, 7), 2);
    EXPECT_EQ(g.RollEventCounts(36, 7), 2);
    EXPECT_EQ(g.RollEventCounts(2, 7), 2);
    EXPECT_EQ(g.RollEventCounts(38, 7), 2);
    EXPECT_NE(LastErrorText().find("Overflow"), std::string::npos);
}

// Every mix of full periods: the full ones count nothing more, the open ones count the
// roll, and only when all three are full does the roll count nowhere.
TEST_F(RollStatsCountsTest, EveryMixOfFullPeriodsCountsInTheOpenOnesOnly) {
    for (int full = 1; full < 8; ++full) {  // bit p: period column 18 p is full
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        g.OriginalShooter = 4;
        Roll(3, 4);
        for (int p = 0; p < 3; ++p)
            if ((full >> p) & 1) g.RollEventCounts(18 * p, 0) = INT32_MAX;
        LastErrorText().clear();
        Roll(3, 4);
        for (int p = 0; p < 3; ++p) {
            const bool isFull = (full >> p) & 1;
            const int table = 18 * p;
            EXPECT_EQ(g.RollEventCounts(table, 0), isFull ? INT32_MAX : 2) << full << " " << p;
            EXPECT_EQ(g.RollEventCounts(table, 7), isFull ? 1 : 2) << full << " " << p;
            EXPECT_EQ(g.RollEventCounts(table + 4, 0), isFull ? 1 : 2) << full << " " << p;
            EXPECT_EQ(g.RollEventCounts(table + 4, 43), isFull ? 1 : 2) << full << " " << p;
        }
        EXPECT_NE(LastErrorText().find("Overflow"), std::string::npos) << full;
    }
}

// Faces outside 1 to 6 belong to no roll event.
TEST(RollEventCodesOfFacesTest, FacesOutsideOneToSixCountNoEvent) {
    const std::pair<int, int> faces[] = {{0, 1}, {1, 0},  {7, 1},  {1, 7}, {6, 7},   {7, 6},
                                         {7, 7}, {-1, 3}, {3, -1}, {0, 0}, {100, 2}, {2, 100}};
    for (const auto& [a, b] : faces) EXPECT_EQ(RollEventCodes(a, b).count, 0) << a << "." << b;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            EXPECT_GE(RollEventCodes(a, b).count, 7) << a << "." << b;
            EXPECT_LE(RollEventCodes(a, b).count, 11) << a << "." << b;
        }
}

// A hand begins with the first roll while the table's current-hand roll count is 0: the
// current-hand hand count of the table (and of the starter) becomes 1, the session and
// all-sessions counts grow by one; the later rolls of the hand count no hand.
TEST_F(RollStatsCountsTest, OnlyTheFirstRollOfAHandCountsAHand) {
    for (const int starter : {0, 1, 3, 8}) {
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        if (starter > 0) g.PlayerNames(starter) = "Ann";
        g.OriginalShooter = starter;
        for (int roll = 0; roll < 3; ++roll) Roll(2, 2);
        RollSessionStats();  // the hand ends
        for (int roll = 0; roll < 2; ++roll) Roll(1, 2);
        for (int seat = 0; seat <= 8; ++seat) {
            const bool credited = seat == 0 || seat == starter;
            EXPECT_EQ(g.HandsPlayed(seat), credited ? 1 : 0) << starter << " " << seat;
            EXPECT_EQ(g.HandsPlayed(seat + 9), credited ? 1 : 0) << starter << " " << seat;
            EXPECT_EQ(g.HandsPlayed(seat + 18), credited ? 2 : 0) << starter << " " << seat;
            EXPECT_EQ(g.HandsPlayed(seat + 27), 0) << starter << " " << seat;
            EXPECT_EQ(g.HandsPlayed(seat + 36), credited ? 2 : 0) << starter << " " << seat;
            EXPECT_EQ(g.RollEventCounts(seat + 18, 0), credited ? 5 : 0) << starter << " " << seat;
        }
    }
}

// Every come-out roll of a hand (a natural, craps or the roll that sets the point) adds
// to the hand's come-out count; the most come-out rolls in a hand rise with it in the
// table's and the starter's current-hand, session and all-sessions columns, and stay
// when the next hand starts again from 0.
TEST_F(RollStatsCountsTest, TheMostComeOutRollsInAHandFollowTheHandsCount) {
    for (const int starter : {0, 5}) {
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        g.HyperDriveActive = -1;  // no calls
        if (starter > 0) g.PlayerNames(starter) = "Cy";
        g.OriginalShooter = starter;
        const auto settle = [&g](int total) {
            g.DiceTotal = total;
            SettleLineOutcome();
        };
        for (const int total : {7, 11, 3, 12, 2, 6}) settle(total);  // six come-out rolls, point 6
        settle(5);
        settle(6);  // the point made: the next roll comes out again
        settle(7);
        EXPECT_EQ(g.HandComeOutRolls, 7) << starter;
        RollSessionStats();
        settle(11);
        for (int seat = 0; seat <= 8; ++seat) {
            const bool credited = seat == 0 || seat == starter;
            for (const int period : {0, 2, 4})
                EXPECT_EQ(g.MostComeOutRollsInHand(seat + 9 * period), credited ? 7 : 0)
                    << starter << " " << seat << " " << period;
            for (const int period : {1, 3})
                EXPECT_EQ(g.MostComeOutRollsInHand(seat + 9 * period), 0) << seat;
            EXPECT_EQ(g.PointStats(seat + 18, 7, 1), credited ? 2 : 0) << starter << " " << seat;
            EXPECT_EQ(g.PointStats(seat + 18, 11, 1), credited ? 2 : 0) << starter << " " << seat;
        }
        EXPECT_EQ(g.HandComeOutRolls, 1) << starter;
    }
}

// A full since counter raises Overflow where it stands: the counters before it have
// moved on, it and the ones after it have not, whichever block of four counters it is in
// or among the last ones counted one by one (with the roll's shortcuts on or off).
TEST_F(RollStatsCountsTest, AFullSinceCounterStopsTheCountThere) {
    for (const bool fast : {true, false}) {
        for (const int full : {0, 3, 4, 7, 8, 50, 87, 88, 90}) {
            SetRollFastPaths(fast);
            GameState& g = gs();
            for (int e = 0; e <= 90; ++e) g.RollsSinceEvent(e) = 1000 + e;
            g.RollsSinceEvent(full) = INT32_MAX;
            g.Die1 = 3;
            g.Die2 = 4;
            g.DiceTotal = 7;
            EXPECT_THROW(CountRoll(), RunTimeError) << full;
            SetRollFastPaths(true);
            for (int e = 0; e <= 90; ++e) {
                const std::int32_t expected = e < full    ? 1001 + e
                                              : e == full ? INT32_MAX
                                                          : 1000 + e;
                ASSERT_EQ(g.RollsSinceEvent(e), expected)
                    << full << " " << e << " shortcuts " << fast;
            }
        }
    }
}

// A full count of one of the roll's events, in any of its six columns or in its gap
// slot: the roll raises Overflow and the full counter stays full; the counters of the
// event counted before it have moved on, those after it have not.
TEST_F(RollStatsCountsTest, AFullEventCounterStaysFullAndRaises) {
    struct FullCell {
        int column;  // -1: the gap slot of the event
    };
    // Seat 2 starts the hand: the seven (event 7) counts in columns 0, 2, 18, 20, 36, 38
    // in that order, then in its gap slot.
    const std::vector<int> order = {0, 2, 18, 20, 36, 38};
    for (const FullCell full :
         {FullCell{0}, FullCell{2}, FullCell{20}, FullCell{38}, FullCell{-1}}) {
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        g.OriginalShooter = 2;
        Roll(3, 4);
        Roll(1, 1);  // the next seven's gap is 2
        for (const int c : order) g.RollEventCounts(c, 7) = 40;
        g.RollEventGaps(7, 2) = 5;
        if (full.column >= 0)
            g.RollEventCounts(full.column, 7) = INT32_MAX;
        else
            g.RollEventGaps(7, 2) = INT32_MAX;
        g.Die1 = 3;
        g.Die2 = 4;
        g.DiceTotal = 7;
        EXPECT_THROW(CountRoll(), RunTimeError) << full.column;
        bool before = true;
        for (const int c : order) {
            if (c == full.column) {
                EXPECT_EQ(g.RollEventCounts(c, 7), INT32_MAX) << full.column;
                before = false;
                continue;
            }
            EXPECT_EQ(g.RollEventCounts(c, 7), before ? 41 : 40) << full.column << " " << c;
        }
        EXPECT_EQ(g.RollEventGaps(7, 2), full.column >= 0 ? 5 : INT32_MAX) << full.column;
        // The since counter of a seven not fully counted is not started again.
        EXPECT_EQ(g.RollsSinceEvent(7), 2) << full.column;
    }
}

// Likewise a full roll count of one seat: the columns counted before it have moved on.
TEST_F(RollStatsCountsTest, AFullSeatRollCountStopsTheCountThere) {
    GameState& g = gs();
    for (int c = 0; c < 45; ++c) g.PlayerRolls(c) = 10;
    g.PlayerRolls(18 + 5) = INT32_MAX;
    g.Die1 = 2;
    g.Die2 = 2;
    g.DiceTotal = 4;
    EXPECT_THROW(CountRoll(), RunTimeError);
    for (int seat = 0; seat <= 8; ++seat) {
        EXPECT_EQ(g.PlayerRolls(seat), 11) << seat;
        EXPECT_EQ(g.PlayerRolls(18 + seat), seat < 5 ? 11 : seat == 5 ? INT32_MAX : 10) << seat;
        EXPECT_EQ(g.PlayerRolls(36 + seat), 10) << seat;
    }
}

}  // namespace
}  // namespace kv
