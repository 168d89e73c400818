// ReloadOpenForms: after a change of language, colours or game, the open windows of a
// fixed list run their load routine again, and the statistics windows are refreshed.
#pragma once

#include <span>
#include <string_view>

namespace kv {

// The windows that follow a reload, by name. The table window and the configuration
// window are not among them.
std::span<const std::string_view> ReloadedWindowNames();
bool IsReloadedWindow(std::string_view name);

void ReloadOpenForms();

// Installs the shared routines of the user interface into the game's hooks
// (ReloadOpenForms, ContrastColor).
void InstallUiHooks();

}  // namespace kv
