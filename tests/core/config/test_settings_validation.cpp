// The check of all settings: the first failing setting in order, with its message,
// tab and focused control; the mended exact multiples; the working-flags question.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config_fixture.h"

#include "config/configure_messages.h"
#include "config/settings_validation.h"
#include "runtime/number_format.h"

namespace kv::test {
namespace {

// Runs ValidateSettings on a fresh game into which each test puts a fault, an edge value or a
// changed flag. The call gets two objects that the fixture owns: actions, which records the tabs,
// cells, focus and commits asked for and supplies the roll rate answers, and snapshot, which holds
// the working flags that later changes are measured against. Messages arrive in shown, and answers
// to questions are queued with Reply before the check runs. The snapshot has to be taken before a
// test changes a flag, or the change goes unnoticed.
class SettingsValidationTest : public FreshGame {
public:
    // The snapshot comes last so that it records the flags of the fresh game, not those of the
    // game before it.
    void SetUp() override {
        FreshGame::SetUp();
        gs().ConfigureTab = kTabBets;
        snapshot.Take();
    }
    // With props true the check also covers the Fire maximum while that bet is not in use; see
    // FireMaximumWaitsForCloseWhileNotInUse.
    bool Validate(bool props = false) { return ValidateSettings(props, actions, snapshot); }
    // A fresh game with one change, checked: false and one message expected.
    bool FailsAfter(const std::function<void()>& change) {
        // Running SetUp again lets one test body go through a whole table, each case starting from
        // a fresh game. Messages and recorded actions are emptied too, since the count below and
        // the callers' size checks expect those of this case alone.
        SetUp();
        shown.clear();
        actions = RecordingActions{};
        change();
        // Validate must stand first: the message count is read only after the check has run.
        return !Validate() && shown.size() == 1u;
    }
    RecordingActions actions;
    WorkingSnapshot snapshot;
};

// One faulty setting and the reaction expected to it. The index counts from 0 while denominations
// count from 1, so a fault in ChipDenomination(3) is expected at index 2.
struct ValidationCase {
    const char* name;
    std::function<void()> change;
    const char* text;  // the message's start
    int options;
    int tab;
    const char* control;
    int index;
};

// A player's own working flags as a buy-in gives them: the house standard.
void BuyInFlags(int seat) {
    // Seat 0 holds the house standard. The copy is taken at the moment of the call, so a later
    // change to seat 0 leaves the player's flags as they were.
    for (int bet = 1; bet <= 100; ++bet)
        gs().WorksOnComeOut(seat, bet) = gs().WorksOnComeOut(0, bet);
}

// Sets all five denominations at once, smallest first in a valid list; the array counts from 0 and
// the settings from 1.
void Denoms(double a, double b, double c, double d, double e) {
    const double v[5] = {a, b, c, d, e};
    for (int k = 1; k <= 5; ++k) gs().ChipDenomination(k) = Cash(v[k - 1]);
}

TEST_F(SettingsValidationTest, FirstFailureShowsItsMessageTabAndControl) {
    // The focus goes to the box at fault. In 1, 5, 25, 20, 500 the fourth value is below the
    // third, giving index 3; in 2, 5, 10, 20, 50 the 5 is 2.5 times the smallest, giving index 1.
    const ValidationCase cases[] = {
        {"emptied box", [] { gs().ChipDenomination(3) = Money(); },
         "Check values must be greater than zero.", 513, 0, "txtDenomination", 2},
        {"pasted negative", [] { gs().ChipDenomination(1) = Cash(-5); },
         "Check values must be greater than zero.", 513, 0, "txtDenomination", 0},
        {"descending", [] { Denoms(1, 5, 25, 20, 500); },
         "Checks must be listed in ascending order", 529, 0, "txtDenomination", 3},
        {"not a multiple", [] { Denoms(2, 5, 10, 20, 50); }, "All checks must be wholly divisible",
         529, 0, "txtDenomination", 1},
        {"minimum below the unit", [] { gs().MinPlacardBet = Cash(0.5); },
         "The minimum bet cannot be less than the smallest check denomination of 1", 513, 6,
         "txtMinPlacardBet", 0},
        {"minimum not a multiple",
         [] {
             // 0.30 is above the smallest check, so the previous rule passes, but 0.30 / 0.25 =
             // 1.2 is not whole.
             Denoms(0.25, 0.5, 1, 5, 25);
             gs().MinPlacardBet = Cash(0.30);
         },
         "The minimum bet must be a multiple of the smallest check denomination, such as 0.25,  "
         "0.5,  0.75 ...",
         513, 6, "txtMinPlacardBet", 0},
        {"prop minimum below the unit", [] { gs().MinPlacardPropBet = Cash(0.5); },
         "The minimum prop bet cannot be less than the smallest check denomination of 1", 513, 6,
         "txtMinPlacardPropBet", 0},
        {"prop minimum not a multiple",
         [] {
             Denoms(5, 10, 25, 100, 500);
             // The main minimum is set to a valid multiple of 5, so that only the prop minimum is
             // wrong: 12 / 5 = 2.4.
             gs().MinPlacardBet = Cash(5);
             gs().MinPlacardPropBet = Cash(12);
         },
         "The minimum prop bet must be a multiple of the smallest check denomination, such as 5,  "
         "10,  15 ...",
         513, 6, "txtMinPlacardPropBet", 0},
        {"maximum below minimum",
         [] {
             gs().MinPlacardBet = Cash(10);
             gs().MaxPlacardBet = Cash(5);
         },
         "The maximum bet must be greater than or equal to the minimum bet.", 513, 6,
         "txtMaxPlacardBet", 0},
        {"fire maximum in use",
         [] {
             gs().MinPlacardPropBet = Cash(10);
             gs().MaxFireBet = Cash(5);
         },
         "The max Fire bet cannot be less than the minimum prop bet.", 529, 6, "txtMaxFireBet", 0},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An assertion, not an expectation, because shown[0] is read next and must exist.
        ASSERT_TRUE(FailsAfter(c.change));
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and leaves the rest of the message free.
        EXPECT_EQ(shown[0].text.rfind(c.text, 0), 0u) << shown[0].text;
        EXPECT_EQ(shown[0].title, "Error");
        EXPECT_EQ(shown[0].options, c.options);
        EXPECT_EQ(shown[0].helpId, 130);
        EXPECT_EQ(gs().ConfigureTab, c.tab);
        ASSERT_EQ(actions.focus.size(), 1u);
        EXPECT_EQ(actions.focus[0], std::make_pair(std::string(c.control), c.index));
    }
}

TEST_F(SettingsValidationTest, ValuesOnTheEdgePass) {
    Denoms(1, 5, 5, 100, 500);  // equal neighbours are ascending
    // Both limits are inclusive: a minimum equal to the smallest check passes, and so does a
    // maximum equal to the minimum.
    gs().MinPlacardBet = gs().ChipDenomination(1);
    gs().MaxPlacardBet = gs().MinPlacardBet;
    EXPECT_TRUE(Validate());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(actions.tabs.empty());
}

// As a double quotient 0.30 / 0.10 is not whole; on the stored amounts it is.
TEST_F(SettingsValidationTest, WholeMultiplesAreExact) {
    // Each value is a whole number of 0.10 units: 0.30 is 3, the minimum 0.90 is 9 and the prop
    // minimum 1.10 is 11.
    Denoms(0.10, 0.30, 1, 5, 25);
    gs().MinPlacardBet = Cash(0.90);
    gs().MinPlacardPropBet = Cash(1.10);
    EXPECT_TRUE(Validate());
    // The same with a unit of one cent, where 0.07, 0.09 and 0.11 are 7, 9 and 11 units.
    Denoms(0.01, 0.07, 1, 5, 25);
    gs().MinPlacardBet = Cash(0.09);
    gs().MinPlacardPropBet = Cash(0.11);
    EXPECT_TRUE(Validate());
    EXPECT_TRUE(shown.empty());
}

TEST_F(SettingsValidationTest, RollRateIsCheckedOnlyWhenChanged) {
    // The rate is marked invalid from the start, so the first run can pass only because the rate
    // is not looked at.
    actions.rollRateValid = false;
    EXPECT_TRUE(Validate());
    EXPECT_EQ(actions.rollRateChecks, 0);
    actions.rollRateChanged = true;
    EXPECT_FALSE(Validate());
    EXPECT_EQ(actions.rollRateChecks, 1);
    EXPECT_EQ(actions.commits, 1);  // only the first run reached the payoffs
}

TEST_F(SettingsValidationTest, PayoffFailuresOpenTheirCell) {
    struct PayoffCase {
        const char* name;
        std::function<void()> change;
        const char* text;
        RecordingActions::Cell cell;
    };
    const PayoffCase cases[] = {
        {"DP/DC row",
         [] { gs().Payoffs(WonAmount, 9) = Money(); },
         "The payoff on DP/DC 6 must be positive.",
         {false, 9, 9}},
        {"Don't Pass row",
         [] { gs().Payoffs(WonAmount, 46) = Cash(-1); },
         "The payoff on Don't Pass must be positive.",
         {false, 44, 44}},
        {"Point 7 row",
         [] { gs().Payoffs(WonAmount, 88) = Money(); },
         "The payoff on Point 7 must be positive.",
         {false, 80, 80}},
        {"Midway",
         [] { gs().MidwayPayoffs(WonAmount, 3) = Money(); },
         "The payoffs on Midway must be positive.",
         {false, 84, 87}},
        {"Sharp Shooter loss",
         [] {
             // One more than the whole stake is lost, the nearest whole amount past the limit;
             // LossOfExactlyTheStakePasses covers the limit itself.
             gs().SharpShooterPayoffs(WonAmount, 2) =
                 -gs().SharpShooterPayoffs(StakeAmount, 2) - Cash(1);
         },
         "Any loss on the Sharp Shooter bet cannot exceed the amount wagered.",
         {false, 90, 92}},
        {"Sharp Shooter no win",
         [] {
             // Zero on each line is no loss, so the lines pass one by one and the rule for the
             // whole group fails, opening its first line, 91.
             for (int r = 1; r <= 11; ++r) gs().SharpShooterPayoffs(WonAmount, r) = Money();
         },
         "At least one of the Sharp Shooter bet payoffs must be positive.",
         {false, 90, 91}},
        {"Fire no win",
         [] {
             // Fire lines count from 0, so the first one is row 116. A loss of 1 stays within the
             // stake, which leaves the group rule to fail.
             for (int r = 0; r <= 6; ++r) gs().FirePayoffs(WonAmount, r) = Cash(-1);
         },
         "At least one of the Fire bet payoffs must be positive.",
         {false, 102, 116}},
        {"Field loss",
         [] { gs().FieldPayoffs(WonAmount, 7) = Cash(-3); },
         "Any loss on the Field bet cannot exceed the amount wagered.",
         {true, 0, 7}},
    };
    for (const PayoffCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FailsAfter(c.change));
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].options, 529);
        EXPECT_EQ(gs().ConfigureTab, 7);  // the Payoffs page
        ASSERT_EQ(actions.cells.size(), 1u);
        EXPECT_EQ(actions.cells[0], c.cell);
        ASSERT_EQ(actions.focus.size(), 1u);
        EXPECT_EQ(actions.focus[0].first, "txtPayoffs");
    }
}

