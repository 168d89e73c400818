/*
 * Splits a content size, less its margins, into the columns and rows of a rule, and vets sizes
 * read back from a game file. Width and height are worked out apart, so one can be held at its
 * least while the other still follows the view.
 */
#include "stats/stat_cells.h"

#include <cmath>

namespace kv {

CellGrid FitCells(int viewWidth, int viewHeight, const CellGridRule& rule) {
    constexpr int kLeastWidth = 60, kLeastHeight = 8;
    CellGrid grid;
    grid.viewWidth = viewWidth;
    grid.viewHeight = viewHeight;
    const double width =
        static_cast<double>(viewWidth - rule.widthMargins * kStatMargin) / rule.columns;
    const double height =
        static_cast<double>(viewHeight - rule.heightMargins * kStatMargin) / rule.rows;
    // With kSummaryCells a view 655 wide gives (655 - 40) / 6 = 102.5, which becomes 102 in the
    // default rounding mode.
    grid.cellWidth = static_cast<int>(std::nearbyint(width));
    grid.cellHeight = static_cast<int>(std::nearbyint(height));
    if (grid.cellWidth < kLeastWidth) {
        grid.cellWidth = kLeastWidth;
        // For kSummaryCells this is 6 x 60 + 2 x 20 = 400 pixels.
        grid.viewWidth = rule.columns * kLeastWidth + rule.widthMargins * kStatMargin;
    }
    if (grid.cellHeight < kLeastHeight) {
        grid.cellHeight = kLeastHeight;
        grid.viewHeight = rule.rows * kLeastHeight + rule.heightMargins * kStatMargin;
    }
    return grid;
}

int SavedViewSize(int saved, int inside) { return saved < 1 || saved > 32767 ? inside : saved; }

}  // namespace kv
