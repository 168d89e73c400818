/*
 * Turns a prepared script line into code words by running it through an ordered table of phrase
 * rows. MakeRow builds both the fixed rows, made once, and the player rows, storing hashed
 * character pairs with each phrase. ApplyVocabulary indexes the line and its column copy as
 * bitmaps, skips rows whose phrase cannot occur, and hands the others to ApplyVocabularyRow. Each
 * row sees what the rows before it left behind, so row order matters and a changed text has to be
 * indexed again before the next row is tested.
 */
#include "autobet/auto_bet_vocabulary.h"

#include "autobet/auto_bet_vocabulary_table.h"
#include "runtime/cp1252.h"

namespace kv::autobet {

namespace {

// The code is read from its last two digits: " L012 " gives 1 * 10 + 2 = 12 and is kept, " L050 "
// gives 50 and is blanked in the copy.
bool IsKeptInColumnCopy(std::string_view replacement) {
    if (replacement == " L100 ") return true;
    if (replacement.size() != 6 || replacement.substr(0, 3) != " L0" || replacement[5] != ' ')
        return false;
    const int code = (replacement[3] - '0') * 10 + (replacement[4] - '0');
    return code >= 1 && code <= 19;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// One bit per hash value, held in 64 words of 64 bits; a new size must stay a multiple of 64 and
// fit the 16-bit hash.
constexpr std::uint16_t kPairBits = 4096;

// Two pairs may share a hash. That costs a needless search but never hides a phrase, because equal
// pairs hash alike. Space and "p" give (32 * 131 + 112) % 4096 = 208.
std::uint16_t PairHash(unsigned char a, unsigned char b) {
    return static_cast<std::uint16_t>((a * 131u + b) % kPairBits);
}

// An empty phrase gets no pairs, so MayHold lets it through and ApplyVocabularyRow turns it away.
VocabularyRow MakeRow(std::string phrase, std::string replacement) {
    VocabularyRow row{std::move(phrase), std::move(replacement), false, {}};
    row.KeptInColumnCopy = IsKeptInColumnCopy(row.Replacement);
    const std::string& p = row.Phrase;
    if (p.size() == 1) {
        row.Pairs.push_back(static_cast<unsigned char>(p[0]));  // a single character: its code
    } else {
        // The inner pairs first: they tell the rows apart sooner than the leading space.
        for (std::size_t i = p.size() / 2; i + 1 < p.size(); ++i)
            row.Pairs.push_back(
                PairHash(static_cast<unsigned char>(p[i]), static_cast<unsigned char>(p[i + 1])));
        for (std::size_t i = 0; i < p.size() / 2; ++i)
            row.Pairs.push_back(
                PairHash(static_cast<unsigned char>(p[i]), static_cast<unsigned char>(p[i + 1])));
    }
    return row;
}

// The hashed character pairs and the characters present in a text.
class TextPairs {
public:
    void Index(const std::string& text) {
        pairs_.fill(0);
        chars_.fill(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto a = static_cast<unsigned char>(text[i]);
            // The upper two bits of the character pick the word and the lower six the bit: "a"
            // (97) sets bit 33 of word 1.
            chars_[a >> 6] |= 1ull << (a & 63);
            if (i + 1 < text.size()) {
                const std::uint16_t h = PairHash(a, static_cast<unsigned char>(text[i + 1]));
                pairs_[h >> 6] |= 1ull << (h & 63);
            }
        }
    }
    // False when the row's phrase cannot occur in the indexed text.
    bool MayHold(const VocabularyRow& row) const {
        if (row.Phrase.size() == 1) {
            const std::uint16_t c = row.Pairs.front();
            return (chars_[c >> 6] >> (c & 63)) & 1;
        }
        // One absent pair rules the phrase out. All pairs present proves nothing, since they may
        // lie apart in the text, so the real search still has to follow.
        for (std::uint16_t h : row.Pairs)
            if (!((pairs_[h >> 6] >> (h & 63)) & 1)) return false;
        return true;
    }

private:
    std::array<std::uint64_t, kPairBits / 64> pairs_{};
    std::array<std::uint64_t, 4> chars_{};
};

std::vector<VocabularyRow> BuildFixedRows() {
    std::vector<VocabularyRow> rows;
    rows.reserve(kFixedVocabularyRows);
    for (const VocabularyItem& item : VocabularyItems()) {
        if (item.countedTail == nullptr) {
            rows.push_back(MakeRow(item.phrase, item.replacement));
            continue;
        }
        // Counting down puts the two-digit numbers first, so a phrase ending in 1 cannot take the
        // front of one ending in 12. The phrase holds the plain number and the replacement two
        // digits: 7 becomes 07.
        for (int n = 99; n >= 0; --n) {
            const char digits[] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10),
                                   '\0'};
            rows.push_back(MakeRow(std::string(item.phrase) + std::to_string(n) + item.countedTail,
                                   std::string(item.replacement) + digits + item.countedTail));
        }
    }
    return rows;
}

}  // namespace

