#include "rules/change_bet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "ports/ports.h"
#include "rules/auto_adjust.h"
#include "rules/bet_limits.h"
#include "rules/change_bet_checks.h"
#include "rules/working_bets.h"
#include "runtime/number_format.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "ui/show_message.h"

namespace kv {
namespace {

using namespace change_bet_detail;

constexpr char kCr = '\r';
const std::string kPutTail = std::string("\r\r(Unless you check \"Allow Put Bets\" on the ") +
                             "Configuration screen.)";
const std::string kComeOutTail = " bet unless the shooter is on a come-out roll.";
const std::string kStartedTail = " bet after the shooter has started a hand.";

enum class Outcome { Continue, Refused, HoldToContract, RecheckToContract };

// The sentence of a refusal, composed from the bet only when it is shown.
using Sentence = std::string (*)(int bet);

// Sixteen bytes, so that a rule is returned in registers.
struct Rule {
    Outcome outcome = Outcome::Continue;
    int help = 0;
    Sentence sentence = nullptr;  // none: no message
};
static_assert(sizeof(Rule) == 16);

bool HyperDrive() { return gs().HyperDriveActive != 0; }

const std::string& Name(int bet) { return gs().BetNames(bet); }

// The change brought to a whole number of units, away from zero; a change in units stays
// as it is without a call.
[[gnu::noinline]] Money RoundAwayToUnits(Money change, Money unit) {
    const std::int64_t u = unit.Raw();
    std::int64_t q = u == Money::kScale ? change.Raw() / Money::kScale : change.Raw() / u;  // toward zero
    if (change > Money()) q += 1;
    else q -= 1;
    return unit * q;
}
inline Money RoundToUnits(Money change, Money unit) {
    if (unit <= Money() || InWholeUnits(change, unit)) return change;
    return RoundAwayToUnits(change, unit);
}

[[gnu::always_inline]] inline Rule RaiseRule(const GameState& g, int seat, int bet, Money n, Money c) {
    // The settings each case reads are read there, so that no case holds them all.
    const bool pointOn = g.Point != 0;
    const auto put = [&g] { return g.AllowPutBets != 0; };
    const auto moving = [&g] { return g.MovingComeBet != 0; };
    const auto hold = [](Sentence s, int help) { return Rule{Outcome::HoldToContract, help, s}; };
    const auto refuse = [](Sentence s, int help) { return Rule{Outcome::Refused, help, s}; };
    switch (bet) {
        case 43:
            if (pointOn && n < c)
                return hold([](int b) { return "You may not decrease or remove a " + Name(b) + " bet while a point is established."; }, 250);
            if (pointOn && !put())
                return hold([](int) { return "You may not make or increase a Pass Line bet while a point is established." + kPutTail; }, 510);
            return {};
        case 45:
            if (!pointOn) return refuse([](int) -> std::string { return "You may not make a Come bet until a point is established."; }, 45);
            return {};
        case 46:
            if (pointOn && n > c)
                return hold([](int) -> std::string { return "You may not make or increase a Don't Pass bet while a point is established."; }, 46);
            return {};
        case 48:
            if (!pointOn) return refuse([](int) -> std::string { return "You may not make a Don't Come bet until a point is established."; }, 48);
            return {};
        case 44:
            if (g.BetAmount(seat, 43).IsZero() || !pointOn)
                return refuse([](int) -> std::string { return "You may not make a Pass Line Odds bet unless you also have a Pass Line bet and a point is established."; }, 43);
            return {};
        case 47:
            if (g.BetAmount(seat, 46).IsZero() || !pointOn)
                return refuse([](int) -> std::string { return "You may not make a Don't Pass Odds bet unless you also have a Don't Pass bet and a point is established."; }, 46);
            return {};
        case 84:
            if ((g.SmallTallRolled & 0x7C) != 0 && n > c)
                return hold([](int b) { return "You may not make or increase an " + Name(b) + " bet while any small numbers are marked."; }, 510);
            return {};
        case 85:
            if ((g.SmallTallRolled & 0x1F00) != 0 && n > c)
                return hold([](int b) { return "You may not make or increase an " + Name(b) + " bet while any tall numbers are marked."; }, 510);
            return {};
        case 86:
            if (g.SmallTallRolled > 0 && n > c)
                return hold([](int b) { return "You may not make or increase a " + Name(b) + " bet while any numbers are marked."; }, 510);
            return {};
        case 87:
            if (g.RollsWithoutSeven > 0 && n > c)
                return hold([](int b) { return "You may not make or increase a " + Name(b) + " bet if the count is in progress."; }, 510);
            return {};
        case 88:
            if (pointOn && n > c) return hold([](int b) { return "You may not make or increase a " + Name(b) + kComeOutTail; }, 510);
            return {};
        case 89:
            if (pointOn && n < c)
                return hold([](int b) { return "You may not decrease or remove a " + Name(b) + " bet while a point is established."; }, 250);
            if (pointOn && n > c) return hold([](int b) { return "You may not make or increase a " + Name(b) + kComeOutTail; }, 510);
            return {};
        case 91:
        case 92:
            if (g.RollEventCounts(0, 0) > 0 && n > c)
                return hold([](int b) { return "You may not make or increase a " + Name(b) + kStartedTail; }, 510);
            return {};
        case 93:
            if (g.RollEventCounts(0, 0) > 0 && n > c)
                return hold([](int) -> std::string { return "You may not make or increase a Fire bet after the shooter has started a hand."; }, 510);
            return {};
        default: break;
    }
    if (IsComeOnNumber(bet) && !moving()) {
        if (n < c) return hold([](int) -> std::string { return "You may not decrease or remove a Come bet which is established on a point."; }, 250);
        if (!put())
            return hold([](int) { return "You may not make or increase a Come bet directly on a point number." + kPutTail; }, 510);
        return {};
    }
    if (bet >= 7 && bet <= 12 && !moving() && n > c)
        return hold([](int) -> std::string { return "You may not make or increase a Don't Come bet directly on a point number."; }, 48);
    if ((bet >= 25 && bet <= 30) || (bet >= 13 && bet <= 18)) {
        if (g.BetAmount(seat, bet - 6).IsZero())
            return refuse([](int b) { return "You may not make a " + Name(b) + " bet until you've established a " + Name(b - 6) + " bet."; },
                          bet >= 25 ? 45 : 48);
    }
    return {};
}

[[gnu::always_inline]] inline Rule ReductionRule(const GameState& g, int bet, Money b, Money n, Money c) {
    const bool pointOn = g.Point != 0;
    if (bet == 43) {
        if (!pointOn) return {};
    } else if (!IsComeOnNumber(bet) && bet != 89) {
        return {};
    }
    // The sentence is composed only for a refusal that shows it.
    const Sentence sentence = [](int bet) -> std::string {
        if (bet == 43) return "You may not decrease or remove a Pass Line bet while a point is established.";
        if (IsComeOnNumber(bet)) return "You may not decrease or remove a Come bet which is established on a point.";
        return "You may not decrease or remove a " + Name(bet) + " bet which is established on a point.";
    };
    if (b == c) return {Outcome::Refused, 250, sentence};
    if (n < c) return {Outcome::HoldToContract, 0, nullptr};
    return {};
}

Rule RecheckRule(const GameState& g, int bet, Money b, Money c) {
    if (g.Point == 0 || !(b < c)) return {};
    if (bet == 43)
        return {Outcome::RecheckToContract, 250,
                [](int) -> std::string { return "You may not decrease or remove your Pass Line bet while a point is established."; }};
    if (IsComeOnNumber(bet))
        return {Outcome::RecheckToContract, 250,
                [](int) -> std::string { return "You may not decrease or remove a Come bet which is established on a point."; }};
    if (bet == 89)
        return {Outcome::RecheckToContract, 250,
                [](int b) { return "You may not decrease or remove a " + Name(b) + " bet which is established on a point."; }};
    return {};
}

// The refusal's sentence is composed only when the box will show it: not in Hyper-Drive
// and not with the notice turned off. An empty sentence shows nothing.
template <typename Compose>
void ShowRuleRefusal(int seat, int bet, Compose&& compose, int help) {
    if (HyperDrive() || (gs().NotifyFlags & kNotifyActions) == 0) return;
    const std::string sentence = compose();
    if (sentence.empty()) return;
    ShowBetMessage(kNotifyActions, gs().PlayerNames(seat) + "," + kCr + kCr + sentence, BetTitle(bet), help,
                   kRuleRefusalOptions);
}

void ShowRuleRefusal(int seat, int bet, const Rule& rule) {
    if (rule.sentence == nullptr) return;
    ShowRuleRefusal(seat, bet, [&] { return rule.sentence(bet); }, rule.help);
}

void ShowLimitNotice(int bet, const std::string& text) {
    ShowBetMessage(kNotifyLimits, text, BetTitle(bet), 130, kLimitNoticeOptions);
}

// Hyper-Drive shows no notice, so the text is neither composed nor kept there.
[[gnu::noinline]] void KeepMsgText(GameState& g, std::string_view text) { g.MsgText = text; }
inline void SetMsgText(GameState& g, std::string_view text) {
    if (g.HyperDriveActive == 0) KeepMsgText(g, text);
}
template <typename Compose>
void SetMsgTextFrom(GameState& g, Compose&& compose) {
    if (g.HyperDriveActive == 0) g.MsgText = compose();
}

// The vig of a Buy or Lay bet follows its new amount.
[[gnu::noinline]] void UpdateHeldVig(int seat, int bet) {
    const bool buy = bet >= 37 && bet <= 42;
    GameState& g = gs();
    Money& held = buy ? g.BuyBetVig(seat, bet - 36) : g.LayBetVig(seat, bet);
    const bool upFront = (buy ? g.BuyVigUpFront : g.LayVigUpFront) != 0;
    const Money old = held;
    const Money amount = std::as_const(g).BetAmount(seat, bet);
    Money now;
    if (buy) {
        ComputeBuyVig(bet, amount);
        now = g.BuyVigAmount;
    } else {
        ComputeLayVig(bet, amount);
        now = g.LayVigAmount;
    }
    held = now;
    if (upFront) g.TotalOnTable(seat) = g.TotalOnTable(seat) - old + now;
    if (now == old || HyperDrive()) return;
    if (!(now > Money()) && !upFront) return;
    std::string text = (upFront ? "Total vig charge $" : "If you win, the vig charge will be $") +
                       FormatNumberWithCommas(now);
    if (old > Money()) {
        if (now.IsZero() && upFront) text = "Vig charge returned $" + FormatNumberWithCommas(old);
        else if (now > old) text = "Vig increased by $" + FormatNumberWithCommas(now - old) + kCr + kCr + text;
        else if (now > Money()) text = "Vig decreased by $" + FormatNumberWithCommas(old - now) + kCr + kCr + text;
    }
    ShowBetMessage(kNotifyCharges, text, BetTitle(bet), buy ? 225 : 1, kChargeNoticeOptions);
}

// Other bets hold no vig and return without a call.
inline void UpdateVig(int seat, int bet) {
    if ((bet >= 37 && bet <= 42) || (bet >= 1 && bet <= 6)) UpdateHeldVig(seat, bet);
}

// A stack held at the largest or smallest value: the change that reaches it, and the
// notice outside Hyper-Drive. Out of line, as it seldom runs.
[[gnu::noinline]] void HoldStackAtLimit(int seat, int bet, Money b) {
    GameState& g = gs();
    const bool low = g.AcceptedChange < Money();
    g.AcceptedChange = low ? -kStackLimit - b : kStackLimit - b;
    if (HyperDrive()) return;
    const std::string note = low ? "The minimum CheckStack value is: $" + FormatNumberWithCommas(-kStackLimit)
                                 : "The maximum CheckStack value is: $" + FormatNumberWithCommas(kStackLimit);
    SetMsgText(g, note);
    ShowLimitNotice(bet, g.PlayerNames(seat) + "," + kCr + kCr + note + kCr +
                             (g.AcceptedChange.IsZero() ? "which is already stacked." : "which is being stacked."));
}

[[gnu::noinline]] void RefreshStackWindows() {
    ports().Windows().RefreshAll("frmBetResults");
    ports().Windows().RefreshAll("frmCheckStacks");
}

// Seat 1 to 8 and row 100 to 199, as ChangeBet checked, lie inside the table.
Money& CheckStack(GameState& g, int seat, int bet) {
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 199);
    return g.BetAmount.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(bet));
}

