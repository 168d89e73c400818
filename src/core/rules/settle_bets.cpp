#include "rules/settle_bets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "rules/bet_groups.h"
#include "rules/bet_operations.h"
#include "rules/change_bet.h"
#include "rules/settle_dialog.h"
#include "runtime/number_format.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/game_text.h"

namespace kv {
namespace {

constexpr char kCr = '\r';

bool HyperDrive() { return gs().HyperDriveActive != 0; }

int Bet() { return gs().DecidedBet; }

// A seat of the rail and a decided bet of the table, 1 to 93.
bool ValidDecision(int seat) {
    const int bet = Bet();
    return ValidSeat(seat) && static_cast<unsigned>(bet) - 1u < 93u;
}

Money Amount(int seat) { return std::as_const(gs()).BetAmount(seat, Bet()); }
Money AtRoll(int seat) { return std::as_const(gs()).BetAmountAtRoll(seat, Bet()); }

void Change(int seat, Money change) {
    gs().InputAmount = change;
    ChangeBet(seat, Bet());
}

// A whole code stored as Money (units of a settle option); -1 for a value that is not
// a small whole number.
int CodeOf(Money code) {
    if (!code.IsWhole()) return -1;
    const std::int64_t whole = code.Raw() / Money::kScale;
    return whole >= 0 && whole <= 6 ? static_cast<int>(whole) : -1;
}

void Notice(int seat, const std::string& body, const std::string& title) {
    ShowBetMessage(kNotifyCharges, gs().PlayerNames(seat) + "," + kCr + kCr + body, title, 500,
                   kChargeNoticeOptions);
}

// Form A: the bet's name and how it changed since the roll.
void NoticeA(int seat, const std::string& title) {
    const GameState& g = gs();
    const Money now = Amount(seat), then = AtRoll(seat);
    std::string body = g.BetNames(Bet()) + " bet ";
    if (now > then)
        body += "increased by: $" + FormatNumberWithCommas(now - then);
    else if (now < then)
        body += "decreased by: $" + FormatNumberWithCommas(then - now);
    else
        body += "remains the same.";
    Notice(seat, body, title);
}

// Form B, in the chosen language.
void NoticeB(int seat, const std::string& title) {
    GameState& g = gs();
    if (HyperDrive() || (g.NotifyFlags & kNotifyCharges) == 0) return;
    const Money now = Amount(seat), then = AtRoll(seat);
    g.MsgText = g.BetNames(Bet());
    std::string body = GameLangText(41) + " ";
    if (now > then)
        body += GameLangText(42) + FormatNumberWithCommas(now - then);
    else if (now < then)
        body += GameLangText(43) + FormatNumberWithCommas(then - now);
    else
        body += GameLangText(44);
    Notice(seat, body, title);
}

// The rule of the seat, with Manual counting as "take it down" in Hyper-Drive.
int EffectiveRule(int rule) { return rule == 0 && HyperDrive() ? 1 : rule; }

void SetCaptions(std::array<std::string, 5> captions) {
    SettleBetDialogState& s = settleBetDialog();
    for (std::size_t i = 0; i < captions.size(); ++i) s.handleCaption[i] = std::move(captions[i]);
}

void CatchUpPressUnit();

std::string PressCaption() {
    CatchUpPressUnit();
    return "Press &1 Unit - Add $" + FormatNumberWithCommas(gs().PressUnit) + " to Bet";
}

void FillReturnedRows(int seat) {
    GameState& g = gs();
    FillSettleReturnedRows(seat, Bet());
    FillSettleModifiers(seat, 5, 6);
    SetCaptions({g.TakeBetDown != 0 ? "&Take Returned Bet" : "&No Bet/Take Back", "&Same Bet",
                 PressCaption(), "Press - &Double Bet", "Take M&ax Odds"});
    settleBetDialog().helpId = 501;
}

using settle_bets_detail::SettleByRuleOf;
using settle_bets_detail::SettleColumn;

// The base bet that decides a returned bet's fate: the come bet six below for come
// odds, the line bet for the line odds, the bet itself otherwise.
int BaseBetOf(int bet) {
    if (IsComeOdds(bet) || IsDontComeOdds(bet)) return bet - 6;
    if (bet == kPassLineOdds || bet == kDontPassOdds) return bet - 1;
    return bet;
}

// The candidates of FindPressUnit depend on the chip denominations and the bet's minimum
// unit alone, which seldom change: each bet keeps the ones it last worked out, with the
// values they came from. A candidate is worked out when first asked for, so a failing
// product raises at the same point as without the store.
struct PressCandidates {
    std::array<Money, 6> chips{};
    Money minimum;
    std::array<std::int8_t, 6> state{};  // 0 not worked out, 1 a candidate, -1 none
    std::array<Money, 6> candidate{};
    // The press unit last found from these candidates and the bet amount it was for.
    bool pressKept = false;
    Money pressAmount, press;
};

void WorkOutPressUnit(PressCandidates& stored, Money amount);

std::array<PressCandidates, 102>& AllPressCandidates() {
    static std::array<PressCandidates, 102> stored;  // bets 0 to 100, then every other
    return stored;
}

// Whether the kept candidates came from these denominations (1 to 5, element 0 is never
// used) and this minimum unit.
bool SameSource(const PressCandidates& c, const std::array<Money, 6>& chips, Money minimum) {
    static_assert(std::is_trivially_copyable_v<Money> && sizeof(Money) == sizeof(std::int64_t));
    return c.minimum == minimum &&
           __builtin_memcmp(chips.data() + 1, c.chips.data() + 1, 5 * sizeof(Money)) == 0;
}

// The press unit worked out again, the candidates too when their source changed; out of
// line, so the common case of a kept unit stays short.
[[gnu::noinline]] void FindPressUnitAfresh(PressCandidates& c, Money minimum, Money amount) {
    const auto& chips = gs().ChipDenomination.v;
    if (!SameSource(c, chips, minimum)) {
        c = PressCandidates{};
        c.minimum = minimum;
        std::copy(chips.begin() + 1, chips.end(), c.chips.begin() + 1);
    }
    WorkOutPressUnit(c, amount);
    c.pressKept = true;
    c.pressAmount = amount;
    c.press = gs().PressUnit;
}

}  // namespace

namespace settle_bets_detail {

// The press unit of a bet from the amount and minimum unit it had when asked for.
void PressUnitFor(int bet, Money amount, Money minimum) {
    GameState& g = gs();
    g.PressUnit = minimum;
    if (g.ChipDenomination.v[1] <= Money()) return;
    PressCandidates& stored =
        AllPressCandidates()[bet >= 0 && bet <= 100 ? static_cast<std::size_t>(bet) : 101];
    if (stored.pressKept && stored.pressAmount == amount &&
        SameSource(stored, g.ChipDenomination.v, minimum)) {
        g.PressUnit = stored.press;
        return;
    }
    FindPressUnitAfresh(stored, minimum, amount);
}

}  // namespace settle_bets_detail

namespace {

using settle_bets_detail::pendingPress;
using settle_bets_detail::SmallAmount;

void CatchUpPressUnit() {
    if (!pendingPress.pending) return;
    pendingPress.pending = false;
    settle_bets_detail::PressUnitFor(pendingPress.bet, pendingPress.amount, pendingPress.minimum);
}

}  // namespace

DeferredPressUnits::DeferredPressUnits() {
    const auto& chips = gs().ChipDenomination.v;
    // SmallAmount of every check, tested together.
    std::uint64_t beyond = 0;
#pragma GCC unroll 5
    for (std::size_t k = 1; k <= 5; ++k) beyond |= settle_bets_detail::BeyondSmall(chips[k]);
    pendingPress.pending = false;
    // Under Hyper-Drive, when no window may read the unit in between. Every routine that
    // reads it works out the unit it waits for first, so a run that leaves Hyper-Drive
    // inside the scope reads the same units.
    pendingPress.allowed = RollFastPathsOn() && beyond == 0 && gs().HyperDriveActive != 0;
}

DeferredPressUnits::~DeferredPressUnits() {
    CatchUpPressUnit();
    pendingPress.allowed = false;
}

namespace {

// The largest candidate, from the biggest check down, that the amount is a whole
// multiple of, else the last candidate; left in PressUnit.
void WorkOutPressUnit(PressCandidates& stored, Money amount) {
    GameState& g = gs();
    const Money unit = g.ChipDenomination(1);
    const Money minimum = stored.minimum;
    for (int k = 5; k >= 1; --k) {
        if (stored.state[k] == 0) {
            Money worked;
            const bool ok = Money::TryFromDouble((g.ChipDenomination(k) * minimum) / unit, worked);
            stored.candidate[k] = worked;
            stored.state[k] = ok ? 1 : -1;
        }
        if (stored.state[k] < 0) continue;
        const Money candidate = stored.candidate[k];
        g.PressUnit = candidate;
        if (candidate > Money() && candidate < amount) {
            const double q = amount / candidate;
            if (q == static_cast<double>(static_cast<std::int64_t>(q))) return;
        }
    }
}

}  // namespace

namespace settle_bets_detail {

// TotalOnTable no longer holds the vig and the held amount is 0. Returns the vig.
Money ReleaseHeldVig(int seat, int bet) {
    GameState& g = gs();
    Money& held = IsLayBet(bet) ? g.LayBetVig(seat, bet) : g.BuyBetVig(seat, kBuyBets.Place(bet));
    const bool upFront = (IsLayBet(bet) ? g.LayVigUpFront : g.BuyVigUpFront) != 0;
    const Money vig = held;
    if (upFront) g.TotalOnTable(seat) -= vig;
    held = Money();
    return vig;
}

void PlayWinSound(bool wait) {
    GameState& g = gs();
    if (g.WinSound > 0 && g.DisableAllSound == 0)
        PlayListedSound(g.WinSoundFiles, g.WinSound, wait);
}

void FillLoserRowsIfStaked(int seat) {
    if (AtRoll(seat) > Money()) FillSettleLoserRows(seat, Bet());
}

// The settle-bet window for a bet handled by hand; out of line, so that the settling
// of a roll's bets does not carry its strings.
void AskForWinningBet(int seat) {
    FillSettleModifiers(seat, 5, 6);
    SetCaptions(
        {GameLangText(50), GameLangText(51), GameLangText(52), GameLangText(53), GameLangText(54)});
    ArrangeSettleBetDialog(seat);
}

void AskForLosingBet(int seat) {
    FillSettleModifiers(seat, 7, 8);
    SetCaptions({"&No Bet", "&Same Bet", "Bet &Remainder", PressCaption(), "&Double Bet"});
    ArrangeSettleBetDialog(seat);
}

void RestackTakenDown(int seat) { RestackBet(seat, Bet()); }

void AfterSameBet(int seat) {
    if (Amount(seat) == AtRoll(seat)) return;
    RestackBet(seat, Bet());
    NoticeA(seat, "Same Bet");
}

void SettleByRule(int seat, int bet, int rule, SettleColumn column) {
    if (rule < 1 || rule > 7) return;
    if (rule >= 2 && gs().TakeBetDown != 0) rule = 1;
    switch (rule) {
        case 1:
            SettleNoBet(seat);
            break;
        case 2:
            SameBetOf(gs(), seat, bet);
            break;
        case 3:
            if (column == SettleColumn::Loss)
                SettleBetRemainder(seat);
            else
                SettlePressOneUnit(seat);
            break;
        case 4:
            if (column == SettleColumn::Loss)
                SettlePressOneUnit(seat);
            else
                SettlePressDouble(seat);
            break;
        case 5:
            if (column == SettleColumn::Win)
                SettleParlay(seat);
            else
                SettlePressDouble(seat);
            break;
        case 6:
            SettleSameBetModified(seat, column == SettleColumn::Win ? 9 : 10);
            break;
        default:
            SettleBetAmount(seat, column == SettleColumn::Win ? 11 : 12);
            break;
    }
}

}  // namespace settle_bets_detail

void SettleWinningBet(int seat) {
    if (ValidDecision(seat)) settle_bets_detail::SettleWonBetOf(gs(), seat, Bet());
}

void SettleLosingBet(int seat) {
    if (ValidDecision(seat)) settle_bets_detail::SettleLostBetOf(gs(), seat, Bet());
}

void SettleReturnedBet(int seat) {
    GameState& g = gs();
    if (!ValidDecision(seat)) return;
    g.PayoffRounded = Money();
    const int bet = Bet();
    const int base = BaseBetOf(bet);
    if (bet == kPassLineOdds || bet == kDontPassOdds) {
        g.TakeBetDown = -1;  // no line odds stand without a point
    } else if (base != bet &&
               (std::as_const(g).BetAmount(seat, base).IsZero() || g.AllowPutBets == 0)) {
        g.TakeBetDown = -1;
    }
    FindPressUnit(seat, bet);
    const int run = base <= 100 ? g.BetTrend(seat, base, 1) : 0;
    const int rule = EffectiveRule(run >= 2 ? g.HandleWinningBets(seat) : g.HandleLosingBets(seat));
    if (rule == 0) {
        FillReturnedRows(seat);
        ArrangeSettleBetDialog(seat);
        return;
    }
    SettleByRuleOf(g, seat, bet, rule, SettleColumn::Returned);
}

void SettleNoBet(int seat) {
    if (ValidDecision(seat)) {
        settle_bets_detail::TakeDownOf(gs(), seat, Bet());
        return;
    }
    gs().TakeBetDown = 0;
}

void SettleSameBet(int seat) {
    const int bet = gs().DecidedBet;
    if (!ValidSeat(seat) || bet < 1 || bet > 93) return;
    settle_bets_detail::SameBetOf(gs(), seat, bet);
}

void SettleBetRemainder(int seat) {
    if (!ValidDecision(seat)) return;
    Change(seat, -Amount(seat));
    Change(seat, AtRoll(seat) + gs().PayoffRounded);
    if (HyperDrive()) return;
    RestackBet(seat, Bet());
    if (Amount(seat) > Money()) NoticeB(seat, GameLangText(47));
}

void SettlePressOneUnit(int seat) {
    if (!ValidDecision(seat)) return;
    CatchUpPressUnit();
    Change(seat, gs().PressUnit);
    if (HyperDrive()) return;
    RestackBet(seat, Bet());
    NoticeA(seat, "Press 1 Unit");
}

void SettlePressDouble(int seat) {
    if (!ValidDecision(seat)) return;
    Change(seat, Amount(seat));
    if (HyperDrive()) return;
    RestackBet(seat, Bet());
    NoticeA(seat, "Press Double");
}

void SettleParlay(int seat) {
    GameState& g = gs();
    if (!ValidDecision(seat)) return;
    const std::int32_t saved[4] = {g.LayBias(seat), g.PlaceBias(seat), g.DoBias(seat),
                                   g.DontBias(seat)};
    struct PutBack {
        int seat;
        const std::int32_t* saved;
        ~PutBack() {
            GameState& s = gs();
            s.LayBias(seat) = saved[0];
            s.PlaceBias(seat) = saved[1];
            s.DoBias(seat) = saved[2];
            s.DontBias(seat) = saved[3];
        }
    } putBack{seat, saved};
    g.LayBias(seat) = g.PlaceBias(seat) = g.DoBias(seat) = g.DontBias(seat) = 2;
    if (!g.PayoffRounded.IsZero())
        Change(seat, g.PayoffRounded);
    else
        SetBetToMaximum(seat, Bet());
    if (HyperDrive()) return;
    RestackBet(seat, Bet());
    NoticeA(seat, "Parlay");
}

void SettleSameBetModified(int seat, int option) {
    GameState& g = gs();
    if (!ValidDecision(seat) || option < 5 || option > 12) return;
    g.ArrangeChecksNow = -1;
    const Money a = g.SettleAmount(seat, option);
    int u = CodeOf(g.SettleUnits(seat, option));
    if (u < 0) u = 0;
    const Money r = AtRoll(seat);
    Money unit = Money::FromWhole(1);
    if (u == 1)
        unit = Money::FromDouble(r.ToDouble() / 100);
    else if (u >= 2)
        unit = g.ChipDenomination(u - 1) * g.Payoffs(StakeAmount, Bet());
    const Money unitFactor = u == 1 ? Money::FromRaw(100) : unit;  // 0.01 for percent
    const int op = g.SettleOperator(seat, option);
    Money change;
    switch (op) {
        case 0:
            change = a * unit;
            break;
        case 1:
            change = -(a * unit);
            break;
        case 2:
            change = r * a * unitFactor - r;
            break;
        case 3: {
            const Money divisor = a * unitFactor;
            if (a > Money() && !divisor.IsZero()) change = Money::FromDouble(r / divisor) - r;
            break;
        }
        default:
            break;
    }
    Change(seat, change);
    if (HyperDrive()) return;
    RestackBet(seat, Bet());
    std::string ending;
    if (u == 1)
        ending = "%";
    else if (u >= 2)
        ending = " $" + NumberText(unit) + " units";
    std::string title;
    switch (op) {
        case 0:
            title = (u == 0 ? "Same bet plus $" : "Same bet plus ") + NumberText(a) + ending;
            break;
        case 1:
            title = (u == 0 ? "Same bet minus $" : "Same bet minus ") + NumberText(a) + ending;
            break;
        case 2:
            title = "Same bet times " + NumberText(a) + ending;
            break;
        case 3:
            title = "Same bet divided by " + NumberText(a) + ending;
            break;
        default:
            break;
    }
    NoticeA(seat, title);
}

void SettleBetAmount(int seat, int option) {
    GameState& g = gs();
    if (!ValidDecision(seat) || option < 5 || option > 12) return;
    const Money a = g.SettleAmount(seat, option);
    int u = CodeOf(g.SettleUnits(seat, option));
    if (u < 2) u = 0;  // dollars; a percent code has no meaning for a fixed bet
    Change(seat, -Amount(seat));
    Money unit = Money::FromWhole(1);
    if (u >= 2 && g.ChipDenomination(1) > Money())
        unit = Money::FromDouble((g.Payoffs(MinimumUnit, Bet()) * g.ChipDenomination(u - 1)) /
                                 g.ChipDenomination(1));
    Change(seat, a * unit);
    if (HyperDrive()) return;
    RestackBet(seat, Bet());
    const std::string title = u == 0 ? GameLangText(45) + " $" + NumberText(a)
                                     : GameLangText(45) + " " + NumberText(a) + " $" +
                                           NumberText(unit) + " " + GameLangText(46);
    NoticeB(seat, title);
}

}  // namespace kv
