// Number patterns in the run time's format syntax, with "," as the thousands
// separator and "." as the decimal point whatever the machine's locale.
//
// Supported: up to three sections (positive;negative;zero), "#" and "0" digit
// placeholders, "," thousands grouping, "." decimal point (a kept trailing point),
// "%" (value times 100), literal characters, and an empty negative section that
// falls back to the positive one with a leading "-"; an empty zero section, or an
// empty pattern, is the positive one or the general number form. Quoted text and
// "\x" are literal; commas after the last whole digit divide by 1000 each.
//
// Values are formatted from their decimal digits (a double to 15 significant digits,
// Money exactly); the shown digits are rounded half away from zero. By default the
// section is chosen by the value before rounding, so -0.001 in "0.00" shows "-0.00";
// with ZeroSection::ByRoundedValue a value that rounds to 0 in the section its sign
// picks takes the zero section instead (0.00003 in "0.0###;-#;0" shows "0", not "0.0").
// A NaN or infinite double raises Overflow.
#pragma once

#include <string>
#include <string_view>

#include "money.h"

namespace kv {

enum class ZeroSection { ByValue, ByRoundedValue };

std::string FormatNumber(double value, std::string_view pattern,
                         ZeroSection zero = ZeroSection::ByValue);
std::string FormatNumber(Money value, std::string_view pattern,
                         ZeroSection zero = ZeroSection::ByValue);

// "#,#;-#,#;0" for whole amounts, else "#,#.00##;-#,#.00##;0.00". On error records
// LastErrorText (" occurred at: Format number with Commas") and returns "".
std::string FormatNumberWithCommas(Money amount);

// An amount with no thousands separators and only the decimals it needs: 5, 0.25.
std::string PlainNumber(Money amount);

// Rounded half up to Decimals, then "#,0.0#######;-#,0.0#######;0" when the rounded
// value has a fraction, else "#,#;-#,#;0"; a positive value that rounds to 0 with
// one or more decimals gives "<0.0…1". Raises Overflow when the scaled value
// overflows.
std::string FormatRounded(double value, int decimals);

}  // namespace kv
