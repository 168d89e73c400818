/*
 * Turns doubles and amounts into decimal digits with a power of ten, rounds them there and turns
 * them back into amounts. Normalize gives the one form the other steps rely on: first and last
 * digit not zero, and zero as no digits at all. RoundToPlaces normalizes before it reads digits
 * and again after a carry, and DecimalToMoney rounds before it checks the range.
 */
#include "decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kv {
namespace {
__extension__ typedef unsigned __int128 UInt128;
}  // namespace

void Normalize(DecimalNumber& number) {
    std::string& d = number.digits;
    const auto first = d.find_first_not_of('0');
    if (first == std::string::npos) {
        d.clear();
        number.exponent = 0;
        return;
    }
    const auto last = d.find_last_not_of('0');
    // Dropped trailing zeros move into the exponent, while leading ones change nothing: "1500"
    // with exponent -4 becomes "15" with exponent -2.
    number.exponent += static_cast<std::int64_t>(d.size() - 1 - last);
    d = d.substr(first, last - first + 1);
}

DecimalNumber DecimalFromDouble(double value, int significant) {
    DecimalNumber number;
    if (!std::isfinite(value) || value == 0) return number;
    significant = std::clamp(significant, 1, 17);
    number.negative = value < 0;
    char buffer[64];
    // The precision counts the digits after the point, so one fewer than the significant digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, significant - 1);
    // "d.ddde+XX" or "de+XX"
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') number.digits += c;
    }
    int exp10 = 0;
    std::string_view expText = text.substr(e + 1);
    // std::from_chars takes a minus sign but no plus sign.
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exp10);
    // The digits now read as a whole number: 12.5 to three digits is "1.25e+01", so "125" with
    // exponent 1 - 2 = -1.
    number.exponent = exp10 - static_cast<std::int64_t>(number.digits.size() - 1);
    Normalize(number);
    return number;
}

DecimalNumber DecimalFromMoney(Money value) {
    DecimalNumber number;
    const std::int64_t raw = value.Raw();
    number.negative = raw < 0;
    // The magnitude as unsigned, so that the most negative amount has one too.
    std::uint64_t magnitude =
        raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    number.digits = std::to_string(magnitude);
    number.exponent = -4;
    Normalize(number);
    if (number.IsZero()) number.negative = false;
    return number;
}

void RoundToPlaces(DecimalNumber& number, std::int64_t places, RoundingRule rule) {
    Normalize(number);
    if (number.IsZero() || -number.exponent <= places) return;
    const std::int64_t drop = -number.exponent - places;  // digits to drop, > 0
    const auto size = static_cast<std::int64_t>(number.digits.size());
    // The count of leading digits that stay. It may be 0, and then the first digit alone decides
    // between 0 and one unit of the last place: 0.6 to 0 places gives 1.
    const std::int64_t keep = size - drop;
    if (keep < 0) {  // all digits lie below the first dropped place: rounds to 0
        number.digits.clear();
        number.exponent = 0;
        return;
    }
    const char firstDropped = number.digits[static_cast<std::size_t>(keep)];
    bool up = false;
    if (firstDropped > '5') {
        up = true;
    } else if (firstDropped == '5') {
        // Normalized digits end in a non-zero digit, so anything after the 5 is more.
        const bool exactHalf = keep + 1 == size;
        if (!exactHalf || rule == RoundingRule::HalfAwayFromZero) {
            up = true;
        } else {
            // With no digit kept, the digit before the half is 0, which is even. 0.0015 to 3
            // places goes up to 0.002, as 1 is odd.
            up = keep > 0 && (number.digits[static_cast<std::size_t>(keep - 1)] - '0') % 2 == 1;
        }
    }
    number.digits.resize(static_cast<std::size_t>(keep));
    number.exponent = -places;
    if (up) {
        std::int64_t i = keep - 1;
        for (; i >= 0; --i) {
            char& c = number.digits[static_cast<std::size_t>(i)];
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                break;
            }
        }
        // The carry ran through every kept digit, or none was kept: 9.96 to 1 place goes from "99"
        // to "00" to "100" with exponent -1, which is 10.
        if (i < 0) number.digits.insert(number.digits.begin(), '1');
    }
    Normalize(number);
}

bool DecimalToMoney(DecimalNumber number, Money& out) {
    Normalize(number);
    RoundToPlaces(number, 4, RoundingRule::HalfEven);
    if (number.IsZero()) {
        out = Money();
        return true;
    }
    // At most 19 digits of ten-thousandths fit.
    const std::int64_t scaledLength = number.PointPosition() + 4;
    // Also bounds the loops below: digits and added zeros together make at most 19 digits, so the
    // 128-bit magnitude cannot wrap.
    if (scaledLength > 19) return false;
    UInt128 magnitude = 0;
    for (char c : number.digits) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    for (std::int64_t i = number.exponent + 4; i > 0; --i) magnitude *= 10;
    const auto limit = static_cast<UInt128>(INT64_MAX) + (number.negative ? 1 : 0);
    if (magnitude > limit) return false;
    if (number.negative) {
        // Negated as unsigned, because the magnitude of the most negative amount has no positive
        // signed counterpart.
        out = Money::FromRaw(static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(magnitude)));
    } else {
        out = Money::FromRaw(static_cast<std::int64_t>(magnitude));
    }
    return true;
}

}  // namespace kv
