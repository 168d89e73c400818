#include "rules/change_bet.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "ports/ports.h"
#include "rules/auto_adjust.h"
#include "rules/bet_groups.h"
#include "rules/bet_limits.h"
#include "rules/change_bet_checks.h"
#include "rules/change_bet_shortcuts.h"
#include "rules/craps_change_rules.h"
#include "runtime/number_format.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/show_message.h"

namespace kv {
namespace {

using namespace change_bet_detail;

constexpr char kCr = '\r';

bool HyperDrive() { return gs().HyperDriveActive != 0; }

// The refusal's sentence is composed only when the box will show it: not in Hyper-Drive
// and not with the notice turned off. An empty sentence shows nothing.
template <typename Compose>
void ShowRuleRefusal(int seat, int bet, Compose&& compose, int help) {
    if (HyperDrive() || (gs().NotifyFlags & kNotifyActions) == 0) return;
    const std::string sentence = compose();
    if (sentence.empty()) return;
    ShowBetMessage(kNotifyActions, gs().PlayerNames(seat) + "," + kCr + kCr + sentence,
                   BetTitle(bet), help, kRuleRefusalOptions);
}

void ShowRuleRefusal(int seat, int bet, const Rule& rule) {
    if (rule.sentence == nullptr) return;
    ShowRuleRefusal(
        seat, bet, [&] { return rule.sentence(bet); }, rule.help);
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

// The note in MsgText. Hyper-Drive shows no notice, so the text is neither composed nor
// kept there.
template <typename Compose>
void SetMsgText(GameState& g, Compose&& compose) {
    if (g.HyperDriveActive == 0) g.MsgText = compose();
}
// No note.
constexpr auto kNoNote = [] { return std::string(); };

// A stack held at the largest or smallest value: the change that reaches it, and the
// notice outside Hyper-Drive. Out of line, as it seldom runs.
[[gnu::noinline]] void HoldStackAtLimit(int seat, int bet, Money b) {
    GameState& g = gs();
    const bool low = g.AcceptedChange < Money();
    g.AcceptedChange = low ? -kStackLimit - b : kStackLimit - b;
    if (HyperDrive()) return;
    const std::string note =
        low ? "The minimum CheckStack value is: $" + FormatNumberWithCommas(-kStackLimit)
            : "The maximum CheckStack value is: $" + FormatNumberWithCommas(kStackLimit);
    SetMsgText(g, [&note] { return note; });
    ShowLimitNotice(bet, g.PlayerNames(seat) + "," + kCr + kCr + note + kCr +
                             (g.AcceptedChange.IsZero() ? "which is already stacked."
                                                        : "which is being stacked."));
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
    SetMsgText(g, kNoNote);
    std::int64_t sum = 0;
    if (!StackSumWithin(b, g.AcceptedChange, sum)) [[unlikely]] {
        HoldStackAtLimit(seat, bet, b);
        sum = (b + g.AcceptedChange).Raw();
    }
    StackChanged(g, s, k, Money::FromRaw(sum));
    if (g.HyperDriveActive == 0) RefreshStackWindows();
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
    if (ValidSeat(seat)) {
        if (bet >= 1 && bet <= 93) return ChangeWithShortcuts(g, seat, bet);
        if (bet >= 100 && bet <= 199) return ChangeCheckStack(g, seat, bet);
    }
    g.AcceptedChange = Money();
}

void ChangeCheckedBet(int seat, int bet) {
    GameState& g = gs();
    g.AcceptedChange = g.InputAmount;
    ChangeWithShortcuts(g, seat, bet);
}

void change_bet_detail::ApplyAcceptedChange(GameState& g, int seat, int bet) {
    Apply(g, seat, bet);
}

[[gnu::noinline]] void change_bet_detail::RefreshBetResults() {
    ports().Windows().RefreshAll("frmBetResults");
}

// The vig of a Buy or Lay bet follows its new amount.
[[gnu::noinline]] void change_bet_detail::UpdateHeldVig(int seat, int bet) {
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
        if (now.IsZero() && upFront)
            text = "Vig charge returned $" + FormatNumberWithCommas(old);
        else if (now > old)
            text = "Vig increased by $" + FormatNumberWithCommas(now - old) + kCr + kCr + text;
        else if (now > Money())
            text = "Vig decreased by $" + FormatNumberWithCommas(old - now) + kCr + kCr + text;
    }
    ShowBetMessage(kNotifyCharges, text, BetTitle(bet), buy ? 225 : 1, kChargeNoticeOptions);
}

void TakeDownCheckedBet(GameState& g, int seat, int bet) {
    const Money b = std::as_const(g).BetAmount.At(static_cast<std::size_t>(seat),
                                                  static_cast<std::size_t>(bet));
    // Above 0 the negative is in range; otherwise it is checked.
    const Money request = b > Money() ? Money::FromRaw(-b.Raw()) : -b;
    g.InputAmount = request;
    g.AcceptedChange = request;
    ChangeWithShortcuts(g, seat, bet, b);
}

void ReplaceCheckedBet(int seat, int bet, Money request) {
    GameState& g = gs();
    ClearForNewAmount(g, static_cast<std::size_t>(seat), static_cast<std::size_t>(bet));
    g.InputAmount = request;
    g.AcceptedChange = request;
    ChangeWithShortcuts(g, seat, bet, Money());
}

// The change of bet 1 to 93 of seat 1 to 8 under the rules, the limits and the
// bankroll; out of line, so that a bet put back unchanged returns from a short routine.
[[gnu::noinline]] void change_bet_detail::ChangeCheckedBetByRules(GameState& g, int seat, int bet) {
    const Money request = WithinReach(g.InputAmount);
    g.AcceptedChange = request;
    const Money unit = g.ChipDenomination.v[1];
    // Seat 1 to 8 and bet 1 to 93, as ChangeBet checked, lie inside both tables.
    static_assert(decltype(g.BetAmount)::dim0() > 8 && decltype(g.BetAmount)::dim1() > 93 &&
                  decltype(g.ContractBetAmount)::dim0() > 8 &&
                  decltype(g.ContractBetAmount)::dim1() > 93);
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
        case Outcome::Continue:
            break;
    }

