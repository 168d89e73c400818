/*
 * Passes the refresh after a roll and the automatic printing on to the open windows, leaving out
 * the status boxes during Hyper-Drive.
 */
#include "state/stat_windows.h"

#include "ports/ports.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {

void RefreshStatWindows() {
    RefreshOpenStatWindows(ports().Windows());
    if (gs().HyperDriveActive == 0) CallHook(hooks().DrawStatusBoxes);
}

void AutoPrintBankrollGraphs() { AutoPrintOpenBankrollGraphs(ports().Windows()); }

}  // namespace kv
