// The summary window's figures: texts and colours of the general, bankroll, comp and
// resolved-bet cells for the chosen players and period.
#include <gtest/gtest.h>

#include <limits>

#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/summary_figures.h"

namespace kv::test {
namespace {

// Fills a fresh game with known rolls, bankrolls and bet results, has ShowSummaryFigures turn them
// into a view, and checks the text and colour of its cells. The per-period statistics lie in the
// shared game state in blocks of nine, the table first and the seats after it, so the session,
// period 2, starts at 18 and its seat 1 is entry 19. Seats are chosen by a bit mask. A figure that
// cannot be worked out keeps the text the view had, so the failure tests plant a text first and
// look for it afterwards.
constexpr Colour kHighlight = 0xFF0000;  // blue
constexpr Colour kSummaryDarkText = 0xFFFFFF;
constexpr int kSummarySession = 2;
// Seat n is bit n, so seats 1 and 2 together are 2 | 4 = 6, and 0 means nobody is chosen.
constexpr std::int32_t SummaryBit(int seat) { return 1 << seat; }

class SummaryFiguresTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        // 221 is on the light side of the limit of 170, so figures show in the highlight or
        // negative colour unless a test darkens the background.
        g.Back2Brightness = 221;
        g.Back2HighlightColor = kHighlight;
        g.Back2TextColor = 0;
        negative = g.NegativeColor;
        Seat(1, "Ann");
        Seat(2, "Bob");
    }
    // The name is what makes a seat count as taken; the last test clears one to empty it.
    // PlayerCount goes up on each call, so naming a seat twice would count it twice.
    static void Seat(int seat, const std::string& name) {
        gs().PlayerNames(seat) = name;
        gs().PlayerCount += 1;
    }
    // Table and seat rolls of the current session.
    static void Rolls(int table, int seat, int seatRolls) {
        GameState& g = gs();
        // The seat's rolls go to a different array than the PlayerRolls entry that divides its
        // average bankroll, so tests of the average set PlayerRolls(19) themselves.
        g.PlayerRolls(18) = table;
        if (seat > 0) g.RollEventCounts(seat + 18, 0) = seatRolls;
    }
    static void Bankrolls(int seat, int period, int begin, int high, int low, int now) {
        GameState& g = gs();
        const int c = seat + 9 * period;
        g.BeginningBankroll(c) = Money::FromWhole(begin);
        g.HighBankroll(c) = Money::FromWhole(high);
        g.LowBankroll(c) = Money::FromWhole(low);
        g.Bankroll(c) = Money::FromWhole(now);
    }
    // Fills one bet of one seat for the session; index 1 is the count and 2 the amount. Mind the
    // argument order: the amounts won and lost come before their counts. Values are assigned, not
    // added, so a second call for the same bet replaces the first, and bets that should add up
    // need different numbers.
    static void Decided(int seat, int bet, Money count, Money amount, Money won, Money lost,
                        Money wonCount, Money lostCount) {
        GameState& g = gs();
        const int c = seat + 18;
        g.BetDecidedStats(c, bet, 1) = count;
        g.BetDecidedStats(c, bet, 2) = amount;
        g.BetWonStats(c, bet, 1) = wonCount;
        g.BetWonStats(c, bet, 2) = won;
        g.BetLostStats(c, bet, 1) = lostCount;
        g.BetLostStats(c, bet, 2) = lost;
    }
    // Starts from a new view, so nothing from an earlier call can show through. Tests that need a
    // text to survive pass their own view to ShowSummaryFigures.
    SummaryView Show(std::int32_t players, int period = kSummarySession) {
        SummaryView view;
        ShowSummaryFigures(view, period, players);
        return view;
    }
    Colour negative = 0;
};

