// The cell grid of the summary and hands windows: the cell size that a content size
// gives, with the smallest cells the windows allow.
#pragma once

namespace kv {

struct CellGridRule {
    int columns;        // the content width is this many cells ...
    int rows;           // ... and its height this many
    int widthMargins;   // plus this many margins of 20 pixels across
    int heightMargins;  // and this many down
};
inline constexpr CellGridRule kSummaryCells{6, 20, 2, 7};
inline constexpr CellGridRule kHandsCells{4, 27, 2, 4};
inline constexpr int kStatMargin = 20;

struct CellGrid {
    int cellWidth = 60, cellHeight = 8;
    int viewWidth = 0, viewHeight = 0;  // the content, grown to hold the smallest cells
};

// Cells of (view - margins) / count pixels, to the nearest whole pixel (halves to even),
// at least 60 wide and 8 high; a cell held at its least makes the content just hold it.
CellGrid FitCells(int viewWidth, int viewHeight, const CellGridRule& rule);

// A content size kept in the game file: one below 1 or above 32,767 pixels (a corrupt or
// foreign file) gives way to the window's inside size.
int SavedViewSize(int saved, int inside);

}  // namespace kv
