#include "rules/bet_limits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "rules/bet_groups.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {
namespace {

Money Unit() { return gs().ChipDenomination(1); }

// WonAmount / StakeAmount of a row, stored as Money.
template <typename Table>
Money Ratio(const Table& t, int row) {
    return Money::FromDouble(t(WonAmount, row) / t(StakeAmount, row));
}

Money LargestRatio(std::initializer_list<int> rows) {
    bool first = true;
    Money r;
    for (int row : rows) {
        const Money value = Ratio(gs().Payoffs, row);
        if (first || value > r) r = value;
        first = false;
    }
    return r;
}

template <typename Table>
Money LargestTableRatio(const Table& t, int firstRow, int lastRow, Money start) {
    Money r = start;
    for (int row = firstRow; row <= lastRow; ++row) r = std::max(r, Ratio(t, row));
    return r;
}

// MaxPropBetPayoff / divisor, refusing a divisor at or below zero.
Money PropMaximum(Money divisor) {
    if (divisor <= Money()) Raise(ErrorNumber::DivisionByZero);
    return Money::FromDouble(gs().MaxPropBetPayoff / divisor);
}

bool IsWholeNumber(double q) { return std::isfinite(q) && std::floor(q) == q; }

Money Floor(double q) {
    if (!std::isfinite(q)) Raise(ErrorNumber::Overflow);
    return Money::FromDouble(std::floor(q));
}

// Method 3: the smallest of B, B + 1, ... whose odds pay (or cost) a whole number of
// checks of denomination `check`; B when none is found within the bound.
Money ColorPushCandidate(Money base, Money flat, Money payA, Money payB, Money check) {
    if (check <= Money()) return base;
    if (std::floor(flat / check) <= 1) return base;
    constexpr int kSearchLimit = 100000;
    const double a = payA.ToDouble();
    for (int j = 0; j <= kSearchLimit; ++j) {
        const Money t = base + Money::FromWhole(j);
        const double q = a * (t / payB) / check.ToDouble();
        if (IsWholeNumber(q)) return t;
    }
    return base;
}

bool WholeMultipleOf(Money amount, long long whole) {
    return amount.Raw() % (whole * Money::kScale) == 0;
}

// The vig v brought to whole units by the rounding rule (1 down, 2 up, else to the
// nearest with an exact half down), at least one unit for a bet above 0.
Money RoundVig(Money v, int rounding, Money amount) {
    const Money unit = Unit();
    const double q = v / unit;
    const double f = std::floor(q);
    Money vig;
    switch (rounding) {
        case 1:
            vig = Floor(q) * unit;
            break;
        case 2:
            vig = Floor(std::ceil(q)) * unit;
            break;
        default:
            vig = Floor(q - f > 0.5 ? f + 1 : f) * unit;
            break;
    }
    if (vig < unit && amount > Money()) vig = unit;
    return vig;
}

}  // namespace

Money RoundUpToMultiple(Money amount, Money step) {
    const double q = amount / step;
    if (q <= 0.5) return Money();
    return Floor(std::ceil(q)) * step;
}

