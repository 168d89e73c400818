#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "roll/roll_effects.h"
#include "table/check_sprites.h"
#include "table/check_stacks.h"
#include "table/dice_sprites.h"
#include "table/sprite_pictures.h"
#include "table/sprite_seams.h"
#include "table/table_marks.h"
#include "table/table_marks_drawing.h"
#include "table/table_spotlight.h"
#include "table/visible_table.h"
#include "table_drawing_fixture.h"
#include "test_colors.h"

namespace kv {
namespace {

using test::DrawChecksOf;
using test::DrawLammersOf;
using test::kWhite;

class Sprites : public test::TableDrawing {
public:
    void SetUp() override {
        TableDrawing::SetUp();
        gs().CheckStyle = 2;
        gs().DiceStyle = 1;
        tableDrawSeams().DrawChecksNDice = [this](TablePictures& p) {
            DrawChecksNDice(p, sprites);
        };
    }
    void Build(int chipRadius) {
        gs().ChipRadius = chipRadius;
        gs().LammerRadius = static_cast<int>(std::nearbyint(chipRadius * 0.78));
        DrawChecksNDice(pictures, sprites);
    }
    SpritePictures sprites;
};

double Distance(int i, int j, double cx, double cy) {
    return std::hypot(i + 0.5 - cx, j + 0.5 - cy);
}

TEST_F(Sprites, CheckCellsAreBlackOutsideTheirDiscs) {
    for (int r : {4, 14, 50}) {
        for (int style : {1, 3, 7}) {
            gs().CheckStyle = style;
            Build(r);
            const Picture& sheet = pictures.checks;
            ASSERT_EQ(sheet.Width(), 801);
            ASSERT_EQ(sheet.Height(), 210);
            // The mask: black exactly on the disc of radius r.
            for (int j = 1; j <= 2 * r; ++j) {
                for (int i = 1; i <= 2 * r; ++i) {
                    const bool in = Distance(i, j, r + 1, r + 1) <= r;
                    ASSERT_EQ(sheet.GetPixel(i, j), in ? 0u : kWhite) << r << " " << i << "," << j;
                }
            }
            // Images: pure black outside the disc of radius r - 1; the centre is not black.
            for (int c = 1; c <= 7; ++c) {
                const double cx = 2 * r * c + r + 1;
                for (int j = 1; j <= 2 * r; ++j) {
                    for (int i = 2 * r * c + 1; i <= 2 * r * c + 2 * r; ++i) {
                        if (Distance(i, j, cx, r + 1) > r - 1) {
                            ASSERT_EQ(sheet.GetPixel(i, j), 0u)
                                << r << " c" << c << " " << i << "," << j;
                        }
                    }
                }
            }
            // Ring mask: white outside the ring, black on it; frames black outside it.
            const int big = r + 2;
            const double ry = 2 * r + 1 + big;
            for (int j = 2 * r + 1; j <= 4 * r + 4; ++j) {
                for (int i = 1; i <= 2 * big; ++i) {
                    const double d = Distance(i, j, 1 + big, ry);
                    if (d < r - 0.5 || d > r + 2.5) {
                        ASSERT_EQ(sheet.GetPixel(i, j), kWhite) << i << "," << j;
                    }
                    for (int p = 1; p <= 4; ++p) {
                        if (sheet.GetPixel(i, j) == kWhite) {
                            ASSERT_EQ(sheet.GetPixel(2 * big * p + i, j), 0u);
                        }
                    }
                }
            }
        }
    }
}

TEST_F(Sprites, RingFramesTurnClockwise) {
    Build(14);
    // Just right of the centre on the ring's horizontal: H of each frame.
    const int big = 16;
    const ColorRef expected[4] = {RGB(255, 1, 1), RGB(0, 255, 0), RGB(1, 1, 255), RGB(255, 255, 0)};
    for (int p = 1; p <= 4; ++p) {
        const int x = 2 * big * p + 1 + big + 14;  // inside the ring, right of the centre
        const int y = 2 * 14 + 1 + big + 1;        // just below the horizontal
        EXPECT_EQ(pictures.checks.GetPixel(x, y), expected[p - 1]) << p;
    }
}

// The colours of cell `c` of a sheet row of cells of side 2r, inside the disc of radius
// r - 1 about the cell's centre.
std::set<ColorRef> CellColours(const Picture& sheet, int r, int c) {
    std::set<ColorRef> colours;
    for (int j = 1; j <= 2 * r; ++j) {
        for (int i = 2 * r * c + 1; i <= 2 * r * c + 2 * r; ++i) {
            if (Distance(i, j, 2 * r * c + r + 1, r + 1) <= r - 1.5)
                colours.insert(sheet.GetPixel(i, j));
        }
    }
    return colours;
}

// Every look's six checks carry the colours of their position (the first denomination
// the first set, whatever its value) and print their labels white where the look says.
TEST_F(Sprites, EveryCheckLookCarriesItsColours) {
    GameState& g = gs();
    for (int c = 1; c <= 5; ++c) g.ChipDenomination(c) = Money::FromWhole(c);  // narrow labels
    const ColorRef white = kWhite, black = 0;
    struct Look {
        std::vector<ColorRef> colours[6];
        int whiteLabel[6];  // 1 white label, 0 black label, -1 the cell holds white anyway
    };
    const Look looks[7] = {
        {{{white, RGB(0, 0, 255)},
          {RGB(255, 0, 0), black},
          {RGB(0, 255, 0), RGB(0, 115, 230)},
          {black, RGB(0, 255, 255)},
          {RGB(255, 255, 0), RGB(255, 0, 0)},
          {RGB(255, 0, 255), black}},
         {-1, 1, 0, 1, 0, 0}},
        {{{RGB(0, 96, 255), RGB(0, 0, 200)},
          {RGB(255, 0, 0), RGB(162, 0, 0)},
          {RGB(0, 230, 0), RGB(0, 162, 0)},
          {RGB(96, 96, 96), black},
          {RGB(255, 0, 255), RGB(142, 0, 142)},
          {RGB(255, 255, 0), RGB(192, 192, 0)}},
         {1, 1, 1, 1, 1, 0}},
        // The shaded balls at r = 20 by their lightest circle: 25 circles of 24 steps.
        {{{RGB(70, 70, 255)},
          {RGB(255, 160, 160)},
          {RGB(144, 255, 144)},
          {RGB(75, 75, 75)},
          {RGB(255, 255, 144)},
          {RGB(255, 144, 255)}},
         {1, 0, 0, 1, 0, 0}},
        {{{white},
          {RGB(255, 0, 0)},
          {RGB(0, 255, 0)},
          {black},
          {RGB(255, 0, 255)},
          {RGB(255, 255, 0)}},
         {-1, 1, 0, 1, 0, 0}},
        {{{RGB(28, 154, 228), RGB(68, 171, 232), RGB(23, 128, 191), RGB(19, 108, 161),
           RGB(143, 205, 241), white},
          {RGB(228, 28, 28), RGB(232, 68, 68), RGB(191, 23, 23), RGB(161, 19, 19),
           RGB(241, 143, 143), white},
          {RGB(34, 228, 28), RGB(73, 232, 68), RGB(28, 191, 23), RGB(24, 161, 19),
           RGB(146, 241, 143), white},
          {RGB(128, 128, 128), RGB(150, 150, 150), RGB(107, 107, 107), RGB(90, 90, 90),
           RGB(192, 192, 192), white},
          {RGB(228, 227, 28), RGB(255, 255, 0), RGB(191, 190, 23), RGB(161, 160, 19),
           RGB(241, 240, 143), white},
          {RGB(228, 28, 183), RGB(232, 68, 195), RGB(191, 23, 153), RGB(161, 19, 129),
           RGB(241, 143, 219), white}},
         {-1, -1, -1, -1, -1, -1}},
        {{{RGB(0, 0, 255), white},
          {RGB(255, 0, 0), black},
          {RGB(0, 255, 0), black},
          {black, RGB(96, 96, 96)},
          {RGB(255, 255, 0), RGB(0, 255, 255)},
          {RGB(255, 0, 255), black}},
         {-1, 1, 1, 1, 0, 1}},
        {{{RGB(0, 0, 255), white},
          {RGB(20, 20, 20), RGB(255, 0, 0)},
          {white, RGB(0, 230, 0)},
          {RGB(0, 255, 255), black},
          {RGB(235, 0, 235), RGB(255, 255, 0)},
          {black, RGB(255, 128, 0)}},
         {-1, 1, -1, 1, 0, 0}},
    };
    for (int style = 1; style <= 7; ++style) {
        g.CheckStyle = style;
        Build(20);
        for (int c = 1; c <= 6; ++c) {
            const std::set<ColorRef> colours = CellColours(pictures.checks, 20, c);
            const Look& look = looks[style - 1];
            for (ColorRef colour : look.colours[c - 1]) {
                EXPECT_EQ(colours.count(colour), 1u)
                    << "look " << style << " check " << c << " colour " << std::hex << colour;
            }
            if (look.whiteLabel[c - 1] >= 0) {
                EXPECT_EQ(colours.count(white), static_cast<std::size_t>(look.whiteLabel[c - 1]))
                    << "look " << style << " check " << c << " label";
            }
        }
    }
}

// Look 2 by place: the upper right and lower left quarters carry the darker colour, the
// other two the base, on every sprite (read 12.5 pixels from the centre each way at r 20).
TEST_F(Sprites, TheQuartersOfLookTwoStandUpperRightAndLowerLeft) {
    GameState& g = gs();
    for (int c = 1; c <= 5; ++c) g.ChipDenomination(c) = Money::FromWhole(c);
    g.CheckStyle = 2;
    const int r = 20;
    Build(r);
    const ColorRef base[6] = {RGB(0, 96, 255), RGB(255, 0, 0),   RGB(0, 230, 0),
                              RGB(96, 96, 96), RGB(255, 0, 255), RGB(255, 255, 0)};
    const ColorRef quarter[6] = {RGB(0, 0, 200),   RGB(162, 0, 0),  RGB(0, 162, 0), 0,
                                 RGB(142, 0, 142), RGB(192, 192, 0)};
    for (int c = 1; c <= 6; ++c) {
        auto at = [&](int dx, int dy) {
            return pictures.checks.GetPixel(2 * r * c + 1 + r + dx, 1 + r + dy);
        };
        EXPECT_EQ(at(-13, -13), base[c - 1]) << c;
        EXPECT_EQ(at(12, -13), quarter[c - 1]) << c;
        EXPECT_EQ(at(-13, 12), quarter[c - 1]) << c;
        EXPECT_EQ(at(12, 12), base[c - 1]) << c;
    }
}

// The ring's frames: from the right-hand horizontal, clockwise on the screen, the sixteen
// arcs take H, I, J, K in turn, and each frame moves every colour one arc on; the same for
// the checks' rings and the tools' (lammers') rings.
TEST_F(Sprites, RingFramesRunTheirColoursClockwise) {
    const ColorRef red = RGB(255, 1, 1), yellow = RGB(255, 255, 0), blue = RGB(1, 1, 255),
                   green = RGB(0, 255, 0);
    const ColorRef frames[4][4] = {{red, yellow, blue, green},
                                   {green, red, yellow, blue},
                                   {blue, green, red, yellow},
                                   {yellow, blue, green, red}};
    // The arcs' borders: the horizontal, the lines of slope 1/2, the diagonals, slope 2.
    const double borders[5] = {0, 26.565, 45, 63.435, 90};
    Build(20);
    for (const Picture* sheet : {&pictures.checks, &pictures.lammers}) {
        const int r = sheet == &pictures.checks ? gs().ChipRadius : gs().LammerRadius;
        const int big = r + 2;
        for (int p = 1; p <= 4; ++p) {
            const double cx = 2 * big * p + 1 + big;
            const double cy = 2 * r + 1 + big;
            for (int arc = 0; arc < 16; ++arc) {
                const int quarter = arc / 4;
                const double mid = 90 * quarter + (borders[arc % 4] + borders[arc % 4 + 1]) / 2;
                const double a = mid * 3.14159265358979 / 180;
                const int x = static_cast<int>(std::floor(cx + (r + 1) * std::cos(a)));
                const int y = static_cast<int>(std::floor(cy + (r + 1) * std::sin(a)));
                EXPECT_EQ(sheet->GetPixel(x, y), frames[p - 1][arc % 4])
                    << (sheet == &pictures.checks ? "checks" : "lammers") << " frame " << p
                    << " arc " << arc;
            }
        }
    }
}

// ON and OFF print in black, BUY and LAY in white.
TEST_F(Sprites, LammerTextsPrintInTheirColours) {
    for (int r : {14, 30}) {
        Build(r);
        const int lr = gs().LammerRadius;
        for (int cell = 1; cell <= 4; ++cell) {
            EXPECT_EQ(CellColours(pictures.lammers, lr, cell).count(kWhite), cell >= 3 ? 1u : 0u)
                << r << " " << cell;
        }
    }
}

// The extent of the white pixels of a square of a picture, relative to its corner.
struct Extent {
    int left = 1000, top = 1000, right = -1, bottom = -1;
    friend bool operator==(const Extent&, const Extent&) = default;
};
Extent WhiteExtent(const Picture& p, int x0, int y0, int side) {
    Extent e;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (p.GetPixel(x0 + x, y0 + y) != kWhite) continue;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
    }
    return e;
}

// A white label of a check stands as the label printed at its look's size and width
// limit: 1.3r by 1.3r (edge spots, inlay), 1.3r by 1.6r (shaded ball), 1.2r by 1.6r
// (quarters, plain), 1.2r by 2r - 6 (band).
TEST_F(Sprites, CheckLabelsTakeTheirLooksSizeAndWidth) {
    GameState& g = gs();
    const int r = 20;
    auto whole = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    struct Look {
        int style, fontSize, maxWidth;
        std::vector<int> whiteLabels;
    };
    // clang-format off
    const Look looks[] = {{1, whole(1.3 * r), whole(1.3 * r), {2, 4}},       {2, whole(1.2 * r), whole(1.6 * r), {1, 2, 3, 4, 5}},
                          {3, whole(1.3 * r), whole(1.6 * r), {1, 4}},       {4, whole(1.2 * r), whole(1.6 * r), {2, 4}},
                          {6, whole(1.3 * r), whole(1.3 * r), {2, 3, 4, 6}}, {7, whole(1.2 * r), 2 * r - 6, {2, 4}}};
    // clang-format on
    for (const Look& look : looks) {
        g.CheckStyle = look.style;
        Build(r);
        for (int c : look.whiteLabels) {
            Picture reference(114, 114, 0);
            PrintCheckLabel(reference, c, look.maxWidth, look.fontSize, kWhite, r, r);
            // The scratch square's (1, 1) is the cell's top-left pixel.
            EXPECT_EQ(WhiteExtent(pictures.checks, 2 * r * c + 1, 1, 2 * r),
                      WhiteExtent(reference, 1, 1, 2 * r))
                << "look " << look.style << " check " << c;
        }
    }
}

// The lammers' texts take the largest size from 2r points down at which "BUY" is
// narrower than 1.75 r, centred on the disc.
TEST_F(Sprites, LammerTextsTakeTheSizeThatFitsBuy) {
    for (int chip : {14, 30}) {
        Build(chip);
        const int r = gs().LammerRadius;
        Picture reference(114, 114, 0);
        int size = 1;
        for (int s = 2 * r; s >= 1; --s) {
            reference.SelectFont(CreateFontA(-CharHeightFromPoints(s), 0, FW_NORMAL, false, false,
                                             false, QStringLiteral("Arial")));
            if (static_cast<float>(reference.GetTextExtent(QStringLiteral("BUY")).width()) <
                1.75f * r) {
                size = s;
                break;
            }
        }
        reference.SelectFont(CreateFontA(-CharHeightFromPoints(size), 0, FW_NORMAL, false, false,
                                         false, QStringLiteral("Arial")));
        reference.SetTextColor(kWhite);
        const QSize e = reference.GetTextExtent(QStringLiteral("BUY"));
        reference.TextOut(r - e.width() / 2 + 1, r - e.height() / 2 + 1, QStringLiteral("BUY"));
        EXPECT_EQ(WhiteExtent(pictures.lammers, 6 * r + 1, 1, 2 * r),
                  WhiteExtent(reference, 1, 1, 2 * r))
            << chip;
    }
}

// A look outside 1 to 7 (a damaged game file) draws no check: cells 1 to 6 keep their
// plain white discs without labels, while the rail stacks' grey disc and the ring are
// built as usual. A dice style outside 1 to 5 is recorded and the rest still built.
TEST_F(Sprites, ALookOutsideItsRangeLeavesBlankChecks) {
    GameState& g = gs();
    g.CheckStyle = 2;
    Build(14);
    const QImage good = pictures.checks.Image().copy();
    for (int style : {0, 8}) {
        g.CheckStyle = style;
        Build(14);
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(CellColours(pictures.checks, 14, c), (std::set<ColorRef>{kWhite}))
                << style << " " << c;
        }
        EXPECT_EQ(pictures.checks.Image().copy(14 * 14 + 1, 1, 28, 28),
                  good.copy(14 * 14 + 1, 1, 28, 28))
            << style;
        EXPECT_EQ(pictures.checks.Image().copy(0, 29, 801, 32), good.copy(0, 29, 801, 32)) << style;
    }
    EXPECT_TRUE(LastErrorText().empty()) << LastErrorText();
    g.CheckStyle = 2;
    g.DiceStyle = 9;
    Build(14);
    EXPECT_NE(LastErrorText().find("occurred at: DrawChecksNDice"), std::string::npos)
        << LastErrorText();
    EXPECT_EQ(pictures.checks.Image(), good);
}

