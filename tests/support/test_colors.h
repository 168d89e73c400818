// The plain colours that picture tests paint with and look for.
#pragma once

#include "color.h"

namespace kv::test {

inline constexpr ColorRef kWhite = RGB(255, 255, 255);
inline constexpr ColorRef kRed = RGB(255, 0, 0);
inline constexpr ColorRef kGreen = RGB(0, 255, 0);
inline constexpr ColorRef kBlue = RGB(0, 0, 255);

}  // namespace kv::test
