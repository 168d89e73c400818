// Checks shared by the tests of the translated texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ports/language.h"
#include "runtime/cp1252.h"
#include "runtime/utf8.h"

namespace kv::test {

// The languages besides English.
inline constexpr LanguageId kTranslated[] = {kSpanish, kGerman, kFrench, kTurkish, kItalian};

// Empty when the text is fine, else what is wrong with it: a character outside
// Windows-1252, a control character other than CR and TAB, or in Turkish one of the
// letters written i, s and g.
inline std::string CharacterFault(std::string_view text, bool turkish) {
    if (!FitsCp1252(text)) return "character outside Windows-1252";
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0) return "malformed UTF-8";
        pos += length;
        if (cp < 0x20 && cp != U'\r' && cp != U'\t') return "control character";
        if (cp >= 0x7F && cp < 0xA0) return "control character";
        if (turkish &&
            (cp == U'ı' || cp == U'ş' || cp == U'ğ' || cp == U'İ' || cp == U'Ş' || cp == U'Ğ')) {
            return "Turkish letter outside the code page";
        }
    }
    return {};
}

inline std::size_t LeadingBlanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

inline std::size_t TrailingBlanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == ' ') ++n;
    return n;
}

// The lines between CRs, each reduced to whether it is empty.
inline std::vector<bool> LineShape(std::string_view s) {
    std::vector<bool> shape;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cr = s.find('\r', start);
        const std::size_t end = cr == std::string_view::npos ? s.size() : cr;
        shape.push_back(end == start);
        if (cr == std::string_view::npos) break;
        start = cr + 1;
    }
    return shape;
}

// True when the text has an access key mark in front of a character (not a blank).
inline bool HasAccessKey(std::string_view s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '&' && s[i + 1] != ' ' && s[i + 1] != '&') return true;
    }
    return false;
}

}  // namespace kv::test
