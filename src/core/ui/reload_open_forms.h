// ReloadOpenForms: after a change of language, colours or game, the open windows that
// follow reloads (they say so when they register) run their load routine again, and the
// statistics windows are refreshed.
#pragma once

namespace kv {

void ReloadOpenForms();

// Installs the shared routines of the user interface into the game's hooks
// (ReloadOpenForms, ContrastColor).
void InstallUiHooks();

}  // namespace kv
