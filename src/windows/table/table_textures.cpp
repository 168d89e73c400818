#include "table/table_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kv {

namespace {

// A repeatable value in 0..1 for a pixel of a tile.
double Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFF) / 65535.0;
}

// Smooth noise that wraps round the 56-pixel tile, so tiles join without seams.
double TileNoise(double x, double y, int cells, int seed) {
    const double cx = x * cells / kTextureTile;
    const double cy = y * cells / kTextureTile;
    const int x0 = static_cast<int>(std::floor(cx));
    const int y0 = static_cast<int>(std::floor(cy));
    const double fx = cx - x0;
    const double fy = cy - y0;
    auto at = [&](int i, int j) {
        return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

int Level(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// The grey (or tinted) value of tile `tile` at (x, y), each channel 0..255; tiles stay
// light so that the AND merge only darkens a colour a little.
ColorRef Texel(int tile, int x, int y) {
    const double n1 = TileNoise(x, y, 7, tile);
    const double n2 = TileNoise(x, y, 14, tile + 31);
    const double grain = Hash(x, y, tile + 97);
    constexpr double kTwoPi = 6.283185307179586;
    double v = 255;
    switch (tile) {
        case 1:  // fine felt
            v = 226 + 22 * grain + 6 * n1;
            break;
        case 2:  // coarse felt
            v = 205 + 30 * n1 + 18 * grain;
            break;
        case 3:  // woven cloth
            v = 215 + 20 * (((x / 2 + y / 2) % 2) ? 1 : 0) + 15 * grain;
            break;
        case 4:  // mottled baize
            v = 200 + 45 * n1 + 8 * grain;
            break;
        case 5:  // light wood
            v = 220 + 28 * std::sin(kTwoPi * (y + 6 * n1) / 14) * 0.5 + 10 * grain;
            break;
        case 6:  // dark wood grain, the rails' default
            v = 195 + 40 * (0.5 + 0.5 * std::sin(kTwoPi * (y + 9 * n1 + 3 * n2) / 9)) + 12 * grain;
            break;
        case 7:  // leather
            v = 210 + 30 * n2 + 12 * grain - (Hash(x / 3, y / 3, 7) > 0.92 ? 25 : 0);
            break;
        case 8:  // marble
            v = 215 + 40 * std::fabs(std::sin(kTwoPi * (x + y + 25 * n1) / 56));
            break;
        case 9:  // carpet
            v = 190 + 40 * grain + 20 * n1;
            break;
        case 10:  // tiles
            v = (x % 28 == 0 || y % 28 == 0) ? 170 : 230 + 15 * n2;
            break;
        case 11:  // stone
            v = 185 + 55 * n1 * n2 + 12 * grain;
            break;
        case 12:  // brushed metal
            v = 215 + 30 * Hash(0, y, 12) + 8 * grain;
            break;
        case 13:  // diamonds
            v = ((x + y) % 14 == 0 || (x - y + 56) % 14 == 0) ? 190 : 240;
            break;
        case 14:  // sand
            v = 225 + 25 * grain;
            break;
        case 15:  // checks
            v = (((x / 7) + (y / 7)) % 2) ? 230 : 250;
            break;
        default:  // tile 0 is never laid: plain white
            return RGB(255, 255, 255);
    }
    const int level = Level(v);
    return RGB(level, level, level);
}

}  // namespace

Picture MakeTextureSheet() {
    Picture sheet(kTextureTile, kTextureTile * kTextureTiles, RGB(255, 255, 255));
    for (int tile = 1; tile < kTextureTiles; ++tile) {
        for (int y = 0; y < kTextureTile; ++y) {
            for (int x = 0; x < kTextureTile; ++x)
                sheet.SetPixelV(x, tile * kTextureTile + y, Texel(tile, x, y));
        }
    }
    return sheet;
}

}  // namespace kv
