// Number texts of the summary and hands figures.
#pragma once

#include <string>

#include "rules/odds_math.h"
#include "runtime/number_format.h"

namespace kv {

inline constexpr const char* kWholePattern = "#,#;-#,#;0";

// A pattern as the statistics windows print it: a value that rounds to 0 in its section
// takes the zero section. A non-finite value raises Overflow. Whole numbers in the whole
// pattern, most of the figures, take a short way to the same text.
std::string StatNumber(double value, const char* pattern);
std::string StatNumber(Money value, const char* pattern);

}  // namespace kv
