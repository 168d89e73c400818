// The six languages of the user interface.
#pragma once

#include <cstdint>

namespace kv {

// 0 English, 1 Spanish, 2 German, 3 French, 4 Turkish, 5 Italian.
using LanguageId = std::int32_t;

inline constexpr LanguageId kEnglish = 0;
inline constexpr LanguageId kSpanish = 1;
inline constexpr LanguageId kGerman = 2;
inline constexpr LanguageId kFrench = 3;
inline constexpr LanguageId kTurkish = 4;
inline constexpr LanguageId kItalian = 5;
inline constexpr LanguageId kLanguageCount = 6;

constexpr bool IsLanguageId(LanguageId language) {
    return language >= 0 && language < kLanguageCount;
}

}  // namespace kv
