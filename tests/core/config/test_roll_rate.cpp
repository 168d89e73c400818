// The roll rate in its six units: what the box shows, what a typed value stores, and
// the limits that keep the rate between 0.0001 and 36,000,000 rolls an hour.
#include <gtest/gtest.h>

#include <string>

#include "config/roll_rate.h"
#include "runtime/money.h"

namespace kv {
namespace {

// Checks both directions of the roll rate box: RollRateText turns a stored rate into text, and
// ReadRollRate turns typed text into a verdict and a rate to store. Both take a unit index
// together with that unit's factor from RollRateUnits(). Units 0 to 2 divide the hourly rate by
// the factor, while units 3 to 5 divide the factor by the rate, so there a larger number means
// slower rolling.
int Factor(int unit) { return RollRateUnits()[static_cast<std::size_t>(unit)].factor; }
std::string Shown(double rate, int unit) {
    return RollRateText(Money::FromDouble(rate), unit, Factor(unit));
}

TEST(RollRateTest, TheDefaultRateInEveryUnit) {
    // At 120 rolls an hour, unit 2 gives 120 / 3600 = 0.0333 and unit 5 gives 3600 / 120 = 30.
    const char* expected[kRollRateUnits] = {"120", "2", "0.0333", "0.0083", "0.5", "30"};
    for (int unit = 0; unit < kRollRateUnits; ++unit)
        EXPECT_EQ(Shown(120, unit), expected[unit]) << unit;
}

TEST(RollRateTest, ARateTooSmallForTheUnitShowsBelowTheLimit) {
    // 0.0001 / 3600 would round to zero at four decimals, so a marker is shown instead.
    EXPECT_EQ(Shown(0.0001, 2), "<.0001");
    EXPECT_TRUE(RollRateShowsBelowLimit("<.0001"));
    EXPECT_FALSE(RollRateShowsBelowLimit("0.5"));
}

TEST(RollRateTest, ARateOfZeroOrLessIsNeverDividedAndShowsEmpty) {
    for (double rate : {0.0, -5.0}) {
        for (int unit = 0; unit < kRollRateUnits; ++unit)
            EXPECT_EQ(Shown(rate, unit), "") << rate << " " << unit;
    }
}

// The stored value counts only when check is Stored; in refused rows its 0 is a filler.
struct StoreCase {
    const char* text;
    int unit;
    RollRateCheck check;
    double stored;
};

TEST(RollRateTest, TypedValuesAreStoredOrRefused) {
    // 0.0333 in unit 2 stores 0.0333 * 3600 = 119.88, not the 120 that shows as the same text.
    // 600000.1 in unit 4 gives 60 / 600000.1, just under 0.0001; rounding to four decimals first
    // would lift it back onto the limit and accept it.
    const StoreCase cases[] = {
        {"0.0333", 2, RollRateCheck::Stored, 119.88},
        {"10000", 2, RollRateCheck::Stored, 36000000},
        {"10000.0001", 2, RollRateCheck::BeyondLimit, 0},
        {"10000", 3, RollRateCheck::Stored, 0.0001},
        {"600000", 4, RollRateCheck::Stored, 0.0001},
        {"600000.1", 4, RollRateCheck::BeyondLimit, 0},
        {"36000000", 0, RollRateCheck::Stored, 36000000},
        {"36000001", 0, RollRateCheck::BeyondLimit, 0},
        {"30", 5, RollRateCheck::Stored, 120},
        {"2", 1, RollRateCheck::Stored, 120},
        {"12abc", 0, RollRateCheck::Stored, 12},
        {"0", 0, RollRateCheck::NotPositive, 0},
        {"", 3, RollRateCheck::NotPositive, 0},
        {".", 1, RollRateCheck::NotPositive, 0},
        {"abc", 0, RollRateCheck::NotPositive, 0},
        // Pasted values with more decimals than the keys allow: a rate beyond the range
        // either way is refused, never stored or rounded to nothing.
        {"0.00001", 5, RollRateCheck::BeyondLimit, 0},
        {"0.00001", 0, RollRateCheck::BeyondLimit, 0},
        {"0.00009", 0, RollRateCheck::BeyondLimit, 0},  // below the lowest rate, 0.0001
        {"0.0001", 0, RollRateCheck::Stored, 0.0001},
        {"1e300", 3, RollRateCheck::BeyondLimit, 0},
        {"9e999", 0, RollRateCheck::BeyondLimit, 0},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in unit " + std::to_string(c.unit));
        const RollRateResult r = ReadRollRate(c.text, c.unit, Factor(c.unit));
        EXPECT_EQ(r.check, c.check);
        if (c.check == RollRateCheck::Stored) {
            EXPECT_EQ(r.rollsPerHour, Money::FromDouble(c.stored));
        }
    }
}

TEST(RollRateTest, TheStoredRateShowsBackInTheSameUnit) {
    for (int unit = 0; unit < kRollRateUnits; ++unit) {
        // 2.5 gives a rate that is exact to four decimals in each unit, such as 1 / 2.5 = 0.4 in
        // unit 3, so nothing is lost on the way back.
        const RollRateResult r = ReadRollRate("2.5", unit, Factor(unit));
        ASSERT_EQ(r.check, RollRateCheck::Stored);
        EXPECT_EQ(RollRateText(r.rollsPerHour, unit, Factor(unit)), "2.5") << unit;
    }
}

}  // namespace
}  // namespace kv