// A picture's pixels as bytes: blue, green, red of each pixel, the bottom row first; put
// back unchanged they leave the picture as it was.
TEST_F(Sprites, PixelArraysHoldTheBottomRowFirst) {
    Picture p(4, 2, RGB(1, 2, 3));
    p.SetPixelV(0, 1, RGB(10, 20, 30));  // bottom left
    p.SetPixelV(3, 0, RGB(40, 50, 60));  // top right
    PixelArray pixels;
    ReadPicturePixels(p, pixels);
    ASSERT_EQ(pixels.bytes.size(), 24u);
    EXPECT_EQ(pixels.bytes[0], 30);
    EXPECT_EQ(pixels.bytes[1], 20);
    EXPECT_EQ(pixels.bytes[2], 10);
    EXPECT_EQ(pixels.bytes[23], 40);
    EXPECT_EQ(pixels.At(2, 3, 1), 40);
    const QImage before = p.Image().copy();
    EXPECT_TRUE(WritePicturePixels(p, pixels));
    EXPECT_EQ(p.Image(), before);
    pixels.At(0, 0, 0) = 99;  // blue of the bottom-left pixel
    EXPECT_TRUE(WritePicturePixels(p, pixels));
    EXPECT_EQ(p.GetPixel(0, 1), RGB(10, 20, 99));
}

