// The blue jeans table: the default colours of the table, its dice and the windows.
#include <gtest/gtest.h>

#include "config/table_colours.h"
#include "state_fixture.h"

namespace kv {
namespace {

using TableColours = test::FreshGame;

constexpr int BgrValue(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Every item with its default, the textures and the spotlight; the two window backgrounds
// keep what they held.
TEST_F(TableColours, BlueJeansSetsEveryItemButTheWindowBackgrounds) {
    GameState& g = gs();
    for (int item = 0; item <= 48; ++item) g.ColorTable(item) = BgrValue(1, 2, 3) + item;
    for (int i = 0; i <= 4; ++i) g.Textures(i) = 9;
    g.Spotlight = 3;
    const int white = BgrValue(255, 255, 255);
    const int black = 0;
    const int red = BgrValue(255, 0, 0);
    const int rail = BgrValue(255, 187, 119);
    const int expected[49] = {
        BgrValue(0, 56, 128),
        white,
        rail,
        black,
        BgrValue(72, 156, 225),  // felt, lines, rails, floor
        red,
        white,
        red,
        white,  // die 1, pips, die 2, pips
        red,
        black,
        BgrValue(255, 255, 0),
        black,  // hardway and prop dice
        rail,
        rail,
        black,
        black,  // Passline, Come, Don't Pass, Don't Come
        white,
        white,
        white,
        white,
        white,
        white,  // points 4 to 10
        white,
        white,
        white,
        white,
        white,
        white,
        white,
        white,
        white,
        white,
        white,
        white,  // 23 to 34
        white,
        white,
        white,
        white,
        white,
        white,  // 35 to 40
        white,
        white,
        white,
        white,
        white,  // 41 to 45
        BgrValue(1, 2, 3) + 46,
        BgrValue(1, 2, 3) + 47,  // window backgrounds: kept
        BgrValue(0, 56, 128),    // felt inside the bet areas
    };
    SetTableBlueJeans();
    for (int item = 0; item <= 48; ++item)
        EXPECT_EQ(g.ColorTable(item), expected[item]) << "item " << item;
    const int textures[5] = {0, 0, 6, 6, 0};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(g.Textures(i), textures[i]) << i;
    EXPECT_EQ(g.Spotlight, 1);
    // In the table's hexadecimal notation.
    EXPECT_EQ(g.ColorTable(0), 0x803800);
    EXPECT_EQ(g.ColorTable(2), 0x77BBFF);
    EXPECT_EQ(g.ColorTable(4), 0xE19C48);
}

}  // namespace
}  // namespace kv
