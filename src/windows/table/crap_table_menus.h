// The commands of the table window's Action menu, its Table Position sub-menu and its
// Help contents: rolling and passing the dice, the bet commands and their click modes,
// the display switches, the roll pad and zoom/rotate/move windows and the saved views.
#pragma once

namespace kv {

class frmCrapTable;

// Connects the items to their commands; the window's BuildMenus calls it once the items
// exist. The items keep their own check marks in step with the game state.
void WireTableMenus(frmCrapTable& window);

// Opens the zoom/rotate/move window (frmMove), owned by the table window, unless it is
// open (a default game that was saved with it open).
void ShowTableMoveWindow(frmCrapTable& window);

// The check marks that the game state holds (key-in mode, bets as numbers,
// auto-size/center) set from it, as after a game is opened.
void SyncMenuChecks(frmCrapTable& window);

}  // namespace kv
