// The cell grid of the summary and hands windows.
#include <gtest/gtest.h>

#include "stats/stat_cells.h"

namespace kv {
namespace {

TEST(SummaryCellsTest, CellSizesRoundHalfToEvenAndHoldTheirLeast) {
    struct Case {
        CellGridRule rule;
        int viewWidth, viewHeight;
        CellGrid expected;
    } cases[] = {
        {kSummaryCells, 397, 300, {60, 8, 397, 300}},     // 59.5 rounds to 60
        {kSummaryCells, 396, 300, {60, 8, 400, 300}},     // 59.33: held at 60
        {kSummaryCells, 1000, 289, {160, 8, 1000, 300}},  // 7.45: held at 8
        {kSummaryCells, 640, 540, {100, 20, 640, 540}},
        {kSummaryCells, 643, 550, {100, 20, 643, 550}},  // 100.5 and 20.5 to even
        {kHandsCells, 278, 500, {60, 16, 278, 500}},     // 59.5 rounds to 60
        {kHandsCells, 277, 282, {60, 8, 280, 296}},
        {kHandsCells, 840, 890, {200, 30, 840, 890}},
        // A cell that comes out at its least keeps the content as it is.
        {kSummaryCells, 640, 305, {100, 8, 640, 305}},  // 8.25 rounds to 8
        {kHandsCells, 840, 300, {200, 8, 840, 300}},    // 8.15 rounds to 8
        {kHandsCells, 282, 500, {60, 16, 282, 500}},    // 60.5 to even: 60

    };
    for (const auto& c : cases) {
        const CellGrid g = FitCells(c.viewWidth, c.viewHeight, c.rule);
        EXPECT_EQ(g.cellWidth, c.expected.cellWidth) << c.viewWidth;
        EXPECT_EQ(g.cellHeight, c.expected.cellHeight) << c.viewHeight;
        EXPECT_EQ(g.viewWidth, c.expected.viewWidth) << c.viewWidth;
        EXPECT_EQ(g.viewHeight, c.expected.viewHeight) << c.viewHeight;
    }
}

TEST(SummaryCellsTest, ASavedViewSizeOutOfRangeTakesTheInsideSize) {
    EXPECT_EQ(SavedViewSize(0, 500), 500);
    EXPECT_EQ(SavedViewSize(-3, 500), 500);
    EXPECT_EQ(SavedViewSize(32768, 500), 500);
    EXPECT_EQ(SavedViewSize(32767, 500), 32767);
    EXPECT_EQ(SavedViewSize(1, 500), 1);
}

}  // namespace
}  // namespace kv
