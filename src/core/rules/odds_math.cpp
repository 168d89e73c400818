/*
 * Division and square root results both pass through Finite, so none reaches a caller as infinity
 * or NaN.
 */
#include "rules/odds_math.h"

#include <cmath>

#include "runtime/run_time_error.h"

namespace kv {

double Quotient(double a, double b) {
    if (b == 0) Raise(a == 0 ? ErrorNumber::Overflow : ErrorNumber::DivisionByZero);
    return Finite(a / b);
}

double Root(double value) {
    // NaN needs its own test, since NaN < 0 is false.
    if (std::isnan(value) || value < 0) Raise(ErrorNumber::InvalidProcedureCall);
    return Finite(std::sqrt(value));
}

double Finite(double value) {
    if (!std::isfinite(value)) Raise(ErrorNumber::Overflow);
    return value;
}

}  // namespace kv
