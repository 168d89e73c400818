// Number patterns in the run time's format syntax, with "," as the thousands
// separator and "." as the decimal point whatever the machine's locale.
//
// Supported: up to three sections (positive;negative;zero), "#" and "0" digit
// placeholders, "," thousands grouping, "." decimal point (a kept trailing point),
// "%" (value times 100), literal characters, and an empty negative section that
// falls back to the positive one with a leading "-".
#pragma once

#include <string>
#include <string_view>

#include "money.h"

namespace kv {

std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(Money value, std::string_view pattern);

// "#,#;-#,#;0" for whole amounts, else "#,#.00##;-#,#.00##;0.00". On error records
// LastErrorText (" occurred at: Format number with Commas") and returns "".
std::string FormatNumberWithCommas(Money amount);

// Rounded half up to Decimals, then "#,0.0#######;-#,0.0#######;0" when the rounded
// value has a fraction, else "#,#;-#,#;0"; a positive value that rounds to 0 with
// one or more decimals gives "<0.0…1". Raises Overflow when the scaled value
// overflows.
std::string FormatRounded(double value, int decimals);

}  // namespace kv
