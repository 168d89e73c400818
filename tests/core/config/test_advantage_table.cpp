// The advantage table's rows: labels, the two sets of columns, the time of a decision,
// the colours by sign and the zero-outcomes switch.
#include <gtest/gtest.h>

#include "config_fixture.h"

#include "rules/advantage_table.h"

namespace kv::test {
namespace {

class AdvantageTableTest : public FreshGame {};

TEST_F(AdvantageTableTest, LabelsNameWhatTheBetsStandFor) {
    const std::pair<int, const char*> labels[] = {
        {1, "Lay 4"},          {7, "DP/DC 4"},           {12, "DP/DC 10"},
        {13, "DP/DC 4 Odds"},  {18, "DP/DC 10 Odds"},    {21, "Pass/Come 6"},
        {30, "Pass/Come 10 Odds"}, {42, "Buy 10"},        {43, "Passline/Come"},
        {45, "Passline/Come (c.o.)"}, {47, "Don't Pass/Come Odds"}, {48, "Don't Pass/Come (c.o.)"},
        {49, "Field"},         {83, "Hop 55"},           {93, "Fire"}};
    for (const auto& [bet, label] : labels) EXPECT_EQ(AdvantageRowLabel(bet), label) << bet;
}

TEST_F(AdvantageTableTest, SharpShooterMiscColumns) {
    const AdvantageRow row = FigureAdvantageRow(91, 1);
    EXPECT_EQ(row.text[5], "8.53");
    EXPECT_EQ(row.text[6], "0.12");
    EXPECT_EQ(row.text[7], "14.08");
    EXPECT_EQ(row.text[8], "0.23");
    EXPECT_EQ(row.text[9], "0:04:15.8");
}

TEST_F(AdvantageTableTest, OneRollAndZeroRollBets) {
    BetFigures oneRoll;
    oneRoll.RollsPerDecision = 1;
    oneRoll.EVPerRoll = -0.111111;
    oneRoll.SDPerRoll = 0.5;
    const AdvantageRow row = MakeAdvantageRow(56, oneRoll, 120, 1);
    EXPECT_EQ(row.text[5], "1.00");
    EXPECT_EQ(row.text[6], "1.00");
    EXPECT_EQ(row.text[7], "120.00");
    EXPECT_EQ(row.text[8], "2.00");
    EXPECT_EQ(row.text[9], "0:00:30.0");
    EXPECT_EQ(row.text[0], "-11.11");
    EXPECT_EQ(row.text[4], "-1333.33");  // no thousands separator
    EXPECT_EQ(row.sign[0], ValueSign::Negative);
    EXPECT_EQ(row.sign[4], ValueSign::Negative);
    EXPECT_EQ(row.sign[1], ValueSign::Positive);
    EXPECT_EQ(row.sign[3], ValueSign::Zero);  // SDPerDecision 0

    const AdvantageRow none = MakeAdvantageRow(93, BetFigures{}, 120, 1);
    for (int k : {5, 6, 7, 8}) EXPECT_EQ(none.text[static_cast<std::size_t>(k)], "0.00");
    EXPECT_EQ(none.text[9], "0:00:00.0");
    EXPECT_EQ(none.sign[5], ValueSign::Zero);
}

TEST_F(AdvantageTableTest, DecisionTimes) {
    struct Case {
        double rolls, perHour;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {5.25, 3600, 2, "0:00:05.25"}, {5.2, 3600, 2, "0:00:05.2"},  {8.5255, 120, 1, "0:04:15.8"},
        {0.07 * 120, 120, 1, "0:04:12.0"}, {59.96, 3600, 1, "0:01:00.0"}, {7199.99, 3600, 1, "2:00:00.0"},
        {1, 0, 1, "0:00:00.0"},        {1, -5, 2, "0:00:00.0"},      {1e300, 1e-300, 1, "0:00:00.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecisionTimeText(c.rolls, c.perHour, c.decimals), c.text) << c.rolls;
}

TEST_F(AdvantageTableTest, ColoursBySignOnLightAndDarkBackgrounds) {
    GameState& g = gs();
    g.Back2Brightness = 200;
    EXPECT_EQ(AdvantageScreenColour(ValueSign::Positive), 0xFF0000);
    EXPECT_EQ(AdvantageScreenColour(ValueSign::Zero), 0);
    EXPECT_EQ(AdvantageScreenColour(ValueSign::Negative), g.NegativeColor);
    g.Back2Brightness = 169;
    g.Back2TextColor = 0xFFFFFF;
    for (ValueSign s : {ValueSign::Positive, ValueSign::Zero, ValueSign::Negative})
        EXPECT_EQ(AdvantageScreenColour(s), 0xFFFFFF);
}

TEST_F(AdvantageTableTest, ZeroOutcomesMakeDecisionColumnsFollowRollColumns) {
    for (int bet : {91, 92, 93}) {
        gs().CountZeroOutcomes = 0;
        const AdvantageRow before = FigureAdvantageRow(bet, 1);
        gs().CountZeroOutcomes = -1;
        const AdvantageRow after = FigureAdvantageRow(bet, 1);
        EXPECT_EQ(after.text[0], before.text[0]) << bet;
        EXPECT_EQ(after.text[1], before.text[1]) << bet;
        EXPECT_EQ(after.text[2], after.text[0]) << bet;
        EXPECT_EQ(after.text[3], after.text[1]) << bet;
    }
}

TEST_F(AdvantageTableTest, TitlesOfBothModes) {
    EXPECT_STREQ(AdvantageTitles(false)[0], "EV/Roll");
    EXPECT_STREQ(AdvantageTitles(true)[4], "Time/Dec");
    EXPECT_EQ(StandardPaletteColour(12), 0x0000FF);
    EXPECT_EQ(StandardPaletteColour(16), 0);
}

}  // namespace
}  // namespace kv::test
