// The steps of a bet change, each rule in one function, in the order the change routine
// takes them: the reach of a request, units, no bet below 0, the contract, the minimum,
// the maximum (MaxBetAllowed), adjusting for exact payoffs, the vig held up front and
// the bankroll; and applying the change. The change routine runs them all; its shortcuts
// (change_bet_shortcuts.h) run the same functions and pass over only a step whose outcome
// their request decides.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "rules/auto_adjust.h"
#include "rules/bet_groups.h"
#include "rules/bet_limits.h"
#include "rules/change_bet.h"
#include "rules/working_bets.h"
#include "runtime/money.h"
#include "state/game_state.h"

namespace kv::change_bet_detail {

// The largest check stack, beyond the reach of every bet's limits.
inline constexpr Money kStackLimit = kCheckStackLimit;

// The reach of a request: one beyond any bet's reach is held at the check-stack limit, so
// that the sums of the steps cannot overflow; every limit of a bet lies far inside it.
inline Money WithinReach(Money request) { return std::clamp(request, -kStackLimit, kStackLimit); }

// Units. Whether the amount is a whole number of a unit above 0 (a whole unit, the
// commonest, divides by a constant).
inline bool InWholeUnits(Money amount, Money unit) {
    const std::int64_t u = unit.Raw();
    return (u == Money::kScale ? amount.Raw() % Money::kScale : amount.Raw() % u) == 0;
}
inline Money RoundAwayToUnits(Money change, Money unit) {
    const std::int64_t u = unit.Raw();
    std::int64_t q =
        u == Money::kScale ? change.Raw() / Money::kScale : change.Raw() / u;  // toward zero
    if (change > Money())
        q += 1;
    else
        q -= 1;
    return unit * q;
}
// A change that is not a whole number of units is rounded away from zero to one; a change
// in units stays as it is without a call.
inline Money RoundToUnits(Money change, Money unit) {
    if (unit <= Money() || InWholeUnits(change, unit)) return change;
    return RoundAwayToUnits(change, unit);
}

// No bet below 0: a reduction larger than the bet takes it down to 0.
inline Money NotBelowZero(Money change, Money b) { return change < -b ? -b : change; }

// The contract on a re-check (a zero request): with a point on, a Pass Line, a Come bet on
// its number or a 7 Point 7 below its contract amount goes back up to it.
inline bool RecheckHoldsToContract(const GameState& g, int bet, Money b, Money c) {
    return b < c && g.Point != 0 &&
           (bet == kPassLine || IsComeOnNumber(bet) || bet == kSevenPointSeven);
}

// The minimum: the table's minimum for bets 1 to 51, the proposition minimum above,
// left in MinAllowedAmount.
inline Money SetMinAllowed(GameState& g, int bet) {
    g.MinAllowedAmount = bet <= kBig8 ? g.MinPlacardBet : g.MinPlacardPropBet;
    return g.MinAllowedAmount;
}
// Whether a bet asked to stand at r is held by the minimum.
inline bool BelowMinimum(Money r, Money minimum) { return r > Money() && r < minimum; }

// Adjusting for exact payoffs: whether it would move a change that brings the bet to
// `total` (the seat adjusts its bets, and the total does not pay exactly yet).
inline bool AdjustingMoves(const GameState& g, int seat, int bet, Money total) {
    return g.AutoAdjustBetAmounts.v[static_cast<std::size_t>(seat)] > 0 &&
           !AdjustingLeavesTotal(bet, total);
}

// The vig a Buy or Lay bet holds up front now (0 for every other bet, or where the vig is
// charged only on a win).
[[gnu::always_inline]] inline Money HeldUpFrontVig(const GameState& g, int seat, int bet) {
    if (!HoldsVig(bet)) return Money();  // most bets, at once
    if (IsBuyBet(bet) && g.BuyVigUpFront != 0) return g.BuyBetVig(seat, kBuyBets.Place(bet));
    if (IsLayBet(bet) && g.LayVigUpFront != 0) return g.LayBetVig(seat, bet);
    return Money();
}

// The vig that charging up front would hold for the bet at amount n, left in BuyVigAmount
// or LayVigAmount (both cleared first).
[[gnu::always_inline]] inline Money UpFrontVig(GameState& g, int bet, Money n) {
    g.BuyVigAmount = Money();
    g.LayVigAmount = Money();
    if (!HoldsVig(bet)) return Money();  // most bets, at once
    if (IsBuyBet(bet) && g.BuyVigUpFront != 0) ComputeBuyVig(bet, n);
    if (IsLayBet(bet) && g.LayVigUpFront != 0) ComputeLayVig(bet, n);
    return g.BuyVigAmount + g.LayVigAmount;
}

// The bankroll. What the seat needs for the bet at n: what is on its table changed by
// `tableChange`, with the up-front vig of n in place of the vig `oldVig` held now.
// A bet that holds no vig (most bets) needs what is on the table alone: its vig, held and
// up front, is 0, so the sums with it are left out (UpFrontVig's clearing stays).
[[gnu::always_inline]] inline Money Need(GameState& g, int seat, int bet, Money n,
                                         Money tableChange, Money oldVig) {
    const Money onTable = g.TotalOnTable.v[static_cast<std::size_t>(seat)] + tableChange;
    if (!HoldsVig(bet)) {
        UpFrontVig(g, bet, n);
        return onTable;
    }
    return onTable + UpFrontVig(g, bet, n) - oldVig;
}
// Whether the bankroll covers that need; a seat that may go below zero is not checked
// (and the vig amounts are then left alone).
[[gnu::always_inline]] inline bool BankrollCovers(GameState& g, int seat, int bet, Money n,
                                                  Money tableChange, Money oldVig) {
    const auto s = static_cast<std::size_t>(seat);
    return g.AllowNegBankroll.v[s] != 0 ||
           !(Need(g, seat, bet, n, tableChange, oldVig) > g.Bankroll.v[s]);
}

// Applying the accepted change to bet 1 to 93 of seat 1 to 8 (every caller has checked
// both, so they index the tables directly): the bet and the seat's total follow it, a bet
// at 0 has its working state put back to the standard, a Buy or Lay bet's vig follows its
// new amount (out of line: other bets hold no vig and return without a call), and outside
// Hyper-Drive the Bet Results windows are redrawn.
void UpdateHeldVig(int seat, int bet);
void RefreshBetResults();
[[gnu::always_inline]] inline void Apply(GameState& g, int seat, int bet) {
    const auto s = static_cast<std::size_t>(seat);
    Money& amount = g.BetAmount.At(s, static_cast<std::size_t>(bet));
    const Money now = amount + g.AcceptedChange;
    amount = now;
    g.TotalOnTable.v[s] += g.AcceptedChange;
    if (now.IsZero()) RestoreCheckedBetWorking(g, seat, bet);
    if (HoldsVig(bet)) UpdateHeldVig(seat, bet);
    if (g.HyperDriveActive == 0) RefreshBetResults();
}

// The change routine (the steps above with their cuts and notes), and applying the
// accepted change, for bet 1 to 93 of seat 1 to 8; out of line.
void ChangeCheckedBetByRules(GameState& g, int seat, int bet);
void ApplyAcceptedChange(GameState& g, int seat, int bet);

}  // namespace kv::change_bet_detail

