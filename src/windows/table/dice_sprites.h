// The dice: the dice sheet (picDiceStock), the faces at the current zoom (picDice) and the
// dice on the visible table, put down at the shooter, saved under, drawn and erased for
// the throw animation.
#pragma once

#include <functional>

#include "roll/roll_services.h"
#include "table/sprite_pictures.h"
#include "table/table_pictures.h"

namespace kv {

// The dice stage of DrawChecksNDice: DieSize, the recoloured sheet, the faces of both dice
// and the size of the two background buffers. Raises for a dice style outside 1 to 5.
void BuildDiceSprites(const TablePictures& pictures, SpritePictures& sprites);

// Die `die` (1 or 2) showing `face` centred on the layout point (lx, ly) of `target`.
void DrawDieOnTable(const SpritePictures& sprites, Picture& target, double lx, double ly, int face,
                    int die);
// An unscaled 32 x 32 die of style `row` (1 to 5) with its top-left corner at (x, y).
void DrawDieIcon(const SpritePictures& sprites, Picture& target, int x, int y, int face, int row);

// The table pixels under the two dice at their current points are kept, with those
// points; erasing puts them back where they were taken.
void SaveDiceBackground(TablePictures& pictures, SpritePictures& sprites);
void EraseDice(TablePictures& pictures, const SpritePictures& sprites);

// Puts both dice down in front of the shooter (or in the centre). `freshTable`: the table
// was just composed anew from the layout, so nothing is erased first (pixels saved from
// the previous composition are never pasted back); otherwise the dice are lifted off their
// old points first when there are any (Die1X above 0).
void DrawDiceAtShooter(TablePictures& pictures, SpritePictures& sprites, bool freshTable);

// One frame of the dice throw: the dice of the frame before are lifted off, the table
// under the frame's points (already in Die1X to Die2Y) is saved and both dice are drawn
// with the frame's faces. The caller refreshes the table and waits the frame's time.
void ShowDiceFrame(TablePictures& pictures, SpritePictures& sprites, const DiceThrowFrame& frame);

}  // namespace kv
