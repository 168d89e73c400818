#include "roll/bet_decisions.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "rules/bet_groups.h"
#include "rules/bet_operations.h"
#include "rules/payoffs.h"
#include "rules/resolve_bet.h"
#include "rules/settle_bets.h"
#include "rules/working_bets.h"
#include "runtime/roll_fast_paths.h"
#include "runtime/run_time_error.h"
#include "state/dice_passing.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {
namespace {

constexpr int kLose = -1, kWin = 1, kLoseWithFlat = -2, kWinWithFlat = 2;

bool Holds(int seat, int bet) { return std::as_const(gs()).BetAmount(seat, bet) > Money(); }

inline __attribute__((always_inline)) bool AnyoneHolds(int bet) {
    // A row never written since the table was last cleared holds nothing.
    if (bet >= 0 && bet < kBetRows && !gs().BetAmount.Marked(static_cast<std::size_t>(bet))) return false;
    for (int seat = 1; seat <= 8; ++seat)
        if (Holds(seat, bet)) return true;
    return false;
}

// The roll's recorder (RulesCallRecorder), read at the start of its decisions; none
// while the roll calls the rules.
using Recorder = std::function<void(const RulesCall&)>;
const Recorder* recorder = nullptr;

// One decision for the seat at a position of a bet of the table (1 to 93), whose amounts
// are read without the checks, to the rules, or where `record`, to the roll's recorder.
// The rules do nothing for a seat without an amount on the bet, so such a seat is passed
// over here. Inline, as the decisions of a row run it eight times in a row.
template <bool record>
inline __attribute__((always_inline)) void DecideAt(int position, int outcome, int bet) {
    const auto seat = static_cast<std::size_t>(kSettlingOrder[position]);
    if (std::as_const(gs()).BetAmount.At(seat, static_cast<std::size_t>(bet)).IsZero()) return;
    if constexpr (record) (*recorder)({RulesCall::Kind::Decide, position, bet, outcome});
    else ResolveBet(position, outcome, bet);
}

// No seat 1 to 8 holds an amount on the bet: every decision of it would do nothing.
inline __attribute__((always_inline)) bool RowEmpty(int bet) {
    const GameState& g = gs();
    if (bet < 1 || bet > 93) return true;  // no bet of the table: nothing to decide
    // A row never written since the table was last cleared holds nothing.
    if (!g.BetAmount.Marked(static_cast<std::size_t>(bet))) return true;
    const Money* row = g.BetAmount.values().data() + static_cast<std::size_t>(bet) * kSeats + 1;
    for (int seat = 0; seat < 8; ++seat)
        if (!row[seat].IsZero()) return false;
    return true;
}

// The bits of rows first to last in mark word `word` of a table.
constexpr std::uint64_t RowBits(std::size_t first, std::size_t last, std::size_t word) {
    std::uint64_t bits = 0;
    for (std::size_t row = first; row <= last; ++row)
        if (row / 64 == word) bits |= std::uint64_t{1} << (row % 64);
    return bits;
}

// Whether any of bets first to last (1 to 93) may hold an amount: a row never written
// since the table was last cleared holds nothing. A group of rows none of which may
// hold anything is passed over as a whole; deciding nothing, it changes nothing. A
// shortcut of the roll, off with the others.
template <std::size_t first, std::size_t last>
bool AnyRowMarked() {
    static_assert(first <= last && last / 64 - first / 64 <= 1);
    constexpr std::size_t word = first / 64;
    constexpr std::uint64_t low = RowBits(first, last, word), high = RowBits(first, last, word + 1);
    const auto& amounts = gs().BetAmount;
    std::uint64_t marked = amounts.MarkWord(word) & low;
    if constexpr (high != 0) marked |= amounts.MarkWord(word + 1) & high;
    return marked != 0;
}

// The decisions of a row for the eight positions, to the rules or to the recorder.
template <bool record>
inline __attribute__((always_inline)) void DecideRowFor(int bet, int outcome) {
#pragma GCC unroll 8
    for (int i = 1; i <= 8; ++i) DecideAt<record>(i, outcome, bet);
}

// The recorder is asked once a row rather than once a seat: asked for each seat, it
// costs about 1 % of a roll (bench_roll, events log off).
__attribute__((noinline)) void DecideRow(int bet, int outcome) {
    if (recorder != nullptr) [[unlikely]] return DecideRowFor<true>(bet, outcome);
    DecideRowFor<false>(bet, outcome);
}

// Most rows of a roll hold nothing: their test is made where the decision is asked for.
inline __attribute__((always_inline)) void Decide(int bet, int outcome) {
    if (!RowEmpty(bet)) DecideRow(bet, outcome);
}

// Two rows decided seat by seat: each seat's first bet, then its second.
template <bool record>
inline __attribute__((always_inline)) void PairFor(int bet1, int outcome1, int bet2, int outcome2) {
#pragma GCC unroll 8
    for (int i = 1; i <= 8; ++i) {
        DecideAt<record>(i, outcome1, bet1);
        DecideAt<record>(i, outcome2, bet2);
    }
}

void Pair(int bet1, int outcome1, int bet2, int outcome2) {
    if (RowEmpty(bet1) && RowEmpty(bet2)) return;
    if (recorder != nullptr) [[unlikely]] return PairFor<true>(bet1, outcome1, bet2, outcome2);
    PairFor<false>(bet1, outcome1, bet2, outcome2);
}

// The first row from `bet` on marked as written since the table was last cleared; past
// 93 when no bet of the table (1 to 93) from `bet` on is marked.
int NextMarkedRow(int bet) {
    const auto& amounts = gs().BetAmount;
    for (auto row = static_cast<std::size_t>(bet); row <= 93; row = (row / 64 + 1) * 64) {
        const std::uint64_t bits = amounts.MarkWord(row / 64) >> (row % 64);
        if (bits != 0) return static_cast<int>(row) + __builtin_ctzll(bits);
    }
    return 94;
}

void Range(int first, int last, int outcome) {
    if (!RollFastPathsOn()) {
        for (int bet = first; bet <= last; ++bet) Decide(bet, outcome);
        return;
    }
    // Only the marked rows, in order: the other rows hold nothing. The marks are read
    // again after each decision, which may write to a later row.
    for (int bet = NextMarkedRow(first); bet <= last; bet = NextMarkedRow(bet + 1)) Decide(bet, outcome);
}

// A range whose bets carry odds `oddsOffset` bets higher: each seat's bet, then its odds.
void RangeWithOdds(int first, int last, int oddsOffset, int outcome, int oddsOutcome) {
    for (int bet = first; bet <= last; ++bet) Pair(bet, outcome, bet + oddsOffset, oddsOutcome);
}

void MoveComeBets(int comeNumber, int dontComeNumber) {
    if (recorder == nullptr) [[likely]]
        return MoveComeBetsToNumbers(comeNumber, dontComeNumber);
    for (int seat = 1; seat <= 8; ++seat) {
        if (Holds(seat, kCome)) (*recorder)({RulesCall::Kind::MoveToNumber, seat, kCome, 0, comeNumber});
        if (Holds(seat, kDontCome)) (*recorder)({RulesCall::Kind::MoveToNumber, seat, kDontCome, 0, dontComeNumber});
    }
}

// A line bet's odds set to the maximum, and a bet taken down, as a new point asks.
void SetToMaximum(int seat, int bet) {
    if (recorder != nullptr) return (*recorder)({RulesCall::Kind::SetToMaximum, seat, bet});
    SetBetToMaximum(seat, bet);
}
void TakeDown(int seat, int bet) {
    if (recorder != nullptr) return (*recorder)({RulesCall::Kind::TakeDown, seat, bet});
    RemoveBet(seat, bet);
}

bool ShowsFace(int face) {
    const GameState& g = gs();
    return g.Die1 == face || g.Die2 == face;
}

void LosingBets(bool comeOut, bool doubles) {
    GameState& g = gs();
    switch (g.DiceTotal) {
        case 2: case 3: case 12:
            if (comeOut) Decide(43, kLose);
            Decide(45, kLose);
            break;
        case 4:
            Pair(7, kLose, 13, kLoseWithFlat);
            Decide(1, kLose);
            if (!doubles) Decide(52, kLose);
            break;
        case 5:
            Pair(8, kLose, 14, kLoseWithFlat);
            Decide(2, kLose);
            break;
        case 6:
            Pair(9, kLose, 15, kLoseWithFlat);
            Decide(3, kLose);
            if (!doubles) Decide(53, kLose);
            break;
        case 7:
            if (!comeOut) Pair(43, kLose, 44, kLoseWithFlat);
            else Decide(46, kLose);
            RangeWithOdds(kComeBets.first, kComeBets.last(), kComeOddsBets.first - kComeBets.first, kLose, kLoseWithFlat);
            Decide(48, kLose);
            Decide(50, kLose);
            Decide(51, kLose);
            Range(52, 55, kLose);
            Range(31, 42, kLose);
            if (g.UseSpecialPropBets != 0) {
                g.SmallTallRolled = 0;
                Range(84, 87, kLose);
            }
            break;
        case 8:
            Pair(10, kLose, 16, kLoseWithFlat);
            Decide(4, kLose);
            if (!doubles) Decide(54, kLose);
            break;
        case 9:
            Pair(11, kLose, 17, kLoseWithFlat);
            Decide(5, kLose);
            break;
        case 10:
            Pair(12, kLose, 18, kLoseWithFlat);
            Decide(6, kLose);
            if (!doubles) Decide(55, kLose);
            break;
        case 11:
            if (comeOut) Decide(46, kLose);
            Decide(48, kLose);
            break;
        default:
            break;
    }
}

void OneRollBets() {
    GameState& g = gs();
    const int total = g.DiceTotal;
    Decide(49, kWin);
    if (total < 6 || total > 8) Decide(90, kLose);
    if (!RollFastPathsOn() || AnyRowMarked<56, 66>()) {
        static constexpr int kSingleNumbers[5][2] = {{56, 2}, {57, 3}, {58, 7}, {59, 11}, {60, 12}};
        for (const auto& single : kSingleNumbers)
            if (total != single[1]) Decide(single[0], kLose);
        if (total >= 4 && total <= 11) Decide(61, kLose);
        if (total >= 4 && total <= 10) Decide(62, kLose);
        if (total >= 4 && total <= 10) Decide(63, kLose);
        if (total >= 4 && total <= 10 && total != 7) Decide(64, kLose);
        if (total < 8) Decide(65, kLose);
        if (total > 7) Decide(65, kWin);
        if (total > 6) Decide(66, kLose);
        if (total < 7) Decide(66, kWin);
    }
    // The hop bets with their two faces, in deciding order.
    static constexpr int kHops[17][3] = {
        {67, 1, 3}, {71, 2, 2}, {68, 1, 4}, {72, 2, 3}, {69, 1, 5}, {73, 2, 4},
        {76, 3, 3}, {70, 1, 6}, {74, 2, 5}, {77, 3, 4}, {75, 2, 6}, {78, 3, 5},
        {80, 4, 4}, {79, 3, 6}, {81, 4, 5}, {82, 4, 6}, {83, 5, 5},
    };
    if (!RollFastPathsOn() || AnyRowMarked<67, 83>()) {
        for (const auto& hop : kHops) {
            if (RowEmpty(hop[0])) continue;  // the common case: nobody bets the hop
            const bool shows = (g.Die1 == hop[1] && g.Die2 == hop[2]) || (g.Die1 == hop[2] && g.Die2 == hop[1]);
            if (!shows) Decide(hop[0], kLose);
        }
    }
    if (g.UseSpecialPropBets != 0) {
        if (g.PointBeforeRoll != 0 && g.PriorRollPoint == 0 && total != 7) {
            Decide(88, kLose);
            Decide(89, kLose);
        } else if (g.PointBeforeRoll == 0 && g.Point == 0) {
            Decide(88, kLose);
            if (total != 7) Decide(89, kLose);
        }
    }
    if (total == g.PointBeforeRoll) {
        Pair(43, kWin, 44, kWinWithFlat);
        const int point = g.PointBeforeRoll;
        const int bit = point == 4 ? 1 : point == 5 ? 2 : point == 6 ? 4 : point == 8 ? 8 : point == 9 ? 16 : point == 10 ? 32 : 0;
        if ((g.FirePointsMade & bit) == 0 && bit != 0) {
            g.FirePointsMade |= bit;
            g.FirePointCount += 1;
        }
        g.SharpShooterPoints += 1;
        g.RideTheLinePasses += 1;
    }
}

void WinningBets(bool comeOut, bool doubles) {
    GameState& g = gs();
    switch (g.DiceTotal) {
        case 2:
            if (comeOut && g.BarNumber == 12) Decide(46, kWin);
            for (const int bet : {56, 61, 62, 63, 64}) Decide(bet, kWin);
            if (g.BarNumber == 12) Decide(48, kWin);
            break;
        case 3:
            if (comeOut) Decide(46, kWin);
            for (const int bet : {57, 61, 62, 63, 64, 48}) Decide(bet, kWin);
            break;
        case 4:
            Pair(19, kWin, 25, kWinWithFlat);
            Decide(31, kWin);
            Decide(37, kWin);
            if (doubles) {
                Decide(52, kWin);
                Decide(71, kWin);
            } else {
                Decide(67, kWin);
            }
            MoveComeBets(19, 7);
            break;
        case 5:
            Pair(20, kWin, 26, kWinWithFlat);
            Decide(32, kWin);
            Decide(38, kWin);
            Decide(ShowsFace(1) ? 68 : 72, kWin);
            MoveComeBets(20, 8);
            break;
        case 6:
            Pair(21, kWin, 27, kWinWithFlat);
            for (const int bet : {33, 39, 50, 90}) Decide(bet, kWin);
            if (doubles) {
                Decide(53, kWin);
                Decide(76, kWin);
            }
            if (ShowsFace(1)) Decide(69, kWin);
            if (ShowsFace(2)) Decide(73, kWin);
            MoveComeBets(21, 9);
            break;
        case 7:
            if (!comeOut) {
                Decide(45, kWin);
                Pair(46, kWin, 47, kWinWithFlat);
            } else {
                Decide(43, kWin);
                g.RideTheLinePasses += 1;
            }
            RangeWithOdds(kDontComeBets.first, kDontComeBets.last(), kDontComeOddsBets.first - kDontComeBets.first, kWin, kWinWithFlat);
            Range(1, 6, kWin);
            for (const int bet : {90, 58, 64}) Decide(bet, kWin);
            if (ShowsFace(1)) Decide(70, kWin);
            if (ShowsFace(2)) Decide(74, kWin);
            if (ShowsFace(3)) Decide(77, kWin);
            if (g.UseSpecialPropBets != 0) {
                if (comeOut) {
                    Decide(89, kWin);
                } else if (g.PriorRollPoint == 0) {
                    Decide(88, kWin);
                    Decide(89, kWinWithFlat);
                }
            }
            if (g.PointBeforeRoll > 0) {
                Decide(93, kWin);
                g.FirePointsMade = 0;
                g.FirePointCount = 0;
            }
            break;
        case 8:
            Pair(22, kWin, 28, kWinWithFlat);
            for (const int bet : {34, 40, 51, 90}) Decide(bet, kWin);
            if (doubles) {
                Decide(54, kWin);
                Decide(80, kWin);
            }
            if (ShowsFace(2)) Decide(75, kWin);
            if (ShowsFace(3)) Decide(78, kWin);
            MoveComeBets(22, 10);
            break;
        case 9:
            Pair(23, kWin, 29, kWinWithFlat);
            Decide(35, kWin);
            Decide(41, kWin);
            Decide(ShowsFace(3) ? 79 : 81, kWin);
            MoveComeBets(23, 11);
            break;
        case 10:
            Pair(24, kWin, 30, kWinWithFlat);
            Decide(36, kWin);
            Decide(42, kWin);
            if (doubles) {
                Decide(55, kWin);
                Decide(83, kWin);
            } else {
                Decide(82, kWin);
            }
            MoveComeBets(24, 12);
            break;
        case 11:
            if (comeOut) {
                Decide(43, kWin);
                g.RideTheLinePasses += 1;
            }
            for (const int bet : {59, 62, 45, 63, 64}) Decide(bet, kWin);
            break;
        case 12:
            if (comeOut && g.BarNumber == 2) Decide(46, kWin);
            for (const int bet : {60, 61, 62, 63, 64}) Decide(bet, kWin);
            if (g.BarNumber == 2) Decide(48, kWin);
            break;
        default:
            break;
    }
}

void MultiRollBets() {
    GameState& g = gs();
    if (g.UseSpecialPropBets == 0) return;
    if ((g.SmallTallRolled & 0x1F7C) == 0x1F7C) {
        g.SmallTallRolled = 0;
        Range(84, 86, kWin);
    } else {
        if ((g.SmallTallRolled & 0x7C) == 0x7C) {
            if (!AnyoneHolds(86)) g.SmallTallRolled &= ~0x7C;
            Decide(84, kWin);
        }
        if ((g.SmallTallRolled & 0x1F00) == 0x1F00) {
            if (!AnyoneHolds(86)) g.SmallTallRolled &= ~0x1F00;
            Decide(85, kWin);
        }
    }
    if (g.RollsWithoutSeven == 4) {
        g.RollsWithoutSeven = 0;
        Decide(87, kWin);
    }
    if (g.DiceTotal == 7 && g.PointBeforeRoll > 0) {
        Decide(91, kWin);
        g.SharpShooterPoints = 0;
        Decide(92, kWin);
        g.RideTheLinePasses = 0;
    }
}

void BankrollStatistics() {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        const Money bankroll = g.Bankroll(seat);
        // A sum out of range stops at its bound (and stays there); the seat's highs and
        // lows go on.
        Money& sum = g.BankrollSum(seat);
        std::int64_t raw = 0;
        if (sum == Money::Max() || sum == Money::Min()) {
            // stopped
        } else if (__builtin_add_overflow(sum.Raw(), bankroll.Raw(), &raw)) {
            sum = bankroll > Money() ? Money::Max() : Money::Min();
            RecordError(RunTimeError(ErrorNumber::Overflow), "sub Roll Dice");
        } else {
            sum = Money::FromRaw(raw);
        }
        // The seat's columns of the three periods lie inside the tables.
        static_assert(kColumns > 8 + 36);
        Money* high = g.HighBankroll.v.data() + seat;
        Money* low = g.LowBankroll.v.data() + seat;
        if (bankroll > high[0]) high[0] = bankroll;
        if (bankroll > high[18]) high[18] = bankroll;
        if (bankroll > high[36]) high[36] = bankroll;
        if (bankroll < low[0]) low[0] = bankroll;
        if (bankroll < low[18]) low[18] = bankroll;
        if (bankroll < low[36]) low[36] = bankroll;
    }
}

