// Lines, shapes, arcs, curves and paths of Picture.
#include "picture.h"
#include "picture_test_util.h"
#include "test_colors.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace kv {
namespace {

using test::CountColor;
using test::InkBounds;

using test::kBlue;
using test::kRed;
using test::kWhite;

// A line owns its start pixel but not its end pixel, so LineTo(5, 1) from (1, 1) sets columns 1 to
// 4 while the current position still moves to (5, 1). The next LineTo sets that pixel as its own
// start, so chained lines neither overlap nor leave a gap.
TEST(PictureLine, LineToLeavesOutTheLastPixel) {
    Picture pic(12, 12, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kWhite));
    pic.MoveTo(1, 1);
    pic.LineTo(5, 1);
    for (int x = 1; x <= 4; ++x) {
        EXPECT_EQ(pic.GetPixel(x, 1), kWhite) << x;
    }
    EXPECT_EQ(pic.GetPixel(5, 1), 0u);
    EXPECT_EQ(pic.CurrentPosition(), QPoint(5, 1));
    pic.MoveTo(2, 3);
    pic.LineTo(6, 7);
    EXPECT_EQ(pic.GetPixel(2, 3), kWhite);
    EXPECT_EQ(pic.GetPixel(5, 6), kWhite);
    EXPECT_EQ(pic.GetPixel(6, 7), 0u);
    EXPECT_EQ(CountColor(pic, kWhite), 8);
}

// The path of a line from a to b without b, stepped one pixel at a time.
std::vector<QPoint> StepPath(QPoint a, QPoint b) {
    std::vector<QPoint> path;
    long long x = a.x(), y = a.y();
    // Integer stepping after Bresenham: dx is kept positive and dy negative, so a single error
    // term serves every slope. From (0, 0) to (4, 1) dx is 4, dy is -1 and err starts at 3; the
    // path comes out as (0, 0), (1, 0), (2, 1), (3, 1).
    const long long dx = std::llabs(b.x() - x), dy = -std::llabs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    long long err = dx + dy;
    while (x != b.x() || y != b.y()) {
        path.emplace_back(static_cast<int>(x), static_cast<int>(y));
        // Taken before either step, so both tests see the same error and both may pass, which
        // gives a diagonal step. With dx 4, dy -1 and err 2, e2 is 4 and x and y move together.
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return path;
}

TEST(PictureLine, LinesLeavingThePictureKeepTheirPixels) {
    // Clipping must not move a single pixel of the part that stays inside.
    std::mt19937 rng(7);
    for (int i = 0; i < 3000; ++i) {
        // The cast to int comes before the subtraction; on the generator's unsigned result, taking
        // 100 from a small remainder would wrap round instead of going negative.
        const QPoint a(static_cast<int>(rng() % 240) - 100, static_cast<int>(rng() % 200) - 80);
        const QPoint b(static_cast<int>(rng() % 240) - 100, static_cast<int>(rng() % 200) - 80);
        Picture pic(40, 30, 0);
        pic.SelectPen(CreatePen(PS_SOLID, 1, kWhite));
        pic.MoveTo(a.x(), a.y());
        pic.LineTo(b.x(), b.y());
        Picture want(40, 30, 0);
        for (const QPoint& p : StepPath(a, b)) {
            // Points outside the picture are passed on as well; the comparison counts on SetPixelV
            // ignoring them.
            want.SetPixelV(p.x(), p.y(), kWhite);
        }
        ASSERT_TRUE(pic.Image() == want.Image())
            << a.x() << "," << a.y() << " to " << b.x() << "," << b.y();
    }
}

TEST(PictureLine, ClosedOutlineSetsEveryPixelOnce) {
    // Drawn with XOR on black: a pixel set twice would turn black again.
    Picture pic(12, 12, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kWhite));
    pic.SetROP2(R2_XORPEN);
    pic.MoveTo(2, 2);
    pic.LineTo(9, 2);
    pic.LineTo(9, 8);
    pic.LineTo(2, 8);
    pic.LineTo(2, 2);
    // Each corner belongs only to the line that starts there: 7 + 6 + 7 + 6 = 26 pixels, the same
    // as two rows of 8 and two columns of 5 between them. Were end pixels drawn too, each corner
    // would be set twice and turn black.
    EXPECT_EQ(CountColor(pic, kWhite), 2 * 8 + 2 * 5);
    EXPECT_EQ(InkBounds(pic, 0), QRect(QPoint(2, 2), QPoint(9, 8)));
}

