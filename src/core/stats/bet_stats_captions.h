// The captions of the bet results and bet trends windows in the six languages: the
// title and the Print and Help menus (New, the lists and the tables stay English).
#pragma once

#include <optional>
#include <string_view>

#include "ports/language.h"

namespace kv {

struct BetWindowCaptions {
    std::string_view window, print, help;
};
// None for a language outside 0 to 5 (the captions then stay as they are).
std::optional<BetWindowCaptions> BetResultsCaptionsFor(LanguageId language);
std::optional<BetWindowCaptions> BetTrendsCaptionsFor(LanguageId language);

}  // namespace kv
