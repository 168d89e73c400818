// Changing the amount of a bet under the rules of craps, the table's limits and the
// seat's bankroll. Every change of a bet goes through the one routine, by one of its
// entries:
// - ChangeBet: the bet operations (bet_operations.h: placing a bet, which every window,
//   key and script placing takes, taking it down, re-checking it, setting it to its
//   maximum, moving it through two changes) and the settling's changes other than the
//   two below, none of which has checked the seat and the bet;
// - ChangeCheckedBet and ReplaceCheckedBet: the auto-bet scripts, which have checked both;
// - TakeDownCheckedBet (change_bet_checks.h) and PutBackCheckedBet (inline, in
//   change_bet_shortcuts.h): the settling of a decided bet, which takes it down or puts
//   it back;
// - MoveCheckedBetWhole (change_bet_shortcuts.h): the move of a Come or Don't Come bet to
//   its number under Hyper-Drive, which else takes the bet down and places it anew.
// Each change of bet 1 to 93 goes through the shortcuts of Hyper-Drive
// (ChangeWithShortcuts, in change_bet_shortcuts.h), which make it at once where every
// step lets it through and otherwise hand it to the rules (ChangeCheckedBetByRules, in
// change_bet.cpp).
#pragma once

#include <string>

#include "ports/message_port.h"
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

// Message kinds of the bet routines: the option word and the notice bit that lets
// them show.
inline constexpr int kRuleRefusalOptions =
    MsgFlags::OK | MsgFlags::IconStop |
    MsgFlags::HideActionsNotAllowed;  // OK, stop icon, Hide "Actions not allowed"
inline constexpr int kLimitNoticeOptions =
    MsgFlags::OK | MsgFlags::HideLimitsReached;  // OK, Hide "Betting limits reached"
inline constexpr int kChargeNoticeOptions =
    MsgFlags::OK | MsgFlags::HideChargesAndChange;  // OK, Hide "Charges and/or change"
inline constexpr int kNotifyActions = 1;
inline constexpr int kNotifyLimits = 2;
inline constexpr int kNotifyCharges = 4;

// Shows text as a modal message when the notice bit is on and Hyper-Drive is off;
// InputAmount keeps its value across the box.
void ShowBetMessage(int notifyBit, const std::string& text, const std::string& title, int helpId,
                    int options);
// The bet's title in messages: its name and " Bet", or "CheckStack #n" for rows 100
// to 199.
std::string BetTitle(int bet);

}  // namespace kv
