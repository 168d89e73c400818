/*
 * Computes what a roll totals window shows: counts per row, percentages, bar scale and chi-square
 * sums. ComputeRollTotals first maps period and seats to columns of the counting table, then
 * gathers the raw values of the rows while tracking the highest bar, and in a second pass turns
 * them into texts and sums the chi-square. The small text functions beside it hold the display
 * rules.
 */
#include "stats/roll_totals_figures.h"

#include <algorithm>
#include <cmath>

#include "rules/roll_event_probability.h"
#include "runtime/money.h"
#include "runtime/number_format.h"
#include "state/game_state.h"
#include "stats/chi_square.h"
#include "stats/roll_event_catalogue.h"

namespace kv {
namespace {

constexpr const char* kWhole = "#,#;-#,#;0";

// The contribution rounded to 20 decimals, on the double: c x 10^20 leaves the 64-bit
// integer range for c above 0.09.
double RoundedContribution(double c) {
    // Adding a half and taking the floor rounds to the nearest; if the scaling overflows to
    // infinity, c is returned unrounded.
    const double scaled = std::floor(c * 1e20 + 0.5);
    return std::isfinite(scaled) ? scaled / 1e20 : c;
}

}  // namespace

double BarScaleTop(double highest) {
    // The scale is an amount of four decimals: the highest bar taken to a ten-thousandth
    // (halves to even), then the smallest multiple of the step not below it.
    Money top;
    if (!(highest > 0) || !Money::TryFromDouble(highest, top) || top <= Money()) return 100;
    // Integer division rounded up: 16.6667 takes steps of 4 and gives 20, 27.5 takes steps of 20
    // and gives 40. Exactly 20 still counts in fours and stays 20.
    const std::int64_t step = (top > Money::FromWhole(20) ? 20 : 4) * Money::kScale;
    const std::int64_t multiples = (top.Raw() + step - 1) / step;
    return Money::FromRaw(multiples * step).ToDouble();
}

std::string ScaleLabel(double barHighest, int k) { return FormatNumber(barHighest * k / 4, ""); }

std::string ChiSquareText(double value) { return value > 100 ? ">100" : FormatRounded(value, 4); }

std::string PValueText(double p) {
    if (p == 1) return "p=100%";
    if (p > 0 && p < 0.0001) return "p<0.01%";
    return "p=" + FormatNumber(p, "#,0.0#%;;0%");
}

std::string ChiSquareCaption(const char* title, const ChiSquareFigures& chi) {
    return std::string(title) + "\r" + ChiSquareText(chi.statistic) + "\r" +
           PValueText(Chi2Pval(chi.statistic, chi.DegreesOfFreedom()));
}

RollTotalsFigures ComputeRollTotals(const RollTotalsQuery& query) {
    const GameState& g = gs();
    const int period = query.period < 0 || query.period > 4 ? 2 : query.period;
    // A period owns nine columns, the first serving when no valid seat is chosen; seat 3 in period
    // 2 reads column 21.
    const int c0 = 9 * period;
    std::vector<int> columns;
    for (const int seat : query.seats)
        if (ValidSeat(seat)) columns.push_back(c0 + seat);
    if (columns.empty()) columns.push_back(c0);

    RollTotalsFigures f;
    // Event code 0 holds the number of rolls, the divisor of the percentages.
    for (const int column : columns) f.rolls += g.RollEventCounts(column, 0);
    f.totalText = FormatNumber(static_cast<double>(f.rolls), kWhole);
    const double T = static_cast<double>(f.rolls);
    const auto rows = RollTotalsRows(query.mode);
    const bool faces = query.mode == 3;
    f.rows.reserve(rows.size());
    double highest = 0;
    for (const RollTotalsRow& row : rows) {
        RollTotalsRowFigures r;
        r.code = row.code;
        r.label = std::string(row.label);
        for (const int column : columns) r.count += g.RollEventCounts(column, row.code);
        r.actual = T != 0 ? r.count / T * 100.0 : 0.0;
        r.probable = RollEventProbability(row.code, query.skewed);
        highest = std::max(highest, r.actual);
        if (query.probBars) highest = std::max(highest, r.probable);
        f.rows.push_back(std::move(r));
    }
    f.barHighest = BarScaleTop(highest);
    for (std::size_t i = 0; i < f.rows.size(); ++i) {
        RollTotalsRowFigures& r = f.rows[i];
        r.probPct = FormatRounded(r.probable, 2);
        r.expected = r.probable * 0.01 * T;
        r.probRolls = FormatRounded(r.expected, 2);
        r.actualPct = FormatRounded(r.actual, 2);
        r.rolls = FormatNumber(r.count, kWhole);
        r.since = period == 2 || period == 4
                      ? FormatNumber(static_cast<double>(g.RollsSinceEvent(r.code)), kWhole)
                      : "---";
        // A row without expected rolls is left out, which avoids dividing by zero and keeps it out
        // of the degrees of freedom. With 25 rolls against 20 expected the contribution is 25 / 20
        // = 1.25.
        if (query.chiSquare && r.expected > 0) {
            const double d = r.count - r.expected;
            const double c = RoundedContribution(d * d / r.expected);
            r.chi = ChiSquareText(c);
            // In mode 3 the first six rows are die 1, so the two dice are tested apart.
            ChiSquareFigures& chi = faces && i < 6 ? f.die1 : f.main;
            chi.statistic += c;
            chi.rows += 1;
        }
    }
    return f;
}

}  // namespace kv
