#include "rules/resolve_bet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "rules/bet_groups.h"
#include "rules/bet_statistics.h"
#include "rules/settle_bets.h"
#include "rules/settle_dialog.h"
#include "runtime/roll_fast_paths.h"
#include "state/events_log.h"
#include "state/game_state.h"

namespace kv {
namespace {

// Columns 1 to 3 (WonAmount, ToForm, StakeAmount) of the working row 0 of Payoffs,
// which lie side by side.
static_assert(ToForm == WonAmount + 1 && StakeAmount == WonAmount + 2);
Money* Row0() { return &gs().Payoffs.At(WonAmount, 0); }

// Copies columns 1 to 3 of a row into the working row 0 of Payoffs.
template <typename Table>
inline __attribute__((always_inline)) void UseRow(const Table& t, int row) {
    const Money* from = &t(WonAmount, row);  // checks the row
    Money* to = Row0();
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

// Stake x won / per, the price of a payoff row.
Money Price(Money stake, Money won, Money per) { return Money::FromDouble((stake * won) / per); }

// Stake x WonAmount / StakeAmount of row 0; a row with no stake pays nothing.
inline __attribute__((always_inline)) Money PriceRow0(Money stake) {
    const Money* row = Row0();
    const Money per = row[StakeAmount - WonAmount];
    if (per.IsZero()) return Money();
    return Price(stake, row[0], per);
}

// The payoff brought down to whole table units.
Money RoundedPayoff(Money exact, Money unit) {
    return Money::FromDouble(exact / unit).Floor() * unit;
}

// A split bet: the part 1/parts of the stake priced at row 0, the rest lost.
Money PriceSplit(Money stake, int parts) {
    const GameState& g = gs();
    const double per = g.Payoffs(StakeAmount, 0).ToDouble();
    if (per == 0) return Money();
    const double s = stake.ToDouble();
    const double won = g.Payoffs(WonAmount, 0).ToDouble();
    return Money::FromDouble((s / parts * won) / per - (parts - 1) * s / parts);
}

// Where the price of a win of a bet comes from: its own row; the row of the point (a line
// bet or its odds); the row of the part that won (a split bet); a row of the bet's own
// table (the special bets, Seven Point Seven to the Fire Bet). Both the pricing of a win
// and what a kept price must know of it follow from this.
enum class WinRow : std::uint8_t { Own, Point, SplitPart, Special };
constexpr WinRow WinRowOf(int bet) {
    if (LineBetPlace(bet) >= 0) return WinRow::Point;
    if (IsSplitBet(bet)) return WinRow::SplitPart;
    if (bet >= kSevenPointSeven && bet <= kFire) return WinRow::Special;
    return WinRow::Own;
}

// Copies the row that prices a win of one of the special bets into row 0; false when
// the bet keeps the price of its own row.
bool UseWinningRow(int bet, int outcome) {
    const GameState& g = gs();
    const int k = PointOffset(g.PointBeforeRoll);
    const int total = g.DiceTotal;
    switch (WinRowOf(bet)) {
        case WinRow::Own:
            return false;
        case WinRow::Point:
            if (k < 0) return false;
            UseRow(g.Payoffs, PointRowsOfLineBet(bet).At(k));
            return true;
        case WinRow::SplitPart:
            UseRow(g.Payoffs, SplitBetOf(bet).PartWinningOn(total));
            return true;
        case WinRow::Special:
            break;
    }
    switch (bet) {
        case kSevenPointSeven:
            UseRow(g.SevenPointSevenPayoffs, outcome == 2 ? 2 : 1);
            return true;
        case kMidway:
            if (total == 6)
                UseRow(g.MidwayPayoffs, g.Die1 == 3 ? 1 : 2);
            else if (total == 7)
                UseRow(g.MidwayPayoffs, 3);
            else if (total == 8)
                UseRow(g.MidwayPayoffs, g.Die1 == 4 ? 5 : 4);
            else
                return false;
            return true;
        case kSharpShooter:
            UseRow(g.SharpShooterPayoffs, std::clamp(g.SharpShooterPoints, 0, 10) + 1);
            return true;
        case kRideTheLine:
            UseRow(g.RideTheLinePayoffs, std::clamp(g.RideTheLinePasses, 0, 11) + 1);
            return true;
        case kFire:
            UseRow(g.FirePayoffs, std::clamp(g.FirePointCount, 0, 6));
            return true;
        default:
            return false;
    }
}

// How a decision of bets 0 to 100 (the rows of the payoff table) can be kept, lost and
// won: plainly (priced from its bet's own row and nothing else), as the Field (then from
// the row of its table that the dice pick), as a win of a line bet or its odds (then
// from the row of the point), or not at all (a Lay or Buy bet's vig, a win of the other
// bets priced from another row).
enum class KeptPricing : std::uint8_t { None, Plain, Field, PointRow };
constexpr std::array<std::array<KeptPricing, 2>, 101> kKeptPricing = [] {
    std::array<std::array<KeptPricing, 2>, 101> pricing{};
    for (int bet = 0; bet <= 100; ++bet) {
        for (const bool won : {false, true}) {
            KeptPricing& p = pricing[static_cast<std::size_t>(bet)][won ? 1 : 0];
            if (IsLayBet(bet) || IsBuyBet(bet))
                p = KeptPricing::None;
            else if (bet == kField)
                p = KeptPricing::Field;
            else if (!won)
                p = KeptPricing::Plain;
            else if (WinRowOf(bet) == WinRow::Point)
                p = KeptPricing::PointRow;
            else if (WinRowOf(bet) != WinRow::Own)
                p = KeptPricing::None;
            else
                p = KeptPricing::Plain;
        }
    }
    return pricing;
}();

inline KeptPricing KeptPricingOf(int bet, int outcome) {
    if (bet < 0 || bet > 100) return KeptPricing::None;
    return kKeptPricing[static_cast<std::size_t>(bet)][outcome >= 1 ? 1 : 0];
}

// The one memo of a decision's price: for each way a decision can be kept, what it was
// priced from last time (the stake, row 0, for the Field and a line bet's win also the
// second row, the table unit) and the amounts it gave. Written only once the pricing
// has gone through. A roll decides the same stakes at the same rows over and over, and
// the memo saves about a fifth of a roll: bench_roll's rolls (events log off, eight
// seats betting) take about 16,000 instructions each with it and 20,200 without it
// (callgrind).
class KeptPayoffs {
public:
    // An entry never written holds zeros, which is what a zero stake with no table unit
    // gives, lost or won from zero rows, so it needs no flag of its own.
    struct Entry {
        Money stake, won, per, unit, secondWon, secondPer, exact, rounded;
    };
    // A plain decision of bet 0 to 100, lost or won.
    Entry& Plain(int bet, int outcome) {
        return entries_[static_cast<std::size_t>(bet) + (outcome >= 1 ? 101 : 0)];
    }
    // A win of a line bet or its odds (43, 44, 46, 47) by the point's offset.
    Entry& LineWin(int bet, int pointOffset) {
        return entries_[kLineWins + static_cast<std::size_t>(LineBetPlace(bet) * 6 + pointOffset)];
    }
    // The Field by the row of its table (0 to 21), lost or won.
    Entry& Field(int fieldRow, int outcome) {
        return entries_[kFields + static_cast<std::size_t>(fieldRow) + (outcome >= 1 ? 22 : 0)];
    }

private:
    static constexpr std::size_t kLineWins = 2 * 101, kFields = kLineWins + 4 * 6,
                                 kEntries = kFields + 2 * 22;
    std::array<Entry, kEntries> entries_{};
};
KeptPayoffs& keptPayoffs() {
    static KeptPayoffs kept;
    return kept;
}
using KeptPayoff = KeptPayoffs::Entry;

// The line is composed straight into the events log.
void LogDecision(GameState& g, int seat, int bet) {
    if (g.RecordEvents == 0) return;
    const bool won = g.RecordBetsWon != 0, lost = g.RecordBetsLost != 0;
    if (!(won || lost)) return;
    if (g.EventsLogHeading.empty()) {
        g.EventsLogHeading = won && lost ? "    Wins/losses:" : won ? "    Wins:" : "    Losses:";
        WriteEventsLog(g.EventsLogHeading);
    }
    const bool winLine = g.PayoffRounded > Money() && won;
    if (winLine)
        WriteEventsLogParts("      ", g.PlayerNames(seat), " won $", g.PayoffRounded, " on ",
                            g.BetNames(bet));
    else if (g.PayoffRounded < Money() && lost)
        WriteEventsLogParts("      ", g.PlayerNames(seat), " lost $", -g.PayoffRounded, " on ",
                            g.BetNames(bet));
}

// Whether a decided bet comes down after its decision: never, always, or by a condition.
enum class ComeDown : std::uint8_t {
    Never,
    Always,
    OnSeven,
    NoPutBets,
    NoComeBet,
    SmallRolled,
    TallRolled,
    PointOn
};
constexpr std::array<ComeDown, 101> kComeDown = [] {
    std::array<ComeDown, 101> rule{};
    for (int bet = 0; bet <= 100; ++bet) {
        ComeDown& r = rule[static_cast<std::size_t>(bet)];
        if (IsDontComeOnNumber(bet) || IsDontComeOdds(bet) || bet == kPassLineOdds ||
            bet == kDontPassOdds)
            r = ComeDown::Always;
        else if (bet == kCome || bet == kDontCome)
            r = ComeDown::OnSeven;
        else if (IsComeOnNumber(bet))
            r = ComeDown::NoPutBets;
        else if (IsComeOdds(bet))
            r = ComeDown::NoComeBet;
        else if (bet == kAllSmall)
            r = ComeDown::SmallRolled;
        else if (bet == kAllTall)
            r = ComeDown::TallRolled;
        else if (bet == kPoint7 || bet == kSevenPointSeven)
            r = ComeDown::PointOn;
    }
    return rule;
}();

// For a seat of 1 to 8 and a bet of 1 to 93.
inline bool MustComeDown(const GameState& g, int seat, int bet) {
    const ComeDown rule = kComeDown[static_cast<std::size_t>(bet)];
    if (rule == ComeDown::Never) return false;
    switch (rule) {
        case ComeDown::Always:
            return true;
        case ComeDown::OnSeven:
            return g.DiceTotal == 7;
        case ComeDown::NoPutBets:
            return g.AllowPutBets == 0;
        case ComeDown::NoComeBet:
            return g.BetAmount(seat, bet - 6).IsZero();
        case ComeDown::SmallRolled:
            return (g.SmallTallRolled & kSmallMarks) != 0;
        case ComeDown::TallRolled:
            return (g.SmallTallRolled & kTallMarks) != 0;
        case ComeDown::PointOn:
            return g.Point > 0;
        default:
            return false;
    }
}

}  // namespace

// A table of the rows of the dice combinations (a, b) with a <= b, filled in for both
// orders.
int FieldRow(int d1, int d2) {
    // clang-format off
    static constexpr auto kRows = [] {
        constexpr int kUpper[7][7] = {
            {0, 0, 0, 0, 0, 0, 0},       {0, 1, 2, 3, 5, 7, 10},       {0, 0, 4, 6, 8, 11, 13},
            {0, 0, 0, 9, 12, 14, 16},    {0, 0, 0, 0, 15, 17, 18},     {0, 0, 0, 0, 0, 19, 20},
            {0, 0, 0, 0, 0, 0, 21}};
        // clang-format on
        std::array<std::array<std::uint8_t, 7>, 7> rows{};
        for (int a = 1; a <= 6; ++a)
            for (int b = a; b <= 6; ++b)
                rows[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                    rows[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] =
                        static_cast<std::uint8_t>(kUpper[a][b]);
        return rows;
    }();
    if (static_cast<unsigned>(d1 - 1) >= 6u || static_cast<unsigned>(d2 - 1) >= 6u) return 0;
    const int row = kRows[static_cast<std::size_t>(d1)][static_cast<std::size_t>(d2)];
    return row;
}

namespace {

// Prices the decision from row 0, and for a win of a special bet or the Field from the
// row it picks; keeps the amounts and what they came from in kept when there is one.
// Apart from ComputePayoff, which answers a decision it has kept without it.
__attribute__((noinline)) Money PricePayoff(int seat, int bet, int outcome, Money stake,
                                            KeptPayoff* kept, const Money* secondRow) {
    GameState& g = gs();
    const Money unit = g.ChipDenomination(1);
    // What the decision is priced from, taken before row 0 changes.
    KeptPayoff from;
    if (kept != nullptr) {
        const Money* row = Row0();
        from.stake = stake;
        from.won = row[0];
        from.per = row[StakeAmount - WonAmount];
        from.unit = unit;
        if (secondRow != nullptr) {
            from.secondWon = secondRow[0];
            from.secondPer = secondRow[StakeAmount - WonAmount];
        }
    }
    g.PayoffExact = PriceRow0(stake);
    if (IsLayBet(bet) && (g.PayoffExact > Money() || g.LayVigUpFront != 0))
        g.PayoffExact -= g.LayBetVig(seat, bet);
    if (IsBuyBet(bet) && (g.PayoffExact > Money() || g.BuyVigUpFront != 0))
        g.PayoffExact -= g.BuyBetVig(seat, kBuyBets.Place(bet));
    if (outcome >= 1 && UseWinningRow(bet, outcome)) {
        if (IsSplitBet(bet))
            g.PayoffExact = PriceSplit(stake, SplitBetOf(bet).parts);
        else
            g.PayoffExact = PriceRow0(stake);
    }
    if (bet == kField) {
        UseRow(g.FieldPayoffs, FieldRow(g.Die1, g.Die2));
        g.PayoffExact = PriceRow0(stake);
    }
    g.PayoffRounded = g.PayoffExact;
    if (unit > Money()) g.PayoffRounded = RoundedPayoff(g.PayoffExact, unit);
    if (kept != nullptr) {
        from.exact = g.PayoffExact;
        from.rounded = g.PayoffRounded;
        *kept = from;
    }
    return g.PayoffRounded;
}

}  // namespace

namespace {

// The body of ComputePayoff, inline in ResolveBet, which prices every decided bet.
[[gnu::always_inline]] inline Money PayoffOf(int seat, int bet, int outcome, Money stake) {
    GameState& g = gs();
    if (outcome >= 1) {
        UseRow(g.Payoffs, bet);
    } else {
        Money* row = Row0();
        row[0] = Money::FromWhole(-1);
        row[ToForm - WonAmount] = g.Payoffs(ToForm, bet);
        row[StakeAmount - WonAmount] = Money::FromWhole(1);
    }
    // A plain decision, priced from row 0 alone, gives what it gave last time from the
    // same stake, row and table unit; so does the Field, priced from row 0 and then from
    // the row of its own table that the dice pick, and so does a win of a line bet or its
    // odds on a point, priced from row 0 and then from the row of the point, with the
    // same rows. That second row ends in row 0.
    KeptPayoff* kept = nullptr;
    const Money* secondRow = nullptr;
    const KeptPricing pricing = RollFastPathsOn() ? KeptPricingOf(bet, outcome) : KeptPricing::None;
    if (pricing == KeptPricing::Plain) {
        kept = &keptPayoffs().Plain(bet, outcome);
    } else if (pricing == KeptPricing::Field) {
        const int fieldRow = FieldRow(g.Die1, g.Die2);
        secondRow = &g.FieldPayoffs(WonAmount, fieldRow);
        kept = &keptPayoffs().Field(fieldRow, outcome);
    } else if (pricing == KeptPricing::PointRow) {
        const int k = PointOffset(g.PointBeforeRoll);
        if (k >= 0) {
            secondRow = &g.Payoffs(WonAmount, PointRowsOfLineBet(bet).At(k));
            kept = &keptPayoffs().LineWin(bet, k);
        }
    }
    if (kept != nullptr) {
        Money* row = Row0();
        // Every loss is priced from the same row 0 (the stake lost, one for one), which its
        // kept entry holds, so only a win's row is compared.
        if (kept->stake == stake &&
            (outcome < 1 || (kept->won == row[0] && kept->per == row[StakeAmount - WonAmount])) &&
            kept->unit == g.ChipDenomination(1) &&
            (secondRow == nullptr || (kept->secondWon == secondRow[0] &&
                                      kept->secondPer == secondRow[StakeAmount - WonAmount]))) {
            if (secondRow != nullptr) {
                row[0] = secondRow[0];
                row[1] = secondRow[1];
                row[2] = secondRow[2];
            }
            g.PayoffExact = kept->exact;
            g.PayoffRounded = kept->rounded;
            return g.PayoffRounded;
        }
    }
    return PricePayoff(seat, bet, outcome, stake, kept, secondRow);
}

}  // namespace

Money ComputePayoff(int seat, int bet, int outcome, Money stake) {
    return PayoffOf(seat, bet, outcome, stake);
}

namespace resolve_bet_detail {

void ResolveWorkingBet(int seat, int outcome, int bet, Money amount) {
    if (!ValidSeat(seat) || bet < 1 || bet > 93) return;
    GameState& g = gs();
    // Seats 1 to 8 and bets 1 to 93 lie inside every table read below (and every period's
    // column of a seat inside the bankroll columns), so the reads and writes are unchecked.
    static_assert(kColumns > Column(8, kAllSessions));
    const GameState& reads = g;  // reads leave the marks of the bet rows alone
    const std::size_t s = static_cast<std::size_t>(seat), b = static_cast<std::size_t>(bet);
    PayoffOf(seat, bet, outcome, amount);
    if (g.PayoffRounded.IsZero()) return;
    AccumulateBetResults(g, seat, bet, amount, g.PayoffRounded);
    if (IsComeOnNumber(bet))
        g.ComeBetMoved.At(s, static_cast<std::size_t>(kComeBets.Place(bet))) = Money();
    LogDecision(g, seat, bet);
    Money& bankroll = g.Bankroll.v[s];
    bet_statistics_detail::AddToCell(bankroll, g.PayoffRounded);
    const Money after = bankroll;
    g.Bankroll.v[static_cast<std::size_t>(Column(seat, kCurrentSession))] = after;
    g.Bankroll.v[static_cast<std::size_t>(Column(seat, kAllSessions))] = after;
    g.ContractBetAmount.At(s, b) = Money();
    if (MustComeDown(g, seat, bet)) g.TakeBetDown = -1;
    std::int32_t& trend = g.BetTrend.At(s, b, 1);
    if (g.PayoffRounded > Money()) {
        trend = trend < 0 ? 1 : trend + 1;
        if (g.HyperDriveActive == 0 && reads.BetAmount.At(s, b) > Money() &&
            g.HandleWinningBets.v[s] == 0)
            FillSettleWinnerRows(seat, bet);
        settle_bets_detail::SettleWonBetOf(g, seat, bet, true);
        return;
    }
    trend = trend > 0 ? -1 : trend - 1;
    settle_bets_detail::SettleLostBetOf(g, seat, bet);
}

}  // namespace resolve_bet_detail

void ResolveRow(int bet, int outcome) {
#pragma GCC unroll 8
    for (int i = 1; i <= 8; ++i) ResolveBet(i, outcome, bet);
}

void ResolveRowPair(int bet1, int outcome1, int bet2, int outcome2) {
#pragma GCC unroll 8
    for (int i = 1; i <= 8; ++i) {
        ResolveBet(i, outcome1, bet1);
        ResolveBet(i, outcome2, bet2);
    }
}

}  // namespace kv
