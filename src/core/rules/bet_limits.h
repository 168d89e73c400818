// Bet limits, odds limits, vig and bet units. Results are left in the game state
// (MaxAllowedAmount, OddsMultiple, BuyVigAmount, LayVigAmount, Payoffs MinimumUnit).
#pragma once

#include <array>
#include <cstddef>

#include "rules/bet_groups.h"
#include "runtime/money.h"
#include "state/game_state.h"

namespace kv {

namespace detail {

// The bets held to the table's maximum alone: no odds, lay, proposition or
// special-bet limit applies to them.
inline constexpr std::array<bool, 94> kHeldToTableMaximum = [] {
    std::array<bool, 94> plain{};
    for (int bet = 1; bet <= 93; ++bet)
        plain[static_cast<std::size_t>(bet)] =
            !(bet <= kLayBets.last() || IsDontComeOdds(bet) || IsComeOdds(bet) ||
              bet == kPassLineOdds || bet == kDontPassOdds ||
              (bet >= kHard4 && bet <= kSevenPointSeven) || bet >= kSharpShooter);
    return plain;
}();

// The maximum of every other bet, and of any bet while the unit is not above 0, for a
// caller that has left the table's maximum, floored to the table unit, in
// MaxAllowedAmount (the unit and the maximum are read again from the settings).
Money MaxBetAllowedWorkedOut(GameState& g, int seat, int bet);

// The Come odds maximum (bet 25 to 30) of the seat when one is kept for its inputs, the
// table unit above 0: the multiple chosen and the maximum left in MaxAllowedAmount, as
// MaxBetAllowed leaves them. False, having chosen the multiple alone, when it must be
// worked out.
bool KeptComeOddsMaximum(GameState& g, int seat, int bet);

}  // namespace detail

// MaxBetAllowed (below) for a caller that has the table's maximum floored to the table
// unit (ChipDenomination 1) already.
[[gnu::always_inline]] inline Money MaxBetAllowedWithin(GameState& g, int seat, int bet,
                                                        Money tableMax, Money unit) {
    g.MaxAllowedAmount = tableMax;
    if (bet >= 1 && bet <= 93 && detail::kHeldToTableMaximum[static_cast<std::size_t>(bet)] &&
        unit > Money())
        return tableMax;
    return detail::MaxBetAllowedWorkedOut(g, seat, bet);
}
// The largest amount the bet of the seat may reach; also left in MaxAllowedAmount.
// A payoff that would make a formula divide by zero or by a divisor at or below zero
// gives 0, with the error recorded in LastErrorText. Inline, as most bets of a roll
// have the table's maximum alone, already floored to a positive unit; `g` is the game
// state, for a caller that holds it.
[[gnu::always_inline]] inline Money MaxBetAllowed(GameState& g, int seat, int bet) {
    const Money unit = g.ChipDenomination.v[1];
    return MaxBetAllowedWithin(g, seat, bet, g.MaxPlacardBet.FloorToUnit(unit), unit);
}
[[gnu::always_inline]] inline Money MaxBetAllowed(int seat, int bet) {
    return MaxBetAllowed(gs(), seat, bet);
}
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
