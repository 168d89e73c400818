// Rounding a bet change so that the bet pays in whole table units (or whole checks).
#pragma once

namespace kv {

// Rewrites AcceptedChange for the bet of the seat so that the new total is a whole
// multiple of the bet's payoff unit, within MinAllowedAmount and MaxAllowedAmount,
// and adds its notes to MsgText (never in Hyper-Drive). Called by ChangeBet.
void AutoAdjustBetForOdds(int seat, int bet);

}  // namespace kv