TEST(PictureLine, WidePensHaveTheirWidthAndRoundEnds) {
    for (int width : {2, 3, 4, 5}) {
        Picture pic(40, 40, 0);
        pic.SelectPen(CreatePen(PS_SOLID, width, kWhite));
        pic.MoveTo(10, 20);
        pic.LineTo(30, 20);
        int rows = 0;
        for (int y = 0; y < 40; ++y) {
            rows += pic.GetPixel(20, y) == kWhite ? 1 : 0;
        }
        EXPECT_EQ(rows, width) << width;
        // Round caps: beyond both ends, narrower than the pen.
        EXPECT_EQ(pic.GetPixel(10 - (width - 1) / 2, 20), kWhite) << width;
        // For width 5 the offset is 2, so columns 8 and 32 must be lit; for width 2 it is 0 and
        // only the end points are checked. Unlike a one-pixel line, a wide one covers its end
        // point.
        EXPECT_EQ(pic.GetPixel(30 + (width - 1) / 2, 20), kWhite) << width;
        const QRect ink = InkBounds(pic, 0);
        EXPECT_EQ(ink.height(), width) << width;
        EXPECT_LE(ink.width(), 20 + width) << width;
        EXPECT_GE(ink.width(), 20 + width - 1) << width;
    }
}

TEST(PictureLine, DottedPenLeavesGapsAndNullPenDrawsNothing) {
    Picture pic(40, 3, 0);
    pic.SelectPen(CreatePen(PS_DOT, 1, kWhite));
    pic.MoveTo(0, 1);
    // Column 40 is just outside, so the line runs through all 40 columns. The count is only
    // bounded, from 11 to 29, which leaves the exact dot pattern open.
    pic.LineTo(40, 1);
    const int on = CountColor(pic, kWhite);
    EXPECT_GT(on, 10);
    EXPECT_LT(on, 30);
    pic.Clear(0);
    pic.SelectPen(CreatePen(PS_NULL, 1, kWhite));
    pic.MoveTo(0, 1);
    pic.LineTo(40, 1);
    EXPECT_EQ(CountColor(pic, kWhite), 0);
}

TEST(PictureLine, InvertingDottedBoxDrawnTwiceLeavesNoTrace) {
    // A focus box drawn by inverting the pixels under a dotted pen, then erased the same way.
    Picture pic(40, 30, RGB(10, 200, 30));
    pic.SetPixelV(5, 5, kRed);
    const Picture before = pic;
    pic.SetROP2(R2_NOT);
    pic.SelectPen(CreatePen(PS_DOT, 1, 0));
    pic.SelectBrush(NullBrush());
    for (int pass = 0; pass < 2; ++pass) {
        // The passes cancel only if the dots fall on the same pixels both times, so the pattern
        // has to start afresh with each Rectangle.
        pic.Rectangle(5, 5, 35, 25);
        if (pass == 0) {
            // Checked after the first pass only, since a Rectangle that drew nothing would also
            // leave the picture unchanged at the end. The corner has to fall on a dot.
            EXPECT_EQ(pic.GetPixel(5, 5), RGB(0, 255, 255));
            EXPECT_FALSE(pic.Image() == before.Image());
        }
    }
    EXPECT_TRUE(pic.Image() == before.Image());
    EXPECT_EQ(pic.SetROP2(R2_COPYPEN), R2_NOT);
}