// The sum of a stack and a change, checked for overflow: a request near the end of the
// Money range must not wrap. False when it wraps or leaves the stack's range.
inline bool StackSumWithin(Money b, Money change, std::int64_t& sum) {
    return !__builtin_add_overflow(b.Raw(), change.Raw(), &sum) && sum <= kStackLimit.Raw() &&
           sum >= -kStackLimit.Raw();
}

[[gnu::noinline]] void ChangeCheckStackWithNotes(GameState& g, int seat, int bet) {
    Money& stack = CheckStack(g, seat, bet);
    const Money b = stack;
    SetMsgText(g, "");
    g.MaxAllowedAmount = kStackLimit;
    std::int64_t sum = 0;
    if (!StackSumWithin(b, g.AcceptedChange, sum)) HoldStackAtLimit(seat, bet, b);
    stack = b + g.AcceptedChange;
    if (g.HyperDriveActive == 0) RefreshStackWindows();
}

// Under Hyper-Drive no note is kept and no window refreshed, so a change that keeps the
// stack within its range is the sum alone; the rest goes on above.
[[gnu::noinline]] void ChangeCheckStack(GameState& g, int seat, int bet) {
    std::int64_t sum = 0;
    if (g.HyperDriveActive == 0 || !StackSumWithin(CheckStack(g, seat, bet), g.AcceptedChange, sum))
        return ChangeCheckStackWithNotes(g, seat, bet);
    g.MaxAllowedAmount = kStackLimit;
    CheckStack(g, seat, bet) = Money::FromRaw(sum);
}

