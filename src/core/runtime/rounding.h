// The run time's rounding and whole-number conversions. Every whole-number
// conversion rounds half to even, as the original run time did.
#pragma once

#include <cstdint>

namespace kv {

// Round(value, decimals): half to even at the given number of decimals (0 to 22).
double Round(double value, int decimals = 0);
// Rounded half up (toward plus infinity) at the given number of decimals.
double RoundHalfUp(double value, int decimals);

// Whole-number conversions (half to even); raise Overflow outside the type's range
// and for NaN or infinities.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
std::int64_t CLngLng(double value);

// Int: toward minus infinity. Fix: toward zero.
double Int(double value);
double Fix(double value);

}  // namespace kv
