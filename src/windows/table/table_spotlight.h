// The table spotlight and the pixel helpers it works with.
#pragma once

#include <cstdint>
#include <vector>

#include "table/sprite_pictures.h"
#include "table/table_pictures.h"

namespace kv {

// A picture's pixels as bytes: blue, green, red per pixel, the bottom row first, each row
// `stride` bytes long (the picture's own row layout).
struct PixelArray {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint8_t> bytes;
    std::uint8_t& At(int channel, int x, int y) {
        return bytes[static_cast<std::size_t>(y) * stride + 3 * x + channel];
    }
};

void ReadPicturePixels(const Picture& picture, PixelArray& pixels);
// Puts the array back; an array of another size is refused (false).
bool WritePicturePixels(Picture& picture, const PixelArray& pixels);

// Brightens the five patches along the middle of the layout on the felt layer held in
// `hotspots`, at the level of Spotlight; records its errors ("DrawTableSpotlight") and
// leaves the rest of the patches undone.
void DrawTableSpotlight(TablePictures& pictures, SpritePictures& sprites);

}  // namespace kv
