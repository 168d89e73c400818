/*
 * Reaches open windows through the registry, which picks them by what they follow or by name and
 * type.
 */
#include "ports/stat_windows.h"

namespace kv {

void RefreshOpenStatWindows(WindowRegistry& windows) {
    windows.ForEachFollowing(Follows::Rolls, [](OpenWindow& w) { w.RefreshWindow(); });
}

void AutoPrintOpenBankrollGraphs(WindowRegistry& windows) {
    windows.ForEachOf<BankrollGraphWindow>("frmBankroll", [](BankrollGraphWindow& w) {
        if (w.BRGraphAutoPrint()) w.PrintGraph(false);
    });
}

}  // namespace kv
