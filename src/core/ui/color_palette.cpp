/*
 * Edits the six colours of one target and writes them back to the game state or to the statistics
 * window in WorkForm. The constructor copies the target's colours into the slots, and the selected
 * slot feeds the three bars. A bar move, a picked colour or a swatch click goes through Store into
 * the slots and then through Apply into the target; the defaults go into the slots directly and
 * then through Apply. The picture's colours are computed from column and row alone, without any
 * stored table of pixels.
 */
#include "ui/color_palette.h"

#include <algorithm>

#include "ports/lang_text.h"
#include "ports/window_helpers.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {

namespace {

// Red is the lowest byte, then green, then blue: (255, 128, 0) becomes 255 + 256 * 128 = 33023.
// Red, Green and Blue undo this.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// clang-format off
constexpr std::array<std::int32_t, 13> kHues = {
    Rgb(255, 0, 0),   Rgb(255, 128, 0), Rgb(255, 255, 0),  Rgb(179, 255, 0), Rgb(0, 255, 0),
    Rgb(0, 255, 96),  Rgb(0, 255, 255), Rgb(0, 140, 255),  Rgb(0, 0, 255),   Rgb(147, 0, 255),
    Rgb(255, 0, 255), Rgb(255, 0, 134), Rgb(127, 127, 127)};
// clang-format on

constexpr std::array<std::int32_t, 6> kGraphDefaults = {Rgb(255, 0, 255), Rgb(0, 255, 0),
                                                        Rgb(255, 255, 0), Rgb(85, 255, 255),
                                                        Rgb(0, 121, 221), Rgb(255, 0, 0)};
// clang-format off
constexpr std::array<std::int32_t, 6> kBankrollDefaults = {Rgb(0, 0, 0),     Rgb(0, 255, 0),
                                                           Rgb(255, 0, 0),   Rgb(255, 255, 0),
                                                           Rgb(0, 128, 128), Rgb(128, 0, 128)};
// clang-format on

int Red(std::int32_t c) { return c & 255; }
int Green(std::int32_t c) { return (c & 65280) / 256; }
int Blue(std::int32_t c) { return (c & 16711680) / 65536; }

}  // namespace

std::int32_t PaletteGridColour(int column, int row) {
    column = std::clamp(column, 0, 12);
    row = std::clamp(row, 0, 30);
    const std::int32_t hue = kHues[static_cast<std::size_t>(column)];
    auto mix = [row](int c) {
        // Rows above 15 blend towards white and rows below it towards black, in whole numbers. A
        // channel of 128 gives 128 + 127 * 10 / 15 = 212 in row 5 and 128 * 10 / 15 = 85 in row
        // 20.
        return row <= 15 ? c + (255 - c) * (15 - row) / 15 : c * (30 - row) / 15;
    };
    return Rgb(mix(Red(hue)), mix(Green(hue)), mix(Blue(hue)));
}

std::int32_t PalettePixel(int x, int y) {
    // Multiplying before dividing spreads 31 rows over 190 pixels, which is no whole number of
    // pixels a row: y = 95 gives 2945 / 190 = 15, the pure hue, and y = 189 gives 30.
    return PaletteGridColour(x / 13, y * 31 / kPaletteHeight);
}

std::optional<PaletteCaptions> PaletteCaptionsFor(LanguageId language) {
    // clang-format off
    static const PaletteCaptions kCaptions[kLanguageCount] = {
        {"&Set all", "&Default", "&OK"},   {"&Todos", "&Defecto", "&OK"},
        {"&Alle", "&Standard", "&OK"},     {"&Tous", "Par &défaut", "&OK"},
        {"&Tüm", "&Varsayilan", "&Tamam"}, {"&Imposta tutto", "&Predefinito", "&OK"},
    };
    // clang-format on
    if (!IsLanguageId(language)) return std::nullopt;
    return kCaptions[language];
}

PaletteSeams& paletteSeams() {
    static PaletteSeams seams;
    return seams;
}

bool PaletteTargetAvailable(int target) {
    if (target == 1 || target == 2) return true;
    return target >= 3 && target <= 5 && paletteSeams().WorkForm != nullptr;
}

ColorPalette::ColorPalette(int target) : target_(target) {
    const GameState& g = gs();
    switch (target) {
        case 1:
            for (int s = 0; s < 6; ++s) slots_[s] = g.RYONColors(s);
            break;
        case 2:
            for (int s = 0; s < 6; ++s) slots_[s] = g.RollTotalColors(0, s);
            break;
        default:
            // Guards the WorkForm pointer. A target that is not available keeps its slots at 0,
            // which is black.
            if (PaletteTargetAvailable(target))
                slots_ = paletteSeams().WorkForm->PaletteColours(target);
            break;
    }
    preview_ = slots_[0];
    ShowSlotColour();
}

std::array<std::string, 6> ColorPalette::SlotCaptions() const {
    if (target_ == 5)
        return {" background", " plot", " refline1", " refline2", " over avg", " under avg"};
    return {" 2, 12", " 3, 11", " 4, 10", " 5, 9", " 6, 8", " 7"};
}

