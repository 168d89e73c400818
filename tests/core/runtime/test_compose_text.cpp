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

// Each line replaces the last in the same string, which keeps the room it grew to.
TEST(ComposeTextTest, EachLineReplacesTheLastInTheSameRoom) {
    std::string out;
    const std::string name = "A player with a long name";
    ComposeInto(out, "      ", name, " won $", std::string("12.5"), " on ", std::string_view("Pass Line"), '!');
    EXPECT_EQ(out, "      A player with a long name won $12.5 on Pass Line!");
    const char* const room = out.data();
    EXPECT_EQ(ComposeInto(out, " Roll #", 12, ":  ", 7, " (", 3, '.', 4, ')'), " Roll #12:  7 (3.4)");
    EXPECT_EQ(out.data(), room);
    EXPECT_EQ(ComposeInto(out), "");
}

}  // namespace
}  // namespace kv
