// Colours, pixels and block transfers of Picture.
#include "picture.h"
#include "picture_test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace kv {
namespace {

using test::AllOpaque;

// Exercises Picture, an opaque 32-bit image driven by GDI-style calls: colour conversion, pixel
// access, resizing, block transfers, stretching and raw 24-bit bytes. A ColorRef has red in its
// low byte, while the QImage underneath holds red above blue, so values are converted on the way
// in and out. Plain copies are compared with ExpectedCopy(), which works pixel by pixel on
// pictures from Numbered(), and raster operations with a formula for each. The brush and the
// stretch mode belong to the destination picture and are set there before the transfer.
// AllOpaque() then confirms that the bit operations left the alpha byte alone.
TEST(PictureColor, ConvertsBgrValuesToQtAndBack) {
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412u);
    EXPECT_EQ(RgbFromColorRef(0x563412u), 0xFF123456u);
    EXPECT_EQ(ColorRefFromRgb(0x80123456u), 0x563412u);
    EXPECT_EQ(RgbFromColorRef(0xAB563412u), 0xFF123456u);  // high byte ignored
    EXPECT_EQ(QColorFromColorRef(RGB(255, 0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(ColorRefFromQColor(QColor(0, 0, 255)), RGB(0, 0, 255));
    // Plain numbers are valid colours: 996 is 0x0003E4, which is red 228 and green 3.
    for (ColorRef c : {0u, 996u, 8014u, 0xFFFFFFu, 0x7F00FFu}) {
        EXPECT_EQ(ColorRefFromRgb(RgbFromColorRef(c)), c);
    }
}

TEST(Picture, IsAnOpaque96DpiRgb32Image) {
    Picture pic(30, 20, RGB(1, 2, 3));
    EXPECT_EQ(pic.Image().format(), QImage::Format_RGB32);
    // Qt scales text given in points by the image's logical DPI, so a fixed 96 keeps its size
    // independent of the screen.
    EXPECT_EQ(pic.Image().logicalDpiX(), 96);
    EXPECT_EQ(pic.Image().logicalDpiY(), 96);
    EXPECT_EQ(pic.Width(), 30);
    EXPECT_EQ(pic.Height(), 20);
    EXPECT_EQ(pic.GetPixel(29, 19), RGB(1, 2, 3));
    EXPECT_TRUE(AllOpaque(pic));
}

TEST(Picture, PixelReadsAndWritesOutsideAreRefused) {
    Picture pic(4, 3, 0);
    EXPECT_EQ(pic.GetPixel(-1, 0), CLR_INVALID);
    EXPECT_EQ(pic.GetPixel(4, 0), CLR_INVALID);
    EXPECT_EQ(pic.GetPixel(0, 3), CLR_INVALID);
    EXPECT_FALSE(pic.SetPixelV(0, -1, 5));
    // Valid rows are 0 to 2. SetPixel() reports a refusal as CLR_INVALID, SetPixelV() as false.
    EXPECT_EQ(pic.SetPixel(4, 2, 5), CLR_INVALID);
    EXPECT_TRUE(pic.SetPixelV(3, 2, 998));
    EXPECT_EQ(pic.GetPixel(3, 2), 998u);
    // SetPixel() returns the colour as stored, with the high byte dropped.
    EXPECT_EQ(pic.SetPixel(0, 0, 0x01ABCDEFu), 0xABCDEFu);
    EXPECT_EQ(pic.GetPixel(0, 0), 0xABCDEFu);
}

TEST(Picture, ResizeKeepsTheTopLeftAndFillsTheRest) {
    Picture pic(3, 3, RGB(9, 9, 9));
    pic.SetPixelV(2, 2, 77);
    pic.Resize(5, 4, RGB(1, 1, 1));
    EXPECT_EQ(pic.GetPixel(2, 2), 77u);
    EXPECT_EQ(pic.GetPixel(4, 3), RGB(1, 1, 1));
    // Shrinking cuts off the right and bottom; the fill colour goes unused as no new area appears.
    pic.Resize(2, 2, 0);
    EXPECT_EQ(pic.Width(), 2);
    EXPECT_EQ(pic.GetPixel(1, 1), RGB(9, 9, 9));
}

// Sets every pixel whose centre lies within `radius` of (cx, cy), the way the sprite
// sheets draw their discs.
void PixelDisc(Picture& pic, double cx, double cy, double radius, ColorRef color) {
    // The bounds reach one pixel beyond the disc because the casts cut off fractions; the distance
    // test decides what is painted. Pixels outside the picture are refused by SetPixelV(), so a
    // disc may overlap the edge.
    for (int j = static_cast<int>(cy - radius - 1); j <= static_cast<int>(cy + radius + 1); ++j) {
        for (int i = static_cast<int>(cx - radius - 1); i <= static_cast<int>(cx + radius + 1);
             ++i) {
            // Adding 0.5 measures from the middle of the pixel, which makes a disc around a
            // whole-number centre symmetrical.
            const double dx = i - cx + 0.5;
            const double dy = j - cy + 0.5;
            if (dx * dx + dy * dy <= radius * radius) {
                pic.SetPixelV(i, j, color);
            }
        }
    }
}

TEST(PictureBlit, RingMaskFromEllipseDiscAndInversionIsEven) {
    // A white ellipse filling a 2R square, a disc mask of radius r = R - 2 ANDed into its
    // middle, then the square inverted onto itself: a black ring two pixels wide.
    const ColorRef white = RGB(255, 255, 255);
    for (int r : {4, 7, 11, 20}) {
        const int big = r + 2;
        // Room for both shapes: for r = 4 the sheet is 34 x 24, the mask fills the 8 x 8 square at
        // (1, 1) and the ring's 12 x 12 cell starts at (1, 9).
        Picture sheet(2 * r + 2 + 4 * big, 4 * r + 8, white);
        PixelDisc(sheet, r + 1, r + 1, r, 0);  // the check mask at (1, 1)
        // The right and bottom edges are exclusive, so this blackens exactly the cell of 2 x big
        // pixels a side.
        sheet.FillRect(1, 2 * r + 1, 2 * big + 1, 4 * r + 5, 0);
        sheet.SelectPen(CreatePen(PS_SOLID, 1, white));
        sheet.SelectBrush(CreateSolidBrush(white));
        sheet.Ellipse(1, 2 * r + 1, 2 * r + 5, 4 * r + 5);
        // The mask lands 2 pixels inside the cell, which centres it on the ellipse. Its black disc
        // clears the middle and its white corners keep what is there, leaving a white ring on
        // black.
        sheet.BitBlt(3, 2 * r + 3, 2 * r, 2 * r, sheet, 1, 1, SRCAND);
        // Turns that into a black ring on white. The operation does not use the source, so naming
        // the sheet itself is enough.
        sheet.BitBlt(1, 2 * r + 1, 2 * big, 2 * big, sheet, 1, 2 * r + 1, DSTINVERT);
        // Pixel centres measured from the cell's centre.
        const double c = 1 + big;
        for (int y = 2 * r + 1; y < 2 * r + 1 + 2 * big; ++y) {
            for (int x = 1; x < 1 + 2 * big; ++x) {
                const double d = std::hypot(x + 0.5 - c, y + 0.5 - (2 * r + 1 + big));
                // Black is wanted at more than r and up to r + 2 from the centre, so between 4 and
                // 6 pixels for r = 4. The small margin absorbs rounding in the square root.
                const ColorRef want = (d > r + 1e-9 && d <= big + 1e-9) ? 0u : white;
                ASSERT_EQ(sheet.GetPixel(x, y), want) << "r=" << r << " at " << x << "," << y;
            }
        }
    }
}

// One raster operation with the formula it must follow for pattern p, source s and destination d.
// The formulas may set bits above the 24 colour bits; the test masks them off.
struct RopCase {
    const char* name;
    RasterOp rop;
    std::function<std::uint32_t(std::uint32_t p, std::uint32_t s, std::uint32_t d)> expect;
};

// Every operation, every pair of a few source and destination values, byte for byte.
TEST(PictureBlit, RasterOperationTruthTables) {
    // The last row covers an operation given by number. The number is its own truth table: with P
    // = 0xF0, S = 0xCC and D = 0xAA the formula gives 0xF0 ^ (0xCC & 0x5A) = 0xB8.
    const std::vector<RopCase> cases = {
        {"SRCCOPY", SRCCOPY, [](auto, auto s, auto) { return s; }},
        {"SRCAND", SRCAND, [](auto, auto s, auto d) { return s & d; }},
        {"SRCPAINT", SRCPAINT, [](auto, auto s, auto d) { return s | d; }},
        {"SRCINVERT", SRCINVERT, [](auto, auto s, auto d) { return s ^ d; }},
        {"SRCERASE", SRCERASE, [](auto, auto s, auto d) { return s & ~d; }},
        {"NOTSRCCOPY", NOTSRCCOPY, [](auto, auto s, auto) { return ~s; }},
        {"NOTSRCERASE", NOTSRCERASE, [](auto, auto s, auto d) { return ~(s | d); }},
        {"MERGECOPY", MERGECOPY, [](auto p, auto s, auto) { return p & s; }},
        {"MERGEPAINT", MERGEPAINT, [](auto, auto s, auto d) { return ~s | d; }},
        {"PATCOPY", PATCOPY, [](auto p, auto, auto) { return p; }},
        {"PATPAINT", PATPAINT, [](auto p, auto s, auto d) { return p | ~s | d; }},
        {"PATINVERT", PATINVERT, [](auto p, auto, auto d) { return p ^ d; }},
        {"DSTINVERT", DSTINVERT, [](auto, auto, auto d) { return ~d; }},
        {"BLACKNESS", BLACKNESS, [](auto, auto, auto) { return 0u; }},
        {"WHITENESS", WHITENESS, [](auto, auto, auto) { return 0xFFFFFFu; }},
        {"P^(S&(D^P))", RasterOp{0xB8}, [](auto p, auto s, auto d) { return p ^ (s & (d ^ p)); }},
    };
    // Black and white give all four pairs of source and destination bits, and the pattern has both
    // ones and zeros, so all eight bit combinations occur. The mixed values would show swapped or
    // shifted bytes.
    const std::vector<ColorRef> values = {0x000000u, 0xFFFFFFu, 0x7FAB12u, 0x0FF0F0u, 0x800001u};
    const ColorRef pattern = 0x3C5AA5u;
    for (const RopCase& c : cases) {
        for (ColorRef s : values) {
            for (ColorRef d : values) {
                // The pixel under test sits at a different place in each picture, among pixels of
                // another colour, so an error in either offset changes the result.
                Picture src(3, 3, 0x123456u);
                src.SetPixelV(1, 1, s);
                Picture dst(5, 5, 0x654321u);
                // The pattern operand comes from the brush selected into the destination.
                dst.SelectBrush(CreateSolidBrush(pattern));
                dst.SetPixelV(2, 3, d);
                ASSERT_TRUE(dst.BitBlt(2, 3, 1, 1, src, 1, 1, c.rop));
                // Inverting also sets the high byte: ~0x000000 is 0xFFFFFFFF, of which only
                // 0xFFFFFF is colour.
                const ColorRef want = c.expect(pattern, s, d) & 0xFFFFFFu;
                EXPECT_EQ(dst.GetPixel(2, 3), want)
                    << c.name << " s=" << std::hex << s << " d=" << d;
                EXPECT_EQ(dst.GetPixel(1, 3), 0x654321u) << c.name;
                EXPECT_EQ(dst.GetPixel(2, 2), 0x654321u) << c.name;
                EXPECT_TRUE(AllOpaque(dst)) << c.name;
            }
        }
    }
}

TEST(PictureBlit, SpriteMaskAndImageLeaveTheSurroundings) {
    // Mask black inside the shape and white outside; image black outside.
    Picture sheet(4, 2, RGB(255, 255, 255));
    // Columns 0 and 1 hold the mask, columns 2 and 3 the image, and the shape takes the right-hand
    // column of each.
    sheet.SetPixelV(1, 0, 0);
    sheet.SetPixelV(1, 1, 0);
    sheet.SetPixelV(3, 0, RGB(200, 10, 10));
    sheet.SetPixelV(2, 0, 0);
    sheet.SetPixelV(2, 1, 0);
    sheet.SetPixelV(3, 1, RGB(10, 200, 10));
    Picture table(2, 2, RGB(5, 100, 50));
    // The mask has to come first. ANDing with white keeps the table and with black leaves 0, so
    // the XOR that follows puts the image's own colour there, while its black surroundings change
    // nothing. In the reverse order the mask would wipe out the shape.
    table.BitBlt(0, 0, 2, 2, sheet, 0, 0, SRCAND);
    table.BitBlt(0, 0, 2, 2, sheet, 2, 0, SRCINVERT);
    EXPECT_EQ(table.GetPixel(0, 0), RGB(5, 100, 50));
    EXPECT_EQ(table.GetPixel(0, 1), RGB(5, 100, 50));
    EXPECT_EQ(table.GetPixel(1, 0), RGB(200, 10, 10));
    EXPECT_EQ(table.GetPixel(1, 1), RGB(10, 200, 10));
}

Picture Numbered(int w, int h) {
    Picture pic(w, h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Each pixel gets a number that tells its position, (3, 2) being 2004. The added 1
            // keeps (0, 0) apart from black.
            pic.SetPixelV(x, y, static_cast<ColorRef>(y * 1000 + x + 1));
        }
    }
    return pic;
}

// Expected result of a copy of `src` (sx, sy) onto `before` at (x, y), computed pixel by
// pixel with the clipping rule: only pixels inside both pictures change.
Picture ExpectedCopy(const Picture& before, const Picture& src, int x, int y, int w, int h, int sx,
                     int sy) {
    // Reads go to src and before, and writes to this copy, so the result is right even when both
    // are the same picture and the areas overlap.
    Picture want = before;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const ColorRef s = src.GetPixel(sx + i, sy + j);
            if (s != CLR_INVALID && before.GetPixel(x + i, y + j) != CLR_INVALID) {
                want.SetPixelV(x + i, y + j, s);
            }
        }
    }
    return want;
}

