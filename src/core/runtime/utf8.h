// Reading and writing UTF-8 one character at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// Decodes the character that starts at text[pos] into `codePoint` and returns its
// length in bytes; returns 0 for a malformed sequence (a stray or missing
// continuation byte, an overlong form, a surrogate, a value above U+10FFFF).
// pos must be below text.size().
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint);

// The length in bytes of the character that starts at text[pos], a malformed byte
// counting as one character of its own; pos must be below text.size().
std::size_t Utf8CharLength(std::string_view text, std::size_t pos);

// The number of characters of a text, each malformed byte counting as one.
std::size_t Utf8CharCount(std::string_view text);

// Appends a code point (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace kv