std::string RgbBarsLabel(LanguageId language, const std::array<int, 3>& bars, int gap) {
    const std::string blanks(static_cast<std::size_t>(gap), ' ');
    return LangText(language, 152, {}) + " " + std::to_string(bars[0]) + blanks +
           LangText(language, 153, {}) + " " + std::to_string(bars[1]) + blanks +
           LangText(language, 154, {}) + " " + std::to_string(bars[2]);
}

std::array<int, 3> LinkedBars(std::array<int, 3> bars, const std::array<int, 3>& lastHandled,
                              int bar, int value, bool ctrl) {
    if (bar < 0 || bar > 2) return bars;
    value = std::clamp(value, 0, 255);
    // The step counts from the last handled value, not from the bar's entry in bars. With Ctrl, a
    // move from 100 to 120 takes the others from 250 and 10 to 255 and 30. The part cut off at a
    // limit is lost: moving back to 100 gives 235 and 10.
    const int step = value - lastHandled[static_cast<std::size_t>(bar)];
    bars[static_cast<std::size_t>(bar)] = value;
    if (ctrl) {
        for (int k = 1; k <= 2; ++k) {
            int& other = bars[static_cast<std::size_t>((bar + k) % 3)];
            other = std::clamp(other + step, 0, 255);
        }
    }
    return bars;
}

std::string ColorPalette::RgbLabel(LanguageId language) const {
    return RgbBarsLabel(language, bars_, 4);
}

void ColorPalette::ShowSlotColour() {
    // Set all has no slot of its own, so the bars show slot 0 for it.
    const std::int32_t c = slots_[selected_ == kSetAll ? 0 : static_cast<std::size_t>(selected_)];
    bars_ = {Red(c), Green(c), Blue(c)};
    // The next linked move measures its step from here; a stale value would make the other two
    // bars jump.
    previous_ = bars_;
    settingBars_ = false;
}

void ColorPalette::SelectSlot(int slot) {
    if (slot < 0 || slot > kSetAll) return;
    selected_ = slot;
    ShowSlotColour();
}

void ColorPalette::Store(std::int32_t colour) {
    if (selected_ == kSetAll) {
        slots_.fill(colour);
    } else {
        slots_[static_cast<std::size_t>(selected_)] = colour;
    }
    preview_ = colour;
}

bool ColorPalette::BarChanged(int bar, int value, bool ctrl) {
    // A report that arrives while this method is still storing and applying is dropped, so bars
    // that report back cannot start a second round.
    if (settingBars_ || bar < 0 || bar > 2) return false;
    settingBars_ = true;
    bars_ = LinkedBars(bars_, previous_, bar, value, ctrl);
    previous_ = bars_;
    Store(Rgb(bars_[0], bars_[1], bars_[2]));
    Apply();
    settingBars_ = false;
    return true;
}

void ColorPalette::PickColour(std::int32_t colour) {
    // Keeps the three colour bytes and drops whatever stands above them.
    Store(colour & 0xFFFFFF);
    ShowSlotColour();
    Apply();
}

void ColorPalette::SwatchClicked(int slot) {
    if (!SlotsShown() || slot < 0 || slot > 5) return;
    Store(slots_[static_cast<std::size_t>(slot)]);
    ShowSlotColour();
    Apply();
}

void ColorPalette::LoadDefaults() {
    std::array<std::int32_t, 6> defaults = kGraphDefaults;
    if (target_ == 4) defaults.fill(0);
    if (target_ == 5) defaults = kBankrollDefaults;
    if (selected_ == kSetAll) {
        slots_ = defaults;
    } else {
        slots_[static_cast<std::size_t>(selected_)] = defaults[static_cast<std::size_t>(selected_)];
    }
    // Apply takes the background of target 4 from preview_, not from the slots, so without this
    // the old colour would be written back.
    if (target_ == 4) preview_ = 0;
    ShowSlotColour();
    Apply();
}

void ColorPalette::Apply() {
    GameState& g = gs();
    // -1 stands for all six slots, both in the loop below and in ApplyPaletteColours.
    const int slot = selected_ == kSetAll ? -1 : selected_;
    auto each = [&](const std::function<void(int)>& fn) {
        for (int s = 0; s < 6; ++s) {
            if (slot < 0 || s == slot) fn(s);
        }
    };
    switch (target_) {
        case 1:
            each([&](int s) { g.RYONColors(s) = slots_[static_cast<std::size_t>(s)]; });
            CallHook(paletteSeams().DrawRollPadButtons);
            break;
        case 2:
            each([&](int s) {
                g.RollTotalColors(0, s) = slots_[static_cast<std::size_t>(s)];
                // Row 1 is derived from row 0, so both must be written together.
                g.RollTotalColors(1, s) = ContrastColor(slots_[static_cast<std::size_t>(s)]);
            });
            CallHook(paletteSeams().DrawDiceRollFiles);
            break;
        case 3:
        case 4:
        case 5:
            if (PaletteTargetAvailable(target_)) {
                std::array<std::int32_t, 6> out = slots_;
                if (target_ == 4) out[0] = preview_;
                // Target 5 is always written back whole, whichever slot changed.
                paletteSeams().WorkForm->ApplyPaletteColours(target_, out,
                                                             target_ == 5 ? -1 : slot);
            }
            break;
        default:
            return;
    }
    g.GameChanged = -1;
}

}  // namespace kv
