// The eight table looks: every colour, texture and spotlight, the blue jeans look being
// the start-up look, and the window backgrounds never touched.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "config/table_colours.h"
#include "config/table_presets.h"
#include "state/defaults.h"
#include "state/game_state.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

// Applies the table looks one after another to a game state filled with marker values, then
// compares colours, textures and spotlight with a table of expected values. Expected colours are
// written as RRGGBB while the state keeps red in the low byte, so they pass through a conversion
// that swaps the outer bytes: 0x1B784A becomes 0x4A781B. The markers have to be written before a
// look is applied, because a value left by the previous look could pass for a fresh write. The
// start-up look is checked a second way, against a snapshot of what the start-up routine writes.
std::int32_t FromHex(std::uint32_t rrggbb) {
    return static_cast<std::int32_t>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) |
                                     ((rrggbb & 0xFF) << 16));
}

// One expected look. Items 46 and 47 have no place here because a look must leave them alone; the
// test checks them against their markers instead.
struct PresetCase {
    int preset;
    std::array<std::uint32_t, 18> items;  // items 0 to 16, then 48
    std::uint32_t betAreas;               // items 17 to 45 but the exceptions
    // Item number and colour pairs that override betAreas. In the hot chocolate row item 23 is
    // 0xFFFF00 and item 27 black, while the rest of 17 to 45 stay 0xFFFFFF.
    std::vector<std::pair<int, std::uint32_t>> exceptions;
    std::array<int, 5> textures;
    int spotlight;
};

// Rows are filled by position, so a field inserted into the middle of PresetCase shifts the values
// of these rows.
const PresetCase kCases[] = {
    {kPresetTraditionalGreen,
     {0x1B784A, 0xFFFFFF, 0xFFBB77, 0x773C00, 0x696969, 0xFF0000, 0xFFFFFF, 0xFF0000, 0xFFFFFF,
      0xFF0000, 0x000000, 0xFFFF00, 0x000000, 0xFFBB77, 0xFFBB77, 0x000000, 0x000000, 0x1B784A},
     0xFFFFFF,
     {},
     {8, 0, 6, 6, 0},
     0},
    {kPresetBurgundy,
     {0x444400, 0xFFFFFF, 0xFFBB77, 0x773C00, 0x00BBBB, 0x0000FF, 0xFFFFFF, 0x0000FF, 0xFFFFFF,
      0x0000FF, 0xFFFFFF, 0x00FF00, 0x000000, 0xFFFF00, 0xFFFF00, 0xFFFFFF, 0xFFFFFF, 0x9B0021},
     0xFFFFFF,
     {},
     {13, 0, 6, 6, 8},
     1},
    {kPresetHotChocolate,
     {0x522300, 0x000000, 0xC58C5C, 0x000000, 0x7D6542, 0xFFFF00, 0x000000, 0xFFFF00, 0x000000,
      0xFF0000, 0x000000, 0xFFFF00, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0x522300},
     0xFFFFFF,
     {{23, 0xFFFF00}, {27, 0x000000}},
     {0, 0, 0, 0, 8},
     1},
    {kPresetOak,
     {0xFFB366, 0x331A00, 0xA06529, 0x000000, 0xB4B464, 0xAA5500, 0xFFFFFF, 0xAA5500, 0xFFFFFF,
      0xFF0000, 0x000000, 0xFFFF00, 0x000000, 0x663300, 0x663300, 0x000000, 0x000000, 0xFFB366},
     0xFFFFFF,
     {{23, 0xFFFF11}, {27, 0x663300}},
     {6, 0, 6, 6, 8},
     0},
    {kPresetSunrise,
     {0xFF8000, 0x000000, 0xFF0000, 0x000000, 0xFF5555, 0xFF0000, 0xFFFFFF, 0xFF0000, 0xFFFFFF,
      0xFF0086, 0xFFFFFF, 0x777700, 0xFFFFFF, 0xFF0086, 0xFF0086, 0x000000, 0x000000, 0xFF8000},
     0x000000,
     {{23, 0x0000FF},
      {25, 0x990000},
      {26, 0x004277},
      {27, 0x004277},
      {28, 0x008888},
      {31, 0xFFFFFF},
      {32, 0xFFFFFF},
      {43, 0xFF0000},
      {45, 0x0000FF}},
     {0, 0, 6, 6, 0},
     2},
    {kPresetBlueVelvet,
     {0x2E71B9, 0xFFFFFF, 0x7F7F7F, 0x000000, 0xFFFFFF, 0xFF0000, 0x000000, 0xFF0000, 0x000000,
      0xFF0000, 0x000000, 0xFFFF00, 0x000000, 0x00FFFF, 0x00FFFF, 0x000000, 0x000000, 0x2E71B9},
     0xFFFFFF,
     {{23, 0xFFFF00}, {25, 0xFF0000}, {26, 0x000000}, {27, 0x000000}, {43, 0xFFFF00}},
     {8, 0, 6, 0, 2},
     0},
    // The blue jeans look is the start-up look, whose floor is RGB(72, 156, 225).
    {kPresetBlueJeans,
     {0x003880, 0xFFFFFF, 0xFFBB77, 0x000000, 0x489CE1, 0xFF0000, 0xFFFFFF, 0xFF0000, 0xFFFFFF,
      0xFF0000, 0x000000, 0xFFFF00, 0x000000, 0xFFBB77, 0xFFBB77, 0x000000, 0x000000, 0x003880},
     0xFFFFFF,
     {},
     {0, 0, 6, 6, 0},
     1},
    {kPresetBlackLight,
     {0x000000, 0xFF00FF, 0xFF0086, 0x77003F, 0x000000, 0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000,
      0xDD0000, 0x000000, 0x888800, 0x000000, 0xFF0086, 0xFF0086, 0x990000, 0x990000, 0x000000},
     0x7500CC,
     {{23, 0x0000FF},
      {25, 0x990000},
      {26, 0x004277},
      {27, 0x004277},
      {28, 0x008888},
      {31, 0x8000DD},
      {32, 0x8000DD}},
     {0, 0, 8, 8, 0},
     0},
};

