// The table view: how layout points (1248 x 560 design units) become pixels of the table
// pictures at the current zoom, rotation and place, and the commands that change the view
// (centre, fit, move, rotate, zoom, saved views).
//
// The view state lives in the game state (TableDrawWidth, TableAngle, TableCos, TableSin,
// TableOriginX, TableOriginY, SavedViews) together with the transform products that every
// drawing computes once (TableScaleX, TableScaleCosX, ...). The commands change only the
// view state; the caller redraws the table.
#pragma once

#include <cstdint>

namespace kv {

inline constexpr int kLayoutWidth = 1248;
inline constexpr int kLayoutHeight = 560;
inline constexpr double kLayoutAspect = 0.4487;  // height / width used by every fit
inline constexpr int kMinTableWidth = 500;
inline constexpr int kMaxTableWidth = 5000;
inline constexpr double kDegreesToRadians = 0.017453292519943278;

// A whole pixel from a computed value: nearest integer, halves to even. A value that is
// not a number, infinite or beyond 32 bits raises Overflow (it is never converted).
std::int32_t PixelRound(double value);

struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The transform of a layout point, unrounded (text anchors, ring centres, lines).
double LayoutX(double lx, double ly);
double LayoutY(double lx, double ly);
// The same rounded to whole pixels (every coordinate of a shape); raises Overflow.
PixelPoint LayoutPixel(double lx, double ly);
// The layout point under a pixel, rounded to whole design units (the click on a spot).
// Raises Overflow while the table has no size.
PixelPoint PixelToLayout(double x, double y);

// TableAngle with its cosine and sine.
void SetTableAngle(std::int32_t angle);
// The products of a drawing: TableScaleX/Y from TableDrawWidth and the four products
// with TableCos and TableSin.
void SetTableScaleProducts();
// ChipRadius (11 units, at most 50 pixels) and LammerRadius (0.78 of it).
void SetSpriteSizes();

// The y of the Field's end arc at layout x on the half x lies in. Raises
// InvalidProcedureCall where x lies beyond the arc's circle.
std::int32_t EndArcY(std::int32_t x);

// The main window's client area and where the status boxes stand (StatusBoxLayout:
// 94 top, 95 bottom, 96 left, 97 right, 98 near the players), with the size of one box.
struct TableWindowArea {
    double width = 0;
    double height = 0;
    std::int32_t statusBoxLayout = 0;
    double boxWidth = 0;
    double boxHeight = 0;
};

// Mode: 1 with Shift, plus 2 with Ctrl.
void CenterTable(const TableWindowArea& area, int mode);
void AutoSizeTable(const TableWindowArea& area);
void MoveTableLeft(const TableWindowArea& area, int mode);
void MoveTableRight(const TableWindowArea& area, int mode);
void MoveTableUp(const TableWindowArea& area, int mode);
void MoveTableDown(const TableWindowArea& area, int mode);
void RotateTable(const TableWindowArea& area, int step);
// Zooming keeps the layout point under the centre of the whole window. While the table
// has no width yet there is nothing to keep: the new width is set and the origin stays.
void ZoomTableIn(const TableWindowArea& area, int mode);
void ZoomTableOut(const TableWindowArea& area, int mode);

// Saved views 0 to 9: width, angle, origin x and y. Restoring an empty view (width below
// 500) or a number outside 0 to 9 does nothing and gives false; the caller then neither
// unchecks the automatic fit nor redraws.
void SaveTableView(int view);
bool RestoreTableView(int view);

// A drag of the table dropped at picture point (x, y): the origin moves by the drag.
void DropTableDrag(double x, double y);

}  // namespace kv