std::string LowerCase(std::string_view text) { return LowerCp1252Letters(text); }

void CollapseSpaces(std::string& text) {
    // Works in place: write never passes read, and each space is compared with the last character
    // kept, so a run of any length shrinks to its first space.
    std::size_t write = 0;
    for (std::size_t read = 0; read < text.size(); ++read) {
        if (text[read] == ' ' && write > 0 && text[write - 1] == ' ') continue;
        text[write++] = text[read];
    }
    text.resize(write);
}

const std::vector<VocabularyRow>& FixedVocabulary() {
    static const std::vector<VocabularyRow> rows = BuildFixedRows();
    return rows;
}

std::vector<VocabularyRow> PlayerVocabularyRows(const std::array<std::string, 9>& playerNames) {
    std::vector<VocabularyRow> rows;
    for (int seat = 1; seat <= 8; ++seat) {
        // An empty seat would otherwise give a phrase of two spaces.
        if (playerNames[static_cast<std::size_t>(seat)].empty()) continue;
        rows.push_back(MakeRow(" " + LowerCase(playerNames[static_cast<std::size_t>(seat)]) + " ",
                               " P" + std::to_string(seat) + " "));
    }
    return rows;
}

int ApplyVocabularyRow(const VocabularyRow& row, std::string& line, std::string* columnCopy) {
    const std::string& phrase = row.Phrase;
    int changed = 0;
    // A phrase of spaces alone (a player named with blanks) would match for ever.
    if (phrase.empty() || IsBlank(phrase)) return changed;
    std::size_t at = line.find(phrase);
    if (at != std::string::npos) {
        changed |= kLineChanged;
        // A replacement that holds its own phrase is applied once left to right.
        const bool selfContaining = row.Replacement.find(phrase) != std::string::npos;
        while (at != std::string::npos) {
            line.replace(at, phrase.size(), row.Replacement);
            // A replacement can form the phrase anew with the text before it, so the search steps
            // back to the earliest start that could overlap it: a phrase of 5 replaced at 10
            // resumes at 6. A self-containing replacement is stepped over instead, or the loop
            // would never end.
            const std::size_t from = selfContaining
                                         ? at + row.Replacement.size()
                                         : (at >= phrase.size() ? at - phrase.size() + 1 : 0);
            at = line.find(phrase, from);
        }
        CollapseSpaces(line);
    }
    if (columnCopy != nullptr && !row.KeptInColumnCopy) {
        for (std::size_t c = columnCopy->find(phrase); c != std::string::npos;
             c = columnCopy->find(phrase, c)) {
            // Blanked with as many spaces as the phrase has characters, so the columns of the
            // remaining text do not move.
            columnCopy->replace(c, phrase.size(), phrase.size(), ' ');
            changed |= kCopyChanged;
        }
    }
    return changed;
}

void ApplyVocabulary(const std::vector<VocabularyRow>& rows, std::string& line,
                     std::string& columnCopy) {
    TextPairs linePairs;
    TextPairs copyPairs;
    linePairs.Index(line);
    copyPairs.Index(columnCopy);
    for (const VocabularyRow& row : rows) {
        const bool inLine = linePairs.MayHold(row);
        const bool inCopy = !row.KeptInColumnCopy && copyPairs.MayHold(row);
        if (!inLine && !inCopy) continue;
        const int changed = ApplyVocabularyRow(row, line, inCopy ? &columnCopy : nullptr);
        if (changed & kLineChanged) linePairs.Index(line);
        if (changed & kCopyChanged) copyPairs.Index(columnCopy);
    }
}

void RemoveFillerWords(std::string& line) {
    for (std::string_view filler : {std::string_view(" the "), std::string_view(" a ")}) {
        // Searching from the start again catches neighbours that share a space: " the the " first
        // becomes " the ", then " ".
        for (std::size_t at = line.find(filler); at != std::string::npos; at = line.find(filler))
            line.replace(at, filler.size(), " ");
    }
    std::erase_if(line, [](char ch) { return ch == '$' || ch == '#'; });
}

}  // namespace kv::autobet