// Right and bottom are exclusive: (2, 2, 7, 6) covers columns 2 to 6 and rows 2 to 5. The
// one-pixel outline lies inside that area and leaves 3 by 2 pixels for the brush.
TEST(PictureShape, RectangleLeavesOutRightAndBottomEdges) {
    Picture pic(10, 10, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kRed));
    pic.SelectBrush(CreateSolidBrush(kBlue));
    pic.Rectangle(2, 2, 7, 6);
    EXPECT_EQ(InkBounds(pic, 0), QRect(QPoint(2, 2), QPoint(6, 5)));
    EXPECT_EQ(pic.GetPixel(2, 2), kRed);
    EXPECT_EQ(pic.GetPixel(6, 5), kRed);
    EXPECT_EQ(pic.GetPixel(6, 3), kRed);
    EXPECT_EQ(pic.GetPixel(3, 3), kBlue);
    EXPECT_EQ(pic.GetPixel(5, 4), kBlue);
    EXPECT_EQ(CountColor(pic, kBlue), 3 * 2);
    // Hollow brush: the outline only.
    pic.Clear(0);
    pic.SelectBrush(NullBrush());
    pic.Rectangle(2, 2, 7, 6);
    EXPECT_EQ(pic.GetPixel(3, 3), 0u);
    EXPECT_EQ(CountColor(pic, kRed), 2 * 5 + 2 * 2);
    // Null pen: the fill stops one pixel short on the right and at the bottom.
    pic.Clear(0);
    pic.SelectPen(CreatePen(PS_NULL, 1, kRed));
    pic.SelectBrush(CreateSolidBrush(kBlue));
    pic.Rectangle(2, 2, 7, 6);
    EXPECT_EQ(InkBounds(pic, 0), QRect(QPoint(2, 2), QPoint(5, 4)));
}

TEST(PictureShape, EllipseFillsItsBoxLessRightAndBottomEdges) {
    for (const QRect& box :
         {QRect(QPoint(2, 2), QPoint(11, 11)), QRect(QPoint(3, 5), QPoint(24, 14)),
          QRect(QPoint(1, 1), QPoint(4, 4))}) {
        Picture pic(30, 30, 0);
        pic.SelectPen(CreatePen(PS_SOLID, 1, kRed));
        pic.SelectBrush(CreateSolidBrush(kBlue));
        // QRect corners are inclusive while Ellipse leaves out its right and bottom edges, so 1 is
        // added: the first box, 2 to 11, is passed as 2 and 12.
        pic.Ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
        EXPECT_EQ(InkBounds(pic, 0), box);
        // Symmetric about both axes of the box.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const int mx = box.left() + box.right() - x;
                const int my = box.top() + box.bottom() - y;
                ASSERT_EQ(pic.GetPixel(x, y), pic.GetPixel(mx, y)) << x << "," << y;
                ASSERT_EQ(pic.GetPixel(x, y), pic.GetPixel(x, my)) << x << "," << y;
            }
        }
        EXPECT_EQ(pic.GetPixel(box.center().x(), box.center().y()), kBlue);
        // The rim holds the inside: a surface fill from outside does not get in.
        pic.SelectBrush(CreateSolidBrush(kWhite));
        pic.ExtFloodFill(29, 29, 0, FLOODFILLSURFACE);
        // No black may remain, so the cut-off corners must all be reachable from (29, 29) and no
        // unpainted pixel may be trapped between rim and fill.
        EXPECT_EQ(CountColor(pic, 0), 0);
    }
}

TEST(PictureArc, ArcToRunsInTheSetDirection) {
    // Circle of radius 10 about (10, 10); from the east point to the north point.
    auto draw = [](ArcDirection dir) {
        Picture pic(40, 25, 0);
        pic.SelectPen(CreatePen(PS_SOLID, 1, kWhite));
        EXPECT_EQ(pic.SetArcDirection(dir), AD_COUNTERCLOCKWISE);
        pic.MoveTo(30, 10);
        // The last two points give only directions from the centre: (30, 10) lies east and yields
        // the start (20, 10), (10, -5) lies north and yields the end (10, 0). ArcTo first draws a
        // line from the current position to that start.
        pic.ArcTo(0, 0, 21, 21, 30, 10, 10, -5);
        // The position becomes the arc's end point, yet that pixel stays unset, which is why the
        // ink of the short arc begins at column 11 and not 10.
        EXPECT_EQ(pic.CurrentPosition(), QPoint(10, 0));
        return pic;
    };
    const Picture ccw = draw(AD_COUNTERCLOCKWISE);
    const Picture cw = draw(AD_CLOCKWISE);
    for (const Picture* pic : {&ccw, &cw}) {
        EXPECT_EQ(pic->GetPixel(25, 10), kWhite);  // the line to the arc's start
        EXPECT_EQ(pic->GetPixel(20, 10), kWhite);  // the arc's start
    }
    // Counter-clockwise on the picture: up through the north-east, the short way.
    EXPECT_EQ(InkBounds(ccw, 0), QRect(QPoint(11, 0), QPoint(30, 10)));
    // Clockwise: down through the south and west, three quarters round.
    EXPECT_EQ(cw.GetPixel(10, 20), kWhite);
    EXPECT_EQ(cw.GetPixel(0, 10), kWhite);
    EXPECT_EQ(cw.GetPixel(17, 3), 0u);
    EXPECT_EQ(InkBounds(cw, 0).left(), 0);
    EXPECT_EQ(InkBounds(cw, 0).bottom(), 20);
}

