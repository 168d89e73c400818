// The vocabulary of the auto-bet language: one ordered table of phrases and the code
// words that replace them. Its order is the grammar: longer phrases before the phrases
// they contain, specific words before general ones.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv::autobet {

struct VocabularyRow {
    std::string Phrase;
    std::string Replacement;
    bool KeptInColumnCopy = false;  // the replacement is a control code L001-L019 or L100
    // The hashed character pairs of the phrase (or its one character), so that a line can
    // skip the rows whose phrase cannot occur in it.
    std::vector<std::uint16_t> Pairs;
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
// Returns which of the two texts changed.
inline constexpr int kLineChanged = 1;
inline constexpr int kCopyChanged = 2;
int ApplyVocabularyRow(const VocabularyRow& row, std::string& line, std::string* columnCopy);
// Applies the rows in order to a prepared line and its column copy (as ApplyVocabularyRow
// row by row), skipping the rows whose phrase cannot occur in the text.
void ApplyVocabulary(const std::vector<VocabularyRow>& rows, std::string& line,
                     std::string& columnCopy);

// Drops the filler words " the " and " a " and every "$" and "#".
void RemoveFillerWords(std::string& line);

// Replaces every run of two spaces by one, until none is left.
void CollapseSpaces(std::string& text);
// Lower case of the letters of the text: "A" to "Z" and the accented capitals of
// Windows-1252 (a player's name or a label may hold them); every letter keeps its length
// in bytes, so positions found in the lower-case text hold in the original.
std::string LowerCase(std::string_view text);

}  // namespace kv::autobet