TEST_F(Sprites, LammerCellsAreBlackOutsideTheirDiscs) {
    for (int r : {4, 14, 44}) {
        Build(r);
        const int lr = gs().LammerRadius;
        const Picture& sheet = pictures.lammers;
        for (int c = 1; c <= 4; ++c) {
            const double cx = 2 * lr * c + lr + 1;
            bool coloured = false;
            for (int j = 1; j <= 2 * lr; ++j) {
                for (int i = 2 * lr * c + 1; i <= 2 * lr * c + 2 * lr; ++i) {
                    if (Distance(i, j, cx, lr + 1) > lr - 1) {
                        ASSERT_EQ(sheet.GetPixel(i, j), 0u) << lr << " c" << c;
                    } else if (sheet.GetPixel(i, j) != 0u) {
                        coloured = true;
                    }
                }
            }
            EXPECT_TRUE(coloured);
        }
    }
    // ON green, OFF red, BUY blue at the rim of the shading.
    Build(14);
    const int lr = gs().LammerRadius;
    auto rim = [&](int cell) {
        return pictures.lammers.GetPixel(2 * lr * cell + lr + lr / 2 + 1, lr + lr / 2 + 1);
    };
    EXPECT_GT(GreenOf(rim(1)), RedOf(rim(1)));
    EXPECT_GT(RedOf(rim(2)), GreenOf(rim(2)));
    EXPECT_GT(BlueOf(rim(3)), RedOf(rim(3)));
}

