#include "stats/chi_square.h"

#include <climits>
#include <cmath>

#include "runtime/run_time_error.h"

namespace kv {
namespace {

constexpr double kSmallest = 1e-18;
constexpr double kFailed = 0.001;

// A product, power or sum that left the range of doubles.
struct NotFinite {};

double Checked(double value) {
    if (!std::isfinite(value)) throw NotFinite{};
    return value;
}

// The gamma function of DF / 2 by products: sqrt(pi) x 1/2 x 3/2 ... for odd DF,
// (DF/2 - 1)! for even DF. The thresholds 0.3 and 1.8 stop the products short of 0.5
// and 2.
double HalfGamma(std::int32_t DF) {
    double k = DF / 2.0;
    const double r = DF - 2.0 * std::floor(DF / 2.0);
    double G = 1.0;
    if (r >= 0.3) {
        G = std::sqrt(4.0 * std::atan(1.0));
        for (;;) {
            k -= 1.0;
            if (k < 0.3) break;
            G = Checked(G * k);
        }
    } else {
        for (;;) {
            k -= 1.0;
            if (k < 1.8) break;
            G = Checked(G * k);
        }
    }
    return G;
}

}  // namespace

double Chi2Pval(double X, std::int32_t DF) {
    if (!(X > 0) || DF <= 0) return 1.0;
    const double beyondReach = X > DF ? kSmallest : 1.0;
    double L = 0;
    try {
        const double G = HalfGamma(DF);
        const double power = Checked(std::pow(X / 2.0, DF / 2.0));
        const double density = Checked(power * std::exp(-X / 2.0)) / Checked(X * G);
        if (density == 0) return beyondReach;  // underflow: no error
        L = Checked(2.0 * X * density / DF);
    } catch (const NotFinite&) {
        RecordError(RunTimeError(ErrorNumber::Overflow), "Chi2Pval");
        return kFailed;
    }
    // The series X^j / ((DF + 2)(DF + 4) ... (DF + 2j)) until a term no longer changes
    // the sum.
    double S = 0;
    try {
        std::int32_t n = DF;
        double t = 1.0;
        double previous = 0;
        for (;;) {
            if (n > INT32_MAX - 2) throw NotFinite{};
            n += 2;
            t = Checked(t * X / n);
            S = Checked(S + t);
            if (std::fabs(S - previous) < 1e-18) break;
            previous = S;
        }
    } catch (const NotFinite&) {
        RecordError(RunTimeError(ErrorNumber::Overflow), "Chi2Pval");
        return beyondReach;
    }
    const double P = (1.0 + S) * L;
    const double p = 1.0 - P;
    if (!(p >= kSmallest)) return kSmallest;
    return p;
}

}  // namespace kv