namespace kv {

// A bet or check stack set anew starts from nothing: row `bet` (1 to 199) of seat 1 to 8,
// which the caller has checked, stands at 0, and a bet's amount leaves the seat's total.
[[gnu::always_inline]] inline void ClearForNewAmount(GameState& g, std::size_t seat,
                                                     std::size_t bet) {
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 199);
    if (bet <= 93) g.TotalOnTable.v[seat] -= std::as_const(g).BetAmount.At(seat, bet);
    g.BetAmount.At(seat, bet) = Money();
}
// What a change of check stack `bet` (100 to 199) of seat 1 to 8 leaves, for a caller that
// has checked both and brought the stack's new amount within its range: the stack's limit
// in MaxAllowedAmount and the stack at that amount.
[[gnu::always_inline]] inline void StackChanged(GameState& g, std::size_t seat, std::size_t bet,
                                                Money amount) {
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 199);
    g.MaxAllowedAmount = kCheckStackLimit;
    g.BetAmount.At(seat, bet) = amount;
}
// ChangeBet of minus the bet's amount (the bet taken down whole, as a decided bet that
// comes down is), left in InputAmount, for a caller that has checked the seat (1 to 8)
// and the bet (1 to 93) and holds the game state in use.
void TakeDownCheckedBet(GameState& g, int seat, int bet);

}  // namespace kv