TEST_F(Sprites, DiscPixels) {
    Picture p(20, 20, kWhite);
    DrawDisc(p, 10, 10, 1, 0);
    std::set<std::pair<int, int>> set;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (p.GetPixel(x, y) == 0u) set.insert({x, y});
    EXPECT_EQ(set, (std::set<std::pair<int, int>>{{9, 9}, {9, 10}, {10, 9}, {10, 10}}));
    Picture q(20, 20, kWhite);
    DrawDisc(q, 10, 10, 0.5, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(q.GetPixel(x, y), kWhite);
    // A pixel whose centre lies exactly on the rim is set: radius 0.5 about (10, 10.5)
    // reaches the centres (9.5, 10.5) and (10.5, 10.5).
    Picture rim(20, 20, kWhite);
    DrawDisc(rim, 10, 10.5, 0.5, 0);
    std::set<std::pair<int, int>> onRim;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (rim.GetPixel(x, y) == 0u) onRim.insert({x, y});
    EXPECT_EQ(onRim, (std::set<std::pair<int, int>>{{9, 10}, {10, 10}}));
}

// A check's label is centred one pixel right of and below the point it is given: its
// left at X + 1 - half its width, its top at Y + 1 - half its height, in the font the
// label leaves selected.
TEST_F(Sprites, TheLabelStandsOnePixelRightOfAndBelowItsCentre) {
    Picture tools(100, 100, kWhite);
    ASSERT_GT(PrintCheckLabel(tools, 6, 100, 20, 0, 50, 50), 0);
    Picture expected(100, 100, kWhite);
    expected.SelectFont(tools.CurrentFont());
    const QSize e = expected.GetTextExtent(QStringLiteral("$"));
    expected.SetTextColor(0);
    expected.TextOut(51 - e.width() / 2, 51 - e.height() / 2, QStringLiteral("$"));
    EXPECT_EQ(tools.Image(), expected.Image());
}

TEST_F(Sprites, LabelThatFitsNowhereIsLeftOff) {
    Picture tools(114, 114, kWhite);
    gs().ChipDenomination(5) = Money::FromDouble(1500.5);
    gs().UseCentsSymbol = 0;
    EXPECT_EQ(PrintCheckLabel(tools, 5, 2, 5, 0, 10, 10), 0);
    for (int y = 0; y < 114; ++y)
        for (int x = 0; x < 114; ++x) ASSERT_EQ(tools.GetPixel(x, y), kWhite);
    // A roomy check keeps its size; a narrow one shrinks point by point.
    const int roomy = PrintCheckLabel(tools, 6, 100, 40, 0, 50, 50);
    EXPECT_GT(roomy, 0);
    const int narrow = PrintCheckLabel(tools, 5, 30, 40, 0, 50, 50);
    EXPECT_GT(narrow, 0);
    EXPECT_LT(narrow, 40);
    tools.SelectFont(CreateFontA(-CharHeightFromPoints(narrow), 0, FW_NORMAL, false, false, false,
                                 QStringLiteral("Arial")));
    EXPECT_LE(tools.GetTextExtent(QStringLiteral("1,500.50")).width(), 30);
}

// The connected groups of pixels that pass `test` inside a square, of at least 3 pixels.
int Blobs(const Picture& p, int left, int top, int side, bool (*test)(ColorRef)) {
    std::vector<int> seen(static_cast<std::size_t>(side * side), 0);
    int blobs = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (seen[y * side + x] || !test(p.GetPixel(left + x, top + y))) continue;
            int size = 0;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[y * side + x] = 1;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                ++size;
                const int nb[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& n : nb) {
                    const int nx = cx + n[0], ny = cy + n[1];
                    if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
                    if (seen[ny * side + nx] || !test(p.GetPixel(left + nx, top + ny))) continue;
                    seen[ny * side + nx] = 1;
                    stack.push_back({nx, ny});
                }
            }
            if (size >= 3) ++blobs;
        }
    }
    return blobs;
}

