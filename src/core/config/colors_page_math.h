// The arithmetic of the Colors tab: the palette colour under a point of the stretched
// palette, which colour sample a point hits, where the die samples stand, and which
// texture entry an item uses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kv {

inline constexpr int kColorItems = 49;

// The palette picture stretched over a box of boxWidth x boxHeight pixels: the colour
// shown at (x, y), both rounded to whole pixels; nothing for a point that rounds
// outside the box.
std::optional<std::int32_t> PaletteColourAt(double x, double y, int boxWidth, int boxHeight);

// An item's option button: left edge, top and height, pixels of the page.
struct ColorOptionBox {
    int left = 0;
    int top = 0;
    int height = 0;
};
using ColorOptionBoxes = std::array<ColorOptionBox, kColorItems>;

enum class ColorSampleKind { None, Swatch, Die };
struct ColorSampleHit {
    ColorSampleKind kind = ColorSampleKind::None;
    int item = -1;
};
// The sample under (x, y), items tested 0 to 48, the first hit winning: the large
// swatches (0 to 4, 48), the die samples (5, 7, 9, 11) and the small swatches (13 to 47).
ColorSampleHit ColorSampleAt(double x, double y, const ColorOptionBoxes& options);

// The top-left corner of the 32 x 32 sample of die item d (5, 7, 9 or 11), centred on its
// own option and its pips option.
struct SamplePoint {
    int x = 0;
    int y = 0;
};
SamplePoint DieSampleCorner(const ColorOptionBoxes& options, int dieItem);

// The Textures entry an item shows and sets: items 0 to 4 their own, 48 entry 0, else -1.
int TextureEntryOf(int item);
// The strip's tile applied to the item: its entry set, the two rail entries kept alike.
// Nothing for an item without an entry.
void ApplyTextureTile(int item, int tile);

}  // namespace kv
