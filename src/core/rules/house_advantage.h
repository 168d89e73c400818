// The figures of a bet: what a unit bet is worth per roll and per decision, how many
// rolls a decision takes, and the spread of the result.
//
// Figured from the settings as they stand at the call (payoff tables, vig rules, bar
// number, CountZeroOutcomes, and true dice or the loaded-dice table by
// ProbMatrixActive); nothing is kept between calls. Expected values and standard
// deviations are per unit bet and rounded to six decimal places: an EVPerDecision of
// -0.014141 is a house advantage of 1.4141 %.
#pragma once

namespace kv {

struct BetFigures {
    double EVPerRoll = 0;
    double EVPerDecision = 0;
    double RollsPerDecision = 0;
    double SDPerRoll = 0;
    double SDPerDecision = 0;
};

// The figures of bet 1 to 93. The five outputs are set to 0 first, so a call that ends
// early never leaves another bet's figures in them. A fault (a payoff row staked 0, a
// loaded-dice table under which a formula divides by a chance of 0, a result that is not
// a finite number, a bet number outside 0 to 100) gives five zeros and writes
// LastErrorText (" occurred at: Figure Advantage"); nothing is shown and nothing raised.
void FigureAdvantage(int Bet, double& EVPerRoll, double& EVPerDecision, double& RollsPerDecision,
                     double& SDPerRoll, double& SDPerDecision);
BetFigures FigureAdvantage(int Bet);

}  // namespace kv