TEST(PictureArc, ArcDoesNotMoveThePosition) {
    Picture pic(25, 25, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kWhite));
    pic.MoveTo(3, 4);
    pic.Arc(0, 0, 21, 21, 20, 10, 0, 10);  // upper half, counter-clockwise
    EXPECT_EQ(pic.CurrentPosition(), QPoint(3, 4));
    EXPECT_EQ(pic.GetPixel(10, 0), kWhite);
    EXPECT_EQ(pic.GetPixel(10, 20), 0u);
}

TEST(PictureCurve, PolyBezierToEndsAtItsEndPoint) {
    Picture pic(60, 60, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kWhite));
    pic.MoveTo(0, 50);
    pic.PolyBezierTo({QPoint(0, 0), QPoint(50, 0), QPoint(50, 50)});
    EXPECT_EQ(pic.CurrentPosition(), QPoint(50, 50));
    // B(1/2) = (25, 12.5): the curve passes within a pixel of it.
    bool near = false;
    for (int y = 11; y <= 14; ++y) {
        near = near || pic.GetPixel(25, y) == kWhite;
    }
    EXPECT_TRUE(near);
    EXPECT_EQ(pic.GetPixel(0, 50), kWhite);
    EXPECT_EQ(pic.GetPixel(50, 50), 0u);
    // The curve is continuous: a fill under the closed arch stays under it.
    pic.LineTo(0, 50);
    pic.SelectBrush(CreateSolidBrush(kRed));
    // The line back to (0, 50) begins with (50, 50), the pixel the curve left out, so the outline
    // is closed before the fill. A gap would let red run out to (1, 1).
    pic.ExtFloodFill(25, 30, 0, FLOODFILLSURFACE);
    EXPECT_EQ(pic.GetPixel(1, 1), 0u);
    EXPECT_EQ(pic.GetPixel(25, 40), kRed);
}

// The last side is left to CloseFigure, which joins the final corner to (l, t). Going round the
// other way encloses the same area but reverses the winding, which matters to the WINDING fill
// mode.
void Square(Picture& pic, int l, int t, int r, int b, bool clockwise) {
    pic.MoveTo(l, t);
    if (clockwise) {
        pic.LineTo(r, t);
        pic.LineTo(r, b);
        pic.LineTo(l, b);
    } else {
        pic.LineTo(l, b);
        pic.LineTo(r, b);
        pic.LineTo(r, t);
    }
    pic.CloseFigure();
}

TEST(PicturePath, FillPathCoversTheInsideWithoutRightAndBottomEdges) {
    Picture pic(20, 20, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kRed));
    pic.SelectBrush(CreateSolidBrush(kBlue));
    pic.BeginPath();
    Square(pic, 2, 3, 12, 13, true);
    pic.EndPath();
    ASSERT_TRUE(pic.FillPath());
    EXPECT_EQ(InkBounds(pic, 0), QRect(QPoint(2, 3), QPoint(11, 12)));
    EXPECT_EQ(CountColor(pic, kRed), 0);
    EXPECT_FALSE(pic.FillPath());  // the path is gone
    // Stroke and fill: the outline adds the right and bottom edges.
    pic.Clear(0);
    pic.BeginPath();
    Square(pic, 2, 3, 12, 13, true);
    pic.EndPath();
    ASSERT_TRUE(pic.StrokeAndFillPath());
    EXPECT_EQ(InkBounds(pic, 0), QRect(QPoint(2, 3), QPoint(12, 13)));
    EXPECT_EQ(pic.GetPixel(12, 13), kRed);
    EXPECT_EQ(pic.GetPixel(5, 5), kBlue);
    // The outline passes through the corner points themselves, so each of its four sides counts 10
    // pixels.
    EXPECT_EQ(CountColor(pic, kRed), 40);
}