[[gnu::noinline]] void RefreshBetResults() { ports().Windows().RefreshAll("frmBetResults"); }

// The accepted change made to bet 1 to 93 of seat 1 to 8 (every caller has checked both,
// so they index the tables directly). The shortcuts of Hyper-Drive write what it writes
// for the changes they make.
void Apply(GameState& g, int seat, int bet) {
    const auto s = static_cast<std::size_t>(seat);
    Money& amount = g.BetAmount.At(s, static_cast<std::size_t>(bet));
    const Money now = amount + g.AcceptedChange;
    amount = now;
    g.TotalOnTable.v[s] += g.AcceptedChange;
    if (now.IsZero()) RestoreCheckedBetWorking(g, seat, bet);
    UpdateVig(seat, bet);
    if (g.HyperDriveActive == 0) RefreshBetResults();
}

// The vig that charging up front would hold for the bet at amount n.
Money UpFrontVig(GameState& g, int bet, Money n) {
    g.BuyVigAmount = Money();
    g.LayVigAmount = Money();
    // Only a Buy bet has a buy vig and only a Lay bet a lay vig.
    if (bet >= 37 && bet <= 42 && g.BuyVigUpFront != 0) ComputeBuyVig(bet, n);
    if (bet >= 1 && bet <= 6 && g.LayVigUpFront != 0) ComputeLayVig(bet, n);
    return g.BuyVigAmount + g.LayVigAmount;
}

