// The statistics figures' number texts: the short way for whole numbers gives what the
// pattern gives.
#include <gtest/gtest.h>

#include "stats/stat_figures.h"

namespace kv {
namespace {

TEST(SummaryNumbersTest, WholeNumbersReadAsThePatternPrintsThem) {
    for (const double v : {0.0, -0.0, 1.0, -1.0, 12.0, 999.0, 1000.0, -1000.0, 123456789.0,
                           -987654321012.0, 999999999999999.0, 1e15, 2.5, -0.4, 0.0000333}) {
        EXPECT_EQ(StatNumber(v, kWholePattern),
                  FormatNumber(v, kWholePattern, ZeroSection::ByRoundedValue))
            << v;
    }
    for (const Money m : {Money(), 1_m, -1250_m, 2000_m, Money::Max().Floor(),
                          Money::FromWhole(-922337203685477), 0.5_m}) {
        EXPECT_EQ(StatNumber(m, kWholePattern),
                  FormatNumber(m, kWholePattern, ZeroSection::ByRoundedValue))
            << m.Raw();
    }
    EXPECT_EQ(StatNumber(-1250.0, kWholePattern), "-1,250");
    EXPECT_EQ(StatNumber(0.0000333, "#,0.0###;-#,#;0"), "0");
}

}  // namespace
}  // namespace kv