namespace {

// The class of a point's odds: 1 the 6 and 8, 2 the 5 and 9, 3 the 4 and 10, 0 none.
constexpr int OddsClassOfPoint(int point) {
    switch (point) {
        case 6:
        case 8:
            return 1;
        case 5:
        case 9:
            return 2;
        case 4:
        case 10:
            return 3;
        default:
            return 0;
    }
}

// The class of each come and don't come odds bet, by the point it stands on.
constexpr std::array<std::int8_t, 94> kOddsClassOfBet = [] {
    constexpr int points[6] = {4, 5, 6, 8, 9, 10};
    std::array<std::int8_t, 94> c{};
    for (int i = 0; i < 6; ++i) {
        c[static_cast<std::size_t>(kDontComeOddsBets.At(i))] =
            static_cast<std::int8_t>(OddsClassOfPoint(points[i]));
        c[static_cast<std::size_t>(kComeOddsBets.At(i))] =
            static_cast<std::int8_t>(OddsClassOfPoint(points[i]));
    }
    return c;
}();

// The odds multiple that applies to the odds bet: the line odds follow the point; a bet
// outside the three classes keeps the multiple left from before.
inline void SelectOddsMultipleOfClass(GameState& g, int oddsClass) {
    switch (oddsClass) {
        case 1:
            g.OddsMultiple = g.OddsAllowed68;
            break;
        case 2:
            g.OddsMultiple = g.OddsAllowed59;
            break;
        case 3:
            g.OddsMultiple = g.OddsAllowed410;
            break;
        default:
            break;
    }
}
inline void SelectOddsMultiple(GameState& g, int oddsBet) {
    int oddsClass = 0;
    if (oddsBet == kPassLineOdds || oddsBet == kDontPassOdds)
        oddsClass = OddsClassOfPoint(g.Point);
    else if (oddsBet >= 0 && oddsBet <= 93)
        oddsClass = kOddsClassOfBet[static_cast<std::size_t>(oddsBet)];
    SelectOddsMultipleOfClass(g, oddsClass);
}

// Everything the odds maximum is worked out from once the multiple is chosen: the
// multiple, the amounts and payoff, the method and the settings it reads.
struct OddsInputs {
    Money multiple, flat, payA, payB, maxOddsBet;
    std::array<Money, 6> chips{};  // 1 to 5
    std::int32_t method = 0;
};

// The maxima worked out last, each kept with the inputs it came from: the same
// inputs give the same maximum, so a kept one serves until an input differs.
// A slot spans 128 bytes, so that finding one takes a shift.
struct alignas(128) KeptOddsMaximum {
    OddsInputs inputs;
    Money maximum;
    bool kept = false;
};

KeptOddsMaximum& KeptOddsSlot(Money flat, Money multiple, Money payA, Money payB) {
    static std::array<KeptOddsMaximum, 64> kept;
    // Every input reaches the top bits, which pick the slot: the odds of the three
    // classes of points differ by their payoff alone where the multiples are equal.
    const auto mix =
        (static_cast<std::uint64_t>(flat.Raw()) * 0x9E3779B97F4A7C15ULL) ^
        (static_cast<std::uint64_t>(multiple.Raw()) * 0xC2B2AE3D27D4EB4FULL) ^
        ((static_cast<std::uint64_t>(payA.Raw()) + 31 * static_cast<std::uint64_t>(payB.Raw())) *
         0x165667B19E3779F9ULL);
    return kept[(mix >> 58) & 63];
}

// Whether the kept maximum came from these inputs, compared where they lie, the ones
// that differ most often first. Inline in each lookup, which it mostly ends.
[[gnu::always_inline]] inline bool KeptFor(const KeptOddsMaximum& slot, const GameState& g,
                                           Money flat, Money payA, Money payB) {
    static_assert(std::is_trivially_copyable_v<Money> && sizeof(Money) == sizeof(std::int64_t));
    const OddsInputs& in = slot.inputs;
    return slot.kept && in.flat == flat && in.multiple == g.OddsMultiple && in.payA == payA &&
           in.payB == payB && in.maxOddsBet == g.MaxOddsBet && in.method == g.OddsCalcMethod &&
           __builtin_memcmp(in.chips.data() + 1, g.ChipDenomination.v.data() + 1,
                            5 * sizeof(Money)) == 0;
}

void MaxOddsIn(GameState& g, int oddsBet, Money flat, Money payA, Money payB);
}  // namespace

void MaxOddsAllowed(int oddsBet, Money flat, Money payA, Money payB) {
    MaxOddsIn(gs(), oddsBet, flat, payA, payB);
}

