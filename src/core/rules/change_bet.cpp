#include "rules/change_bet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "ports/ports.h"
#include "rules/auto_adjust.h"
#include "rules/bet_groups.h"
#include "rules/bet_limits.h"
#include "rules/change_bet_checks.h"
#include "rules/working_bets.h"
#include "runtime/number_format.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/scoped_value.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/show_message.h"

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

[[gnu::always_inline]] inline Rule RaiseRule(const GameState& g, int seat, int bet, Money n, Money c) {
    // The settings each case reads are read there, so that no case holds them all.
    const bool pointOn = g.Point != 0;
    const auto put = [&g] { return g.AllowPutBets != 0; };
    const auto moving = [&g] { return g.MovingComeBet != 0; };
    const auto hold = [](Sentence s, int help) { return Rule{Outcome::HoldToContract, help, s}; };
    const auto refuse = [](Sentence s, int help) { return Rule{Outcome::Refused, help, s}; };
    switch (bet) {
        case kPassLine:
            if (pointOn && n < c)
                return hold([](int b) { return "You may not decrease or remove a " + Name(b) + " bet while a point is established."; }, 250);
            if (pointOn && !put())
                return hold([](int) { return "You may not make or increase a Pass Line bet while a point is established." + kPutTail; }, 510);
            return {};
        case kCome:
            if (!pointOn) return refuse([](int) -> std::string { return "You may not make a Come bet until a point is established."; }, 45);
            return {};
        case kDontPass:
            if (pointOn && n > c)
                return hold([](int) -> std::string { return "You may not make or increase a Don't Pass bet while a point is established."; }, 46);
            return {};
        case kDontCome:
            if (!pointOn) return refuse([](int) -> std::string { return "You may not make a Don't Come bet until a point is established."; }, 48);
            return {};
        case kPassLineOdds:
            if (g.BetAmount(seat, kPassLine).IsZero() || !pointOn)
                return refuse([](int) -> std::string { return "You may not make a Pass Line Odds bet unless you also have a Pass Line bet and a point is established."; }, 43);
            return {};
        case kDontPassOdds:
            if (g.BetAmount(seat, kDontPass).IsZero() || !pointOn)
                return refuse([](int) -> std::string { return "You may not make a Don't Pass Odds bet unless you also have a Don't Pass bet and a point is established."; }, 46);
            return {};
        case kAllSmall:
            if ((g.SmallTallRolled & 0x7C) != 0 && n > c)
                return hold([](int b) { return "You may not make or increase an " + Name(b) + " bet while any small numbers are marked."; }, 510);
            return {};
        case kAllTall:
            if ((g.SmallTallRolled & 0x1F00) != 0 && n > c)
                return hold([](int b) { return "You may not make or increase an " + Name(b) + " bet while any tall numbers are marked."; }, 510);
            return {};
        case kMakeAll:
            if (g.SmallTallRolled > 0 && n > c)
                return hold([](int b) { return "You may not make or increase a " + Name(b) + " bet while any numbers are marked."; }, 510);
            return {};
        case kFourRollsNo7:
            if (g.RollsWithoutSeven > 0 && n > c)
                return hold([](int b) { return "You may not make or increase a " + Name(b) + " bet if the count is in progress."; }, 510);
            return {};
        case kPoint7:
            if (pointOn && n > c) return hold([](int b) { return "You may not make or increase a " + Name(b) + kComeOutTail; }, 510);
            return {};
        case kSevenPointSeven:
            if (pointOn && n < c)
                return hold([](int b) { return "You may not decrease or remove a " + Name(b) + " bet while a point is established."; }, 250);
            if (pointOn && n > c) return hold([](int b) { return "You may not make or increase a " + Name(b) + kComeOutTail; }, 510);
            return {};
        case kSharpShooter:
        case kRideTheLine:
            if (g.RollEventCounts(0, 0) > 0 && n > c)
                return hold([](int b) { return "You may not make or increase a " + Name(b) + kStartedTail; }, 510);
            return {};
        case kFire:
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
    if (IsDontComeOnNumber(bet) && !moving() && n > c)
        return hold([](int) -> std::string { return "You may not make or increase a Don't Come bet directly on a point number."; }, 48);
    if (IsComeOdds(bet) || IsDontComeOdds(bet)) {
        if (g.BetAmount(seat, bet - 6).IsZero())
            return refuse([](int b) { return "You may not make a " + Name(b) + " bet until you've established a " + Name(b - 6) + " bet."; },
                          IsComeOdds(bet) ? 45 : 48);
    }
    return {};
}

[[gnu::always_inline]] inline Rule ReductionRule(const GameState& g, int bet, Money b, Money n, Money c) {
    const bool pointOn = g.Point != 0;
    if (bet == kPassLine) {
        if (!pointOn) return {};
    } else if (!IsComeOnNumber(bet) && bet != kSevenPointSeven) {
        return {};
    }
    // The sentence is composed only for a refusal that shows it.
    const Sentence sentence = [](int bet) -> std::string {
        if (bet == kPassLine) return "You may not decrease or remove a Pass Line bet while a point is established.";
        if (IsComeOnNumber(bet)) return "You may not decrease or remove a Come bet which is established on a point.";
        return "You may not decrease or remove a " + Name(bet) + " bet which is established on a point.";
    };
    if (b == c) return {Outcome::Refused, 250, sentence};
    if (n < c) return {Outcome::HoldToContract, 0, nullptr};
    return {};
}

Rule RecheckRule(const GameState& g, int bet, Money b, Money c) {
    if (!RecheckHoldsToContract(g, bet, b, c)) return {};
    if (bet == kPassLine)
        return {Outcome::RecheckToContract, 250,
                [](int) -> std::string { return "You may not decrease or remove your Pass Line bet while a point is established."; }};
    if (IsComeOnNumber(bet))
        return {Outcome::RecheckToContract, 250,
                [](int) -> std::string { return "You may not decrease or remove a Come bet which is established on a point."; }};
    return {Outcome::RecheckToContract, 250,
            [](int b) { return "You may not decrease or remove a " + Name(b) + " bet which is established on a point."; }};
}

// The rules of craps that the sign of the change picks: a raise, a reduction or a
// re-check.
[[gnu::always_inline]] inline Rule CrapsRule(const GameState& g, int seat, int bet, Money b, Money change, Money c) {
    const Money n = b + change;
    if (change > Money()) return RaiseRule(g, seat, bet, n, c);
    if (change < Money()) return ReductionRule(g, bet, b, n, c);
    return RecheckRule(g, bet, b, c);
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

// How the limit notice shows the note in MsgText: addressed to the player and followed by
// what is bet, or as it stands (the note that the bet cannot be adjusted for its payoff).
enum class LimitNoteForm { WithAmount, AsItStands };
void ShowLimitNote(const GameState& g, int seat, int bet, Money change, LimitNoteForm form) {
    if (form == LimitNoteForm::AsItStands) return ShowLimitNotice(bet, g.MsgText);
    ShowLimitNotice(bet, g.PlayerNames(seat) + "," + kCr + kCr + g.MsgText + kCr +
                             (change.IsZero() ? "which is already bet." : "which is being bet."));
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
    const bool buy = IsBuyBet(bet);
    GameState& g = gs();
    Money& held = buy ? g.BuyBetVig(seat, kBuyBets.Place(bet)) : g.LayBetVig(seat, bet);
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
    if (HoldsVig(bet)) UpdateHeldVig(seat, bet);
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

// The sum of a stack and a change, checked for overflow: a request near the end of the
// Money range must not wrap. False when it wraps or leaves the stack's range.
inline bool StackSumWithin(Money b, Money change, std::int64_t& sum) {
    return !__builtin_add_overflow(b.Raw(), change.Raw(), &sum) && sum <= kStackLimit.Raw() &&
           sum >= -kStackLimit.Raw();
}

// The change of check stack `bet` (100 to 199) of seat 1 to 8, as ChangeBet checked: no
// units and no floor at 0, only the stack's range.
[[gnu::noinline]] void ChangeCheckStack(GameState& g, int seat, int bet) {
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 199);
    const auto s = static_cast<std::size_t>(seat), k = static_cast<std::size_t>(bet);
    const Money b = g.BetAmount.At(s, k);
    SetMsgText(g, "");
    std::int64_t sum = 0;
    if (!StackSumWithin(b, g.AcceptedChange, sum)) [[unlikely]] {
        HoldStackAtLimit(seat, bet, b);
        sum = (b + g.AcceptedChange).Raw();
    }
    StackChanged(g, s, k, Money::FromRaw(sum));
    if (g.HyperDriveActive == 0) RefreshStackWindows();
}

[[gnu::noinline]] void RefreshBetResults() { ports().Windows().RefreshAll("frmBetResults"); }

// Applying the accepted change to bet 1 to 93 of seat 1 to 8 (every caller has checked
// both, so they index the tables directly): the bet and the seat's total follow it, a bet
// at 0 has its working state put back to the standard, a Buy or Lay bet's vig follows its
// new amount, and outside Hyper-Drive the Bet Results windows are redrawn.
[[gnu::always_inline]] inline void Apply(GameState& g, int seat, int bet) {
    const auto s = static_cast<std::size_t>(seat);
    Money& amount = g.BetAmount.At(s, static_cast<std::size_t>(bet));
    const Money now = amount + g.AcceptedChange;
    amount = now;
    g.TotalOnTable.v[s] += g.AcceptedChange;
    if (now.IsZero()) RestoreCheckedBetWorking(g, seat, bet);
    UpdateVig(seat, bet);
    if (g.HyperDriveActive == 0) RefreshBetResults();
}

// The shortcuts of Hyper-Drive. Most changes of a roll leave a bet as asked: a bet put back
// at the amount it has (Same Bet: PutBackCheckedBet), taken down whole (a decided bet that
// comes down) or raised (a script placing a bet). Such a change goes through the steps of
// the routine, in its order, with nothing to show under Hyper-Drive; a step whose outcome
// the request decides is passed over, and where a step would change the request the
// routine takes the change over.
enum class Request { TakeDownWhole, Raise };

// Whether every step of the routine lets the request for the bet (at b) through as asked,
// with what is on the seat's table changed by `tableChange`; what the steps write on the
// way is what the routine writes the same first (LimitsLetThrough).
//
// Passed over: the units of a whole take-down (the routine rounds minus the bet away from
// zero and then holds it at minus the bet); the notes, none of which is kept under
// Hyper-Drive.
template <Request kind>
[[gnu::always_inline]] inline bool GoesThroughAsAsked(GameState& g, int seat, int bet, Money b, Money request,
                                                     Money tableChange) {
    static_assert(decltype(g.ContractBetAmount)::dim0() > 8 && decltype(g.ContractBetAmount)::dim1() > 93);
    if (WithinReach(request) != request) return false;
    if (kind == Request::Raise && RoundToUnits(request, g.ChipDenomination.v[1]) != request) return false;
    if (NotBelowZero(request, b) != request) return false;
    const Money c = std::as_const(g).ContractBetAmount.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(bet));
    if (CrapsRule(g, seat, bet, b, request, c).outcome != Outcome::Continue) return false;
    // A whole take-down brings the bet to 0.
    return LimitsLetThrough(g, seat, bet, kind == Request::TakeDownWhole ? Money() : b + request, tableChange);
}

// The change of bet 1 to 93 of seat 1 to 8 at b, as asked where it goes through (the
// request is in AcceptedChange, set by the caller), otherwise through the routine. Out of
// line, so that the entry below saves no registers for it.
template <Request kind>
[[gnu::noinline]] void ChangeAsAskedOrByRules(GameState& g, int seat, int bet, Money b) {
    const Money request = g.AcceptedChange;
    if (!GoesThroughAsAsked<kind>(g, seat, bet, b, request, request)) return ChangeCheckedBetByRules(g, seat, bet);
    Apply(g, seat, bet);
}
[[gnu::noinline]] void PutBackOrChange(GameState& g, int seat, int bet) { PutBackCheckedBet(g, seat, bet); }

// The change of bet 1 to 93 of seat 1 to 8 (AcceptedChange and InputAmount set to the
// request): under Hyper-Drive with the roll's shortcuts on, a put-back, a whole take-down
// or a raise as asked where it goes through, otherwise the routine. `known`: the bet's
// amount where the caller knows it (a bet it has just set to 0).
[[gnu::always_inline]] inline void ChangeCheckedIn(GameState& g, int seat, int bet, std::optional<Money> known = {}) {
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 93);
    if (g.HyperDriveActive == 0 || !RollFastPathsOn()) [[unlikely]]
        return ChangeCheckedBetByRules(g, seat, bet);
    const Money request = g.AcceptedChange;
    if (request.IsZero()) return PutBackOrChange(g, seat, bet);
    const GameState& reads = g;  // reads leave the marks of the bet rows alone
    const Money b = known ? *known : reads.BetAmount.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(bet));
    if (b > Money() && request == -b) return ChangeAsAskedOrByRules<Request::TakeDownWhole>(g, seat, bet, b);
    if (request > Money()) return ChangeAsAskedOrByRules<Request::Raise>(g, seat, bet, b);
    ChangeCheckedBetByRules(g, seat, bet);
}

}  // namespace

