// The advantage table's rows: labels, the two sets of columns, the time of a decision,
// the colours by sign and the zero-outcomes switch.
#include <gtest/gtest.h>

#include "config_fixture.h"

#include "rules/advantage_table.h"

namespace kv::test {
namespace {

// The tests change settings in the shared game, such as CountZeroOutcomes and Back2Brightness, so
// each one starts from a fresh game.
class AdvantageTableTest : public FreshGame {};

// The 93 labels with the standard bet names, in row order.
TEST_F(AdvantageTableTest, LabelsNameWhatTheBetsStandFor) {
    // Bets count from 1 and the array from 0, so bet 33, "Place 6", is labels[32]. An extra label
    // would not compile, but a missing one would leave a null pointer at the end, so the size, the
    // list and the loop bound must change together.
    const char* const labels[93] = {"Lay 4",
                                    "Lay 5",
                                    "Lay 6",
                                    "Lay 8",
                                    "Lay 9",
                                    "Lay 10",
                                    "DP/DC 4",
                                    "DP/DC 5",
                                    "DP/DC 6",
                                    "DP/DC 8",
                                    "DP/DC 9",
                                    "DP/DC 10",
                                    "DP/DC 4 Odds",
                                    "DP/DC 5 Odds",
                                    "DP/DC 6 Odds",
                                    "DP/DC 8 Odds",
                                    "DP/DC 9 Odds",
                                    "DP/DC 10 Odds",
                                    "Pass/Come 4",
                                    "Pass/Come 5",
                                    "Pass/Come 6",
                                    "Pass/Come 8",
                                    "Pass/Come 9",
                                    "Pass/Come 10",
                                    "Pass/Come 4 Odds",
                                    "Pass/Come 5 Odds",
                                    "Pass/Come 6 Odds",
                                    "Pass/Come 8 Odds",
                                    "Pass/Come 9 Odds",
                                    "Pass/Come 10 Odds",
                                    "Place 4",
                                    "Place 5",
                                    "Place 6",
                                    "Place 8",
                                    "Place 9",
                                    "Place 10",
                                    "Buy 4",
                                    "Buy 5",
                                    "Buy 6",
                                    "Buy 8",
                                    "Buy 9",
                                    "Buy 10",
                                    "Passline/Come",
                                    "Passline/Come Odds",
                                    "Passline/Come (c.o.)",
                                    "Don't Pass/Come",
                                    "Don't Pass/Come Odds",
                                    "Don't Pass/Come (c.o.)",
                                    "Field",
                                    "Big 6",
                                    "Big 8",
                                    "Hard 4",
                                    "Hard 6",
                                    "Hard 8",
                                    "Hard 10",
                                    "Two",
                                    "Three",
                                    "Seven",
                                    "Eleven",
                                    "Twelve",
                                    "Craps",
                                    "C and E",
                                    "Horn",
                                    "World",
                                    "Over 7",
                                    "Under 7",
                                    "Hop 13",
                                    "Hop 14",
                                    "Hop 15",
                                    "Hop 16",
                                    "Hop 22",
                                    "Hop 23",
                                    "Hop 24",
                                    "Hop 25",
                                    "Hop 26",
                                    "Hop 33",
                                    "Hop 34",
                                    "Hop 35",
                                    "Hop 36",
                                    "Hop 44",
                                    "Hop 45",
                                    "Hop 46",
                                    "Hop 55",
                                    "All Small",
                                    "All Tall",
                                    "Make All",
                                    "4 Rolls No 7",
                                    "Point 7",
                                    "7 Point 7",
                                    "Midway",
                                    "Sharp Shooter",
                                    "Ride The Line",
                                    "Fire"};
    for (int bet = 1; bet <= 93; ++bet) EXPECT_EQ(AdvantageRowLabel(bet), labels[bet - 1]) << bet;
}

TEST_F(AdvantageTableTest, SharpShooterMiscColumns) {
    // The five columns from index 5 on all follow from the rolls per decision, about 8.5255 here,
    // and 120 rolls an hour: 1 / 8.5255 = 0.12 decisions a roll, 120 / 8.5255 = 14.08 an hour, a
    // sixtieth of that, 0.23, a minute, and 8.5255 x 30 = 255.8 seconds for one decision.
    const AdvantageRow row = FigureAdvantageRow(91, 1);
    EXPECT_EQ(row.text[5], "8.53");
    EXPECT_EQ(row.text[6], "0.12");
    EXPECT_EQ(row.text[7], "14.08");
    EXPECT_EQ(row.text[8], "0.23");
    EXPECT_EQ(row.text[9], "0:04:15.8");
}

TEST_F(AdvantageTableTest, OneRollAndZeroRollBets) {
    // Figures filled in by hand test the layout of a row apart from the odds of a real bet. The
    // fields not set here stay at zero, which the check of sign[3] relies on.
    BetFigures oneRoll;
    oneRoll.RollsPerDecision = 1;
    oneRoll.EVPerRoll = -0.111111;
    oneRoll.SDPerRoll = 0.5;
    const AdvantageRow row = MakeAdvantageRow(56, oneRoll, 120, 1);
    EXPECT_EQ(row.text[5], "1.00");
    EXPECT_EQ(row.text[6], "1.00");
    // With one roll to a decision, decisions come as fast as rolls: 120 an hour, 2 a minute, one
    // every 3600 / 120 = 30 seconds.
    EXPECT_EQ(row.text[7], "120.00");
    EXPECT_EQ(row.text[8], "2.00");
    EXPECT_EQ(row.text[9], "0:00:30.0");
    // Expected values are shown in percent, so -0.111111 reads -11.11.
    EXPECT_EQ(row.text[0], "-11.11");
    // The hourly value is the value per roll times the rolls per hour, again in percent: -0.111111
    // x 120 = -13.3333, shown as -1333.33.
    EXPECT_EQ(row.text[4], "-1333.33");  // no thousands separator
    EXPECT_EQ(row.sign[0], ValueSign::Negative);
    EXPECT_EQ(row.sign[4], ValueSign::Negative);
    EXPECT_EQ(row.sign[1], ValueSign::Positive);
    EXPECT_EQ(row.sign[3], ValueSign::Zero);  // SDPerDecision 0

    // All figures are zero here, including the rolls per decision. The columns that would divide
    // by it must read 0.00 and count as zero in sign, not show an infinity.
    const AdvantageRow none = MakeAdvantageRow(93, BetFigures{}, 120, 1);
    for (int k : {5, 6, 7, 8}) EXPECT_EQ(none.text[static_cast<std::size_t>(k)], "0.00");
    EXPECT_EQ(none.text[9], "0:00:00.0");
    EXPECT_EQ(none.sign[5], ValueSign::Zero);
}

// The time in seconds is rolls x 3600 / perHour, written as hours, minutes and seconds. These
// cases cover the rounding, the carry into minutes and hours, and rates that give no usable time.
TEST_F(AdvantageTableTest, DecisionTimes) {
    struct Case {
        double rolls, perHour;
        // The most decimals the seconds may show. The first is kept even when zero, but a second
        // one that is zero is dropped: with 2 allowed, 5.25 stays 5.25 while 5.2 does not become
        // 5.20.
        int decimals;
        const char* text;
    };
    // Rounding comes before the split into units: 59.96 seconds at one decimal is 60.0 and reads
    // 0:01:00.0, not 0:00:60.0, and 7199.99 becomes a full 2:00:00.0. A rate of zero or less gives
    // a zero time, and so does 1e300 rolls at 1e-300 an hour, whose quotient is too large for a
    // double.
    const Case cases[] = {
        {5.25, 3600, 2, "0:00:05.25"},   {5.2, 3600, 2, "0:00:05.2"},
        {8.5255, 120, 1, "0:04:15.8"},   {0.07 * 120, 120, 1, "0:04:12.0"},
        {59.96, 3600, 1, "0:01:00.0"},   {7199.99, 3600, 1, "2:00:00.0"},
        {1, 0, 1, "0:00:00.0"},          {1, -5, 2, "0:00:00.0"},
        {1e300, 1e-300, 1, "0:00:00.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecisionTimeText(c.rolls, c.perHour, c.decimals), c.text) << c.rolls;
}

TEST_F(AdvantageTableTest, ColoursBySignOnLightAndDarkBackgrounds) {
    GameState& g = gs();
    // 170 is the darkest background that still shows the sign colours.
    for (const std::int32_t brightness : {170, 200}) {
        SCOPED_TRACE(brightness);
        g.Back2Brightness = brightness;
        // Colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue.
        EXPECT_EQ(AdvantageScreenColour(ValueSign::Positive), 0xFF0000);
        EXPECT_EQ(AdvantageScreenColour(ValueSign::Zero), 0);
        // The negative colour is a setting of the game, so it is compared with the state and not
        // with a fixed number.
        EXPECT_EQ(AdvantageScreenColour(ValueSign::Negative), g.NegativeColor);
    }
    // One step below the limit, the sign no longer matters and all three take the background's own
    // text colour. White is used because it differs from the blue and black expected above.
    g.Back2Brightness = 169;
    g.Back2TextColor = 0xFFFFFF;
    for (ValueSign s : {ValueSign::Positive, ValueSign::Zero, ValueSign::Negative})
        EXPECT_EQ(AdvantageScreenColour(s), 0xFFFFFF);
}

// When rolls without a win or loss count as outcomes too, each roll is a decision, so the values
// per decision must equal those per roll. The values per roll themselves must not move.
TEST_F(AdvantageTableTest, ZeroOutcomesMakeDecisionColumnsFollowRollColumns) {
    for (int bet : {91, 92, 93}) {
        // Written on every pass, because the pass before left the switch at -1.
        gs().CountZeroOutcomes = 0;
        const AdvantageRow before = FigureAdvantageRow(bet, 1);
        gs().CountZeroOutcomes = -1;
        const AdvantageRow after = FigureAdvantageRow(bet, 1);
        EXPECT_EQ(after.text[0], before.text[0]) << bet;
        EXPECT_EQ(after.text[1], before.text[1]) << bet;
        // Texts are compared, so the columns need to agree only as far as they are displayed.
        EXPECT_EQ(after.text[2], after.text[0]) << bet;
        EXPECT_EQ(after.text[3], after.text[1]) << bet;
    }
}

TEST_F(AdvantageTableTest, TitlesOfBothModes) {
    // The titles are C strings, so STREQ compares their characters where EQ would compare
    // addresses.
    EXPECT_STREQ(AdvantageTitles(false)[0], "EV/Roll");
    // The second mode has its own numbering from 0: its title 4 heads the value that a row keeps
    // at text[9].
    EXPECT_STREQ(AdvantageTitles(true)[4], "Time/Dec");
    // Red sits in the low byte, the same order as in the screen colours above.
    EXPECT_EQ(StandardPaletteColour(12), 0x0000FF);
    EXPECT_EQ(StandardPaletteColour(16), 0);
}

}  // namespace
}  // namespace kv::test