TEST_F(SummaryFiguresTest, NoPlayerChosen) {
    Rolls(400, 0, 0);
    gs().HandsPlayed(18) = 7;
    // The roll rate of 120 and the comp rate of 30 belong to the game, not to a seat, so they show
    // even with nobody chosen. The average bankroll exists just for the session, hence the dashes
    // in period 4.
    for (const int period : {kSummarySession, 4}) {
        const SummaryView v = Show(0, period);
        EXPECT_EQ(v.players[0].text, "0");
        EXPECT_EQ(v.players[1].text, "120");
        EXPECT_EQ(v.players[2].text, "0");
        EXPECT_EQ(v.players[3].text, "0");
        EXPECT_EQ(v.percent, "0%");
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(v.bankroll[row].text, row == 3 && period != kSummarySession ? "---" : "0")
                << row;
        for (const int row : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(v.comps[row].text, "0") << row;
        EXPECT_EQ(v.comps[5].text, "30");
        for (const auto& row : v.resolved)
            for (const StatCell& cell : row) EXPECT_EQ(cell.text, "0");
    }
    const SummaryView v = Show(0);
    EXPECT_EQ(v.table[0].text, "400");
    EXPECT_EQ(v.table[2].text, "3.3333") << "400 rolls at 120 an hour";
    EXPECT_EQ(v.table[3].text, "7");
    EXPECT_EQ(v.table[0].colour, kHighlight);
}

TEST_F(SummaryFiguresTest, TwoSeatsSumBeginningAndCurrentAndTakeTheExtremes) {
    // Beginning and current bankrolls add up, 300 + 700 and 450 + 600, while the high is the
    // larger of 500 and 800 and the low the smaller of 100 and 300.
    Bankrolls(1, kSummarySession, 300, 500, 100, 450);
    Bankrolls(2, kSummarySession, 700, 800, 300, 600);
    const SummaryView v = Show(SummaryBit(1) | SummaryBit(2));
    EXPECT_EQ(v.bankroll[0].text, "1,000");
    EXPECT_EQ(v.bankroll[1].text, "800");
    EXPECT_EQ(v.bankroll[2].text, "100");
    EXPECT_EQ(v.bankroll[4].text, "1,050");
    EXPECT_EQ(v.bankroll[1].colour, kHighlight);
    EXPECT_EQ(v.bankrollRow4Name, "Current bankroll");
    const SummaryView one = Show(SummaryBit(2));
    EXPECT_EQ(one.bankroll[2].text, "300");
    EXPECT_EQ(one.bankroll[0].text, "700");
}

TEST_F(SummaryFiguresTest, AverageBankrollIsTheMeanOfTheSeatsSessionAverages) {
    GameState& g = gs();
    // Seat 1: 1,000 over 3 rolls + 1 = 250; seat 2: 1,001 over 2 + 1 = 333.6667.
    g.BankrollSum(1) = 1000_m;
    // BankrollSum is indexed by the seat alone, the roll count by period and seat. The 1 added to
    // the rolls keeps a session without rolls from dividing by zero.
    g.PlayerRolls(19) = 3;
    g.BankrollSum(2) = 1001_m;
    g.PlayerRolls(20) = 2;
    EXPECT_EQ(Show(SummaryBit(1)).bankroll[3].text, "250");
    EXPECT_EQ(Show(SummaryBit(2)).bankroll[3].text, "333.67");
    // The mean is taken over the seats' averages, not over pooled rolls, which would give 2,001 /
    // 7 = 285.86.
    EXPECT_EQ(Show(SummaryBit(1) | SummaryBit(2)).bankroll[3].text, "291.83");  // 583.6667 / 2
    // The dashes take the background's text colour, which SetUp made 0. Periods 1 and 3 name the
    // last row as ending, not current.
    for (const int period : {0, 1, 3, 4}) {
        const SummaryView v = Show(SummaryBit(1), period);
        EXPECT_EQ(v.bankroll[3].text, "---") << period;
        EXPECT_EQ(v.bankroll[3].colour, 0) << period;
        EXPECT_EQ(v.bankrollRow4Name,
                  period == 1 || period == 3 ? "Ending bankroll" : "Current bankroll");
    }
}

// Each seat's session average is its bankroll sum over its rolls + 1, taken to the nearest
// ten-thousandth with ties to even, and shown with up to two decimals.
TEST_F(SummaryFiguresTest, AverageBankrollRoundsEachQuotientToATenThousandth) {
    // Two roundings follow each other. 0.0099 / 2 = 0.00495 first becomes 0.0050 and then shows as
    // 0.01; rounding once to two decimals would give 0.
    struct Case {
        Money sum;
        int rolls;
        const char* text;
    } cases[] = {
        {1000_m, 3, "250"},    {1001_m, 2, "333.67"},
        {-1000_m, 3, "-250"},  {0.0148_m, 2, "0"},  // 0.004933 is 0.0049
        {0.0099_m, 1, "0.01"},                      // 0.00495, a tie: to the even 0.0050
        {0.0150_m, 2, "0.01"}, {0.0031_m, 9, "0"},
    };
    GameState& g = gs();
    for (const Case& c : cases) {
        g.BankrollSum(1) = c.sum;
        g.PlayerRolls(19) = c.rolls;
        EXPECT_EQ(Show(SummaryBit(1)).bankroll[3].text, c.text)
            << c.sum.ToDouble() << " / " << c.rolls + 1;
    }
}

TEST_F(SummaryFiguresTest, ShareOfRolls) {
    // 3 / 400 is below one percent and gets two decimals, 1 / 3 gets one, and even an exact 4 /
    // 400 prints as 1.0%.
    struct Case {
        int seat, table;
        const char* text;
    } cases[] = {
        {3, 400, "0.75%"}, {1, 3, "33.3%"}, {400, 400, "100%"}, {0, 400, "0%"}, {4, 400, "1.0%"}};
    for (const auto& c : cases) {
        Rolls(c.table, 1, c.seat);
        EXPECT_EQ(Show(SummaryBit(1)).percent, c.text) << c.seat << " of " << c.table;
    }
}

TEST_F(SummaryFiguresTest, RollsPerHourAndSimulatedHours) {
    // Hours are rolls over rate: 250 / 120 = 2.0833 has four decimals, 1081 / 120 = 9.008 three
    // and 12001 / 120 = 100.01 two. 119999 / 120 = 999.99 is already above 999, so it gets one and
    // reads 1,000.0. An exact 240 / 120 prints as plain 2, and 1 / 30000, too small for four
    // decimals, prints as a bound instead of 0.
    struct Case {
        Money rate;
        int rolls;
        const char* rateText;
        const char* hours;
        // clang-format off
    } cases[] = {
        {120_m, 240, "120", "2"},          {120_m, 250, "120", "2.0833"},
        {120_m, 150060, "120", "1,250.5"}, {120_m, 14460, "120", "120.5"},
        {120_m, 1830, "120", "15.25"},     {30000_m, 1, "30,000", "< 0.0001"},
        {90.5_m, 181, "90.5", "2"},        {120_m, 0, "120", "0"},
        // The decimals step down above 9, 99 and 999 hours.
        {120_m, 1001, "120", "8.3417"},    {120_m, 1081, "120", "9.008"},
        {120_m, 11000, "120", "91.667"},   {120_m, 12001, "120", "100.01"},
        {120_m, 119999, "120", "1,000.0"}, {120_m, 120001, "120", "1,000.0"},
        // Just below each step the decimals of the step beneath.
        {120_m, 1070, "120", "8.9167"},    {120_m, 11870, "120", "98.917"},
        {120_m, 119870, "120", "998.92"},
    };
    // clang-format on
    for (const auto& c : cases) {
        gs().RollsPerHour = c.rate;
        Rolls(c.rolls, 1, c.rolls);
        const SummaryView v = Show(SummaryBit(1));
        EXPECT_EQ(v.table[1].text, c.rateText);
        EXPECT_EQ(v.players[1].text, c.rateText);
        EXPECT_EQ(v.table[2].text, c.hours) << c.rolls;
        EXPECT_EQ(v.players[2].text, c.hours) << c.rolls;
    }
}

TEST_F(SummaryFiguresTest, ResolvedCountsAmountsAndNetPercentages) {
    // Seat 1: 3 bets decided, 2 won, 1 lost; amounts 30 wagered, 10 won, 20 lost.
    Decided(1, 43, 2_m, 20_m, 10_m, 0_m, 2_m, 0_m);
    // A second bet number, so the two add up. The net count is 2 - 1 = 1, or 33.3333% of 3; the
    // net amount is 10 - 20 = -10, or -33.3333% of 30.
    Decided(1, 4, 1_m, 10_m, 0_m, 20_m, 0_m, 1_m);
    const SummaryView v = Show(SummaryBit(1));
    const auto& counts = v.resolved[0];
    const auto& amounts = v.resolved[1];
    EXPECT_EQ(counts[kWagers].text, "3");
    EXPECT_EQ(counts[kWins].text, "2");
    EXPECT_EQ(counts[kLosses].text, "1");
    EXPECT_EQ(counts[kNet].text, "1");
    EXPECT_EQ(counts[kNetPercent].text, "33.3333");
    EXPECT_EQ(counts[kNet].colour, kHighlight);
    // A loss takes the negative colour although its figure is positive.
    EXPECT_EQ(counts[kLosses].colour, negative);
    EXPECT_EQ(amounts[kWagers].text, "30");
    EXPECT_EQ(amounts[kNet].text, "-10");
    EXPECT_EQ(amounts[kNetPercent].text, "-33.3333");
    EXPECT_EQ(amounts[kNet].colour, negative);
    EXPECT_EQ(amounts[kNetPercent].colour, negative);
    EXPECT_EQ(amounts[kWins].colour, kHighlight);
}

TEST_F(SummaryFiguresTest, ResolvedAmountsWithAFraction) {
    Decided(1, 43, 1_m, 10_m, 7.5_m, 0_m, 1_m, 0_m);
    const SummaryView v = Show(SummaryBit(1));
    EXPECT_EQ(v.resolved[1][kWagers].text, "10");
    EXPECT_EQ(v.resolved[1][kWins].text, "7.5");
    EXPECT_EQ(v.resolved[1][kNetPercent].text, "75");
}

TEST_F(SummaryFiguresTest, CompFigures) {
    GameState& g = gs();
    g.CompsBasis = 1;  // on the total comp action
    // The comp value is the rate as a percentage of the action of 25: 12.5% is 3.125 and shows as
    // 3.13. The average divides the action by the bets, 25 / 3 = 8.33. The theoretical vig, 0.3525
    // shown as 0.35, does not move with the rate.
    struct Case {
        int bets;
        Money rate;
        const char* average;
        const char* rateText;
        const char* value;
    } cases[] = {{2, 30_m, "12.5", "30", "7.50"},
                 {3, 12.5_m, "8.33", "12.50", "3.13"},
                 {2, 2_m, "12.5", "2", "0.50"}};
    for (const auto& c : cases) {
        g.CompRate = c.rate;
        Decided(1, 43, Money::FromWhole(c.bets), 25_m, 0_m, 0_m, 0_m, 0_m);
        const SummaryView v = Show(SummaryBit(1));
        EXPECT_EQ(v.comps[0].text, "25");
        EXPECT_EQ(v.comps[1].text, std::to_string(c.bets));
        EXPECT_EQ(v.comps[2].text, c.average);
        EXPECT_EQ(v.comps[5].text, c.rateText);
        EXPECT_EQ(v.comps[6].text, c.value);
        EXPECT_EQ(v.comps[6].colour, kHighlight) << c.value;
        EXPECT_EQ(v.comps[4].text, "0.35") << "the house's edge of 1.41% on 25";
        EXPECT_EQ(v.comps[4].colour, kHighlight);
    }
}

TEST_F(SummaryFiguresTest, ADarkBackgroundDrawsEveryFigureInItsTextColour) {
    GameState& g = gs();
    g.Back2Brightness = 100;
    g.Back2TextColor = kSummaryDarkText;
    // The loss fills the session and the negative bankroll fills period 3, so both passes hold
    // figures that a light background would draw in the negative colour.
    Decided(1, 4, 1_m, 10_m, 0_m, 20_m, 0_m, 1_m);
    Bankrolls(1, 3, 100, 100, -50, -50);
    for (const int period : {kSummarySession, 3}) {
        const SummaryView v = Show(SummaryBit(1), period);
        for (const auto* cells : {&v.table, &v.players})
            for (const StatCell& c : *cells) EXPECT_EQ(c.colour, kSummaryDarkText);
        for (const StatCell& c : v.bankroll) EXPECT_EQ(c.colour, kSummaryDarkText) << c.text;
        for (const StatCell& c : v.comps) EXPECT_EQ(c.colour, kSummaryDarkText) << c.text;
        for (const auto& row : v.resolved)
            for (const StatCell& c : row) EXPECT_EQ(c.colour, kSummaryDarkText) << c.text;
    }
}

// Background 2 counts as dark below a brightness of 170: at 169 every figure takes the text
// colour, from 170 the highlight colour.
TEST_F(SummaryFiguresTest, TheDarkBackgroundEndsAtBrightness170) {
    GameState& g = gs();
    g.Back2TextColor = kSummaryDarkText;
    Rolls(40, 1, 10);
    const std::pair<int, Colour> cases[] = {
        {169, kSummaryDarkText}, {170, kHighlight}, {171, kHighlight}};
    for (const auto& [brightness, colour] : cases) {
        g.Back2Brightness = brightness;
        const SummaryView v = Show(SummaryBit(1));
        for (const auto* cells : {&v.table, &v.players})
            for (const StatCell& c : *cells) EXPECT_EQ(c.colour, colour) << brightness;
        EXPECT_EQ(v.comps[5].colour, colour) << brightness;
    }
}

TEST_F(SummaryFiguresTest, NegativeBankrollsShowInTheNegativeColour) {
    Bankrolls(1, kSummarySession, 100, 100, -1250, -1250.5);
    const SummaryView v = Show(SummaryBit(1));
    EXPECT_EQ(v.bankroll[2].text, "-1,250");
    EXPECT_EQ(v.bankroll[2].colour, negative);
    EXPECT_EQ(v.bankroll[0].colour, kHighlight);
}

TEST_F(SummaryFiguresTest, TheHandPeriodsExplainTheHandCredit) {
    GameState& g = gs();
    // Bob has the dice now but Ann started the hand, so the text has to follow OriginalShooter.
    g.Shooter = 2;
    g.OriginalShooter = 1;
    SummaryView v;
    v.explain = "kept";
    ShowSummaryFigures(v, kSummarySession, SummaryBit(1));
    EXPECT_EQ(v.explain, "kept");
    ShowSummaryFigures(v, 0, SummaryBit(1));
    EXPECT_NE(v.explain.find("credited to Ann who started the hand."), std::string::npos);
}

// ---- Mended faults: a corrupt game fails single figures, never shows inf or nan.

TEST_F(SummaryFiguresTest, ABankrollSumAtItsBoundFailsOnlyTheAverage) {
    // A sum at either bound, or a session roll count below 0 that leaves no count to
    // divide by.
    struct Case {
        Money sum;
        // With the 1 added, -1 rolls would divide by 0 and -5 by -4; neither may give an average.
        int rolls;
    } cases[] = {{Money::Max(), 3}, {Money::Min(), 3}, {100_m, -1}, {100_m, -5}};
    for (const Case& c : cases) {
        GameState& g = gs();
        Bankrolls(1, kSummarySession, 100, 200, 50, 150);
        g.BankrollSum(1) = c.sum;
        g.PlayerRolls(19) = c.rolls;
        // The error text outlives a pass, so without this an earlier case's message would satisfy
        // the check below.
        LastErrorText().clear();
        SummaryView v;
        v.bankroll[3].text = "earlier";
        ShowSummaryFigures(v, kSummarySession, SummaryBit(1));
        EXPECT_EQ(v.bankroll[3].text, "earlier") << c.rolls;
        EXPECT_EQ(v.bankroll[4].text, "150") << c.rolls;
        EXPECT_NE(LastErrorText().find("occurred at: Show Summary"), std::string::npos) << c.rolls;
    }
}

TEST_F(SummaryFiguresTest, AZeroRollRateOrTableRollsFailTheirFiguresOnly) {
    GameState& g = gs();
    // Both hours divide by this rate and fail, and the share fails on its own as 5 / 0. Three
    // figures fail, yet the error text compared at the end holds the message once.
    g.RollsPerHour = Money();
    Rolls(0, 1, 5);  // the seat counts rolls the table never had
    SummaryView v;
    v.table[2].text = v.players[2].text = v.percent = "kept";
    ShowSummaryFigures(v, kSummarySession, SummaryBit(1));
    EXPECT_EQ(v.table[2].text, "kept");
    EXPECT_EQ(v.players[2].text, "kept");
    EXPECT_EQ(v.percent, "kept");
    EXPECT_EQ(v.players[0].text, "5");
    EXPECT_EQ(LastErrorText(), "Division by zero, Error #11\r occurred at: Show Summary");
}

TEST_F(SummaryFiguresTest, AChosenSeatThatWasLeftCountsAsNotChosen) {
    GameState& g = gs();
    Bankrolls(1, kSummarySession, 100, 900, 100, 500);
    g.BankrollSum(1) = 400_m;
    g.PlayerRolls(19) = 10;
    Rolls(10, 1, 10);
    // The bit and PlayerCount stay as they were; the cleared name alone takes the seat out.
    // Averaging over two seats would show 18.18.
    g.PlayerNames(2).clear();  // Bob left; the window still has his bit
    g.BankrollSum(2) = Money();
    const SummaryView v = Show(SummaryBit(1) | SummaryBit(2));
    EXPECT_EQ(v.bankroll[2].text, "100") << "the empty seat's zero is no low";
    EXPECT_EQ(v.bankroll[3].text, "36.36") << "400 / 11 over one seat, not two";
    EXPECT_EQ(v.players[0].text, "10");
}

}  // namespace
}  // namespace kv::test