TEST(PicturePath, StrokeAndFillClosesOpenFigures) {
    Picture pic(20, 20, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kRed));
    pic.SelectBrush(CreateSolidBrush(kBlue));
    pic.BeginPath();
    pic.MoveTo(2, 2);
    pic.LineTo(15, 2);
    pic.LineTo(15, 15);
    pic.EndPath();
    ASSERT_TRUE(pic.StrokeAndFillPath());
    EXPECT_EQ(pic.GetPixel(8, 8), kRed);  // the closing diagonal
    EXPECT_EQ(pic.GetPixel(12, 5), kBlue);
    EXPECT_EQ(pic.GetPixel(5, 12), 0u);
}

TEST(PicturePath, FillModesDecideNestedFigures) {
    for (const bool sameWay : {true, false}) {
        for (const PolyFillMode mode : {ALTERNATE, WINDING}) {
            Picture pic(30, 30, 0);
            pic.SelectPen(CreatePen(PS_NULL, 1, 0));
            pic.SelectBrush(CreateSolidBrush(kBlue));
            pic.SetPolyFillMode(mode);
            pic.BeginPath();
            Square(pic, 2, 2, 28, 28, true);
            Square(pic, 10, 10, 20, 20, sameWay);
            pic.EndPath();
            ASSERT_TRUE(pic.FillPath());
            // From (15, 15) a ray outward crosses two outlines, an even number, so ALTERNATE
            // leaves a hole either way. WINDING adds up the directions: 1 + 1 = 2 fills, 1 - 1 = 0
            // does not.
            const bool hole = mode == ALTERNATE || !sameWay;
            EXPECT_EQ(pic.GetPixel(15, 15), hole ? 0u : kBlue) << mode << sameWay;
            EXPECT_EQ(pic.GetPixel(5, 5), kBlue);
        }
    }
}

TEST(PicturePath, NothingHappensWithoutEndPath) {
    Picture pic(10, 10, 0);
    pic.SelectBrush(CreateSolidBrush(kBlue));
    pic.BeginPath();
    Square(pic, 1, 1, 8, 8, true);
    // A refused call must not discard the open path: once EndPath is called, the same path can
    // still be drawn.
    EXPECT_FALSE(pic.FillPath());
    EXPECT_FALSE(pic.StrokeAndFillPath());
    EXPECT_EQ(CountColor(pic, 0), 100);  // nothing drawn while the path is open
    pic.EndPath();
    EXPECT_TRUE(pic.StrokeAndFillPath());
}

TEST(PicturePath, RoundedShapeWithArcsInAPath) {
    // A rounded rectangle like the table's outline: lines and clockwise arcs.
    Picture pic(70, 45, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kRed));
    pic.SelectBrush(CreateSolidBrush(kBlue));
    // Each corner is a quarter circle only when run clockwise; the counter-clockwise default would
    // take the other three quarters.
    pic.SetArcDirection(AD_CLOCKWISE);
    pic.BeginPath();
    pic.MoveTo(10, 0);
    // This arc's box spans columns 40 to 60 and rows 0 to 20, centred on (50, 10). ArcTo first
    // adds the straight side from (10, 0) to (50, 0); the next three calls add theirs the same
    // way.
    pic.ArcTo(40, 0, 61, 21, 50, 0, 60, 10);
    pic.ArcTo(40, 18, 61, 39, 60, 28, 50, 38);
    pic.ArcTo(0, 18, 21, 39, 10, 38, 0, 28);
    pic.ArcTo(0, 0, 21, 21, 0, 10, 10, 0);
    pic.CloseFigure();
    pic.EndPath();
    ASSERT_TRUE(pic.StrokeAndFillPath());
    EXPECT_EQ(InkBounds(pic, 0), QRect(QPoint(0, 0), QPoint(60, 38)));
    EXPECT_EQ(pic.GetPixel(30, 20), kBlue);
    EXPECT_EQ(pic.GetPixel(0, 0), 0u);  // corners cut round
    EXPECT_EQ(pic.GetPixel(60, 38), 0u);
    EXPECT_EQ(pic.GetPixel(30, 0), kRed);
}

