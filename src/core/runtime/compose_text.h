// Composing a line of text from its parts (texts, characters, whole numbers, amounts).
//
// ComposeInto writes the parts into a string that is used again for the next line: the
// string keeps its capacity, so a line composed again and again (a log line per bet per
// roll) costs no allocation once the string has grown to the longest line. The part
// writers below (LongestPart, PutPart) also let a writer compose a line straight into
// a buffer of its own (the events log does), with the same text.
#pragma once

#include <bit>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "money.h"

namespace kv {

namespace compose_detail {

// "00" to "99", two characters each.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 10 to the power of 0 to 19.
inline constexpr std::uint64_t kPowersOfTen[20] = {1ULL,
                                                   10ULL,
                                                   100ULL,
                                                   1000ULL,
                                                   10000ULL,
                                                   100000ULL,
                                                   1000000ULL,
                                                   10000000ULL,
                                                   100000000ULL,
                                                   1000000000ULL,
                                                   10000000000ULL,
                                                   100000000000ULL,
                                                   1000000000000ULL,
                                                   10000000000000ULL,
                                                   100000000000000ULL,
                                                   1000000000000000ULL,
                                                   10000000000000000ULL,
                                                   100000000000000000ULL,
                                                   1000000000000000000ULL,
                                                   10000000000000000000ULL};

// The number of decimal digits of v (1 for 0): from its bit width (log10 2 is about
// 1233 / 4096) the count or one less, settled by one comparison.
inline int DecimalDigits(std::uint64_t v) {
    const int lower = (static_cast<int>(std::bit_width(v | 1)) * 1233) >> 12;
    return lower + ((v | 1) >= kPowersOfTen[lower] ? 1 : 0);
}

// The decimal digits of v (at least one) at out; returns the end.
inline char* PutDigits(char* out, std::uint64_t v) {
    char* end = out + DecimalDigits(v);
    char* p = end;
    while (v >= 100) {
        const auto pair = static_cast<std::size_t>(v % 100) * 2;
        v /= 100;
        p -= 2;
        p[0] = kDigitPairs[pair];
        p[1] = kDigitPairs[pair + 1];
    }
    if (v >= 10) {
        p[-2] = kDigitPairs[v * 2];
        p[-1] = kDigitPairs[v * 2 + 1];
    } else {
        p[-1] = static_cast<char>('0' + v);
    }
    return end;
}

}  // namespace compose_detail

// The most characters the text of an amount takes: a sign, 15 whole digits, the point
// and 4 decimals.
inline constexpr std::size_t kLongestAmountText = 21;

// The run time's text of an amount (as NumberText gives it: no leading "0" before the
// point, no trailing zeros after it) at out, which has room for kLongestAmountText
// characters; returns the end.
inline char* PutNumberText(char* out, Money value) {
    const std::int64_t raw = value.Raw();
    if (raw == 0) {
        *out = '0';
        return out + 1;
    }
    // The magnitude as unsigned, so that the most negative amount has one too.
    const std::uint64_t magnitude =
        raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const std::uint64_t whole = magnitude / static_cast<std::uint64_t>(Money::kScale);
    std::uint64_t fraction = magnitude % static_cast<std::uint64_t>(Money::kScale);
    if (raw < 0) *out++ = '-';
    if (whole != 0) out = compose_detail::PutDigits(out, whole);
    if (fraction != 0) {
        *out++ = '.';
        int places = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        for (int place = places - 1; place >= 0; --place) {
            out[place] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += places;
    }
    return out;
}

namespace compose_detail {

// The most characters each part takes.
inline std::size_t LongestPart(std::string_view text) { return text.size(); }
inline std::size_t LongestPart(char) { return 1; }
inline std::size_t LongestPart(Money) { return kLongestAmountText; }
template <std::integral I>
requires(!std::same_as<I, char> && !std::same_as<I, bool>) constexpr std::size_t LongestPart(I) {
    return 24;
}

// Each part at out, which has room for LongestPart of it; returns the end.
inline char* PutPart(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}
inline char* PutPart(char* out, char c) {
    *out = c;
    return out + 1;
}
// An amount as NumberText writes it.
inline char* PutPart(char* out, Money value) { return PutNumberText(out, value); }
// A whole number as std::to_string writes it.
template <std::integral I>
requires(!std::same_as<I, char> && !std::same_as<I, bool>) char* PutPart(char* out, I value) {
    return std::to_chars(out, out + 24, value).ptr;
}

inline void AppendPart(std::string& out, std::string_view text) { out.append(text); }
inline void AppendPart(std::string& out, char c) { out.push_back(c); }
template <typename Part>
requires std::same_as<Part, Money> ||
    (std::integral<Part> && !std::same_as<Part, char> &&
     !std::same_as<Part, bool>)void AppendPart(std::string& out, const Part& value) {
    char text[24];
    out.append(text, PutPart(text, value));
}

}  // namespace compose_detail

// Replaces the text of `out` with the parts one after another (texts, characters, whole
// numbers, amounts) and returns it.
template <typename... Parts>
std::string& ComposeInto(std::string& out, const Parts&... parts) {
    out.clear();
    (compose_detail::AppendPart(out, parts), ...);
    return out;
}

}  // namespace kv
