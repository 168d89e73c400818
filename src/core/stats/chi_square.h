// The chi-square test of the roll statistics and of the auto-bet scripts.
#pragma once

#include <cstdint>

namespace kv {

// The upper-tail probability of a chi-square variable with DF degrees of freedom: the
// chance that it comes out at X or more. Exactly 1 when X or DF is not above 0; never
// below 1e-18.
//
// The density times a power series gives the lower tail. Where the density underflows
// to 0 or the series overflows (a very large statistic) the tail is out of reach: it is
// 1e-18 when X lies above DF and 1 otherwise. Any other overflow (the gamma product,
// the power) records the error at "Chi2Pval" and gives 0.001.
double Chi2Pval(double X, std::int32_t DF);

}  // namespace kv
