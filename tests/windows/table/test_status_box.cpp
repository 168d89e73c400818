#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "table/status_box.h"
#include "table/status_box_layout.h"
#include "table_drawing_fixture.h"

namespace kv {
namespace {

class StatusBoxDrawing : public test::TableDrawing {
public:
    void Seat(int seat, const char* name, double bankroll, double invested, double onTable) {
        GameState& g = gs();
        g.PlayerNames(seat) = name;
        g.Bankroll(seat) = Money::FromDouble(bankroll);
        g.InvestedBankroll(seat) = Money::FromDouble(invested);
        g.TotalOnTable(seat) = Money::FromDouble(onTable);
        ++g.PlayerCount;
    }
    // How many pixels of a box carry a colour.
    static int Count(const Picture& box, ColorRef colour) {
        int n = 0;
        for (int y = 0; y < box.Height(); ++y) {
            for (int x = 0; x < box.Width(); ++x) n += box.GetPixel(x, y) == colour ? 1 : 0;
        }
        return n;
    }
    StatusBoxes boxes;
};

TEST_F(StatusBoxDrawing, ColoursDiceAndFront) {
    GameState& g = gs();
    Seat(2, "Ann", 1000, 900, 50);
    Seat(5, "Bob", 400, 500, 0);
    g.SelectedPlayer = 5;
    g.Shooter = 2;
    g.Die1 = 6;
    g.Die2 = 1;
    g.StatusBoxSizeIndex = 2;
    boxes.SetSize(2);
    boxes.box[7].Clear(RGB(9, 9, 9));
    DrawStatusBoxes(boxes);
    EXPECT_EQ(boxes.refreshCount, 8);
    EXPECT_EQ(boxes.stacking.back(), 5);
    // Backgrounds and header bars.
    EXPECT_EQ(boxes.box[2].GetPixel(boxes.box[2].Width() - 6, boxes.box[2].Height() - 6),
              RGB(96, 255, 255));
    EXPECT_EQ(boxes.box[5].GetPixel(boxes.box[5].Width() - 6, boxes.box[5].Height() - 6),
              RGB(255, 255, 32));
    EXPECT_EQ(boxes.box[2].GetPixel(3, 3), RGB(0, 204, 204));
    EXPECT_EQ(boxes.box[5].GetPixel(3, 3), RGB(204, 204, 0));
    EXPECT_EQ(boxes.box[7].GetPixel(50, 50), RGB(9, 9, 9));  // an empty seat is left alone
    // The shooter's two dice: black edges, red bodies (ColorTable 5 and 7), white pips.
    EXPECT_GT(Count(boxes.box[2], RGB(255, 0, 0)), 24 * 12);
    EXPECT_EQ(Count(boxes.box[5], RGB(255, 0, 0)) > 0, true);  // the lost amount in red
    EXPECT_GT(Count(boxes.box[2], 0), 100);
    // Blue figures in both, red only where money was lost.
    EXPECT_GT(Count(boxes.box[2], RGB(0, 0, 255)), 20);
    EXPECT_GT(Count(boxes.box[5], RGB(0, 0, 255)), 20);
}

TEST_F(StatusBoxDrawing, NoPlayersStillRefreshesAndBringsTheSelectedFront) {
    gs().SelectedPlayer = 3;
    boxes.SetSize(0);
    DrawStatusBoxes(boxes);
    EXPECT_EQ(boxes.refreshCount, 8);
    EXPECT_EQ(boxes.stacking.back(), 3);
}

TEST_F(StatusBoxDrawing, EverySizeDrawsInsideItsBox) {
    GameState& g = gs();
    Seat(1, "A very long player name", -1234567.5, 10, 99999);
    g.Shooter = 1;
    g.Die1 = 5;
    g.Die2 = 4;
    for (int size = 0; size <= 3; ++size) {
        g.StatusBoxSizeIndex = size;
        boxes.SetSize(size);
        DrawStatusBoxes(boxes);
        const StatusBoxDimensions d = StatusBoxSize(size);
        EXPECT_EQ(boxes.box[1].Width(), d.width - 2 * kStatusBoxBorder);
        EXPECT_GT(Count(boxes.box[1], RGB(255, 0, 0)), 10) << size;
    }
}

// The shooter's two dice at the left of the box, one above the other 3 pixels apart, each
// a black-edged square of side 16, 24 or 32 in its body colour, its pips round (radius 2
// or 3) in the two larger sizes and 3-pixel squares in the two smaller, at the places of
// its face.
TEST_F(StatusBoxDrawing, ShooterDiceShowEveryFaceAtEverySize) {
    GameState& g = gs();
    Seat(4, "Ann", 1000, 1000, 0);
    g.Shooter = 4;
    g.ColorTable(5) = RGB(200, 0, 0);
    g.ColorTable(6) = RGB(0, 250, 0);
    g.ColorTable(7) = RGB(0, 0, 200);
    g.ColorTable(8) = RGB(250, 250, 0);
    // Which pips each face shows: centre, upper left, lower right, upper right, lower
    // left, middle left, middle right.
    const bool uses[7][7] = {{},
                             {1, 0, 0, 0, 0, 0, 0},
                             {0, 1, 1, 0, 0, 0, 0},
                             {1, 1, 1, 0, 0, 0, 0},
                             {0, 1, 1, 1, 1, 0, 0},
                             {1, 1, 1, 1, 1, 0, 0},
                             {0, 1, 1, 1, 1, 1, 1}};
    for (int size = 0; size <= 3; ++size) {
        g.StatusBoxSizeIndex = size;
        boxes.SetSize(size);
        const int d = size == 3 ? 32 : size == 2 ? 24 : 16;
        for (int face = 1; face <= 6; ++face) {
            g.Die1 = face;
            g.Die2 = 7 - face;
            DrawStatusBoxes(boxes);
            const Picture& box = boxes.box[4];
            // The first die's top: its black edge above its body.
            int top = -1;
            for (int y = 0; y + 1 < box.Height() && top < 0; ++y) {
                if (box.GetPixel(4, y) == 0 && box.GetPixel(5, y + 1) == RGB(200, 0, 0)) top = y;
            }
            ASSERT_GE(top, 0) << size;
            for (int k = 0; k <= 1; ++k) {
                const int t = top + k * (d + 3);
                const ColorRef body = k == 0 ? RGB(200, 0, 0) : RGB(0, 0, 200);
                const ColorRef pip = k == 0 ? RGB(0, 250, 0) : RGB(250, 250, 0);
                const int shown = k == 0 ? face : 7 - face;
                const std::string where = "size " + std::to_string(size) + " die " +
                                          std::to_string(k + 1) + " face " + std::to_string(shown);
                // The edge and the body.
                EXPECT_EQ(box.GetPixel(4, t + d), 0u) << where;
                EXPECT_EQ(box.GetPixel(d + 4, t), 0u) << where;
                EXPECT_EQ(box.GetPixel(d + 3, t + d - 1), body) << where;
                if (size >= 2) {
                    const double r = size == 3 ? 3 : 2;
                    const double dd = d;
                    const double centres[7][2] = {{dd / 2 + 4, t + dd / 2},
                                                  {dd / 4 + 3, t + dd / 4 - 1},
                                                  {3 * dd / 4 + 5, t + 3 * dd / 4 + 1},
                                                  {3 * dd / 4 + 5, t + dd / 4 - 1},
                                                  {dd / 4 + 3, t + 3 * dd / 4 + 1},
                                                  {dd / 4 + 3, t + dd / 2},
                                                  {3 * dd / 4 + 5, t + dd / 2}};
                    for (int i = 0; i < 7; ++i) {
                        const int x = static_cast<int>(std::floor(centres[i][0]));
                        const int y = static_cast<int>(std::floor(centres[i][1]));
                        EXPECT_EQ(box.GetPixel(x, y), uses[shown][i] ? pip : body)
                            << where << " pip " << i;
                        if (uses[shown][i]) {
                            // Centred on its place: the middle pixel of its run along the
                            // row and down the column lies at the centre or half a pixel
                            // before it (whichever the circle's pixel rule takes).
                            int left = x, right = x;
                            while (box.GetPixel(left - 1, y) == pip) --left;
                            while (box.GetPixel(right + 1, y) == pip) ++right;
                            EXPECT_GE((left + right) / 2.0, centres[i][0] - 0.5)
                                << where << " pip " << i;
                            EXPECT_LE((left + right) / 2.0, centres[i][0]) << where << " pip " << i;
                            int up = y, down = y;
                            while (box.GetPixel(x, up - 1) == pip) --up;
                            while (box.GetPixel(x, down + 1) == pip) ++down;
                            EXPECT_GE((up + down) / 2.0, centres[i][1] - 0.5)
                                << where << " pip " << i;
                            EXPECT_LE((up + down) / 2.0, centres[i][1]) << where << " pip " << i;
                        }
                        const int out = static_cast<int>(r) + 2;
                        EXPECT_EQ(box.GetPixel(x - out, y), body) << where << " pip " << i;
                        EXPECT_EQ(box.GetPixel(x, y + out), body) << where << " pip " << i;
                    }
                } else {
                    const int corners[7][2] = {{11, 7}, {7, 3}, {15, 11}, {15, 3},
                                               {7, 11}, {7, 7}, {15, 7}};
                    for (int i = 0; i < 7; ++i) {
                        for (int y = -1; y <= 3; ++y) {
                            for (int x = -1; x <= 3; ++x) {
                                const bool inside = x >= 0 && x <= 2 && y >= 0 && y <= 2;
                                const ColorRef expected = inside && uses[shown][i] ? pip : body;
                                EXPECT_EQ(box.GetPixel(corners[i][0] + x, t + corners[i][1] + y),
                                          expected)
                                    << where << " pip " << i << " at " << x << "," << y;
                            }
                        }
                    }
                }
            }
        }
    }
}

// The shooter's labels and amounts stand half a die's width further right.
TEST_F(StatusBoxDrawing, TheShootersFiguresMakeRoomForTheDice) {
    GameState& g = gs();
    Seat(2, "Ann", 1000, 1000, 0);
    Seat(6, "Bob", 1000, 1000, 0);
    g.Shooter = 6;
    for (int size = 0; size <= 3; ++size) {
        g.StatusBoxSizeIndex = size;
        boxes.SetSize(size);
        DrawStatusBoxes(boxes);
        auto rightmostBlue = [](const Picture& box) {
            int right = -1;
            for (int y = 0; y < box.Height(); ++y)
                for (int x = 0; x < box.Width(); ++x)
                    if (box.GetPixel(x, y) == RGB(0, 0, 255)) right = std::max(right, x);
            return right;
        };
        const int half = (size == 3 ? 32 : size == 2 ? 24 : 16) / 2;
        EXPECT_NEAR(rightmostBlue(boxes.box[6]) - rightmostBlue(boxes.box[2]), half, 1) << size;
    }
}

}  // namespace
}  // namespace kv