bool IsPip(ColorRef c) { return GreenOf(c) > 150 && RedOf(c) > 150; }

TEST_F(Sprites, DiceFacesShowTheirPipsInEveryStyle) {
    GameState& g = gs();
    g.ColorTable(5) = RGB(255, 0, 0);
    g.ColorTable(6) = kWhite;
    g.ColorTable(7) = RGB(0, 0, 200);
    g.ColorTable(8) = kWhite;
    for (int style = 1; style <= 5; ++style) {
        g.DiceStyle = style;
        Build(14);
        EXPECT_EQ(g.DieSize, style == 2 ? 39 : 40);
        for (int die = 1; die <= 2; ++die) {
            for (int face = 1; face <= 6; ++face) {
                Picture target(100, 100, RGB(0, 90, 0));
                g.TableOriginX = 0;
                g.TableOriginY = 0;
                g.TableScaleCosX = g.TableScaleCosY = 1;
                g.TableScaleSinX = g.TableScaleSinY = 0;
                DrawDieOnTable(sprites, target, 50, 50, face, die);
                // Style 2 draws its rim in the pip colour too; its sixes' pips may touch
                // at this size (their spacing is the pip diameter plus half a pixel).
                if (style == 2 && face == 6) continue;
                EXPECT_EQ(Blobs(target, 30, 30, 40, IsPip), face + (style == 2 ? 1 : 0))
                    << "style " << style << " die " << die << " face " << face;
                // The table shows through outside a ball.
                if (style == 5) {
                    EXPECT_EQ(target.GetPixel(31, 31), RGB(0, 90, 0));
                }
                if (style == 5 && face == 1 && die == 1) {
                    const ColorRef body = target.GetPixel(50, 38);
                    EXPECT_EQ(GreenOf(body), 0);  // tinted by the red body colour
                    EXPECT_GT(RedOf(body), 60);
                }
            }
        }
    }
}

// Whatever the style in use, the sample rows of styles 2 to 5 show faces 1 to 3 in die
// 1's colours and faces 4 to 6 in die 2's; the bevelled samples, and with style 4 both
// working rows, get their white highlight point.
TEST_F(Sprites, DiceSamplesCarryEachDiesColours) {
    GameState& g = gs();
    g.ColorTable(5) = RGB(255, 0, 0);  // die 1: red with green pips
    g.ColorTable(6) = RGB(0, 255, 0);
    g.ColorTable(7) = RGB(0, 0, 255);  // die 2: blue with yellow pips
    g.ColorTable(8) = RGB(255, 255, 0);
    for (int style = 1; style <= 5; ++style) {
        g.DiceStyle = style;
        Build(14);
        const Picture& sheet = sprites.diceStock;
        for (int row = 1; row <= 4; ++row) {
            for (int face = 1; face <= 6; ++face) {
                int blueish = 0, redOnly = 0, pips = 0;
                for (int y = 32 * row; y < 32 * row + 32; ++y) {
                    for (int x = 32 * (face - 1); x < 32 * face; ++x) {
                        const ColorRef c = sheet.GetPixel(x, y);
                        if (x == 3 + 32 * (face - 1) && y == 99) continue;  // the highlight
                        blueish += BlueOf(c) > 0;
                        redOnly += RedOf(c) > 0 && GreenOf(c) == 0 && BlueOf(c) == 0;
                        pips += GreenOf(c) > 0;
                    }
                }
                const std::string where = "style " + std::to_string(style) + " row " +
                                          std::to_string(row) + " face " + std::to_string(face);
                if (face <= 3) {
                    EXPECT_EQ(blueish, 0) << where;
                    EXPECT_GT(redOnly, 0) << where;
                } else {
                    EXPECT_GT(blueish, 0) << where;
                    EXPECT_EQ(redOnly, 0) << where;
                }
                EXPECT_GT(pips, 0) << where;
            }
        }
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(sheet.GetPixel(3 + 32 * j, 99), kWhite) << style << " " << j;
            if (style == 4) {
                EXPECT_EQ(sheet.GetPixel(3 + 32 * j, 259), kWhite) << j;
                EXPECT_EQ(sheet.GetPixel(3 + 32 * j, 291), kWhite) << j;
            }
        }
    }
}

TEST_F(Sprites, RebuildingGivesTheSamePixels) {
    gs().DiceStyle = 4;
    Build(14);
    const QImage first = sprites.dice.Image().copy();
    const QImage sheet = sprites.diceStock.Image().copy();
    Build(14);
    EXPECT_EQ(sprites.dice.Image(), first);
    EXPECT_EQ(sprites.diceStock.Image(), sheet);
}

