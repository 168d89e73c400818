#include <gtest/gtest.h>

#include "state/defaults.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/color_palette.h"
#include "ui/reload_open_forms.h"

namespace kv {
namespace {

constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class Palette : public ::testing::Test {
public:
    void SetUp() override {
        ResetGameState();
        hooks() = GameHooks{};
        SetDefaults();
        InstallUiHooks();
        paletteSeams() = PaletteSeams{};
        paletteSeams().DrawRollPadButtons = [this] { ++redraws; };
    }
    void TearDown() override {
        paletteSeams() = PaletteSeams{};
        hooks() = GameHooks{};
    }
    int redraws = 0;
};

TEST_F(Palette, CtrlLinksTheBars) {
    gs().RYONColors(0) = Rgb(100, 250, 5);
    ColorPalette p(1);
    EXPECT_EQ(p.Bars(), (std::array<int, 3>{100, 250, 5}));
    ASSERT_TRUE(p.BarChanged(0, 110, true));
    EXPECT_EQ(p.Bars(), (std::array<int, 3>{110, 255, 15}));
    EXPECT_EQ(gs().RYONColors(0), Rgb(110, 255, 15));
    // Blue moves red, then green.
    p.BarChanged(2, 5, true);
    EXPECT_EQ(p.Bars(), (std::array<int, 3>{100, 245, 5}));
    // Without Ctrl only the moved bar changes.
    p.BarChanged(1, 0, false);
    EXPECT_EQ(p.Bars(), (std::array<int, 3>{100, 0, 5}));
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(gs().GameChanged, -1);
    EXPECT_EQ(p.RgbLabel(0), "Red 100    Green 0    Blue 5");
}

TEST_F(Palette, SetAllSwatchesAndDefaults) {
    ColorPalette p(1);
    p.SelectSlot(ColorPalette::kSetAll);
    p.BarChanged(0, 7, false);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(p.Slots()[s], p.Slots()[0]);
    EXPECT_EQ(p.Bars()[0], 7);

    gs().RYONColors(3) = Rgb(1, 2, 3);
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
    q.SelectSlot(ColorPalette::kSetAll);
    q.LoadDefaults();
    EXPECT_EQ(q.Slots()[1], Rgb(0, 255, 0));
    EXPECT_EQ(gs().RYONColors(5), Rgb(255, 0, 0));
}

TEST_F(Palette, DiceRollFilesColoursTakeTheirContrast) {
    ColorPalette p(2);
    p.SelectSlot(4);
    p.PickColour(Rgb(0, 0, 80));
    EXPECT_EQ(gs().RollTotalColors(0, 4), Rgb(0, 0, 80));
    EXPECT_EQ(gs().RollTotalColors(1, 4), 0xFFFFFF);
}

TEST_F(Palette, OpeningWithoutAChangeLeavesTheGameUnchanged) {
    ColorPalette p(1);
    EXPECT_EQ(gs().GameChanged, 0);
    EXPECT_FALSE(PaletteTargetAvailable(3));  // no statistics window asked
    EXPECT_TRUE(PaletteTargetAvailable(2));
}

TEST(PaletteGrid, RowsFromWhiteThroughTheHueToBlack) {
    EXPECT_EQ(PaletteGridColour(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(PaletteGridColour(0, 15), Rgb(255, 0, 0));
    EXPECT_EQ(PaletteGridColour(0, 30), Rgb(0, 0, 0));
    EXPECT_EQ(PaletteGridColour(7, 15), Rgb(0, 140, 255));
    EXPECT_EQ(PaletteGridColour(12, 15), Rgb(127, 127, 127));
    EXPECT_EQ(PalettePixel(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(PalettePixel(168, 189), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace kv
