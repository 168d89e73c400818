/*
 * Checks how ComputeAutoPlayView turns the auto-play settings of the chosen seats into what is
 * displayed. Each test writes settings into the shared game through gs(), asks for a view and
 * reads its switches, groups, rows, biases and working list. The first usable seat of the list
 * becomes the reference and supplies the values shown, while later seats can only add marks or
 * mixed flags. The seats' order therefore matters, and settings must be written before the view is
 * computed, since the view is a result filled in once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "autoplay/autoplay_rules.h"
#include "autoplay/autoplay_view.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"

namespace kv::test {
namespace {

class AutoPlayViewTest : public FreshGame {
public:
    // The base set-up runs first, so that the clearing and naming of seats 1 to 3 act on the new
    // game and are not lost.
    void SetUp() override {
        FreshGame::SetUp();
        for (int seat = 1; seat <= 3; ++seat) {
            ClearPlayer(seat);
            gs().PlayerNames(seat) = "P" + std::to_string(seat);
        }
    }
    // Passes the same selection twice, as a list and as bits, so the two always agree here. Tests
    // that need them to disagree call ComputeAutoPlayView directly.
    AutoPlayView View(const std::vector<int>& seats) {
        AutoPlayView view;
        ComputeAutoPlayView(seats, BitsOfSeats(seats), view);
        return view;
    }
    // Returns the marked codes in ascending order, so expected lists must be ascending too,
    // whatever order the seats hold them in.
    static std::vector<int> Marked(const AutoPlayView::Group& g) {
        std::vector<int> codes;
        for (int i = 0; i < 8; ++i)
            if (g.marked[static_cast<std::size_t>(i)]) codes.push_back(i);
        return codes;
    }
};

constexpr auto kWin = static_cast<std::size_t>(AutoPlayGroup::HandleWinning);

TEST_F(AutoPlayViewTest, NobodyChosenShowsNothing) {
    AutoPlayView view;
    // Starts at true so that the false below can only come from the call, not from the view's
    // initial value.
    view.enabled = true;
    ComputeAutoPlayView({}, 0, view);
    EXPECT_FALSE(view.enabled);
}

TEST_F(AutoPlayViewTest, OneChosenPlayerIsShownAsHeIs) {
    GameState& g = gs();
    g.AutoLayFullOdds(2) = -1;
    g.AutoPassDice(2) = 1;  // any value but 0 ticks the box
    g.HandleWinningBets(2) = 4;
    g.SettleOperator(2, 10) = 1;
    g.SettleUnits(2, 9) = Money::FromWhole(1);
    g.SettleAmount(2, 10) = Money::FromDouble(2.5);
    g.DoBias(2) = 2;
    const AutoPlayView view = View({2});
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(view.reference, 2);
    // Entry 0 follows AutoTakeFullOdds, which this test leaves alone; entry 1 follows
    // AutoLayFullOdds and entry 3 AutoPassDice.
    EXPECT_FALSE(view.switches[0].ticked);
    EXPECT_TRUE(view.switches[1].ticked);
    EXPECT_TRUE(view.switches[3].ticked);
    EXPECT_EQ(view.groups[kWin].on, 4);
    // This rule and the adjust rule below are not written by the test, so 1 and 2 are what a
    // cleared seat holds. The same goes for the place bias of 1.
    EXPECT_EQ(view.groups[static_cast<std::size_t>(AutoPlayGroup::HandleLosing)].on, 1);
    EXPECT_EQ(view.groups[static_cast<std::size_t>(AutoPlayGroup::AutoAdjust)].on, 2);
    // Rows begin at number 9, so a setting for number n is found at rows[n - 9]: the operator
    // stored for 10 is in rows[1].
    EXPECT_EQ(view.rows[1].operatorCode, 1);
    EXPECT_EQ(view.rows[0].unitsCode, 1);
    EXPECT_EQ(view.rows[1].amount, Money::FromDouble(2.5));
    EXPECT_EQ(view.biases[static_cast<std::size_t>(AutoPlayBias::Do)].index, 2);
    EXPECT_EQ(view.biases[static_cast<std::size_t>(AutoPlayBias::Place)].index, 1);
    EXPECT_FALSE(view.workingMixed);
}

TEST_F(AutoPlayViewTest, DifferingRulesMarkEveryCodeHeldAndShowNoneOn) {
    GameState& g = gs();
    struct Case {
        std::vector<int> rules;
        std::vector<int> marked;
    };
    // Rules 1, 1 and 4 mark 1 and 4 once each and leave no option on (-1). Rules 2 and 2 agree, so
    // nothing is marked and 2 is on. That last case chooses two seats only, so the 4 left in seat
    // 3 by the case before must not count.
    for (const Case& c : {Case{{3, 5}, {3, 5}}, Case{{1, 1, 4}, {1, 4}}, Case{{2, 2}, {}}}) {
        std::vector<int> seats;
        for (std::size_t i = 0; i < c.rules.size(); ++i) {
            g.HandleWinningBets(static_cast<int>(i) + 1) = c.rules[i];
            seats.push_back(static_cast<int>(i) + 1);
        }
        const AutoPlayView view = View(seats);
        EXPECT_EQ(Marked(view.groups[kWin]), c.marked);
        EXPECT_EQ(view.groups[kWin].on, c.marked.empty() ? c.rules[0] : -1);
    }
}

TEST_F(AutoPlayViewTest, EachKindOfSettingIsMixedWhenALaterPlayerDiffers) {
    GameState& g = gs();
    g.SettleAmount(1, 9) = Money::FromWhole(5);
    g.SettleAmount(2, 9) = Money::FromWhole(10);
    g.SettleOperator(2, 10) = 3;
    g.SettleUnits(2, 10) = Money::FromWhole(1);
    g.SettleUnits(2, 11) = Money::FromWhole(1);  // units alone differ in row 11
    g.AutoTakeFullOdds(2) = -1;
    g.LayBias(2) = 1;
    // Flips the flag relative to seat 1, so the two seats differ whichever of 0 and 1 a fresh game
    // holds.
    g.WorksOnComeOut(2, 90) = 1 - g.WorksOnComeOut(1, 90);
    const AutoPlayView view = View({1, 2});
    EXPECT_TRUE(view.rows[0].amountMixed);
    EXPECT_EQ(view.rows[0].amount, Money::FromWhole(5));  // the reference's own
    EXPECT_FALSE(view.rows[2].amountMixed);
    EXPECT_TRUE(view.rows[1].operatorMixed);
    EXPECT_TRUE(view.rows[1].unitsMixed);
    EXPECT_FALSE(view.rows[0].operatorMixed);
    EXPECT_FALSE(view.rows[0].unitsMixed);
    EXPECT_TRUE(view.rows[2].unitsMixed);
    EXPECT_FALSE(view.rows[2].operatorMixed);
    EXPECT_TRUE(view.switches[0].mixed);
    EXPECT_FALSE(view.switches[1].mixed);
    // Only the lay bias was changed, so entry 0 alone is mixed.
    EXPECT_TRUE(view.biases[0].mixed);
    EXPECT_FALSE(view.biases[1].mixed);
    EXPECT_TRUE(view.workingMixed);
    // The entries show the reference player's flags.
    EXPECT_EQ(view.workingYes[65], g.WorksOnComeOut(1, 90) == 1);
    // In the other order the reference is the other player.
    EXPECT_EQ(View({2, 1}).rows[0].amount, Money::FromWhole(10));
}

// Any later chosen seat, 2 to 8, whose flag differs from the reference's for the first
// or the last listed bet makes the working list mixed; an entry reads "Yes" only for a
// flag of 1.
TEST_F(AutoPlayViewTest, TheWorkingListIsMixedByEveryLaterSeatAndShowsYesFor1Only) {
    GameState& g = gs();
    for (int seat = 2; seat <= 8; ++seat) {
        for (const int bet : {1, 90}) {
            // Sets every flag back to 1 on each pass, which removes the 0 left by the pass before;
            // otherwise the unmixed check below would meet old differences.
            for (int s = 1; s <= 8; ++s)
                for (const int b : AutoPlayWorkingBets()) g.WorksOnComeOut(s, b) = 1;
            g.WorksOnComeOut(seat, bet) = 0;
            EXPECT_TRUE(View({1, seat}).workingMixed) << seat << " " << bet;
            // The counter-check: seat 1 is paired with a seat that was not altered, 8 or, when 8
            // is the altered one, 7. A difference in a seat that is not chosen must not show.
            EXPECT_FALSE(View({1, seat == 8 ? 7 : 8}).workingMixed) << seat << " " << bet;
        }
    }
    g.WorksOnComeOut(1, 1) = 7;  // from a game file
    g.WorksOnComeOut(1, 90) = 0;
    // The last reset left seat 1 with 1 for every other bet, so bet 2 still reads "Yes" between
    // the stored 7 and 0, which both read "No".
    const AutoPlayView view = View({1});
    EXPECT_FALSE(view.workingYes[0]);
    EXPECT_TRUE(view.workingYes[1]);  // bet 2
    EXPECT_FALSE(view.workingYes[65]);
}

TEST_F(AutoPlayViewTest, AStoredSelectionWithNobodyChosenShowsSeat0UnMixed) {
    GameState& g = gs();
    g.HandleWinningBets(0) = 0;
    g.HandleWinningBets(1) = 5;
    AutoPlayView view;
    // The bits alone enable the view. With an empty list the reference falls back to seat 0, so
    // the group shows seat 0's rule 0 and not the 5 of seat 1.
    ComputeAutoPlayView({}, 1 << 4, view);
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(view.reference, 0);
    EXPECT_EQ(view.groups[kWin].on, 0);
    EXPECT_FALSE(view.workingMixed);
    // Seats outside the rail in the list's data are left out.
    ComputeAutoPlayView(std::vector<int>{0, 12, 1}, 2, view);
    // Seats 0 and 12 are skipped, so seat 1 becomes the reference although it stands third in the
    // list.
    EXPECT_EQ(view.reference, 1);
}

TEST_F(AutoPlayViewTest, CodesOutsideTheirRangeShowNoOption) {
    GameState& g = gs();
    g.HandleWinningBets(1) = 9;
    g.HandleLosingBets(1) = -2;
    g.HandleLosingBets(2) = 3;
    g.PlaceBias(1) = 7;
    g.LayBias(1) = 3;  // one past the last of the three items
    g.SettleUnits(1, 9) = Money::FromWhole(1000000);
    const AutoPlayView one = View({1});
    EXPECT_EQ(one.groups[kWin].on, -1);
    // A single seat has nothing to differ from, so even an unknown code leaves the group without
    // marks.
    EXPECT_EQ(Marked(one.groups[kWin]), std::vector<int>{});
    EXPECT_EQ(one.biases[static_cast<std::size_t>(AutoPlayBias::Place)].index, -1);
    EXPECT_EQ(one.biases[static_cast<std::size_t>(AutoPlayBias::Lay)].index, -1);
    // Seat 1 holds -2 and seat 2 holds 3. The rules differ, but only 3 has a place among the
    // marks, so it is marked alone.
    const AutoPlayView two = View({1, 2});
    EXPECT_EQ(Marked(two.groups[static_cast<std::size_t>(AutoPlayGroup::HandleLosing)]),
              std::vector<int>{3});
}

TEST_F(AutoPlayViewTest, WorkingEntriesReadInTheLanguage) {
    GameState& g = gs();
    EXPECT_EQ(WorkingEntryText(1, true), "Lay 4 - Yes");
    EXPECT_EQ(WorkingEntryText(90, false), "Midway - No");
    g.Language = 2;
    // The bet's name is taken from the state, so this checks only the joining and the translated
    // answer.
    EXPECT_EQ(WorkingEntryText(49, true), g.BetNames(49) + " - Ja");
    EXPECT_EQ(WorkingEntryText(500, true), " - Ja");  // no bet of that number
}

}  // namespace
}  // namespace kv::test
