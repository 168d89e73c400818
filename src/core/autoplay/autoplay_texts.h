// The texts of the Auto-Play window in the six languages, and the fixed texts of its
// bias boxes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "autoplay/autoplay_rules.h"
#include "ports/language.h"

namespace kv {

struct AutoPlayCaptions {
    std::string window;
    std::array<std::string, kAutoPlaySwitches> switches;  // the four check boxes
    std::string handleWin, handleLose, working, adjust;   // the panel titles
    std::array<std::string, 8> winning, losing;
    std::array<std::string, 3> adjustOptions;
    std::string yes, no, selectAll, houseDefault;
    std::string help;
    // Every text the player label can show (no players, none, one, some, all chosen).
    std::array<std::string, 5> playerLabels;
};

// The captions in `language`; none for a language outside 0 to 5. The Yes and No
// buttons of the other languages take the messages "Yes" and "No" of the language.
std::optional<AutoPlayCaptions> AutoPlayCaptionsFor(LanguageId language);

// The three items of a bias box, in code order (nearest, increase, decrease); the
// same in every language.
std::array<std::string, kBiasCodes> BiasItems(AutoPlayBias bias);

// The text the width of the player column is measured from, and its label's designed
// text.
inline constexpr const char* kPlayerColumnSample = "XXXNo players selectedXX";
// The widest bias item, with room for the drop-down button.
inline constexpr const char* kBiasColumnSample = "Don't odds bias: decreaseXXXX";
// The width of an amount box.
inline constexpr const char* kAmountSample = "999999999999";

// The text of the player label for n chosen of `seated` players (0 seated: "No players
// present").
std::string SelectedPlayersText(int chosen, int seated);

}  // namespace kv
