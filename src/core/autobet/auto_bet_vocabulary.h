// The vocabulary of the auto-bet language: one ordered table of phrases and the code
// words that replace them. Its order is the grammar: longer phrases before the phrases
// they contain, specific words before general ones.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kv::autobet {

struct VocabularyRow {
    std::string Phrase;
    std::string Replacement;
    bool KeptInColumnCopy = false;  // the replacement is a control code L001-L019 or L100
};

inline constexpr std::size_t kFixedVocabularyRows = 1004;
inline constexpr std::size_t kVocabularyCapacity = 1100;

// Rows 1 to 1004 (element 0 is row 1).
const std::vector<VocabularyRow>& FixedVocabulary();

// The fixed rows followed by one row for every seat 1 to 8 that holds a player: the name in
// lower case between spaces becomes " P<seat> ".
std::vector<VocabularyRow> PlayerVocabularyRows(const std::array<std::string, 9>& playerNames);

// Rewrites a prepared line (lower case outside literals, one space at each end, no two
// spaces in a row) row by row. When columnCopy is given, every phrase of a row whose
// replacement is not kept in the column copy is blanked there too.
void ApplyVocabularyRow(const VocabularyRow& row, std::string& line, std::string* columnCopy);
// Drops the filler words " the " and " a " and every "$" and "#".
void RemoveFillerWords(std::string& line);

// Replaces every run of two spaces by one, until none is left.
void CollapseSpaces(std::string& text);
// Lower case of the ASCII letters (the language's words are ASCII).
std::string LowerCase(std::string_view text);

}  // namespace kv::autobet
