#include "ports/stat_windows.h"

#include <algorithm>

namespace kv {

void RefreshOpenStatWindows(WindowRegistry& windows) {
    // The windows of the statistics kinds, in opening order, in one walk over the open
    // windows.
    windows.ForEachNamed([](std::string_view name, OpenWindow& w) {
        if (std::find(kStatWindowNames.begin(), kStatWindowNames.end(), name) != kStatWindowNames.end())
            w.RefreshWindow();
    });
}

void AutoPrintOpenBankrollGraphs(WindowRegistry& windows) {
    windows.ForEachOf<BankrollGraphWindow>("frmBankroll", [](BankrollGraphWindow& w) {
        if (w.BRGraphAutoPrint()) w.PrintGraph(false);
    });
}

}  // namespace kv
