/*
 * Applies one of the built-in table looks to the shared game state. Each look is a row of kLooks,
 * found by its preset number, and ApplyTablePreset writes it in layers: the first items, one
 * colour for all bet areas, then the few areas that differ. Blue jeans takes another path, through
 * SetTableBlueJeans. Colours are written in the table as RRGGBB and pass through Hex on their way
 * into ColorTable.
 */
#include "config/table_presets.h"

#include "config/table_colours.h"
#include "state/game_state.h"

namespace kv {
namespace {

// A colour written as 0xRRGGBB, stored with red in the lowest byte.
constexpr std::int32_t Hex(std::uint32_t rrggbb) {
    // Swaps the outer bytes and leaves green in place: 0x1B784A is stored as 0x4A781B.
    return static_cast<std::int32_t>(((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) |
                                     ((rrggbb & 0xFF) << 16));
}

// A bet area whose colour differs from the look's betAreas.
struct Exception {
    int item;
    std::uint32_t colour;
};

// The rows of kLooks are filled by position, so a change in the order of these fields has to be
// made in every row too.
struct Look {
    std::array<std::uint32_t, 17> firstItems;  // items 0 to 16
    std::uint32_t feltInside;                  // item 48
    std::uint32_t betAreas;                    // items 17 to 45
    std::array<Exception, 9> exceptions;       // item 0 ends the list
    std::array<std::int32_t, 5> textures;
    std::int32_t spotlight;
};

// Every look but blue jeans, which is the start-up look itself.
const Look kLooks[kTablePresets] = {
    {{0x1B784A, 0xFFFFFF, 0xFFBB77, 0x773C00, 0x696969, 0xFF0000, 0xFFFFFF, 0xFF0000, 0xFFFFFF,
      0xFF0000, 0x000000, 0xFFFF00, 0x000000, 0xFFBB77, 0xFFBB77, 0x000000, 0x000000},
     0x1B784A,
     0xFFFFFF,
     {},
     {8, 0, 6, 6, 0},
     0},
    {{0x444400, 0xFFFFFF, 0xFFBB77, 0x773C00, 0x00BBBB, 0x0000FF, 0xFFFFFF, 0x0000FF, 0xFFFFFF,
      0x0000FF, 0xFFFFFF, 0x00FF00, 0x000000, 0xFFFF00, 0xFFFF00, 0xFFFFFF, 0xFFFFFF},
     0x9B0021,
     0xFFFFFF,
     {},
     {13, 0, 6, 6, 8},
     1},
    {{0x522300, 0x000000, 0xC58C5C, 0x000000, 0x7D6542, 0xFFFF00, 0x000000, 0xFFFF00, 0x000000,
      0xFF0000, 0x000000, 0xFFFF00, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000},
     0x522300,
     0xFFFFFF,
     {{{23, 0xFFFF00}, {27, 0x000000}}},
     {0, 0, 0, 0, 8},
     1},
    {{0xFFB366, 0x331A00, 0xA06529, 0x000000, 0xB4B464, 0xAA5500, 0xFFFFFF, 0xAA5500, 0xFFFFFF,
      0xFF0000, 0x000000, 0xFFFF00, 0x000000, 0x663300, 0x663300, 0x000000, 0x000000},
     0xFFB366,
     0xFFFFFF,
     {{{23, 0xFFFF11}, {27, 0x663300}}},
     {6, 0, 6, 6, 8},
     0},
    {{0xFF8000, 0x000000, 0xFF0000, 0x000000, 0xFF5555, 0xFF0000, 0xFFFFFF, 0xFF0000, 0xFFFFFF,
      0xFF0086, 0xFFFFFF, 0x777700, 0xFFFFFF, 0xFF0086, 0xFF0086, 0x000000, 0x000000},
     0xFF8000,
     0x000000,
     {{{23, 0x0000FF},
       {25, 0x990000},
       {26, 0x004277},
       {27, 0x004277},
       {28, 0x008888},
       {31, 0xFFFFFF},
       {32, 0xFFFFFF},
       {43, 0xFF0000},
       {45, 0x0000FF}}},
     {0, 0, 6, 6, 0},
     2},
    {{0x2E71B9, 0xFFFFFF, 0x7F7F7F, 0x000000, 0xFFFFFF, 0xFF0000, 0x000000, 0xFF0000, 0x000000,
      0xFF0000, 0x000000, 0xFFFF00, 0x000000, 0x00FFFF, 0x00FFFF, 0x000000, 0x000000},
     0x2E71B9,
     0xFFFFFF,
     {{{23, 0xFFFF00}, {25, 0xFF0000}, {26, 0x000000}, {27, 0x000000}, {43, 0xFFFF00}}},
     {8, 0, 6, 0, 2},
     0},
    {},
    {{0x000000, 0xFF00FF, 0xFF0086, 0x77003F, 0x000000, 0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000,
      0xDD0000, 0x000000, 0x888800, 0x000000, 0xFF0086, 0xFF0086, 0x990000, 0x990000},
     0x000000,
     0x7500CC,
     {{{23, 0x0000FF},
       {25, 0x990000},
       {26, 0x004277},
       {27, 0x004277},
       {28, 0x008888},
       {31, 0x8000DD},
       {32, 0x8000DD}}},
     {0, 0, 8, 8, 0},
     0},
};

}  // namespace

// An unknown preset returns false before anything is written. Items 46 and 47 are left alone on
// either path.
bool ApplyTablePreset(int preset) {
    if (preset < 0 || preset >= kTablePresets) return false;
    // Handled before kLooks is read, as the table holds no colours for this look.
    if (preset == kPresetBlueJeans) {
        SetTableBlueJeans();
        return true;
    }
    GameState& g = gs();
    const Look& look = kLooks[preset];
    for (int item = 0; item <= 16; ++item)
        g.ColorTable(item) = Hex(look.firstItems[static_cast<std::size_t>(item)]);
    for (int item = 17; item <= 45; ++item) g.ColorTable(item) = Hex(look.betAreas);
    // Must run after the loop above, which would otherwise paint over these colours. Unused slots
    // are zero-filled and skipped by their item 0, so item 0 itself cannot be given as an
    // exception. In the fifth look all areas first turn black, then item 23 becomes blue.
    for (const Exception& e : look.exceptions) {
        if (e.item != 0) g.ColorTable(e.item) = Hex(e.colour);
    }
    g.ColorTable(48) = Hex(look.feltInside);
    for (int i = 0; i <= 4; ++i) g.Textures(i) = look.textures[static_cast<std::size_t>(i)];
    g.Spotlight = look.spotlight;
    return true;
}

}  // namespace kv