void EndOfHand() {
    GameState& g = gs();
    if (!(g.DiceTotal == 7 && g.PointBeforeRoll > 0)) return;
    RollSessionStats();
    g.LastShooter = g.OriginalShooter;
    if (g.Shooter == g.OriginalShooter) PassTheDice(0);
    else g.OriginalShooter = g.Shooter;
}

void PrepareNextRoll() {
    GameState& g = gs();
    if (g.Point == g.PointBeforeRoll) return;
    ResetBetWorkingStatesAfterRoll();
    if (g.Point == 0) return;
    SetLineOddsPayoffs();
    const int placeBet = g.Point + 27 - g.Point / 7;
    const int buyBet = g.Point + 33 - g.Point / 7;
    for (int seat = 1; seat <= 8; ++seat) {
        if (Holds(seat, kPassLine)) {
            if (g.AutoTakeFullOdds(seat) != 0) SetToMaximum(seat, kPassLineOdds);
            if (g.AutoDownPlaceBets(seat) != 0) {
                TakeDown(seat, placeBet);
                TakeDown(seat, buyBet);
            }
        }
        if (Holds(seat, kDontPass) && g.AutoLayFullOdds(seat) != 0) {
            if (g.HyperDriveActive == 0) CallHook(hooks().DrawBetChips, seat, kDontPass);
            SetToMaximum(seat, kDontPassOdds);
        }
    }
}

}  // namespace

