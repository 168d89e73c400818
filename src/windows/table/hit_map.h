// The hit-test map (picTableHotspots): every bet spot, seat area, rack check, rail stack
// and tool of the table painted as a flat area whose colour carries its spot code
// (table/spot_codes.h), so that one pixel read tells what lies under the mouse at any
// zoom, rotation and place of the table.
//
// The map is drawn with the table's own shape routines (table_shapes.h) in their map
// modes and filled with the picture's 4-connected flood fills; it is never smoothed.
#pragma once

#include <cstdint>

#include "table/table_pictures.h"

namespace kv {

// Repaints `pictures.hotspots` as the map at the current view and options. A statement
// that fails is recorded under "DrawTableHotspots" and the painting goes on.
void DrawTableHotspots(TablePictures& pictures);

// The spot code under point (x, y) of the visible table, each coordinate rounded to the
// nearest pixel (halves to even); 0 outside the map and on white.
std::int64_t SpotAt(const TablePictures& pictures, double x, double y);

}  // namespace kv