// A bet put back at the amount it has (a zero request, as Same Bet makes) under
// Hyper-Drive, where nothing is shown or refreshed. The routine below then leaves the
// bet, the table and the bankroll as they are whenever:
// - the bet has no vig (no Buy or Lay bet), stands at or above 0 and not below its
//   contract amount (the contract rule holds it there);
// - above 0 it is within the table's minimum; it is within the table's maximum, and
//   within the seat's bankroll (no negative bankroll: what is on the table is covered);
// - with automatic adjusting, it already pays in whole units.
// What the routine writes on its way is written here the same: AcceptedChange 0 (set
// by the caller), MinAllowedAmount, MaxAllowedAmount and what working it out leaves, and
// the up-front vig amounts cleared by the bankroll check; a bet at 0 (a script clearing a
// bet that is already down) is applied as the routine applies it, restoring its working
// state. Returns false, having written nothing the routine does not write first, when the
// routine must run.
//
// The commonest case, a bet above 0 held to the table's maximum alone without automatic
// adjusting, is decided in PutBackOrChange without a call; the rest goes on here.
[[gnu::always_inline]] inline bool PutBackWorkedOut(GameState& g, int seat, int bet, Money b, Money minimum, bool checked) {
    if (g.AutoAdjustBetAmounts.v[static_cast<std::size_t>(seat)] > 0 && !FitsPayoffUnit(bet, b)) return false;
    // The maximum last, as working it out writes: the routine writes the same before it
    // reads it, so running it after a refusal here changes nothing.
    g.MinAllowedAmount = minimum;
    if (b > MaxBetAllowed(g, seat, bet)) return false;
    ClearCheckedVig(g, checked);
    if (b.IsZero()) Apply(g, seat, bet);
    return true;
}

void ChangeByRules(GameState& g, int seat, int bet);

[[gnu::noinline]] void PutBackWorkedOutOrChange(GameState& g, int seat, int bet, Money b, Money minimum,
                                                bool checked) {
    if (PutBackWorkedOut(g, seat, bet, b, minimum, checked)) return;
    ChangeByRules(g, seat, bet);
}

// A bet above 0 taken down whole (a request of minus its amount, as a decided bet that
// comes down or a script clearing a bet makes) under Hyper-Drive. The routine below then
// takes it down as asked whenever:
// - the bet has no vig (no Buy or Lay bet) and lies within the check-stack limit (no
//   request is held there, and the change is its whole amount in any unit);
// - no contract rule holds it (ReductionRule lets it go);
// - its maximum is not below 0 (nothing to hold it to), and the bankroll, where it is
//   checked, covers what stays on the table.
// Automatic adjusting leaves a bet going to 0 alone. What the routine writes on its way is
// written here the same: AcceptedChange (set by the caller), MinAllowedAmount,
// MaxAllowedAmount and what working it out leaves, the up-front vig amounts cleared by
// the bankroll check, then the change applied. Returns false when the routine must run,
// having written nothing it does not write the same first.
//
// The shortcuts below come in two forms: `tableMaximumAlone` true for a bet that the
// table's maximum alone holds, with a table unit of 1 and no automatic adjusting (the
// maximum is the table's floored, without a call), false for any other bet of no vig.
template <bool tableMaximumAlone>
[[gnu::always_inline]] inline Money ShortcutMaximum(GameState& g, int seat, int bet) {
    if constexpr (tableMaximumAlone) {
        const Money tableMax = g.MaxPlacardBet.Floor();
        g.MaxAllowedAmount = tableMax;
        return tableMax;
    } else {
        return MaxBetAllowed(g, seat, bet);
    }
}

