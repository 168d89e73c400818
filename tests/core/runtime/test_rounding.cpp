/*
 * Pins down how doubles become whole numbers or shorter decimals. CInt, CLng, CLngLng and Round
 * send ties to the even neighbour, RoundHalfUp sends them toward plus infinity, Int goes down and
 * Fix cuts toward zero. Expected results are compared exactly, and expected failures go through
 * ErrorOf, which turns a thrown error into a number that can be compared like a value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "runtime/rounding.h"
#include "runtime/run_time_error.h"

namespace kv {
namespace {

// Number 0 stands for "nothing was thrown", so a missing error shows up as a mismatch.
ErrorNumber ErrorOf(auto&& f) {
    try {
        f();
    } catch (const RunTimeError& e) {
        return e.number();
    }
    return ErrorNumber{0};
}

TEST(Rounding, WholeNumberConversionsRoundHalfToEven) {
    struct Case {
        double value;
        int expected;
    } cases[] = {
        {2.5, 2}, {3.5, 4},    {-2.5, -2}, {-3.5, -4},       {0.5, 0},
        {1.5, 2}, {2.4999, 2}, {-0.6, -1}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(CLng(c.value), c.expected) << c.value;
        EXPECT_EQ(CLngLng(c.value), c.expected) << c.value;
    }
}

TEST(Rounding, WholeNumberConversionsRaiseOverflowOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The limit applies after rounding: 32767.4 fits as 32767, but 32767.5 is a tie that goes to
    // the even 32768.
    for (double v : {32767.5, -32768.6, 40000.0, nan, inf, -inf}) {
        EXPECT_EQ(ErrorOf([v] { (void)CInt(v); }), ErrorNumber::Overflow) << v;
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), -2147483648LL);
    for (double v : {2147483647.5, -2147483649.0, nan, inf}) {
        EXPECT_EQ(ErrorOf([v] { (void)CLng(v); }), ErrorNumber::Overflow) << v;
    }
    for (double v : {9223372036854775808.0, -1e19, nan, -inf}) {
        EXPECT_EQ(ErrorOf([v] { (void)CLngLng(v); }), ErrorNumber::Overflow) << v;
    }
    EXPECT_EQ(CLngLng(-9223372036854775808.0), INT64_MIN);
}

TEST(Rounding, RoundWithDecimals) {
    EXPECT_EQ(Round(2.5), 2.0);
    EXPECT_EQ(Round(-3.5), -4.0);
    // Both values are exact in binary, so these are real ties: 12.5 goes to 12 and 37.5 to 38.
    EXPECT_EQ(Round(0.125, 2), 0.12);
    EXPECT_EQ(Round(0.375, 2), 0.38);
    EXPECT_EQ(Round(1.23456, 4), 1.2346);
    EXPECT_EQ(Round(1e300, 5), 1e300);
    EXPECT_EQ(ErrorOf([] { (void)Round(1.0, -1); }), ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { (void)Round(1.0, 23); }), ErrorNumber::InvalidProcedureCall);
}

TEST(Rounding, RoundHalfUpGoesTowardPlusInfinity) {
    EXPECT_EQ(RoundHalfUp(2.5, 0), 3.0);
    EXPECT_EQ(RoundHalfUp(-2.5, 0), -2.0);
    EXPECT_EQ(RoundHalfUp(1234.5678, 2), 1234.57);
    EXPECT_EQ(RoundHalfUp(-1234.5678, 2), -1234.57);
    // This is 2^52 + 1, where doubles are 1 apart. Adding 0.5 before taking the floor would give
    // the next number up.
    EXPECT_EQ(RoundHalfUp(4503599627370497.0, 0), 4503599627370497.0);
    EXPECT_EQ(ErrorOf([] { (void)RoundHalfUp(1e300, 10); }), ErrorNumber::Overflow);
}

TEST(Rounding, IntAndFix) {
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Fix(-2.5), -2.0);
    EXPECT_EQ(Int(2.9), 2.0);
    EXPECT_EQ(Fix(2.9), 2.0);
}

}  // namespace
}  // namespace kv
