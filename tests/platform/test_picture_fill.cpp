// Flood fills of Picture.
#include "picture.h"
#include "picture_test_util.h"
#include "test_colors.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::CountColor;

using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

// The line sets (0, 19) to (19, 0), the pixels with x + y = 19, which touch only at their corners.
// It holds the fill only if that spreads to left, right, upper and lower neighbours; a step to a
// diagonal neighbour would slip through.
TEST(PictureFill, DoesNotLeakThroughADiagonalLine) {
    for (const FloodFillType type : {FLOODFILLSURFACE, FLOODFILLBORDER}) {
        Picture pic(20, 20, 0);
        pic.SelectPen(CreatePen(PS_SOLID, 1, kWhite));
        pic.MoveTo(0, 19);
        pic.LineTo(20, -1);  // one pixel wide, only diagonal steps
        pic.SelectBrush(CreateSolidBrush(kRed));
        // The colour argument depends on the type: the colour to replace for a surface fill, the
        // colour to stop at for a border fill.
        ASSERT_TRUE(pic.ExtFloodFill(2, 2, type == FLOODFILLSURFACE ? 0 : kWhite, type));
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const ColorRef want = x + y < 19 ? kRed : (x + y == 19 ? kWhite : 0u);
                ASSERT_EQ(pic.GetPixel(x, y), want) << x << "," << y << " type " << type;
            }
        }
    }
}

TEST(PictureFill, BorderFillPaintsOverEverythingInsideTheBorder) {
    auto setup = [] {
        Picture pic(20, 20, kWhite);
        pic.SelectPen(CreatePen(PS_SOLID, 1, kBlue));
        pic.SelectBrush(NullBrush());
        pic.Rectangle(2, 2, 18, 18);
        pic.SetPixelV(10, 10, kGreen);
        pic.SetPixelV(11, 10, kGreen);
        pic.SelectBrush(CreateSolidBrush(kRed));
        return pic;
    };
    Picture surface = setup();
    ASSERT_TRUE(surface.ExtFloodFill(5, 5, kWhite, FLOODFILLSURFACE));
    EXPECT_EQ(surface.GetPixel(10, 10), kGreen);
    EXPECT_EQ(surface.GetPixel(5, 5), kRed);
    EXPECT_EQ(surface.GetPixel(0, 0), kWhite);
    // The outline takes rows and columns 2 and 17, which leaves 14 by 14 pixels inside. The two
    // green ones are not white and survive the surface fill; the border fill stops only at blue
    // and covers them.
    EXPECT_EQ(CountColor(surface, kRed), 14 * 14 - 2);

    Picture border = setup();
    ASSERT_TRUE(border.FloodFill(5, 5, kBlue));
    EXPECT_EQ(border.GetPixel(10, 10), kRed);
    EXPECT_EQ(border.GetPixel(0, 0), kWhite);
    EXPECT_EQ(border.GetPixel(2, 2), kBlue);
    EXPECT_EQ(CountColor(border, kRed), 14 * 14);
}

// A refused fill returns false and changes nothing. Row 10 is the first one below a picture 10
// high, and a null brush has nothing to paint with.
TEST(PictureFill, RefusesSeedsThatDoNotQualify) {
    Picture pic(10, 10, 0);
    pic.SetPixelV(5, 5, kWhite);
    pic.SelectBrush(CreateSolidBrush(kRed));
    const Picture before = pic;
    EXPECT_FALSE(pic.ExtFloodFill(-1, 3, 0, FLOODFILLSURFACE));
    EXPECT_FALSE(pic.ExtFloodFill(3, 10, 0, FLOODFILLSURFACE));
    EXPECT_FALSE(pic.ExtFloodFill(5, 5, 0, FLOODFILLSURFACE));  // not the surface colour
    EXPECT_FALSE(pic.FloodFill(5, 5, kWhite));                  // on the border
    pic.SelectBrush(NullBrush());
    EXPECT_FALSE(pic.ExtFloodFill(1, 1, 0, FLOODFILLSURFACE));
    EXPECT_TRUE(pic.Image() == before.Image());
}

TEST(PictureFill, FillColourEqualToTheRegionStops) {
    // Border fill whose brush has the inside's colour: painted pixels still qualify.
    Picture pic(30, 30, kWhite);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kBlue));
    pic.SelectBrush(NullBrush());
    pic.Ellipse(3, 3, 27, 27);
    pic.SelectBrush(CreateSolidBrush(kWhite));
    // No pixel changes colour here, so colour cannot tell visited pixels from new ones; a fill
    // relying on it alone would never finish.
    EXPECT_TRUE(pic.FloodFill(15, 15, kBlue));
    pic.SelectBrush(CreateSolidBrush(kWhite));
    EXPECT_TRUE(pic.ExtFloodFill(15, 15, kWhite, FLOODFILLSURFACE));
    EXPECT_EQ(pic.GetPixel(15, 15), kWhite);
    // Border colour as the brush: the region takes the border's colour.
    pic.SelectBrush(CreateSolidBrush(kBlue));
    EXPECT_TRUE(pic.FloodFill(15, 15, kBlue));
    EXPECT_EQ(pic.GetPixel(15, 15), kBlue);
    EXPECT_EQ(pic.GetPixel(0, 0), kWhite);
}

TEST(PictureFill, LargeWindingRegionWithoutRecursion) {
    // A serpentine corridor through a 2000 × 2000 picture: walls every other column, each
    // open at alternate ends, so the region is one path of about two million pixels.
    const int n = 2000;
    Picture pic(n, n, 0);
    for (int x = 1; x < n; x += 2) {
        // x = 1 leaves row 0 open, x = 3 leaves row 1999 open, and so on in turn, so the way to
        // column 1998 runs the full height of each corridor in between.
        const bool openAtTop = (x / 2) % 2 == 0;
        pic.FillRect(x, openAtTop ? 1 : 0, x + 1, openAtTop ? n : n - 1, kWhite);
    }
    pic.SelectBrush(CreateSolidBrush(kRed));
    ASSERT_TRUE(pic.ExtFloodFill(0, 0, 0, FLOODFILLSURFACE));
    EXPECT_EQ(pic.GetPixel(n - 2, n - 1), kRed);
    EXPECT_EQ(CountColor(pic, 0), 0);
    Picture again(n, n, 0);
    for (int x = 1; x < n; x += 2) {
        const bool openAtTop = (x / 2) % 2 == 0;
        again.FillRect(x, openAtTop ? 1 : 0, x + 1, openAtTop ? n : n - 1, kWhite);
    }
    again.SelectBrush(CreateSolidBrush(kRed));
    // The same maze is filled from its other end, with the white walls now serving as the border
    // colour.
    ASSERT_TRUE(again.FloodFill(n - 2, n - 1, kWhite));
    EXPECT_EQ(again.GetPixel(0, 0), kRed);
    EXPECT_EQ(CountColor(again, 0), 0);
}

}  // namespace
}  // namespace kv
