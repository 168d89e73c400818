// What lies on the visible table over the layout besides the checks (visible_table.h):
// the lammers on bets, the two pucks, the bet amounts shown as numbers, the blinking ring
// round the selected check or tool, and the recorder badge. The table composition calls
// these in its order; each draws straight onto pictures.table and refreshes nothing.
#pragma once

#include "table/sprite_pictures.h"
#include "table/table_pictures.h"

namespace kv {

// One lammer of a seat's bet (nothing while the auto-bet scripts run).
void DrawBuyLammer(TablePictures& pictures, int seat, int bet);
void DrawLayLammer(TablePictures& pictures, int seat, int bet);
void DrawOnOffLammer(TablePictures& pictures, int seat, int bet);

// Both pucks: "On" on the point's boxes, "Off" beside the point rows on the come-out
// roll; stores Puck1X, Puck1Y, Puck2X, Puck2Y.
void DrawPuck(TablePictures& pictures);

// Every bet in view and the rail stacks of each seat as numbers in small boxes, the
// selected seat's last. `hideSelectedBets`: the flash-bets blink hides the selected seat's
// table bets now.
void DrawBetAmounts(TablePictures& pictures, bool hideSelectedBets);

// The current frame (ChipRingTick) of the ring round the selected check, rail stack or
// tool; nothing while the ring timer is off or no tool is chosen.
void BlinkChipRing(TablePictures& pictures);
// The ring timer's tick: the next frame; true when the frame wrapped to 1 (the flash-bets
// phase changes on that tick).
bool AdvanceChipRingTick();

// The recorder badge for RecorderMode and PopupRollFileOn: the cell of picTools it shows,
// or hidden.
void DrawRecorderState(const TablePictures& pictures, SpritePictures& sprites);

}  // namespace kv
