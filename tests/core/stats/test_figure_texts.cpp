// The texts and colours a statistics window keeps by label name and index.
#include <gtest/gtest.h>

#include "stats/figure_texts.h"

namespace kv {
namespace {

TEST(FigureTextsTest, EachLabelAndIndexKeepsItsOwnTextAndColour) {
    FigureTexts texts;
    texts.Set("lblBets", 1, "12");
    texts.SetColour("lblBets", 1, 0xFF0000);
    texts.Set("lblBets", 2, "-3");
    texts.SetColour("lblBets", 2, 0x0000FF);
    texts.Set("lblWon", 1, "7.5");            // a text without a colour
    texts.SetColour("lblLost", 4, 0x00FF00);  // a colour without a text
    texts.SetColour("lblWon", 0, 1);
    struct Case {
        const char* label;
        int index;
        const char* text;
        std::int32_t colour;
        // clang-format off
    } cases[] = {
        {"lblBets", 1, "12", 0xFF0000}, {"lblBets", 2, "-3", 0x0000FF}, {"lblWon", 1, "7.5", 0},
        {"lblLost", 4, "", 0x00FF00},   {"lblWon", 0, "", 1},             {"lblBets", 3, "", 0},
        {"lblNone", 1, "", 0},          {"lblbets", 1, "", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(texts.Get(c.label, c.index), c.text) << c.label << "(" << c.index << ")";
        EXPECT_EQ(texts.Colour(c.label, c.index), c.colour) << c.label << "(" << c.index << ")";
    }
    // Writing the text again keeps the colour, and the colour again keeps the text.
    texts.Set("lblBets", 1, "13");
    texts.SetColour("lblWon", 1, 0x123456);
    EXPECT_EQ(texts.Colour("lblBets", 1), 0xFF0000);
    EXPECT_EQ(texts.Get("lblBets", 1), "13");
    EXPECT_EQ(texts.Get("lblWon", 1), "7.5");
    EXPECT_EQ(texts.Colour("lblWon", 1), 0x123456);
}

}  // namespace
}  // namespace kv