// Every payoff row that can fail opens its own amount cell, scrolled as the check gives
// it, and its message names the row's bet.
TEST_F(SettingsValidationTest, EveryPayoffRowOpensItsOwnCell) {
    struct Row {
        std::function<void()> change;
        std::string text;
        RecordingActions::Cell cell;
    };
    // The rows are collected first and run in one loop below, so each change must carry its own
    // copy of the loop variable.
    std::vector<Row> rows;
    const char* const numbers[6] = {"4", "5", "6", "8", "9", "10"};
    // Rows 1 to 43 hold the bet of the same number, row 44 holds bet 46, rows 45 to 56 hold bets
    // 50 to 61, and rows 57 to 80 hold bets 65 to 88. The bet numbers left out, such as 45 and 62,
    // have no row in this table.
    for (int row = 1; row <= 80; ++row) {
        // The row table: bets 1 to 43, then Don't Pass, Big 6 to Craps, Over 7 to Point 7.
        const int bet = row <= 43 ? row : row == 44 ? 46 : row <= 56 ? row + 5 : row + 8;
        std::string name = gs().BetNames(bet);
        // Messages name these bets by group and number instead of by BetNames: bet 9 takes
        // numbers[2] and becomes DP/DC 6, and bet 22 below takes numbers[3] and becomes Pass/Come
        // 8.
        if (bet >= 7 && bet <= 12) name = std::string("DP/DC ") + numbers[bet - 7];
        if (bet >= 19 && bet <= 24) name = std::string("Pass/Come ") + numbers[bet - 19];
        rows.push_back({[bet] { gs().Payoffs(WonAmount, bet) = Money(); },
                        "The payoff on " + name + " must be positive.",
                        {false, row, row}});
    }
    for (int line = 1; line <= 2; ++line)
        rows.push_back({[line] { gs().SevenPointSevenPayoffs(WonAmount, line) = Cash(-1); },
                        "The payoffs on 7 Point 7 must be positive.",
                        {false, 81, 81 + line}});
    for (int line = 1; line <= 5; ++line)
        rows.push_back({[line] { gs().MidwayPayoffs(WonAmount, line) = Money(); },
                        "The payoffs on Midway must be positive.",
                        {false, 84, 84 + line}});
    const std::string loss = "Any loss on the ";
    // A loss of 2 is more than the stake on each of these lines, so changing a single line is
    // enough to fail.
    for (int line = 1; line <= 11; ++line)
        rows.push_back({[line] { gs().SharpShooterPayoffs(WonAmount, line) = Cash(-2); },
                        loss + "Sharp Shooter bet cannot exceed the amount wagered.",
                        {false, 90, 90 + line}});
    for (int line = 1; line <= 12; ++line)
        rows.push_back({[line] { gs().RideTheLinePayoffs(WonAmount, line) = Cash(-2); },
                        loss + "Ride The Line bet cannot exceed the amount wagered.",
                        {false, 102, 102 + line}});
    // Fire shares scroll row 102 with Ride The Line, although its own lines begin at 116.
    for (int points = 0; points <= 6; ++points)  // grid rows 116 to 122
        rows.push_back({[points] { gs().FirePayoffs(WonAmount, points) = Cash(-2); },
                        loss + "Fire bet cannot exceed the amount wagered.",
                        {false, 102, 116 + points}});
    for (int line = 1; line <= 21; ++line)
        rows.push_back({[line] { gs().FieldPayoffs(WonAmount, line) = Cash(-2); },
                        loss + "Field bet cannot exceed the amount wagered.",
                        {true, 0, line}});
    // Losing 1 on all twelve lines stays within the stakes, so no single line fails; with no
    // winning line left, the group rule does, at row 103.
    rows.push_back({[] {
                        for (int r = 1; r <= 12; ++r)
                            gs().RideTheLinePayoffs(WonAmount, r) = Cash(-1);
                    },
                    "At least one of the Ride The Line bet payoffs must be positive.",
                    {false, 102, 103}});
    rows.push_back({[] {
                        for (int r = 1; r <= 21; ++r) gs().FieldPayoffs(WonAmount, r) = Money();
                    },
                    "At least one of the Field bet payoffs must be positive.",
                    {true, 0, 1}});
    for (const Row& r : rows) {
        // Lines of one group share the same message, so the row number is needed to tell which one
        // failed.
        SCOPED_TRACE(r.text + " " + std::to_string(r.cell.row));
        ASSERT_TRUE(FailsAfter(r.change));
        EXPECT_EQ(shown[0].text, r.text);
        EXPECT_EQ(shown[0].options, 529);
        ASSERT_EQ(actions.cells.size(), 1u);
        EXPECT_EQ(actions.cells[0], r.cell);
    }
}

