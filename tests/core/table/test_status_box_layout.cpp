/*
 * Checks where the eight seats' status boxes land for each placement code in StatusBoxLayout: 94
 * to 97 line them up along the top, bottom, left and right edges, 98 puts them beside the seats
 * and 99 stacks them under the selected player's box. Everything passes through the shared game
 * state. A layout test seats players, sets the size index and the code, runs the arranging call
 * and reads the positions back from MainWindow. For placement beside the seats, the table angle is
 * set first, then the scale products, and only then are the boxes placed, because the expected
 * anchors are computed from those products.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "state_fixture.h"
#include "table/status_box_layout.h"
#include "table/table_view.h"

namespace kv {
namespace {

class StatusBoxLayout : public test::FreshGame {
public:
    // Keeps PlayerCount in step with the names: each entry in the list gives its seat a name and
    // adds one to the count, so a seat must be listed only once. Seats must lie in 1 to 8, the
    // range that is cleared first.
    void Seat(std::initializer_list<int> seats) {
        GameState& g = gs();
        g.PlayerCount = 0;
        for (int seat = 1; seat <= 8; ++seat) g.PlayerNames(seat).clear();
        for (int seat : seats) {
            g.PlayerNames(seat) = "P" + std::to_string(seat);
            ++g.PlayerCount;
        }
        // The marker -7 is a position that none of the expected layouts produces, so a box still
        // at -7 was not moved. Any position a test wants to preset has to be written after this
        // call.
        for (int seat = 1; seat <= 8; ++seat) {
            g.MainWindow.StatusLeft(seat) = -7;
            g.MainWindow.StatusTop(seat) = -7;
        }
    }
    // Returning double keeps a fractional position visible, such as the 10.5 that the stacking
    // test expects to survive.
    static double Left(int seat) { return gs().MainWindow.StatusLeft(seat); }
    static double Top(int seat) { return gs().MainWindow.StatusTop(seat); }
};

TEST_F(StatusBoxLayout, SizesByIndex) {
    const struct {
        int index, width, height;
    } sizes[] = {{0, 135, 62}, {1, 187, 89}, {2, 245, 116}, {3, 297, 140}};
    for (const auto& c : sizes) {
        EXPECT_EQ(StatusBoxSize(c.index).width, c.width) << c.index;
        EXPECT_EQ(StatusBoxSize(c.index).height, c.height) << c.index;
    }
    // An index outside 0 to 3 gives the width of index 2.
    EXPECT_EQ(StatusBoxSize(7).width, 245);
}

TEST_F(StatusBoxLayout, RowsAndColumnsAlongTheEdges) {
    GameState& g = gs();
    g.StatusBoxSizeIndex = 2;
    // Three medium boxes in a window 1,000 wide at the bottom: centred, one pixel shared.
    Seat({2, 5, 7});
    g.StatusBoxLayout = 95;
    ArrangeStatusBoxes(1000, 700);
    // The row starts at (1000 - 3 * 245) / 2 = 132.5, rounded half to even to 132. The shared
    // pixel shortens only the step, to 244, giving 376 and 620; it does not enter the centring.
    EXPECT_EQ(Left(2), 132);
    EXPECT_EQ(Left(5), 376);
    EXPECT_EQ(Left(7), 620);
    EXPECT_EQ(Top(2), 700 - 116);
    EXPECT_EQ(Left(1), -7);  // empty seats do not move

    // Eight at the top of the same window: they overlap and spread over the width.
    Seat({1, 2, 3, 4, 5, 6, 7, 8});
    g.StatusBoxLayout = 94;
    ArrangeStatusBoxes(1000, 700);
    for (int seat = 1; seat <= 8; ++seat) {
        // The step is (1000 - 245) / 7 = 107.86, rounded to 108 before it is multiplied. The last
        // box therefore starts at 756 and ends one pixel beyond the window; rounding each position
        // separately would give 755.
        EXPECT_EQ(Left(seat), 108 * (seat - 1)) << seat;
        EXPECT_EQ(Top(seat), 0);
    }

    // One player: the middle of the chosen edge.
    Seat({4});
    g.StatusBoxLayout = 96;
    ArrangeStatusBoxes(1000, 700);
    EXPECT_EQ(Left(4), 0);
    EXPECT_EQ(Top(4), 292);  // rnd((700 - 116) / 2)
    g.StatusBoxLayout = 97;
    ArrangeStatusBoxes(1000, 700);
    // The right column is flush with the window: 1000 - 245.
    EXPECT_EQ(Left(4), 755);

    // Seats 1, 4 and 7 in a column at the left take positions 0, 1 and 2.
    Seat({1, 4, 7});
    g.StatusBoxLayout = 96;
    ArrangeStatusBoxes(1000, 700);
    EXPECT_EQ(Top(1), 176);  // rnd((700 - 348) / 2)
    EXPECT_EQ(Top(4), 176 + 115);
    EXPECT_EQ(Top(7), 176 + 230);
}

TEST_F(StatusBoxLayout, NothingMovesWithoutPlayersOrPlacement) {
    GameState& g = gs();
    // With nobody seated even 98 and 99 must leave the boxes alone, although with a player present
    // both also place empty seats.
    for (int layout : {0, 94, 95, 98, 99, 42}) {
        Seat({});
        g.StatusBoxLayout = layout;
        ArrangeStatusBoxes(1000, 700);
        EXPECT_EQ(Left(1), -7) << layout;
    }
    Seat({3});
    g.StatusBoxLayout = 0;
    ArrangeStatusBoxes(1000, 700);
    EXPECT_EQ(Left(3), -7);
    g.StatusBoxLayout = 99;
    // Seats count from 1, so 0 selects nobody and the stack has no box to hang from.
    g.SelectedPlayer = 0;
    ArrangeStatusBoxes(1000, 700);
    EXPECT_EQ(Left(3), -7);
}

TEST_F(StatusBoxLayout, StackedUnderTheSelectedBox) {
    GameState& g = gs();
    g.StatusBoxSizeIndex = 0;
    Seat({3, 6});
    g.StatusBoxLayout = 99;
    g.SelectedPlayer = 6;
    // Set after Seat, which would overwrite it with -7.
    g.MainWindow.StatusLeft(6) = 40;
    g.MainWindow.StatusTop(6) = 10.5f;
    ArrangeStatusBoxes(1000, 700);
    // Seats 7, 8, 1, ..., 5 hang below seat 6, occupied or not, edge to edge.
    const std::vector<int> order = {7, 8, 1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(Left(order[i]), 40) << order[i];
        // The half pixel goes to the even side: 10.5 + 62 = 72.5 becomes 72, and 134.5 becomes
        // 134. The selected box itself keeps its 10.5.
        EXPECT_EQ(Top(order[i]), 10 + 62 * static_cast<int>(i + 1)) << order[i];
    }
    EXPECT_EQ(Top(6), 10.5);
}

TEST_F(StatusBoxLayout, NextToThePlayersFollowsTheTurn) {
    GameState& g = gs();
    g.StatusBoxSizeIndex = 2;
    // At this width and angle 0 the anchors are used at full size, so seat 3's (160, 550) only
    // gains the origin and becomes (260, 600).
    g.TableDrawWidth = 1248;
    g.TableOriginX = 100;
    g.TableOriginY = 50;
    SetTableAngle(0);
    SetTableScaleProducts();
    Seat({3});
    g.StatusBoxLayout = 98;
    ArrangeStatusBoxes(1500, 800);
    // Seat 3 hangs centred under its anchor (160, 550).
    EXPECT_EQ(Left(3), 260 - 122);  // rnd(260 - 122.5), half to even
    EXPECT_EQ(Top(3), 600);
    // Every seat is placed, occupied or not: seat 1 (150 degrees) up and left.
    EXPECT_EQ(Left(1), 126 - 245);
    EXPECT_EQ(Top(1), 126 - 116);

    // The products have to be renewed after the angle changes, since the expected values below
    // read them. The placing routine is called directly here and needs no window size.
    SetTableAngle(90);
    SetTableScaleProducts();
    PlaceStatusBoxesNearPlayers();
    // Seat 3's direction is now 350: right of the anchor, centred vertically.
    const double x = std::nearbyint(160 * g.TableScaleCosX + 550 * g.TableScaleSinX + 100);
    const double y = std::nearbyint(550 * g.TableScaleCosX - 160 * g.TableScaleSinX + 50);
    EXPECT_EQ(Left(3), x);
    EXPECT_EQ(Top(3), y - 58);
    // Seat 8: 30 + 90 = 120 falls in 101 to 124.
    const double x8 = std::nearbyint(1222 * g.TableScaleCosX + 76 * g.TableScaleSinX + 100);
    const double y8 = std::nearbyint(76 * g.TableScaleCosX - 1222 * g.TableScaleSinX + 50);
    // Rounding happens twice, first for the anchor and then for the corner after the offset: 0.65
    // * 245 = 159.25 to the left and 1.3 * 116 = 150.8 up.
    EXPECT_EQ(Left(8), std::nearbyint(x8 - 0.65 * 245));
    EXPECT_EQ(Top(8), std::nearbyint(y8 - 1.3 * 116));
    // Seat 7 at 350 + 90 - 360 = 80: the 80 to 100 row.
    const double x7 = std::nearbyint(1260 * g.TableScaleCosX + 356 * g.TableScaleSinX + 100);
    EXPECT_EQ(Left(7), std::nearbyint(x7 - 0.4 * 245));
}

// Next to the players: every seat's anchor through the view, turned by the table's
// angle into each sector of its direction (both ends of every sector), with the sector's
// factors of the box's width and height, at every size.
TEST_F(StatusBoxLayout, NextToThePlayersInEverySectorOfEverySeat) {
    GameState& g = gs();
    // A seat's point on the unscaled, unturned table, with its direction in degrees. Direction
    // plus table angle, taken round the circle, selects the sector.
    struct Anchor {
        double x, y;
        int direction;
    };
    const Anchor anchors[8] = {{26, 76, 150},   {-12, 356, 190},  {160, 550, 260},  {425, 550, 270},
                               {823, 550, 270}, {1088, 550, 280}, {1260, 356, 350}, {1222, 76, 30}};
    // Offset of the box's top left corner from the anchor, in box widths and heights: {-0.5, 0}
    // centres the box below the anchor, {-1, -1} puts it up and to the left.
    struct K {
        double kx, ky;
    };
    // Both ends are inclusive whole degrees. The sector across zero has first greater than last,
    // so a plain range test does not work for it.
    struct Sector {
        int first, last;
        K seat[8];
    };
    // The sixteen sectors join without a gap or overlap, so testing 10 and 11, or 34 and 35, pins
    // each boundary from both sides.
    const Sector sectors[] = {
        {350,
         10,
         {{0.05, -0.5},
          {0, -0.5},
          {0, -0.5},
          {0, -0.5},
          {0, -0.5},
          {0, -0.5},
          {0, -0.5},
          {0.05, -0.5}}},
        {11, 34, {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0.05, -0.5}, {0, -1}}},
        {35, 55, {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0.1, -0.7}, {0, -1}}},
        {56,
         79,
         {{-0.2, -1.2},
          {-0.4, -1.2},
          {-0.2, -1.2},
          {-0.2, -1.2},
          {-0.2, -1.2},
          {-0.4, -1.1},
          {-0.2, -1.2},
          {-0.4, -1.2}}},
        {80,
         100,
         {{-0.5, -1.05},
          {-0.5, -1},
          {-0.5, -1},
          {-0.5, -1},
          {-0.5, -1},
          {-0.5, -1},
          {-0.4, -1},
          {-0.5, -1}}},
        {101,
         124,
         {{-0.6, -1.2},
          {-0.7, -1.3},
          {-0.5, -1.1},
          {-0.7, -1.3},
          {-0.7, -1.3},
          {-0.7, -1.3},
          {-0.55, -1.2},
          {-0.65, -1.3}}},
        {125,
         145,
         {{-0.9, -1.1},
          {-0.9, -1.1},
          {-0.9, -1.1},
          {-0.9, -1.1},
          {-0.9, -1.1},
          {-0.9, -1.1},
          {-0.95, -1.1},
          {-0.9, -1.1}}},
        {146,
         169,
         {{-1, -1}, {-1.05, -0.5}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -0.6}, {-1, -1}, {-1, -1}}},
        {170,
         190,
         {{-1.05, -0.5},
          {-1, -0.5},
          {-1, -0.5},
          {-1, -0.5},
          {-1, -0.5},
          {-1, -0.5},
          {-1, -0.5},
          {-1, -0.5}}},
        {191,
         214,
         {{-1.05, -0.4},
          {-1.05, -0.1},
          {-1.02, -0.3},
          {-1.05, -0.1},
          {-1.05, -0.1},
          {-1.05, -0.1},
          {-1.05, -0.5},
          {-1.1, -0.3}}},
        {215, 235, {{-1, 0}, {-0.9, 0.3}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}},
        {236,
         259,
         {{-0.65, 0.3},
          {-0.5, 0.15},
          {-0.7, 0.4},
          {-0.7, 0.4},
          {-0.7, 0.4},
          {-0.55, 0.15},
          {-0.7, 0.4},
          {-0.7, 0.3}}},
        {260,
         280,
         {{-0.5, 0.1},
          {-0.4, 0},
          {-0.5, 0},
          {-0.5, 0},
          {-0.5, 0},
          {-0.5, 0},
          {-0.5, 0},
          {-0.5, 0.1}}},
        {281,
         304,
         {{-0.2, 0.25},
          {-0.2, 0.25},
          {-0.4, 0.15},
          {-0.2, 0.25},
          {-0.2, 0.25},
          {-0.2, 0.25},
          {-0.4, 0.15},
          {-0.2, 0.25}}},
        {305,
         325,
         {{0.05, -0.1},
          {0.05, -0.1},
          {0.05, -0.1},
          {0.05, -0.1},
          {0.05, -0.1},
          {0.05, -0.1},
          {0.05, -0.1},
          {0.05, -0.1}}},
        {326,
         349,
         {{0.1, -0.3},
          {0.05, -0.3},
          {0.1, -0.3},
          {0.1, -0.3},
          {0.1, -0.3},
          {0.05, -0.3},
          {0.1, -0.3},
          {0.1, -0.3}}},
    };
    const int sizes[4][2] = {{135, 62}, {187, 89}, {245, 116}, {297, 140}};
    // A width other than 1248 makes the scale matter, and two different origins would reveal
    // swapped axes. The box sizes themselves do not scale with the table.
    g.TableDrawWidth = 900;
    g.TableOriginX = 130;
    g.TableOriginY = 70;
    Seat({2});  // placed all the same, occupied or not
    for (int size = 0; size <= 3; ++size) {
        g.StatusBoxSizeIndex = size;
        const double w = sizes[size][0];
        const double h = sizes[size][1];
        for (const Sector& sector : sectors) {
            // The sector across zero is also tried at 360 and 1, on either side of the wrap; the
            // others simply repeat their two ends.
            for (int d : {sector.first, sector.last, sector.first == 350 ? 360 : sector.first,
                          sector.first == 350 ? 1 : sector.last}) {
                for (int seat = 1; seat <= 8; ++seat) {
                    const Anchor& a = anchors[seat - 1];
                    // Finds the angle that turns this seat to d. Adding 360 keeps it from going
                    // negative: for seat 7 and d = 11, 11 - 350 + 360 = 21, and 350 + 21 comes
                    // round to 11.
                    SetTableAngle((d - a.direction + 360) % 360);
                    SetTableScaleProducts();
                    PlaceStatusBoxesNearPlayers();
                    const double x =
                        std::nearbyint(a.x * g.TableScaleCosX + a.y * g.TableScaleSinX + 130);
                    const double y =
                        std::nearbyint(a.y * g.TableScaleCosX - a.x * g.TableScaleSinX + 70);
                    const K& k = sector.seat[seat - 1];
                    // The expected corner is left unrounded, so the whole-pixel result may differ
                    // by up to half a pixel, as with an offset of -122.5.
                    EXPECT_NEAR(Left(seat), x + k.kx * w, 0.5)
                        << "size " << size << " d " << d << " seat " << seat;
                    EXPECT_NEAR(Top(seat), y + k.ky * h, 0.5)
                        << "size " << size << " d " << d << " seat " << seat;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kv