TEST(PictureShape, UnroundedPositionsRoundHalfToEven) {
    Picture pic(30, 30, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kWhite));
    // 2.5 goes to 2 and 3.5 to 4; rounding halves up would give 3 for the first, rounding them
    // down 3 for the second.
    pic.LineF(2.5, 3.5, 6.4, 3.6);  // (2, 4) to (6, 4)
    EXPECT_EQ(InkBounds(pic, 0), QRect(QPoint(2, 4), QPoint(5, 4)));
    pic.LineToF(6.0, 9.5);  // on to (6, 10)
    EXPECT_EQ(pic.GetPixel(6, 9), kWhite);
    EXPECT_EQ(pic.GetPixel(6, 10), 0u);
    EXPECT_EQ(pic.CurrentPosition(), QPoint(6, 10));

    pic.Clear(0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kRed));
    pic.SelectBrush(CreateSolidBrush(kRed));
    // The edges are rounded, not centre and radius: a centre of 15 and a radius of 10 would end at
    // column 25, not 26.
    pic.CircleF(15.2, 14.8, 10.5);  // columns 5 to 26 (4.7, 25.7 rounded), rows 4 to 25
    EXPECT_EQ(InkBounds(pic, 0), QRect(QPoint(5, 4), QPoint(26, 25)));
    pic.CircleF(1, 1, -1);  // nothing
    pic.CircleF(1, 1, std::numeric_limits<double>::quiet_NaN());
    pic.CircleF(std::numeric_limits<double>::infinity(), 1, 3);
    pic.LineF(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1);
    EXPECT_EQ(pic.GetPixel(1, 1), 0u);
}

TEST(PictureShape, FarCoordinatesAreClippedWithoutOverflow) {
    Picture pic(50, 40, 0);
    pic.SelectPen(CreatePen(PS_SOLID, 1, kRed));
    pic.SelectBrush(CreateSolidBrush(kBlue));
    // From -big to big is 2^31, one more than a 32-bit int holds, so such a width has to be worked
    // out in a wider type.
    const int big = 1 << 30;
    pic.Ellipse(-big, -big, big, big);
    EXPECT_EQ(pic.GetPixel(25, 20), kBlue);
    pic.Rectangle(big, big, -big, -big);
    EXPECT_EQ(pic.GetPixel(0, 0), kBlue);
    pic.MoveTo(-big, 5);
    pic.LineTo(-big + 10, 5);
    pic.MoveTo(big, -big);
    pic.ArcTo(-big, -big, big, big, 0, 0, big, big);
    pic.PolyBezierTo({QPoint(big, big), QPoint(-big, big), QPoint(0, -big)});
    pic.SelectPen(CreatePen(PS_SOLID, 5, kRed));
    pic.MoveTo(-big, 20);
    pic.LineTo(big, 20);
    EXPECT_EQ(pic.GetPixel(25, 20), kRed);
    EXPECT_EQ(pic.GetPixel(25, 10), kBlue);
}

TEST(PictureMap, OnlyTheDrawingColoursAppear) {
    Picture map(200, 120, 0);
    map.SelectPen(CreatePen(PS_SOLID, 1, 996));
    map.SelectBrush(CreateSolidBrush(996));
    map.Ellipse(10, 10, 61, 45);
    map.SelectPen(CreatePen(PS_SOLID, 4, 998));
    map.MoveTo(5, 100);
    map.LineTo(190, 60);
    map.SelectPen(CreatePen(PS_SOLID, 1, 1001));
    map.SetArcDirection(AD_CLOCKWISE);
    map.MoveTo(100, 20);
    map.ArcTo(90, 10, 141, 61, 100, 20, 140, 40);
    map.SelectFont(CreateFontA(22, 450, FW_NORMAL, false, false, false, QStringLiteral("Arial")));
    map.SetTextColor(8014);
    map.TextOut(120, 100, QStringLiteral("PASS LINE"));
    map.SelectBrush(CreateSolidBrush(5000));
    map.ExtFloodFill(35, 27, 996, FLOODFILLSURFACE);
    // Smoothed edges would mix neighbouring colours into values outside this set. It says what may
    // appear, not what must: the flood fill can replace all of the ellipse's 996 by 5000.
    const std::set<ColorRef> allowed = {0u, 996u, 998u, 1001u, 8014u, 5000u};
    for (ColorRef c : test::ColorsOf(map)) {
        EXPECT_TRUE(allowed.count(c)) << c;
    }
    // The set would also be satisfied if no text were drawn at all, so the text's pixels are
    // counted separately.
    EXPECT_GT(CountColor(map, 8014), 20);
    EXPECT_TRUE(test::AllOpaque(map));
}

}  // namespace
}  // namespace kv
