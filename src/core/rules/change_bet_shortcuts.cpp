#include "rules/change_bet_shortcuts.h"

#include <cstddef>
#include <utility>

#include "rules/bet_groups.h"
#include "rules/bet_limits.h"
#include "rules/change_bet_checks.h"
#include "rules/craps_change_rules.h"
#include "runtime/scoped_value.h"
#include "state/game_state.h"

namespace kv {
namespace {

using namespace change_bet_detail;

enum class Request { TakeDownWhole, Raise };

// Whether every step of the routine lets the request for the bet (at b) through as asked,
// with what is on the seat's table changed by `tableChange`; what the steps write on the
// way is what the routine writes the same first (LimitsLetThrough).
//
// Passed over: the units of a whole take-down (the routine rounds minus the bet away from
// zero and then holds it at minus the bet); the notes, none of which is kept under
// Hyper-Drive.
template <Request kind>
[[gnu::always_inline]] inline bool GoesThroughAsAsked(GameState& g, int seat, int bet, Money b,
                                                      Money request, Money tableChange) {
    static_assert(decltype(g.ContractBetAmount)::dim0() > 8 &&
                  decltype(g.ContractBetAmount)::dim1() > 93);
    if (WithinReach(request) != request) return false;
    if (kind == Request::Raise && RoundToUnits(request, g.ChipDenomination.v[1]) != request)
        return false;
    if (NotBelowZero(request, b) != request) return false;
    const Money c = std::as_const(g).ContractBetAmount.At(static_cast<std::size_t>(seat),
                                                          static_cast<std::size_t>(bet));
    if (CrapsRule(g, seat, bet, b, request, c).outcome != Outcome::Continue) return false;
    // A whole take-down brings the bet to 0.
    return LimitsLetThrough(g, seat, bet, kind == Request::TakeDownWhole ? Money() : b + request,
                            tableChange);
}

// The change of bet 1 to 93 of seat 1 to 8 at b, as asked where it goes through (the
// request is in AcceptedChange, set by the caller), otherwise through the routine.
template <Request kind>
[[gnu::always_inline]] inline void ChangeAsAskedOrByRules(GameState& g, int seat, int bet,
                                                          Money b) {
    const Money request = g.AcceptedChange;
    if (!GoesThroughAsAsked<kind>(g, seat, bet, b, request, request))
        return ChangeCheckedBetByRules(g, seat, bet);
    Apply(g, seat, bet);
}

// MoveCheckedBetWhole of the Come bet (45) to its number or the Don't Come bet (48) to
// 7 to 12, which the caller has made sure of; inline there, where the rows are known.
template <int fromBet>
[[gnu::always_inline]] inline bool MoveWholeTo(GameState& g, int seat, int toBet) {
    // Seat 1 to 8 (the caller checked it) and the two rows lie inside the table.
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 48);
    const GameState& reads = g;  // reads leave the marks of the bet rows alone
    const auto s = static_cast<std::size_t>(seat);
    const Money amount = reads.BetAmount.At(s, static_cast<std::size_t>(fromBet));
    const Money held = reads.BetAmount.At(s, static_cast<std::size_t>(toBet));
    // The table unit above 0: the maximum of the come bet's row and of the number's row is
    // then the same, the table's maximum floored to the unit.
    if (!(amount > Money()) || !(g.ChipDenomination.v[1] > Money())) return false;
    static_assert([] {
        for (int bet = 1; bet <= 93; ++bet)
            if ((IsDontComeOnNumber(bet) || IsComeOnNumber(bet) || bet == kCome ||
                 bet == kDontCome) &&
                (!detail::kHeldToTableMaximum[static_cast<std::size_t>(bet)] || HoldsVig(bet)))
                return false;
        return true;
    }());
    // The come bet taken down whole, then placed on its number as a moving come bet. Where
    // the placing goes through as asked, so does the taking down, whose steps are passed
    // over: the reach of minus the amount is the reach of the amount; no rule of craps
    // holds a Come or Don't Come bet that comes down; a bet at 0 is within its minimum,
    // within the maximum the placing meets (n is not below 0 there) and leaves adjusting
    // alone; and with no vig on either row, a bankroll that covers the table with the bet
    // on its number covers it with the bet down. The limits and the up-front vig amounts
    // the taking down writes, the placing writes the same after it.
    {
        const Restore<Flag> moving(g.MovingComeBet, -1);
        if (!GoesThroughAsAsked<Request::Raise>(g, seat, toBet, held, amount, Money()))
            return false;
    }
    g.AcceptedChange = -amount;
    Apply(g, seat, fromBet);
    g.AcceptedChange = amount;
    Apply(g, seat, toBet);
    return true;
}

}  // namespace

[[gnu::noinline]] void change_bet_detail::PutBackOrByRules(GameState& g, int seat, int bet) {
    PutBackCheckedBet(g, seat, bet);
}

[[gnu::noinline]] void change_bet_detail::TakeDownWholeOrByRules(GameState& g, int seat, int bet,
                                                                 Money b) {
    ChangeAsAskedOrByRules<Request::TakeDownWhole>(g, seat, bet, b);
}

[[gnu::noinline]] void change_bet_detail::RaiseOrByRules(GameState& g, int seat, int bet, Money b) {
    ChangeAsAskedOrByRules<Request::Raise>(g, seat, bet, b);
}

bool MoveCheckedBetWhole(GameState& g, int seat, int fromBet, int toBet) {
    if (g.HyperDriveActive == 0 || !RollFastPathsOn()) return false;
    if (fromBet == kCome && IsComeOnNumber(toBet)) return MoveWholeTo<kCome>(g, seat, toBet);
    if (fromBet == kDontCome && IsDontComeOnNumber(toBet))
        return MoveWholeTo<kDontCome>(g, seat, toBet);
    return false;
}

}  // namespace kv
