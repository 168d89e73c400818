#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdlib>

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
    EXPECT_EQ(boxes.box[2].GetPixel(boxes.box[2].Width() - 6, boxes.box[2].Height() - 6), RGB(96, 255, 255));
    EXPECT_EQ(boxes.box[5].GetPixel(boxes.box[5].Width() - 6, boxes.box[5].Height() - 6), RGB(255, 255, 32));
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

// Writes the four box sizes with a shooter and a selected player into KV_TABLE_RENDERS.
TEST_F(StatusBoxDrawing, RendersForReview) {
    const char* folder = std::getenv("KV_TABLE_RENDERS");
    if (folder == nullptr) GTEST_SKIP() << "set KV_TABLE_RENDERS to a folder to get the renders";
    QDir().mkpath(QString::fromUtf8(folder));
    GameState& g = gs();
    Seat(1, "Ann", 1000.5, 900, 55);
    Seat(2, "Bob", 250, 500, 0);
    g.BetAmount(1, 43) = Money::FromWhole(10);
    g.BetAmount(1, 44) = Money::FromWhole(20);
    g.SelectedPlayer = 2;
    g.Shooter = 1;
    g.Die1 = 6;
    g.Die2 = 3;
    QImage sheet(2 * 300 + 30, 4 * 150, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter p(&sheet);
    for (int size = 0; size <= 3; ++size) {
        g.StatusBoxSizeIndex = size;
        boxes.SetSize(size);
        DrawStatusBoxes(boxes);
        p.drawImage(10, 5 + 150 * size, boxes.box[1].Image());
        p.drawImage(320, 5 + 150 * size, boxes.box[2].Image());
    }
    p.end();
    EXPECT_TRUE(sheet.save(QString::fromUtf8(folder) + QStringLiteral("/status_boxes.png")));
}

}  // namespace
}  // namespace kv
