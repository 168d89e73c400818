// Storage of the message texts: one table per language, in lang_text_table_<xx>.cpp.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kv {

// A message that joins in a value reads `before` + value + `after`; any other
// message is `before` alone.
struct LangTextRow {
    std::int32_t number;
    std::string_view before;
    std::string_view after = {};
};

struct LangTextLanguage {
    std::span<const LangTextRow> rows;  // ascending by number, the same numbers in every language
    std::string_view seedTitle;         // title that message 39 sets
    std::string_view delayQuestion;     // message 155: question, two line breaks, limits
    std::string_view delayLimits;
    std::string_view delayTitle;
};

extern const LangTextLanguage kLangTextEnglish;
extern const LangTextLanguage kLangTextSpanish;
extern const LangTextLanguage kLangTextGerman;
extern const LangTextLanguage kLangTextFrench;
extern const LangTextLanguage kLangTextTurkish;
extern const LangTextLanguage kLangTextItalian;

}  // namespace kv