TEST(PictureBlit, ClipsAtEveryEdgeOfBothPictures) {
    const Picture src = Numbered(10, 8);
    // A start outside shifts both sides together: {-3, -4} puts source (3, 4) at (0, 0), and a
    // source start of (-2, -3) leaves (5, 5) alone and puts source (0, 0) at (7, 8). A zero or
    // negative size copies nothing.
    struct Case {
        int x, y, w, h, sx, sy;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {-3, -4, 10, 8, 0, 0},   {15, 17, 10, 8, 0, 0},  {5, 5, 10, 8, -2, -3},
        {0, 0, 10, 8, 4, 5},     {-20, 0, 10, 8, 0, 0},  {3, 2, 50, 50, 0, 0},
        {-1, -1, 30, 30, -5, -5}, {2, 2, 0, 5, 0, 0},    {2, 2, 5, -5, 0, 0},
        {19, 19, 1, 1, 9, 7},
    };
    // clang-format on
    for (const Case& c : cases) {
        Picture dst(20, 20, RGB(1, 1, 1));
        const Picture want = ExpectedCopy(dst, src, c.x, c.y, c.w, c.h, c.sx, c.sy);
        dst.BitBlt(c.x, c.y, c.w, c.h, src, c.sx, c.sy, SRCCOPY);
        EXPECT_TRUE(dst.Image() == want.Image())
            << c.x << "," << c.y << " " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy;
    }
    // Extreme coordinates neither overflow nor touch anything.
    Picture dst(20, 20, RGB(1, 1, 1));
    const Picture before = dst;
    // 2^30 + 2^30 is one more than the largest 32-bit int, so the clipping must not form x + w in
    // that type.
    dst.BitBlt(1 << 30, 0, 1 << 30, 1, src, 0, 0, SRCCOPY);
    dst.BitBlt(-(1 << 30), -(1 << 30), 1 << 30, 1 << 30, src, 1 << 30, 0, SRCCOPY);
    EXPECT_TRUE(dst.Image() == before.Image());
}

