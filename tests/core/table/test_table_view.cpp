/*
 * Checks the arithmetic that places the table in its window: rounding to pixels, sprite sizes, the
 * end arcs, the mapping between layout units and window pixels, and the commands that fit, zoom,
 * turn, move, drag, save and restore the view. These work through the shared state from gs(): draw
 * width, angle and origin. The mapping also needs products derived from width and angle, so tests
 * that map points call SetTableScaleProducts after changing either. Expected values are whole
 * pixels worked out from a layout 1248 units wide. In the mode arguments 1 is Shift, 2 Ctrl, 3
 * both and 0 a plain step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state_fixture.h"
#include "table/table_view.h"

namespace kv {
namespace {

class TableView : public test::FreshGame {};

TEST_F(TableView, PixelRoundIsHalfToEvenAndRefusesWhatIsNoWholeNumber) {
    // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Many expected origins
    // below depend on this, for example -168.5 becoming -168.
    EXPECT_EQ(PixelRound(2.5), 2);
    EXPECT_EQ(PixelRound(3.5), 4);
    EXPECT_EQ(PixelRound(-2.5), -2);
    EXPECT_EQ(PixelRound(16.5), 16);
    // 3e9 is finite but beyond the 32-bit range, whose top is 2147483647, so it must raise the
    // same Overflow as NaN and infinity.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity(), 3e9, -3e9}) {
        try {
            PixelRound(bad);
            ADD_FAILURE() << bad;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow);
        }
    }
}

TEST_F(TableView, SpriteSizesFollowTheWidth) {
    struct Case {
        int width, chip, lammer;
    };
    // The chip radius is 11 at width 1248 and scales with the width: 624 gives 5.5, to even 6, and
    // 1872 gives 16.5, to even 16. Width 6000 would give 52.9, so 50 is the ceiling. The lammer
    // values fit 0.78 of the rounded chip radius: 6 gives 4.68, so 5, and 16 gives 12.48, so 12.
    for (const Case c : {Case{500, 4, 3}, Case{624, 6, 5}, Case{1248, 11, 9}, Case{1872, 16, 12},
                         Case{5000, 44, 34}, Case{5730, 50, 39}, Case{6000, 50, 39}}) {
        gs().TableDrawWidth = c.width;
        SetTableScaleProducts();
        SetSpriteSizes();
        EXPECT_EQ(gs().ChipRadius, c.chip) << c.width;
        EXPECT_EQ(gs().LammerRadius, c.lammer) << c.width;
    }
}

TEST_F(TableView, EndArcYFollowsTheArcOfEachHalf) {
    struct Case {
        // True turns on UseBig68, which moves the arc centres inwards: the left from x 325 to 343,
        // the right from 907 to 889.
        bool corner;
        int x, y;
    };
    // The values fit circles of radius 300 centred at y 607, so the arc's top is 307. For x 100
    // without the corner bet, d is 325 - 100 = 225, the root of 90000 - 50625 is 198.4, and 607 -
    // 198.4 rounds to 409. 623 and 624 stand on either side of the change from the left circle to
    // the right one, hence the jump from 572 to 507.
    for (const Case c :
         {Case{false, 325, 307}, Case{false, 100, 409}, Case{false, 226, 324},
          Case{false, 623, 572}, Case{false, 624, 507}, Case{false, 907, 307},
          Case{false, 1021, 330}, Case{true, 343, 307}, Case{true, 100, 431}, Case{true, 226, 331},
          Case{true, 623, 499}, Case{true, 624, 466}, Case{true, 1021, 338}}) {
        gs().UseBig68 = c.corner ? -1 : 0;
        gs().UseMidwayBet = 0;
        EXPECT_EQ(EndArcY(c.x), c.y) << c.corner << " " << c.x;
    }
}

TEST_F(TableView, EndArcYBeyondTheCircleRaisesInsteadOfTakingTheRootOfANegative) {
    gs().UseBig68 = 0;
    // The Midway bet alone also puts the left centre at 343, so x 25 lies 343 - 25 = 318 away,
    // more than the radius of 300.
    gs().UseMidwayBet = -1;
    try {
        EndArcY(25);  // d = 318
        ADD_FAILURE();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::InvalidProcedureCall);
    }
    try {
        // Here the distance itself leaves the 32-bit range before there is a square to take, so
        // the error is Overflow and not InvalidProcedureCall.
        EndArcY(std::numeric_limits<std::int32_t>::min());
        ADD_FAILURE();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::Overflow);
    }
}

TEST_F(TableView, TransformMapsAndInvertsAtEveryAngle) {
    GameState& g = gs();
    // At width 1248 one layout unit is one pixel, so with the origin at 0 the results show the
    // rotation alone.
    g.TableDrawWidth = 1248;
    g.TableOriginX = 0;
    g.TableOriginY = 0;
    SetTableAngle(0);
    SetTableScaleProducts();
    EXPECT_EQ(LayoutPixel(100, 50), (PixelPoint{100, 50}));

    SetTableAngle(90);
    SetTableScaleProducts();
    EXPECT_EQ(LayoutPixel(100, 0), (PixelPoint{0, -100}));  // x axis points up
    EXPECT_EQ(LayoutPixel(0, 100), (PixelPoint{100, 0}));

    // An uneven scale (1731 / 1248, about 1.387) and an origin off zero make sure that the inverse
    // undoes the scale and the shift as well as the turn.
    g.TableDrawWidth = 1731;
    g.TableOriginX = 413;
    g.TableOriginY = -77;
    for (int angle : {0, 30, 90, 137, 180, 271, 359}) {
        SetTableAngle(angle);
        SetTableScaleProducts();
        for (int lx : {0, 169, 624, 1247}) {
            for (int ly : {-23, 0, 257, 536}) {
                // The unrounded pixel position goes into the inverse; the result must round back
                // to exactly the starting layout point, also for y -23 on the raised edge.
                const PixelPoint back = PixelToLayout(LayoutX(lx, ly), LayoutY(lx, ly));
                EXPECT_EQ(back, (PixelPoint{lx, ly})) << angle;
            }
        }
    }
}

TEST_F(TableView, InverseWithoutASizeRaisesInsteadOfDividingByZero) {
    gs().TableDrawWidth = 0;
    SetTableScaleProducts();
    EXPECT_THROW(PixelToLayout(10, 10), RunTimeError);
}

// A 1000 x 600 window with layout 0, that is no docked strip, and status boxes of no size.
const TableWindowArea kArea{1000, 600, 0, 0, 0};

TEST_F(TableView, WorkedValuesOfAThousandBySixHundredWindow) {
    GameState& g = gs();
    SetTableAngle(0);
    // Shift fits the width: 1000 pixels over 1248 units is a scale of 0.801. The table's middle,
    // near layout y 257, lies about 206 pixels below the origin, so the origin's y is 300 - 206 =
    // 94.
    CenterTable(kArea, 1);
    EXPECT_EQ(g.TableDrawWidth, 1000);
    EXPECT_EQ(g.TableOriginX, 0);
    EXPECT_EQ(g.TableOriginY, 94);
    SetTableScaleProducts();
    EXPECT_NEAR(LayoutX(624, 257), 500, 1e-9);
    EXPECT_NEAR(LayoutY(624, 257), 299.9, 0.05);

    // Zooming stretches the distance from the window centre to the origin by the same factor as
    // the width: 500 becomes 550 and 206 becomes 226.6, giving -50 and 73.
    ZoomTableIn(kArea, 0);
    EXPECT_EQ(g.TableDrawWidth, 1100);
    EXPECT_EQ(g.TableOriginX, -50);
    EXPECT_EQ(g.TableOriginY, 73);

    CenterTable(kArea, 1);
    // From the pivot (500, 300) the origin lies at (-500, -206). Turned 30 degrees that is
    // (-536.0, 71.6), hence -36 and 372.
    RotateTable(kArea, 30);
    EXPECT_EQ(g.TableAngle, 30);
    EXPECT_EQ(g.TableOriginX, -36);
    EXPECT_EQ(g.TableOriginY, 372);

    // The automatic fit is 50 pixels narrower than the full fit, and the angle of 30 degrees does
    // not change that width.
    AutoSizeTable(kArea);
    EXPECT_EQ(g.TableDrawWidth, 950);

    SetTableAngle(0);
    AutoSizeTable(kArea);
    EXPECT_EQ(g.TableOriginX, 25);
    EXPECT_EQ(g.TableOriginY, 105);

    SetTableAngle(90);
    // Even when the table stands upright in the window its width is fitted to the free width of
    // 1000, so it reaches from y 800 up to about -200.
    CenterTable(kArea, 1);
    EXPECT_EQ(g.TableDrawWidth, 1000);
    EXPECT_EQ(g.TableOriginX, 294);
    EXPECT_EQ(g.TableOriginY, 800);
}

// The status boxes (245 x 116) docked at a side of a 1000 x 600 window take their strip
// off the free area that fitting and centring use; near the players they take a box's
// width off each side of the automatic fit only.
TEST_F(TableView, DockedStatusBoxesShapeTheFitAndTheCentre) {
    GameState& g = gs();
    struct Case {
        // 94 docks the boxes at the top, 95 at the bottom, 96 at the left and 97 at the right; 98
        // is near the players and 0 takes no space.
        int layout;
        int fitWidth, fitX, fitY;     // centring with Shift
        int autoWidth, autoX, autoY;  // the automatic fit
    };
    // clang-format off
    const Case cases[] = {
        {0, 1000, 0, 94, 950, 25, 105},   {94, 1000, 0, 152, 950, 25, 163}, {95, 1000, 0, 36, 950, 25, 47},
        {96, 755, 245, 145, 705, 270, 155}, {97, 755, 0, 145, 705, 25, 155},  {98, 1000, 0, 94, 500, 250, 197},
    };
    // clang-format on
    for (const Case& c : cases) {
        // With 96 the free width is 1000 - 245 = 755 and its centre 622.5, so the origin's x is
        // 622.5 - 377.5 = 245. With 98 the automatic fit has 1000 - 2 x 245 - 50 = 460, which the
        // smallest width raises to 500. A strip at the top or bottom leaves 484 pixels of height,
        // still enough for the full width, so only the y changes.
        const TableWindowArea area{1000, 600, c.layout, 245, 116};
        SetTableAngle(0);
        CenterTable(area, 1);
        EXPECT_EQ(g.TableDrawWidth, c.fitWidth) << c.layout;
        EXPECT_EQ(g.TableOriginX, c.fitX) << c.layout;
        EXPECT_EQ(g.TableOriginY, c.fitY) << c.layout;
        AutoSizeTable(area);
        EXPECT_EQ(g.TableDrawWidth, c.autoWidth) << c.layout;
        EXPECT_EQ(g.TableOriginX, c.autoX) << c.layout;
        EXPECT_EQ(g.TableOriginY, c.autoY) << c.layout;
    }
}

// Turning goes about the free area's centre: (500, 358) with the boxes at the top,
// (500, 242) at the bottom, (622, 300) at the left (622.5 to even), (378, 300) at the
// right, (500, 300) otherwise.
TEST_F(TableView, RotationPivotFollowsTheDockedBoxes) {
    GameState& g = gs();
    struct Case {
        int layout, x, y;
    };
    for (const Case& c : {Case{0, 220, 790}, Case{94, 162, 848}, Case{95, 278, 732},
                          Case{96, 342, 912}, Case{97, 98, 668}, Case{98, 220, 790}}) {
        SetTableAngle(0);
        g.TableOriginX = 10;
        g.TableOriginY = 20;
        // A quarter turn takes an offset (dx, dy) from the pivot to (dy, -dx). For layout 0 the
        // offset (-490, -280) becomes (-280, 490), so the origin lands on (220, 790).
        RotateTable(TableWindowArea{1000, 600, c.layout, 245, 116}, 90);
        EXPECT_EQ(g.TableOriginX, c.x) << c.layout;
        EXPECT_EQ(g.TableOriginY, c.y) << c.layout;
    }
}

// Zooming to fit the height (Shift) or the width (Ctrl) leaves out the docked strip, and
// keeps the layout point under the whole window's centre.
TEST_F(TableView, ZoomToFitLeavesOutTheDockedStrip) {
    GameState& g = gs();
    struct Case {
        int layout, mode;
        bool in;
        int width, x, y;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, true, 1337, -168, 25},  {94, 1, true, 1079, -40, 78}, {95, 1, false, 1079, -40, 78},
        {96, 1, true, 1337, -168, 25}, {0, 2, true, 1000, 0, 94},    {96, 2, true, 755, 122, 144},
        {97, 2, false, 755, 122, 144}, {94, 2, true, 1000, 0, 94},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case starts from the same centred view, as the new origin is worked out from the
        // old width and origin.
        g.TableDrawWidth = 1000;
        g.TableOriginX = 0;
        g.TableOriginY = 94;
        // The height fit spreads 560 layout units, from the raised edge at -23 down, over the free
        // height: 600 x 1248 / 560 is 1337, and 484 gives 1079. For layout 96 with Ctrl the width
        // is 755 and the x is 500 - 377.5 = 122.5, to even 122: the whole window's centre holds,
        // not the free area's 622.
        const TableWindowArea area{1000, 600, c.layout, 245, 116};
        if (c.in) {
            ZoomTableIn(area, c.mode);
        } else {
            ZoomTableOut(area, c.mode);
        }
        EXPECT_EQ(g.TableDrawWidth, c.width) << c.layout << " mode " << c.mode;
        EXPECT_EQ(g.TableOriginX, c.x) << c.layout << " mode " << c.mode;
        EXPECT_EQ(g.TableOriginY, c.y) << c.layout << " mode " << c.mode;
    }
}

TEST_F(TableView, CentringWithCtrlResetsTheAngleAndKeepsTheWidth) {
    GameState& g = gs();
    g.TableDrawWidth = 777;
    SetTableAngle(45);
    // Ctrl alone straightens the table without fitting it; Shift and Ctrl together do both.
    CenterTable(kArea, 2);
    EXPECT_EQ(g.TableDrawWidth, 777);
    EXPECT_EQ(g.TableAngle, 0);
    EXPECT_EQ(g.TableCos, 1);
    CenterTable(kArea, 3);
    EXPECT_EQ(g.TableDrawWidth, 1000);
}

// Fitted widths stay within 500 to 5000, so in a window smaller than that the table extends beyond
// its sides.
TEST_F(TableView, FitInATinyWindowStaysAtTheSmallestWidth) {
    CenterTable(TableWindowArea{200, 100, 0, 0, 0}, 1);
    EXPECT_EQ(gs().TableDrawWidth, 500);
    AutoSizeTable(TableWindowArea{20000, 20000, 0, 0, 0});
    EXPECT_EQ(gs().TableDrawWidth, 5000);
}

TEST_F(TableView, ZoomStepsAndLimits) {
    struct Case {
        bool in;
        int from, to;
    };
    // The steps fit 100 pixels below a width of 1000, and from there 10 percent in and 9 percent
    // out: 2000 to 2200, 5000 to 4550. The limits cut the rest: 4800 would reach 5280 and 550
    // would fall to 450.
    for (const Case c : {Case{true, 950, 1050}, Case{true, 1000, 1100}, Case{true, 2000, 2200},
                         Case{true, 4800, 5000}, Case{false, 1000, 910}, Case{false, 5000, 4550},
                         Case{false, 600, 500}, Case{false, 550, 500}}) {
        gs().TableDrawWidth = c.from;
        c.in ? ZoomTableIn(kArea, 0) : ZoomTableOut(kArea, 0);
        EXPECT_EQ(gs().TableDrawWidth, c.to) << c.from;
    }
    // Shift and Ctrl together go straight to the limit, the largest width zooming in and the
    // smallest zooming out.
    ZoomTableIn(kArea, 3);
    EXPECT_EQ(gs().TableDrawWidth, 5000);
    ZoomTableOut(kArea, 3);
    EXPECT_EQ(gs().TableDrawWidth, 500);
    ZoomTableIn(kArea, 2);
    EXPECT_EQ(gs().TableDrawWidth, 1000);
    ZoomTableIn(kArea, 1);
    EXPECT_EQ(gs().TableDrawWidth, 1337);
    // Boxes docked at the left count for the width fit, not for the height fit.
    ZoomTableIn(TableWindowArea{1000, 600, 96, 200, 80}, 2);
    EXPECT_EQ(gs().TableDrawWidth, 800);
}

TEST_F(TableView, ZoomKeepsTheWindowCentreAndNeedsNoWidthToStart) {
    GameState& g = gs();
    g.TableDrawWidth = 0;
    g.TableOriginX = 12;
    g.TableOriginY = 34;
    // There is no old scale to find the centre point with, so the width goes to the smallest and
    // the origin stays where it was.
    ZoomTableIn(kArea, 0);  // no division by the width of 0
    EXPECT_EQ(g.TableDrawWidth, 500);
    EXPECT_EQ(g.TableOriginX, 12);

    g.TableDrawWidth = 2000;
    g.TableOriginX = -300;
    g.TableOriginY = -100;
    SetTableAngle(0);
    SetTableScaleProducts();
    const PixelPoint before = PixelToLayout(500, 300);
    ZoomTableIn(kArea, 0);
    // The products still belong to the old width unless they are renewed, and the inverse would
    // then compare the wrong scale.
    SetTableScaleProducts();
    const PixelPoint after = PixelToLayout(500, 300);
    // The layout points and the origin are rounded to whole numbers, so the centre may shift by
    // one unit.
    EXPECT_NEAR(after.x, before.x, 1);
    EXPECT_NEAR(after.y, before.y, 1);
}

TEST_F(TableView, RotationWrapsAndTurnsAboutTheFreeCentre) {
    GameState& g = gs();
    struct Case {
        int from, step, to;
    };
    // The angle is kept from 0 to 359 in both directions: 10 - 180 = -170 becomes 190, the same as
    // 10 + 180.
    for (const Case c : {Case{330, 30, 0}, Case{0, -30, 330}, Case{300, 90, 30}, Case{10, 180, 190},
                         Case{10, -180, 190}}) {
        SetTableAngle(c.from);
        RotateTable(kArea, c.step);
        EXPECT_EQ(g.TableAngle, c.to);
    }
    // The layout point under the pivot stays there.
    g.TableDrawWidth = 1248;
    SetTableAngle(0);
    g.TableOriginX = 100;
    g.TableOriginY = 50;
    SetTableScaleProducts();
    const PixelPoint under = PixelToLayout(500, 300);
    RotateTable(kArea, 45);
    SetTableScaleProducts();
    EXPECT_NEAR(LayoutX(under.x, under.y), 500, 1.5);
    EXPECT_NEAR(LayoutY(under.x, under.y), 300, 1.5);
}

TEST_F(TableView, MovingToAnEdgeUsesTheCornersAndWithCtrlTheRaisedEdge) {
    GameState& g = gs();
    g.TableDrawWidth = 1248;
    SetTableAngle(0);
    SetTableScaleProducts();
    MoveTableLeft(kArea, 1);
    EXPECT_EQ(g.TableOriginX, 0);
    // Upright, the raised edge lies within the left and right corners: Ctrl changes
    // nothing sideways.
    g.TableOriginX = 70;
    MoveTableLeft(kArea, 2);
    EXPECT_EQ(g.TableOriginX, 0);
    MoveTableRight(kArea, 2);
    // The last layout column, 1247, lands on the window's last pixel, 999. Moving down does the
    // same with row 536 and pixel 599.
    EXPECT_EQ(g.TableOriginX, 1000 - 1247 - 1);
    MoveTableUp(kArea, 1);
    EXPECT_EQ(g.TableOriginY, 0);
    MoveTableUp(kArea, 2);
    // The raised edge reaches up to layout y -23, so the origin must stand at 23 to bring it to
    // the window's top.
    EXPECT_EQ(g.TableOriginY, 23);
    MoveTableRight(kArea, 1);
    EXPECT_EQ(g.TableOriginX, 1000 - 1247 - 1);
    // Shift and Ctrl together count the corners only, like Shift alone.
    MoveTableDown(kArea, 3);
    EXPECT_EQ(g.TableOriginY, 600 - 536 - 1);
    MoveTableLeft(kArea, 0);
    // A plain step adds to the present origin and does not align anything: -248 becomes -198.
    EXPECT_EQ(g.TableOriginX, 1000 - 1247 - 1 + 50);

    // Turned 90 degrees the raised top edge points left: with Ctrl alone it counts.
    SetTableAngle(90);
    SetTableScaleProducts();
    MoveTableLeft(kArea, 2);
    EXPECT_EQ(g.TableOriginX, 23);
    MoveTableLeft(kArea, 1);
    EXPECT_EQ(g.TableOriginX, 0);
}

// Turned 3 degrees the raised edge's right end (799, -23) is the table's top: with Ctrl
// alone it counts (-23 cos 3 - 799 sin 3 = -64.8), with Shift and Ctrl or Shift the top
// corner circle about (1078, 169) does (169 cos 3 - 1078 sin 3 - 169 = -56.6). Turned
// back 3 degrees the left end (448, -23) is it (0.48), against the circle about (169, 169)
// at 8.6.
TEST_F(TableView, MovingUpATableTurnedALittleTakesTheEndOfTheRaisedEdge) {
    GameState& g = gs();
    g.TableDrawWidth = 1248;
    struct Case {
        int angle, mode, originY;
    };
    // The new origin is the topmost point's offset negated and rounded: -64.8 gives 65, -56.6
    // gives 57, and 8.6 gives -9.
    for (const Case c : {Case{3, 2, 65}, Case{3, 1, 57}, Case{3, 3, 57}, Case{357, 2, 0},
                         Case{357, 1, -9}, Case{357, 3, -9}}) {
        SetTableAngle(c.angle);
        SetTableScaleProducts();
        g.TableOriginY = 300;
        MoveTableUp(kArea, c.mode);
        EXPECT_EQ(g.TableOriginY, c.originY) << c.angle << " " << c.mode;
    }
}

// Turned so that the raised edge, 23 units deep, faces the edge moved to, Ctrl alone takes
// it and Shift, or Shift and Ctrl, the corners only: up at 0, left at 90, down at 180 and
// right at 270 degrees, in the 1000 x 600 window.
TEST_F(TableView, EveryEdgeTakesTheRaisedEdgeWithCtrlAlone) {
    GameState& g = gs();
    g.TableDrawWidth = 1248;
    struct Case {
        int angle;
        // The four move commands share one signature, so the table of cases can name the command
        // for each angle.
        void (*move)(const TableWindowArea&, int);
        bool vertical;
        int withCtrl, withShift;
    };
    // On the far sides the corners align with the last pixel, 599 or 999, and the raised edge
    // takes 23 off that: 576 and 976.
    for (const Case c :
         {Case{0, MoveTableUp, true, 23, 0}, Case{90, MoveTableLeft, false, 23, 0},
          Case{180, MoveTableDown, true, 576, 599}, Case{270, MoveTableRight, false, 976, 999}}) {
        SetTableAngle(c.angle);
        SetTableScaleProducts();
        for (int mode : {1, 2, 3}) {
            g.TableOriginX = 400;
            g.TableOriginY = 300;
            c.move(kArea, mode);
            EXPECT_EQ(c.vertical ? g.TableOriginY : g.TableOriginX,
                      mode == 2 ? c.withCtrl : c.withShift)
                << c.angle << " " << mode;
            // A move along one axis must leave the other coordinate of the origin alone.
            EXPECT_EQ(c.vertical ? g.TableOriginX : g.TableOriginY, c.vertical ? 400 : 300);
        }
    }
}

// Without a modifier each move is 50 pixels: the table goes the other way from the view.
TEST_F(TableView, MovingByAStepIsFiftyPixelsEachWay) {
    GameState& g = gs();
    g.TableDrawWidth = 1248;
    // The steps are in window pixels, so the quarter turn must not swap or reverse them.
    SetTableAngle(90);
    SetTableScaleProducts();
    g.TableOriginX = 10;
    g.TableOriginY = 20;
    MoveTableLeft(kArea, 0);
    EXPECT_EQ(g.TableOriginX, 60);
    MoveTableRight(kArea, 0);
    MoveTableRight(kArea, 0);
    EXPECT_EQ(g.TableOriginX, -40);
    MoveTableUp(kArea, 0);
    EXPECT_EQ(g.TableOriginY, 70);
    MoveTableDown(kArea, 0);
    MoveTableDown(kArea, 0);
    EXPECT_EQ(g.TableOriginY, -30);
    EXPECT_EQ(g.TableOriginX, -40);
}

TEST_F(TableView, SavedViewsRoundTripAndEmptyViewsAreNotRestored) {
    GameState& g = gs();
    g.TableDrawWidth = 1500;
    SetTableAngle(120);
    g.TableOriginX = -40;
    g.TableOriginY = 60;
    SaveTableView(3);
    g.TableDrawWidth = 900;
    SetTableAngle(0);
    // A refused restore returns false and leaves the present view in place, which the width of 900
    // shows.
    EXPECT_FALSE(RestoreTableView(4));  // never saved
    EXPECT_EQ(g.TableDrawWidth, 900);
    EXPECT_FALSE(RestoreTableView(10));
    EXPECT_FALSE(RestoreTableView(-1));
    // Saving to a view that does not exist stores nothing.
    for (int bad : {-1, kSavedViews}) {
        EXPECT_NO_THROW(SaveTableView(bad)) << bad;
        EXPECT_FALSE(RestoreTableView(bad)) << bad;
        EXPECT_EQ(g.TableDrawWidth, 900) << bad;
    }
    EXPECT_TRUE(RestoreTableView(3));
    EXPECT_EQ(g.TableDrawWidth, 1500);
    EXPECT_EQ(g.TableAngle, 120);
    // SetTableAngle(0) had set the cosine to 1; restoring must bring back the cosine of 120
    // degrees along with the angle, or the table would be drawn at the wrong turn.
    EXPECT_NEAR(g.TableCos, -0.5, 1e-12);
    EXPECT_EQ(g.TableOriginX, -40);
    EXPECT_EQ(g.TableOriginY, 60);
}

TEST_F(TableView, ACommandThatFailsOnABadViewIsRecordedAndChangesNothing) {
    GameState& g = gs();
    // Ten below the largest 32-bit value, so that the step of 50 pixels cannot be added.
    const std::int32_t far = std::numeric_limits<std::int32_t>::max() - 10;
    g.TableDrawWidth = 1000;
    g.TableOriginX = far;
    g.TableOriginY = 7;
    // The command does not let the error out: it records the text with its own name and leaves the
    // origin as it was.
    MoveTableLeft(kArea, 0);
    EXPECT_EQ(g.TableOriginX, far);
    EXPECT_NE(LastErrorText().find("Overflow, Error #6\r occurred at: MoveTableLeft"),
              std::string::npos)
        << LastErrorText();

    g.TableDrawWidth = std::numeric_limits<std::int32_t>::max();  // from a bad file
    g.TableOriginX = 0;
    ZoomTableIn(kArea, 0);
    EXPECT_EQ(g.TableDrawWidth, std::numeric_limits<std::int32_t>::max());
    EXPECT_NE(LastErrorText().find("occurred at: ZoomTableIn"), std::string::npos);
    // The smallest 32-bit value is no failure when zooming out: the width just ends at the lower
    // limit of 500.
    g.TableDrawWidth = std::numeric_limits<std::int32_t>::min();
    ZoomTableOut(kArea, 0);
    EXPECT_EQ(g.TableDrawWidth, 500);

    SetTableAngle(std::numeric_limits<std::int32_t>::max());
    g.TableOriginX = 0;
    // Adding 180 to the largest 32-bit value would overflow, so the command has to come to an
    // angle from 0 to 359 without forming that sum in 32 bits.
    RotateTable(kArea, 180);  // no overflow in the sum
    EXPECT_GE(g.TableAngle, 0);
    EXPECT_LT(g.TableAngle, 360);
}

TEST_F(TableView, DraggingMovesTheOriginByTheDrag) {
    GameState& g = gs();
    g.TableOriginX = 10;
    g.TableOriginY = 20;
    g.TableDragX = 100;
    g.TableDragY = 100;
    // The drop point is rounded, then the drag's start is subtracted: 130 - 100 moves x by 30, and
    // 91 - 100 moves y by -9. The start is then cleared, which ends the drag.
    DropTableDrag(130.4, 90.6);
    EXPECT_EQ(g.TableOriginX, 40);
    EXPECT_EQ(g.TableOriginY, 11);
    EXPECT_EQ(g.TableDragX, 0);
}

}  // namespace
}  // namespace kv
