// Checks shared by the tests of the translated texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/language.h"

namespace kv::test {

// The languages besides English.
inline constexpr LanguageId kTranslated[] = {kSpanish, kGerman, kFrench, kTurkish, kItalian};

// Decodes UTF-8; false on a malformed sequence.
inline bool DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// True when the character exists in Windows-1252 (controls other than CR and TAB
// count as missing: no text of ours carries them).
inline bool InCp1252(char32_t cp) {
  if (cp == U'\r' || cp == U'\t') return true;
  if (cp >= 0x20 && cp <= 0x7E) return true;
  if (cp >= 0xA0 && cp <= 0xFF) return true;
  constexpr char32_t kUpper[] = {U'€', U'‚', U'ƒ', U'„', U'…', U'†', U'‡', U'ˆ', U'‰',
                                 U'Š', U'‹', U'Œ', U'Ž', U'‘', U'’', U'“', U'”', U'•',
                                 U'–', U'—', U'˜', U'™', U'š', U'›', U'œ', U'ž', U'Ÿ'};
  for (char32_t c : kUpper) {
    if (c == cp) return true;
  }
  return false;
}

// Empty when the text is fine, else what is wrong with it.
inline std::string CharacterFault(std::string_view text, bool turkish) {
  std::vector<char32_t> cps;
  if (!DecodeUtf8(text, cps)) return "malformed UTF-8";
  for (char32_t cp : cps) {
    if (!InCp1252(cp)) return "character outside Windows-1252: U+" + std::to_string(cp);
    if (turkish && (cp == U'ı' || cp == U'ş' || cp == U'ğ' || cp == U'İ' || cp == U'Ş' ||
                    cp == U'Ğ')) {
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
