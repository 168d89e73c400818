// What the drags over the table window do when they end, and the status boxes' own mouse:
// the table dragged by its outline moves (and stops being fitted automatically), a bet
// picked up with Alt is put down on the spot under the mouse, and a status box goes where
// it was dropped, which ends the arranged placement of the boxes. The window carries the
// drag itself (cursor, grab point, which control is dragged) and calls these.
#pragma once

#include "table/table_mouse.h"

namespace kv {

// picTable DragDrop at picture point (x, y). `draggedStatusBox` is the seat of the status
// box being dragged, 0 when the drag is not of a status box. A table drag dropped where
// it began leaves the automatic fit on. A carried bet goes onto the bet spot or rail
// stack under the mouse (SpotUnderMouse) for the selected player; dropped anywhere else
// it stays taken down. Either way DragBetAmount is 0 afterwards. Records its run-time
// errors as "picTable_DragDrop".
void LayoutDragDrop(TableMouseState& mouse, int draggedStatusBox, double x, double y);

// The drag of every kind ends without a drop (released off the table): the table stays,
// a carried bet stays taken down.
void CancelTableDrags();

// StatusBoxLayout 0 and the five status-view check marks off: the boxes stay where the
// user puts them.
void FreeStatusBoxPlacement();

// picStatus MouseDown on seat's box, before the window starts dragging it: in key-in mode
// the typed amount is committed (false when it was refused: the click ends there); an
// occupied box that is not the selected player's selects its player, the key-in box on a
// rail stack following to the same rail slot of the new player; then a tool is in hand
// (1 when there was none) and the table is composed.
bool StatusBoxMouseDown(int seat);

// picStatus DragDrop of the dragged status box `dragged` at (x, y) inside the box of seat
// `target`, whose grab point StatusBoxGrabX/Y is where the mouse took the dragged box:
// released where it was taken it stays and keeps the arranged placement; anywhere else it
// moves by the drop and the placement becomes free.
void DropStatusBox(int dragged, int target, double x, double y);

}  // namespace kv