template <bool tableMaximumAlone>
[[gnu::always_inline]] inline bool TakeDownWhole(GameState& g, int seat, int bet, Money b) {
    if (b > kStackLimit) return false;
    const auto s = static_cast<std::size_t>(seat);
    const Money c = std::as_const(g).ContractBetAmount.At(s, static_cast<std::size_t>(bet));
    if (ReductionRule(g, bet, b, Money(), c).outcome != Outcome::Continue) return false;
    g.MinAllowedAmount = bet <= 51 ? g.MinPlacardBet : g.MinPlacardPropBet;
    if (ShortcutMaximum<tableMaximumAlone>(g, seat, bet) < Money()) return false;
    const bool checked = g.AllowNegBankroll.v[s] == 0;
    if (checked && g.TotalOnTable.v[s] + g.AcceptedChange > g.Bankroll.v[s]) return false;
    ClearCheckedVig(g, checked);
    // Applying the change of minus the amount, under Hyper-Drive: the bet at 0, its
    // working state restored, the seat's total less the amount.
    g.BetAmount.At(s, static_cast<std::size_t>(bet)) = Money();
    g.TotalOnTable.v[s] += g.AcceptedChange;
    RestoreCheckedBetWorking(g, seat, bet);
    return true;
}

template <bool tableMaximumAlone>
[[gnu::noinline]] void TakeDownWholeOrChange(GameState& g, int seat, int bet, Money b) {
    if (TakeDownWhole<tableMaximumAlone>(g, seat, bet, b)) return;
    ChangeByRules(g, seat, bet);
}

// A bet of no vig raised (from 0, as a script placing a bet does) by a request in whole
// units within the check-stack limit under Hyper-Drive. The routine below then raises it
// as asked whenever no rule of craps holds or refuses the raise (RaiseRule lets it go),
// the new amount lies within the bet's minimum and maximum, pays in whole units where
// adjusting is on, and the bankroll, where it is checked, covers the table with it. What
// the routine writes on its way is written here the same: AcceptedChange (set by the
// caller), MinAllowedAmount, MaxAllowedAmount and what working it out leaves, the
// up-front vig amounts cleared by the bankroll check, then the change applied. Returns
// false when the routine must run, having written nothing it does not write the same
// first.
template <bool tableMaximumAlone>
[[gnu::always_inline]] inline bool PlaceWhole(GameState& g, int seat, int bet, Money b) {
    const Money request = g.InputAmount;
    // The table-maximum form is taken with a unit of 1 only.
    const Money unit = tableMaximumAlone ? Money::FromRaw(Money::kScale) : g.ChipDenomination.v[1];
    if (b < Money() || b > kStackLimit || request > kStackLimit || (unit > Money() && !InWholeUnits(request, unit)))
        return false;
    const auto s = static_cast<std::size_t>(seat);
    const Money n = b + request;
    const Money c = std::as_const(g).ContractBetAmount.At(s, static_cast<std::size_t>(bet));
    if (RaiseRule(g, seat, bet, n, c).outcome != Outcome::Continue) return false;
    const Money minimum = bet <= 51 ? g.MinPlacardBet : g.MinPlacardPropBet;
    if (n < minimum) return false;
    g.MinAllowedAmount = minimum;
    if (n > ShortcutMaximum<tableMaximumAlone>(g, seat, bet)) return false;
    if (!tableMaximumAlone && g.AutoAdjustBetAmounts.v[s] > 0 && !FitsPayoffUnit(bet, n)) return false;
    const bool checked = g.AllowNegBankroll.v[s] == 0;
    ClearCheckedVig(g, checked);
    if (checked && g.TotalOnTable.v[s] + request > g.Bankroll.v[s]) return false;
    // Applying the change (the request) under Hyper-Drive: the bet raised to n, above 0,
    // and the seat's total by the request.
    g.BetAmount.At(s, static_cast<std::size_t>(bet)) = n;
    g.TotalOnTable.v[s] += request;
    return true;
}

