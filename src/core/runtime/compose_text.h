// Composing a line of text into a string that is used again for the next line: the
// string keeps its capacity, so a line composed again and again (a log line per bet
// per roll) costs no allocation once the string has grown to the longest line.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace kv {

namespace compose_detail {

inline void AppendPart(std::string& out, std::string_view text) { out.append(text); }
inline void AppendPart(std::string& out, char c) { out.push_back(c); }

// A whole number as std::to_string writes it.
template <std::integral I>
    requires(!std::same_as<I, char> && !std::same_as<I, bool>)
void AppendPart(std::string& out, I value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace compose_detail

// Replaces the text of `out` with the parts one after another (texts, characters, whole
// numbers) and returns it.
template <typename... Parts>
std::string& ComposeInto(std::string& out, const Parts&... parts) {
    out.clear();
    (compose_detail::AppendPart(out, parts), ...);
    return out;
}

}  // namespace kv
