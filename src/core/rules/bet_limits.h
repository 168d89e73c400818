// Bet limits, odds limits, vig and bet units. Results are left in the game state
// (MaxAllowedAmount, OddsMultiple, BuyVigAmount, LayVigAmount, Payoffs MinimumUnit).
#pragma once

#include "runtime/money.h"

namespace kv {

// The largest amount the bet of the seat may reach; also left in MaxAllowedAmount.
// A payoff that would make a formula divide by zero or by a divisor at or below zero
// gives 0, with the error recorded in LastErrorText.
Money MaxBetAllowed(int seat, int bet);
// The odds maximum for the flat amount; result in MaxAllowedAmount.
void MaxOddsAllowed(int oddsBet, Money flat, Money payA, Money payB);
Money RoundUpToMultiple(Money amount, Money step);
void ComputeBuyVig(int bet, Money amount);
void ComputeLayVig(int bet, Money amount);
// The smallest bet, a whole number of units, whose payoff is a whole number of units,
// for every bet 1 to 93. The search stops after kBetUnitSearchLimit units and then
// keeps one unit.
void ComputeBetUnits();
inline constexpr int kBetUnitSearchLimit = 100000;

}  // namespace kv