TEST(PictureBlit, OverlappingCopyWithinOnePicture) {
    // The direction matters when the areas overlap. Moving right by 3, pixel (5, 2) is both
    // written and read: a plain left-to-right copy would overwrite it before it is needed for (8,
    // 2).
    for (const auto& [dx, dy] :
         std::vector<std::pair<int, int>>{{2, 1}, {-2, -1}, {0, 3}, {3, 0}}) {
        Picture pic = Numbered(12, 10);
        const Picture before = pic;
        const Picture want = ExpectedCopy(before, before, 2 + dx, 2 + dy, 6, 5, 2, 2);
        pic.BitBlt(2 + dx, 2 + dy, 6, 5, pic, 2, 2, SRCCOPY);
        EXPECT_TRUE(pic.Image() == want.Image()) << dx << "," << dy;
    }
    // A copy of the picture (shared image data) used as the source.
    Picture pic = Numbered(6, 6);
    // Copying a Picture shares the image data until one of them is written. The transfer must give
    // pic its own data, so that alias still holds 1002 at (1, 1) while pic gets 1 there.
    const Picture alias = pic;
    pic.BitBlt(1, 1, 4, 4, alias, 0, 0, SRCCOPY);
    EXPECT_EQ(pic.GetPixel(1, 1), Numbered(6, 6).GetPixel(0, 0));
    EXPECT_EQ(alias.GetPixel(1, 1), Numbered(6, 6).GetPixel(1, 1));
}

