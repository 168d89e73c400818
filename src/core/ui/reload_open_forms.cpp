#include "ui/reload_open_forms.h"

#include <algorithm>
#include <array>

#include "ports/ports.h"
#include "state/hooks.h"
#include "ui/stat_windows.h"
#include "ui/window_helpers.h"

namespace kv {

namespace {

constexpr std::array<std::string_view, 18> kReloaded = {
    "frmRYON",       "frmSettleBet",   "frmHotKeys",     "frmDiceRollFiles", "frmAutoPlay",
    "frmAutoBet",    "frmSessions",    "frmEventsLog",   "frmBankroll",      "frmBetResults",
    "frmBetTrends",  "frmHands",       "frmCheckStacks", "frmRollFreqs",     "frmSummary",
    "frmRollTotals", "frmFindReplace", "frmMsg"};

}  // namespace

std::span<const std::string_view> ReloadedWindowNames() { return kReloaded; }

bool IsReloadedWindow(std::string_view name) {
    return std::find(kReloaded.begin(), kReloaded.end(), name) != kReloaded.end();
}

void ReloadOpenForms() {
    CallHook(hooks().SetContrastColors);
    ports().Windows().ForEachNamed([](std::string_view name, OpenWindow& window) {
        if (IsReloadedWindow(name)) window.ReloadWindow();
    });
    RefreshStatWindows();
}

void InstallUiHooks() {
    hooks().ReloadOpenForms = ReloadOpenForms;
}

}  // namespace kv
