/*
 * Turns numbers into display text in three ways: a fixed style with commas for amounts, a rounding
 * to a given count of places, and patterns whose sections serve positive, negative and zero
 * values. The last two round negative halves differently, so an expected text from one table may
 * not hold in the other. Values that are not finite, or stop being so when scaled, must raise a
 * RunTimeError numbered Overflow instead of giving text.
 */
#include <gtest/gtest.h>

#include <limits>

#include "runtime/number_format.h"
#include "runtime/run_time_error.h"

namespace kv {
namespace {

TEST(FormatNumberWithCommas, WholeAndFractionalAmounts) {
    struct Case {
        double amount;
        const char* text;
        // clang-format off
    } cases[] = {
        {1234, "1,234"},         {-1234, "-1,234"},   {0, "0"},
        {1234.5, "1,234.50"},    {1234.5678, "1,234.5678"},
        {0.5, ".50"},            {-0.25, "-.25"},     {1000000, "1,000,000"},
        {0.0001, ".0001"},       {-1, "-1"},          {5, "5"},
        {999, "999"},            {-999.99, "-999.99"}, {12.3, "12.30"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumberWithCommas(Money::FromDouble(c.amount)), c.text) << c.amount;
    }
    EXPECT_EQ(FormatNumberWithCommas(Money::Max()), "922,337,203,685,477.5807");
    // The magnitude of the lowest amount does not fit in a signed 64-bit count, so its digits
    // cannot come from a plain negation.
    EXPECT_EQ(FormatNumberWithCommas(Money::Min()), "-922,337,203,685,477.5808");
}

// Halves go toward positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2, and
// -0.005 at two places gives 0. A positive value that rounds to nothing is shown as below the
// smallest step, so 0.004 at two places gives <0.01; with no places 0.4 is a plain 0.
TEST(FormatRounded, RoundsHalfUpThenFormats) {
    struct Case {
        double value;
        int decimals;
        const char* text;
        // clang-format off
    } cases[] = {
        {0.004, 2, "<0.01"},       {-0.004, 2, "0"},          {0, 2, "0"},
        {12.004, 2, "12"},         {12.5, 2, "12.5"},         {1234.5678, 2, "1,234.57"},
        {-1234.5678, 2, "-1,234.57"}, {0.004, 4, "0.004"},    {0.00004, 4, "<0.0001"},
        {2.5, 0, "3"},             {-2.5, 0, "-2"},           {1234.4, 0, "1,234"},
        {0.4, 0, "0"},             {-0.6, 0, "-1"},           {1234567.125, 2, "1,234,567.13"},
        {0.5, 2, "0.5"},           {-0.005, 2, "0"},          {-0.006, 2, "-0.01"},
        {16.666666666, 4, "16.6667"}, {100, 2, "100"},        {1e20, 0, "100,000,000,000,000,000,000"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRounded(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
    }
}

TEST(FormatRounded, OverflowOfTheScaledValueIsAnError) {
    // 1e300 scaled for ten places would be 1e310, past the largest double of about 1.8e308.
    try {
        (void)FormatRounded(1e300, 10);
        ADD_FAILURE();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::Overflow);
    }
}

// Semicolons part the sections for positive, negative and zero values. With one section a negative
// value uses it behind a minus sign, so -1.5 with $#,##0.00 gives -$1.50; a negative section
// writes its own sign, so -5 with #,#;0;0 gives 5. An empty negative section falls back to the
// first: -0.25 with #,0.0#%;;0% gives -25.0%.
TEST(FormatNumber, PatternsOfTheGame) {
    struct Case {
        double value;
        // A 0 place forces a digit and a # place leaves out a needless zero, so 4.2 with 00.0#
        // gives 04.2. A percent sign multiplies by 100, and a comma after the last whole place
        // divides by 1,000: 1234567 with #,##0, rounds to 1,235.
        const char* pattern;
        // Digits come from the decimal form of the double, to fifteen significant places: a third
        // at twenty places shows fifteen threes and then zeros, and 1.005 rounds up although the
        // stored value lies just below it.
        const char* text;
    } cases[] = {
        // three sections
        {1234, "#,#;-#,#;0", "1,234"},
        {-1234, "#,#;-#,#;0", "-1,234"},
        {0, "#,#;-#,#;0", "0"},
        {0.4, "#,#;-#,#;0", ""},   // "#" shows no digit for a zero whole part
        {2.5, "#,#;-#,#;0", "3"},  // shown digits round half away from zero
        {-2.5, "#,#;-#,#;0", "-3"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1.005, "0.00", "1.01"},    // no binary artefact
        {-0.001, "0.00", "-0.00"},  // the section follows the sign of the value
        // "#" versus "0", the leading and the kept trailing point
        {0.25, "#,#.00", ".25"},
        {2.5, "#,#.00", "2.50"},
        {1500.5, "#,#.00", "1,500.50"},
        {0, "#,#.00", ".00"},
        {100, "#,#.00", "100.00"},
        {5, "#,#.##;-#,#.##;0", "5."},
        {5.25, "#,#.##;-#,#.##;0", "5.25"},
        {12.5, "#,0.####;-#,0.####;0", "12.5"},
        {0.5, "#,0.##;-#,0.##;0", "0.5"},
        {-3, "#,0.##;-#,0.##;0", "-3."},
        {1234.5, "#,0.0###;-#,#;0", "1,234.5"},
        {-1234.5, "#,0.0###;-#,#;0", "-1,235"},
        {3, "#,#.0#;-#,#;0", "3.0"},
        {3.14159, "#,##0.0#;-#,##0.0#;0", "3.14"},
        {0.3, "#,##0.0#;-#,##0.0#;0", "0.3"},
        {1234567, "#,###;-#,###;0", "1,234,567"},
        {2.5, "#,#.00;-#,#.00;0.00", "2.50"},
        {0, "#,#.00;-#,#.00;0.00", "0.00"},
        {1.5, "#,0.000;-#,0.000;#,0.000", "1.500"},
        {0, "#,0.000;-#,0.000;#,0.000", "0.000"},
        {1234.5, "#,0.00", "1,234.50"},
        {7, "#,0", "7"},
        {0, "#,0", "0"},
        {0, "#,#0", "0"},
        {12345, "#,#0", "12,345"},
        {0.0004, "0.0###", "0.0004"},
        {2, "0.0###", "2.0"},
        // percentages and the empty negative section
        {0.5, "#,0.0#%;;0%", "50.0%"},
        {0.123456, "#,0.0#%;;0%", "12.35%"},
        {0, "#,0.0#%;;0%", "0%"},
        {-0.25, "#,0.0#%;;0%", "-25.0%"},
        {12.3456, "#,0.0#%;-#,#%;0%", "1,234.56%"},
        {-0.5, "#,0.0%;-#,#%;0%", "-50%"},
        {0.25, "0%", "25%"},
        {0.0001, "0.00%", "0.01%"},
        // literals, runs and clocks
        {1234, " #,#;-#,#", " 1,234"},
        {-3, " #,#;-#,#", "-3"},
        {0, " #,#;-#,#", " "},
        {0, "#,#;0;0", "0"},
        {-5, "#,#;0;0", "5"},
        {4, "00", "04"},
        {12.25, "00.0", "12.3"},
        {4.2, "00.0#", "04.2"},
        {4.25, "00.0#", "04.25"},
        {7, "000", "007"},
        {42, "00000", "00042"},
        {1234, "0000", "1234"},
        {123456, "0000", "123456"},
        {9.99, "#", "10"},
        {2.5, "0", "3"},
        {1.5, "0.########;-0.########;0", "1.5"},
        {-0.125, "0.########;-0.########;0", "-0.125"},
        {1.5, "$#,##0.00", "$1.50"},
        {-1.5, "$#,##0.00", "-$1.50"},
        {5, "\"x\"0\\;", "x5;"},
        {1234567, "#,##0,", "1,235"},
        {1234567, "0,,", "1"},
        {1.5, "", "1.5"},
        {0.5, "", "0.5"},
        {0.5, "Percent", "50.00%"},
        {1234.5, "Standard", "1,234.50"},
        {1e20, "#,#", "100,000,000,000,000,000,000"},
        {1.0 / 3.0, "0.00000000000000000000", "0.33333333333333300000"},
        {5, "zero", "zero"},
        {0, "x.", "x."},  // the point is printed even without a digit place
        {0, ".", "."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
    }
}

TEST(FormatNumber, ZeroSectionByTheRoundedValue) {
    struct Case {
        double value;
        const char* pattern;
        const char* byValue;
        // The value is first rounded to the places of its section, and a result of zero moves it
        // to the zero section if the pattern has one. So -0.4 under -#,#, which has no places,
        // gives 0, while choosing by the value itself leaves a bare minus.
        const char* byRounded;
    } cases[] = {
        {0.0000333, "#,0.0###;-#,#;0", "0.0", "0"},
        {0.00005, "#,0.0###;-#,#;0", "0.0001", "0.0001"},  // half away from zero
        {-0.001, "0.00", "-0.00", "0.00"},                 // no zero section: the first
        {-0.001, "0.00;-0.00;zero", "-0.00", "zero"},
        {-0.4, "#,0.0###;-#,#;0", "-", "0"},  // decimals of the negative section
        {0.004, "#,0.##;-#,0.##;0", "0.", "0"},
        {0.00004, "#,0.0#%;-#,#%;0%", "0.0%", "0%"},  // the value times 100 first
        {0.4, "#,#;-#,#;0", "", "0"},
        {12.5, "#,0.0#;-#,0.0#;0", "12.5", "12.5"},
        {0, "#,#;-#,#;0", "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.byValue) << c.value << " with " << c.pattern;
        EXPECT_EQ(FormatNumber(c.value, c.pattern, ZeroSection::ByRoundedValue), c.byRounded)
            << c.value << " with " << c.pattern;
    }
    EXPECT_EQ(FormatNumber(Money::FromRaw(1), "#,0.##;-#,0.##;0", ZeroSection::ByRoundedValue),
              "0");
    // A count of -50 is -0.005, a half that goes away from zero to -0.01, so the negative section
    // stays; FormatRounded gives 0 for the same value.
    EXPECT_EQ(FormatNumber(Money::FromRaw(-50), "#,0.##;-#,0.##;0", ZeroSection::ByRoundedValue),
              "-0.01");
}

TEST(FormatNumber, MoneyIsFormattedExactly) {
    EXPECT_EQ(FormatNumber(Money::FromRaw(12345), "0.000"), "1.235");  // half away from zero
    EXPECT_EQ(FormatNumber(Money::FromRaw(-12345), "0.000"), "-1.235");
    EXPECT_EQ(FormatNumber(Money::FromRaw(1), "#,0.0000"), "0.0001");
    EXPECT_EQ(FormatNumber(Money::FromRaw(-1), "#,#;-#,#;0"), "-");
}

TEST(FormatNumber, NonFiniteValuesRaiseOverflow) {
    for (double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        try {
            (void)FormatNumber(v, "0");
            ADD_FAILURE();
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow);
        }
    }
}

}  // namespace
}  // namespace kv