TEST(PictureBlit, DestinationInvertOntoItself) {
    Picture pic(4, 4, RGB(255, 255, 255));
    pic.SetPixelV(1, 1, 0);
    pic.BitBlt(0, 0, 4, 4, pic, 0, 0, DSTINVERT);
    EXPECT_EQ(pic.GetPixel(0, 0), 0u);
    EXPECT_EQ(pic.GetPixel(1, 1), RGB(255, 255, 255));
    // Only the 2 x 2 corner is inverted a second time and returns to white; (2, 2) stays black
    // from the first pass.
    pic.PatBlt(0, 0, 2, 2, DSTINVERT);
    EXPECT_EQ(pic.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(pic.GetPixel(2, 2), 0u);
    EXPECT_TRUE(AllOpaque(pic));
}

TEST(PictureStretch, ColorOnColorEnlargesByRepetition) {
    Picture src(2, 1, 0);
    src.SetPixelV(0, 0, RGB(10, 20, 30));
    src.SetPixelV(1, 0, RGB(40, 50, 60));
    Picture dst(4, 2, 0);
    dst.SetStretchBltMode(COLORONCOLOR);
    // Two source pixels onto four columns: each is repeated twice, without any blending at the
    // boundary.
    dst.StretchBlt(0, 0, 4, 2, src, 0, 0, 2, 1, SRCCOPY);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(dst.GetPixel(0, y), RGB(10, 20, 30));
        EXPECT_EQ(dst.GetPixel(1, y), RGB(10, 20, 30));
        EXPECT_EQ(dst.GetPixel(2, y), RGB(40, 50, 60));
        EXPECT_EQ(dst.GetPixel(3, y), RGB(40, 50, 60));
    }
}

