#include "ui/reload_open_forms.h"

#include "ports/ports.h"
#include "state/hooks.h"
#include "ui/stat_windows.h"
#include "ui/window_helpers.h"

namespace kv {

void ReloadOpenForms() {
    CallHook(hooks().SetContrastColors);
    ports().Windows().ForEachFollowing(Follows::Reloads, [](OpenWindow& window) { window.ReloadWindow(); });
    RefreshStatWindows();
}

void InstallUiHooks() {
    hooks().ReloadOpenForms = ReloadOpenForms;
}

}  // namespace kv