TEST_F(SettingsValidationTest, LossOfExactlyTheStakePasses) {
    gs().SharpShooterPayoffs(WonAmount, 1) = -gs().SharpShooterPayoffs(StakeAmount, 1);
    EXPECT_TRUE(Validate());
}

TEST_F(SettingsValidationTest, FireMaximumWaitsForCloseWhileNotInUse) {
    gs().UseFireBet = 0;
    // The Fire maximum of 5 is below the prop minimum of 10, the same conflict that fails at once
    // while the bet is in use.
    gs().MinPlacardPropBet = Cash(10);
    gs().MaxFireBet = Cash(5);
    EXPECT_TRUE(Validate(false));
    EXPECT_FALSE(Validate(true));
    // The list was not cleared between the two runs, so a count of one also shows that the first
    // run displayed nothing.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "Based on the selected payoffs, the maximum Fire bet is 5.\r\r"
              "This is less than the minimum prop bet and must be adjusted.\r\r"
              "Please do one or more of the following:\r\r-- lower the minimum prop bet\r"
              "-- raise the maximum prob bet payoff\r-- raise the maximum bet, or\r"
              "-- raise the individual payoff(s) on Fire");
    EXPECT_EQ(gs().ConfigureTab, 7);  // the Payoffs page
    // Unlike the failure while in use, which focuses txtMaxFireBet, this one changes the tab
    // without choosing a control.
    EXPECT_TRUE(actions.focus.empty());
}