TEST(PictureStretch, ShrinkingCombinesByTheStretchMode) {
    const ColorRef white = RGB(255, 255, 255);
    Picture src(4, 1, white);
    src.SetPixelV(1, 0, 0);  // white, black, white, white
    struct Case {
        StretchMode mode;
        ColorRef left, right;
    };
    // The left result combines white and black: BLACKONWHITE ANDs them to black, WHITEONBLACK ORs
    // them to white, and HALFTONE averages 127.5, rounded to 128. The right result has two white
    // pixels and is white in every mode.
    for (const Case& c : {Case{BLACKONWHITE, 0, white}, Case{WHITEONBLACK, white, white},
                          Case{HALFTONE, RGB(128, 128, 128), white}}) {
        Picture dst(2, 1, RGB(7, 7, 7));
        dst.SetStretchBltMode(c.mode);
        EXPECT_EQ(dst.GetStretchBltMode(), c.mode);
        dst.StretchBlt(0, 0, 2, 1, src, 0, 0, 4, 1, SRCCOPY);
        EXPECT_EQ(dst.GetPixel(0, 0), c.left) << c.mode;
        EXPECT_EQ(dst.GetPixel(1, 0), c.right) << c.mode;
    }
}

TEST(PictureStretch, NegativeWidthMirrorsAndRasterOpsApply) {
    Picture src = Numbered(3, 1);
    Picture dst(3, 1, 0);
    dst.SetStretchBltMode(COLORONCOLOR);
    // With a width of -3 the columns run 2, 1, 0, so the starting column is included and receives
    // the first source pixel.
    dst.StretchBlt(2, 0, -3, 1, src, 0, 0, 3, 1, SRCCOPY);
    EXPECT_EQ(dst.GetPixel(0, 0), src.GetPixel(2, 0));
    EXPECT_EQ(dst.GetPixel(2, 0), src.GetPixel(0, 0));
    // A stretched mask ANDed onto a picture.
    Picture mask(2, 2, RGB(255, 255, 255));
    mask.SetPixelV(0, 0, 0);
    Picture target(4, 4, RGB(9, 8, 7));
    target.SetStretchBltMode(COLORONCOLOR);
    target.StretchBlt(0, 0, 4, 4, mask, 0, 0, 2, 2, SRCAND);
    // Each mask pixel covers a 2 x 2 block: the black one clears columns and rows 0 to 1, while
    // the white ones keep the target's colour.
    EXPECT_EQ(target.GetPixel(1, 1), 0u);
    EXPECT_EQ(target.GetPixel(2, 2), RGB(9, 8, 7));
    EXPECT_TRUE(AllOpaque(target));
}

