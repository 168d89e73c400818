#include <gtest/gtest.h>

#include <cmath>

#include "runtime/run_time_error.h"
#include "stats/chi_square.h"

namespace kv {
namespace {

// The upper tail in closed form: for even DF e^(-x/2) times the first DF/2 terms of the
// exponential series of x/2; for odd DF erfc(sqrt(x/2)) plus the half-integer terms.
double ClosedFormTail(double x, int df) {
    const double h = x / 2;
    double sum = 0;
    if (df % 2 == 0) {
        double term = 1;
        for (int k = 0; k < df / 2; ++k) {
            sum += term;
            term *= h / (k + 1);
        }
        return std::exp(-h) * sum;
    }
    double term = std::sqrt(h) / std::tgamma(1.5);  // h^(1/2) / Gamma(3/2)
    for (int k = 1; k <= (df - 1) / 2; ++k) {
        sum += term;
        term *= h / (k + 0.5);
    }
    return std::erfc(std::sqrt(h)) + std::exp(-h) * sum;
}

TEST(Chi2PvalTest, NotAboveZeroGivesExactlyOne) {
    for (const auto& [x, df] :
         std::vector<std::pair<double, int>>{{0, 5}, {-3, 5}, {4, 0}, {4, -2}, {NAN, 3}})
        EXPECT_EQ(Chi2Pval(x, df), 1.0) << x << " " << df;
}

TEST(Chi2PvalTest, KnownPoints) {
    struct Case {
        double x;
        int df;
        double p;
        double tolerance;
    };
    // clang-format off
    const Case cases[] = {
        {2, 2, 0.36787944, 1e-7},    {3.841459, 1, 0.05, 1e-5}, {11.07, 5, 0.05, 1e-4},
        {18.307, 10, 0.05, 1e-4},    {31.41, 20, 0.05, 1e-4},   {49.8, 35, 0.05, 2e-4},
        {10, 10, 0.4405, 1e-4},      {5, 5, 0.4159, 1e-4},      {0.5, 1, 0.4795, 1e-4},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_NEAR(Chi2Pval(c.x, c.df), c.p, c.tolerance) << c.x << " " << c.df;
}

TEST(Chi2PvalTest, MatchesTheClosedFormsOverAGrid) {
    for (int df = 1; df <= 40; ++df) {
        for (const double x : {0.1, 0.7, 1.0, 2.5, 5.0, 9.9, 17.0, 30.0, 55.0, 90.0}) {
            const double expected = std::max(ClosedFormTail(x, df), 1e-18);
            EXPECT_NEAR(Chi2Pval(x, df), expected, 1e-9 + 1e-7 * expected) << x << " " << df;
        }
    }
}

TEST(Chi2PvalTest, TinyStatisticGivesOne) { EXPECT_EQ(Chi2Pval(1e-20, 4), 1.0); }

// Statistics so large that the density underflows or the series overflows: the tail is
// below reach (1e-18) when X lies above DF. (1480, 10) ran for ever before: its series
// overflowed and the stop test never met inf - inf.
TEST(Chi2PvalTest, TailsOutOfReachAreTheSmallestValue) {
    // At 1480 the density is still above 0 and the series passes e^740, beyond the range
    // of doubles: an overflow, recorded. From 1500 on e^(-X/2) underflows to 0: no error.
    const struct {
        double x;
        bool recorded;
    } cases[] = {{1480.0, true}, {1500.0, false}, {5000.0, false}, {1e6, false}};
    for (const auto& c : cases) {
        LastErrorText().clear();
        EXPECT_EQ(Chi2Pval(c.x, 10), 1e-18) << c.x;
        EXPECT_EQ(LastErrorText().find(" occurred at: Chi2Pval") != std::string::npos, c.recorded)
            << c.x;
    }
    const double p200 = Chi2Pval(200, 10);
    EXPECT_GT(p200, 0);
    EXPECT_LT(p200, 1e-4);
}

// Large statistics whose lower tail P rounds to 1: the result is what 1 - P comes to,
// of the order of 1e-16, or exactly 1e-18 where that is 0 or negative.
TEST(Chi2PvalTest, TailsRoundedAwayGiveTheSmallestValue) {
    struct Case {
        double x;
        int df;
    };
    const Case zeroOrBelow[] = {{70, 1},  {300, 1}, {120, 1}, {80, 2},  {90, 2},
                                {100, 2}, {150, 5}, {90, 5},  {300, 10}};
    for (const Case& c : zeroOrBelow) EXPECT_EQ(Chi2Pval(c.x, c.df), 1e-18) << c.x << " " << c.df;
    for (const Case& c : {Case{80, 1}, Case{70, 2}, Case{200, 10}}) {
        const double p = Chi2Pval(c.x, c.df);
        EXPECT_GT(p, 1e-17) << c.x << " " << c.df;
        EXPECT_LT(p, 1e-14) << c.x << " " << c.df;
    }
}

TEST(Chi2PvalTest, UnderflowWithXAtMostDFGivesOne) {
    LastErrorText().clear();
    EXPECT_EQ(Chi2Pval(1e-300, 50), 1.0);
    EXPECT_TRUE(LastErrorText().empty());
}

TEST(Chi2PvalTest, OtherOverflowsGiveTheFallbackAndRecordIt) {
    LastErrorText().clear();
    // The gamma product of 400 degrees of freedom leaves the range of doubles.
    EXPECT_EQ(Chi2Pval(400, 400), 0.001);
    EXPECT_NE(LastErrorText().find(" occurred at: Chi2Pval"), std::string::npos);
}

TEST(Chi2PvalTest, HugeDegreesOfFreedomEndQuickly) {
    EXPECT_EQ(Chi2Pval(5, INT32_MAX), 0.001);
    EXPECT_EQ(Chi2Pval(5, INT32_MAX - 1), 0.001);
}

}  // namespace
}  // namespace kv