class TablePresetsTest : public FreshGame {
protected:
    // Every colour set to a value no look uses, the window backgrounds included.
    void Scramble() {
        GameState& g = gs();
        // The markers run from 0x123456 to 0x123486, one per item, so a colour copied from a
        // neighbouring item shows as well as one never written.
        for (int i = 0; i <= 48; ++i) g.ColorTable(i) = 0x123456 + i;
        for (int i = 0; i <= 4; ++i) g.Textures(i) = 15;
        g.Spotlight = 3;
    }
};

TEST_F(TablePresetsTest, EveryLookWritesItsColoursTexturesAndSpotlight) {
    for (const PresetCase& c : kCases) {
        SCOPED_TRACE(c.preset);
        // Needed for each look: item 1 is white in both of the first two, so without new markers
        // the second could skip it unnoticed.
        Scramble();
        ASSERT_TRUE(ApplyTablePreset(c.preset));
        const GameState& g = gs();
        for (int item = 0; item <= 16; ++item)
            EXPECT_EQ(g.ColorTable(item), FromHex(c.items[item])) << item;
        // Index 17 of the array is item 48; the index equals the item number only up to 16.
        EXPECT_EQ(g.ColorTable(48), FromHex(c.items[17]));
        for (int item = 17; item <= 45; ++item) {
            std::uint32_t expected = c.betAreas;
            for (const auto& [at, colour] : c.exceptions)
                if (at == item) expected = colour;
            EXPECT_EQ(g.ColorTable(item), FromHex(expected)) << item;
        }
        for (int i = 0; i <= 4; ++i)
            EXPECT_EQ(g.Textures(i), c.textures[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(g.Spotlight, c.spotlight);
        EXPECT_EQ(g.ColorTable(46), 0x123456 + 46);
        EXPECT_EQ(g.ColorTable(47), 0x123456 + 47);
    }
}

TEST_F(TablePresetsTest, BlueJeansIsTheStartUpLook) {
    GameState& g = gs();
    SetTableBlueJeans();
    std::array<std::int32_t, 49> startUp{};
    // The snapshot must be taken before Scramble overwrites the start-up colours.
    for (int i = 0; i <= 48; ++i) startUp[static_cast<std::size_t>(i)] = g.ColorTable(i);
    Scramble();
    ASSERT_TRUE(ApplyTablePreset(kPresetBlueJeans));
    for (int i = 0; i <= 45; ++i)
        EXPECT_EQ(g.ColorTable(i), startUp[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(g.ColorTable(48), startUp[48]);
    // A literal value, because the comparison with the snapshot would also pass if both routines
    // wrote the same wrong floor of colours.
    EXPECT_EQ(g.ColorTable(0), FromHex(0x003880));
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(g.Textures(i), (std::array<int, 5>{0, 0, 6, 6, 0})[static_cast<std::size_t>(i)]);
    EXPECT_EQ(g.Spotlight, 1);
    EXPECT_EQ(g.ColorTable(46), 0x123456 + 46);
    EXPECT_EQ(g.ColorTable(47), 0x123456 + 47);
}

TEST_F(TablePresetsTest, ANumberOutsideTheMenuChangesNothing) {
    // The markers serve as the baseline: a single write by a refused number shows in the loop
    // below.
    Scramble();
    for (int preset : {-1, 8}) EXPECT_FALSE(ApplyTablePreset(preset));  // the menu holds 0 to 7
    for (int i = 0; i <= 48; ++i) EXPECT_EQ(gs().ColorTable(i), 0x123456 + i);
    EXPECT_EQ(gs().Spotlight, 3);
}

}  // namespace
}  // namespace kv::test
