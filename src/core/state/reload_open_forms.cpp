/*
 * Refreshes what is on screen: contrast colours first, so reloading windows can use them, then the
 * following windows, and the statistics windows last.
 */
#include "state/reload_open_forms.h"

#include "ports/ports.h"
#include "ports/window_helpers.h"
#include "state/hooks.h"
#include "state/stat_windows.h"

namespace kv {

void ReloadOpenForms() {
    CallHook(hooks().SetContrastColors);
    ports().Windows().ForEachFollowing(Follows::Reloads,
                                       [](OpenWindow& window) { window.ReloadWindow(); });
    RefreshStatWindows();
}

}  // namespace kv
