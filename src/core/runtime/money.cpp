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

// value * 10000 rounded half to even, judged on the exact product of the double and
// 10000 (not on the product rounded to a double). The product p is exact up to the
// residual e that fma gives; only a tie in p can be broken by e, and where p is too
// large to hold a fraction the residual is added as a whole number.
bool ScaleHalfEven(double value, std::int64_t& out) {
    if (!std::isfinite(value)) return false;
    const double p = value * static_cast<double>(Money::kScale);
    if (!std::isfinite(p)) return false;
    const double e = std::fma(value, static_cast<double>(Money::kScale), -p);
    const double r = std::nearbyint(p);
    if (!(r >= -kTwoTo63 && r <= kTwoTo63)) return false;
    Int128 result = static_cast<Int128>(r);
    if (std::fabs(p) < kTwoTo53) {
        const double t = p - r;  // exact
        if (t == 0.5 && e > 0) ++result;
        if (t == -0.5 && e < 0) --result;
    } else {
        result += static_cast<std::int64_t>(std::nearbyint(e));
    }
    if (result > INT64_MAX || result < INT64_MIN) return false;
    out = static_cast<std::int64_t>(result);
    return true;
}

}  // namespace

Money Money::FromWhole(std::int64_t units) {
    return Money(Checked(static_cast<Int128>(units) * kScale));
}

Money Money::FromDouble(double value) {
    Money out;
    if (!TryFromDouble(value, out)) Raise(ErrorNumber::Overflow);
    return out;
}

bool Money::TryFromDouble(double value, Money& out) noexcept {
    std::int64_t raw = 0;
    if (!ScaleHalfEven(value, raw)) return false;
    out = Money(raw);
    return true;
}

Money Money::FloorToUnit(Money unit) const {
    if (unit.raw_ == 0) Raise(ErrorNumber::DivisionByZero);
    const Int128 q = FloorDiv(raw_, unit.raw_);
    return Money(Checked(q * unit.raw_));
}

Money Money::Floor() const { return FloorToUnit(Money(kScale)); }

Money Money::operator-() const { return Money(Checked(-static_cast<Int128>(raw_))); }

Money& Money::operator+=(Money other) {
    raw_ = Checked(static_cast<Int128>(raw_) + other.raw_);
    return *this;
}

Money& Money::operator-=(Money other) {
    raw_ = Checked(static_cast<Int128>(raw_) - other.raw_);
    return *this;
}

Money operator*(Money a, Money b) {
    // The product counts hundred-millionths; back to ten-thousandths, half to even.
    const Int128 product = static_cast<Int128>(a.raw_) * b.raw_;
    Int128 q = FloorDiv(product, Money::kScale);
    const Int128 rest = product - q * Money::kScale;  // 0 .. 9999
    if (rest * 2 > Money::kScale || (rest * 2 == Money::kScale && (q % 2) != 0)) ++q;
    return Money(Checked(q));
}

Money operator*(Money a, std::int64_t n) {
    return Money(Checked(static_cast<Int128>(a.raw_) * n));
}

double operator/(Money a, Money b) {
    if (b.raw_ == 0) Raise(ErrorNumber::DivisionByZero);
    return static_cast<double>(a.raw_) / static_cast<double>(b.raw_);
}

Money operator""_m(long double value) {
    return Money::FromDouble(static_cast<double>(value));
}

Money operator""_m(unsigned long long value) {
    if (value > static_cast<unsigned long long>(INT64_MAX)) Raise(ErrorNumber::Overflow);
    return Money::FromWhole(static_cast<std::int64_t>(value));
}

}  // namespace kv