namespace {

// The odds maximum worked out from its inputs, and kept in the slot; out of line, so
// that a kept maximum is found by a short routine.
[[gnu::noinline]] void WorkOutOddsMaximum(GameState& g, KeptOddsMaximum& slot, Money flat,
                                          Money payA, Money payB) {
    OddsInputs in;
    in.multiple = g.OddsMultiple;
    in.flat = flat;
    in.payA = payA;
    in.payB = payB;
    in.maxOddsBet = g.MaxOddsBet;
    for (int k = 1; k <= 5; ++k) in.chips[static_cast<std::size_t>(k)] = g.ChipDenomination(k);
    in.method = g.OddsCalcMethod;
    const Money m = g.OddsMultiple;
    const Money unit = Unit();
    const Money z = unit * payB;
    const Money base = m * flat;
    g.MaxAllowedAmount = base;

    int method = g.OddsCalcMethod;
    if (method == 0) {
        if (!m.IsWhole())
            method = 1;
        else if (m == Money::FromWhole(1))
            method = 4;
        else if (m == Money::FromWhole(3))
            method = 5;
        else
            method = 3;
    }
    Money maximum;
    switch (method) {
        case 1:
            maximum = base;
            break;
        case 2: {
            if (z <= Money()) Raise(ErrorNumber::DivisionByZero);
            const Money gFloor = Floor(base / z) * z;
            const Money e = (m + Money::FromWhole(1)) * flat;
            maximum = (gFloor < base && gFloor + z < e) ? gFloor + z : gFloor;
            if (maximum.IsZero()) maximum = base;
            break;
        }
        case 3: {
            const Money e = (m + Money::FromWhole(1)) * flat;
            Money t[6];
            for (int k = 5; k >= 1; --k)
                t[k] = ColorPushCandidate(base, flat, payA, payB, g.ChipDenomination(k));
            auto inside = [&](Money v) { return base < v && v < e; };
            if (inside(t[5]) && WholeMultipleOf(flat, 100))
                maximum = t[5];
            else if (inside(t[4]) && WholeMultipleOf(flat, 25))
                maximum = t[4];
            else if (inside(t[3]) && WholeMultipleOf(flat, 5))
                maximum = t[3];
            else if (inside(t[2]))
                maximum = t[2];
            else
                maximum = t[1];
            break;
        }
        case 4:
        case 5: {
            maximum = base;
            for (int i = 1; i <= 5; ++i) {
                const Money check = g.ChipDenomination(i);
                if (check <= Money()) continue;
                const Money n = Floor((method == 4 ? base : flat) / check);
                Money c = RoundUpToMultiple(n, payB) * check;
                if (method == 5) c = c * m;
                maximum = std::max(maximum, c);
            }
            break;
        }
        default:
            maximum = Money();
            break;
    }
    const Money cap = g.MaxOddsBet.FloorToUnit(unit);
    if (maximum > cap) maximum = cap;
    g.MaxAllowedAmount = maximum.FloorToUnit(unit);
    slot = KeptOddsMaximum{in, g.MaxAllowedAmount, true};
}

// MaxOddsAllowed for a caller that holds the game state.
void MaxOddsIn(GameState& g, int oddsBet, Money flat, Money payA, Money payB) {
    SelectOddsMultiple(g, oddsBet);
    KeptOddsMaximum& slot = KeptOddsSlot(flat, g.OddsMultiple, payA, payB);
    if (KeptFor(slot, g, flat, payA, payB)) {
        g.MaxAllowedAmount = slot.maximum;
        return;
    }
    WorkOutOddsMaximum(g, slot, flat, payA, payB);
}

// The Pass Line and Come odds maximum of the seat when one is kept for its inputs, found
// without the general way below: the same multiple chosen, the same maximum left in
// MaxAllowedAmount (kept ones are floored to the unit already). False, having chosen the
// multiple alone, when it must be worked out. Inline in a short caller, so that a kept
// maximum is found without saving registers.
[[gnu::always_inline]] inline bool KeptTakeOddsMaximum(GameState& g, int seat, int bet,
                                                       Money unit) {
    const bool line = bet == kPassLineOdds;
    if (!(line || IsComeOdds(bet)) || !(unit > Money())) return false;
    const Money flat = std::as_const(g).BetAmount(seat, line ? kPassLine : bet - 6);
    const auto at = static_cast<std::size_t>(bet);
    const Money payA = g.Payoffs.At(WonAmount, at), payB = g.Payoffs.At(StakeAmount, at);
    SelectOddsMultipleOfClass(g, line ? OddsClassOfPoint(g.Point) : kOddsClassOfBet[at]);
    const KeptOddsMaximum& slot = KeptOddsSlot(flat, g.OddsMultiple, payA, payB);
    if (!KeptFor(slot, g, flat, payA, payB)) return false;
    g.MaxAllowedAmount = slot.maximum;
    return true;
}

// The proposition bets whose maximum follows from their own payoff ratio alone.
bool HasOwnPayoffRatio(int bet) {
    return (bet >= kHard4 && bet <= kCraps) || (bet >= kOver7 && bet <= kPoint7);
}

// The maximum of each such bet worked out last, with the inputs it came from: the bet's
// payoff, the largest proposition payoff and the table unit. Only a maximum worked out
// without an error is kept.
struct KeptPropMaximum {
    Money won, stake, largestPayoff, unit, maximum;
    bool kept = false;
};
std::array<KeptPropMaximum, 94> keptPropMaxima;

[[gnu::always_inline]] inline bool KeptPropMaximumFound(GameState& g, int bet, Money unit) {
    if (!HasOwnPayoffRatio(bet) || !RollFastPathsOn()) return false;
    const auto at = static_cast<std::size_t>(bet);
    const KeptPropMaximum& slot = keptPropMaxima[at];
    if (!slot.kept || slot.won != g.Payoffs.At(WonAmount, at) ||
        slot.stake != g.Payoffs.At(StakeAmount, at) || slot.largestPayoff != g.MaxPropBetPayoff ||
        slot.unit != unit)
        return false;
    g.MaxAllowedAmount = slot.maximum;
    return true;
}

void KeepPropMaximum(const GameState& g, int bet, Money unit) {
    const auto at = static_cast<std::size_t>(bet);
    keptPropMaxima[at] = KeptPropMaximum{g.Payoffs.At(WonAmount, at), g.Payoffs.At(StakeAmount, at),
                                         g.MaxPropBetPayoff,          unit,
                                         g.MaxAllowedAmount,          true};
}

[[gnu::noinline]] Money WorkOutMaxBetAllowed(GameState& g, int seat, int bet, Money tableMax,
                                             Money unit);

// The maximum of a bet that is not a Pass Line or Come odds bet with a kept maximum; out
// of line, so that a kept odds maximum is found without saving registers.
[[gnu::noinline]] Money MaxBetAllowedNotKeptOdds(GameState& g, int seat, int bet) {
    const Money unit = g.ChipDenomination.v[1];
    if (KeptPropMaximumFound(g, bet, unit)) return g.MaxAllowedAmount;
    return WorkOutMaxBetAllowed(g, seat, bet, g.MaxPlacardBet.FloorToUnit(unit), unit);
}

}  // namespace

