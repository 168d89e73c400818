// The five syntax lists of the script editor: ready-made phrases of the auto-bet
// language that the writer chooses and drops into a script. The rows are the same in
// every language; only the buttons' captions change.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "autobet/editor/editor_layout.h"

namespace kv::editor {

// The lists (SyntaxList, in the order of the window's lists from left to right).
inline constexpr std::array<SyntaxList, kSyntaxLists> kAllSyntaxLists = {
    kLogic, kVariables, kModifiers, kFunctions, kAction};

// The rows of a list, row 0 first. Rows built from bet names take BetNames of the game
// state as it is now (the names of bets 56 to 61 and the hop bets 67 to 83).
std::vector<std::string> SyntaxListRows(SyntaxList list);

// The separator row of a list (a run of hyphens of the list's own length).
std::string SyntaxSeparator(SyntaxList list);

// Whether a row can be chosen: separators ("---") never, and in the Modifiers list the
// group headings (three leading blanks) neither.
bool IsChoosableRow(SyntaxList list, std::string_view row);

// The phrase a chosen row puts into its label: the row itself, except that a Modifiers
// row holding "<" keeps only what stands before the first "<" ("autobettor <def> "
// gives "autobettor ").
std::string ChosenPhrase(SyntaxList list, std::string_view row);

// The text a phrase inserts: the phrase itself, except the two statement skeletons of
// the Logic list, which become several lines (each ended by CR LF) with one blank on
// the lines where the condition and the statements go.
std::string InsertionText(std::string_view phrase);

}  // namespace kv::editor
