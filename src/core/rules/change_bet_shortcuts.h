// The shortcuts of Hyper-Drive through the bet-change routine. Most changes of a roll
// leave a bet as asked: a bet put back at the amount it has (Same Bet), taken down whole (a
// decided bet that comes down), raised (a script placing a bet), or a Come or Don't Come
// bet moved whole to its number. Under Hyper-Drive with the roll's shortcuts on, such a
// change goes through the steps of the routine (change_bet_checks.h, and the rules of
// craps of craps_change_rules.h), in its order, with nothing to show; a step whose outcome
// the request decides is passed over. Where a step would change the request, the shortcut
// has written nothing that the routine does not write the same first, and the routine
// takes the change over. bench_roll's rolls (events log off, eight seats betting) take
// about 16,400 instructions each with the shortcuts and 23,100 without them
// (callgrind). tests/core/rules/test_change_bet_shortcuts.cpp makes each kind of change
// with the shortcuts on and off and compares all that the two leave.
//
// The routine's entries (change_bet.h) make their changes through ChangeWithShortcuts; the
// settling's put-back takes PutBackCheckedBet, the same for a zero request written out
// inline; bet_operations.cpp's move of a Come or Don't Come bet takes MoveCheckedBetWhole,
// which moves two bets at once.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "rules/bet_groups.h"
#include "rules/change_bet_checks.h"
#include "runtime/money.h"
#include "runtime/roll_fast_paths.h"
#include "state/game_state.h"

namespace kv {
namespace change_bet_detail {

// The steps after the rules of craps, for a change that brings the bet (1 to 93 of seat 1
// to 8) to n, with what is on the seat's table changed by `tableChange`: whether the
// minimum, the maximum, adjusting and the bankroll all let it through as asked. What they
// write on the way (MinAllowedAmount, MaxAllowedAmount and what working it out leaves, the
// up-front vig amounts of the bankroll check) is what the change routine writes the same
// before it reaches the step that stops a shortcut, so that the routine can take the
// change over from there.
[[gnu::always_inline]] inline bool LimitsLetThrough(GameState& g, int seat, int bet, Money n,
                                                    Money tableChange) {
    if (BelowMinimum(n, SetMinAllowed(g, bet))) return false;
    if (n > MaxBetAllowed(g, seat, bet)) return false;
    if (AdjustingMoves(g, seat, bet, n)) return false;
    return BankrollCovers(g, seat, bet, n, tableChange, HeldUpFrontVig(g, seat, bet));
}

// Whether every step of the change routine leaves the bet (at b) as it is when it is put
// back (a zero request): the reach and the units of 0 and the rules of a raise or a
// reduction do not apply, and no bet goes below 0 when it is not below 0 already.
[[gnu::always_inline]] inline bool PutBackLetsThrough(GameState& g, int seat, int bet, Money b) {
    static_assert(decltype(g.ContractBetAmount)::dim0() > 8 &&
                  decltype(g.ContractBetAmount)::dim1() > 93);
    if (b < Money()) return false;  // NotBelowZero changes a zero change only for a bet below 0
    const Money c = std::as_const(g).ContractBetAmount.At(static_cast<std::size_t>(seat),
                                                          static_cast<std::size_t>(bet));
    if (RecheckHoldsToContract(g, bet, b, c)) return false;
    return LimitsLetThrough(g, seat, bet, b, Money());
}

// Applying a zero change to a bet above 0 that holds no vig, under Hyper-Drive, leaves
// the bet, the seat's total, its working state and the windows as they are.
inline bool PutBackChangesNothing(int bet, Money b) { return b > Money() && !HoldsVig(bet); }

// A put-back, a whole take-down or a raise of bet 1 to 93 of seat 1 to 8 (at b), made as
// asked in AcceptedChange where every step lets it through, otherwise by the routine. Out
// of line, so that the entry saves no registers for them.
void PutBackOrByRules(GameState& g, int seat, int bet);
void TakeDownWholeOrByRules(GameState& g, int seat, int bet, Money b);
void RaiseOrByRules(GameState& g, int seat, int bet, Money b);

}  // namespace change_bet_detail

// ChangeBet of a zero request (the bet put back at the amount it has, as Same Bet does) of
// bet 1 to 93 of seat 1 to 8, for a caller that has checked both, set InputAmount to 0 and
// holds the game state in use: the shortcut of a put-back, or the routine. Inline: most
// bets that stay up after a roll are put back, and a put-back that every step lets
// through is decided here.
[[gnu::always_inline]] inline void PutBackCheckedBet(GameState& g, int seat, int bet) {
    using namespace change_bet_detail;
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 93);
    g.AcceptedChange = Money();
    if (g.HyperDriveActive != 0 && RollFastPathsOn()) {
        const Money b = std::as_const(g).BetAmount.At(static_cast<std::size_t>(seat),
                                                      static_cast<std::size_t>(bet));
        if (PutBackLetsThrough(g, seat, bet, b)) {
            if (PutBackChangesNothing(bet, b)) return;
            return ApplyAcceptedChange(g, seat, bet);
        }
    }
    ChangeCheckedBetByRules(g, seat, bet);
}

// The one entry of the shortcuts for a change of bet 1 to 93 of seat 1 to 8, for a caller
// that has checked both and set AcceptedChange and InputAmount to the request: under
// Hyper-Drive with the roll's shortcuts on, a put-back, a whole take-down or a raise made
// as asked where every step lets it through; otherwise, and for every other change, the
// routine (ChangeCheckedBetByRules). `known`: the bet's amount where the caller knows it
// (a bet it has just set to 0).
[[gnu::always_inline]] inline void ChangeWithShortcuts(GameState& g, int seat, int bet,
                                                       std::optional<Money> known = {}) {
    using namespace change_bet_detail;
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 93);
    if (g.HyperDriveActive == 0 || !RollFastPathsOn()) [[unlikely]]
        return ChangeCheckedBetByRules(g, seat, bet);
    const Money request = g.AcceptedChange;
    if (request.IsZero()) return PutBackOrByRules(g, seat, bet);
    const GameState& reads = g;  // reads leave the marks of the bet rows alone
    const Money b =
        known ? *known
              : reads.BetAmount.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(bet));
    if (b > Money() && request == -b) return TakeDownWholeOrByRules(g, seat, bet, b);
    if (request > Money()) return RaiseOrByRules(g, seat, bet, b);
    ChangeCheckedBetByRules(g, seat, bet);
}

// Under Hyper-Drive with the roll's shortcuts on: moves the whole Come bet (45) of seat 1
// to 8 (the caller checked it) to its number (19 to 24), or the Don't Come bet (48) to 7
// to 12, when taking it down and placing it on the number through ChangeBet, with
// MovingComeBet set, would both go as asked, and writes what those two changes write.
// Returns false, having written nothing the two changes do not write first, when they
// must run.
bool MoveCheckedBetWhole(GameState& g, int seat, int fromBet, int toBet);

}  // namespace kv
