/*
 * Pins down how ChangeBet turns a requested change into the change it accepts. A test sets up the
 * shared game state, sends a signed request through Ask or InputAmount, and compares the accepted
 * change, the resulting bet and total, and the notice captured in shown. Rule refusals, contract
 * holds and limit notices run from case tables through parameterized fixtures; rounding, bankroll,
 * vig, check stacks and Hyper-Drive have tests of their own. Many tests send several requests in a
 * row, and each starts from the bet the one before it left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bet_fixture.h"
#include "ports/ports.h"
#include "rules/change_bet.h"
#include "state/game_state.h"

namespace kv::test {
namespace {

// Adds nothing to BetTable; it gives the single tests a suite name of their own.
class ChangeBetTest : public BetTable {};

TEST_F(ChangeBetTest, UnitRoundingAwayFromZero) {
    GameState& g = gs();
    // The seat's check value is the unit that requests are rounded to.
    g.ChipDenomination(1) = M(5);
    g.MinPlacardBet = M(5);
    // 7 is not a multiple of 5 and goes up to 10, not down to 5.
    EXPECT_EQ(Ask(1, 33, M(7)), M(10));
    Put(1, 34, M(10));
    // A reduction is rounded away from zero too: -3 becomes -5 and leaves 5 on the bet.
    EXPECT_EQ(Ask(1, 34, M(-3)), M(-5));
    Put(1, 34, M(10));
    // No more can come off than is there, so -20 against a bet of 10 is accepted as -10.
    EXPECT_EQ(Ask(1, 34, M(-20)), M(-10));
    EXPECT_EQ(g.BetAmount(1, 34), Money());
}

TEST_F(ChangeBetTest, MinimumRaisesWithNoticeAndReductionBelowItTakesTheBetDown) {
    GameState& g = gs();
    g.MinPlacardBet = M(5);
    EXPECT_EQ(Ask(1, 49, M(3)), M(5));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Ann,\r\rThe minimum Field bet is $5\rwhich is being bet.");
    EXPECT_EQ(shown[0].title, "Field Bet");
    EXPECT_EQ(shown[0].helpId, 130);
    EXPECT_EQ(shown[0].options, 0x20001);
    EXPECT_EQ(g.TotalOnTable(1), M(5));
    // InputAmount still holds the 3 asked for, although 5 was bet.
    EXPECT_EQ(g.InputAmount, M(3));  // the request survives the box

    shown.clear();
    Put(1, 49, M(10));
    // 10 - 7 would leave 3, below the minimum of 5, so the whole 10 comes off, without a notice.
    EXPECT_EQ(Ask(1, 49, M(-7)), M(-10));
    EXPECT_TRUE(shown.empty());
}

// One request that the rules refuse outright: the bet is empty before and after, and the text is
// the sentence that follows the player's name.
struct RefusalCase {
    std::string what;
    int bet;
    int point;
    double amount;
    // Help topic of the notice. For line odds it is the topic of the line bet, 43 or 46, not of
    // the odds.
    int help;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class RefusalTest : public BetTable, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusedWithTheRuleSentence) {
    const RefusalCase& c = GetParam();
    GameState& g = gs();
    g.Point = c.point;
    EXPECT_EQ(Ask(1, c.bet, M(c.amount)), Money()) << c.what;
    EXPECT_EQ(g.BetAmount(1, c.bet), Money());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Ann,\r\r" + c.text);
    // The title is built from the bet's name in the state, so a case need not repeat it.
    EXPECT_EQ(shown[0].title, g.BetNames(c.bet) + " Bet");
    EXPECT_EQ(shown[0].helpId, c.help);
    EXPECT_EQ(shown[0].options, 0x10201);
}

// The numbers of the come bets and their odds, 4 to 10 in bet order.
constexpr int kComeNumbers[6] = {4, 5, 6, 8, 9, 10};

std::vector<RefusalCase> RefusalCases() {
    std::vector<RefusalCase> cases = {
        {"come on the come-out", 45, 0, 5, 45,
         "You may not make a Come bet until a point is established."},
        {"don't come on the come-out", 48, 0, 5, 48,
         "You may not make a Don't Come bet until a point is established."},
        {"odds without pass line", 44, 6, 5, 43,
         "You may not make a Pass Line Odds bet unless you also have a Pass Line bet and a point "
         "is established."},
        {"don't pass odds without don't pass", 47, 6, 5, 46,
         "You may not make a Don't Pass Odds bet unless you also have a Don't Pass bet and a point "
         "is established."},
    };
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(kComeNumbers[i]);
        // The point is 6 in these cases, so it is the absent come bet that causes the refusal. For
        // i = 0 this is bet 25, the odds on Come 4.
        cases.push_back({"come " + n + " odds without its come bet", 25 + i, 6, 5, 45,
                         "You may not make a Come " + n +
                             " Odds bet until you've established a Come " + n + " bet."});
        cases.push_back({"don't come " + n + " odds without its don't come bet", 13 + i, 6, 5, 48,
                         "You may not make a Don't Come " + n +
                             " Odds bet until you've established a Don't Come " + n + " bet."});
    }
    return cases;
}

// Four single cases and two for each of six numbers make 16 tests.
INSTANTIATE_TEST_SUITE_P(Rules, RefusalTest, ::testing::ValuesIn(RefusalCases()));

// A bet that already stands at some amount when the request arrives. The accepted change may
// differ from the request in size and even in being zero, and the notice is optional.
struct HoldCase {
    std::string what;
    int bet;
    int point;
    // contract is the amount the bet was established at, amount is what lies there now, and
    // request is the signed change. With 10, 20 and -15 the bet would fall to 5, so it stops at 10
    // and the accepted change is -10.
    double contract, amount, request;
    double expected;
    int help;
    std::string sentence;  // "" for none
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.what; }

class HoldTest : public BetTable, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, HeldToTheContractAmount) {
    const HoldCase& c = GetParam();
    GameState& g = gs();
    g.Point = c.point;
    // With put bets allowed, the raises on the Pass Line and the come numbers would not be
    // refused.
    g.AllowPutBets = 0;
    // The contract amount is set separately from the bet, which lets a case start with a bet below
    // or above it.
    g.ContractBetAmount(1, c.bet) = M(c.contract);
    Put(1, c.bet, M(c.amount));
    EXPECT_EQ(Ask(1, c.bet, M(c.request)), M(c.expected)) << c.what;
    if (c.sentence.empty()) {
        EXPECT_TRUE(shown.empty()) << c.what;
    } else {
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown[0].text, "Ann,\r\r" + c.sentence);
        EXPECT_EQ(shown[0].helpId, c.help);
        EXPECT_EQ(shown[0].options, 0x10201);
    }
}

// Ends the refusals that the put bet setting lifts: raises of the Pass Line and of come bets on
// their numbers.
const char kPutTail[] = "\r\r(Unless you check \"Allow Put Bets\" on the Configuration screen.)";

std::vector<HoldCase> HoldCases() {
    // After the name come bet, point, contract, amount, request, expected change, help topic and
    // sentence. With contract 10 and amount 2, a raise of 3 would reach 5, still too low, so the
    // bet is brought up by 8. With amount 5 a zero request, a re-check, restores the missing 5.
    // Don't Pass is held from above instead: 5 + 10 stops at 10, a change of 5.
    std::vector<HoldCase> cases = {
        {"pass line raise without put bets", 43, 6, 10, 10, 5, 0, 510,
         std::string("You may not make or increase a Pass Line bet while a point is established.") +
             kPutTail},
        {"pass line raise that stays below the contract", 43, 6, 10, 2, 3, 8, 250,
         "You may not decrease or remove a Pass Line bet while a point is established."},
        {"pass line reduction at contract", 43, 6, 10, 10, -5, 0, 250,
         "You may not decrease or remove a Pass Line bet while a point is established."},
        {"pass line raised since the roll comes back to contract", 43, 6, 10, 20, -15, -10, 0, ""},
        {"pass line recheck below contract", 43, 6, 10, 5, 0, 5, 250,
         "You may not decrease or remove your Pass Line bet while a point is established."},
        {"don't pass raised above contract", 46, 6, 10, 5, 10, 5, 46,
         "You may not make or increase a Don't Pass bet while a point is established."},
        {"7 point 7 reduction", 89, 0, 10, 10, -5, 0, 250,
         "You may not decrease or remove a 7 Point 7 bet which is established on a point."},
        {"7 point 7 raised since the roll comes back to contract", 89, 6, 10, 20, -15, -10, 0, ""},
        {"7 point 7 raise with a point", 89, 6, 10, 10, 5, 0, 510,
         "You may not make or increase a 7 Point 7 bet unless the shooter is on a come-out roll."},
        {"7 point 7 raise that stays below the contract", 89, 6, 10, 2, 3, 8, 250,
         "You may not decrease or remove a 7 Point 7 bet while a point is established."},
        {"7 point 7 recheck below contract", 89, 6, 10, 5, 0, 5, 250,
         "You may not decrease or remove a 7 Point 7 bet which is established on a point."},
        {"point 7 raise with a point", 88, 6, 0, 0, 5, 0, 510,
         "You may not make or increase a Point 7 bet unless the shooter is on a come-out roll."},
    };
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(kComeNumbers[i]);
        // For the number 8, i is 3, which gives Come bet 22 and Don't Come bet 10.
        const int come = 19 + i, dontCome = 7 + i;
        // Shared by three of the cases below: the short raise, the reduction and the re-check each
        // end in the same sentence.
        const std::string comeEstablished =
            "You may not decrease or remove a Come bet which is established on a point.";
        cases.push_back(
            {"come " + n + " raise", come, 6, 10, 10, 5, 0, 510,
             std::string("You may not make or increase a Come bet directly on a point number.") +
                 kPutTail});
        cases.push_back({"come " + n + " raise that stays below the contract", come, 6, 10, 2, 3, 8,
                         250, comeEstablished});
        // Run with no point on: a come bet on its number stays a contract bet through the
        // come-out, unlike the Pass Line, whose sentences speak of an established point.
        cases.push_back({"come " + n + " reduction on the come-out", come, 0, 10, 10, -5, 0, 250,
                         comeEstablished});
        // Money added above the contract may come off again down to 10, and no notice is shown for
        // stopping there.
        cases.push_back({"come " + n + " raised since the roll comes back to contract", come, 6, 10,
                         20, -15, -10, 0, ""});
        cases.push_back(
            {"come " + n + " recheck below contract", come, 6, 10, 5, 0, 5, 250, comeEstablished});
        // This sentence has no put bet ending, in contrast to the come raise above.
        cases.push_back(
            {"don't come " + n + " raise", dontCome, 6, 10, 10, 5, 0, 48,
             "You may not make or increase a Don't Come bet directly on a point number."});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rules, HoldTest, ::testing::ValuesIn(HoldCases()));

TEST_F(ChangeBetTest, MarkedNumbersCountsAndStartedHandHoldTheMultiRollBets) {
    struct Case {
        int bet;
        const char* sentence;
    };
    GameState& g = gs();
    // Each rolled number is marked by the bit of its own value, so 1 << 4 marks the 4.
    g.SmallTallRolled = 1 << 4;  // a 4 rolled
    g.RollsWithoutSeven = 2;
    // Each value feeds its own cases: the marked 4 holds bets 84 and 86, the count of 2 holds bet
    // 87, and this roll count holds 91 to 93.
    g.RollEventCounts(0, 0) = 3;
    const Case cases[] = {
        {84, "You may not make or increase an All Small bet while any small numbers are marked."},
        {86, "You may not make or increase a Make All bet while any numbers are marked."},
        {87, "You may not make or increase a 4 Rolls No 7 bet if the count is in progress."},
        {91,
         "You may not make or increase a Sharp Shooter bet after the shooter has started a hand."},
        {92,
         "You may not make or increase a Ride The Line bet after the shooter has started a hand."},
        {93, "You may not make or increase a Fire bet after the shooter has started a hand."},
    };
    for (const Case& c : cases) {
        shown.clear();
        EXPECT_EQ(Ask(1, c.bet, M(5)), Money()) << c.bet;
        ASSERT_EQ(shown.size(), 1u) << c.bet;
        EXPECT_EQ(shown[0].text, std::string("Ann,\r\r") + c.sentence);
        EXPECT_EQ(shown[0].helpId, 510);
    }
    // A tall number does not stop All Small; a small one does not stop All Tall.
    shown.clear();
    // With the 4 still marked, the tall bet is taken in full; this also puts the 5 there that the
    // last request takes off.
    EXPECT_EQ(Ask(1, 85, M(5)), M(5));
    // An assignment, not an added bit: the 4 is unmarked and the 9 is the one mark left.
    g.SmallTallRolled = 1 << 9;
    EXPECT_EQ(Ask(1, 84, M(5)), M(5));
    // Held to the contract amount: the 5 placed before the mark comes off again.
    EXPECT_EQ(Ask(1, 85, M(5)), M(-5));
    // The contract amount is 0, so the hold brings the bet from 5 to 0 instead of just refusing
    // the new 5.
    EXPECT_EQ(
        shown.back().text,
        "Ann,\r\rYou may not make or increase an All Tall bet while any tall numbers are marked.");
}

// Line odds need both their line bet and a point: with the line bet up but no point the
// odds are refused as well.
TEST_F(ChangeBetTest, LineOddsWithTheirLineBetButNoPointAreRefused) {
    GameState& g = gs();
    g.Point = 0;
    for (const auto& [line, odds] : {std::pair{43, 44}, {46, 47}}) {
        Put(1, line, M(10));
        shown.clear();
        EXPECT_EQ(Ask(1, odds, M(5)), Money()) << odds;
        ASSERT_EQ(shown.size(), 1u) << odds;
        // rfind with position 0 matches only at the start, which makes this a test for the
        // beginning of the sentence. The rest differs between the two line bets.
        EXPECT_EQ(shown[0].text.rfind("Ann,\r\rYou may not make a " + g.BetNames(odds) +
                                          " bet unless you also have a ",
                                      0),
                  0u);
        // Takes the line bet down again so that the second pair is tested without it.
        Put(1, line, Money());
    }
}

// A 4 Rolls No 7 bet may be made only before its count starts: after one roll without a
// seven it is held, with no roll counted it is taken.
TEST_F(ChangeBetTest, FourRollsNoSevenIsHeldFromTheFirstCountedRoll) {
    GameState& g = gs();
    // The smallest count that must hold the bet; the test above uses 2 and would not notice a
    // limit set one too high.
    g.RollsWithoutSeven = 1;
    EXPECT_EQ(Ask(1, 87, M(5)), Money());
    ASSERT_EQ(shown.size(), 1u);
    g.RollsWithoutSeven = 0;
    EXPECT_EQ(Ask(1, 87, M(5)), M(5));
}

TEST_F(ChangeBetTest, PutBetsMayBeRaisedAndTakenBackToTheContract) {
    GameState& g = gs();
    g.Point = 8;
    g.AllowPutBets = -1;
    g.ContractBetAmount(1, 43) = M(10);
    Put(1, 43, M(10));
    // From 10 to 25 with a point on, which the put bet setting permits.
    EXPECT_EQ(Ask(1, 43, M(15)), M(15));
    // The 15 added above the contract may come off again, down to the contract amount of 10.
    EXPECT_EQ(Ask(1, 43, M(-15)), M(-15));
    EXPECT_EQ(Ask(1, 43, M(-1)), Money());  // at the contract: refused
    EXPECT_EQ(g.BetAmount(1, 43), M(10));
}

// The mirror image of the Pass Line: a Don't Pass bet may be lowered to nothing with a point on,
// but may not rise above its contract.
TEST_F(ChangeBetTest, DontPassMayComeDownAndGoBackUpToItsContract) {
    GameState& g = gs();
    g.Point = 5;
    g.ContractBetAmount(1, 46) = M(20);
    Put(1, 46, M(20));
    EXPECT_EQ(Ask(1, 46, M(-20)), M(-20));
    EXPECT_EQ(Ask(1, 46, M(20)), M(20));
    // Back at 20, its contract amount, so even one more dollar is refused.
    EXPECT_EQ(Ask(1, 46, M(1)), Money());
}

// The limit notice shows the note that adjusting for the payoff could not adjust the bet
// as it stands, and every other note addressed to the player with what is bet, whatever
// words the bet's name holds.
struct LimitNoticeCase {
    std::string what;
    int bet;
    std::string name;  // the bet's name, or empty to keep it
    int adjustMode;    // the seat's AutoAdjustBetAmounts
    double min, max, request, accepted;
    std::string text;
};

void PrintTo(const LimitNoticeCase& c, std::ostream* os) { *os << c.what; }

class LimitNoticeTest : public BetTable, public ::testing::WithParamInterface<LimitNoticeCase> {};

TEST_P(LimitNoticeTest, ShowsTheNoteInItsForm) {
    const LimitNoticeCase& c = GetParam();
    GameState& g = gs();
    // The notice takes the name from the state, so the new name must be there before the request.
    if (!c.name.empty()) g.BetNames(c.bet) = c.name;
    g.AutoAdjustBetAmounts(1) = c.adjustMode;
    g.MinPlacardBet = M(c.min);
    g.MaxPlacardBet = M(c.max);
    // The accepted amount is checked along with the text, as the notice must name what was really
    // bet.
    EXPECT_EQ(Ask(1, c.bet, M(c.request)), M(c.accepted));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.text);
}

// The adjusting note stands without the player's name in front. The two renamed Field cases hold
// the first word of that note inside the bet's name and must still get the greeting.
INSTANTIATE_TEST_SUITE_P(
    ChangeBet, LimitNoticeTest,
    ::testing::Values(
        // Place 6 pays in sixes: 12 is above the maximum and 6 below the minimum.
        LimitNoticeCase{"cannot adjust", 33, "", 1, 8, 10, 9, 10,
                        "Unable to auto-adjust bet for proper odds payoff."},
        LimitNoticeCase{"a name holding Unable", 49, "Unable Field", 0, 5, 1000, 1500, 1000,
                        "Ann,\r\rThe maximum Unable Field bet is $1,000\rwhich is being bet."},
        LimitNoticeCase{"a name holding Unable, below the minimum", 49, "Unable Field", 0, 5, 1000,
                        3, 5, "Ann,\r\rThe minimum Unable Field bet is $5\rwhich is being bet."}));

TEST_F(ChangeBetTest, MaximumCutsAndTellsWhetherTheBetIsAlreadyThere) {
    GameState& g = gs();
    EXPECT_EQ(Ask(1, 49, M(1500)), M(1000));
    EXPECT_EQ(LastText(), "Ann,\r\rThe maximum Field bet is $1,000\rwhich is being bet.");
    // The bet already stands at the maximum, so nothing is accepted and the wording changes from
    // "being bet" to "already bet".
    EXPECT_EQ(Ask(1, 49, M(5)), Money());
    EXPECT_EQ(LastText(), "Ann,\r\rThe maximum Field bet is $1,000\rwhich is already bet.");
    // A lowered maximum brings a bet down even on a re-check.
    g.MaxPlacardBet = M(100);
    // A zero request serves as a re-check: 1000 against the new maximum of 100 gives a change of
    // -900.
    EXPECT_EQ(Ask(1, 49, Money()), M(-900));
    EXPECT_EQ(g.BetAmount(1, 49), M(100));
}

TEST_F(ChangeBetTest, ContractBetAboveALoweredMaximumStays) {
    GameState& g = gs();
    g.Point = 6;
    g.ContractBetAmount(1, 43) = M(500);
    Put(1, 43, M(500));
    g.MaxPlacardBet = M(100);
    // The contract outranks the lowered maximum: the raise of 10 is refused, but the 500 is not
    // cut to 100. A plain Field bet in the same position is cut.
    EXPECT_EQ(Ask(1, 43, M(10)), Money());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(
        shown[0].text,
        "Ann,\r\rThe maximum Pass Line bet is $100\r\rHowever, because the Pass Line is a contract "
        "bet "
        "and you established it at $500 before you recently lowered the maximum allowed on the "
        "Configuration screen, it must remain unchanged until it resolves.");
    EXPECT_EQ(shown[0].helpId, 250);
    EXPECT_EQ(shown[0].options, 0x10201);
}

TEST_F(ChangeBetTest, BankrollCutsTheRaiseWithOptionsText) {
    GameState& g = gs();
    // Uses up 900 of the bankroll of 1000, so just 100 of the 300 requested can be covered.
    Put(1, 49, M(900));
    EXPECT_EQ(Ask(1, 50, M(300)), M(100));
    EXPECT_EQ(
        LastText(),
        "Ann,\r\rYou don't have enough bankroll remaining to bet the full amount requested.\r\r"
        "Your options are: \r      - Bet less on other bets.\r      - Make a withdrawal from the "
        "ATM.\r"
        "      - Allow negative bankroll.");
    EXPECT_EQ(g.TotalOnTable(1), M(1000));
    // Without other money on the table the first option is left out.
    Seat(2, "Bob", 50);
    // Seat 2 has no other bet, so advice to bet less elsewhere would make no sense and must not
    // appear.
    EXPECT_EQ(Ask(2, 50, M(80)), M(50));
    EXPECT_EQ(LastText().find("Bet less"), std::string::npos);
    // Negative bankroll allowed: the bankroll is not consulted.
    g.AllowNegBankroll(2) = -1;
    // The bankroll of 50 is already on the table, yet the full 80 is accepted.
    EXPECT_EQ(Ask(2, 51, M(80)), M(80));
}

TEST_F(ChangeBetTest, BankrollCutOfABuyBetLeavesRoomForTheVig) {
    GameState& g = gs();
    Seat(1, "Ann", 100);
    // 100 on Buy 4 would need 105 with the vig; 96 needs 96 + 4.8 -> 5 = 101; 95 + 4.75 -> 5 = 100.
    EXPECT_EQ(Ask(1, 37, M(100)), M(95));
    // The total counts the vig charged up front: 95 + 5 = 100, exactly the bankroll.
    EXPECT_EQ(g.TotalOnTable(1), M(100));
    // The second index is the number's column, and 4 is column 1.
    EXPECT_EQ(g.BuyBetVig(1, 1), M(5));
}

TEST_F(ChangeBetTest, BankrollCutNeverLeavesABetBelowZeroOrOffTheUnit) {
    GameState& g = gs();
    Seat(1, "Ann", 0);
    // Set directly to an amount that is not a multiple of the check value of 5.
    g.Bankroll(1) = M(12.5);
    g.ChipDenomination(1) = M(5);
    // 12.50 would cover 12.50, but the cut goes down to a whole unit, which leaves 10.
    EXPECT_EQ(Ask(1, 49, M(20)), M(10));
    // Money on the table beyond the bankroll: the bet comes down to 0, not below.
    Put(1, 50, M(30));
    g.Bankroll(1) = M(20);
    // 10 + 30 on the table exceeds the bankroll by 20. This bet holds just 10, so the change stops
    // at -10 instead of -20.
    EXPECT_EQ(Ask(1, 49, M(5)), M(-10));
    EXPECT_EQ(g.BetAmount(1, 49), Money());
}

TEST_F(ChangeBetTest, BuyVigUpFrontNotices) {
    GameState& g = gs();
    // With rounding off the fraction is dropped: 5 % of 25 is 1.25, charged as 1.
    g.RoundBuyVig = 0;
    EXPECT_EQ(Ask(1, 37, M(25)), M(25));
    EXPECT_EQ(g.TotalOnTable(1), M(26));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Total vig charge $1");
    EXPECT_EQ(shown[0].helpId, 225);
    EXPECT_EQ(shown[0].options, 0x40001);
    EXPECT_EQ(Ask(1, 37, M(25)), M(25));
    // The vig is worked out on the whole bet, not on each raise: 5 % of 50 is 2.50, charged as 2,
    // so this raise adds 1.
    EXPECT_EQ(LastText(), "Vig increased by $1\r\rTotal vig charge $2");
    EXPECT_EQ(g.TotalOnTable(1), M(52));
    EXPECT_EQ(Ask(1, 37, M(-50)), M(-50));
    // Taking the bet down gives back the whole vig held, and the total returns to zero.
    EXPECT_EQ(LastText(), "Vig charge returned $2");
    EXPECT_EQ(g.TotalOnTable(1), Money());
}

TEST_F(ChangeBetTest, LayVigOnTheWinTellsTheChargeToCome) {
    GameState& g = gs();
    g.LayVigUpFront = 0;
    EXPECT_EQ(Ask(1, 1, M(40)), M(40));
    // The vig is not charged yet, so the total is the bare 40.
    EXPECT_EQ(g.TotalOnTable(1), M(40));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "If you win, the vig charge will be $1");
    EXPECT_EQ(shown[0].helpId, 1);
    // The vig is held with the bet even though it is not in the total: 40 laid on the 4 wins 20,
    // and 5 % of that is 1.
    EXPECT_EQ(g.LayBetVig(1, 1), M(1));
}

// The vig is held in the row of the bet's seat and the column of its number: Bob's Lay 10
// of $40 wins $20, 5 % of which is $1.
TEST_F(ChangeBetTest, TheHeldLayVigIsTheSeatsOwnForItsNumber) {
    GameState& g = gs();
    g.LayVigUpFront = 0;
    EXPECT_EQ(Ask(2, 6, M(40)), M(40));
    EXPECT_EQ(g.LayBetVig(2, 6), M(1));
    // Guards against swapped indexes, which the tests with seat 1 and column 1 could not show.
    EXPECT_EQ(g.LayBetVig(6, 2), Money());
    EXPECT_EQ(g.LayBetVig(1, 6), Money());
}

TEST_F(ChangeBetTest, CheckStacksGoNegativeAndStopAtTheirLimit) {
    GameState& g = gs();
    // An ordinary bet stops at zero; a check stack may go below it, and the whole -250 is
    // accepted.
    EXPECT_EQ(Ask(1, 105, M(-250)), M(-250));
    EXPECT_EQ(g.BetAmount(1, 105), M(-250));
    // A stack is not money in play, so the total stays at zero.
    EXPECT_EQ(g.TotalOnTable(1), Money());
    // The raw value counts ten-thousandths of a dollar: eighteen nines give
    // $99,999,999,999,999.9999, the figure in the notice.
    const Money limit = Money::FromRaw(999'999'999'999'999'999LL);
    gs().InputAmount = Money::Max();
    ChangeBet(1, 105);
    EXPECT_EQ(g.BetAmount(1, 105), limit);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "CheckStack #5");
    EXPECT_EQ(shown.back().text,
              "Ann,\r\rThe maximum CheckStack value is: $99,999,999,999,999.9999\rwhich is being "
              "stacked.");
    gs().InputAmount = Money::Min();
    ChangeBet(1, 105);
    // The range is symmetric, so the lower end is the negated limit and not Money::Min().
    EXPECT_EQ(g.BetAmount(1, 105), -limit);
}

// A stack changed within its range empties the note and shows nothing; every open Bet
// Results and Check Stacks window is redrawn, except under Hyper-Drive.
TEST_F(ChangeBetTest, AStackChangeEmptiesTheNoteAndRedrawsTheStackWindowsOutsideHyperDrive) {
    // Stands in for an open window and counts how often it is asked to redraw. It holds its own
    // registration, so the two have the same lifetime.
    struct Counted : OpenWindow {
        void RefreshWindow() override { ++refreshes; }
        int refreshes = 0;
        WindowRegistry::Registration registration;
    };
    Counted results, stacks, other;
    results.registration =
        ports().Windows().Register(results, "frmBetResults", Follows::RollsAndReloads);
    stacks.registration =
        ports().Windows().Register(stacks, "frmCheckStacks", Follows::RollsAndReloads);
    // The control: registered in the same way as the other two but under a different name, so a
    // redraw of every window would show here.
    other.registration = ports().Windows().Register(other, "frmSummary", Follows::RollsAndReloads);
    GameState& g = gs();
    for (const int hyperDrive : {0, -1}) {
        SCOPED_TRACE(hyperDrive);
        g.HyperDriveActive = hyperDrive;
        results.refreshes = stacks.refreshes = other.refreshes = 0;
        g.MsgText = "left over";
        g.InputAmount = M(40);
        ChangeBet(1, 199);
        // The stack is not reset between passes, so the second request brings it from 40 to 80.
        EXPECT_EQ(g.BetAmount(1, 199), M(40 * (hyperDrive == 0 ? 1 : 2)));
        if (hyperDrive == 0) EXPECT_EQ(g.MsgText, "");
        EXPECT_EQ(results.refreshes, hyperDrive == 0 ? 1 : 0);
        EXPECT_EQ(stacks.refreshes, hyperDrive == 0 ? 1 : 0);
        EXPECT_EQ(other.refreshes, 0);
    }
    g.HyperDriveActive = 0;
    EXPECT_TRUE(shown.empty());
}

// Under Hyper-Drive a stack changes without notes; at the ends of its range (and where the
// sum would wrap) it is held at the limit as outside it, and the note text is left alone.
TEST_F(ChangeBetTest, CheckStacksUnderHyperDriveStopAtTheirLimitWithoutNotes) {
    GameState& g = gs();
    const Money limit = Money::FromRaw(999'999'999'999'999'999LL);
    // held is the stack before the request, stack the value after it, and accepted the difference
    // between the two.
    struct StackCase {
        const char* what;
        Money held, request, stack, accepted;
    };
    // In "passing the top" a stack 1 below the limit is asked for 2 more: it stops at the limit
    // and 1 is accepted. In the wrapping cases the plain sum lies outside the range of Money, so
    // the limit has to be found without forming that sum.
    const StackCase cases[] = {
        {"raised within range", M(10), M(5), M(15), M(5)},
        {"lowered below 0", M(10), M(-25), M(-15), M(-25)},
        {"reaching the top exactly", limit - M(1), M(1), limit, M(1)},
        {"passing the top", limit - M(1), M(2), limit, M(1)},
        {"passing the bottom", -limit + M(1), M(-2), -limit, M(-1)},
        {"wrapping above", M(1), Money::Max(), limit, limit - M(1)},
        {"wrapping below", M(-1), Money::Min(), -limit, -limit + M(1)},
    };
    g.HyperDriveActive = -1;
    for (const StackCase& c : cases) {
        g.BetAmount(1, 107) = c.held;
        g.MsgText = "kept";
        // Emptied first, so finding the limit here afterwards proves that this call stored it.
        g.MaxAllowedAmount = Money();
        g.InputAmount = c.request;
        ChangeBet(1, 107);
        EXPECT_EQ(g.BetAmount(1, 107), c.stack) << c.what;
        EXPECT_EQ(g.AcceptedChange, c.accepted) << c.what;
        EXPECT_EQ(g.MaxAllowedAmount, limit) << c.what;
        EXPECT_EQ(g.MsgText, "kept") << c.what;
        EXPECT_EQ(g.TotalOnTable(1), Money()) << c.what;
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(ChangeBetTest, NoticesFollowTheirBitsAndHyperDriveShowsNothing) {
    GameState& g = gs();
    // No notice bit is set, so both kinds of box stay away, yet the refusal and the cut to the
    // maximum come out the same.
    g.NotifyFlags = 0;
    EXPECT_EQ(Ask(1, 45, M(5)), Money());
    EXPECT_EQ(Ask(1, 49, M(2000)), M(1000));
    EXPECT_TRUE(shown.empty());
    // The bits are back on, so it is Hyper-Drive alone that now keeps the boxes away and the note
    // text as it was.
    g.NotifyFlags = 15;
    g.HyperDriveActive = -1;
    g.MsgText = "untouched";
    EXPECT_EQ(Ask(1, 45, M(5)), Money());
    EXPECT_EQ(Ask(2, 50, M(2000)), M(1000));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(g.MsgText, "untouched");
}

TEST_F(ChangeBetTest, TheHideBoxSwitchesTheNoticeOff) {
    // Prepares the answer to the next box: closed with button 1 and the hide box ticked.
    Reply(1, "", true);
    EXPECT_EQ(Ask(1, 45, M(5)), Money());
    // Ticking the box clears bit 1 of the flags, the one that governs this refusal notice.
    EXPECT_EQ(gs().NotifyFlags & 1, 0);
    EXPECT_EQ(Ask(1, 45, M(5)), Money());
    // Two refusals but one box: the second finds the bit cleared.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ChangeBetTest, ABetThatComesDownGetsItsStandardWorkingStateBack) {
    GameState& g = gs();
    Put(1, 33, M(12));
    g.BetWorkingState(1, 33) = -1;  // called OFF
    Ask(1, 33, M(-12));
    // The OFF call must not outlive the bet. The standard state is 1 where the bet's come-out
    // setting is nonzero, else 0.
    EXPECT_EQ(g.BetWorkingState(1, 33), g.WorksOnComeOut(0, 33) != 0 ? 1 : 0);
}

TEST_F(ChangeBetTest, RequestsAtTheEndsOfTheMoneyRangeAreCutWithoutOverflow) {
    GameState& g = gs();
    Put(1, 49, M(10));
    // Adding the largest amount to the 10 already there would overflow; the request is cut to the
    // 990 that reach the maximum of 1000.
    EXPECT_EQ(Ask(1, 49, Money::Max()), M(990));
    // The smallest amount has no positive counterpart, so it cannot simply be negated; the whole
    // bet of 1000 comes off.
    EXPECT_EQ(Ask(1, 49, Money::Min()), M(-1000));
    EXPECT_EQ(g.BetAmount(1, 49), Money());
}

// Seats run from 1 to 8. Bet 94 lies just above the last table bet, 93, and bet 200 just above
// 199, a check stack that is accepted in an earlier test.
TEST_F(ChangeBetTest, OutsideSeatsAndBetsChangeNothing) {
    EXPECT_EQ(Ask(0, 49, M(5)), Money());
    EXPECT_EQ(Ask(9, 49, M(5)), Money());
    EXPECT_EQ(Ask(1, 94, M(5)), Money());
    EXPECT_EQ(Ask(1, 200, M(5)), Money());
}

}  // namespace
}  // namespace kv::test