Money change_bet_detail::RoundAwayToUnits(Money change, Money unit) {
    const std::int64_t u = unit.Raw();
    std::int64_t q = u == Money::kScale ? change.Raw() / Money::kScale : change.Raw() / u;  // toward zero
    if (change > Money()) q += 1;
    else q -= 1;
    return unit * q;
}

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
        if (bet >= 1 && bet <= 93) return ChangeCheckedIn(g, seat, bet);
        if (bet >= 100 && bet <= 199) return ChangeCheckStack(g, seat, bet);
    }
    g.AcceptedChange = Money();
}

void ChangeCheckedBet(int seat, int bet) {
    GameState& g = gs();
    g.AcceptedChange = g.InputAmount;
    ChangeCheckedIn(g, seat, bet);
}

void change_bet_detail::ApplyAcceptedChange(GameState& g, int seat, int bet) { Apply(g, seat, bet); }

void TakeDownCheckedBet(GameState& g, int seat, int bet) {
    const Money b = std::as_const(g).BetAmount.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(bet));
    // Above 0 the negative is in range; otherwise it is checked.
    const Money request = b > Money() ? Money::FromRaw(-b.Raw()) : -b;
    g.InputAmount = request;
    g.AcceptedChange = request;
    ChangeCheckedIn(g, seat, bet, b);
}