TEST_F(Sprites, FreshTableIsNotPatchedWithOldDicePixels) {
    Draw(1248, 0, 1400, 700);
    GameState& g = gs();
    gs().DiceStyle = 2;
    Build(g.ChipRadius);
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    g.Shooter = 3;
    g.Die1 = 2;
    g.Die2 = 5;
    g.Die1X = 601;  // dice were in the centre on the previous composition
    g.Die1Y = 97;
    g.Die2X = 647;
    g.Die2Y = 97;
    sprites.diceBackground[0].Clear(RGB(1, 2, 3));
    const PixelPoint centre = LayoutPixel(601, 97);
    const ColorRef before = pictures.table.GetPixel(centre.x, centre.y);
    DrawDiceAtShooter(pictures, sprites, true);
    EXPECT_EQ(pictures.table.GetPixel(centre.x, centre.y), before);
    EXPECT_EQ(g.Die1X, 154);
    EXPECT_EQ(g.Die2Y, 453);
    // The animation's cycle: erasing puts the saved pixels back.
    const PixelPoint die1 = LayoutPixel(154, 443);
    const ColorRef drawn = pictures.table.GetPixel(die1.x, die1.y);
    EraseDice(pictures, sprites);
    EXPECT_EQ(pictures.table.GetPixel(die1.x, die1.y), pictures.build.GetPixel(die1.x, die1.y));
    EXPECT_NE(drawn, pictures.build.GetPixel(die1.x, die1.y));
}

TEST_F(Sprites, ThrowLeavesNoTrailsAndEndsAtTheShooter) {
    Draw(1248, 0, 1400, 700);
    GameState& g = gs();
    g.Shooter = 2;
    g.Die1 = 1;
    g.Die2 = 6;
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    DrawDiceAtShooter(pictures, sprites, true);
    int frames = 0;
    g.DisableAllSound = -1;
    rollServices().ShowDiceFrame = [&](const DiceThrowFrame& f) {
        ShowDiceFrame(pictures, sprites, f);
        ++frames;
    };
    rollServices().DrawDiceAtShooter = [&] { DrawDiceAtShooter(pictures, sprites, false); };
    AnimateDiceThrow();
    rollServices() = RollServices{};
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(g.Die1X, 84);
    EXPECT_EQ(g.Die2Y, 386);
    // Only the two dice squares differ from the layout.
    const int d = g.DieSize;
    for (const PixelPoint& c : {LayoutPixel(84, 340), LayoutPixel(94, 386)}) {
        for (int y = c.y - d; y <= c.y + d; ++y)
            for (int x = c.x - d; x <= c.x + d; ++x) pictures.table.SetPixelV(x, y, 0);
        for (int y = c.y - d; y <= c.y + d; ++y)
            for (int x = c.x - d; x <= c.x + d; ++x) pictures.build.SetPixelV(x, y, 0);
    }
    EXPECT_EQ(pictures.table.Image(), pictures.build.Image());
}

TEST_F(Sprites, PucksAtThePointAndOffOnTheComeOut) {
    Draw(1248, 0, 1400, 700);
    GameState& g = gs();
    const int points[] = {0, 4, 5, 6, 8, 9, 10};
    for (int point : points) {
        g.Point = point;
        pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
        DrawPuck(pictures);
        const PuckPlace place = PuckPlacement(point);
        const PixelPoint p1 = LayoutPixel(place.x[0], place.y[0]);
        const PixelPoint p2 = LayoutPixel(place.x[1], place.y[1]);
        EXPECT_EQ(g.Puck1X, p1.x);
        EXPECT_EQ(g.Puck2Y, p2.y);
        for (const PixelPoint& p : {p1, p2}) {
            EXPECT_EQ(pictures.table.GetPixel(p.x - 19, p.y), RGB(255, 0, 0)) << point;
            EXPECT_EQ(pictures.table.GetPixel(p.x + 14, p.y), point ? kWhite : 0u) << point;
            // The red rim reaches 21 pixels from the centre, the face 17 (pixel centres
            // 20.5 and 16.5 away lie inside, 21.5 and 17.5 outside).
            EXPECT_EQ(pictures.table.GetPixel(p.x - 21, p.y), RGB(255, 0, 0)) << point;
            EXPECT_NE(pictures.table.GetPixel(p.x - 22, p.y), RGB(255, 0, 0)) << point;
            EXPECT_EQ(pictures.table.GetPixel(p.x, p.y + 20), RGB(255, 0, 0)) << point;
            EXPECT_NE(pictures.table.GetPixel(p.x, p.y + 21), RGB(255, 0, 0)) << point;
            EXPECT_EQ(pictures.table.GetPixel(p.x + 16, p.y), point ? kWhite : 0u) << point;
            EXPECT_EQ(pictures.table.GetPixel(p.x + 17, p.y), RGB(255, 0, 0)) << point;
            // The text: black on the white face, white on the black one.
            int text = 0;
            for (int y = p.y - 12; y <= p.y + 12; ++y)
                for (int x = p.x - 12; x <= p.x + 12; ++x)
                    text += pictures.table.GetPixel(x, y) == (point ? 0u : kWhite);
            EXPECT_GT(text, 10) << point;
        }
    }
}

TEST_F(Sprites, LammersSitOnTheirBets) {
    Draw(1248, 0, 1400, 700);
    GameState& g = gs();
    g.PlayerNames(2) = "Ann";
    g.Point = 0;
    g.WorksOnComeOut(0, 39) = 0;
    g.BetWorkingState(2, 39) = 2;  // Buy 6 called ON
    g.BetAmount(2, 39) = Money::FromWhole(30);
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    DrawLammersOf(pictures, 0);
    const int sx = g.ChipSpotX(2, 39);
    const int sy = g.ChipSpotY(2, 39);
    const PixelPoint on = LayoutPixel(sx - 7 - 3, sy + 2 - 3);  // up-left: the light spot
    const PixelPoint buy = LayoutPixel(sx + 7 + 3, sy + 2 + 3);
    const ColorRef onColour = pictures.table.GetPixel(on.x, on.y);
    const ColorRef buyColour = pictures.table.GetPixel(buy.x, buy.y);
    EXPECT_GT(GreenOf(onColour), BlueOf(onColour));
    EXPECT_GT(BlueOf(buyColour), RedOf(buyColour));
    // While the scripts run nothing is drawn.
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    g.AutoBetsRunning = -1;
    DrawLammersOf(pictures, 0);
    EXPECT_EQ(pictures.table.Image(), pictures.build.Image());
}