TEST_F(SettingsValidationTest, ChangedWorkingFlagsAskOncePerCheck) {
    SeatPlayer(2, "Ann", 100);
    SeatPlayer(5, "Bob", 100);
    // The players must get their flags before the house standard changes, or they would already
    // match it and the copy would prove nothing.
    BuyInFlags(2);
    BuyInFlags(5);
    // Two flags change, yet the expected messages are one general question and one for each
    // player, not one for each flag.
    gs().WorksOnComeOut(0, 4) = 0;
    gs().WorksOnComeOut(0, 50) = 0;
    // Replies are used up in the order queued: the general question first, then the players by
    // seat.
    Reply(6);  // copy to the players
    Reply(7);  // not Ann
    Reply(6);  // Bob
    EXPECT_TRUE(Validate());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, "Work On Come-out Roll");
    EXPECT_EQ(shown[0].options, 5126);
    EXPECT_EQ(shown[1].text, "Would you like to make Ann's settings match the house standard?");
    EXPECT_EQ(shown[2].text, "Would you like to make Bob's settings match the house standard?");
    // Ann refused and keeps the old value 1; Bob accepted and takes both changed flags.
    EXPECT_EQ(gs().WorksOnComeOut(2, 4), 1);
    EXPECT_EQ(gs().WorksOnComeOut(5, 4), 0);
    EXPECT_EQ(gs().WorksOnComeOut(5, 50), 0);
    shown.clear();
    EXPECT_TRUE(Validate());  // the snapshot was refreshed
    EXPECT_TRUE(shown.empty());
}

