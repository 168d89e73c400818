// The upper-tail probability of the chi-square distribution.
#pragma once

#include <cstdint>

namespace kv {

// The chance that a chi-square variable with DF degrees of freedom comes out at X or
// more: 1 when X or DF is not above 0; from 1e-18 up otherwise. A series that cannot be
// summed gives 1e-18 when X lies above DF, else 1; any other failure 0.001 with
// LastErrorText written (" occurred at: Chi2Pval"). Never raises.
double Chi2Pval(double X, std::int32_t DF);

}  // namespace kv
