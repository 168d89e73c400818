// Changing the amount of a bet under the rules of craps, the table's limits and the
// seat's bankroll. Every change of a bet, from any source, goes through ChangeBet.
#pragma once

#include <string>

#include "runtime/money.h"

namespace kv {

// Applies the allowed part of InputAmount to the bet (1 to 93, or check-stack row
// 100 to 199) of the seat and leaves that part in AcceptedChange (0 when nothing
// changed). Refusals and cuts are told through the message box while the matching
// notice is on and Hyper-Drive is off. A seat outside 1 to 8 or another bet number
// changes nothing.
void ChangeBet(int seat, int bet);
// ChangeBet of bet 1 to 93 of seat 1 to 8, for a caller that has checked both.
void ChangeCheckedBet(int seat, int bet);
// A bet set anew, as a script sets it: bet 1 to 93 of seat 1 to 8 (the caller checked
// both) taken off the table (its amount out of the seat's total, the bet at 0), then
// `request` left in InputAmount and changed through ChangeCheckedBet.
void ReplaceCheckedBet(int seat, int bet, Money request);

// The largest check stack, 99,999,999,999,999.9999 (and its negative the smallest).
inline constexpr Money kCheckStackLimit = Money::FromRaw(999'999'999'999'999'999LL);

// Under Hyper-Drive with the roll's shortcuts on: moves the whole Come bet (45) of the
// seat to its number (19 to 24), or the Don't Come bet (48) to 7 to 12, when taking it
// down and placing it on the number through ChangeBet, with MovingComeBet set, would both
// go as asked, and writes what those two changes write. Returns false, having written
// nothing the two changes do not write first, when they must run.
bool MoveBetWhole(int seat, int fromBet, int toBet);

// Message kinds of the bet routines: the option word and the notice bit that lets
// them show.
inline constexpr int kRuleRefusalOptions = 0x10201;  // OK, stop icon, Hide "Actions not allowed"
inline constexpr int kLimitNoticeOptions = 0x20001;  // OK, Hide "Betting limits reached"
inline constexpr int kChargeNoticeOptions = 0x40001; // OK, Hide "Charges and/or change"
inline constexpr int kNotifyActions = 1;
inline constexpr int kNotifyLimits = 2;
inline constexpr int kNotifyCharges = 4;

// Shows text as a modal message when the notice bit is on and Hyper-Drive is off;
// InputAmount keeps its value across the box.
void ShowBetMessage(int notifyBit, const std::string& text, const std::string& title,
                    int helpId, int options);
// The bet's title in messages: its name and " Bet", or "CheckStack #n" for rows 100
// to 199.
std::string BetTitle(int bet);

}  // namespace kv