bool detail::KeptComeOddsMaximum(GameState& g, int seat, int bet) {
    return KeptTakeOddsMaximum(g, seat, bet, g.ChipDenomination.v[1]);
}

Money detail::MaxBetAllowedWorkedOut(GameState& g, int seat, int bet) {
    if (KeptTakeOddsMaximum(g, seat, bet, g.ChipDenomination.v[1])) return g.MaxAllowedAmount;
    return MaxBetAllowedNotKeptOdds(g, seat, bet);
}

namespace {

Money WorkOutMaxBetAllowed(GameState& g, int seat, int bet, Money tableMax, Money unit) {
    bool failed = false;
    try {
        const auto& pay = g.Payoffs;
        const GameState& reads = g;  // reads leave the marks of the bet rows alone
        if (bet == kPassLineOdds) {
            MaxOddsIn(g, kPassLineOdds, reads.BetAmount(seat, kPassLine),
                      pay(WonAmount, kPassLineOdds), pay(StakeAmount, kPassLineOdds));
        } else if (IsComeOdds(bet)) {
            MaxOddsIn(g, bet, reads.BetAmount(seat, bet - 6), pay(WonAmount, bet),
                      pay(StakeAmount, bet));
        } else if (bet == kDontPassOdds || IsDontComeOdds(bet)) {
            const int flatBet = bet == kDontPassOdds ? kDontPass : bet - 6;
            MaxOddsIn(g, bet, reads.BetAmount(seat, flatBet), pay(StakeAmount, bet),
                      pay(WonAmount, bet));
            g.MaxAllowedAmount = Money::FromDouble((g.MaxAllowedAmount * pay(StakeAmount, bet)) /
                                                   pay(WonAmount, bet));
        } else if (IsLayBet(bet)) {
            g.MaxAllowedAmount =
                Money::FromDouble((tableMax * pay(StakeAmount, bet)) / pay(WonAmount, bet));
        } else if (bet == kCAndE) {
            const Money r = LargestRatio({61, 59});
            g.MaxAllowedAmount = PropMaximum(Money::FromDouble(r.ToDouble() / 2 - 0.5));
        } else if (bet == kHorn) {
            const Money r = LargestRatio({kTwo, kThree, kEleven, kTwelve});
            g.MaxAllowedAmount = PropMaximum(Money::FromDouble(r.ToDouble() / 4 - 0.75));
        } else if (bet == kWorld) {
            const Money r = LargestRatio({kTwo, kThree, kSeven, kEleven, kTwelve});
            g.MaxAllowedAmount = PropMaximum(Money::FromDouble(r.ToDouble() / 5 - 0.8));
        } else if (HasOwnPayoffRatio(bet)) {
            g.MaxAllowedAmount = PropMaximum(Ratio(pay, bet));
        } else if (bet == kSevenPointSeven) {
            g.MaxAllowedAmount = PropMaximum(
                std::max(Ratio(g.SevenPointSevenPayoffs, 1), Ratio(g.SevenPointSevenPayoffs, 2)));
        } else if (bet == kSharpShooter) {
            g.MaxAllowedAmount =
                PropMaximum(LargestTableRatio(g.SharpShooterPayoffs, 1, 11, Money::FromWhole(1)));
        } else if (bet == kRideTheLine) {
            g.MaxAllowedAmount =
                PropMaximum(LargestTableRatio(g.RideTheLinePayoffs, 1, 12, Money::FromWhole(1)));
        } else if (bet == kFire) {
            g.MaxAllowedAmount = g.MaxFireBet;
        }
    } catch (const RunTimeError& e) {
        if (e.number() != ErrorNumber::DivisionByZero) throw;
        RecordError(e, "Max Bet Allowed");
        g.MaxAllowedAmount = Money();
        failed = true;
    }
    g.MaxAllowedAmount = g.MaxAllowedAmount.FloorToUnit(unit);
    if (!failed && HasOwnPayoffRatio(bet)) KeepPropMaximum(g, bet, unit);
    return g.MaxAllowedAmount;
}

}  // namespace