// The high spotlight on an upright felt of RGB(10, 20, 30), the table at the origin.
// The high spotlight on a plain felt, the table unturned or turned a quarter (its centre
// line then running down the picture, the origin `quarterOrigin` pixels down).
void DrawHighSpotlight(TablePictures& pictures, SpritePictures& sprites, int width,
                       int quarterOrigin = 0) {
    GameState& g = gs();
    const bool turned = quarterOrigin != 0;
    g.TableDrawWidth = width;
    g.TableScaleCosX = g.TableScaleCosY = turned ? 0 : 1;
    g.TableScaleSinX = g.TableScaleSinY = turned ? 1 : 0;
    g.TableOriginX = 0;
    g.TableOriginY = quarterOrigin;
    if (turned)
        pictures.SetTableSize(600, 1300);
    else
        pictures.SetTableSize(1300, 600);
    pictures.hotspots.Clear(RGB(10, 20, 30));
    g.Spotlight = 3;
    DrawTableSpotlight(pictures, sprites);
}

TEST_F(Sprites, SpotlightRaisesTheCentreAndKeepsTheCorners) {
    GameState& g = gs();
    g.TableScaleX = 0.5;  // a rebuild of the tables sets the scale from the width
    DrawHighSpotlight(pictures, sprites, 1248);
    EXPECT_EQ(pictures.hotspots.GetPixel(244, 260), RGB(239, 249, 255));
    EXPECT_EQ(pictures.hotspots.GetPixel(244 - 189, 260 - 189), RGB(10, 20, 30));
    EXPECT_EQ(pictures.hotspots.GetPixel(624, 40), RGB(10, 20, 30));
    EXPECT_EQ(g.TableScaleX, 1);
    EXPECT_TRUE(LastErrorText().empty());
}

// At width 500 the square is 152 pixels (radius 76), small enough that the five patches
// along y 260 stand apart: each is brightened on its own centre and nowhere else.
// The patches follow the table's rotation: turned a quarter, the layout line y = 260 runs
// down the picture at x = 260 and the centre x goes to y = origin - x.
TEST_F(Sprites, SpotlightPatchesTurnWithTheTable) {
    DrawHighSpotlight(pictures, sprites, 500, 1200);
    for (int x : {244, 434, 624, 814, 1004})
        EXPECT_EQ(pictures.hotspots.GetPixel(260, 1200 - x), RGB(239, 249, 255)) << x;
    EXPECT_EQ(pictures.hotspots.GetPixel(500, 260), RGB(10, 20, 30));
    EXPECT_TRUE(LastErrorText().empty());
}

TEST_F(Sprites, SpotlightBrightensFivePatchesOnTheirCentres) {
    DrawHighSpotlight(pictures, sprites, 500);
    const ColorRef felt = RGB(10, 20, 30);
    // Weight 255 at the centre: 0.9 * 255 added. One pixel inside the rim, at distance
    // 75 of 76: weight round(255 / 76) = 3, so 0.9 * 3 = 2.7 added.
    const ColorRef centre = RGB(239, 249, 255);
    const ColorRef rim = RGB(13, 23, 33);
    for (int x : {244, 434, 624, 814, 1004}) {
        EXPECT_EQ(pictures.hotspots.GetPixel(x, 260), centre) << x;
        EXPECT_EQ(pictures.hotspots.GetPixel(x + 75, 260), rim) << x;
        EXPECT_EQ(pictures.hotspots.GetPixel(x - 75, 260), rim) << x;
        EXPECT_EQ(pictures.hotspots.GetPixel(x, 260 + 75), rim) << x;
        EXPECT_EQ(pictures.hotspots.GetPixel(x, 260 - 75), rim) << x;
        EXPECT_EQ(pictures.hotspots.GetPixel(x + 76, 260), felt) << x;
        EXPECT_EQ(pictures.hotspots.GetPixel(x - 76, 260), felt) << x;
        EXPECT_EQ(pictures.hotspots.GetPixel(x, 260 - 76), felt) << x;
        EXPECT_EQ(pictures.hotspots.GetPixel(x + 95, 260), felt) << x;  // between two patches
    }
    // Nothing beyond the first and the last patch.
    for (int x : {0, 20, 60, 1100, 1250}) EXPECT_EQ(pictures.hotspots.GetPixel(x, 260), felt) << x;
    EXPECT_TRUE(LastErrorText().empty());
}

// The pixels of the table that differ from the layout.
int ChangedPixels(const Picture& a, const Picture& b) {
    int changed = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) changed += a.GetPixel(x, y) != b.GetPixel(x, y);
    return changed;
}

TEST_F(Sprites, RingsBlinkRoundTheSelectedToolOnly) {
    Draw(1248, 0, 1400, 700);
    GameState& g = gs();
    g.SelectedPlayer = 3;
    g.ChipRingTick = 2;
    pictures.checkRingTimer = true;
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    g.SelectedTool = 0;
    BlinkChipRing(pictures);
    EXPECT_EQ(ChangedPixels(pictures.table, pictures.build), 0);
    // A rack check: one ring, inside the square of side 2r + 4 about its centre.
    g.SelectedTool = 4;
    BlinkChipRing(pictures);
    const PixelPoint c = LayoutPixel(220, 493);
    const int r = g.ChipRadius;
    int inside = 0;
    for (int y = c.y - r - 2; y < c.y + r + 2; ++y)
        for (int x = c.x - r - 2; x < c.x + r + 2; ++x)
            inside += pictures.table.GetPixel(x, y) != pictures.build.GetPixel(x, y);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(inside, ChangedPixels(pictures.table, pictures.build));
    // The call-OFF tool: both copies on the layout and the seat's tool mark.
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    g.SelectedTool = 991;
    BlinkChipRing(pictures);
    EXPECT_EQ(g.ChipRingX, 110);
    EXPECT_EQ(g.ChipRingY, 468);
    for (const auto& p : {LayoutPixel(388, 16), LayoutPixel(859, 16), LayoutPixel(110, 468)}) {
        const int lr = g.LammerRadius;
        EXPECT_NE(pictures.table.GetPixel(p.x + lr + 1, p.y),
                  pictures.build.GetPixel(p.x + lr + 1, p.y));
    }
    // Frames run 1 to 4 and wrap.
    g.ChipRingTick = 3;
    EXPECT_FALSE(AdvanceChipRingTick());
    EXPECT_TRUE(AdvanceChipRingTick());
    EXPECT_EQ(g.ChipRingTick, 1);
    // The timer off: nothing.
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    pictures.checkRingTimer = false;
    BlinkChipRing(pictures);
    EXPECT_EQ(ChangedPixels(pictures.table, pictures.build), 0);
}

