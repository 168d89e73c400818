// The default table colours: the blue jeans table.
#pragma once

namespace kv {

// ColorTable items 0 to 45 and 48, Textures and Spotlight; items 46 and 47 (the window
// backgrounds) stay as they are.
void SetTableBlueJeans();

}  // namespace kv
