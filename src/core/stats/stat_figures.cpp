/*
 * Turns doubles and Money amounts into figure texts. Whole values in the whole pattern are written
 * digit by digit here, and the rest go through FormatNumber; both ways have to give the same text
 * for the same value.
 */
#include "stats/stat_figures.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kv {
namespace {

// "#,#;-#,#;0" of a whole number.
std::string GroupedWhole(std::int64_t value) {
    if (value == 0) return "0";
    const bool negative = value < 0;
    // Negating in unsigned arithmetic stays defined even for the lowest 64-bit value, whose
    // magnitude no signed 64-bit number can hold.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* at = end;
    int digits = 0;
    while (magnitude > 0) {
        // Digits are written from the right, so the comma goes in before the 4th, 7th and so on:
        // 1234567 becomes "1,234,567".
        if (digits > 0 && digits % 3 == 0) *--at = ',';
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    }
    if (negative) *--at = '-';
    return std::string(at, end);
}

bool IsWholePattern(const char* pattern) {
    // The pointer test spares the text comparison when the caller passes kWholePattern itself.
    return pattern == kWholePattern || std::strcmp(pattern, kWholePattern) == 0;
}

}  // namespace

std::string StatNumber(double value, const char* pattern) {
    // Below 10^15 a whole double is exact and prints as its digits.
    if (IsWholePattern(pattern) && std::fabs(value) < 1e15 && value == std::floor(value))
        return GroupedWhole(static_cast<std::int64_t>(value));
    // NaN and the infinities fail the size test above, so they are never cast to an integer and
    // end up here.
    return FormatNumber(value, pattern, ZeroSection::ByRoundedValue);
}

std::string StatNumber(Money value, const char* pattern) {
    if (IsWholePattern(pattern) && value.IsWhole())
        return GroupedWhole(value.Raw() / Money::kScale);
    return FormatNumber(value, pattern, ZeroSection::ByRoundedValue);
}

}  // namespace kv