void ReplaceCheckedBet(int seat, int bet, Money request) {
    GameState& g = gs();
    ClearForNewAmount(g, static_cast<std::size_t>(seat), static_cast<std::size_t>(bet));
    g.InputAmount = request;
    g.AcceptedChange = request;
    ChangeCheckedIn(g, seat, bet, Money());
}

namespace {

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
            if ((IsDontComeOnNumber(bet) || IsComeOnNumber(bet) || bet == kCome || bet == kDontCome) &&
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
        if (!GoesThroughAsAsked<Request::Raise>(g, seat, toBet, held, amount, Money())) return false;
    }
    g.AcceptedChange = -amount;
    Apply(g, seat, fromBet);
    g.AcceptedChange = amount;
    Apply(g, seat, toBet);
    return true;
}

}  // namespace

bool MoveCheckedBetWhole(GameState& g, int seat, int fromBet, int toBet) {
    if (g.HyperDriveActive == 0 || !RollFastPathsOn()) return false;
    if (fromBet == kCome && IsComeOnNumber(toBet)) return MoveWholeTo<kCome>(g, seat, toBet);
    if (fromBet == kDontCome && IsDontComeOnNumber(toBet)) return MoveWholeTo<kDontCome>(g, seat, toBet);
    return false;
}

bool MoveBetWhole(int seat, int fromBet, int toBet) {
    if (seat < 1 || seat > 8) return false;
    return MoveCheckedBetWhole(gs(), seat, fromBet, toBet);
}

