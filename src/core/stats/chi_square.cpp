/*
 * Sums a power series for the chance of a value below X and returns one minus it, held at 1e-18 or
 * more. The inner function does the arithmetic, and the outer one turns an exception into a
 * recorded error and a fixed result.
 */
#include "stats/chi_square.h"

#include <cmath>

#include "runtime/run_time_error.h"

namespace kv {

namespace {

// The result when a step of the series is no longer a finite number.
double SeriesOverflow(double X, std::int32_t DF) { return X > DF ? 1e-18 : 1.0; }

double Chi2PvalSteps(double X, std::int32_t DF) {
    if (!(X > 0) || DF <= 0) return 1.0;
    double k = DF / 2.0;
    const double r = DF - 2.0 * std::floor(DF / 2.0);
    double G = 1.0;
    // G becomes the gamma function of DF / 2. DF = 5 gives sqrt(pi) * 1.5 * 0.5; DF = 8 gives 3 *
    // 2 = 6.
    if (r >= 0.3) {
        G = std::sqrt(4.0 * std::atan(1.0));
        for (;;) {
            k -= 1.0;
            if (k < 0.3) break;
            G *= k;
        }
    } else {
        for (;;) {
            k -= 1.0;
            if (k < 1.8) break;
            G *= k;
        }
    }
    const double f = std::pow(X / 2.0, DF / 2.0) * std::exp(-X / 2.0) / (X * G);
    if (!std::isfinite(f)) return SeriesOverflow(X, DF);
    if (f == 0) return 0.001;
    const double L = 2.0 * X * f / DF;
    double n = DF, t = 1.0, S = 0.0, previous = 0.0;
    for (;;) {
        n += 2.0;
        t = t * X / n;
        S += t;
        if (!std::isfinite(S) || !std::isfinite(t)) return SeriesOverflow(X, DF);
        if (std::fabs(S - previous) < 1e-18) break;
        if (S == previous) break;
        previous = S;
    }
    // For X = 2 and DF = 2, L is 0.3679 and S nears 0.7183, so P is 0.6321 and the result 0.3679.
    const double P = (1.0 + S) * L;
    if (!std::isfinite(P)) return SeriesOverflow(X, DF);
    const double p = 1.0 - P;
    return p < 1e-18 ? 1e-18 : p;
}

}  // namespace

double Chi2Pval(double X, std::int32_t DF) {
    try {
        return Chi2PvalSteps(X, DF);
    } catch (const std::exception& e) {
        RecordError(e, "Chi2Pval");
        return 0.001;
    }
}

}  // namespace kv
