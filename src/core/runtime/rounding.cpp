#include "rounding.h"

#include <cmath>
#include <limits>

#include "run_time_error.h"

namespace kv {
namespace {

constexpr double kTwoTo52 = 4503599627370496.0;

double PowerOfTen(int decimals) { return std::pow(10.0, decimals); }

// Half to even to a whole number, then a range check against [low, high].
template <typename T>
T ToWhole(double value) {
    if (!std::isfinite(value)) Raise(ErrorNumber::Overflow);
    const double r = std::nearbyint(value);
    // Both bounds are exact in a double for 16- and 32-bit types; for 64 bits the
    // upper bound 2^63 is exclusive.
    constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double highExclusive = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (!(r >= low && r < highExclusive)) Raise(ErrorNumber::Overflow);
    return static_cast<T>(r);
}

}  // namespace

double Round(double value, int decimals) {
    if (decimals < 0 || decimals > 22) Raise(ErrorNumber::InvalidProcedureCall);
    if (!std::isfinite(value)) return value;
    if (decimals == 0) return std::nearbyint(value);
    const double scale = PowerOfTen(decimals);
    const double scaled = value * scale;
    // Beyond 2^52 a double holds no fraction at this scale: nothing to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= kTwoTo52) return value;
    return std::nearbyint(scaled) / scale;
}

double RoundHalfUp(double value, int decimals) {
    const double scale = PowerOfTen(decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) Raise(ErrorNumber::Overflow);
    // From 2^52 up a double is whole already, and adding 0.5 could round up.
    if (std::fabs(scaled) >= kTwoTo52) return value;
    return std::floor(scaled + 0.5) / scale;
}

std::int16_t CInt(double value) { return ToWhole<std::int16_t>(value); }
std::int32_t CLng(double value) { return ToWhole<std::int32_t>(value); }
std::int64_t CLngLng(double value) { return ToWhole<std::int64_t>(value); }

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

}  // namespace kv
