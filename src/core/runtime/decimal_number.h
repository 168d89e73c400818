// A number as decimal digits, the common ground of the text conversions and the
// number patterns: digits are rounded and laid out as text, never through binary
// floating point once the value has been read.
#pragma once

#include <cstdint>
#include <string>

#include "money.h"

namespace kv {

struct DecimalNumber {
    bool negative = false;
    std::string digits;         // no leading zeros; empty for zero
    std::int64_t exponent = 0;  // value = digits x 10^exponent

    bool IsZero() const { return digits.empty(); }
    // Position of the decimal point counted from the left of the digits:
    // 1 for 1.5, 0 for .5, -2 for .0015.
    std::int64_t PointPosition() const {
        return static_cast<std::int64_t>(digits.size()) + exponent;
    }
};

enum class RoundingRule { HalfEven, HalfAwayFromZero };

// A finite double correctly rounded to `significant` digits (1 to 17).
DecimalNumber DecimalFromDouble(double value, int significant);
DecimalNumber DecimalFromMoney(Money value);

// Strips leading and trailing zeros (keeps the value; an all-zero number becomes empty).
void Normalize(DecimalNumber& number);
// Rounds to `places` digits after the point (places may be negative).
void RoundToPlaces(DecimalNumber& number, std::int64_t places, RoundingRule rule);
// Half to even to the ten-thousandth; false when the amount does not fit.
bool DecimalToMoney(DecimalNumber number, Money& out);

}  // namespace kv
