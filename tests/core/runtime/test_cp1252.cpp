/*
 * Converts text between code page 1252, one byte a character, and UTF-8, and compares the results
 * in both directions. Lower-casing is tried on single bytes and on UTF-8 text. Fixed-length fields
 * are cut or padded with spaces on the way in and trimmed at the end on the way out. The cases
 * settle the edges: characters without a byte, malformed UTF-8 and fields shorter than their text.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/cp1252.h"

namespace kv {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    // Byte 0 is in the string too, so both conversions have to go by length rather than stop at a
    // null.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(FitsCp1252(utf8));
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, TheCharactersOfTheHighBytes) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x80, "\u20AC"}, {0x85, "\u2026"}, {0x8A, "\u0160"}, {0x92, "\u2019"}, {0x96, "\u2013"},
        {0x99, "\u2122"}, {0x9F, "\u0178"}, {0x81, "\u0081"}, {0x9D, "\u009D"}, {0xA0, "\u00A0"},
        {0xE9, "\u00E9"}, {0xFF, "\u00FF"}, {'A', "A"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << int(c.byte);
    }
}

TEST(Cp1252, CharactersTheCodePageLacks) {
    EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");
    // U+0080 has no byte because 0x80 is the euro sign. Each missing character gives one
    // substitute, however many UTF-8 bytes it takes.
    EXPECT_EQ(Utf8ToCp1252("\u0080\U0001F600", '_'), "__");
    EXPECT_FALSE(FitsCp1252("\u4E2D"));
    EXPECT_FALSE(FitsCp1252("\u0080"));
    EXPECT_TRUE(FitsCp1252("Caf\u00E9 \u20AC5"));
    // Malformed UTF-8 bytes are kept as they stand but do not count as fitting.
    EXPECT_EQ(Utf8ToCp1252("a\xE9z"), "a\xE9z");
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "\xC3");
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "\xC0\xAF");  // overlong "/"
    EXPECT_FALSE(FitsCp1252("a\xE9z"));
}

// Capitals of the code page and their small letters; every other byte stays.
TEST(Cp1252, LowerCaseLetters) {
    struct Case {
        unsigned char capital, small;
    } cases[] = {{'A', 'a'},   {'Z', 'z'},   {0xC0, 0xE0}, {0xC9, 0xE9}, {0xD6, 0xF6}, {0xD8, 0xF8},
                 {0xDE, 0xFE}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<unsigned char>(LowerCp1252(static_cast<char>(c.capital))), c.small)
            << int(c.capital);
        EXPECT_EQ(LowerCp1252(static_cast<char>(c.small)), static_cast<char>(c.small))
            << int(c.small);
    }
    // 0xD7 and 0xF7 are the multiplication and division signs: adding 0x20 to the whole range from
    // 0xC0 would turn the first into the second.
    for (const int other : {0x40, 0x5B, 0x31, 0xD7, 0xDF, 0xF7, 0x80, 0xA0})
        EXPECT_EQ(LowerCp1252(static_cast<char>(other)), static_cast<char>(other)) << other;
    EXPECT_EQ(LowerCp1252Letters("\u00C9LODIE \u0152\u0178 \u00D7 \u0141 a\xC9"),
              "\u00E9lodie \u0153\u00FF \u00D7 \u0141 a\xC9");
}

TEST(Cp1252, FixedLengthFields) {
    // The length counts code page bytes, not UTF-8 bytes: the accented letter is one, so two
    // spaces fill the six.
    EXPECT_EQ(ToFixedCp1252("Caf\u00E9", 6), "Caf\xE9  ");
    EXPECT_EQ(ToFixedCp1252("\u20AC12345", 3),
              "\x80"
              "12");
    EXPECT_EQ(ToFixedCp1252("", 2), "  ");
    EXPECT_EQ(ToFixedCp1252("abc", 0), "");
    EXPECT_EQ(FromFixedCp1252("Caf\xE9   "), "Caf\u00E9");
    EXPECT_EQ(FromFixedCp1252("  a b  "), "  a b");
    EXPECT_EQ(FromFixedCp1252("    "), "");
    const std::string field = ToFixedCp1252("Jos\u00E9 \u2013 \u00BD", 200);
    EXPECT_EQ(field.size(), 200u);
    EXPECT_EQ(FromFixedCp1252(field), "Jos\u00E9 \u2013 \u00BD");
}

}  // namespace
}  // namespace kv
