/*
 * Runs the contrast colour hook before the windows reload and refreshes the statistics windows
 * last; InstallUiHooks must run before hooks().ReloadOpenForms leads here.
 */
#include "ui/reload_open_forms.h"

#include "ports/ports.h"
#include "ports/window_helpers.h"
#include "roll/stat_windows.h"
#include "state/hooks.h"

namespace kv {

void ReloadOpenForms() {
    CallHook(hooks().SetContrastColors);
    ports().Windows().ForEachFollowing(Follows::Reloads,
                                       [](OpenWindow& window) { window.ReloadWindow(); });
    RefreshStatWindows();
}

void InstallUiHooks() { hooks().ReloadOpenForms = ReloadOpenForms; }

}  // namespace kv
