// The visible table (picTable): composed from the prebuilt layout with everything that
// changes from roll to roll laid over it (Don't Come grids, puck, progress marks, checks
// or amounts, lammers, dice, the key-in box, prompts and the tool in hand), then the
// status boxes brought up to date.
#pragma once

#include <functional>
#include <string>

#include "table/status_box.h"
#include "table/table_pictures.h"

namespace kv {

// What the main window holds for the table beside its game state: the pictures, the
// status boxes, the flash of the selected player's bets and the window's own handles.
struct TableView {
    explicit TableView(TablePictures& tablePictures) : pictures(tablePictures) {}
    TablePictures& pictures;  // the main window's table pictures
    StatusBoxes status;
    bool flashBets = false;  // "&Flash bets" checked
    int flashPhase = 0;      // tmrCheckRing's Tag: 0 bets shown, -1 hidden
    int chipRingTick = 0;
    int helpTopic = 0;       // the main window's help topic (HelpContextID)
    double clientWidth = 0;  // the main window's client area
    double clientHeight = 0;

    // The window's side: picTable.Refresh, and selecting the key-in box's whole text.
    std::function<void()> refreshTable;
    std::function<void()> selectKeyInText;
    // SEAM (auto-bet interpreter): whether the script of a pressed hot key runs now.
    std::function<bool()> hotKeyRunning;
};

// Composes picTable; nothing while Hyper-Drive runs or the table is stopped.
void ShowTable(TableView& view);
// The checks of the chip display list in list order onto picTable: deleted rows, bets
// the centre layout does not show, Place bets under a Buy bet and, while the flash hides
// them, the selected player's table bets are left out.
void DrawChecks(TableView& view);
// The lammers of every seat's bets onto picTable.
void DrawAllPlayersBets(TableView& view);
// Text centred on picTable in 30-point bold Arial, black on a grey shadow.
void PrintTableMessage(TablePictures& pictures, const std::string& text);
// The key-in box over its bet for the selected player, with the bet's amount.
void PositionBetEntryBox(TableView& view);
// One tick of the check-ring timer (every 100 ms): every fourth flips the flash phase
// while "&Flash bets" is checked and composes the table; then the ring blinks.
void CheckRingTick(TableView& view);

// The status-box size command: every box takes size 0 to 3; with "&Auto-size/center"
// the table is fitted and drawn again; then the boxes are drawn and arranged.
void SetStatusBoxSize(TableView& view, int sizeIndex);

// Fills the table drawing's seams and the game's hooks with this view's routines.
void InstallTableView(TableView& view);

}  // namespace kv