template <bool tableMaximumAlone>
[[gnu::noinline]] void PlaceWholeOrChange(GameState& g, int seat, int bet, Money b) {
    if (PlaceWhole<tableMaximumAlone>(g, seat, bet, b)) return;
    ChangeByRules(g, seat, bet);
}

// A bet put back (a zero request) that is not above 0, not held to the table's maximum
// alone, or with a table unit other than 1 or automatic adjusting on: the checks of the
// put-back in full, then the routine where one fails.
[[gnu::noinline]] void PutBackCheckedOrChange(GameState& g, int seat, int bet) {
    const auto s = static_cast<std::size_t>(seat), k = static_cast<std::size_t>(bet);
    const GameState& reads = g;  // reads leave the marks of the bet rows alone
    const Money b = reads.BetAmount.At(s, k);
    if (b < Money() || b < reads.ContractBetAmount.At(s, k)) return ChangeByRules(g, seat, bet);
    const Money minimum = (kBetKinds[k] & kPropMinimum) != 0 ? g.MinPlacardPropBet : g.MinPlacardBet;
    if (b > Money() && b < minimum) return ChangeByRules(g, seat, bet);
    bool checked = false;
    if (!CoversTableNow(g, s, checked)) return ChangeByRules(g, seat, bet);
    PutBackWorkedOutOrChange(g, seat, bet, b, minimum, checked);
}

// A bet at 0 held to the table's maximum alone (a table unit of 1, no automatic
// adjusting) put back at 0, as a script clearing a bet that is already down does: the
// checks of the put-back in full for a bet at 0 (no minimum to meet), then what applying
// the zero change does, as the routine does. AcceptedChange is 0 (set by the caller).
[[gnu::noinline]] void PutBackZeroOrChange(GameState& g, int seat, int bet) {
    const auto s = static_cast<std::size_t>(seat), k = static_cast<std::size_t>(bet);
    bool checked = false;
    if (std::as_const(g).ContractBetAmount.At(s, k) > Money() || !CoversTableNow(g, s, checked))
        return ChangeByRules(g, seat, bet);
    // MaxBetAllowed of a bet held to the table's maximum.
    g.MinAllowedAmount = (kBetKinds[k] & kPropMinimum) != 0 ? g.MinPlacardPropBet : g.MinPlacardBet;
    const Money tableMax = g.MaxPlacardBet.Floor();
    g.MaxAllowedAmount = tableMax;
    if (tableMax < Money()) return ChangeByRules(g, seat, bet);
    ClearCheckedVig(g, checked);
    // Applying the zero change leaves the bet at 0 and the seat's total as they are, and
    // restores the bet's working state.
    RestoreCheckedBetWorking(g, seat, bet);
}

// The change of bet 1 to 93 of seat 1 to 8: a bet put back unchanged, taken down whole or
// raised whole (above), or the full routine. Every call is the last thing done, so the put-back saves
// no registers.
// `known`: the bet's amount where the caller knows it (a bet it has just set to 0);
// `zeroRequest`: the caller asks for a change of 0 (InputAmount is 0).
template <bool zeroRequest = false>
[[gnu::always_inline]] inline void PutBackOrChange(GameState& g, int seat, int bet, std::optional<Money> known = {}) {
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 93 &&
                  decltype(g.ContractBetAmount)::dim0() > 8 && decltype(g.ContractBetAmount)::dim1() > 93);
    const auto s = static_cast<std::size_t>(seat), k = static_cast<std::size_t>(bet);
    const unsigned kind = kBetKinds[k];
    if (g.HyperDriveActive == 0 || !RollFastPathsOn() || (kind & kTakesShortcuts) == 0) [[unlikely]]
        return ChangeByRules(g, seat, bet);
    const GameState& reads = g;  // reads leave the marks of the bet rows alone
    const Money b = known ? *known : reads.BetAmount.At(s, k);
    // A bet held to the table's maximum alone, with a table unit of 1 (which floors the
    // maximum without a division) and no automatic adjusting: the commonest.
    const bool tableMaximumAlone = HeldToTableMaximumAlone(g, s, kind);
    if (!zeroRequest && !g.InputAmount.IsZero()) {
        if (b > Money() && g.InputAmount == -b)
            return tableMaximumAlone ? TakeDownWholeOrChange<true>(g, seat, bet, b)
                                     : TakeDownWholeOrChange<false>(g, seat, bet, b);
        if (g.InputAmount > Money())
            return tableMaximumAlone ? PlaceWholeOrChange<true>(g, seat, bet, b)
                                     : PlaceWholeOrChange<false>(g, seat, bet, b);
        return ChangeByRules(g, seat, bet);
    }
    if (!(b > Money()) || !tableMaximumAlone) [[unlikely]]
        return b.IsZero() && tableMaximumAlone ? PutBackZeroOrChange(g, seat, bet) : PutBackCheckedOrChange(g, seat, bet);
    if (!PutBackAtTableMaximum(g, s, k, kind, b)) [[unlikely]]
        return ChangeByRules(g, seat, bet);
}

}  // namespace

