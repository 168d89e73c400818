// The odds of the proposition bets that take more than one roll: All Small (84),
// All Tall (85), Make All (86), Sharp Shooter (91), Ride The Line (92) and Fire (93).
//
// Each routine reads the dice (true dice, or the combination weights of the loaded-dice
// table while ProbMatrixActive is set) and, for the last three, the bet's payoff table.
// Every argument is an output; a routine keeps nothing between calls.
//
// An arithmetic fault (a division by zero, a result that is no longer a finite number)
// raises a RunTimeError, which FigureAdvantage catches; outputs written before the
// fault keep their values.
#pragma once

#include <array>

namespace kv {

// The "all" bets: the bet wins when every total of its set comes before a seven.
// RollsPerDecision is the expected number of rolls until the bet is decided.
void FigureAllSmallOdds(double& WinProbability, double& LoseProbability, double& RollsPerDecision);
void FigureAllTallOdds(double& WinProbability, double& LoseProbability, double& RollsPerDecision);
void FigureMakeAllOdds(double& WinProbability, double& LoseProbability, double& RollsPerDecision);

// The hand bets and Fire: the five figures of FigureAdvantage, in its order. A
// decision is one shooter's hand; RollsPerDecision is the hand's expected length.
void FigureSharpShooterOdds(double& EVPerRoll, double& EVPerDecision, double& RollsPerDecision,
                            double& SDPerRoll, double& SDPerDecision);
void FigureRideTheLineOdds(double& EVPerRoll, double& EVPerDecision, double& RollsPerDecision,
                           double& SDPerRoll, double& SDPerDecision);
// With the loaded-dice table, a table that gives no point any weight, or under which
// every point cycle is made (no seven-out), ends the routine without writing anything.
void FigureFireOdds(double& EVPerRoll, double& EVPerDecision, double& RollsPerDecision,
                    double& SDPerRoll, double& SDPerDecision);

// P(t) for t = 2 to 12 (entries 0 and 1 are 0) as these routines take them: true dice,
// or the sums of each total's combination weights of the loaded-dice table.
std::array<double, 13> MultiRollTotalProbabilities();

// The probability that exactly n different points (n = 0 to 6) are made before the
// seven-out, as the Fire bet pays; false (and nothing written) where FigureFireOdds
// ends early.
bool FireDistribution(std::array<double, 7>& F);

}  // namespace kv
