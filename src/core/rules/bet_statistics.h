// Counting decided bets per seat, bet and statistics period.
#pragma once

#include "runtime/money.h"

namespace kv {

// Records one decision of the bet (amount before the decision, rounded payoff) in the
// seat's current-hand, current-session and all-sessions columns of BetDecidedStats,
// BetWonStats and BetLostStats, and totals the Come bets that moved to their number.
// A payoff of 0 records nothing.
void AccumulateBetResults(int seat, int bet, Money amount, Money payoff);

}  // namespace kv
