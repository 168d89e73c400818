/*
 * Turns pointer positions on the Colors tab into palette colours and sample items, and stores a
 * chosen tile in the texture entries. The functions work on plain coordinates and option-button
 * boxes, and only ApplyTextureTile touches the game state. ColorSampleAt takes a die's vertical
 * place from DieSampleCorner, so the hit area follows that corner.
 */
#include "config/colors_page_math.h"

#include <cmath>

#include "state/game_state.h"
#include "ui/color_palette.h"

namespace kv {

std::optional<std::int32_t> PaletteColourAt(double x, double y, int boxWidth, int boxHeight) {
    if (boxWidth <= 0 || boxHeight <= 0 || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    const double px = std::nearbyint(x);
    const double py = std::nearbyint(y);
    // The bounds are tested before the casts, so a huge coordinate cannot overflow an int. In a
    // box 200 wide, 199.5 rounds to 200 and gives nothing.
    if (px < 0 || py < 0 || px >= boxWidth || py >= boxHeight) return std::nullopt;
    const int sx = static_cast<int>(static_cast<std::int64_t>(px) * kPaletteWidth / boxWidth);
    const int sy = static_cast<int>(static_cast<std::int64_t>(py) * kPaletteHeight / boxHeight);
    return PalettePixel(sx, sy);
}

SamplePoint DieSampleCorner(const ColorOptionBoxes& o, int d) {
    if (d < 5 || d > 11) return {};
    const auto& die = o[static_cast<std::size_t>(d)];
    const auto& pips = o[static_cast<std::size_t>(d + 1)];
    // Die top 100, pips top 120 and pips height 16 give c = 236, so y = 118 - 16 = 102.
    const int c = die.top + pips.top + pips.height;
    return {die.left - 35, c / 2 - 16};
}

ColorSampleHit ColorSampleAt(double x, double y, const ColorOptionBoxes& o) {
    for (int i = 0; i < kColorItems; ++i) {
        const ColorOptionBox& b = o[static_cast<std::size_t>(i)];
        const double l = b.left, t = b.top, h = b.height;
        if (i <= 4 || i == 48) {
            if (l - 61 <= x && x <= l - 6 && t - 5 <= y && y <= t + h + 3)
                return {ColorSampleKind::Swatch, i};
        } else if (i == 5 || i == 7 || i == 9 || i == 11) {
            // All four dice are tested in one column, placed by the button of item 5.
            const double l5 = o[5].left;
            const SamplePoint corner = DieSampleCorner(o, i);
            if (l5 - 35 <= x && x <= l5 - 4 && corner.y <= y && y <= corner.y + 31)
                return {ColorSampleKind::Die, i};
        } else if (i >= 13 && i <= 47) {
            if (l - 25 <= x && x <= l - 6 && t + 2 <= y && y <= t + h - 4)
                return {ColorSampleKind::Swatch, i};
        }
    }
    return {};
}

int TextureEntryOf(int item) {
    if (item >= 0 && item <= 4) return item;
    return item == 48 ? 0 : -1;
}

void ApplyTextureTile(int item, int tile) {
    const int entry = TextureEntryOf(item);
    if (entry < 0) return;
    GameState& g = gs();
    g.Textures(entry) = tile;
    // Entries 2 and 3 move together: tile 7 on item 3 puts 7 in both.
    if (item == 2) g.Textures(3) = g.Textures(2);
    if (item == 3) g.Textures(2) = g.Textures(3);
}

}  // namespace kv
