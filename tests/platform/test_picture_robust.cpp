// Picture takes any arguments: random calls with coordinates far outside, degenerate
// boxes and odd modes never write outside the image or leave a pixel transparent.
#include "picture.h"
#include "picture_test_util.h"

#include <gtest/gtest.h>

#include <random>

namespace kv {
namespace {

// Fires 4000 pseudo-random calls at one small picture, with a second picture as an alternative
// source for copies. The seed is fixed, so a run of the same build repeats the same calls. Pen,
// brush, font, modes, position and any open path carry over from step to step, so a call meets
// whatever state the earlier ones left. The assertions come after the loop and look at the final
// size and at the opacity of both pictures.
TEST(PictureRobust, RandomCallsStaySafe) {
    std::mt19937 rng(20261217);
    // A quarter of the values lie in -100000 to 99999, a quarter in -2 to 1 about the zero edge,
    // and half in -10 to 79, which spans the 64 by 48 image and a border around it.
    auto coord = [&rng]() {
        switch (rng() % 4) {
            case 0:
                return static_cast<int>(rng() % 200000) - 100000;
            case 1:
                return static_cast<int>(rng() % 4) - 2;
            default:
                return static_cast<int>(rng() % 90) - 10;
        }
    };
    Picture pic(64, 48, 0);
    Picture other(20, 30, RGB(1, 2, 3));
    for (int step = 0; step < 4000; ++step) {
        // Declarators are initialised from left to right, so these four draws have a fixed order.
        // They are made even when the chosen call takes none of them.
        const int a = coord(), b = coord(), c = coord(), d = coord();
        switch (rng() % 16) {
            case 0:
                // The remainder keeps the sign of coord(), so widths run from -8 to 8, zero
                // included.
                pic.SelectPen(
                    CreatePen(static_cast<PenStyle>(rng() % 6), coord() % 9, rng() & 0xFFFFFF));
                break;
            case 1:
                pic.SelectBrush(rng() % 3 ? CreateSolidBrush(rng() & 0xFFFFFF) : NullBrush());
                break;
            case 2:
                pic.MoveTo(a, b);
                break;
            case 3:
                pic.LineTo(a, b);
                break;
            case 4:
                pic.Rectangle(a, b, c, d);
                break;
            case 5:
                pic.Ellipse(a, b, c, d);
                break;
            case 6:
                pic.SetArcDirection(rng() % 2 ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
                pic.ArcTo(a, b, c, d, coord(), coord(), coord(), coord());
                break;
            case 7:
                pic.PolyBezierTo({QPoint(a, b), QPoint(c, d), QPoint(coord(), coord())});
                break;
            case 8:
                // BeginPath may come while a path is already open, and the closing calls may come
                // with none begun.
                if (rng() % 2) {
                    pic.BeginPath();
                } else {
                    pic.CloseFigure();
                    pic.EndPath();
                    (rng() % 3 == 0 ? pic.FillPath()
                     : rng() % 2    ? pic.StrokePath()
                                    : pic.StrokeAndFillPath());
                }
                break;
            case 9:
                pic.ExtFloodFill(a, b, rng() & 0xFFFFFF,
                                 rng() % 2 ? FLOODFILLSURFACE : FLOODFILLBORDER);
                break;
            case 10:
                // When the picture is its own source, the source and target areas can overlap.
                pic.BitBlt(a, b, c, d, rng() % 2 ? other : pic, coord(), coord(),
                           RasterOp{static_cast<std::uint8_t>(rng())});
                break;
            case 11:
                pic.SetStretchBltMode(static_cast<StretchMode>(1 + rng() % 4));
                // The remainders keep target values within -99 to 99, so negative and zero sizes
                // still occur while the scaled area stays small.
                pic.StretchBlt(a % 100, b % 100, c % 100, d % 100, rng() % 2 ? other : pic,
                               coord() % 50, coord() % 50, coord() % 100, coord() % 100,
                               RasterOp{static_cast<std::uint8_t>(rng())});
                break;
            case 12:
                pic.SetROP2(static_cast<Rop2>(1 + rng() % 16));
                break;
            case 13:
                // The height may be zero or negative, and the escapement reaches 3,700,000 either
                // way, far past a full turn of 3600 but still within an int.
                pic.SelectFont(CreateFontA(coord() % 60, coord() * 37, 100 * (rng() % 10),
                                           rng() % 2, rng() % 2, rng() % 2,
                                           QStringLiteral("Arial")));
                pic.TextOut(a % 200, b % 200, QStringLiteral("Hop 5-6"));
                break;
            case 14:
                pic.CircleF(a / 3.0, b / 7.0, (c % 50) / 2.0);
                break;
            default:
                pic.Polygon({QPoint(a, b), QPoint(c, d), QPoint(coord(), coord())});
                break;
        }
    }
    EXPECT_EQ(pic.Width(), 64);
    EXPECT_TRUE(test::AllOpaque(pic));
    EXPECT_TRUE(test::AllOpaque(other));
}

}  // namespace
}  // namespace kv
