// Setting variables from a script with the roll's shortcuts on leaves what the bet rules
// leave with them off: the amounts, the values the bet routines leave behind for whoever
// reads them next, the texts, the error codes and the error text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_test_support.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/run_time_error.h"

namespace kv::autobet {
namespace {

// Turns the shortcuts back on whatever a test does.
struct SettingShortcutsSwitch {
    explicit SettingShortcutsSwitch(bool on) { SetRollFastPaths(on); }
    ~SettingShortcutsSwitch() { SetRollFastPaths(true); }
};

// What one statement leaves.
struct SettingOutcome {
    std::int32_t code = 0;
    std::string lastError, msgText;
    std::vector<Money> amounts;  // seats 1 and 2: bets 8, 33, 43 and check stacks 101, 102
    std::vector<Money> totals;
    Money input, accepted, maximum, minimum;
    std::int32_t clickMode = 0;
    std::vector<std::string> names;  // seat 1's check-stack names 1 and 2, and seat 2's name 1
    friend bool operator==(const SettingOutcome&, const SettingOutcome&) = default;
};

std::string SettingOutcomeText(const SettingOutcome& o) {
    std::string text =
        "code " + std::to_string(o.code) + " input " + std::to_string(o.input.Raw()) +
        " accepted " + std::to_string(o.accepted.Raw()) + " max " +
        std::to_string(o.maximum.Raw()) + " click " + std::to_string(o.clickMode) + " amounts";
    for (const Money m : o.amounts) text += " " + std::to_string(m.Raw());
    for (const std::string& name : o.names) text += " [" + name + "]";
    return text + " | " + o.lastError;
}

class SettingShortcutsTest : public test::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        Seat(1, "Ann");
        Seat(2, "Bo");
    }

    // Runs `statement` as seat 1's script from the same table, with the shortcuts on or
    // off, Hyper-Drive on or off.
    SettingOutcome Play(bool shortcuts, bool hyper, const std::string& statement,
                        bool othersAllowed = true) {
        const SettingShortcutsSwitch shortcutSwitch(shortcuts);
        GameState& g = gs();
        g.HyperDriveActive = hyper ? -1 : 0;
        for (int seat = 1; seat <= 2; ++seat) {
            SetPlayerBankroll(seat, Money::FromWhole(1000));
            for (const int bet : {8, 33, 43, 101, 102}) g.BetAmount(seat, bet) = Money();
            g.TotalOnTable(seat) = Money();
        }
        g.BetAmount(1, 101) = Money::FromWhole(3);
        g.BetAmount(1, 33) = Money::FromWhole(12);
        g.TotalOnTable(1) = Money::FromWhole(12);
        g.AllowAct4Others(1) = othersAllowed ? -1 : 0;
        g.CheckStackNames(1, 1) = "old";
        g.CheckStackNames(1, 2).clear();
        g.CheckStackNames(2, 1) = "two";
        g.InputAmount = Money::FromWhole(77);
        g.AcceptedChange = Money::FromWhole(66);
        g.MaxAllowedAmount = Money::FromWhole(55);
        g.MinAllowedAmount = Money::FromWhole(44);
        g.TableClickMode = 3;
        g.MsgText = "before";
        LastErrorText().clear();
        Script(1, {statement});
        Run();
        SettingOutcome o;
        o.code = AutoBetRun().AutoBetErrorCode;
        o.lastError = LastErrorText();
        o.msgText = g.MsgText;
        for (int seat = 1; seat <= 2; ++seat) {
            for (const int bet : {8, 33, 43, 101, 102}) o.amounts.push_back(g.BetAmount(seat, bet));
            o.totals.push_back(g.TotalOnTable(seat));
        }
        o.input = g.InputAmount;
        o.accepted = g.AcceptedChange;
        o.maximum = g.MaxAllowedAmount;
        o.minimum = g.MinAllowedAmount;
        o.clickMode = g.TableClickMode;
        o.names = {g.CheckStackNames(1, 1), g.CheckStackNames(1, 2), g.CheckStackNames(2, 1)};
        return o;
    }

    void ExpectSameBothWays(const std::vector<std::string>& statements, bool othersAllowed = true) {
        for (const bool hyper : {true, false}) {
            for (const std::string& statement : statements) {
                const SettingOutcome plain = Play(false, hyper, statement, othersAllowed);
                const SettingOutcome quick = Play(true, hyper, statement, othersAllowed);
                EXPECT_TRUE(quick == plain)
                    << statement << (hyper ? " (Hyper-Drive)" : "") << "\n  shortcuts "
                    << SettingOutcomeText(quick) << "\n  plain     " << SettingOutcomeText(plain);
            }
        }
    }
};

