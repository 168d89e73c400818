// The texture sheet picTexture: sixteen 56 x 56 tiles one under another (tile n at
// y = 56 n), drawn by our own code. Tile 0 is white and never laid; tiles 1 to 15 are
// light patterns (felt, wood, leather, stone, ...) that darken a colour only a little
// when laid over it with an AND merge.
#pragma once

#include "picture.h"

namespace kv {

inline constexpr int kTextureTile = 56;
inline constexpr int kTextureTiles = 16;

Picture MakeTextureSheet();

}  // namespace kv
