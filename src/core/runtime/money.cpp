#include "money.h"

#include <cmath>
#include <limits>

#include "run_time_error.h"

namespace kv {
namespace {

__extension__ typedef __int128 Int128;

constexpr double kTwoTo53 = 9007199254740992.0;
constexpr double kTwoTo63 = 9223372036854775808.0;

std::int64_t Checked(Int128 value) {
    if (value > INT64_MAX || value < INT64_MIN) Raise(ErrorNumber::Overflow);
    return static_cast<std::int64_t>(value);
}

// floor(a / b) for b != 0, in 128 bits so that INT64_MIN / -1 cannot trap.
Int128 FloorDiv(Int128 a, Int128 b) {
    Int128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// std::nearbyint without the library call: below 2^52 in magnitude, adding and taking
// away 2^52 rounds to a whole number in the current rounding mode, exactly as nearbyint
// does (only the sign of a zero result may differ, which no caller sees).
double RoundToWhole(double x) {
    constexpr double kTwoTo52 = 4503599627370496.0;
    if (x >= 0 && x < kTwoTo52) return (x + kTwoTo52) - kTwoTo52;
    if (x < 0 && x > -kTwoTo52) return (x - kTwoTo52) + kTwoTo52;
    return std::nearbyint(x);
}

// value * 10000 rounded half to even, judged on the exact product of the double and
// 10000 (not on the product rounded to a double). The product p is exact up to the
// residual e that fma gives; only a tie in p can be broken by e, and where p is too
// large to hold a fraction the residual is added as a whole number.
bool ScaleHalfEven(double value, std::int64_t& out) {
    if (!std::isfinite(value)) return false;
    const double p = value * static_cast<double>(Money::kScale);
    if (!std::isfinite(p)) return false;
    // The residual is only asked for where it can matter (fma may be a slow library call).
    const auto residual = [value, p] {
        return std::fma(value, static_cast<double>(Money::kScale), -p);
    };
    const double r = RoundToWhole(p);
    if (!(r >= -kTwoTo63 && r <= kTwoTo63)) return false;
    if (std::fabs(p) < kTwoTo53) {
        // Well inside 64 bits: the tie adjustment cannot leave the range.
        std::int64_t small = static_cast<std::int64_t>(r);
        const double t = p - r;  // exact
        if (t == 0.5 && residual() > 0) ++small;
        if (t == -0.5 && residual() < 0) --small;
        out = small;
        return true;
    }
    const double e = residual();
    Int128 result = static_cast<Int128>(r);
    result += static_cast<std::int64_t>(std::nearbyint(e));
    if (result > INT64_MAX || result < INT64_MIN) return false;
    out = static_cast<std::int64_t>(result);
    return true;
}

}  // namespace

bool Money::TryFromDoubleCarefully(double value, Money& out) noexcept {
    std::int64_t raw = 0;
    if (!ScaleHalfEven(value, raw)) return false;
    out = Money(raw);
    return true;
}

Money Money::FloorToNonPositiveUnit(Money unit) const {
    if (unit.raw_ == 0) Raise(ErrorNumber::DivisionByZero);
    const Int128 q = FloorDiv(raw_, unit.raw_);
    return Money(Checked(q * unit.raw_));
}

void Money::RaiseOverflow() { Raise(ErrorNumber::Overflow); }

void Money::RaiseDivisionByZero() { Raise(ErrorNumber::DivisionByZero); }

Money Money::WideProduct(Money a, Money b) {
    const Int128 product = static_cast<Int128>(a.raw_) * b.raw_;
    Int128 q = FloorDiv(product, Money::kScale);
    const Int128 rest = product - q * Money::kScale;  // 0 .. 9999
    if (rest * 2 > Money::kScale || (rest * 2 == Money::kScale && (q % 2) != 0)) ++q;
    return Money(Checked(q));
}

Money operator""_m(long double value) { return Money::FromDouble(static_cast<double>(value)); }

Money operator""_m(unsigned long long value) {
    if (value > static_cast<unsigned long long>(INT64_MAX)) Raise(ErrorNumber::Overflow);
    return Money::FromWhole(static_cast<std::int64_t>(value));
}

}  // namespace kv
