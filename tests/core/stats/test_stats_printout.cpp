// The common parts of the statistics printouts: the 16-colour palette, the date line,
// how a number prints and the colour of the page heading.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ports/recording_print_device.h"
#include "state_fixture.h"
#include "stats/stats_printout.h"

namespace kv::test {
namespace {

// Checks the texts and colours the printouts share by calling the formatting functions on fixed
// inputs and, for the page heading, by drawing on a recording device and reading back what was
// drawn. Colours are single numbers with red in the low byte: full red is 255, while the dark blue
// of index 1 is 128 * 65536 = 8388608. The date and number checks mostly compare whole strings, so
// padding and blanks count as much as digits.
constexpr std::uint32_t PaletteRgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r + 256 * g + 65536 * b;
}

TEST(StatsPrintoutPaletteTest, EveryIndexAndBlackOutsideThem) {
    // clang-format off
    const std::uint32_t palette[16] = {
        PaletteRgb(0, 0, 0),       PaletteRgb(0, 0, 128),     PaletteRgb(0, 128, 0),   PaletteRgb(0, 128, 128),
        PaletteRgb(128, 0, 0),     PaletteRgb(128, 0, 128),   PaletteRgb(128, 128, 0), PaletteRgb(192, 192, 192),
        PaletteRgb(128, 128, 128), PaletteRgb(0, 0, 255),     PaletteRgb(0, 255, 0),   PaletteRgb(0, 255, 255),
        PaletteRgb(255, 0, 0),     PaletteRgb(255, 0, 255),   PaletteRgb(255, 255, 0), PaletteRgb(255, 255, 255),
    };
    // clang-format on
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ(PrintPaletteColour(index), palette[index]) << index;
    // -1 and 16 lie right outside the range. The far indexes would show a wrap: 1000 % 16 = 8 is
    // grey, not black.
    for (const int index : {-1, 16, 17, -100, 1000})
        EXPECT_EQ(PrintPaletteColour(index), 0u) << index;
}

TEST(StatsPrintoutDateTest, DayMonthNameTwoDigitYearAndTheTime) {
    const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        LocalDateTime now;
        now.year = 2025;
        now.month = month;
        now.day = 16;
        now.hour = 14;
        now.minute = 5;
        now.second = 9;
        EXPECT_EQ(PrintDateTime(now), std::string("16-") + months[month - 1] + "-25, 14:05:09")
            << month;
    }
    // Single-digit fields are padded to two digits, and the year keeps its last two: 2107 gives
    // 07, just as 2007 would.
    struct Case {
        int year, day, hour, minute, second;
        const char* text;
    } cases[] = {{2000, 1, 0, 0, 0, "01-Mar-00, 00:00:00"},
                 {1999, 31, 23, 59, 59, "31-Mar-99, 23:59:59"},
                 {2107, 9, 7, 8, 6, "09-Mar-07, 07:08:06"}};
    for (const Case& c : cases) {
        LocalDateTime now;
        now.year = c.year;
        now.month = 3;
        now.day = c.day;
        now.hour = c.hour;
        now.minute = c.minute;
        now.second = c.second;
        EXPECT_EQ(PrintDateTime(now), c.text);
    }
    // A clock that gives no month of the year still prints a well-formed line.
    for (const int month : {0, 13, -1, 99}) {
        // The time fields stay at their defaults, so the pattern also needs them to start at zero.
        // The month may be any capital followed by two small letters.
        LocalDateTime now;
        now.year = 2025;
        now.month = month;
        now.day = 16;
        EXPECT_TRUE(
            std::regex_match(PrintDateTime(now), std::regex(R"(16-[A-Z][a-z]{2}-25, 00:00:00)")))
            << month << ": " << PrintDateTime(now);
    }
}

// Zero takes the blank, not a sign, and large values get no thousands separator.
TEST(StatsPrintoutNumberTest, ABlankOrTheSignBeforeTheDigitsAndABlankAfter) {
    const std::pair<long long, const char*> cases[] = {{0, " 0 "},        {7, " 7 "},
                                                       {200, " 200 "},    {-1, "-1 "},
                                                       {-1234, "-1234 "}, {1234567, " 1234567 "}};
    for (const auto& [value, text] : cases) EXPECT_EQ(PrintedNumber(value), text) << value;
}

TEST(StatsPrintoutHeadingTest, TheHeadingPrintsBlackWhateverColourWasLeft) {
    RecordingPrintDevice printer;
    // Index 12 is full red, so a heading that merely kept the pen it found would fail.
    printer.SetForeColor(PrintPaletteColour(12));
    PrintPageHeading(printer, "Kestrova Summary", PrintHeading{"17-Dec-26, 16:05:09", "", 9});
    for (const char* text : {"Kestrova Summary", "17-Dec-26, 16:05:09", "Game file:  untitled"}) {
        const PrintOp* op = printer.FindText(text);
        // A missing text ends the test here, before op is dereferenced.
        ASSERT_NE(op, nullptr) << text;
        EXPECT_EQ(op->pen.color, kPrintBlack) << text;
    }
}

}  // namespace
}  // namespace kv::test
