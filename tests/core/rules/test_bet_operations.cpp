/*
 * Exercises the operations that place, move, buy, maximize, re-check and remove bets, and the side
 * effects they have on the table. A request travels through shared state: Place writes the amount
 * into InputAmount, then PlaceBet takes it from there, and the tests read back bet amounts, totals
 * and chip rows. Side effects land in recorders: drawn checks in checks, re-stacked (seat, bet)
 * pairs in restacked, notices in shown, and sounds in the sound port. These recorders accumulate,
 * so a test clears them or notes their size just before the step it measures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bet_fixture.h"
#include "rules/bet_limits.h"
#include "rules/bet_operations.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv::test {
namespace {

// Adds a recorder for single drawn checks to what BetTable already captures, and fixes the
// selected check so that one request of $5 is one whole check.
class BetOperations : public BetTable {
public:
    // The base set-up runs first, so the settings below are laid over its table and are not
    // overwritten by it.
    void SetUp() override {
        BetTable::SetUp();
        GameState& g = gs();
        // On/off settings are written as 0 for off and -1 for on throughout these tests.
        g.AutoArrangeChips = 0;
        g.SelectedTool = 2;  // the 5 check
        g.CheckSound = 1;
        // Entry 0 holds the number of files as text and the names start at entry 1, so a
        // CheckSound of 1 picks "chip.chp". A list whose count does not match its names would
        // break that numbering.
        g.CheckSoundFiles = {"1", "chip.chp"};
        // The seam keeps a pointer to this fixture, so it may be called only while the test object
        // is alive.
        betTableSeams().DrawCheckAtSpot = [this](int tool, int x, int y) {
            checks.emplace_back(tool, x, y);
        };
    }
    // PlaceBet has no amount argument, so InputAmount must be written before the call. The amount
    // is a change and not a new total: a negative one lowers the bet.
    static void Place(int seat, int bet, double amount, int x = 100, int y = 200) {
        gs().InputAmount = M(amount);
        PlaceBet(seat, bet, x, y);
    }
    // One (tool, x, y) entry for each check drawn singly; a re-stack leaves it empty.
    std::vector<std::tuple<int, int, int>> checks;
};

TEST_F(BetOperations, OneWholeCheckAddsARowAndDrawsItAtTheClick) {
    GameState& g = gs();
    const int before = g.ChipListCount;
    Place(1, 49, 5, 120, 340);
    EXPECT_EQ(g.ChipListCount, before + 1);
    // The newest row sits at index ChipListCount, so rows are counted from 1. The row holds seat,
    // bet, check tool and the drop position, here tool 2 at 120, 340.
    EXPECT_EQ(g.ChipList(g.ChipListCount), (ChipDisplayEntry{1, 49, 2, 120, 340}));
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0], std::make_tuple(2, 120, 340));
    EXPECT_TRUE(restacked.empty());
    EXPECT_EQ(g.GameChanged, -1);
    // One check makes two events: event 0 stops what is playing and event 1 starts the file.
    ASSERT_EQ(sound->Events().size(), 2u);
    EXPECT_EQ(sound->Events()[1].path, g.ProgramFolder + "chip.chp");
    EXPECT_EQ(sound->Events()[1].kind, RecordingSoundPort::Event::Kind::Async);
}

// The check sound is the file of the chosen number, the first and the last too; a number
// above the count plays one of the files; none is chosen with 0, all sound off or a script
// placing the bet.
TEST_F(BetOperations, TheCheckSoundIsTheChosenFileOrAboveTheCountAnyOfThem) {
    GameState& g = gs();
    g.CheckSoundFiles = {"3", "a.chp", "b.chp", "c.chp"};
    struct Case {
        int choice, disableAllSound, autoBetsRunning;
        std::vector<std::string> files;  // what may play; empty: nothing
    };
    // A choice above the count may give a different file on each run, so cases 4 and 9 accept each
    // of the three names.
    const std::vector<std::string> any = {"a.chp", "b.chp", "c.chp"};
    // Columns are choice, all sound off, script running, files. In {2, -1, 0, {}} file 2 is chosen
    // and exists, yet the sound switch wins and nothing plays.
    const Case cases[] = {
        {1, 0, 0, {"a.chp"}}, {2, 0, 0, {"b.chp"}}, {3, 0, 0, {"c.chp"}}, {4, 0, 0, any},
        {9, 0, 0, any},       {0, 0, 0, {}},        {2, -1, 0, {}},       {2, 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.choice << " " << c.disableAllSound << " " << c.autoBetsRunning);
        g.CheckSound = c.choice;
        g.DisableAllSound = c.disableAllSound;
        g.AutoBetsRunning = c.autoBetsRunning;
        // The port keeps the events of earlier cases, so the position before the bet marks where
        // this case's events begin.
        const std::size_t before = sound->Events().size();
        // Each case adds 5 to the same Field bet, which ends at 8 x 5 = 40, far from the $1,000
        // maximum, so no cut changes the outcome.
        Place(1, 49, 5);
        std::vector<RecordingSoundPort::Event> played(
            sound->Events().begin() + static_cast<std::ptrdiff_t>(before), sound->Events().end());
        if (c.files.empty()) {
            EXPECT_TRUE(played.empty());
            continue;
        }
        // A fatal assertion, because the two entries are indexed right after it.
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[0].kind, RecordingSoundPort::Event::Kind::Stop);
        EXPECT_EQ(played[1].kind, RecordingSoundPort::Event::Kind::Async);
        bool listed = false;
        for (const std::string& f : c.files)
            listed = listed || played[1].path == g.ProgramFolder + f;
        EXPECT_TRUE(listed) << played[1].path;
    }
    g.AutoBetsRunning = 0;
    g.DisableAllSound = 0;
}

// Three separate reasons for a re-stack instead of a new row: a bet on a number, a script placing
// the bet, and a request that was cut.
TEST_F(BetOperations, NumberBetsScriptsAndCutsReStackTheWholeStack) {
    GameState& g = gs();
    const int before = g.ChipListCount;
    Place(1, 33, 5);
    // Bet 33 re-stacks even for one whole check, the same request that gives bet 49 a row when a
    // player places it by hand.
    EXPECT_EQ(restacked, (std::vector<std::pair<int, int>>{{1, 33}}));
    restacked.clear();
    g.AutoBetsRunning = -1;
    Place(1, 49, 5);
    EXPECT_EQ(restacked, (std::vector<std::pair<int, int>>{{1, 49}}));
    g.AutoBetsRunning = 0;
    restacked.clear();
    sound->StopAll();
    // Counted after StopAll, so whatever that call records stays out of the comparison.
    const auto events = sound->Events().size();
    Place(1, 50, 5000);  // cut to the maximum: re-stacked, and the sound still plays
    EXPECT_EQ(restacked, (std::vector<std::pair<int, int>>{{1, 50}}));
    // The two new events are the stop and the play that go with one check sound.
    EXPECT_EQ(sound->Events().size(), events + 2);
    EXPECT_EQ(g.ChipListCount, before);
    EXPECT_TRUE(checks.empty());
}

TEST_F(BetOperations, LayAndDontPassReStackTheirNeighbours) {
    GameState& g = gs();
    Place(2, 1, 40);
    // Seats 2 and 3 form a pair for Lay bets, so a bet by seat 2 also re-stacks the same bet of
    // seat 3.
    EXPECT_EQ(restacked, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}}));
    restacked.clear();
    g.Point = 4;
    // The odds on 47 need both a point and this Don't Pass bet, so both are in place before them.
    Place(1, 46, 10);
    g.ArrangeChecksNow = -1;
    // Drops what placing the Don't Pass bet recorded, leaving the re-stacks of the odds alone to
    // be compared.
    restacked.clear();
    Place(1, 47, 10);
    EXPECT_EQ(restacked, (std::vector<std::pair<int, int>>{{1, 46}, {1, 47}}));
}

// One check of 5 added to every bet that takes it on the come-out (all but the odds, the
// come bets and the don't come bets on their numbers): bets 1 to 42 and the check stacks re-stack
// their stacks, a Lay bet the stacks of both seats of its pair (1 and 4, 2 and 3, 5 and 8, 6 and
// 7); every other bet gets one row for the check where it was dropped. The seats take turns.
TEST_F(BetOperations, EveryBetReStacksOrAddsOneRow) {
    GameState& g = gs();
    // Indexed by seat, with entry 0 unused: partner[2] is 3 and partner[3] is 2.
    const int partner[9] = {0, 4, 3, 2, 1, 8, 7, 6, 5};
    std::vector<int> bets;
    // Left out are the line odds 44 and 47, Come 45 and Don't Come 48, the don't come bets on
    // numbers with their odds (7 to 18) and the come odds (25 to 30). The come bets on numbers, 19
    // to 24, stay in.
    for (int bet = 1; bet <= 93; ++bet)
        if (bet != 44 && bet != 45 && bet != 47 && bet != 48 && !(bet >= 7 && bet <= 18) &&
            !(bet >= 25 && bet <= 30))
            bets.push_back(bet);
    bets.push_back(105);  // a check stack
    // The list holds 72 bets, nine for each seat. At $5 each that is $45 plus vig, so a bankroll
    // of 1000 does not cut a request.
    for (int seat = 1; seat <= 8; ++seat) Seat(seat, "P" + std::to_string(seat), 1000);
    int turn = 0;
    for (int bet : bets) {
        const int seat = 1 + turn++ % 8;
        restacked.clear();
        checks.clear();
        const int rows = g.ChipListCount;
        Place(seat, bet, 5, 120, 340);
        // A bet that was refused or raised would make the row and re-stack checks meaningless, so
        // the test stops here.
        ASSERT_EQ(g.BetAmount(seat, bet), M(5)) << "bet " << bet;
        std::vector<std::pair<int, int>> expected;
        if (bet <= 6)
            expected = {{seat, bet}, {partner[seat], bet}};
        else if (bet <= 42 || bet == 105)
            expected = {{seat, bet}};
        // Both lists are sorted because the order of the two stacks is not under test: seat 4
        // sorts as {1, bet}, {4, bet}.
        std::sort(restacked.begin(), restacked.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(restacked, expected) << "bet " << bet << ", seat " << seat;
        // Bet 105 lies above 93, so it re-stacks and gets no row.
        const bool row = bet > 42 && bet <= 93;
        EXPECT_EQ(g.ChipListCount, rows + (row ? 1 : 0)) << "bet " << bet;
        if (row) {
            EXPECT_EQ(g.ChipList(g.ChipListCount), (ChipDisplayEntry{seat, bet, 2, 120, 340}))
                << "bet " << bet;
        }
        EXPECT_EQ(checks.size(), row ? 1u : 0u) << "bet " << bet;
    }
}

// The odds that follow a changed line or come bet (here put back with no change): raised
// to their maximum where the seat takes or lays full odds, cut to it where they stand
// above it, else left alone; the Pass Line and Don't Pass only with a point on. The
// seats take turns.
TEST_F(BetOperations, TheOddsOfEveryLineAndComeBetFollowIt) {
    GameState& g = gs();
    g.Point = 6;
    struct Flat {
        int bet, odds;
        bool take;  // the odds are taken (else laid)
    };
    std::vector<Flat> flats = {{43, 44, true}, {46, 47, false}};
    for (int i = 0; i < 6; ++i) {
        // Each flat bet and its odds lie six apart: 19 goes with 25 and 7 with 13, up to 24 with
        // 30 and 12 with 18.
        flats.push_back({19 + i, 25 + i, true});
        flats.push_back({7 + i, 13 + i, false});
    }
    int turn = 0;
    for (const Flat& f : flats) {
        const int seat = 1 + turn++ % 8;
        Seat(seat, "P" + std::to_string(seat), 10000);
        // An expected value of -1 stands for the maximum of these odds, which differs from bet to
        // bet; other values are dollars. The option text also selects which automatic odds setting
        // is switched on below.
        for (const auto& [option, odds, expected] : {std::tuple{"full odds", 0.0, -1.0},
                                                     {"above the maximum", 5000.0, -1.0},
                                                     {"within the maximum", 5.0, 5.0},
                                                     {"the other side's full odds", 5.0, 5.0}}) {
            const std::string what = std::to_string(f.bet) + ", " + option;
            g.AutoTakeFullOdds(seat) = g.AutoLayFullOdds(seat) = 0;
            if (std::string(option) == "full odds")
                (f.take ? g.AutoTakeFullOdds(seat) : g.AutoLayFullOdds(seat)) = -1;
            if (std::string(option) == "the other side's full odds")
                (f.take ? g.AutoLayFullOdds(seat) : g.AutoTakeFullOdds(seat)) = -1;
            // Put sets the starting amounts in place of a request, because PlaceBet would not
            // leave odds of 5000 standing above their maximum.
            Put(seat, f.bet, M(10));
            Put(seat, f.odds, M(odds));
            // With a zero request the flat bet stays at 10, so a change in the odds can come only
            // from the follow-up step.
            g.InputAmount = Money();
            PlaceBet(seat, f.bet, 0, 0);
            const Money max = MaxBetAllowed(seat, f.odds);
            // If the maximum were 5 or less, odds of 5 left alone could not be told from odds
            // raised or cut to the maximum.
            ASSERT_GT(max, M(5)) << what;
            EXPECT_EQ(g.BetAmount(seat, f.odds), expected < 0 ? max : M(expected)) << what;
            Put(seat, f.odds, Money());
        }
    }
    // Without a point the line bets' odds are left alone.
    g.Point = 0;
    // Both options are on and the odds stand at 5000, so either raising or cutting would show as a
    // change.
    g.AutoTakeFullOdds(1) = g.AutoLayFullOdds(1) = -1;
    // The first pair gives the list its element type, which lets the second be written as plain
    // braces.
    for (const auto& [flat, odds] : {std::pair{43, 44}, {46, 47}}) {
        Put(1, flat, M(10));
        Put(1, odds, M(5000));
        g.InputAmount = Money();
        PlaceBet(1, flat, 0, 0);
        EXPECT_EQ(g.BetAmount(1, odds), M(5000)) << flat;
    }
}

TEST_F(BetOperations, AFullyRefusedRequestPlaysNothingAndAddsNoRow) {
    GameState& g = gs();
    const int before = g.ChipListCount;
    Place(1, 45, 5);  // Come on the come-out
    EXPECT_EQ(g.ChipListCount, before);
    EXPECT_TRUE(sound->Events().empty());
    EXPECT_EQ(g.TableClickMode, 0);
}

TEST_F(BetOperations, PassLineTakesFullOddsWithTheOptionAndOddsFollowALoweredBet) {
    GameState& g = gs();
    g.Point = 6;
    g.AutoTakeFullOdds(1) = -1;
    Place(1, 43, 10);
    const Money max = MaxBetAllowed(1, 44);
    // Guards the next comparison: with a maximum of zero it would also hold if no odds had been
    // taken.
    EXPECT_GT(max, Money());
    EXPECT_EQ(g.BetAmount(1, 44), max);

    g.AutoTakeFullOdds(2) = 0;
    Place(2, 43, 10);
    EXPECT_EQ(g.BetAmount(2, 44), Money());
    Place(2, 44, 50);
    // With a point on, a Pass Line bet cannot go below its contract amount. Clearing that amount
    // lets the reduction from 10 to 5 through.
    g.ContractBetAmount(2, 43) = Money();
    Place(2, 43, -5);  // a put bet raised and lowered: the odds now exceed their maximum
    EXPECT_EQ(g.BetAmount(2, 44), MaxBetAllowed(2, 44));
    // Shows that the odds really were cut and that the new maximum is not simply the old 50.
    EXPECT_LT(g.BetAmount(2, 44), M(50));
}

// Moves Come bet 45 to bet 21, Come 6, and checks everything that goes with it: contract amount,
// full odds on 27, the number's other bets taken down, flags and log.
TEST_F(BetOperations, ComeBetMovesToItsNumber) {
    GameState& g = gs();
    g.Point = 5;
    g.AutoTakeFullOdds(1) = -1;
    g.AutoDownPlaceBets(1) = -1;
    g.RecordEvents = -1;
    g.RecordBetChanges = -1;
    g.EventsLogFileName = g.ProgramFolder + "Events Log.txt";
    Place(1, 45, 10);
    Place(1, 33, 12);
    // Bets 33 and 39 are the Place and Buy bets on 6. With AutoDownPlaceBets on, both come down
    // when the Come bet arrives there.
    Place(1, 39, 20);
    sound->StopAll();
    const auto events = sound->Events().size();
    MoveBetToNumber(1, 45, 21);
    EXPECT_EQ(g.BetAmount(1, 45), Money());
    EXPECT_EQ(g.BetAmount(1, 21), M(10));
    EXPECT_EQ(g.ContractBetAmount(1, 21), M(10));
    // The second index counts the numbers 4, 5, 6, 8, 9, 10 from 1, so 6 is column 3.
    EXPECT_EQ(g.ComeBetMoved(1, 3), M(10));
    EXPECT_EQ(g.BetAmount(1, 27), MaxBetAllowed(1, 27));
    EXPECT_GT(g.BetAmount(1, 27), Money());
    EXPECT_EQ(g.BetAmount(1, 33), Money());
    EXPECT_EQ(g.BetAmount(1, 39), Money());
    // Both flags must read 0 after the move; a leftover value would affect the sounds and bets
    // that follow.
    EXPECT_EQ(g.DisableAllSound, 0);
    EXPECT_EQ(g.MovingComeBet, 0);
    EXPECT_EQ(sound->Events().size(), events);  // no check sound during the move
    EXPECT_EQ(EventsLogLines(), (std::vector<std::string>{"    Ann's Come bet moved to Come 6"}));
}

// Every seat's Come bet goes to the Come number and its Don't Come bet to the Don't Come
// number, each with its own amount; a seat without them keeps its table as it is.
TEST_F(BetOperations, EverySeatsComeBetsMoveToTheirNumbers) {
    GameState& g = gs();
    g.Point = 5;
    for (int seat = 1; seat <= 8; ++seat) {
        Seat(seat, "P" + std::to_string(seat), 1000);
        if (seat == 6) continue;
        // Amounts depend on seat and bet, so a mix-up would show: seat 3 has 13 on Come and 23 on
        // Don't Come.
        Place(seat, 45, 10 + seat);
        Place(seat, 48, 20 + seat);
    }
    // Bet 21 is Come 6 and bet 9 is Don't Come 6, so both kinds move onto the same number in one
    // call.
    MoveComeBetsToNumbers(21, 9);
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        const bool held = seat != 6;
        EXPECT_EQ(g.BetAmount(seat, 45), Money());
        EXPECT_EQ(g.BetAmount(seat, 48), Money());
        EXPECT_EQ(g.BetAmount(seat, 21), held ? M(10 + seat) : Money());
        EXPECT_EQ(g.BetAmount(seat, 9), held ? M(20 + seat) : Money());
    }
}

TEST_F(BetOperations, DontComeMovesOntoItsNumberDespiteTheDirectBetRule) {
    GameState& g = gs();
    g.Point = 9;
    Place(1, 48, 15);
    // Bet 11 is Don't Come 9. A player may not raise it directly, but the move must pass without a
    // refusal notice, and the amount becomes the contract amount as well.
    MoveBetToNumber(1, 48, 11);
    EXPECT_EQ(g.BetAmount(1, 11), M(15));
    EXPECT_EQ(g.ContractBetAmount(1, 11), M(15));
    EXPECT_TRUE(shown.empty());
}

TEST_F(BetOperations, BuyingAPlaceBetKeepsItsCall) {
    GameState& g = gs();
    Place(1, 33, 30);
    g.BetWorkingState(1, 33) = -1;
    g.MainWindow.EnterBetTag = "33";
    // The Buy bet on a number is six above its Place bet, so 33 becomes 39. The amount, the OFF
    // call and the entry box's tag all go along.
    BuyPlaceBet(1, 33);
    EXPECT_EQ(g.BetAmount(1, 33), Money());
    EXPECT_EQ(g.BetAmount(1, 39), M(30));
    EXPECT_EQ(g.BetWorkingState(1, 39), -1);
    EXPECT_EQ(g.MainWindow.EnterBetTag, "39");

    shown.clear();
    Place(1, 49, 5);
    BuyPlaceBet(1, 49);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "You may only buy Place bets.");
    EXPECT_EQ(shown[0].title, "Action not allowed");
    EXPECT_EQ(shown[0].helpId, 225);
    // The same value as 0x10201, the options of the rule refusals raised by ChangeBet.
    EXPECT_EQ(shown[0].options, 66049);

    shown.clear();
    BuyPlaceBet(1, 39);  // already a Buy bet
    BuyPlaceBet(1, 31);  // nothing on it
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(g.BetAmount(1, 39), M(30));
}

TEST_F(BetOperations, SetBetToMaximumIsQuietAndRestoresTheNotices) {
    GameState& g = gs();
    g.Point = 8;
    // No Pass Line bet is up, so the odds are refused and stay at zero. The refusal must stay
    // silent, and the notice bits must read 15 again afterwards.
    SetBetToMaximum(1, 44);
    EXPECT_EQ(g.BetAmount(1, 44), Money());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(g.NotifyFlags, 15);
    SetBetToMaximum(1, 49);
    EXPECT_EQ(g.BetAmount(1, 49), M(1000));
    EXPECT_TRUE(shown.empty());
}

TEST_F(BetOperations, RecheckBringsBetsWithinTheNewLimitsQuietly) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        // Seats that already have a player keep the set-up they have.
        if (g.PlayerNames(seat).empty()) Seat(seat, "P" + std::to_string(seat), 1000);
        Place(seat, 49, 500);
        Place(seat, 50, 300);
    }
    // Lowered after the bets are down, so 500 and 300 now stand above a limit they met when
    // placed.
    g.MaxPlacardBet = M(100);
    shown.clear();
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        RecheckPlayerBets(seat);
        EXPECT_EQ(g.BetAmount(seat, 49), M(100));
        EXPECT_EQ(g.BetAmount(seat, 50), M(100));
        // Seat 8 has no next seat to compare with.
        if (seat < 8) {
            EXPECT_EQ(g.BetAmount(seat + 1, 49), M(500)) << "the next seat is left alone";
        }
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(g.NotifyFlags, 15);
}

TEST_F(BetOperations, TakeAndLayFullOdds) {
    GameState& g = gs();
    g.Point = 4;
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        if (g.PlayerNames(seat).empty()) Seat(seat, "P" + std::to_string(seat), 1000);
        Place(seat, 43, 10);
        Place(seat, 22, 10);  // a Come 8 bet
        Place(seat, 46, 10);
        // Written directly with its contract amount, because a player may not raise Don't Come 8
        // (bet 10) on its number.
        g.ContractBetAmount(seat, 10) = M(10);
        g.BetAmount(seat, 10) = M(10);
        TakeFullOdds(seat);
        EXPECT_EQ(g.BetAmount(seat, 44), MaxBetAllowed(seat, 44));
        EXPECT_EQ(g.BetAmount(seat, 28), MaxBetAllowed(seat, 28));
        // Odds that were not made would still equal a maximum of zero, so the maximum must also be
        // positive.
        EXPECT_GT(g.BetAmount(seat, 28), Money());
        LayFullOdds(seat);
        EXPECT_EQ(g.BetAmount(seat, 47), MaxBetAllowed(seat, 47));
        EXPECT_EQ(g.BetAmount(seat, 16), MaxBetAllowed(seat, 16));
        EXPECT_GT(g.BetAmount(seat, 16), Money());
    }
}

TEST_F(BetOperations, KeyedInAmountReplacesTheBet) {
    GameState& g = gs();
    std::string box = "25";
    int written = 0, composed = 0;
    // Reads the box at the moment of the call, so assigning to box below acts like typing a new
    // amount.
    betTableSeams().KeyInBoxText = [&box] { return box; };
    betTableSeams().SetKeyInBoxText = [&](const std::string& t) {
        box = t;
        ++written;
    };
    hooks().ShowTable = [&composed] { ++composed; };
    // The keyed-in amount takes its seat from SelectedPlayer and its bet from EnterBetTag, so both
    // must be set before ApplyKeyedInBet.
    g.SelectedPlayer = 1;
    g.MainWindow.EnterBetTag = "49";
    Place(1, 49, 25);
    ApplyKeyedInBet();
    EXPECT_EQ(written + composed, 0);  // the amount already on the bet: nothing at all

    box = "40";  // replaces the 25, not added to it
    ApplyKeyedInBet();
    EXPECT_EQ(g.BetAmount(1, 49), M(40));
    EXPECT_EQ(g.TotalOnTable(1), M(40));

    box = "3000";
    ApplyKeyedInBet();
    EXPECT_EQ(g.BetAmount(1, 49), M(1000));
    EXPECT_EQ(g.TotalOnTable(1), M(1000));
    // The box is rewritten to show the amount really bet, not the 3000 typed.
    EXPECT_EQ(box, "1000");
    // One redraw for the 40 and one for the 3000; the unchanged 25 added none.
    EXPECT_EQ(composed, 2);
    EXPECT_NE(g.MsgText.find("The maximum Field bet is $1,000"), std::string::npos);
}

TEST_F(BetOperations, HyperDriveDrawsAndPlaysNothingButStillTakesTheOdds) {
    GameState& g = gs();
    g.HyperDriveActive = -1;
    g.Point = 4;
    g.AutoTakeFullOdds(1) = -1;
    const int before = g.ChipListCount;
    Place(1, 43, 10);
    EXPECT_EQ(g.BetAmount(1, 44), MaxBetAllowed(1, 44));
    EXPECT_GT(g.BetAmount(1, 44), Money());
    EXPECT_EQ(g.ChipListCount, before);
    EXPECT_TRUE(restacked.empty());
    EXPECT_TRUE(checks.empty());
    EXPECT_TRUE(sound->Events().empty());
    // An ordinary bet sets this flag to -1; under Hyper-Drive it stays 0 although money was bet.
    EXPECT_EQ(g.GameChanged, 0);
}

TEST_F(BetOperations, RemoveBetTakesItAllDown) {
    GameState& g = gs();
    Place(1, 52, 5);
    RemoveBet(1, 52);
    EXPECT_EQ(g.BetAmount(1, 52), Money());
    // The total must drop with the bet, otherwise the bankroll would still count the 5 as in play.
    EXPECT_EQ(g.TotalOnTable(1), Money());
}

}  // namespace
}  // namespace kv::test
