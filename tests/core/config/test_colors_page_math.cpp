// The Colors tab's arithmetic: the palette colour under a point, the sample under a
// point at the edges of each kind, and the texture entries of the items.
#include <gtest/gtest.h>

#include <vector>

#include "config/colors_page_math.h"
#include "config/style_rows.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "ui/color_palette.h"

namespace kv::test {
namespace {

TEST(ColorsPageMathTest, PaletteColourFollowsTheStretchedPicture) {
    // The picture at its own size: pixel for pixel.
    EXPECT_EQ(PaletteColourAt(0, 0, kPaletteWidth, kPaletteHeight), PalettePixel(0, 0));
    EXPECT_EQ(PaletteColourAt(168, 189, kPaletteWidth, kPaletteHeight), PalettePixel(168, 189));
    // Twice as large: each source pixel covers two.
    EXPECT_EQ(PaletteColourAt(337, 379, 2 * kPaletteWidth, 2 * kPaletteHeight),
              PalettePixel(168, 189));
    EXPECT_EQ(PaletteColourAt(100.4, 50.5, 2 * kPaletteWidth, 2 * kPaletteHeight),
              PalettePixel(50, 25));
}

TEST(ColorsPageMathTest, APointRoundingOutsideThePaletteGivesNothing) {
    for (auto [x, y] :
         {std::pair{-0.6, 5.0}, {5.0, -0.6}, {168.6, 5.0}, {5.0, 189.6}, {169.0, 0.0}}) {
        EXPECT_FALSE(PaletteColourAt(x, y, kPaletteWidth, kPaletteHeight)) << x << "," << y;
    }
    EXPECT_TRUE(PaletteColourAt(-0.4, 189.4, kPaletteWidth, kPaletteHeight));
    EXPECT_FALSE(PaletteColourAt(0, 0, 0, 10));
}

ColorOptionBoxes Options() {
    ColorOptionBoxes o{};
    for (int i = 0; i < kColorItems; ++i) o[static_cast<std::size_t>(i)] = {100, 20 * i, 18};
    for (int i = 5; i <= 12; ++i) o[static_cast<std::size_t>(i)] = {400, 20 * (i - 5), 18};
    return o;
}

TEST(ColorsPageMathTest, SamplesAreHitWithinTheirEdges) {
    const ColorOptionBoxes o = Options();
    struct Case {
        double x, y;
        ColorSampleKind kind;
        int item;
    };
    const Case cases[] = {
        // Large swatch of item 2 (left 100, top 40): x 39 to 94, y 35 to 61 (item 1 ends at 41).
        {39, 45, ColorSampleKind::Swatch, 2},
        {94, 45, ColorSampleKind::Swatch, 2},
        {38, 45, ColorSampleKind::None, -1},
        {95, 45, ColorSampleKind::None, -1},
        // Small swatch of item 20 (top 400): x 75 to 94, y 402 to 414.
        {75, 402, ColorSampleKind::Swatch, 20},
        {94, 414, ColorSampleKind::Swatch, 20},
        {74, 402, ColorSampleKind::None, -1},
        {80, 415, ColorSampleKind::None, -1},
        // Die 1 (options 5 and 6 at tops 0 and 20, height 18): c = 38, y 3 to 34, x 365 to 396.
        {365, 3, ColorSampleKind::Die, 5},
        {396, 34, ColorSampleKind::Die, 5},
        {397, 10, ColorSampleKind::None, -1},
        {364, 10, ColorSampleKind::None, -1},
        // The other three dice, all at the left of option 5: die 2 (options 7 and 8 at
        // 40 and 60) c = 118, y 43 to 74; the hardway die (9, 10) c = 198, y 83 to 114;
        // the prop die (11, 12) c = 278, y 123 to 154.
        {380, 42, ColorSampleKind::None, -1},
        {365, 43, ColorSampleKind::Die, 7},
        {396, 74, ColorSampleKind::Die, 7},
        {380, 83, ColorSampleKind::Die, 9},
        {380, 114, ColorSampleKind::Die, 9},
        {380, 123, ColorSampleKind::Die, 11},
        {380, 154, ColorSampleKind::Die, 11},
        {380, 155, ColorSampleKind::None, -1},
    };
    for (const Case& c : cases) {
        const ColorSampleHit hit = ColorSampleAt(c.x, c.y, o);
        EXPECT_EQ(hit.kind, c.kind) << c.x << "," << c.y;
        EXPECT_EQ(hit.item, c.item) << c.x << "," << c.y;
    }
    // The die's place follows its pips option's height: with option 8 30 high, c = 40 +
    // 60 + 30 = 130 and die 2 covers y 49 to 80.
    {
        ColorOptionBoxes tall = o;
        tall[8].height = 30;
        EXPECT_EQ(ColorSampleAt(380, 48, tall).kind, ColorSampleKind::None);
        EXPECT_EQ(ColorSampleAt(380, 49, tall).item, 7);
        EXPECT_EQ(ColorSampleAt(380, 80, tall).item, 7);
        EXPECT_EQ(ColorSampleAt(380, 81, tall).kind, ColorSampleKind::None);
    }
    // The pip colours (6, 8, 10, 12) are taken from their die's sample only: moved away
    // from it, the place a small swatch would have beside them takes nothing.
    for (int pips : {6, 8, 10, 12}) {
        ColorOptionBoxes apart = o;
        apart[static_cast<std::size_t>(pips)] = {700, 20 * (pips - 5), 18};
        for (double x : {675.0, 685.0, 694.0}) {
            const ColorSampleHit hit = ColorSampleAt(x, 20 * (pips - 5) + 8, apart);
            EXPECT_EQ(hit.kind, ColorSampleKind::None) << "pips " << pips << " x " << x;
        }
    }
}

TEST(ColorsPageMathTest, TheFirstItemWinsWhereSamplesOverlap) {
    const ColorOptionBoxes o = Options();
    // Items 0 and 1 (tops 0 and 20) overlap in y 15 to 21: item 0 wins.
    EXPECT_EQ(ColorSampleAt(50, 18, o).item, 0);
    EXPECT_EQ(ColorSampleAt(50, 22, o).item, 1);
}

class ColorsTextureTest : public FreshGame {};

TEST_F(ColorsTextureTest, TheRailEntriesStayAlikeAndBothFeltsShareEntryZero) {
    GameState& g = gs();
    ApplyTextureTile(2, 9);
    EXPECT_EQ(g.Textures(2), 9);
    EXPECT_EQ(g.Textures(3), 9);
    ApplyTextureTile(3, 4);
    EXPECT_EQ(g.Textures(2), 4);
    ApplyTextureTile(48, 11);
    EXPECT_EQ(g.Textures(0), 11);
    EXPECT_EQ(TextureEntryOf(48), 0);
    EXPECT_EQ(TextureEntryOf(5), -1);
    const int before[5] = {g.Textures(0), g.Textures(1), g.Textures(2), g.Textures(3),
                           g.Textures(4)};
    ApplyTextureTile(13, 2);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(g.Textures(i), before[i]);
}

TEST(StyleRowsTest, RowsOfTheListsAndSteppingRoundTheLooks) {
    // The check list: 249 pixels, seven rows of 28: gap round(53 / 8) = 7.
    const int g = StyleRowGap(249, 7, 28);
    EXPECT_EQ(g, 7);
    EXPECT_EQ(StyleRowAt(0, g, 7, 28), 1);  // above the first row
    EXPECT_EQ(StyleRowAt(3.4, g, 7, 28), 1);
    EXPECT_EQ(StyleRowAt(3.5 + 35, g, 7, 28), 2);
    EXPECT_EQ(StyleRowAt(248, g, 7, 28), 7);  // below the seventh
    EXPECT_EQ(StyleRowAt(10000, g, 7, 28), 7);
    EXPECT_EQ(StyleRowGap(210, 5, 32), 8);  // the dice list
    // Stepping through every look of both lists, each way, wrapping at the ends.
    struct Steps {
        int count;
        std::vector<int> after, before;  // the look after and before looks 1, 2, ...
    };
    const Steps lists[] = {{7, {2, 3, 4, 5, 6, 7, 1}, {7, 1, 2, 3, 4, 5, 6}},
                           {5, {2, 3, 4, 5, 1}, {5, 1, 2, 3, 4}}};
    for (const Steps& l : lists) {
        for (int style = 1; style <= l.count; ++style) {
            EXPECT_EQ(StepStyle(style, 1, l.count), l.after[static_cast<std::size_t>(style - 1)])
                << style;
            EXPECT_EQ(StepStyle(style, -1, l.count), l.before[static_cast<std::size_t>(style - 1)])
                << style;
        }
    }
    EXPECT_EQ(StepStyle(9, 1, 5), 2);  // a stored look out of range counts as 1
}

}  // namespace
}  // namespace kv::test
