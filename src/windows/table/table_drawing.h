// The static picture of the table: DrawTable rebuilds picTableBuild at the current view
// (floor, felt, rail with its grooves, the layout's lines, dice pictures and texts, the
// players' racks, the dealer's check rack and the tool lammers) and then hands over to the
// table view through the seams of table_pictures.h.
//
// Error rule of the drawing: a step that fails (also inside a shape routine it calls) is
// recorded in LastErrorText as "<message>, Error #<n>\r occurred at: DrawTable" and the
// drawing goes on with its next step; every run that passed the guard clears the busy
// flag and reaches the visible table.
#pragma once

#include <QString>

#include "table/table_pictures.h"

namespace kv {

// Nothing happens while a drawing runs or while TableDrawWidth is 0.
void DrawTable(TablePictures& pictures);

// One text in a font of its own, its reference corner at pixel (x, y) of the build
// picture (toTable 0) or of the visible table, in the picture's text colour.
void PrintRotatedText(TablePictures& pictures, int toTable, const QString& text, double x, double y,
                      const QString& fontName, int height, int weight, int escapement, bool italic,
                      bool underline, bool strikeOut);

// Check sprite `check` of picChecks centred on pixel (x, y), or on a layout point.
void DrawCheckAtPoint(const TablePictures& pictures, Picture& target, int x, int y, int check);
void DrawCheckAtSpot(const TablePictures& pictures, Picture& target, double lx, double ly,
                     int check, int style);

// The texture tile `tile` of picTexture over the whole picture, aligned to its corner,
// merged with AND. A tile number whose sheet row does not fit 32 bits raises Overflow
// per tile (recorded by the caller's rule).
void LayTexture(TablePictures& pictures, Picture& target, int tile);

}  // namespace kv
