#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "runtime/compose_text.h"

namespace kv {
namespace {

// Whole numbers read as std::to_string writes them, at the ends of their ranges too.
TEST(ComposeTextTest, WholeNumbersAsToStringWritesThem) {
    std::string out;
    EXPECT_EQ(ComposeInto(out, 0), std::to_string(0));
    EXPECT_EQ(ComposeInto(out, -17), std::to_string(-17));
    EXPECT_EQ(ComposeInto(out, std::numeric_limits<std::int32_t>::min()),
              std::to_string(std::numeric_limits<std::int32_t>::min()));
    EXPECT_EQ(ComposeInto(out, std::numeric_limits<std::int64_t>::min()),
              std::to_string(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(ComposeInto(out, std::numeric_limits<std::uint64_t>::max()),
              std::to_string(std::numeric_limits<std::uint64_t>::max()));
}

// Amounts read as NumberText writes them: whole amounts at every count of digits (as
// std::to_string writes the whole number), and the places of the decimals.
TEST(ComposeTextTest, AmountsAsNumberTextWritesThem) {
    std::string out;
    for (std::int64_t whole = 1; whole <= 100'000'000'000'000; whole *= 10) {
        for (const std::int64_t v : {whole - 1, whole, whole + 1, 9 * whole - 1, -whole}) {
            EXPECT_EQ(ComposeInto(out, Money::FromWhole(v)), std::to_string(v)) << v;
        }
    }
    EXPECT_EQ(ComposeInto(out, Money::FromWhole(922'337'203'685'477)), "922337203685477");
    const struct {
        std::int64_t raw;
        const char* text;
    } cases[] = {{5000, ".5"},
                 {-5000, "-.5"},
                 {1, ".0001"},
                 {10010, "1.001"},
                 {1234567, "123.4567"},
                 {INT64_MAX, "922337203685477.5807"},
                 {INT64_MIN, "-922337203685477.5808"}};
    for (const auto& c : cases)
        EXPECT_EQ(ComposeInto(out, "$", Money::FromRaw(c.raw)), std::string("$") + c.text);
}

// Each line replaces the last in the same string, which keeps the room it grew to.
TEST(ComposeTextTest, EachLineReplacesTheLastInTheSameRoom) {
    std::string out;
    const std::string name = "A player with a long name";
    ComposeInto(out, "      ", name, " won $", std::string("12.5"), " on ",
                std::string_view("Pass Line"), '!');
    EXPECT_EQ(out, "      A player with a long name won $12.5 on Pass Line!");
    const char* const room = out.data();
    EXPECT_EQ(ComposeInto(out, " Roll #", 12, ":  ", 7, " (", 3, '.', 4, ')'),
              " Roll #12:  7 (3.4)");
    EXPECT_EQ(out.data(), room);
    EXPECT_EQ(ComposeInto(out), "");
}

}  // namespace
}  // namespace kv
