// The shapes of the table, each written once and drawn in several modes: on the build
// picture (what the user sees), on the hit-test map (the same figures, with extra lines
// that bound the hit zones), or filled as a mask. The hit-test map and the drawn table
// therefore always share their geometry.
//
// Every point is a layout point mapped through the view transform and rounded to whole
// pixels; a coordinate that is not a number or does not fit 32 bits raises Overflow,
// which ends the routine (the caller records it). Pens and brushes selected by a routine
// are put back when it ends, also when it ends early.
//
// What each mode does:
//   DrawTableOutline  1: build picture; 2: hit-test picture cleared to black first;
//                     other: nothing.
//   DrawTableRail     1: hit-test picture cleared to black, felt filled with ColorTable(0);
//                     other: hit-test picture, felt filled black.
//   DrawLayoutAreas   1: hit-test picture, grooves ColorTable(2) edged in ColorTable(3);
//                     other: hit-test picture, grooves black edged in 996.
//   DrawLayoutLines   kStrokeBuild, kStrokeHitMap (with the hit-zone lines), kFillMask.
#pragma once

#include "color.h"
#include "table/table_pictures.h"

namespace kv {

// Modes of the outline, rail and groove routines by their use.
enum OutlineMode : int {
    kOutlineOnBuild = 1,   // the table's shape on the build picture
    kOutlineOnHitMap = 2,  // the hit-test picture cleared to black, then the shape
};
enum RailMode : int {
    kRailFeltLayer = 1,  // hit-test picture cleared, the felt filled with ColorTable(0)
    kRailHitMap = 2,     // the felt filled black inside an edge of the given colour
};
enum GroovesMode : int {
    kGroovesHitMap = 0,     // grooves black, edges and dividers 996
    kGroovesRailLayer = 1,  // grooves ColorTable(2), edges and dividers ColorTable(3)
};

enum LayoutLinesMode : int {
    kStrokeBuild = 1,   // the line work on the build picture
    kStrokeHitMap = 2,  // the boundaries of the hit-test map, with the hit-zone lines
    kFillMask = 3,      // the layout's closed figures filled, on the hit-test picture
};

// Spot codes the shapes paint into the hit-test map.
inline constexpr ColorRef kSpotRail = 996;
inline constexpr ColorRef kSpotPropSwitch = 999;

void DrawTableOutline(TablePictures& pictures, int mode, ColorRef color);
void DrawTableRail(TablePictures& pictures, int mode, ColorRef color);
void DrawLayoutAreas(TablePictures& pictures, int mode);
void DrawLayoutLines(TablePictures& pictures, int mode, ColorRef color);

// A ColorTable entry as a colour value.
ColorRef TableColour(int item);

}  // namespace kv