void ComputeBuyVig(int bet, Money amount) {
    GameState& g = gs();
    g.BuyVigAmount = Money();
    if (g.BuyVigRate.IsZero() || !IsBuyBet(bet)) return;
    g.BuyVigAmount = RoundVig(amount * g.BuyVigRate, g.RoundBuyVig, amount);
}

void ComputeLayVig(int bet, Money amount) {
    GameState& g = gs();
    g.LayVigAmount = Money();
    if (g.LayVigRate.IsZero() || !IsLayBet(bet)) return;
    const Money wins =
        Money::FromDouble((amount * g.Payoffs(WonAmount, bet)) / g.Payoffs(StakeAmount, bet));
    const Money v = g.LayVigRate * wins;
    if (v < Money()) return;
    g.LayVigAmount = RoundVig(v, g.RoundLayVig, amount);
}

void ComputeBetUnits() {
    GameState& g = gs();
    const Money unit = Unit();
    for (int bet = 1; bet <= 93; ++bet) {
        const double won = g.Payoffs(WonAmount, bet).ToDouble();
        const double stake = g.Payoffs(StakeAmount, bet).ToDouble();
        Money found = unit;
        if (stake != 0) {
            for (int k = 1; k <= kBetUnitSearchLimit; ++k) {
                if (IsWholeNumber(won * k / stake)) {
                    found = unit * static_cast<std::int64_t>(k);
                    break;
                }
            }
        }
        g.Payoffs(MinimumUnit, bet) = found;
    }
}

}  // namespace kv
