// Rounding a bet change so that the bet pays in whole table units (or whole checks).
#pragma once

#include "runtime/money.h"

namespace kv {

// Rewrites AcceptedChange for the bet of the seat so that the new total is a whole
// multiple of the bet's payoff unit, within MinAllowedAmount and MaxAllowedAmount,
// and adds its notes to MsgText (never in Hyper-Drive). Called by ChangeBet.
void AutoAdjustBetForOdds(int seat, int bet);

// True when the total already fits the bet's payoff unit (or the bet has none), so that
// AutoAdjustBetForOdds leaves the change as it is whatever the seat's mode.
bool FitsPayoffUnit(int bet, Money total);

}  // namespace kv
