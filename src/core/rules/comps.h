// What the casino gives back for a player's play: the comps of one statistics column.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/money.h"

namespace kv {

// Adds the comp bets decided in statistics column Column (seat + 9 x period, 0 to 44)
// to the running totals Wagered, Decisions, Rolls and TheoreticalResult (never
// cleared here), then figures CompValue and AverageActionTime from the totals by
// CompsBasis. A caller that wants one column sets the totals to 0 first; one that adds
// several columns sets them to 0 once.
//
// With CompsUseTrueProbs set the expected values are figured with true dice:
// ProbMatrixActive is switched off for the call and restored on every way out. Raises
// a RunTimeError for a column outside 0 to 44, a roll rate of 0 or an amount that
// overflows.
void ComputeComps(double& CompValue, Money& Wagered, std::int64_t& Decisions, std::int64_t& Rolls,
                  double& TheoreticalResult, Money& AverageActionTime, int Column);

// The expected value per decision of each bet, figured the first time a bet is asked
// for. A caller that adds several columns at once, with no setting changed between
// them, passes one of these to every call so that each bet is figured once.
class CompExpectedValues {
public:
    friend void ComputeComps(double&, Money&, std::int64_t&, std::int64_t&, double&, Money&, int,
                             CompExpectedValues&);

private:
    double PerDecision(int bet);
    std::array<double, 94> values_{};
    std::array<bool, 94> known_{};
};
void ComputeComps(double& CompValue, Money& Wagered, std::int64_t& Decisions, std::int64_t& Rolls,
                  double& TheoreticalResult, Money& AverageActionTime, int Column,
                  CompExpectedValues& values);

}  // namespace kv
