#include "autobet/auto_bet_vocabulary.h"

#include <cstdio>

#include "autobet/auto_bet_vocabulary_table.h"

namespace kv::autobet {

namespace {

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

VocabularyRow MakeRow(std::string phrase, std::string replacement) {
    VocabularyRow row{std::move(phrase), std::move(replacement), false};
    row.KeptInColumnCopy = IsKeptInColumnCopy(row.Replacement);
    return row;
}

std::vector<VocabularyRow> BuildFixedRows() {
    std::vector<VocabularyRow> rows;
    rows.reserve(kFixedVocabularyRows);
    for (const VocabularyItem& item : VocabularyItems()) {
        if (item.countedTail == nullptr) {
            rows.push_back(MakeRow(item.phrase, item.replacement));
            continue;
        }
        for (int n = 99; n >= 0; --n) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02d", n);
            rows.push_back(MakeRow(std::string(item.phrase) + std::to_string(n) + item.countedTail,
                                   std::string(item.replacement) + digits + item.countedTail));
        }
    }
    return rows;
}

}  // namespace

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

void CollapseSpaces(std::string& text) {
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
        if (playerNames[static_cast<std::size_t>(seat)].empty()) continue;
        rows.push_back(MakeRow(" " + LowerCase(playerNames[static_cast<std::size_t>(seat)]) + " ",
                               " P" + std::to_string(seat) + " "));
    }
    return rows;
}

void ApplyVocabularyRow(const VocabularyRow& row, std::string& line, std::string* columnCopy) {
    const std::string& phrase = row.Phrase;
    // A phrase of spaces alone (a player named with blanks) would match for ever.
    if (phrase.empty() || IsBlank(phrase)) return;
    std::size_t at = line.find(phrase);
    if (at != std::string::npos) {
        // A replacement that holds its own phrase is applied once left to right.
        const bool selfContaining = row.Replacement.find(phrase) != std::string::npos;
        while (at != std::string::npos) {
            line.replace(at, phrase.size(), row.Replacement);
            const std::size_t from = selfContaining
                                         ? at + row.Replacement.size()
                                         : (at >= phrase.size() ? at - phrase.size() + 1 : 0);
            at = line.find(phrase, from);
        }
        CollapseSpaces(line);
    }
    if (columnCopy != nullptr && !row.KeptInColumnCopy) {
        for (std::size_t c = columnCopy->find(phrase); c != std::string::npos;
             c = columnCopy->find(phrase, c))
            columnCopy->replace(c, phrase.size(), phrase.size(), ' ');
    }
}

void RemoveFillerWords(std::string& line) {
    for (std::string_view filler : {std::string_view(" the "), std::string_view(" a ")}) {
        for (std::size_t at = line.find(filler); at != std::string::npos; at = line.find(filler))
            line.replace(at, filler.size(), " ");
    }
    std::erase_if(line, [](char ch) { return ch == '$' || ch == '#'; });
}

}  // namespace kv::autobet
