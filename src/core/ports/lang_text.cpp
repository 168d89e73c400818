/*
 * Looks up a message by language and number and joins a value of the caller's into it where the
 * message has a place for one. The language picks a table, a binary search finds the row, and two
 * prompts also write a title or a full question through the caller's pointers. An unknown language
 * or number gives an empty text.
 */
#include "ports/lang_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ports/lang_text_table.h"

namespace kv {
namespace {

// Indexed by the LanguageId value, so the order here must match the enum.
constexpr std::array<const LangTextLanguage*, kLanguageCount> kLanguages = {
    &kLangTextEnglish, &kLangTextSpanish, &kLangTextGerman,
    &kLangTextFrench,  &kLangTextTurkish, &kLangTextItalian};

constexpr std::int32_t kSeedPrompt = 39;
constexpr std::int32_t kAutoRollDelayPrompt = 155;

// The value a message joins in, or nullptr for a message without one.
const std::string_view* JoinedValue(std::int32_t number, const LangTextShared& shared) {
    switch (number) {
        case 9:
            return &shared.inputText;
        case 15:
        case 16:
        case 39:
        case 41:
            return &shared.msgText;
        case 17:
            return &shared.selectedPlayerName;
        case 20:
            return &shared.passLineBetName;
        case 22:
        case 23:
            return &shared.comeBetName;
        default:
            return nullptr;
    }
}

const LangTextRow* FindRow(const LangTextLanguage& table, std::int32_t number) {
    // The binary search needs the rows in rising order of number.
    const auto it =
        std::lower_bound(table.rows.begin(), table.rows.end(), number,
                         [](const LangTextRow& row, std::int32_t n) { return row.number < n; });
    // lower_bound stops at the first number not below the one sought, which may be a later one.
    if (it == table.rows.end() || it->number != number) return nullptr;
    return &*it;
}

}  // namespace

std::string LangText(LanguageId language, std::int32_t number, const LangTextShared& shared) {
    if (!IsLanguageId(language)) return {};
    const LangTextLanguage& table = *kLanguages[static_cast<std::size_t>(language)];
    const LangTextRow* row = FindRow(table, number);
    if (row == nullptr) return {};

    std::string text(row->before);
    if (const std::string_view* value = JoinedValue(number, shared)) {
        text.append(*value);
        text.append(row->after);
    }
    // A null pointer skips the title; the message itself is still returned.
    if (number == kSeedPrompt && shared.msgTitleOut != nullptr) {
        shared.msgTitleOut->assign(table.seedTitle);
    }
    if (number == kAutoRollDelayPrompt) {
        if (shared.msgTextOut != nullptr) {
            std::string prompt(table.delayQuestion);
            prompt.append("\r\r");
            prompt.append(table.delayLimits);
            *shared.msgTextOut = std::move(prompt);
        }
        if (shared.msgTitleOut != nullptr) shared.msgTitleOut->assign(table.delayTitle);
    }
    return text;
}

std::span<const std::int32_t> LangTextNumbers() {
    // Built once and kept for the whole run, so the returned span stays valid.
    static const std::vector<std::int32_t> numbers = [] {
        std::vector<std::int32_t> result;
        for (const LangTextRow& row : kLangTextEnglish.rows) result.push_back(row.number);
        return result;
    }();
    return numbers;
}

}  // namespace kv
