/*
 * Money keeps an amount as a signed 64-bit count of ten-thousandths, so 2.5 is stored as 25000,
 * and many checks compare that count through Raw. Doubles enter by FromDouble or TryFromDouble,
 * counts by FromRaw and whole units by FromWhole; sums, products, quotients and floors are then
 * tried, also at the ends of the range. Results outside it must raise a RunTimeError numbered
 * Overflow, which ExpectOverflow checks for the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/money.h"
#include "runtime/run_time_error.h"

namespace kv {
namespace {

// The failure line is reached only when the callable returns normally. An exception of another
// type is not caught here and passes on to the test.
void ExpectOverflow(auto&& f) {
    try {
        f();
        ADD_FAILURE() << "no error raised";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::Overflow);
    }
}

// Scaling by 10,000 shows the ties: 0.03125 becomes 312.5 and goes to 312, while 0.09375 becomes
// 937.5 and goes to 938. The rounding has to work on the exact binary value, since a product
// already rounded to a double could look like a tie that is not there.
TEST(Money, FromDoubleRoundsTheExactValueHalfToEven) {
    struct Case {
        double value;
        std::int64_t raw;
    } cases[] = {
        {1.23456, 12346},
        {2.5, 25000},
        {-2.5, -25000},
        {0.0, 0},
        {-0.0, 0},
        {7.0 * 7.0 / 6.0, 81667},
        // Genuine ties (exact binary values): to the even neighbour.
        {0.03125, 312},
        {0.09375, 938},
        {-0.03125, -312},
        {-0.09375, -938},
        // Decimal-looking ties are not ties in binary: the stored double decides.
        {0.00005, 1},    // the double lies just above 0.00005
        {0.00015, 1},    // ... just below 0.00015
        {-0.00025, -3},  // ... just beyond -0.00025
        {0.00004999, 0},
        {922337203685477.0, 9223372036854770000},
        {-922337203685477.5, -9223372036854775000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Money::FromDouble(c.value).Raw(), c.raw) << c.value;
    }
}

TEST(Money, FromDoubleRefusesWhatDoesNotFit) {
    // At this size doubles lie 0.125 apart, so 922337203685477.6 is stored as .625, past the upper
    // bound of .5807; .5 would still fit.
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          922337203685477.6,
                          -922337203685477.6,
                          1e300};
    for (double v : bad) {
        // A value other than zero shows that a refused conversion leaves the output alone.
        Money m = 5_m;
        EXPECT_FALSE(Money::TryFromDouble(v, m)) << v;
        EXPECT_EQ(m, 5_m);
        ExpectOverflow([v] { (void)Money::FromDouble(v); });
    }
}

TEST(Money, ArithmeticIsCheckedAndNeverWraps) {
    EXPECT_EQ((12.5_m + 0.25_m).Raw(), 127500);
    EXPECT_EQ((1_m - 3_m), -2_m);
    EXPECT_EQ(-Money::FromRaw(1), Money::FromRaw(-1));
    ExpectOverflow([] { (void)(Money::Max() + Money::FromRaw(1)); });
    ExpectOverflow([] { (void)(Money::Min() - Money::FromRaw(1)); });
    // The range reaches one count further below zero than above, so the lowest amount has no
    // opposite.
    ExpectOverflow([] { (void)(-Money::Min()); });
    ExpectOverflow([] { (void)(Money::Max() * std::int64_t{2}); });
    ExpectOverflow([] { (void)(Money::FromWhole(1000000) * Money::FromWhole(1000000000)); });
    // INT64_MAX / 1000 fits as an integer, but scaling it by 10,000 gives about ten times what 64
    // bits hold.
    ExpectOverflow([] { (void)Money::FromWhole(INT64_MAX / 1000); });
    Money sum;
    for (int i = 0; i < 3; ++i) sum += 2.5_m;
    EXPECT_EQ(sum, 7.5_m);
}

// An amount added to or taken from past its bounds raises Overflow and keeps the value it
// had; up to the bounds the result is exact.
TEST(Money, AnAmountKeepsItsValueWhenASumLeavesTheRange) {
    const Money one = Money::FromRaw(1);
    struct Case {
        Money start;
        bool add;
        Money operand;
        bool overflows;
        Money result;
    } cases[] = {
        {Money::Max(), true, one, true, Money::Max()},
        {Money::Max() - one, true, one, false, Money::Max()},
        {Money::Max() - 5_m, true, 10_m, true, Money::Max() - 5_m},
        {Money::Max(), true, Money::Max(), true, Money::Max()},
        {Money::Min(), true, -one, true, Money::Min()},
        {Money::Min(), true, Money::Max(), false, -one},
        {Money::Min(), false, one, true, Money::Min()},
        {Money::Min() + one, false, one, false, Money::Min()},
        {Money::Max(), false, -one, true, Money::Max()},
        {-one, false, Money::Max(), false, Money::Min()},
        {Money(), false, Money::Min(), true, Money()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.start.Raw() << (c.add ? " + " : " - ") << c.operand.Raw());
        Money value = c.start;
        // The lambda works on value by reference, so after a raised error the comparison below
        // sees whatever the operator left in it. The operator has to check before it stores.
        const auto apply = [&] { c.add ? value += c.operand : value -= c.operand; };
        if (c.overflows)
            ExpectOverflow(apply);
        else
            apply();
        EXPECT_EQ(value, c.result);
    }
}

// Both factors carry the scale, so the product of the counts is divided by 10,000 once: 25000 *
// 15000 / 10000 is 37500. For 15 * 5000 that leaves 7.5, which goes to the even 8.
TEST(Money, ProductRoundsHalfToEvenToTheTenThousandth) {
    struct Case {
        std::int64_t a, b, product;
    } cases[] = {
        {25000, 15000, 37500},  // 2.5 * 1.5 = 3.75
        {5, 10000, 5},          // exact
        {5, 5000, 2},           // 0.00025 -> 0.0002 (tie, even)
        {15, 5000, 8},          // 0.00075 -> 0.0008 (tie, even)
        {-5, 5000, -2},         // -0.00025 -> -0.0002
        {-15, 5000, -8},
        {3, 3333, 1},                   // 0.00009999 -> 0.0001
        {INT64_MAX, 10000, INT64_MAX},  // the 128-bit intermediate holds it
        {INT64_MIN, 10000, INT64_MIN},
        // Past 64 bits, rounded in 128: 1,000,000.0077 * 1,000,000.0099 ends in .76230...
        {10000000077, 10000000099, 10000000176000001},
        {10000000077, -10000000099, -10000000176000001},
        {-10000000077, -10000000099, 10000000176000001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((Money::FromRaw(c.a) * Money::FromRaw(c.b)).Raw(), c.product)
            << c.a << " * " << c.b;
    }
    // A plain integer carries no scale, so the count is multiplied directly, with the integer on
    // either side.
    EXPECT_EQ(3_m * std::int64_t{4}, 12_m);
    EXPECT_EQ(std::int64_t{4} * 0.5_m, 2_m);
}

// The floor to a whole unit takes the quotient by a multiply: every amount, whole or not,
// near the scale's multiples and at the ends of the range, floors as floor division does.
TEST(Money, FloorToAWholeUnitMatchesFloorDivision) {
    constexpr std::int64_t kLargestRaw = std::numeric_limits<std::int64_t>::max();
    const std::int64_t raws[] = {0,
                                 1,
                                 9'999,
                                 10'000,
                                 10'001,
                                 19'999,
                                 5'000'000,
                                 12'345'678'9999,
                                 kLargestRaw / 10'000 * 10'000 - 1,
                                 kLargestRaw / 10'000 * 10'000,
                                 kLargestRaw - 1,
                                 kLargestRaw,
                                 -1,
                                 -10'000,
                                 -10'001,
                                 std::numeric_limits<std::int64_t>::min() / 2};
    for (const std::int64_t raw : raws) {
        // Integer division cuts toward zero, so a negative remainder takes one more off: -10,001
        // gives -1 with remainder -1, hence -2, while -10,000 has no remainder and stays at -1.
        const std::int64_t whole = raw / 10'000 - (raw % 10'000 < 0 ? 1 : 0);
        EXPECT_EQ(Money::FromRaw(raw).Floor(), Money::FromRaw(whole * 10'000)) << raw;
        EXPECT_EQ(Money::FromRaw(raw).FloorToUnit(1_m), Money::FromRaw(whole * 10'000)) << raw;
    }
    // Below the whole amounts of the range, the floor raises.
    ExpectOverflow([] { (void)Money::FromRaw(std::numeric_limits<std::int64_t>::min()).Floor(); });
}

TEST(Money, QuotientAndFloor) {
    EXPECT_DOUBLE_EQ(7_m / 2_m, 3.5);
    try {
        (void)(1_m / Money());
        ADD_FAILURE();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
    }
    EXPECT_EQ(Money::FromDouble(7.9).FloorToUnit(5_m), 5_m);
    // Floors go to the multiple below, not toward zero: -7.9 lies between -10 and -5 and gives
    // -10.
    EXPECT_EQ(Money::FromDouble(-7.9).FloorToUnit(5_m), -10_m);
    EXPECT_EQ(Money::FromDouble(-0.0001).FloorToUnit(0.25_m), -0.25_m);
    EXPECT_EQ(Money::FromDouble(2.75).FloorToUnit(0.25_m), 2.75_m);
    EXPECT_EQ(Money::FromDouble(-2.5).Floor(), -3_m);
    EXPECT_EQ(Money::FromDouble(2.9999).Floor(), 2_m);
    // Every count is a multiple of a one-count unit, so the amount must come back unchanged.
    // Dividing the lowest 64-bit value by -1 would overflow, so this pair cannot go through a
    // plain division.
    EXPECT_EQ(Money::Min().FloorToUnit(Money::FromRaw(-1)), Money::Min());
    EXPECT_TRUE(Money::FromDouble(3.0).IsWhole());
    EXPECT_FALSE(Money::FromDouble(-3.5).IsWhole());
    try {
        (void)(1_m).FloorToUnit(Money());
        ADD_FAILURE();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
    }
}

}  // namespace
}  // namespace kv
