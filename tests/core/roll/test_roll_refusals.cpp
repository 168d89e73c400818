/*
 * Checks what keeps the dice from being rolled: a missing player or bet, the roll limit, a stopped
 * table or no random number generator. The tests set up the shared game state, start a roll
 * directly or through ToggleAutoRoll, then look at the recorded messages and at the session's roll
 * count. The same refusal is reported differently by a single roll, by Auto-Roll and by
 * Hyper-Drive, and the throttle selects between the last two. In each way the activity flags have
 * to be off again afterwards.
 */
#include <gtest/gtest.h>

#include "roll/auto_roll.h"
#include "roll_fixture.h"

namespace kv::test {
namespace {

class Refusals : public RollGame {
public:
    // A fresh game for the next case of a table.
    void FreshCase() {
        // Folder and log name are set again after the reset so that the case keeps working in the
        // test's own folder. A case has to make its own settings after this call.
        ResetGameState();
        SetDefaults();
        gs().ProgramFolder = folder.string() + "/";
        gs().EventsLogFileName = Path("Events Log.txt");
        shown.clear();
    }
};

// Ends the refusals addressed to a shooter. The refusal for want of players goes without it, as
// its text already points to the Bets tab.
const char kNote[] =
    "Note: This requirement can be changed on the 'Bets tab' of the configuration screen.";

TEST_F(Refusals, NoBetRequiredRollsWithNobodySeated) {
    gs().BetNeededToShoot = 0;
    RollDice();
    EXPECT_EQ(gs().RollEventCounts(18, 0), 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(gs().RollInProgress, 0);
    EXPECT_EQ(gs().GameChanged, -1);
}

TEST_F(Refusals, EachRefusalShowsItsTextAndRollsNothing) {
    struct Case {
        int betNeeded, players, point;
        bool lineBet, placeBet;
        const char* text;
        const char* title;
    };
    // Requirement 1 asks for a line bet, 2 for any bet. With a point of 6 the text no longer
    // offers the Don't Pass bet, and passing the dice is offered in the line bet texts only when a
    // second player is seated.
    const Case cases[] = {
        {1, 0, 0, false, false,
         "No players are available to bet.\r\rPlease enter a player or change the requirement to "
         "make a bet "
         "on the 'Bets tab' of the configuration screen.",
         "Bet Required"},
        {1, 1, 0, false, true,
         "A line bet is required to shoot.\r\rAnn must make a Pass Line bet or a Don't Pass "
         "bet.\r\r",
         "Line Bet Required"},
        {1, 2, 0, false, true,
         "A line bet is required to shoot.\r\rAnn must make a Pass Line bet, a Don't Pass bet, or "
         "pass the dice.\r\r",
         "Line Bet Required"},
        {1, 2, 6, false, true,
         "A line bet is required to shoot.\r\rAnn must make a Pass Line bet or pass the dice.\r\r",
         "Line Bet Required"},
        {2, 1, 0, false, false,
         "A bet is required to shoot.\r\rAnn must make any bet or pass the dice.\r\r",
         "Any Bet Required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        FreshCase();
        gs().BetNeededToShoot = c.betNeeded;
        if (c.players >= 1) Seat(1, "Ann", 100);
        if (c.players >= 2) Seat(2, "Bob", 100);
        gs().Point = c.point;
        // Bet 33 is money on the table but not a line bet, so it must not satisfy requirement 1.
        if (c.placeBet) gs().BetAmount(1, 33) = Money::FromWhole(6);
        RollDice();
        ASSERT_EQ(shown.size(), 1u);
        std::string expected = c.text;
        if (c.players > 0) expected += kNote;
        EXPECT_EQ(shown[0].text, expected);
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(shown[0].helpId, 130);
        // 513 is 0x201, the same options that the Hyper-Drive test below writes in hexadecimal.
        EXPECT_EQ(shown[0].options, 513);
        EXPECT_EQ(gs().RollEventCounts(18, 0), 0);
        EXPECT_EQ(gs().RollInProgress, 0);
    }
}

// The bets that let the shooter roll: a Pass Line or a Don't Pass bet where a line bet
// is required, any of bets 1 to 93 (the first and the last included) where any bet is.
TEST_F(Refusals, TheBetsThatLetTheShooterRoll) {
    struct Case {
        int betNeeded, bet;
    };
    // Bet 43 is the Pass Line and 46 the Don't Pass bet.
    const Case cases[] = {{1, 43}, {1, 46}, {2, 1}, {2, 43}, {2, 93}};
    Seat(1, "Ann", 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.betNeeded << " bet " << c.bet);
        shown.clear();
        gs().BetNeededToShoot = c.betNeeded;
        gs().BetAmount(1, c.bet) = Money::FromWhole(5);
        // The game is not reset between these cases, so the count is compared with its value
        // before the roll.
        const std::int32_t rolls = gs().RollEventCounts(18, 0);
        // A 7 on the come-out sets no point, so the next case again starts at a come-out.
        RollPad(3, 4);
        EXPECT_EQ(gs().RollEventCounts(18, 0), rolls + 1);
        // Other messages may appear; only the titles of the bet refusals are ruled out.
        for (const ShownMessage& m : shown) EXPECT_EQ(m.title.find("Required"), std::string::npos);
        // Without this a leftover bet could satisfy the next case: the Pass Line bet would let the
        // shooter roll under requirement 2 whatever bet is being tested.
        gs().BetAmount(1, c.bet) = Money();
    }
}

TEST_F(Refusals, RollLimitRefusedWithItsText) {
    gs().BetNeededToShoot = 0;
    // The count stands exactly at the limit, so reaching it is enough for the refusal. The limit
    // also lies below 2,147,483,647, the largest value of the 32-bit counter.
    gs().RollEventCounts(18, 0) = 2'000'000'000;
    RollDice();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Reached Maximum Roll Limit");
    EXPECT_EQ(shown[0].text,
              "Sorry ... the maximum limit of 2,000,000,000 rolls has been reached.\r\rSelect "
              "\"New\" from "
              "the \"Game\" menu to reset the table.");
}

// Under Hyper-Drive a refusal shows no message of its own: its stop text is reported
// once, by the stop of Hyper-Drive, and the roll routine's exit clears it.
TEST_F(Refusals, UnderHyperDriveEachRefusalReportsItsStopTextOnce) {
    struct Case {
        int betNeeded, players;
        bool rollLimit;
        const char* stopText;
    };
    const Case cases[] = {
        {1, 0, false, "No players are available to bet."},
        {1, 1, false, "Shooter has no line bet."},
        {2, 1, false, "Shooter has no bet."},
        {0, 1, true,
         "Stopped due to reaching the maximum limit of 2,000,000,000 rolls.\r\rSelect \"New\" from "
         "the "
         "\"Game\" menu to reset the table."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopText);
        FreshCase();
        gs().BetNeededToShoot = c.betNeeded;
        if (c.players > 0) Seat(1, "Ann", 100);
        if (c.betNeeded == 1 && c.players > 0)
            gs().BetAmount(1, 33) = Money::FromWhole(6);  // no line bet
        if (c.rollLimit) gs().RollEventCounts(18, 0) = 2'000'000'000;
        // Throttle 0 makes ToggleAutoRoll start Hyper-Drive. The call returns after the run has
        // stopped, so the results can be checked right away.
        gs().RollThrottle = 0;
        ToggleAutoRoll();
        EXPECT_EQ(gs().AutoRollActive, 0);
        EXPECT_EQ(gs().HyperDriveActive, 0);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Hyper-Drive Stopped");
        EXPECT_EQ(shown[0].text, c.stopText);
        EXPECT_EQ(shown[0].helpId, 540);
        EXPECT_EQ(shown[0].options, 0x201);
        EXPECT_EQ(gs().RollEventCounts(18, 0), c.rollLimit ? 2'000'000'000 : 0);
        EXPECT_EQ(gs().StopReason, "");  // cleared at the end of the routine
    }
}

// The refusal for want of players is text 110 in the player's language; the messages for
// a missing line bet or any bet are written out in English whatever the language.
TEST_F(Refusals, OnlyTheNoPlayersRefusalFollowsTheLanguage) {
    GameState& g = gs();
    g.Language = 3;
    g.BetNeededToShoot = 1;
    RollDice();
    ASSERT_EQ(shown.size(), 1u);
    // The literal is split after \xA9 because a hexadecimal escape takes in every hex digit that
    // follows, and the next letter, c, is one.
    EXPECT_EQ(shown[0].text,
              "Aucun joueur n'est disponible pour parier.\r\rVeuillez entrer un joueur ou modifier "
              "l'exigence de "
              "faire un pari sur l'onglet Paris de l'\xC3\xA9"
              "cran de configuration.");
    Seat(1, "Ann", 100);
    RollDice();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Line Bet Required");
    EXPECT_EQ(shown[1].text,
              std::string("A line bet is required to shoot.\r\rAnn must make a Pass Line bet or a "
                          "Don't Pass bet.\r\r") +
                  kNote);
    g.BetNeededToShoot = 2;
    RollDice();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].title, "Any Bet Required");
    EXPECT_EQ(
        shown[2].text,
        std::string("A bet is required to shoot.\r\rAnn must make any bet or pass the dice.\r\r") +
            kNote);
    EXPECT_EQ(g.RollEventCounts(18, 0), 0);
}

TEST_F(Refusals, AutoRollStopsOnARefusal) {
    gs().BetNeededToShoot = 1;
    Seat(1, "Ann", 100);
    // With a throttle of 12 the run is an ordinary Auto-Roll, so the refusal appears under its own
    // title and not as a stop text.
    gs().RollThrottle = 12;
    ToggleAutoRoll();
    EXPECT_EQ(gs().AutoRollActive, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Line Bet Required");
}

TEST_F(Refusals, StoppedTableOnlyRepeatsTheLimitMessage) {
    Seat(1, "Ann", 100);
    gs().StoppedByPlayer = 1;
    gs().GameChanged = 0;
    RollDice();
    EXPECT_EQ(gs().GameChanged, 0);
    ASSERT_EQ(shown.size(), 1u);
    // Finding the word from position 0 with the result 0 means that the text starts with it. Ann's
    // bankroll is positive, hence the message for the maximum.
    EXPECT_EQ(shown[0].text.rfind("Congratulations!", 0), 0u);
    EXPECT_EQ(gs().RollEventCounts(18, 0), 0);
}

TEST_F(Refusals, BothLibrariesMissingMakesGeneratorOneFour) {
    gs().BetNeededToShoot = 0;
    gs().RngType = 1;
    // With both flags set, generator 1 is replaced by 4 and the roll still takes place.
    gs().MissingDllFlags = 3;
    RollDice();
    EXPECT_EQ(gs().RngType, 4);
    EXPECT_EQ(gs().RollEventCounts(18, 0), 1);
}

TEST_F(Refusals, NoGeneratorEndsWithoutDice) {
    gs().BetNeededToShoot = 0;
    gs().RngType = 0;
    // Recording is switched on so that the empty log below shows that the roll ended before
    // writing anything.
    gs().RecordEvents = -1;
    gs().RecordRolls = -1;
    RollDice();
    EXPECT_EQ(gs().RollEventCounts(18, 0), 0);
    EXPECT_EQ(gs().RollInProgress, 0);
    EXPECT_TRUE(LogLines().empty());
    // Continuous rolling started without a generator does not stay switched on.
    for (const int throttle : {12, 0}) {
        gs().RollThrottle = throttle;
        ToggleAutoRoll();
        EXPECT_EQ(gs().AutoRollActive, 0) << throttle;
        EXPECT_EQ(gs().HyperDriveActive, 0) << throttle;
        EXPECT_EQ(gs().RollInProgress, 0) << throttle;
    }
    EXPECT_EQ(gs().RollEventCounts(18, 0), 0);
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace kv::test
