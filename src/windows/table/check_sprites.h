// The sprites of the checks, lammers and dice, rebuilt at the current zoom and looks by
// DrawChecksNDice: picChecks (check cells 0 to 7 and the ring cells 0 to 4), picLammers
// (lammer cells 0 to 4 and their ring cells) and the dice pictures. A sprite is put on a
// picture by ANDing its mask cell and XORing its image cell.
#pragma once

#include "table/sprite_pictures.h"
#include "table/table_pictures.h"

namespace kv {

inline constexpr int kCheckSheetWidth = 801;
inline constexpr int kCheckSheetHeight = 210;
inline constexpr int kLammerSheetWidth = 400;
inline constexpr int kLammerSheetHeight = 170;

// Sets to `color` every pixel of `target` whose centre lies within `radius` of (x, y).
void DrawDisc(Picture& target, double x, double y, double radius, ColorRef color);

// Prints the label of check sprite `check` on `tools`, centred on (x + 1, y + 1), no wider
// than maxWidth and no taller than fontSize pixels, shrinking the font from fontSize
// points (then again from fontSize in Arial when the table font ends below 6 points). A
// label that does not fit even at 1 point is left off. Returns the point size printed,
// 0 when left off.
int PrintCheckLabel(Picture& tools, int check, int maxWidth, int fontSize, ColorRef foreColor,
                    int x, int y);

// Rebuilds picChecks, picLammers and the dice pictures for ChipRadius, LammerRadius,
// CheckStyle, DiceStyle and the dice colours; records its errors ("DrawChecksNDice") and
// goes on with the next step.
void DrawChecksNDice(TablePictures& pictures, SpritePictures& sprites);

// Installs DrawChecksNDice and DrawTableSpotlight in the layout drawing's seams and the
// puck, bet-amount, dice, lammer and ring routines in the visible table's.
void InstallSpriteSeams();

}  // namespace kv
