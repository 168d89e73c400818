// The colour palette's logic: the palette grid, the six slots of a target, the three
// bars (linked with Ctrl), the defaults, and writing the colours into the target.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ports/language.h"

namespace kv {

// The palette picture: 13 columns of hues (the last grey) by 31 rows from white through
// the pure hue (row 15) to black.
inline constexpr int kPaletteWidth = 169;
inline constexpr int kPaletteHeight = 190;
std::int32_t PaletteGridColour(int column, int row);
// The colour of the picture's pixel (x, y), 0 <= x < 169, 0 <= y < 190.
std::int32_t PalettePixel(int x, int y);

// The three bars' label: "Red 12", "Green 34" and "Blue 56" in the language, `gap`
// blanks between them.
std::string RgbBarsLabel(LanguageId language, const std::array<int, 3>& bars, int gap);
// A bar moved to `value` (0 to 255): with Ctrl the other two follow by the step from
// the bar's last handled value, each stopping at 0 and 255.
std::array<int, 3> LinkedBars(std::array<int, 3> bars, const std::array<int, 3>& lastHandled,
                              int bar, int value, bool ctrl);

struct PaletteCaptions {
    std::string setAll, defaults, ok;
};
std::optional<PaletteCaptions> PaletteCaptionsFor(LanguageId language);

// What a statistics window offers the palette (targets 3 to 5): its colours and how it
// takes them back and redraws.
class PaletteWindow {
public:
    virtual ~PaletteWindow() = default;
    // Target 3: the six bar colours; 4: the graph background in slot 0; 5: background,
    // plot, reference lines 1 and 2, over and under the average.
    virtual std::array<std::int32_t, 6> PaletteColours(int target) const = 0;
    // Writes the slots back (the slot changed, or -1 for all six) and redraws.
    virtual void ApplyPaletteColours(int target, const std::array<std::int32_t, 6>& slots,
                                     int slot) = 0;
};

// ---- SEAMS filled by the roll pad (its DrawButtons), the dice roll files window (its
// pad buttons and list of rolls) and the statistics windows, which set WorkForm to
// themselves before opening the palette for targets 3 to 5.
struct PaletteSeams {
    std::function<void()> DrawRollPadButtons;
    std::function<void()> DrawDiceRollFiles;
    PaletteWindow* WorkForm = nullptr;
};
PaletteSeams& paletteSeams();

// True when the palette can edit the target: 1 and 2 always, 3 to 5 with a WorkForm.
bool PaletteTargetAvailable(int target);

class ColorPalette {
public:
    static constexpr int kSetAll = 6;

    // Loads the slots of the target (ColorPalMode).
    explicit ColorPalette(int target);

    int Target() const { return target_; }
    // The slot options are shown for every target but the graph background.
    bool SlotsShown() const { return target_ != 4; }
    std::array<std::string, 6> SlotCaptions() const;
    const std::array<std::int32_t, 6>& Slots() const { return slots_; }
    int Selected() const { return selected_; }
    std::array<int, 3> Bars() const { return bars_; }
    std::int32_t Preview() const { return preview_; }
    // "Red 12    Green 34    Blue 56" in the language.
    std::string RgbLabel(LanguageId language) const;

    // An option clicked: slot 0 to 5, or 6 for Set all.
    void SelectSlot(int slot);
    // A bar moved to a value; with Ctrl the other two follow by the same step. Returns
    // false when the palette itself was moving the bars (the move is ignored).
    bool BarChanged(int bar, int value, bool ctrl);
    // A colour taken from the palette picture.
    void PickColour(std::int32_t colour);
    // A click on the swatch of slot i: its colour into the selected slot (or all).
    void SwatchClicked(int slot);
    // The default colours of the target into the selected slot (or all).
    void LoadDefaults();

    // Marks the palette's own moves of the bars (the window's bars report them back).
    bool SettingBars() const { return settingBars_; }

private:
    void ShowSlotColour();
    void Store(std::int32_t colour);
    void Apply();

    int target_;
    std::array<std::int32_t, 6> slots_{};
    int selected_ = 0;
    std::array<int, 3> bars_{};
    std::array<int, 3> previous_{};
    std::int32_t preview_ = 0;
    bool settingBars_ = false;
};

}  // namespace kv
