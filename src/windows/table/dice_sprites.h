// The dice: the dice sheet (picDiceStock), the faces at the current zoom (picDice) and the
// dice on the visible table, put down at the shooter, saved under, drawn and erased for
// the throw animation.
#pragma once

#include <functional>

#include "table/sprite_pictures.h"
#include "table/table_pictures.h"

namespace kv {

// The dice stage of DrawChecksNDice: DieSize, the recoloured sheet, the faces of both dice
// and the size of the two background buffers. Raises for a dice style outside 1 to 5.
void BuildDiceSprites(const TablePictures& pictures, SpritePictures& sprites);

// Die `die` (1 or 2) showing `face` centred on the layout point (lx, ly) of `target`.
void DrawDieOnTable(const SpritePictures& sprites, Picture& target, double lx, double ly,
                    int face, int die);
// An unscaled 32 x 32 die of style `row` (1 to 5) with its top-left corner at (x, y).
void DrawDieIcon(const SpritePictures& sprites, Picture& target, int x, int y, int face, int row);

// The table pixels under the two dice at their current points, kept and put back.
void SaveDiceBackground(TablePictures& pictures, SpritePictures& sprites);
void EraseDice(TablePictures& pictures, const SpritePictures& sprites);

// Puts both dice down in front of the shooter (or in the centre). `freshTable`: the table
// was just composed anew from the layout, so nothing is erased first (pixels saved from
// the previous composition are never pasted back); otherwise the dice are lifted off their
// old points first when there are any (Die1X above 0).
void DrawDiceAtShooter(TablePictures& pictures, SpritePictures& sprites, bool freshTable);

// The dice throw: five frames of erase, new points, save, draw both dice and `showFrame`
// (which refreshes the table and waits the frame's 0.1 s), then the dice come to rest at
// the shooter. Random points and faces come from the effects stream of the program's
// generators. The caller plays the dice sound first and skips the throw in Hyper-Drive.
void AnimateDiceThrow(TablePictures& pictures, SpritePictures& sprites,
                      const std::function<void()>& showFrame);

}  // namespace kv
