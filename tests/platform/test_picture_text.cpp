// Fonts and text of Picture.
#include "picture.h"
#include "picture_test_util.h"
#include "test_colors.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::InkBounds;

using test::kWhite;

// Checks how fonts are chosen and measured and where printed text lands. Most tests print white
// text on a black picture and compare the bounds of the ink with the extent the picture reports
// for the same string, so few glyph sizes are written down as numbers. Small tolerances absorb
// rounding and the blank space at the sides of the letters. The font helper supplies a regular
// face in the wanted height and turn, and the ink helper prints it at a fixed point.
GdiFont Arial(int height, int escapement = 0) {
    return CreateFontA(height, escapement, FW_NORMAL, false, false, false, QStringLiteral("Arial"));
}

TEST(GdiFontTest, FaceNamesMapToInstalledFaces) {
    EXPECT_EQ(MapFaceName(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    // The lookup ignores case, and a name it does not know comes back unchanged, as the last face
    // below shows.
    EXPECT_EQ(MapFaceName(QStringLiteral("arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(MapFaceName(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(MapFaceName(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(MapFaceName(QStringLiteral("MS Serif")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(MapFaceName(QStringLiteral("Some Face")), QStringLiteral("Some Face"));
    // Points become pixels at 96 to the inch: 9 * 96 / 72 = 12 and 7.5 * 96 / 72 = 10.
    EXPECT_EQ(CharHeightFromPoints(9), 12);
    EXPECT_EQ(CharHeightFromPoints(7.5), 10);
}

TEST(GdiFontTest, PositiveHeightIsTheCellNegativeTheCharacter) {
    Picture pic(10, 10, 0);
    for (int h : {10, 13, 26, 40}) {
        pic.SelectFont(Arial(h));
        const int cell = pic.GetTextExtent(QStringLiteral("PASS")).height();
        EXPECT_NEAR(cell, h, 1) << h;
        pic.SelectFont(Arial(-h));
        const int charCell = pic.GetTextExtent(QStringLiteral("PASS")).height();
        EXPECT_GT(charCell, h) << h;  // the cell adds the internal leading
        // For a negative height the pixel size is exact, unlike the cell height above, which may
        // be one off.
        EXPECT_EQ(QFontFromGdiFont(Arial(-h), false).pixelSize(), h);
    }
    pic.SelectFont(Arial(26));
    const QSize small = pic.GetTextExtent(QStringLiteral("SIX"));
    const QSize wide = pic.GetTextExtent(QStringLiteral("SIXSIX"));
    EXPECT_GT(small.width(), 20);
    EXPECT_NEAR(wide.width(), 2 * small.width(), 1);
    // Measured before the bold font replaces the regular one, since the extent depends on the
    // selected font.
    const int normal = pic.GetTextExtent(QStringLiteral("six six")).width();
    pic.SelectFont(CreateFontA(26, 0, FW_BOLD, false, false, false, QStringLiteral("Arial")));
    EXPECT_GT(pic.GetTextExtent(QStringLiteral("six six")).width(), normal);
}

// Ink of "HHHH" printed at (100, 100) with the given escapement.
QRect InkAt(int escapement, QSize* extent = nullptr) {
    // The text starts at the middle, so it has 100 pixels of room whichever way it is turned.
    Picture pic(200, 200, 0);
    pic.SelectFont(Arial(30, escapement));
    pic.SetTextColor(kWhite);
    pic.TextOut(100, 100, QStringLiteral("HHHH"));
    if (extent != nullptr) {
        *extent = pic.GetTextExtent(QStringLiteral("HHHH"));
    }
    return InkBounds(pic, 0);
}

TEST(PictureText, UnturnedTextHangsBelowRightOfItsPoint) {
    QSize extent;
    const QRect ink = InkAt(0, &extent);
    // Stops here if nothing was printed, as the bounds of an empty rectangle would mean nothing in
    // the checks below.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.left(), 104);
    EXPECT_GT(ink.top(), 100);  // capitals start below the cell's top
    EXPECT_LT(ink.bottom(), 100 + extent.height());
    EXPECT_NEAR(ink.right(), 100 + extent.width(), 5);
}

TEST(PictureText, EscapementTurnsCounterClockwiseAboutTheCellCorner) {
    QSize extent;
    const QRect up = InkAt(900, &extent);
    ASSERT_FALSE(up.isEmpty());
    // 90°: the text runs up the picture, the cell lies to the right of the point.
    EXPECT_GT(up.left(), 100);
    // The extent is that of the unturned text even though a turned font is selected, so at 90° its
    // height limits the ink sideways and its width upwards.
    EXPECT_LT(up.right(), 100 + extent.height());
    EXPECT_LE(up.bottom(), 100);
    EXPECT_NEAR(up.top(), 100 - extent.width(), 5);

    const QRect down = InkAt(2700, nullptr);
    EXPECT_LT(down.right(), 100);  // 270°: runs down, the cell to the left
    EXPECT_GE(down.top(), 100);
    EXPECT_NEAR(down.bottom(), 100 + extent.width(), 5);

    const QRect back = InkAt(1800, nullptr);
    EXPECT_LE(back.right(), 100);  // 180°: upside down, above and left of the point
    EXPECT_LT(back.bottom(), 100);

    // Escapement counts tenths of a degree, so 3600 is a full turn and must give exactly the same
    // ink as 0.
    const QRect full = InkAt(3600, nullptr);
    EXPECT_EQ(full, InkAt(0, nullptr));

    // At 45° the text reaches about 0.7 of its width both up and to the right, so half the width
    // is a bound with room to spare.
    const QRect diagonal = InkAt(450, nullptr);
    EXPECT_LT(diagonal.top(), 100 - extent.width() / 2);
    EXPECT_GT(diagonal.right(), 100 + extent.width() / 2);
}

TEST(PictureText, AlignmentAndOpaqueBackground) {
    Picture pic(200, 100, 0);
    pic.SelectFont(Arial(30));
    pic.SetTextColor(kWhite);
    pic.SetTextAlign(TA_CENTER | TA_BASELINE);
    pic.TextOut(100, 60, QStringLiteral("HH"));
    const QRect ink = InkBounds(pic, 0);
    // H has no descender, so its lowest row is 59, just above the baseline at 60.
    EXPECT_EQ(ink.bottom(), 59);
    EXPECT_NEAR(ink.center().x(), 100, 2);

    Picture back(200, 100, 0);
    back.SelectFont(Arial(30));
    back.SetBkMode(OPAQUE);
    back.SetBkColor(RGB(0, 0, 255));
    back.SetTextColor(kWhite);
    back.TextOut(10, 10, QStringLiteral("H"));
    const QSize extent = back.GetTextExtent(QStringLiteral("H"));
    // The blue background counts as ink too, so the bounds are the whole text cell and not just
    // the letter.
    EXPECT_EQ(InkBounds(back, 0), QRect(10, 10, extent.width(), extent.height()));
}

TEST(PictureText, SmoothingOnlyWhenAskedFor) {
    Picture plain(200, 100, 0);
    // A turn of 30° gives slanted edges, where smoothing would show as colours between black and
    // white.
    plain.SelectFont(Arial(24, 300));
    plain.SetTextColor(kWhite);
    plain.TextOut(20, 60, QStringLiteral("Come 4 5 6"));
    EXPECT_EQ(test::ColorsOf(plain), (std::set<ColorRef>{0u, kWhite}));

    Picture smooth(200, 100, 0);
    smooth.SetAntialiasing(true);
    smooth.SelectFont(Arial(24, 300));
    smooth.SetTextColor(kWhite);
    smooth.TextOut(20, 60, QStringLiteral("Come 4 5 6"));
    EXPECT_GT(test::ColorsOf(smooth).size(), 2u);
    EXPECT_TRUE(test::AllOpaque(smooth));
}

}  // namespace
}  // namespace kv
