// The auto-bet permissions of each seat: whether its script may start new sessions,
// activate probability and dice roll files, and act for other players. The running
// script reads them; the permissions window sets them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kv::editor {

enum class Permission { Reset = 0, ActProb = 1, Act4Others = 2 };
inline constexpr std::array<Permission, 3> kAllPermissions = {
    Permission::Reset, Permission::ActProb, Permission::Act4Others};

// The window's caption and its four column headings (player, then the three
// permissions in the order above). A language outside 0 to 5 gives the window's own
// English captions.
struct PermissionsCaptions {
    std::string window;
    std::array<std::string, 4> titles;
};
PermissionsCaptions PermissionsCaptionsFor(std::int32_t language);

// The seat's entry of a permission table (AllowReset, AllowActProb, AllowAct4Others):
// -1 granted, 0 withheld. Seat 0 to 8.
std::int32_t& PermissionEntry(Permission permission, int seat);

// A click on a seat's box: the entry becomes -1 when the box is checked, 0 when not,
// and the game is changed. Nothing else is touched: scripts read the permissions as
// they run. An empty seat, or a seat outside 1 to 8, is left alone.
void SetPermission(Permission permission, int seat, bool checked);

}  // namespace kv::editor
