// The captions of the roll frequencies and roll totals windows in the six languages.
#pragma once

#include <optional>
#include <string_view>

#include "ports/language.h"

namespace kv {

struct RollFreqsCaptions {
    std::string_view window, print, help, displayFreqs, sessionRolls, selectionRolls, sinceLast,
        actual, average;
};
// None for a language outside 0 to 5 (the captions then stay as they are).
std::optional<RollFreqsCaptions> RollFreqsCaptionsFor(LanguageId language);

struct RollTotalsCaptions {
    std::string_view window, newWindow, display, print, help;
};
std::optional<RollTotalsCaptions> RollTotalsCaptionsFor(LanguageId language);

}  // namespace kv