std::string BetTitle(int bet) {
    if (bet >= 100 && bet <= 199) return "CheckStack #" + std::to_string(bet - 100);
    return gs().BetNames(bet) + " Bet";
}

void ShowBetMessage(int notifyBit, const std::string& text, const std::string& title, int helpId,
                    int options) {
    GameState& g = gs();
    if (g.HyperDriveActive != 0 || (g.NotifyFlags & notifyBit) == 0) return;
    // These boxes have no input field; the request in InputAmount stays what the
    // caller asked for, as the bet routines read it again after showing them.
    const Money request = g.InputAmount;
    ShowMessage(text, title, helpId, options);
    g.InputAmount = request;
}

void ChangeBet(int seat, int bet) {
    GameState& g = gs();
    g.AcceptedChange = g.InputAmount;
    if (seat >= 1 && seat <= 8) {
        if (bet >= 1 && bet <= 93) return PutBackOrChange(g, seat, bet);
        if (bet >= 100 && bet <= 199) return ChangeCheckStack(g, seat, bet);
    }
    g.AcceptedChange = Money();
}

void ChangeCheckedBet(int seat, int bet) {
    GameState& g = gs();
    g.AcceptedChange = g.InputAmount;
    PutBackOrChange(g, seat, bet);
}

void PutBackCheckedBetInFull(GameState& g, int seat, int bet) { PutBackOrChange<true>(g, seat, bet); }

void TakeDownCheckedBet(GameState& g, int seat, int bet) {
    const Money b = std::as_const(g).BetAmount.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(bet));
    // Above 0 the negative is in range; otherwise it is checked.
    const Money request = b > Money() ? Money::FromRaw(-b.Raw()) : -b;
    g.InputAmount = request;
    g.AcceptedChange = request;
    PutBackOrChange(g, seat, bet, b);
}

void ReplaceCheckedBet(int seat, int bet, Money request) {
    GameState& g = gs();
    const auto s = static_cast<std::size_t>(seat), k = static_cast<std::size_t>(bet);
    g.TotalOnTable.v[s] -= std::as_const(g).BetAmount.At(s, k);
    g.BetAmount.At(s, k) = Money();
    g.InputAmount = request;
    g.AcceptedChange = request;
    PutBackOrChange(g, seat, bet, Money());
}

namespace {

// The change of bet 1 to 93 of seat 1 to 8 under the rules, the limits and the
// bankroll; out of line, so that a bet put back unchanged returns from a short routine.
[[gnu::noinline]] void ChangeByRules(GameState& g, int seat, int bet) {

    // A request beyond any bet's reach is held at the check-stack limit, so that the
    // sums below cannot overflow; every limit of a bet lies far inside it.
    const Money request = std::clamp(g.InputAmount, -kStackLimit, kStackLimit);
    g.AcceptedChange = request;
    const Money unit = g.ChipDenomination.v[1];
    // Seat 1 to 8 and bet 1 to 93, as ChangeBet checked, lie inside both tables.
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 93 &&
                  decltype(g.ContractBetAmount)::dim0() > 8 && decltype(g.ContractBetAmount)::dim1() > 93);
    const auto s = static_cast<std::size_t>(seat), k = static_cast<std::size_t>(bet);
    const Money b = std::as_const(g).BetAmount.At(s, k);
    const Money c = std::as_const(g).ContractBetAmount.At(s, k);
    const Money r = b + request;
    Money& change = g.AcceptedChange;

    // Units, and no bet below 0.
    change = RoundToUnits(change, unit);
    if (change < -b) change = -b;

    // The rules of craps.
    const Money n = b + change;
    Rule rule;
    if (change > Money()) rule = RaiseRule(g, seat, bet, n, c);
    else if (change < Money()) rule = ReductionRule(g, bet, b, n, c);
    else rule = RecheckRule(g, bet, b, c);
    switch (rule.outcome) {
        case Outcome::Refused:
            change = Money();
            ShowRuleRefusal(seat, bet, rule);
            return;
        case Outcome::HoldToContract:
            change = c - b;
            ShowRuleRefusal(seat, bet, rule);
            if (change.IsZero()) return;
            Apply(g, seat, bet);
            return;
        case Outcome::RecheckToContract:
            change = c - b;
            ShowRuleRefusal(seat, bet, rule);
            break;
        case Outcome::Continue: break;
    }

