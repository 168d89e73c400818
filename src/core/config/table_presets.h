// The eight ready-made table looks of the Colors tab's menu: every table colour
// (ColorTable items 0 to 45 and 48), the five texture tiles and the spotlight level. The
// window backgrounds (items 46 and 47) are never touched; the blue jeans look is the
// start-up look (SetTableBlueJeans).
#pragma once

#include <array>
#include <cstdint>

namespace kv {

enum TablePreset : int {
    kPresetTraditionalGreen = 0,
    kPresetBurgundy,
    kPresetHotChocolate,
    kPresetOak,
    kPresetSunrise,
    kPresetBlueVelvet,
    kPresetBlueJeans,
    kPresetBlackLight,
};
inline constexpr int kTablePresets = 8;

// Writes the look's colours, textures and spotlight into the game state. A number
// outside 0 to 7 changes nothing and gives false.
bool ApplyTablePreset(int preset);

}  // namespace kv
