// What becomes of a bet after its decision: taken down, left up, pressed, parlayed,
// changed by a modifier or replaced, by the seat's rule or through the settle-bet
// window. Every routine acts on DecidedBet of the seat given (1 to 8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "rules/bet_groups.h"
#include "rules/change_bet.h"
#include "rules/change_bet_checks.h"
#include "rules/change_bet_shortcuts.h"
#include "runtime/money.h"
#include "state/game_state.h"

namespace kv {

// Entries called by ResolveBet.
void SettleWinningBet(int seat);
void SettleLosingBet(int seat);
void SettleReturnedBet(int seat);
namespace settle_bets_detail {

// The press unit last asked for inside a DeferredPressUnits scope and not yet worked out.
struct PendingPressUnit {
    bool allowed = false;  // inside a scope begun under Hyper-Drive, with work that cannot fail
    bool pending = false;
    int bet = 0;
    Money amount, minimum;
};
inline PendingPressUnit pendingPress;

// Zero exactly for a small amount (below): several amounts are tested together by or-ing these.
inline std::uint64_t BeyondSmall(Money m) {
    return (static_cast<std::uint64_t>(m.Raw()) + (std::uint64_t{1} << 31)) >> 32;
}

// An amount whose product with another such amount fits in 64 bits.
inline bool SmallAmount(Money m) { return BeyondSmall(m) == 0; }

// Sets PressUnit from the bet's amount and minimum unit.
void PressUnitFor(int bet, Money amount, Money minimum);

}  // namespace settle_bets_detail

namespace settle_bets_detail {

// Sets PressUnit from the bet's amount and minimum unit, or notes them for later.
[[gnu::always_inline]] inline void AskForPressUnit(int bet, Money amount, Money minimum) {
    // Working the unit out can fail only through a product of a check and the minimum
    // unit; with small values it cannot, so it may wait.
    if (pendingPress.allowed && SmallAmount(minimum)) {
        pendingPress.pending = true;
        pendingPress.bet = bet;
        pendingPress.amount = amount;
        pendingPress.minimum = minimum;
        return;
    }
    pendingPress.pending = false;
    PressUnitFor(bet, amount, minimum);
}

// FindPressUnit for a seat of 0 to 8 and a bet of 0 to 100, which the caller has made
// sure of: the amounts are read without the checks.
[[gnu::always_inline]] inline void FindPressUnitOf(const GameState& g, std::size_t seat,
                                                   std::size_t bet) {
    AskForPressUnit(static_cast<int>(bet), g.BetAmount.At(seat, bet),
                    g.Payoffs.At(MinimumUnit, bet));
}

// The settling of a decided bet, for a seat of 1 to 8 and its decided bet of 1 to 93
// (DecidedBet), which the caller has made sure of, and the game state in use, which the
// caller holds. Its rare parts are out of line.
enum class SettleColumn { Win, Loss, Returned };
Money ReleaseHeldVig(int seat, int bet);  // a Lay or Buy bet's held vig given back
void PlayWinSound(bool wait);             // the win sound when one is chosen and sound is on
void FillLoserRowsIfStaked(int seat);
void AskForWinningBet(int seat);
void AskForLosingBet(int seat);
void AfterSameBet(int seat);  // away from Hyper-Drive: the stack redrawn, a change told
// Runs the option of a rule (1 to 7) from the column that applies; rules 2 to 7 only
// take the bet down when it may not stay up.
void SettleByRule(int seat, int bet, int rule, SettleColumn column);

void RestackTakenDown(int seat);  // away from Hyper-Drive: the stack redrawn

// SettleNoBet: the bet taken down whole.
[[gnu::always_inline]] inline void TakeDownOf(GameState& g, int seat, int bet) {
    TakeDownCheckedBet(g, seat, bet);
    if (g.HyperDriveActive == 0) RestackTakenDown(seat);
    g.TakeBetDown = 0;
}

[[gnu::always_inline]] inline void SameBetOf(GameState& g, int seat, int bet) {
    g.InputAmount = Money();
    PutBackCheckedBet(g, seat, bet);
    if (g.HyperDriveActive == 0) AfterSameBet(seat);
}

// SettleByRule, with Same Bet, the rule most bets are kept up by, and taking the bet
// down (the rule itself, or any rule of 2 to 7 when the bet may not stay up) inline.
[[gnu::always_inline]] inline void SettleByRuleOf(GameState& g, int seat, int bet, int rule,
                                                  SettleColumn column) {
    const bool takeDown = g.TakeBetDown != 0;
    if (rule == 2 && !takeDown) {
        SameBetOf(g, seat, bet);
        return;
    }
    if (rule == 1 || (takeDown && rule >= 2 && rule <= 7)) {
        TakeDownOf(g, seat, bet);
        return;
    }
    SettleByRule(seat, bet, rule, column);
}

// The seat's rule of the column run; the rule Manual (0) asks through the settle-bet
// window, and counts as "take it down" in Hyper-Drive.
[[gnu::always_inline]] inline void SettleByRuleOrAsk(GameState& g, int seat, int bet, int rule,
                                                     SettleColumn column, void (*ask)(int)) {
    if (rule == 0) {
        if (g.HyperDriveActive == 0) {
            ask(seat);
            return;
        }
        rule = 1;
    }
    SettleByRuleOf(g, seat, bet, rule, column);
}

// SettleWinningBet past its checks; with askPress, the press unit is asked for first,
// as a decision does.
[[gnu::always_inline]] inline void SettleWonBetOf(GameState& g, int seat, int bet,
                                                  bool askPress = false) {
    const std::size_t s = static_cast<std::size_t>(seat);
    const bool manual = g.HandleWinningBets.v[s] == 0;
    if (g.HyperDriveActive == 0) PlayWinSound(!manual);
    if (IsVigBet(static_cast<std::size_t>(bet))) [[unlikely]]
        g.PayoffRounded += ReleaseHeldVig(seat, bet);
    // Neither the sound nor the vig given back touches what the unit is worked out from.
    if (askPress) FindPressUnitOf(g, s, static_cast<std::size_t>(bet));
    SettleByRuleOrAsk(g, seat, bet, g.HandleWinningBets.v[s], SettleColumn::Win, AskForWinningBet);
}

// SettleLosingBet past its checks.
[[gnu::always_inline]] inline void SettleLostBetOf(GameState& g, int seat, int bet) {
    const std::size_t s = static_cast<std::size_t>(seat);
    if (g.HyperDriveActive == 0 && g.HandleLosingBets.v[s] == 0) FillLoserRowsIfStaked(seat);
    if (IsVigBet(static_cast<std::size_t>(bet))) [[unlikely]]
        ReleaseHeldVig(seat, bet);
    FindPressUnitOf(g, s, static_cast<std::size_t>(bet));
    SettleByRuleOrAsk(g, seat, bet, g.HandleLosingBets.v[s], SettleColumn::Loss, AskForLosingBet);
}

}  // namespace settle_bets_detail

// Sets PressUnit for the bet of the seat. Inline: every decided bet asks for it.
inline void FindPressUnit(int seat, int bet) {
    const GameState& g = gs();
    const Money minimum = bet >= 0 && bet <= 100 ? g.Payoffs(MinimumUnit, bet) : Money();
    const Money amount =
        seat >= 0 && seat <= 8 && bet >= 0 && bet <= 200
            ? g.BetAmount.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(bet))
            : Money();
    settle_bets_detail::AskForPressUnit(bet, amount, minimum);
}

// While one lives (around a roll's decisions), a press unit asked for under Hyper-Drive
// is worked out only when PressUnit is next read here or when the scope ends, so that of
// a roll's many decisions only the one whose unit is used, or the last, does the work.
// Only where the work cannot fail (checks and minimum units small enough that no product
// overflows); off with the roll's shortcuts.
class DeferredPressUnits {
public:
    DeferredPressUnits();
    ~DeferredPressUnits();
    DeferredPressUnits(const DeferredPressUnits&) = delete;
    DeferredPressUnits& operator=(const DeferredPressUnits&) = delete;
};

// The option routines (also the settle-bet window's buttons). `option` is a settle
// option 5 to 12 naming the modifier of the seat to use.
void SettleNoBet(int seat);
void SettleSameBet(int seat);
void SettleBetRemainder(int seat);
void SettlePressOneUnit(int seat);
void SettlePressDouble(int seat);
void SettleParlay(int seat);
void SettleSameBetModified(int seat, int option);
void SettleBetAmount(int seat, int option);

}  // namespace kv
