#include "roll/stat_windows.h"

#include <algorithm>

#include "ports/ports.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {

void RefreshStatWindows() {
    // The windows of the statistics kinds, in opening order, in one walk over the open
    // windows.
    ports().Windows().ForEachNamed([](std::string_view name, OpenWindow& w) {
        if (std::find(kStatWindowNames.begin(), kStatWindowNames.end(), name) != kStatWindowNames.end())
            w.RefreshWindow();
    });
    if (gs().HyperDriveActive == 0) CallHook(hooks().DrawStatusBoxes);
}

void AutoPrintBankrollGraphs() {
    ports().Windows().ForEachOf<BankrollGraphWindow>("frmBankroll", [](BankrollGraphWindow& w) {
        if (w.BRGraphAutoPrint()) w.PrintGraph(false);
    });
}

}  // namespace kv
