// Small checks the change routine and its shortcuts share with the come-bet move of the
// bet operations and the settlement: the check-stack limit, whole units, the bankroll
// check of a change that leaves the table as it is, and the commonest put-back. Inline,
// as they run at almost every bet change.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "rules/bet_limits.h"
#include "rules/change_bet.h"
#include "runtime/money.h"
#include "runtime/roll_fast_paths.h"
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

// What the change routine's shortcuts need to know of a bet, in one byte: whether it may
// take them at all (no vig: neither a Buy nor a Lay bet, nor below 7), whether the
// table's maximum alone holds it, and whether the proposition minimum applies.
enum : std::uint8_t { kTakesShortcuts = 1, kTableMaximumAlone = 2, kPropMinimum = 4 };
constexpr std::array<std::uint8_t, 94> kBetKinds = [] {
    std::array<std::uint8_t, 94> kinds{};
    for (int bet = 1; bet <= 93; ++bet) {
        const auto k = static_cast<std::size_t>(bet);
        std::uint8_t kind = 0;
        if (bet >= 7 && !(bet >= 37 && bet <= 42)) kind |= kTakesShortcuts;
        if (detail::kHeldToTableMaximum[k]) kind |= kTableMaximumAlone;
        if (bet > 51) kind |= kPropMinimum;
        kinds[k] = kind;
    }
    return kinds;
}();

// Whether the shortcuts may take the bet as one the table's maximum alone holds: such a
// bet, with a table unit of 1 (which floors the maximum without a division) and no
// automatic adjusting for the seat.
inline bool HeldToTableMaximumAlone(const GameState& g, std::size_t seat, unsigned kind) {
    return (kind & kTableMaximumAlone) != 0 && g.ChipDenomination.v[1].Raw() == Money::kScale &&
           g.AutoAdjustBetAmounts.v[seat] <= 0;
}

// A bet above 0 held to the table's maximum alone (above) put back at the amount it has
// under Hyper-Drive: true, having written what the change routine writes (the minimum,
// the maximum and the up-front vig amounts the bankroll check clears), when the routine
// would leave the bet, the table and the bankroll as they are: the bet is not below its
// contract amount nor the minimum, the bankroll (where it is checked) covers the table,
// and the bet is within the table's maximum. False, having written nothing the routine
// does not write the same first, when the routine must run.
[[gnu::always_inline]] inline bool PutBackAtTableMaximum(GameState& g, std::size_t s, std::size_t k, unsigned kind,
                                                        Money b) {
    const GameState& reads = g;  // reads leave the marks of the bet rows alone
    const Money minimum = (kind & kPropMinimum) != 0 ? g.MinPlacardPropBet : g.MinPlacardBet;
    bool checked = false;
    if (b < reads.ContractBetAmount.At(s, k) || b < minimum || !CoversTableNow(g, s, checked)) [[unlikely]]
        return false;
    // MaxBetAllowed of a bet held to the table's maximum.
    g.MinAllowedAmount = minimum;
    const Money tableMax = g.MaxPlacardBet.Floor();
    g.MaxAllowedAmount = tableMax;
    if (b > tableMax) [[unlikely]]
        return false;
    ClearCheckedVig(g, checked);
    return true;
}

}  // namespace kv::change_bet_detail

namespace kv {

// ChangeBet of a zero request (the bet put back at the amount it has, as Same Bet
// does) of bet 1 to 93 of seat 1 to 8, for a caller that has checked both, set
// InputAmount to 0 and holds the game state in use. The commonest put-back, of a bet
// above 0 held to the table's maximum alone, is decided here without a call.
void PutBackCheckedBetInFull(GameState& g, int seat, int bet);
// ChangeBet of minus the bet's amount (the bet taken down whole, as a decided bet that
// comes down is), left in InputAmount, for a caller that has checked the seat (1 to 8)
// and the bet (1 to 93) and holds the game state in use.
void TakeDownCheckedBet(GameState& g, int seat, int bet);
[[gnu::always_inline]] inline void PutBackCheckedBet(GameState& g, int seat, int bet) {
    using namespace change_bet_detail;
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 93 &&
                  decltype(g.ContractBetAmount)::dim0() > 8 && decltype(g.ContractBetAmount)::dim1() > 93);
    g.AcceptedChange = Money();
    const auto s = static_cast<std::size_t>(seat), k = static_cast<std::size_t>(bet);
    const unsigned kind = kBetKinds[k];
    if (g.HyperDriveActive != 0 && RollFastPathsOn() && (kind & kTakesShortcuts) != 0 &&
        HeldToTableMaximumAlone(g, s, kind)) {
        const Money b = std::as_const(g).BetAmount.At(s, k);
        if (b > Money() && PutBackAtTableMaximum(g, s, k, kind, b)) return;
    }
    PutBackCheckedBetInFull(g, seat, bet);
}

}  // namespace kv
