// Rounding a bet change so that the bet pays in whole table units (or whole checks).
#pragma once

#include "runtime/money.h"

namespace kv {

// Rewrites AcceptedChange for the bet of the seat so that the new total is a whole
// multiple of the bet's payoff unit, within MinAllowedAmount and MaxAllowedAmount,
// and adds its notes to MsgText (never in Hyper-Drive). Called by ChangeBet. True when it
// has noted that it cannot adjust the bet ("Unable to auto-adjust bet for proper odds
// payoff."), a note the limit notice shows as it stands.
bool AutoAdjustBetForOdds(int seat, int bet);

// True when the total already fits the bet's payoff unit (or the bet has none).
bool FitsPayoffUnit(int bet, Money total);
// True when AutoAdjustBetForOdds leaves a change that brings the bet to `total` as it is,
// whatever the seat's mode: the bet comes down to 0 (or below), or the total already fits
// the bet's payoff unit. Inline: most changes of a roll take a bet down.
inline bool AdjustingLeavesTotal(int bet, Money total) {
    return total <= Money() || FitsPayoffUnit(bet, total);
}

}  // namespace kv