TEST_F(Sprites, ChipListLeavesOutTheBlinkingSeat) {
    Draw(1248, 0, 1400, 700);
    GameState& g = gs();
    g.BetAmount(4, 43) = Money::FromWhole(30);
    DrawBetChips(4, 43);
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    DrawChecksOf(pictures, 4);
    EXPECT_EQ(ChangedPixels(pictures.table, pictures.build), 0);
    DrawChecksOf(pictures, 0);
    const PixelPoint p = LayoutPixel(g.ChipSpotX(4, 43), g.ChipSpotY(4, 43));
    EXPECT_NE(pictures.table.GetPixel(p.x, p.y - g.ChipRadius / 2),
              pictures.build.GetPixel(p.x, p.y - g.ChipRadius / 2));
}

TEST_F(Sprites, BetAmountsInBoxes) {
    Draw(1248, 0, 1400, 700);
    GameState& g = gs();
    g.ChipRadius = 20;
    g.BetAmount(3, 39) = Money::FromWhole(30);  // Buy 6: white on blue
    g.BetAmount(3, g.RailStacks(3, 1)) = Money::FromWhole(-1500);
    SetRailPositions(3);
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    DrawBetAmounts(pictures, false);
    const PixelPoint buy = LayoutPixel(g.ChipSpotX(3, 39), g.ChipSpotY(3, 39));
    int blue = 0, white = 0;
    for (int x = buy.x - 12; x <= buy.x + 12; ++x) {
        blue += pictures.table.GetPixel(x, buy.y) == RGB(0, 0, 255);
        white += pictures.table.GetPixel(x, buy.y) == kWhite;
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(white, 0);
    const int row = g.RailStacks(3, 1);
    const PixelPoint rail = LayoutPixel(g.ChipSpotX(3, row), g.ChipSpotY(3, row));
    int red = 0;
    for (int y = rail.y - 10; y <= rail.y + 10; ++y)
        for (int x = rail.x - 30; x <= rail.x + 30; ++x)
            red += pictures.table.GetPixel(x, y) == RGB(255, 0, 0);
    EXPECT_GT(red, 0);  // the negative rail amount in red
    // Afterwards the table picture writes at 9 points in black again.
    EXPECT_EQ(pictures.table.CurrentFont().height, -CharHeightFromPoints(9));
    EXPECT_EQ(pictures.table.GetTextColor(), RGB(0, 0, 0));
}

// A bet's amount stands in a box of its border colour two pixels wider than the fill on
// the left and right and two pixels deeper above and below, centred on its check position.
TEST_F(Sprites, BetAmountBoxesFrameTheirText) {
    Draw(1248, 0, 1400, 700);
    GameState& g = gs();
    g.ChipRadius = 20;
    g.Point = 8;
    g.BetAmount(2, 43) = Money::FromWhole(1234);
    g.BetWorkingState(2, 43) = -1;  // called OFF: a red border
    g.SelectedPlayer = 2;           // a yellow fill
    pictures.table.BitBlt(0, 0, 1400, 700, pictures.build, 0, 0, SRCCOPY);
    DrawBetAmounts(pictures, false);
    const PixelPoint at = LayoutPixel(g.ChipSpotX(2, 43), g.ChipSpotY(2, 43));
    struct Box {
        int left = 10000, top = 10000, right = -1, bottom = -1;
    };
    auto box = [&](ColorRef colour) {
        Box b;
        for (int y = at.y - 30; y <= at.y + 30; ++y) {
            for (int x = at.x - 60; x <= at.x + 60; ++x) {
                if (pictures.table.GetPixel(x, y) != colour) continue;
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
        return b;
    };
    const Box border = box(RGB(255, 0, 0));
    const Box fill = box(RGB(255, 255, 0));
    ASSERT_GE(border.right, 0);
    ASSERT_GE(fill.right, 0);
    EXPECT_EQ(fill.left - border.left, 2);
    EXPECT_EQ(border.right - fill.right, 2);
    EXPECT_EQ(fill.top - border.top, 2);
    EXPECT_EQ(border.bottom - fill.bottom, 2);
    EXPECT_NEAR((border.left + border.right) / 2.0, at.x, 1.5);
    EXPECT_GT(box(RGB(0, 0, 255)).right, 0);  // the text in blue
}

TEST_F(Sprites, RecorderBadgeCells) {
    GameState& g = gs();
    struct Case {
        int popup, mode;
        bool visible;
        int top;
    };
    const Case cases[] = {{0, 0, false, 0},   {0, 1, true, 428},  {0, 2, true, 403},
                          {-1, 0, true, 403}, {-1, 1, true, 378}, {-1, 2, true, 403}};
    for (const Case& c : cases) {
        g.PopupRollFileOn = c.popup;
        g.RecorderMode = c.mode;
        DrawRecorderState(pictures, sprites);
        EXPECT_EQ(sprites.recorderVisible, c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(sprites.recorder.GetPixel(25, 13), pictures.tools.GetPixel(403 + 25, c.top + 13));
    }
}

}  // namespace
}  // namespace kv