std::function<void(const RulesCall&)>& RulesCallRecorder() {
    static std::function<void(const RulesCall&)> hook;
    return hook;
}

void AdvanceProgressMarks() {
    GameState& g = gs();
    if (g.UseSpecialPropBets == 0) return;
    const int total = g.DiceTotal;
    if (!AnyoneHolds(86) && !AnyoneHolds(84)) g.SmallTallRolled &= ~0x7C;
    else if (total < 7) g.SmallTallRolled |= 1 << total;
    if (!AnyoneHolds(86) && !AnyoneHolds(85)) g.SmallTallRolled &= ~0x1F00;
    else if (total > 7) g.SmallTallRolled |= 1 << total;
    if (total == 7 || !AnyoneHolds(87)) g.RollsWithoutSeven = 0;
    else g.RollsWithoutSeven += 1;
}

void DecideBets() {
    GameState& g = gs();
    if (g.DiceTotal < 2 || g.DiceTotal > 12) return;
    const auto& recording = RulesCallRecorder();
    recorder = recording ? &recording : nullptr;
    const DeferredPressUnits pressUnits;
    const bool comeOut = g.PointBeforeRoll == 0;
    const bool doubles = g.Die1 == g.Die2;
    if (g.DiceTotal == g.PointBeforeRoll) Pair(46, kLose, 47, kLoseWithFlat);
    LosingBets(comeOut, doubles);
    OneRollBets();
    WinningBets(comeOut, doubles);
    MultiRollBets();
    BankrollStatistics();
    EndOfHand();
    PrepareNextRoll();
}

}  // namespace kv
