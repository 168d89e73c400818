// Switching the optional bets: the question, the bets taken down, the Midway spots
// following Big 6 & 8, the refusal while a 7 Point 7 bet works on a point.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config_fixture.h"

#include "config/table_rules.h"
#include "state/defaults.h"

namespace kv::test {
namespace {

// Switches optional bets on and off at a full table and checks the answer, the stored setting, the
// bets and the redraws. The fixture seats eight players and replaces three drawing hooks with
// counters and a list of stacks. A test places bets, queues a reply with 6 for Yes or 7 for No,
// calls the switch, and then reads the recorded messages and the state. The switch returns whether
// the option is on afterwards, so a declined or refused removal gives true; the stored flags are
// -1 for on and 0 for off.
class TableRulesTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        for (int seat = 1; seat <= 8; ++seat) SeatPlayer(seat, "P" + std::to_string(seat), 1000);
        hooks().DrawTable = [this] { ++tableDraws; };
        hooks().SetSpot90Positions = [this] { ++spotMoves; };
        hooks().DrawBetChips = [this](int seat, int bet) { stacks.emplace_back(seat, bet); };
    }
    int tableDraws = 0, spotMoves = 0;
    std::vector<std::pair<int, int>> stacks;
};

TEST_F(TableRulesTest, BigSixEightOffTakesItsBetsDownAndMovesMidway) {
    // Bet 51 belongs to Big 6 & 8 and bet 90 to Midway, so the first must go and the second must
    // stay, though its stack is redrawn at the moved spot.
    PutBet(3, 51, 10);
    PutBet(5, 90, 5);
    Reply(6);
    EXPECT_FALSE(SwitchOptionalBet(OptionalBet::Big68, false));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Remove Bets");
    EXPECT_EQ(shown[0].options, 1030);
    EXPECT_EQ(shown[0].helpId, 130);
    // A search limited to position 0 tests how the text begins and leaves the rest of the message
    // open.
    EXPECT_EQ(shown[0].text.rfind("There are currently one or more special prop bets", 0), 0u);
    EXPECT_EQ(gs().UseBig68, 0);
    EXPECT_EQ(gs().BetAmount(3, 51), Money());
    EXPECT_EQ(gs().BetAmount(5, 90), Cash(5));
    EXPECT_EQ(spotMoves, 1);
    // A search and not an exact list, because taking down bet 51 may draw stacks as well.
    EXPECT_NE(std::find(stacks.begin(), stacks.end(), std::make_pair(5, 90)), stacks.end());
    EXPECT_GE(tableDraws, 1);
}

// Switching Big 6 & 8 moves the Midway spots; the Midway stacks are redrawn only while
// the Midway bet is in use.
TEST_F(TableRulesTest, MidwayStacksFollowBigSixEightOnlyWhileMidwayIsUsed) {
    PutBet(5, 90, 5);
    gs().UseBig68 = 0;
    for (const auto& [midway, drawn] : {std::pair{-1, true}, std::pair{0, false}}) {
        SCOPED_TRACE(midway);
        gs().UseMidwayBet = midway;
        // Empties the record so that the second round, with Midway off, is not judged by the
        // redraw of the first.
        stacks.clear();
        EXPECT_TRUE(SwitchOptionalBet(OptionalBet::Big68, true));
        EXPECT_EQ(gs().UseBig68, -1);
        EXPECT_EQ((stacks == std::vector<std::pair<int, int>>{{5, 90}}), drawn);
        // Back to off, so that the next round is again a real change from off to on.
        gs().UseBig68 = 0;
    }
}

// The bar buttons: Bar 2 bars the 2, Bar 12 the 12, and the table is drawn again.
TEST_F(TableRulesTest, BarButtonsSetTheBarredNumber) {
    // The second 2 checks the way back from 12, which a list of just 2 and 12 would leave out.
    for (const int bar : {2, 12, 2}) {
        SCOPED_TRACE(bar);
        const int draws = tableDraws;
        SetBarNumber(bar);
        EXPECT_EQ(gs().BarNumber, bar);
        EXPECT_EQ(tableDraws, draws + 1);
    }
}

