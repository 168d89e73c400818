// The statistics periods as the windows list them, and the player-selection caption.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ports/language.h"

namespace kv {

// StatPeriod: the index of an item in a window's period list.
inline constexpr int kStatPeriods = 5;
inline constexpr int kDefaultStatPeriod = 2;  // current session

// The five period texts in the language, in period order; none for an unknown language
// (the list then stays empty).
std::optional<std::array<std::string_view, kStatPeriods>> HandRangeTexts(LanguageId language);

// A remembered period that is not an index of a list of `count` items becomes the
// current session.
int CheckedStatPeriod(int period, int count);

// The caption over a player list in a language: with nobody seated message 100 ("No
// players present"), else by the number selected: message 101 ("No players selected"),
// "1 " and message 102 ("1 player selected"), message 104 ("All players selected") when
// everybody seated is selected, else the number, " " and message 103 ("3 players
// selected"). An unknown language gives the numbers alone.
std::string SelectedPlayersCaption(LanguageId language, int playerCount, int selected);
// The same in English, as the windows that keep their selection texts in English show it.
std::string SelectedPlayersCaption(int playerCount, int selected);

}  // namespace kv
