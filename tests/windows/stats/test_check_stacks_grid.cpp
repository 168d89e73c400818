// The check stacks grid as it is drawn: each row a raised blue key for the number and
// white value and name cells with a light grey rule under them, the dark grey rule
// between value and name down to the last row drawn, and the rest of the grid white.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include <string>

#include "state/game_state.h"
#include "stats/check_stacks_window.h"
#include "stats_window_fixture.h"

namespace kv {
namespace {

class CheckStacksGridTest : public test::StatsWindowFixture {};

TEST_F(CheckStacksGridTest, RowsAreRaisedKeysWithRulesDownToTheLastRow) {
    GameState& g = gs();
    Seat(1, "Ann");
    for (int n = 0; n < 100; ++n) g.BetAmount(1, 100 + n) = Money::FromWhole(n - 95);
    auto* w = Open<frmCheckStacks>(640, 420);
    const QColor white(255, 255, 255), light(192, 192, 192), dark(128, 128, 128), blue(0, 0, 255);
    const int H = w->LineHeight;
    const int v = w->lblValue->x() - w->picCheckStacks->x();
    const int m = w->lblName->x() - w->picCheckStacks->x();
    struct Case {
        int first;  // the first stack shown
        int rows;   // rows drawn: down to the grid's bottom or to stack 99
    };
    const int fit = (w->picCheckStacks->image.height() + H - 1) / H;
    ASSERT_GT(fit, 10) << "the grid holds more than ten rows";
    ASSERT_NE(w->picCheckStacks->image.height() % H, 0)
        << "a part of a row below the last whole one";
    // Scrolled to its end the grid shows stacks down to 99, with the part of a row that
    // the grid has room for below them left white.
    const int last = w->vsbCheckStacks->maximum();
    for (const Case c : {Case{0, fit}, Case{last, 100 - last}}) {
        SCOPED_TRACE(c.first);
        w->vsbCheckStacks->setValue(c.first);
        QCoreApplication::processEvents();
        const QImage grid = w->picCheckStacks->image;
        const int height = grid.height();
        for (int row = 0; row < c.rows; ++row) {
            const int y = row * H;
            if (y + H > height) break;  // the last row may be cut off by the grid's bottom
            SCOPED_TRACE(row);
            EXPECT_EQ(grid.pixelColor(v + 10, y + H - 1), light)
                << "the rule under the value and name cells";
            EXPECT_EQ(grid.pixelColor(m + 10, y + H - 1), light);
            EXPECT_EQ(grid.pixelColor(v - 1, y + 1), dark) << "the number cell's outer right edge";
            EXPECT_EQ(grid.pixelColor(v - 2, y + 2), dark) << "its inner right edge";
            EXPECT_EQ(grid.pixelColor(3, y + H - 1), light) << "its bottom edge";
            EXPECT_EQ(grid.pixelColor(3, y), white) << "its top edge";
            EXPECT_EQ(grid.pixelColor(0, y + 2), white) << "its left edge";
            EXPECT_EQ(grid.pixelColor(1, y + 1), blue) << "the face";
            EXPECT_EQ(grid.pixelColor(v - 3, y + H - 2), blue);
            EXPECT_EQ(grid.pixelColor(m - 1, y + 1), dark) << "the rule between value and name";
            EXPECT_EQ(grid.pixelColor(m + 2, y + 1), white) << "the name cell";
        }
        const int end = c.rows * H;
        if (end < height) {
            // Below stack 99 the grid stays white, the column rule ends with the last row:
            // its last pixel is that row's bottom one.
            EXPECT_EQ(grid.pixelColor(m - 1, end - 1), dark);
            EXPECT_EQ(grid.pixelColor(m - 1, end), white);
            EXPECT_EQ(grid.pixelColor(m - 1, end + 1), white);
            EXPECT_EQ(grid.pixelColor(3, end + 2), white);
            EXPECT_EQ(grid.pixelColor(m - 1, end - 2), dark);
        }
    }
}

}  // namespace
}  // namespace kv