TEST_F(SettingShortcutsTest, CheckStacksAreSetAsTheBetRulesSetThem) {
    ExpectSameBothWays({
        "cs1 = cs1 + 2",
        "cs2 = 7",
        "cs1 = 0",
        "cs1 = -12.25",
        "cs2 = 1.00005",  // halfway between two ten-thousandths
        "cs2 = 1.1",      // not a whole count of ten-thousandths as a double
        "cs2 = 1.00007",  // rounded up to a ten-thousandth
        "cs2 = -1.00007",
        "cs2 = 4503599627370.4",  // near 2^52 ten-thousandths
        "cs2 = 10 ^ 15",          // above the largest stack: held at it
        "cs2 = -(10 ^ 15)",       // below the smallest
        "cs2 = 10 ^ 400",         // no number at all
        "cs2 = \"12\"",
        "cs2 = \"abc\"",
        "player2 cs1 = 5",
        "player3 cs1 = 5",  // nobody sits there
        "cs1, cs2 = 4",
        "clear cs1",
        "bet 5 on cs2",
        "add 3 on cs1",
        "subtract 2 from cs1",
    });
}

// Sets the statement loop makes at once from a statement's plan, and their neighbours that
// must take the full routine.
TEST_F(SettingShortcutsTest, StacksAndNamesSetAtOnceEndAsTheFullRoutineEnds) {
    ExpectSameBothWays({
        "cs1 = cs1 * 2",
        "cs2 = cs1 - 1.00007",     // rounded: the full routine
        "cs1 = cs1 * (10 ^ 300)",  // past every stack: the full routine holds it
        "player2 cs1 = player1 cs1 + 1",
        "player3 cs1 = cs1 + 1",  // nobody sits there
        "csn1 = \"done\"",
        "csn1 = \"old\"",  // already so
        "csn2 = \"\"",
        "csn1 = 5",  // a number: the full routine
        "player2 csn1 = \"x\"",
        "player3 csn1 = \"x\"",
        "csn1 = csn2",
    });
}

TEST_F(SettingShortcutsTest, BetsAreAskedForAsTheBetRulesAskForThem) {
    ExpectSameBothWays({
        "place6 = 18",
        "place6 = 12.5",
        "place6 = 1.00007",
        "passline = 10.00005",
        "passline = -(10 ^ 15)",
        "clear place6",
        "bet 10 on passline",
        "player2 place6 = 6",
        "player3 place6 = 6",  // nobody sits there
        "place6 = 0",
        "place8 = 0",  // a bet already down
        "place6 = cs1",
    });
}

// A bet a script sets clears the table's click mode, as placing a bet does, whichever way
// the change goes: raised, taken down, put back at 0, or followed by its odds.
TEST_F(SettingShortcutsTest, ABetSetClearsTheClickModeAsPlacingABetDoes) {
    for (const bool hyper : {true, false}) {
        for (const std::string statement :
             {"place6 = 18", "clear place6", "clear place8", "bet 10 on field", "passline = 10"}) {
            EXPECT_EQ(Play(true, hyper, statement).clickMode, 0)
                << statement << (hyper ? " (Hyper-Drive)" : "");
        }
    }
}

// Sums, differences and products of stacks, bets and literal numbers are worked out as
// numbers; a value that leaves the doubles takes the full routine and its overflow.
TEST_F(SettingShortcutsTest, StackArithmeticEndsAsTheStepByStepReplay) {
    std::string past = "cs2 = cs1";
    for (int i = 0; i < 55; ++i) past += " * 1000000";
    ExpectSameBothWays({
        "cs2 = cs1 * 2 + cs2 - cs1",
        "cs2 = cs1 * 2 + place6 - 1.00007",  // rounded to a ten-thousandth
        "place6 = cs1 * 4 + place6", "player2 cs2 = cs1 + player2 cs1 * 2",
        "cs2 = cs1 - passline - 1",
        "cs2 = cs1 + 5 * 2 + csn1",  // a text read: the full routine
        past,                        // past every double
    });
}

// Actions whose targets and amount are literal take their targets straight from the plan.
TEST_F(SettingShortcutsTest, LiteralBetAndClearActionsSetEveryTargetAsBefore) {
    const std::vector<std::string> statements = {
        "clear place6, place8",
        "clear passline, cs1, cs2, place6",
        "clear passline, cs1, cs2, place6, place8",  // more targets than a plan holds
        "bet 10 on passline, place6",
        "bet 10.00007 on place6, cs1",
        "bet 5000 on passline, place6",  // more than the bankroll
        "bet -5 on passline",
        "bet 12 on player2 place6, place6",
        "clear player2 cs1, cs1",
        "bet 7 on player3 cs1, cs2",  // nobody sits at the first
    };
    ExpectSameBothWays(statements);
    ExpectSameBothWays(statements, false);  // the other seat's targets refused, the rest set
}

TEST_F(SettingShortcutsTest, ASeatThatMayNotSetAnotherSeatsStacksIsRefusedAsBefore) {
    ExpectSameBothWays({"player2 cs1 = 5", "player1 cs1 = 5", "player2 csn1 = \"x\""}, false);
    const SettingOutcome refused = Play(true, true, "player2 cs1 = 5", false);
    EXPECT_EQ(refused.code, RunError::NotForOthers);
    EXPECT_EQ(refused.amounts[5 + 3], Money());
}

}  // namespace
}  // namespace kv::autobet
