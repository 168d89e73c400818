// Small checks the change routine and its shortcuts share with the come-bet move of the
// bet operations: the check-stack limit, whole units and the bankroll check of a change
// that leaves the table as it is. Inline, as they run at almost every bet change.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/change_bet.h"
#include "runtime/money.h"
#include "state/game_state.h"

namespace kv::change_bet_detail {

// The largest check stack.
inline constexpr Money kStackLimit = kCheckStackLimit;

inline bool IsComeOnNumber(int bet) { return bet >= 19 && bet <= 24; }

// Whether the amount is a whole number of a unit above 0 (a whole unit, the commonest,
// divides by a constant).
inline bool InWholeUnits(Money amount, Money unit) {
    const std::int64_t u = unit.Raw();
    return (u == Money::kScale ? amount.Raw() % Money::kScale : amount.Raw() % u) == 0;
}

// Whether the bankroll check of the routine passes for a change that leaves what is on
// the seat's table as it is: no bankroll check (negative bankroll allowed) or a bankroll
// that covers the table now. `checked` tells which.
inline bool CoversTableNow(const GameState& g, std::size_t seat, bool& checked) {
    checked = g.AllowNegBankroll.v[seat] == 0;
    return !checked || !(g.TotalOnTable.v[seat] > g.Bankroll.v[seat]);
}

// What the bankroll check leaves when it passes: the up-front vig amounts it cleared.
inline void ClearCheckedVig(GameState& g, bool checked) {
    if (!checked) return;
    g.BuyVigAmount = Money();
    g.LayVigAmount = Money();
}

}  // namespace kv::change_bet_detail