    // The minimum.
    SetMsgText(g, kNoNote);
    const Money minimum = SetMinAllowed(g, bet);
    const auto minNote = [bet, minimum] {
        return "The minimum " + Name(bet) + " bet is $" + FormatNumberWithCommas(minimum);
    };
    if (BelowMinimum(r, minimum)) {
        if (change > Money()) {
            change = minimum - b;
            SetMsgText(g, minNote);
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
        SetMsgText(g, maxNote);
        if ((bet == kPassLine || IsComeOnNumber(bet)) && c > maximum) {
            change = c - b;
            ShowRuleRefusal(
                seat, bet,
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
        unableToAdjust =
            AdjustingMoves(g, seat, bet, b + change) && AutoAdjustBetForOdds(seat, bet);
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
        while (unit > Money() && b + change > Money() &&
               Need(g, seat, bet, b + change, change, oldVig) > bankroll)
            change -= unit;
        change = NotBelowZero(change, b);
        g.MaxAllowedAmount = b + change;
        SetMsgText(g, [&limitNote] { return limitNote; });
        adjust();
        if (BelowMinimum(b + change, minimum)) {
            change = -b;
            SetMsgText(g, minNote);
        }
        if (g.HyperDriveActive == 0) {
            std::string text = g.PlayerNames(seat) + "," + kCr + kCr;
            if (!g.MsgText.empty()) text += g.MsgText + kCr;
            text +=
                std::string(
                    "You don't have enough bankroll remaining to bet the full amount requested.") +
                kCr + kCr + "Your options are: " + kCr;
            if (onTable - b > Money()) text += std::string("      - Bet less on other bets.") + kCr;
            text += std::string("      - Make a withdrawal from the ATM.") + kCr +
                    "      - Allow negative bankroll.";
            ShowLimitNotice(bet, text);
        }
        Apply(g, seat, bet);
        return;
    }

    // The limit notice.
    if (g.HyperDriveActive == 0 && !g.MsgText.empty())
        ShowLimitNote(g, seat, bet, change,
                      unableToAdjust ? LimitNoteForm::AsItStands : LimitNoteForm::WithAmount);
    Apply(g, seat, bet);
}

}  // namespace kv
