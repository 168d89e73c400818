#include "rules/working_bets.h"

#include <climits>
#include <cstdint>
#include <iterator>
#include <utility>

#include "runtime/roll_fast_paths.h"
#include "state_fixture.h"

namespace kv {
namespace {

class WorkingBetsTest : public test::FreshGame {
protected:
    void SetUp() override {
        test::FreshGame::SetUp();
        gs().PlayerNames(4) = "Dee";
        gs().BetAmount(4, 31) = Money::FromWhole(5);  // Place 4: off on the come-out
        gs().BetAmount(4, 43) = Money::FromWhole(5);  // Pass Line: cannot be called
        gs().BetAmount(4, 90) = Money::FromWhole(5);  // Midway: can be called
        for (int bet = 1; bet <= 93; ++bet)
            gs().WorksOnComeOut(4, bet) = gs().WorksOnComeOut(0, bet);
        ResetBetWorkingStates();
    }
};

TEST_F(WorkingBetsTest, CallingOnAndBackToTheStandard) {
    GameState& g = gs();
    int lammers = 0;
    hooks().DrawOnOffLammer = [&](int, int) { ++lammers; };
    EXPECT_EQ(g.BetWorkingState(4, 31), 0);
    CallBetOnOff(4, 31, kToolCallOff);
    EXPECT_EQ(g.BetWorkingState(4, 31), -1);
    CallBetOnOff(4, 31, kToolCallOn);
    EXPECT_EQ(g.BetWorkingState(4, 31), 0) << "back to the seat's come-out setting";
    CallBetOnOff(4, 31, kToolCallOn);
    CallBetOnOff(4, 31, kToolCallOn);
    EXPECT_EQ(g.BetWorkingState(4, 31), 2);
    EXPECT_EQ(lammers, 3);
    g.AutoBetsRunning = -1;
    CallBetOnOff(4, 31, kToolCallOff);
    EXPECT_EQ(g.BetWorkingState(4, 31), -1) << "a script's call is taken as it is";
    EXPECT_EQ(g.GameChanged, -1);
}

// Every call redraws the status boxes, the script's too, except under Hyper-Drive.
TEST_F(WorkingBetsTest, CallsRedrawTheStatusBoxesOutsideHyperDrive) {
    GameState& g = gs();
    int boxes = 0;
    hooks().DrawStatusBoxes = [&boxes] { ++boxes; };
    struct Case {
        int autoBetsRunning, hyperDrive, tool, redraws;
    } cases[] = {{0, 0, kToolCallOff, 1},
                 {0, 0, kToolCallOn, 1},
                 {-1, 0, kToolCallOn, 1},
                 {-1, -1, kToolCallOff, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.autoBetsRunning << " " << c.hyperDrive << " " << c.tool);
        g.AutoBetsRunning = c.autoBetsRunning;
        g.HyperDriveActive = c.hyperDrive;
        boxes = 0;
        CallBetOnOff(4, 31, c.tool);
        EXPECT_EQ(boxes, c.redraws);
    }
    g.AutoBetsRunning = 0;
    g.HyperDriveActive = 0;
    hooks().DrawStatusBoxes = nullptr;
}

TEST_F(WorkingBetsTest, BetsThatCannotBeCalled) {
    GameState& g = gs();
    CallBetOnOff(4, 43, kToolCallOn);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "You may not call the Pass Line bet ON or OFF.");
    EXPECT_EQ(shown[0].options, 66049);
    EXPECT_EQ(shown[0].helpId, 508);
    EXPECT_EQ(g.GameChanged, 0);
    g.NotifyFlags = 0;
    CallBetOnOff(4, 43, kToolCallOn);
    EXPECT_EQ(shown.size(), 1u) << "no message while the notice is off";
    CallBetOnOff(4, 90, kToolCallOn);
    EXPECT_EQ(g.BetWorkingState(4, 90), 2) << "Midway can be called";
    for (int bet : {19, 45, 84, 89, 91, 93}) EXPECT_TRUE(BetCannotBeCalled(bet)) << bet;
    CallBetOnOff(4, 32, kToolCallOn);
    EXPECT_EQ(g.BetWorkingState(4, 32), 0) << "a bet without an amount is not called";
    CallBetOnOff(4, 0, kToolCallOn);
    CallBetOnOff(4, 94, kToolCallOn);
}

// Which bets may be called, over every bet: the Don't Come and Come bets on their numbers,
// the four line bets without odds, and every bet from All Small up but Midway may not.
TEST_F(WorkingBetsTest, EveryBetThatCannotBeCalledAndEveryOneThatCan) {
    for (int bet = 1; bet <= 93; ++bet) {
        const bool fixed = (bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24) || bet == 43 ||
                           bet == 45 || bet == 46 || bet == 48 || (bet >= 84 && bet != 90);
        EXPECT_EQ(BetCannotBeCalled(bet), fixed) << bet;
    }
}

TEST_F(WorkingBetsTest, TickingHideClearsTheNotice) {
    Reply(1, "", true);
    CallBetOnOff(4, 43, kToolCallOn);
    EXPECT_EQ(gs().NotifyFlags, 14);
}

TEST_F(WorkingBetsTest, ResetFollowsThePointAndKeepsCalls) {
    GameState& g = gs();
    CallBetOnOff(4, 32, kToolCallOff);  // no amount: nothing
    g.BetWorkingState(4, 33) = 2;
    g.BetWorkingState(4, 34) = -1;
    g.Point = 8;
    ResetBetWorkingStates();
    EXPECT_EQ(g.BetWorkingState(4, 31), 1);
    EXPECT_EQ(g.BetWorkingState(4, 33), 2);
    EXPECT_EQ(g.BetWorkingState(4, 34), -1);
    g.Point = 0;
    g.WorksOnComeOut(4, 31) = 1;
    ResetBetWorkingStates();
    EXPECT_EQ(g.BetWorkingState(4, 31), 1) << "the seat's own come-out setting";
    EXPECT_EQ(g.BetWorkingState(4, 35), 0);
    EXPECT_EQ(g.BetWorkingState(4, 33), 2);
    RestoreBetWorking(4, 33);
    EXPECT_EQ(g.BetWorkingState(4, 33), 0);
    RestoreBetWorking(4, 150);
}

// Every seat of every bet row follows the same rule, cell by cell, and nothing outside
// seats 1 to 8 of bets 1 to 93 changes: with the shortcuts on (eight states at a time
// where the processor can) and off.
TEST_F(WorkingBetsTest, ResetTreatsEverySeatAndRowAlike) {
    GameState& g = gs();
    static constexpr int kResetStateValues[] = {-1, 0, 1, 2, 3, -2, INT32_MIN, INT32_MAX};
    constexpr int kResetValueCount = static_cast<int>(std::size(kResetStateValues));
    for (const bool fast : {true, false}) {
        for (const bool pointOn : {false, true}) {
            for (int bet = 0; bet < 101; ++bet) {
                for (int seat = 0; seat <= 8; ++seat) {
                    g.BetWorkingState(seat, bet) =
                        kResetStateValues[(seat * 7 + bet * 3) % kResetValueCount];
                    g.WorksOnComeOut(seat, bet) =
                        kResetStateValues[(seat + bet * 5) % kResetValueCount];
                }
            }
            const auto before = g.BetWorkingState;
            g.Point = pointOn ? 6 : 0;
            SetRollFastPaths(fast);
            ResetBetWorkingStates();
            SetRollFastPaths(true);
            for (int bet = 0; bet < 101; ++bet) {
                for (int seat = 0; seat <= 8; ++seat) {
                    const int state = before(seat, bet);
                    int expected = state;
                    if (seat >= 1 && bet >= 1 && bet <= 93) {
                        if (pointOn)
                            expected = state == 0 ? 1 : state;
                        else
                            expected =
                                state == 2 || state == -1 ? state : g.WorksOnComeOut(seat, bet);
                    }
                    EXPECT_EQ(g.BetWorkingState(seat, bet), expected)
                        << "seat " << seat << ", bet " << bet << ", point " << pointOn
                        << ", shortcuts " << fast;
                }
            }
        }
    }
}

// At the end of a roll's decisions the states after the roll come along: after the
// roll's copy of the written rows, both tables hold what the plain reset and a full copy
// give, with the shortcuts on or off, and whether or not a row was written before.
TEST_F(WorkingBetsTest, ResetAfterRollLeavesTheStatesAfterTheRollAsTheCopyWould) {
    GameState& g = gs();
    for (const bool fast : {true, false}) {
        for (const bool pointOn : {false, true}) {
            for (int bet = 1; bet <= 93; ++bet) {
                for (int seat = 1; seat <= 8; ++seat) {
                    g.BetWorkingState(seat, bet) = (seat + bet) % 4 - 1;
                    g.WorksOnComeOut(seat, bet) = (seat * bet) % 2 - 1;
                }
            }
            g.BetWorkingAfterRoll.CopyRows(g.BetWorkingState, 1, 93, 1, 8, false);
            g.BetWorkingAfterRoll.CopyRows(g.BetWorkingState, 1, 93, 1, 8, true);  // no marks left
            g.BetWorkingState(3, 45) = 2;  // written since the last copy
            g.BetWorkingAfterRoll(5, 12) = 7;
            auto expected = g.BetWorkingState;
            g.Point = pointOn ? 9 : 0;
            std::swap(expected, g.BetWorkingState);
            ResetBetWorkingStates();
            std::swap(expected, g.BetWorkingState);
            SetRollFastPaths(fast);
            ResetBetWorkingStatesAfterRoll();
            g.BetWorkingAfterRoll.CopyRows(g.BetWorkingState, 1, 93, 1, 8, fast);
            SetRollFastPaths(true);
            EXPECT_EQ(g.BetWorkingState, expected) << fast << pointOn;
            for (int bet = 1; bet <= 93; ++bet)
                for (int seat = 1; seat <= 8; ++seat)
                    ASSERT_EQ(std::as_const(g).BetWorkingAfterRoll(seat, bet), expected(seat, bet))
                        << fast << pointOn << " seat " << seat << ", bet " << bet;
        }
    }
}

}  // namespace
}  // namespace kv