TEST(PictureStretch, HalftoneAveragesByArea) {
    // Three pixels onto two: each takes one and a half source pixels.
    Picture src(3, 1, 0);
    src.SetPixelV(1, 0, RGB(255, 255, 255));
    Picture dst(2, 1, RGB(1, 2, 3));
    dst.SetStretchBltMode(HALFTONE);
    dst.StretchBlt(0, 0, 2, 1, src, 0, 0, 3, 1, SRCCOPY);
    // One black pixel and half of the white one: 255 x 0.5 / 1.5 = 85. The right side is the
    // mirror image.
    EXPECT_EQ(dst.GetPixel(0, 0), RGB(85, 85, 85));
    EXPECT_EQ(dst.GetPixel(1, 0), RGB(85, 85, 85));
}

TEST(PictureStretch, SourceOutsideLeavesTheDestination) {
    Picture src(2, 2, RGB(255, 0, 0));
    Picture dst(8, 8, RGB(0, 0, 255));
    dst.SetStretchBltMode(COLORONCOLOR);
    // The 4 x 4 source area exceeds the 2 x 2 picture. At two destination pixels for each source
    // pixel, columns and rows from 4 on have no source and keep their blue.
    dst.StretchBlt(0, 0, 8, 8, src, 0, 0, 4, 4, SRCCOPY);
    EXPECT_EQ(dst.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(dst.GetPixel(7, 7), RGB(0, 0, 255));
}

TEST(PictureBits, Bgr24BottomUpRoundTrip) {
    Picture pic(4, 2, 0);
    pic.SetPixelV(0, 1, RGB(1, 2, 3));  // bottom-left comes first
    pic.SetPixelV(3, 0, RGB(4, 5, 6));  // top-right comes last
    const std::vector<std::uint8_t> bytes = pic.ReadBgr24BottomUp();
    // Two rows of 4 pixels at 3 bytes each.
    ASSERT_EQ(bytes.size(), 24u);
    // Bytes run blue, green, red within a pixel, the reverse of the arguments of RGB().
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[21], 6);
    EXPECT_EQ(bytes[23], 4);
    std::vector<std::uint8_t> changed = bytes;
    // Offset 3 is the second pixel of the first stored row, which is the bottom one.
    changed[3] = 255;  // blue of (1, 1)
    EXPECT_TRUE(pic.WriteBgr24BottomUp(changed));
    EXPECT_EQ(pic.GetPixel(1, 1), RGB(0, 0, 255));
    changed.pop_back();
    // A buffer of the wrong length, here 23 bytes, is refused as a whole and the picture keeps its
    // pixels.
    EXPECT_FALSE(pic.WriteBgr24BottomUp(changed));
    EXPECT_EQ(pic.GetPixel(1, 1), RGB(0, 0, 255));
}

}  // namespace
}  // namespace kv