TEST_F(SettingsValidationTest, WorkingQuestionAnsweredNoOrWithoutPlayers) {
    gs().WorksOnComeOut(0, 4) = 0;
    EXPECT_TRUE(Validate());  // no players: nothing asked, the snapshot still refreshed
    EXPECT_TRUE(shown.empty());
    SeatPlayer(1, "Ann", 100);
    // Ann copies the standard after its change, so she agrees with it from the start.
    BuyInFlags(1);
    EXPECT_TRUE(Validate());
    EXPECT_TRUE(shown.empty());
    gs().WorksOnComeOut(0, 5) = 0;
    // A no to the general question ends the matter: the single message below shows that no
    // question about Ann follows, and her flag keeps its old value.
    Reply(7);
    EXPECT_TRUE(Validate());
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(gs().WorksOnComeOut(1, 5), 1);
}

TEST(ConfigureMessagesTest, PlainNumbersAndMultiples) {
    EXPECT_EQ(PlainNumber(Cash(5)), "5");
    EXPECT_EQ(PlainNumber(Cash(0.25)), "0.25");
    EXPECT_EQ(PlainNumber(Cash(-1234.5)), "-1234.5");
    // The lowest amount has no positive counterpart in 64 bits, so formatting it by flipping the
    // sign would overflow.
    EXPECT_EQ(PlainNumber(Money::Min()), "-922337203685477.5808");
    EXPECT_TRUE(IsWholeMultiple(Cash(0.3), Cash(0.1)));
    EXPECT_FALSE(IsWholeMultiple(Cash(0.3), Cash(0.25)));
    // A zero unit must give false, since a remainder by zero is undefined.
    EXPECT_FALSE(IsWholeMultiple(Cash(5), Money()));
}

}  // namespace
}  // namespace kv::test
