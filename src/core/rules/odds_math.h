// Checked arithmetic and dice facts shared by the bet figures, the multi-roll odds and
// the roll event probabilities.
//
// Floating division by zero, an invalid square root or a result that is no longer a
// finite number does not stop a C++ program, so these helpers look for them and raise
// the run-time error the game reports for each: "Division by zero" for x / 0,
// "Overflow" for 0 / 0 and for a result that is not finite, "Invalid procedure call"
// for the square root of a negative number.
#pragma once

#include <array>
#include <cstdlib>

#include "runtime/money.h"
#include "state/game_state.h"

namespace kv {

// a / b, raising instead of giving an infinite or undefined result.
double Quotient(double a, double b);
// The square root of a value that is not negative.
double Root(double value);
// The value itself when it is a finite number; raises Overflow otherwise.
double Finite(double value);

// Amount won per amount staked of one row of a payoff table (column 1 over column 3).
// A stake of 0 raises.
template <std::size_t Rows>
double PayoffRatio(const PayoffTable<Rows>& table, int row) {
    return Quotient(table(WonAmount, row).ToDouble(), table(StakeAmount, row).ToDouble());
}

// The points, in the order every figure takes them.
inline constexpr std::array<int, 6> kPoints = {4, 5, 6, 8, 9, 10};

// The number of ordered pairs of dice that make the total t (2 to 12).
constexpr int PairCount(int total) { return 6 - (total > 7 ? total - 7 : 7 - total); }
// The first die of the first pair of the total: pairs run with the first die rising.
constexpr int FirstDieOf(int total) { return total - 6 > 1 ? total - 6 : 1; }
// The loaded-dice table's column of the ordered pair (die1, die2); its row is total - 1.
constexpr int PairColumn(int die1, int die2) { return 2 + die1 - FirstDieOf(die1 + die2); }

// A weight of the loaded-dice table as a probability (the weights are hundred-thousandths).
inline double WeightProbability(std::int32_t weight) { return weight / 100000.0; }

}  // namespace kv