// Each switch looks at every seat 1 to 8 for a bet of its kind: one bet at any seat asks
// message 29, and Yes takes every such bet down, seat by seat in seat order, at each seat
// in the switch's order of bets.
TEST_F(TableRulesTest, EverySeatsBetsOfTheKindAreAskedAboutAndTakenDown) {
    struct Kind {
        const char* name;
        OptionalBet kind;
        std::vector<int> bets;  // in the order they are taken down at a seat
        // A pointer to member lets one loop read the flag that belongs to the kind under test.
        Flag GameState::*use;   // the switch's setting
    };
    const Kind kinds[] = {{"Big 6 & 8", OptionalBet::Big68, {50, 51}, &GameState::UseBig68},
                          {"Midway", OptionalBet::Midway, {90}, &GameState::UseMidwayBet},
                          {"Fire", OptionalBet::Fire, {93}, &GameState::UseFireBet},
                          {"special props",
                           OptionalBet::SpecialProps,
                           {84, 86, 85, 87, 88, 89, 91, 92},
                           &GameState::UseSpecialPropBets}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        for (int seat = 1; seat <= 8; ++seat) {
            for (int bet : k.bets) {
                SCOPED_TRACE("seat " + std::to_string(seat) + " bet " + std::to_string(bet));
                // Cleared for each bet, so that a size of 1 below means exactly one question for
                // this bet.
                shown.clear();
                PutBet(seat, bet, 5);
                Reply(7);  // No: nothing changes
                EXPECT_TRUE(SwitchOptionalBet(k.kind, false));
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0].title, "Remove Bets");
                EXPECT_EQ(gs().BetAmount(seat, bet), Cash(5));
                // Switching on what is already on asks nothing and leaves the bet.
                shown.clear();
                EXPECT_TRUE(SwitchOptionalBet(k.kind, true));
                EXPECT_TRUE(shown.empty());
                EXPECT_EQ(gs().BetAmount(seat, bet), Cash(5));
                // Removes the bet again, so that the next round has a single bet of this kind on
                // the table and proves that this seat and number alone raise the question.
                PutBet(seat, bet, 0);
            }
        }
        for (int seat = 1; seat <= 8; ++seat)
            for (int bet : k.bets) PutBet(seat, bet, 5);
        std::vector<std::pair<int, int>> removed;
        // The hook refers to a local list, so it must be replaced before the list goes out of
        // scope; the last line of the loop does that.
        hooks().DrawBetChips = [&removed](int seat, int bet) { removed.emplace_back(seat, bet); };
        Reply(6);
        EXPECT_FALSE(SwitchOptionalBet(k.kind, false));
        EXPECT_EQ(gs().*k.use, 0);
        std::vector<std::pair<int, int>> order;
        for (int seat = 1; seat <= 8; ++seat)
            for (int bet : k.bets) order.emplace_back(seat, bet);
        std::vector<std::pair<int, int>> taken;  // the draws of the bets taken down
        // Keeps draws of this kind's bets and folds immediate repeats into one. Draws of (1, 50),
        // (1, 50), (1, 51) count as two bets taken down, while a bet that returns later in the
        // list still breaks the expected order.
        for (const auto& draw : removed)
            if (std::find(order.begin(), order.end(), draw) != order.end() &&
                (taken.empty() || taken.back() != draw))
                taken.push_back(draw);
        EXPECT_EQ(taken, order);
        for (int seat = 1; seat <= 8; ++seat)
            for (int bet : k.bets)
                EXPECT_EQ(gs().BetAmount(seat, bet), Money()) << seat << " " << bet;
        // Switching on again returns true and stores -1, with no bets left to ask about.
        EXPECT_TRUE(SwitchOptionalBet(k.kind, true));
        EXPECT_EQ(gs().*k.use, -1);
        hooks().DrawBetChips = [this](int seat, int bet) { stacks.emplace_back(seat, bet); };
    }
}

TEST_F(TableRulesTest, DecliningKeepsTheBoxAndTheBets) {
    PutBet(3, 50, 10);
    Reply(7);
    EXPECT_TRUE(SwitchOptionalBet(OptionalBet::Big68, false));
    EXPECT_EQ(gs().UseBig68, -1);
    EXPECT_EQ(gs().BetAmount(3, 50), Cash(10));
    // No redraw either: a declined question ends the switch before the table is touched.
    EXPECT_EQ(tableDraws, 0);
}

