/*
 * Covers the conversions between text and numbers or amounts, a few string helpers and the key
 * filter of an amount box. Most tests walk a table of cases and stream the input on a mismatch, so
 * a failing row can be found. Three treatments of bad text are kept apart: Val takes what it can
 * read and raises only on overflow, IsNumeric answers false, and CurrencyConversion returns zero
 * and records the error in the shared LastErrorText(). The key filter is tested both by typing a
 * sequence and by single keys at given carets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"

namespace kv {
namespace {

// Blanks, tabs and line feeds are skipped even inside a number, so "1 2 3" is 123 and "1 e 2" is
// 100, but a carriage return ends the reading. An unfinished exponent is dropped: "1e+" gives 1. D
// serves as E.
TEST(Val, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        // Hex values that fit 16 bits are read as signed 16-bit numbers, so &HFFFF is -1 and
        // &H8000 is -32768. &H10000 needs more bits and is read as 32-bit, where &HFFFFFFFF is
        // again -1.
        double value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {"  12", 12},
        {"1 2 3", 123},
        {" - 1\t2.\n5", -12.5},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1,234", 1},
        {"$5", 0},
        {"1e3", 1000},
        {"1E+3x", 1000},
        {"2.5d-1", 0.25},
        {"1 e 2", 100},
        {"1e", 1},
        {"1e+", 1},
        {"&H1F", 31},
        {"&h 1f", 31},
        {"&O17", 15},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&H", 0},
        {"&12", 0},
        {"--5", 0},
        {"-", 0},
        {".", 0},
        {"1e-400", 0},
        {"0.1", 0.1},
        {"\r5", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Val, NumbersBeyondTheRangeRaiseOverflow) {
    // &H100000000 is 2^32, one more than 32 bits can hold. Too large raises, while too small does
    // not: "1e-400" above simply reads as 0.
    for (const char* text : {"1e400", "&H100000000", "9999999999999999999999999999e300"}) {
        try {
            (void)Val(text);
            // Reached only when Val returns; without it a missing error would pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow) << text;
        }
    }
}

// Unlike Val, the whole text must be used up. Blanks may surround the number but not split it, so
// "1 2" is refused where Val reads 12. Numbers out of range, such as "1e999", answer false instead
// of raising.
TEST(IsNumeric, AcceptsOnlyAWholeNumber) {
    struct Case {
        const char* text;
        bool numeric;
        // clang-format off
    } cases[] = {
        {"12", true},      {" -12.5 ", true}, {".5", true},     {"5.", true},
        {"1e5", true},     {"1D-2", true},    {"&H1F", true},   {"+3", true},
        {"", false},       {"  ", false},     {"1e", false},    {"inf", false},
        {"nan", false},    {"Infinity", false}, {"12abc", false}, {"1 2", false},
        {"1,234", false},  {".", false},      {"-", false},     {"1e999", false},
        {"0x10", false},   {"&H", false},     {"--1", false},   {"&H100000000", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << '"' << c.text << '"';
    }
}

TEST(NumberText, FifteenDigitsNoLeadingZeroAndTheBlankOfStr) {
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as .3. A sixteenth digit is
    // rounded away, and from 1E+15 up, or at 0.00001, the exponent form with at least two exponent
    // digits takes over. Negative zero loses its sign.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-5, "-5"},
        {0.5, ".5"},
        {-0.25, "-.25"},
        {12.5, "12.5"},
        {0.1 + 0.2, ".3"},
        {1.0 / 3.0, ".333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e15, "1E+15"},
        {0.0001, ".0001"},
        {0.00001, "1E-05"},
        {-1.5e-300, "-1.5E-300"},
        {1e100, "1E+100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    }
    // Str puts a blank where a minus sign would stand, for zero too.
    EXPECT_EQ(Str(5.0), " 5");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.5), "-.5");
    EXPECT_EQ(Str(0.0), " 0");
    // Raw amounts count ten-thousandths, so 12500 is 1.25.
    EXPECT_EQ(Str(Money::FromRaw(12500)), " 1.25");
    EXPECT_EQ(Str(Money::FromRaw(-5000)), "-.5");
    // The lowest amount has no positive counterpart in 64 bits, so negating it to print the digits
    // would overflow.
    EXPECT_EQ(NumberText(Money::Min()), "-922337203685477.5808");
    EXPECT_EQ(NumberText(Money::FromWhole(1000)), "1000");
}

// An amount's text: no "0" before the point, no zeros after its last digit, every
// place of the ten-thousandths kept where it counts.
TEST(NumberText, AmountsPlainWithTheirPlaces) {
    // Zeros go only from the end of the fraction: 10010 is 1 and 0010 ten-thousandths, printed
    // 1.001, while 100000000 keeps the zeros of 10000.
    struct Case {
        std::int64_t raw;
        const char* text;
        // clang-format off
    } cases[] = {
        {0, "0"},           {1, ".0001"},          {10, ".001"},           {5000, ".5"},
        {-5000, "-.5"},     {10000, "1"},          {-10000, "-1"},         {10010, "1.001"},
        {12500, "1.25"},    {100000000, "10000"},  {123456789, "12345.6789"}, {-1, "-.0001"},
        {1000000000000, "100000000"},              {INT64_MAX, "922337203685477.5807"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(NumberText(Money::FromRaw(c.raw)), c.text) << c.raw;
}

// Text that does not start with a number is quietly 0, but a number followed by stray characters
// is an error. Commas are skipped, so "1,234" is 1234 here and 1 for Val.
TEST(CurrencyConversion, TextToAmount) {
    struct Case {
        const char* text;
        // In ten-thousandths: "1.23456" is 12345.6 of them and rounds to 12346. The two limits
        // need all 19 digits, more than a double can carry.
        std::int64_t raw;
        bool error;
    } cases[] = {
        {"", 0, false},
        {"abc", 0, false},
        {"abc12", 0, false},
        {"0", 0, false},
        {"0.00", 0, false},
        {"0abc", 0, false},
        {".5", 5000, false},
        {"-12.5", -125000, false},
        {"1.23456", 12346, false},
        // Ties go to the even neighbour, whatever the digit before the 5.
        {"0.00005", 0, false},
        {"0.00015", 2, false},
        {"0.00025", 2, false},
        {"0.00035", 4, false},
        {"0.00045", 4, false},
        {"0.00055", 6, false},
        {"0.00065", 6, false},
        {"0.00075", 8, false},
        {"0.00085", 8, false},
        {"0.00095", 10, false},
        {"1,234", 12340000, false},
        {"1,234,567.5", 12345675000, false},
        {" 42 ", 420000, false},
        {"1e3", 10000000, false},
        {"&H10", 160000, false},
        {"922337203685477.5807", INT64_MAX, false},
        {"-922337203685477.5808", INT64_MIN, false},
        {"12abc", 0, true},
        {"1 234", 0, true},
        {"922337203685477.5808", 0, true},
        {"1e400", 0, true},
    };
    for (const auto& c : cases) {
        // A marker that a conversion without error must leave untouched, which tells a quiet 0
        // from a failed one.
        LastErrorText() = "none";
        EXPECT_EQ(CurrencyConversion(c.text).Raw(), c.raw) << '"' << c.text << '"';
        if (c.error) {
            // Only the ending is compared here; the full text is checked for one failure after the
            // loop.
            EXPECT_TRUE(LastErrorText().ends_with("\r occurred at: Currency conversion function"))
                << c.text;
        } else {
            EXPECT_EQ(LastErrorText(), "none") << c.text;
        }
    }
    CurrencyConversion("12abc");
    EXPECT_EQ(LastErrorText(),
              "Type mismatch, Error #13\r occurred at: Currency conversion function");
}

TEST(TextHelpers, AmpersandsAndNonPrintingCharacters) {
    EXPECT_EQ(DoubleAmpersands("Tom & Jerry"), "Tom && Jerry");
    // Each ampersand is doubled on its own, so a pair that is already doubled becomes four.
    EXPECT_EQ(DoubleAmpersands("a&&b"), "a&&&&b");
    EXPECT_EQ(DoubleAmpersands(""), "");
    EXPECT_EQ(ConvertNonPrintingCharacters("Ab 9~"), "Ab 9~");
    // The length is given because a string built from the bare literal would stop at the zero
    // byte.
    EXPECT_EQ(ConvertNonPrintingCharacters("a\tb"), std::string("a\0b", 3));
    // An accented letter is one character: one code 0 in its place.
    EXPECT_EQ(ConvertNonPrintingCharacters("caf\xC3\xA9!"), std::string("caf\0!", 5));
    // A byte that cannot start a UTF-8 character still yields one code 0.
    EXPECT_EQ(ConvertNonPrintingCharacters("\x7F\xFF"), std::string("\0\0", 2));
}

TEST(TextHelpers, FileNameFromPathTrimsThePathInPlace) {
    struct Case {
        const char* path;
        const char* trimmed;
        const char* name;
    } cases[] = {
        {"  C:\\Games\\Craps\\default.crp  ", "C:\\Games\\Craps\\default.crp", "default.crp"},
        {"/home/ann/games/my game.crp", "/home/ann/games/my game.crp", "my game.crp"},
        {"default.crp", "default.crp", "default.crp"},
        {"C:\\Games\\", "C:\\Games\\", ""},
        {"/tmp/", "/tmp/", ""},
        {"   ", "", ""},
        {"a/b\\c", "a/b\\c", "c"},
    };
    for (const auto& c : cases) {
        // A copy that can be changed, since the call writes the trimmed path back into its
        // argument. The name starts after the last slash or backslash, whichever comes later, and
        // is empty when the path ends in one.
        std::string path = c.path;
        EXPECT_EQ(FileNameFromPath(path), c.name) << c.path;
        EXPECT_EQ(path, c.trimmed);
    }
    EXPECT_EQ(Trim("  a b  "), "a b");
    // Only blanks are trimmed; a leading tab stays.
    EXPECT_EQ(Trim("\ta "), "\ta");
}

// Types keys into a box the way an amount box does: the filter first, then the
// key replaces the selection.
struct Typist {
    AmountBox box;
    int decimals = 2;
    bool allowNegative = true;

    bool Type(char key) {
        // A result of 0 means the key is refused, and the box must then stay as it was.
        const int result = NumericKeyPress(box, key, decimals, allowNegative);
        if (result == 0) return false;
        const auto start = static_cast<std::size_t>(box.selectionStart);
        box.text.replace(start, static_cast<std::size_t>(box.selectionLength), 1, key);
        // The caret moves behind the new character, so the next key follows it.
        box.selectionStart += 1;
        box.selectionLength = 0;
        return true;
    }
};

TEST(NumericKeyPress, TypingAnAmount) {
    Typist t;
    EXPECT_TRUE(t.Type('-'));
    for (char k : {'1', '2', '.', '3', '4'}) EXPECT_TRUE(t.Type(k)) << k;
    EXPECT_EQ(t.box.text, "-12.34");
    EXPECT_FALSE(t.Type('5'));  // two decimals already
    EXPECT_FALSE(t.Type('-'));
    EXPECT_FALSE(t.Type('a'));
    EXPECT_FALSE(t.Type('.'));
    t.box.selectionStart = 3;  // "-12|.34"
    EXPECT_FALSE(t.Type('-'));
    EXPECT_TRUE(t.Type('7'));  // digits before the point still go in
    EXPECT_EQ(t.box.text, "-127.34");
    // A digit here would put the sign in the middle: "1-127.34".
    t.box.selectionStart = 0;  // before the sign
    EXPECT_FALSE(t.Type('1'));
    // 8 is the backspace code. It is passed straight to the filter because Type would insert it as
    // a character.
    EXPECT_EQ(NumericKeyPress(t.box, 8, 2, true), 8);
}

TEST(NumericKeyPress, Rules) {
    struct Case {
        const char* text;
        // A maxLength of 0 sets no limit. With 4, "1234" refuses a fifth character, but '5' over
        // the selected "23" is accepted because the result, "154", is shorter.
        int start, length, maxLength;
        char key;
        // With 0 decimals the point itself is refused. Otherwise the fraction that would result
        // counts: '9' over both decimals of "12.34" leaves "12.9" and is accepted.
        int decimals;
        bool allowNegative;
        bool accepted;
    } cases[] = {
        {"", 0, 0, 0, '.', 0, true, false},   // no decimals allowed
        {"", 0, 0, 0, '-', 2, false, false},  // no negatives
        {"", 0, 0, 0, '.', 2, true, true},
        {"123", 0, 0, 0, '.', 2, true, false},  // would leave three decimals
        {"123", 1, 0, 0, '.', 2, true, true},
        {"12345678901234", 14, 0, 0, '5', 2, true, false},  // 15th whole digit
        {"-12345678901234", 15, 0, 0, '5', 2, true, false},
        {"12345678901234.", 15, 0, 0, '5', 2, true, true},  // after the point
        {"12345678901234.5", 16, 0, 0, '6', 2, true, true},
        {"12345678901234.56", 17, 0, 0, '7', 2, true, false},
        {"1234567890123", 13, 0, 0, '4', 2, true, true},  // 14th whole digit
        {"1.25", 2, 0, 0, '3', 2, true, false},           // just after a full point
        {"1.25", 1, 0, 0, '3', 2, true, true},            // just before it
        {"12.34", 0, 5, 0, '9', 2, true, true},           // over a selection
        {"12.34", 3, 2, 0, '9', 2, true, true},           // "12.|" + selection
        {"-5", 0, 1, 0, '-', 2, true, true},              // replaces the sign
        {"5", 0, 0, 0, '-', 2, true, true},               // a leading minus
        {"5", 1, 0, 0, '-', 2, true, false},              // a minus after a digit
        {"-5", 0, 0, 0, '-', 2, true, false},             // a second minus
        {"1234", 4, 0, 4, '5', 2, true, false},           // full box
        {"1234", 0, 0, 4, '-', 2, true, false},
        {"1234", 1, 2, 4, '5', 2, true, true},
        {"1234", 4, 0, 4, '\b', 2, true, true},
        {"12", 2, 0, 0, '\r', 2, true, false},
        {"12", 99, -3, 0, '3', 2, true, true},  // out-of-range caret clamped
    };
    for (const auto& c : cases) {
        AmountBox box{c.text, c.start, c.length, c.maxLength};
        const int result = NumericKeyPress(box, c.key, c.decimals, c.allowNegative);
        EXPECT_EQ(result != 0, c.accepted) << c.text << " key " << c.key << " at " << c.start;
        if (result != 0) {
            // An accepted key comes back unchanged.
            EXPECT_EQ(result, c.key);
        }
    }
}

}  // namespace
}  // namespace kv
