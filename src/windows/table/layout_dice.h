// The dice pictured on the layout: the barred number at both ends, the proposition pairs
// of layout 1 and the World pairs of layout 2. Each face is drawn upright once in
// picDiceBuild, turned with the table into picDiceRotate with its mask in picDiceMask,
// and stamped (mask AND, picture XOR) at each of its layout points.
#pragma once

#include "table/table_pictures.h"

namespace kv {

void DrawLayoutDice(TablePictures& pictures);

// Turns the side x side square at the top-left of picDiceBuild by the table's angle into
// picDiceRotate (soft edges) and its mask into picDiceMask; gives back where the die's
// top-left pixel landed.
void RotateDiceBitmap(TablePictures& pictures, int& offsetX, int& offsetY, int side);

// The side and pip slot starts of a die of quotient q.
struct LayoutDieSquare {
    int side = 0;
    int slot[3] = {0, 0, 0};
    int pixel[3] = {0, 0, 0};  // one-pixel pip positions, for q up to 1
};
LayoutDieSquare LayoutDieGeometry(int q, bool outlined);

}  // namespace kv