TEST_F(TableRulesTest, FireOffWithoutBetsAsksNothing) {
    // No reply is queued, since without a Fire bet no question may come up.
    EXPECT_FALSE(SwitchOptionalBet(OptionalBet::Fire, false));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(gs().UseFireBet, 0);
    EXPECT_EQ(tableDraws, 1);
    EXPECT_TRUE(SwitchOptionalBet(OptionalBet::Fire, true));
    EXPECT_EQ(gs().UseFireBet, -1);
}

TEST_F(TableRulesTest, SpecialPropsOnTheComeOutAskAndTakeDown) {
    // Bet 89 is the 7 Point 7 bet. With no point set it comes down like the others, in contrast to
    // the next test.
    PutBet(2, 89, 5);
    PutBet(4, 84, 5);
    // Values other than the expected 0 and 1, so that the reset is visible.
    gs().SmallTallRolled = 12;
    gs().PropBetsLayout = 4;
    Reply(6);
    EXPECT_FALSE(SwitchOptionalBet(OptionalBet::SpecialProps, false));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Remove Bets");
    EXPECT_EQ(gs().BetAmount(2, 89), Money());
    EXPECT_EQ(gs().BetAmount(4, 84), Money());
    EXPECT_EQ(gs().SmallTallRolled, 0);
    EXPECT_EQ(gs().PropBetsLayout, 1);
}

TEST_F(TableRulesTest, SevenPointSevenOnAPointRefuses) {
    // With a point set, a 7 Point 7 bet blocks the whole switch: the message is a plain notice,
    // the option stays on, and other special props such as bet 84 stay too.
    gs().Point = 6;
    PutBet(2, 89, 5);
    PutBet(4, 84, 5);
    EXPECT_TRUE(SwitchOptionalBet(OptionalBet::SpecialProps, false));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].options, 1);
    EXPECT_EQ(
        shown[0].text,
        "You can't uncheck special prop bets now because there are currently one or more wagers on "
        "7 Point 7 which is a contract bet and can't be removed it until it resolves.");
    EXPECT_EQ(gs().UseSpecialPropBets, -1);
    EXPECT_EQ(gs().BetAmount(4, 84), Cash(5));
    // A 7 Point 7 bet at any seat refuses.
    PutBet(2, 89, 0);
    // Bet 84 stays at seat 4 all along while the 7 Point 7 bet moves from seat to seat, so the
    // refusal is shown to depend on bet 89 at any of the eight.
    for (int seat = 1; seat <= 8; ++seat) {
        shown.clear();
        PutBet(seat, 89, 5);
        EXPECT_TRUE(SwitchOptionalBet(OptionalBet::SpecialProps, false)) << seat;
        ASSERT_EQ(shown.size(), 1u) << seat;
        EXPECT_EQ(shown[0].options, 1) << seat;
        EXPECT_EQ(gs().BetAmount(seat, 89), Cash(5)) << seat;
        PutBet(seat, 89, 0);
    }
}

TEST_F(TableRulesTest, SpecialPropsOffWithNoBetsStillClears) {
    gs().SmallTallRolled = 6;
    gs().PropBetsLayout = 3;
    // The rolled numbers and the layout are reset even though no bet is taken down and nothing is
    // asked.
    EXPECT_FALSE(SwitchOptionalBet(OptionalBet::SpecialProps, false));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(gs().SmallTallRolled, 0);
    EXPECT_EQ(gs().PropBetsLayout, 1);
}

TEST_F(TableRulesTest, RestoreDenominationsAsksFirst) {
    // 7 differs from the default of 5, so keeping it after No and losing it after Yes can be told
    // apart.
    gs().ChipDenomination(2) = Cash(7);
    Reply(7);
    EXPECT_FALSE(RestoreDefaultDenominations());
    EXPECT_EQ(shown.back().options, 9222);
    EXPECT_EQ(shown.back().title, "Restore Default Denominations");
    EXPECT_EQ(gs().ChipDenomination(2), Cash(7));
    Reply(6);
    EXPECT_TRUE(RestoreDefaultDenominations());
    EXPECT_EQ(gs().ChipDenomination(2), Cash(5));
}

}  // namespace
}  // namespace kv::test
