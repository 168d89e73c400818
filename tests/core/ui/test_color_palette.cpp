/*
 * Checks the colour palette: its bars, slots, swatches and defaults, the captions, and the colour
 * grid. A ColorPalette is built for a target number from 1 to 5, and its changes are written
 * straight through to the shared game state, so the tests compare the object with gs() after each
 * step. The fixture resets that state, loads the defaults and counts the redraws asked for through
 * a seam. The caption and grid tests call free functions and need no fixture.
 */
#include <gtest/gtest.h>

#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "ui/color_palette.h"

namespace kv {
namespace {

// Red is in the low byte, then green, then blue: Rgb(1, 2, 3) is 1 + 512 + 196608 = 197121.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class Palette : public ::testing::Test {
public:
    void SetUp() override {
        ResetGameState();
        hooks() = GameHooks{};
        SetDefaults();
        paletteSeams() = PaletteSeams{};
        // The seam holds a pointer to this fixture, so TearDown has to clear it before the fixture
        // is destroyed.
        paletteSeams().DrawRollPadButtons = [this] { ++redraws; };
    }
    void TearDown() override {
        paletteSeams() = PaletteSeams{};
        hooks() = GameHooks{};
    }
    int redraws = 0;
};

TEST_F(Palette, CtrlLinksTheBars) {
    // Set before the palette is built, because the bars take their start values from the stored
    // colour.
    gs().RYONColors(0) = Rgb(100, 250, 5);
    ColorPalette p(1);
    EXPECT_EQ(p.Bars(), (std::array<int, 3>{100, 250, 5}));
    ASSERT_TRUE(p.BarChanged(0, 110, true));
    // Red moved by +10, so green and blue move by +10 too: 250 + 10 is held at 255, and 5 + 10
    // gives 15.
    EXPECT_EQ(p.Bars(), (std::array<int, 3>{110, 255, 15}));
    EXPECT_EQ(gs().RYONColors(0), Rgb(110, 255, 15));
    // Blue moves red, then green.
    p.BarChanged(2, 5, true);
    // Blue moved from 15 to 5, so the others lose 10. Green falls from the held 255 to 245; the 5
    // cut off earlier does not come back.
    EXPECT_EQ(p.Bars(), (std::array<int, 3>{100, 245, 5}));
    // Without Ctrl only the moved bar changes.
    p.BarChanged(1, 0, false);
    EXPECT_EQ(p.Bars(), (std::array<int, 3>{100, 0, 5}));
    // One redraw for each of the three bar changes, with or without Ctrl.
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(gs().GameChanged, -1);
    EXPECT_EQ(p.RgbLabel(0), "Red 100    Green 0    Blue 5");
}

TEST_F(Palette, SetAllSwatchesAndDefaults) {
    ColorPalette p(1);
    // With "set all" selected, a bar change goes to all six slots, which end up with the same
    // colour.
    p.SelectSlot(ColorPalette::kSetAll);
    p.BarChanged(0, 7, false);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(p.Slots()[s], p.Slots()[0]);
    EXPECT_EQ(p.Bars()[0], 7);

    gs().RYONColors(3) = Rgb(1, 2, 3);
    // A second palette, built after colour 3 was changed. Clicking swatch 3 copies that colour
    // into the selected slot 1 and does not move the selection to 3.
    ColorPalette q(1);
    q.SelectSlot(1);
    q.SwatchClicked(3);
    EXPECT_EQ(q.Slots()[1], Rgb(1, 2, 3));
    EXPECT_EQ(q.Selected(), 1);
    EXPECT_EQ(gs().RYONColors(1), Rgb(1, 2, 3));

    q.SelectSlot(2);
    q.PickColour(Rgb(9, 9, 9));
    q.LoadDefaults();
    EXPECT_EQ(q.Slots()[2], Rgb(255, 255, 0));
    EXPECT_EQ(q.Slots()[1], Rgb(1, 2, 3));  // only the selected slot
    // With "set all", each slot goes back to its own default, not to one shared colour: slot 1 to
    // green, slot 5 to red.
    q.SelectSlot(ColorPalette::kSetAll);
    q.LoadDefaults();
    EXPECT_EQ(q.Slots()[1], Rgb(0, 255, 0));
    EXPECT_EQ(gs().RYONColors(5), Rgb(255, 0, 0));
}

// Default on a roll totals window's background: the preview, the bars and the label all
// go to black.
TEST_F(Palette, DefaultTurnsTheBackgroundPreviewBlack) {
    ColorPalette p(4);
    p.PickColour(Rgb(12, 34, 56));
    ASSERT_EQ(p.Preview(), Rgb(12, 34, 56));
    p.LoadDefaults();
    EXPECT_EQ(p.Preview(), 0);
    EXPECT_EQ(p.Bars(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(p.RgbLabel(0), "Red 0    Green 0    Blue 0");
}

TEST_F(Palette, DiceRollFilesColoursTakeTheirContrast) {
    ColorPalette p(2);
    p.SelectSlot(4);
    p.PickColour(Rgb(0, 0, 80));
    // Row 0 holds the colour picked, and row 1 the contrast worked out for it: white on this dark
    // blue.
    EXPECT_EQ(gs().RollTotalColors(0, 4), Rgb(0, 0, 80));
    EXPECT_EQ(gs().RollTotalColors(1, 4), 0xFFFFFF);
}

TEST_F(Palette, OpeningWithoutAChangeLeavesTheGameUnchanged) {
    ColorPalette p(1);
    // Building a palette must not count as an edit; only a change of colour sets GameChanged.
    EXPECT_EQ(gs().GameChanged, 0);
    EXPECT_FALSE(PaletteTargetAvailable(3));  // no statistics window asked
    EXPECT_TRUE(PaletteTargetAvailable(2));
}

TEST(PaletteCaptions, ByLanguageAndSlot) {
    const struct {
        LanguageId language;
        const char* setAll;
        const char* defaults;
        const char* ok;
        // clang-format off
    } cases[] = {
        {0, "&Set all", "&Default", "&OK"},        {1, "&Todos", "&Defecto", "&OK"},
        {2, "&Alle", "&Standard", "&OK"},          {3, "&Tous", "Par &défaut", "&OK"},
        {4, "&Tüm", "&Varsayilan", "&Tamam"},      {5, "&Imposta tutto", "&Predefinito", "&OK"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const std::optional<PaletteCaptions> captions = PaletteCaptionsFor(c.language);
        ASSERT_TRUE(captions.has_value());
        EXPECT_EQ(captions->setAll, c.setAll);
        EXPECT_EQ(captions->defaults, c.defaults);
        EXPECT_EQ(captions->ok, c.ok);
    }
    for (LanguageId language : {-1, 6}) EXPECT_FALSE(PaletteCaptionsFor(language).has_value());
}

TEST_F(Palette, SlotCaptionsOfEachTarget) {
    // The first three targets name their slots by dice totals. The leading spaces are part of the
    // captions, and each pair adds up to 14.
    const std::array<std::string, 6> groups = {" 2, 12", " 3, 11", " 4, 10",
                                               " 5, 9",  " 6, 8",  " 7"};
    EXPECT_EQ(ColorPalette(1).SlotCaptions(), groups);
    EXPECT_EQ(ColorPalette(2).SlotCaptions(), groups);
    EXPECT_EQ(ColorPalette(3).SlotCaptions(), groups);
    EXPECT_EQ(ColorPalette(5).SlotCaptions(),
              (std::array<std::string, 6>{" background", " plot", " refline1", " refline2",
                                          " over avg", " under avg"}));
    // Target 4 has a single colour, so there are no slots to choose between.
    EXPECT_FALSE(ColorPalette(4).SlotsShown());
}

// The thirteen columns: their pure hue in row 15, mixed towards white above and
// darkened below.
TEST(PaletteGrid, EveryColumnsHue) {
    // clang-format off
    const std::int32_t hues[13] = {Rgb(255, 0, 0),   Rgb(255, 128, 0), Rgb(255, 255, 0),
                                   Rgb(179, 255, 0), Rgb(0, 255, 0),   Rgb(0, 255, 96),
                                   Rgb(0, 255, 255), Rgb(0, 140, 255), Rgb(0, 0, 255),
                                   Rgb(147, 0, 255), Rgb(255, 0, 255), Rgb(255, 0, 134),
                                   Rgb(127, 127, 127)};
    // clang-format on
    for (int column = 0; column < 13; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(PaletteGridColour(column, 15), hues[column]);
        EXPECT_EQ(PaletteGridColour(column, 0), Rgb(255, 255, 255));
        EXPECT_EQ(PaletteGridColour(column, 30), Rgb(0, 0, 0));
    }
    // c + (255 - c) * (15 - k) / 15 above, c * (30 - k) / 15 below.
    EXPECT_EQ(PaletteGridColour(1, 10), Rgb(255, 128 + 127 * 5 / 15, 0 + 255 * 5 / 15));
    EXPECT_EQ(PaletteGridColour(7, 20), Rgb(0, 140 * 10 / 15, 255 * 10 / 15));
}

TEST(PaletteGrid, RowsFromWhiteThroughTheHueToBlack) {
    EXPECT_EQ(PaletteGridColour(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(PaletteGridColour(0, 15), Rgb(255, 0, 0));
    EXPECT_EQ(PaletteGridColour(0, 30), Rgb(0, 0, 0));
    EXPECT_EQ(PaletteGridColour(7, 15), Rgb(0, 140, 255));
    EXPECT_EQ(PaletteGridColour(12, 15), Rgb(127, 127, 127));
    // Pixels map to grid cells: the top left one is white and (168, 189) is black. Rows 0 and 30
    // look the same in every column, so these two checks fix the row but not the column.
    EXPECT_EQ(PalettePixel(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(PalettePixel(168, 189), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace kv
