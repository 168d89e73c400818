#include <gtest/gtest.h>

#include <string>

#include "runtime/utf8.h"

namespace kv {
namespace {

// Each code point takes the UTF-8 form of its range, at both ends of every range, and
// reads back as itself.
TEST(Utf8, EveryRangeAtBothEndsEncodesAndDecodes) {
    struct Case {
        char32_t codePoint;
        const char* bytes;
    } cases[] = {
        {0x0000, ""},  // written as one zero byte
        {0x007F, "\x7F"},
        {0x0080, "\xC2\x80"},
        {0x07FF, "\xDF\xBF"},
        {0x0800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.codePoint));
        const std::string expected = c.codePoint == 0 ? std::string(1, '\0') : c.bytes;
        std::string out;
        AppendUtf8(out, c.codePoint);
        EXPECT_EQ(out, expected);
        char32_t back = 0xFFFFFFFF;
        EXPECT_EQ(DecodeUtf8(out, 0, back), expected.size());
        EXPECT_EQ(back, c.codePoint);
        EXPECT_EQ(Utf8CharCount(out), 1u);
    }
}

}  // namespace
}  // namespace kv