// The change of bet 1 to 93 of seat 1 to 8 under the rules, the limits and the
// bankroll; out of line, so that a bet put back unchanged returns from a short routine.
[[gnu::noinline]] void change_bet_detail::ChangeCheckedBetByRules(GameState& g, int seat, int bet) {
    const Money request = WithinReach(g.InputAmount);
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
    change = NotBelowZero(RoundToUnits(change, unit), b);

    // The rules of craps.
    const Rule rule = CrapsRule(g, seat, bet, b, change, c);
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
    const Money minimum = SetMinAllowed(g, bet);
    const auto minNote = [bet, minimum] {
        return "The minimum " + Name(bet) + " bet is $" + FormatNumberWithCommas(minimum);
    };
    if (BelowMinimum(r, minimum)) {
        if (change > Money()) {
            change = minimum - b;
            SetMsgTextFrom(g, minNote);
        } else {
            change = -b;
        }
    }

    // The maximum.
    const Money maximum = MaxBetAllowed(g, seat, bet);
    if (r > maximum) {
        const auto maxNote = [bet, maximum] {
            return "The maximum " + Name(bet) + " bet is $" + FormatNumberWithCommas(maximum);
        };
        SetMsgTextFrom(g, maxNote);
        if ((bet == kPassLine || IsComeOnNumber(bet)) && c > maximum) {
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
        change = std::min(change, maximum - b);
    }
    // The notes so far, which adjusting may change and the bankroll's cut puts back; kept
    // only where they are shown.
    const std::string limitNote = g.HyperDriveActive == 0 ? g.MsgText : std::string();
    bool unableToAdjust = false;  // the last adjusting noted that it cannot adjust the bet
    const auto adjust = [&] {
        unableToAdjust = AdjustingMoves(g, seat, bet, b + change) && AutoAdjustBetForOdds(seat, bet);
    };
    adjust();

    // The bankroll, with the vig held up front before the change.
    const Money oldVig = HeldUpFrontVig(g, seat, bet);
    if (!BankrollCovers(g, seat, bet, b + change, change, oldVig)) {
        const Money bankroll = g.Bankroll.v[s];
        const Money onTable = g.TotalOnTable.v[s];
        // The most the money allows, as a whole number of units and never below 0.
        change = bankroll - onTable;
        if (unit > Money()) change = (b + change).FloorToUnit(unit) - b;
        change = NotBelowZero(change, b);
        while (unit > Money() && b + change > Money() && Need(g, seat, bet, b + change, change, oldVig) > bankroll)
            change -= unit;
        change = NotBelowZero(change, b);
        g.MaxAllowedAmount = b + change;
        SetMsgText(g, limitNote);
        adjust();
        if (BelowMinimum(b + change, minimum)) {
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

    // The limit notice.
    if (g.HyperDriveActive == 0 && !g.MsgText.empty())
        ShowLimitNote(g, seat, bet, change, unableToAdjust ? LimitNoteForm::AsItStands : LimitNoteForm::WithAmount);
    Apply(g, seat, bet);
}

}  // namespace kv