    // The minimum.
    SetMsgText(g, "");
    g.MinAllowedAmount = bet <= 51 ? g.MinPlacardBet : g.MinPlacardPropBet;
    const Money minimum = g.MinAllowedAmount;
    const auto minNote = [bet, minimum] {
        return "The minimum " + Name(bet) + " bet is $" + FormatNumberWithCommas(minimum);
    };
    if (r > Money() && r < g.MinAllowedAmount) {
        if (change > Money()) {
            change = g.MinAllowedAmount - b;
            SetMsgTextFrom(g, minNote);
        } else {
            change = -b;
        }
    }

    // The maximum.
    MaxBetAllowed(g, seat, bet);
    if (r > g.MaxAllowedAmount) {
        const Money maximum = g.MaxAllowedAmount;
        const auto maxNote = [bet, maximum] {
            return "The maximum " + Name(bet) + " bet is $" + FormatNumberWithCommas(maximum);
        };
        SetMsgTextFrom(g, maxNote);
        if ((bet == 43 || IsComeOnNumber(bet)) && c > g.MaxAllowedAmount) {
            change = c - b;
            ShowRuleRefusal(seat, bet,
                            [&] {
                                return maxNote() + kCr + kCr + "However, because the " + Name(bet) +
                                       " is a contract bet and you established it at $" + NumberText(c) +
                                       " before you recently lowered the maximum allowed on the Configuration "
                                       "screen, it must remain unchanged until it resolves.";
                            },
                            250);
            Apply(g, seat, bet);
            return;
        }
        change = std::min(change, g.MaxAllowedAmount - b);
    }
    // The notes so far, which adjusting to units may change; kept only where it runs
    // and the notes are shown.
    std::optional<std::string> limitNote;
    if (g.AutoAdjustBetAmounts.v[s] > 0) {
        if (g.HyperDriveActive == 0) limitNote = g.MsgText;
        AutoAdjustBetForOdds(seat, bet);
    }

    // The vig held up front before the change.
    Money oldVig;
    if (bet >= 37 && bet <= 42 && g.BuyVigUpFront != 0) oldVig = g.BuyBetVig(seat, bet - 36);
    if (bet >= 1 && bet <= 6 && g.LayVigUpFront != 0) oldVig = g.LayBetVig(seat, bet);

    // The bankroll.
    if (g.AllowNegBankroll.v[s] == 0) {
        const Money bankroll = g.Bankroll.v[s];
        const Money onTable = g.TotalOnTable.v[s];
        const auto need = [&] { return onTable + change + UpFrontVig(g, bet, b + change) - oldVig; };
        if (need() > bankroll) {
            // The most the money allows, as a whole number of units and never below 0.
            change = bankroll - onTable;
            if (unit > Money()) change = (b + change).FloorToUnit(unit) - b;
            if (change < -b) change = -b;
            while (unit > Money() && b + change > Money() && need() > bankroll) change -= unit;
            if (change < -b) change = -b;
            g.MaxAllowedAmount = b + change;
            if (limitNote) SetMsgText(g, *limitNote);
            if (g.AutoAdjustBetAmounts(seat) > 0) AutoAdjustBetForOdds(seat, bet);
            const Money now = b + change;
            if (now > Money() && now < g.MinAllowedAmount) {
                change = -b;
                SetMsgTextFrom(g, minNote);
            }
            if (g.HyperDriveActive == 0) {
                std::string text = g.PlayerNames(seat) + "," + kCr + kCr;
                if (!g.MsgText.empty()) text += g.MsgText + kCr;
                text += std::string("You don't have enough bankroll remaining to bet the full amount requested.") +
                        kCr + kCr + "Your options are: " + kCr;
                if (onTable - b > Money()) text += std::string("      - Bet less on other bets.") + kCr;
                text += std::string("      - Make a withdrawal from the ATM.") + kCr + "      - Allow negative bankroll.";
                ShowLimitNotice(bet, text);
            }
            Apply(g, seat, bet);
            return;
        }
    }

    // The limit notice.
    if (g.HyperDriveActive == 0 && !g.MsgText.empty()) {
        if (g.MsgText.find("Unable") != std::string::npos) {
            ShowLimitNotice(bet, g.MsgText);
        } else {
            ShowLimitNotice(bet,
                            g.PlayerNames(seat) + "," + kCr + kCr + g.MsgText + kCr +
                                (change.IsZero() ? "which is already bet." : "which is being bet."));
        }
    }
    Apply(g, seat, bet);
}

}  // namespace

}  // namespace kv
