// Money: a signed 64-bit fixed-point amount counting ten-thousandths.
//
// A floating value becomes Money only through FromDouble, which rounds half to even
// to the ten-thousandth. Sums, differences and products are checked and raise
// Overflow (ErrorNumber::Overflow) instead of wrapping, and an amount added to or taken
// from keeps its value when the result is out of range; a product goes through a
// 128-bit intermediate and is rounded half to even to the ten-thousandth.
#pragma once

#include <compare>
#include <cstdint>

namespace kv {

class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;

    // Raw count of ten-thousandths.
    static constexpr Money FromRaw(std::int64_t tenThousandths) { return Money(tenThousandths); }
    // A whole number of units; raises Overflow outside the range.
    static Money FromWhole(std::int64_t units) {
        std::int64_t raw = 0;
        if (__builtin_mul_overflow(units, kScale, &raw)) RaiseOverflow();
        return Money(raw);
    }
    // Half to even to the ten-thousandth; raises Overflow for NaN, infinities and
    // values outside the range.
    static Money FromDouble(double value) {
        Money out;
        if (!TryFromDouble(value, out)) RaiseOverflow();
        return out;
    }
    // Like FromDouble, but reports failure instead of raising.
    static bool TryFromDouble(double value, Money& out) noexcept {
        // Most values lie well inside the range and not halfway between two
        // ten-thousandths: adding and taking away 2^52 rounds them to a whole count.
        // The rest (ties, large values, NaN, infinities) take the careful way.
        constexpr double kTwoTo52 = 4503599627370496.0;
        const double p = value * static_cast<double>(kScale);
        double r = 0;
        if (p >= 0 && p < kTwoTo52)
            r = (p + kTwoTo52) - kTwoTo52;
        else if (p < 0 && p > -kTwoTo52)
            r = (p - kTwoTo52) + kTwoTo52;
        else
            return TryFromDoubleCarefully(value, out);
        const double t = p - r;
        if (t == 0.5 || t == -0.5) return TryFromDoubleCarefully(value, out);
        out = Money(static_cast<std::int64_t>(r));
        return true;
    }

    static constexpr Money Max() { return Money(INT64_MAX); }
    static constexpr Money Min() { return Money(INT64_MIN); }

    constexpr std::int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / static_cast<double>(kScale); }
    constexpr bool IsWhole() const { return raw_ % kScale == 0; }
    constexpr bool IsZero() const { return raw_ == 0; }

    // floor(this / unit) * unit, toward minus infinity; raises DivisionByZero for a
    // unit of 0.
    Money FloorToUnit(Money unit) const {
        // A whole unit, the commonest, takes no division.
        if (unit.raw_ == kScale) return FloorToWholeUnit();
        if (unit.raw_ <= 0) return FloorToNonPositiveUnit(unit);
        return FloorToPositiveUnit(unit.raw_);
    }
    // floor toward minus infinity to a whole amount.
    Money Floor() const { return FloorToUnit(Money(kScale)); }

    Money operator-() const {
        if (raw_ == INT64_MIN) RaiseOverflow();
        return Money(-raw_);
    }
    // An overflow raises Overflow and leaves the amount as it was.
    Money& operator+=(Money other) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(raw_, other.raw_, &sum)) RaiseOverflow();
        raw_ = sum;
        return *this;
    }
    Money& operator-=(Money other) {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(raw_, other.raw_, &difference)) RaiseOverflow();
        raw_ = difference;
        return *this;
    }

    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    // Product of two amounts, rounded half to even to the ten-thousandth.
    friend Money operator*(Money a, Money b) {
        // The product counts hundred-millionths; back to ten-thousandths, half to even.
        std::int64_t small = 0;
        if (__builtin_mul_overflow(a.raw_, b.raw_, &small)) return WideProduct(a, b);
        // The same rounding in 64 bits: the product fits, and so do its quotient and rest.
        std::int64_t q = small / kScale;
        std::int64_t rest = small % kScale;
        if (rest < 0) {
            --q;
            rest += kScale;
        }
        if (rest * 2 > kScale || (rest * 2 == kScale && (q % 2) != 0)) ++q;
        return Money(q);
    }
    // Amount times a whole count.
    friend Money operator*(Money a, std::int64_t n) {
        std::int64_t product = 0;
        if (__builtin_mul_overflow(a.raw_, n, &product)) RaiseOverflow();
        return Money(product);
    }
    friend Money operator*(std::int64_t n, Money a) { return a * n; }
    // Quotient of two amounts in 64-bit floating point; raises DivisionByZero for 0.
    friend double operator/(Money a, Money b) {
        if (b.raw_ == 0) RaiseDivisionByZero();
        return static_cast<double>(a.raw_) / static_cast<double>(b.raw_);
    }

    friend constexpr auto operator<=>(Money a, Money b) = default;
    friend constexpr bool operator==(Money a, Money b) = default;

private:
    constexpr explicit Money(std::int64_t raw) : raw_(raw) {}
    // Floored to a whole unit: at or above 0, the quotient by the scale by a multiply with
    // its reciprocal (exact for every such amount), so that no division is made even where
    // the caller's code is laid out for size.
    Money FloorToWholeUnit() const {
        static_assert(kScale == 10000);
        if (raw_ < 0) return FloorToPositiveUnit(kScale);
        __extension__ typedef unsigned __int128 Wide;
        const auto whole =
            static_cast<Wide>(static_cast<std::uint64_t>(raw_)) * 0x346DC5D63886594BULL >> 75;
        return Money(static_cast<std::int64_t>(whole) * kScale);
    }
    // 64 bits suffice for a positive unit; only a floor below the range overflows.
    Money FloorToPositiveUnit(std::int64_t unit) const {
        std::int64_t q = raw_ / unit;
        if (raw_ % unit < 0) --q;
        std::int64_t result = 0;
        if (__builtin_mul_overflow(q, unit, &result)) RaiseOverflow();
        return Money(result);
    }
    static bool TryFromDoubleCarefully(double value, Money& out) noexcept;
    // Out of line so that the inline checks stay small.
    [[noreturn]] static void RaiseOverflow();
    [[noreturn]] static void RaiseDivisionByZero();
    // The rare cases of FloorToUnit and of a product, out of line (128-bit arithmetic).
    Money FloorToNonPositiveUnit(Money unit) const;
    static Money WideProduct(Money a, Money b);
    std::int64_t raw_ = 0;
};

// Short form for amounts in code and tests: 12.5_m is Money 12.5.
Money operator""_m(long double value);
Money operator""_m(unsigned long long value);

}  // namespace kv
