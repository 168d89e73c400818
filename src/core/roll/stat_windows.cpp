#include "roll/stat_windows.h"

#include <algorithm>
#include <vector>

#include "ports/ports.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {

void RefreshStatWindows() {
    WindowRegistry& windows = ports().Windows();
    // The windows of the statistics kinds, then one walk in opening order over them;
    // nothing to look for while no window is open.
    if (windows.Count() > 0) {
        std::vector<const OpenWindow*> statWindows;
        for (const std::string_view name : kStatWindowNames)
            windows.ForEach(name, [&statWindows](OpenWindow& w) { statWindows.push_back(&w); });
        if (!statWindows.empty()) {
            windows.ForEach({}, [&statWindows](OpenWindow& w) {
                if (std::find(statWindows.begin(), statWindows.end(), &w) != statWindows.end())
                    w.RefreshWindow();
            });
        }
    }
    if (gs().HyperDriveActive == 0) CallHook(hooks().DrawStatusBoxes);
}

void AutoPrintBankrollGraphs() {
    ports().Windows().ForEachOf<BankrollGraphWindow>("frmBankroll", [](BankrollGraphWindow& w) {
        if (w.BRGraphAutoPrint()) w.PrintGraph(false);
    });
}

}  // namespace kv
