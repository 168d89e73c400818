#include "roll/bet_decisions.h"

#include <array>
#include <cstddef>
#include <cstdint>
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

// Whether a seat 1 to 8 has an amount on a bet of the table (1 to 93) that `counts`. A row
// never written since the table was last cleared holds nothing.
template <typename Counts>
inline __attribute__((always_inline)) bool AnySeatAmount(int bet, Counts counts) {
    const GameState& g = gs();
    if (bet < 1 || bet > 93) return false;  // no bet of the table
    if (!g.BetAmount.Marked(static_cast<std::size_t>(bet))) return false;
    const Money* row = g.BetAmount.values().data() + static_cast<std::size_t>(bet) * kSeats + 1;
    for (int seat = 0; seat < 8; ++seat)
        if (counts(row[seat])) return true;
    return false;
}

// AnyoneHolds and RowEmpty part on the negative amount a loaded game may hold: no seat
// holds a bet with it (the progress marks of the multi-roll bets are kept only for a bet
// above zero), yet the rules decide it, as they decide any amount but zero.
inline __attribute__((always_inline)) bool AnyoneHolds(int bet) {
    return AnySeatAmount(bet, [](Money amount) { return amount > Money(); });
}
// No seat 1 to 8 has an amount on the bet: every decision of it would do nothing.
inline __attribute__((always_inline)) bool RowEmpty(int bet) {
    return !AnySeatAmount(bet, [](Money amount) { return !amount.IsZero(); });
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

// Most rows of a roll hold nothing: their test is made where the decision is asked for.
inline __attribute__((always_inline)) void Decide(int bet, int outcome) {
    if (!RowEmpty(bet)) rollRulesCalls().decideRow(bet, outcome);
}

// Two rows decided seat by seat: each seat's first bet, then its second.
void Pair(int bet1, int outcome1, int bet2, int outcome2) {
    if (RowEmpty(bet1) && RowEmpty(bet2)) return;
    rollRulesCalls().decidePair(bet1, outcome1, bet2, outcome2);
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
    for (int bet = NextMarkedRow(first); bet <= last; bet = NextMarkedRow(bet + 1))
        Decide(bet, outcome);
}

// A range whose bets carry odds `oddsOffset` bets higher: each seat's bet, then its odds.
void RangeWithOdds(int first, int last, int oddsOffset, int outcome, int oddsOutcome) {
    for (int bet = first; bet <= last; ++bet) Pair(bet, outcome, bet + oddsOffset, oddsOutcome);
}

void MoveComeBets(int comeNumber, int dontComeNumber) {
    rollRulesCalls().moveComeBets(comeNumber, dontComeNumber);
}

// A line bet's odds set to the maximum, and a bet taken down, as a new point asks.
void SetToMaximum(int seat, int bet) { rollRulesCalls().setToMaximum(seat, bet); }
void TakeDown(int seat, int bet) { rollRulesCalls().takeDown(seat, bet); }

// The hop bet that the dice show (none shows on 2, 3, 11 and 12) wins.
void ShownHopWins() {
    const GameState& g = gs();
    if (const int hop = HopBetOn(g.Die1, g.Die2); hop != 0) Decide(hop, kWin);
}

// The bets of each group on the number at a point offset (PointOffset).
constexpr int Lay(int k) { return kLayBets.At(k); }
constexpr int DontCome(int k) { return kDontComeBets.At(k); }
constexpr int DontComeOdds(int k) { return kDontComeOddsBets.At(k); }
constexpr int Come(int k) { return kComeBets.At(k); }
constexpr int ComeOdds(int k) { return kComeOddsBets.At(k); }
constexpr int Place(int k) { return kPlaceBets.At(k); }
constexpr int Buy(int k) { return kBuyBets.At(k); }

void LosingBets(bool comeOut, bool doubles) {
    GameState& g = gs();
    switch (g.DiceTotal) {
        case 2:
        case 3:
        case 12:
            if (comeOut) Decide(kPassLine, kLose);
            Decide(kCome, kLose);
            break;
        case 4:
            Pair(DontCome(0), kLose, DontComeOdds(0), kLoseWithFlat);
            Decide(Lay(0), kLose);
            if (!doubles) Decide(kHard4, kLose);
            break;
        case 5:
            Pair(DontCome(1), kLose, DontComeOdds(1), kLoseWithFlat);
            Decide(Lay(1), kLose);
            break;
        case 6:
            Pair(DontCome(2), kLose, DontComeOdds(2), kLoseWithFlat);
            Decide(Lay(2), kLose);
            if (!doubles) Decide(kHard6, kLose);
            break;
        case 7:
            if (!comeOut)
                Pair(kPassLine, kLose, kPassLineOdds, kLoseWithFlat);
            else
                Decide(kDontPass, kLose);
            RangeWithOdds(kComeBets.first, kComeBets.last(), kComeOddsBets.first - kComeBets.first,
                          kLose, kLoseWithFlat);
            Decide(kDontCome, kLose);
            Decide(kBig6, kLose);
            Decide(kBig8, kLose);
            Range(kHard4, kHard10, kLose);
            Range(kPlaceBets.first, kBuyBets.last(), kLose);
            if (g.UseSpecialPropBets != 0) {
                g.SmallTallRolled = 0;
                Range(kAllSmall, kFourRollsNo7, kLose);
            }
            break;
        case 8:
            Pair(DontCome(3), kLose, DontComeOdds(3), kLoseWithFlat);
            Decide(Lay(3), kLose);
            if (!doubles) Decide(kHard8, kLose);
            break;
        case 9:
            Pair(DontCome(4), kLose, DontComeOdds(4), kLoseWithFlat);
            Decide(Lay(4), kLose);
            break;
        case 10:
            Pair(DontCome(5), kLose, DontComeOdds(5), kLoseWithFlat);
            Decide(Lay(5), kLose);
            if (!doubles) Decide(kHard10, kLose);
            break;
        case 11:
            if (comeOut) Decide(kDontPass, kLose);
            Decide(kDontCome, kLose);
            break;
        default:
            break;
    }
}

// The hop bets in deciding order: by the total of their faces, then by the smaller face.
constexpr std::array<int, kHopFaces.size()> kHopsInDecidingOrder = [] {
    std::array<int, kHopFaces.size()> order{};
    std::size_t next = 0;
    for (int total = 2; total <= 12; ++total)
        for (int low = 1; low <= 6; ++low)
            if (const int hop = HopBetOn(low, total - low); hop != 0 && low <= total - low)
                order[next++] = hop;
    return order;
}();
static_assert(kHopsInDecidingOrder[0] == kHop13 && kHopsInDecidingOrder[1] == HopBetOn(2, 2));

void OneRollBets() {
    GameState& g = gs();
    const int total = g.DiceTotal;
    Decide(kField, kWin);
    if (total < 6 || total > 8) Decide(kMidway, kLose);
    if (!RollFastPathsOn() || AnyRowMarked<kTwo, kUnder7>()) {
        static constexpr int kSingleNumbers[5][2] = {
            {kTwo, 2}, {kThree, 3}, {kSeven, 7}, {kEleven, 11}, {kTwelve, 12}};
        for (const auto& single : kSingleNumbers)
            if (total != single[1]) Decide(single[0], kLose);
        if (total >= 4 && total <= 11) Decide(kCraps, kLose);
        if (total >= 4 && total <= 10) Decide(kCAndE, kLose);
        if (total >= 4 && total <= 10) Decide(kHorn, kLose);
        if (total >= 4 && total <= 10 && total != 7) Decide(kWorld, kLose);
        if (total < 8) Decide(kOver7, kLose);
        if (total > 7) Decide(kOver7, kWin);
        if (total > 6) Decide(kUnder7, kLose);
        if (total < 7) Decide(kUnder7, kWin);
    }
    if (!RollFastPathsOn() || AnyRowMarked<kHop13, kHop55>()) {
        const int shown = HopBetOn(g.Die1, g.Die2);
        for (const int hop : kHopsInDecidingOrder) {
            if (RowEmpty(hop)) continue;  // the common case: nobody bets the hop
            if (hop != shown) Decide(hop, kLose);
        }
    }
    if (g.UseSpecialPropBets != 0) {
        if (g.PointBeforeRoll != 0 && g.PriorRollPoint == 0 && total != 7) {
            Decide(kPoint7, kLose);
            Decide(kSevenPointSeven, kLose);
        } else if (g.PointBeforeRoll == 0 && g.Point == 0) {
            Decide(kPoint7, kLose);
            if (total != 7) Decide(kSevenPointSeven, kLose);
        }
    }
    if (total == g.PointBeforeRoll) {
        Pair(kPassLine, kWin, kPassLineOdds, kWinWithFlat);
        // The Fire Bet marks each point made once, one bit a point in the order 4 to 10.
        const int offset = PointOffset(g.PointBeforeRoll);
        if (offset >= 0 && (g.FirePointsMade & 1 << offset) == 0) {
            g.FirePointsMade |= 1 << offset;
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
            if (comeOut && g.BarNumber == 12) Decide(kDontPass, kWin);
            for (const int bet : {kTwo, kCraps, kCAndE, kHorn, kWorld}) Decide(bet, kWin);
            if (g.BarNumber == 12) Decide(kDontCome, kWin);
            break;
        case 3:
            if (comeOut) Decide(kDontPass, kWin);
            for (const int bet : {kThree, kCraps, kCAndE, kHorn, kWorld, kDontCome})
                Decide(bet, kWin);
            break;
        case 4:
            Pair(Come(0), kWin, ComeOdds(0), kWinWithFlat);
            Decide(Place(0), kWin);
            Decide(Buy(0), kWin);
            if (doubles) Decide(kHard4, kWin);
            ShownHopWins();
            MoveComeBets(Come(0), DontCome(0));
            break;
        case 5:
            Pair(Come(1), kWin, ComeOdds(1), kWinWithFlat);
            Decide(Place(1), kWin);
            Decide(Buy(1), kWin);
            ShownHopWins();
            MoveComeBets(Come(1), DontCome(1));
            break;
        case 6:
            Pair(Come(2), kWin, ComeOdds(2), kWinWithFlat);
            for (const int bet : {Place(2), Buy(2), kBig6, kMidway}) Decide(bet, kWin);
            if (doubles) Decide(kHard6, kWin);
            ShownHopWins();
            MoveComeBets(Come(2), DontCome(2));
            break;
        case 7:
            if (!comeOut) {
                Decide(kCome, kWin);
                Pair(kDontPass, kWin, kDontPassOdds, kWinWithFlat);
            } else {
                Decide(kPassLine, kWin);
                g.RideTheLinePasses += 1;
            }
            RangeWithOdds(kDontComeBets.first, kDontComeBets.last(),
                          kDontComeOddsBets.first - kDontComeBets.first, kWin, kWinWithFlat);
            Range(kLayBets.first, kLayBets.last(), kWin);
            for (const int bet : {kMidway, kSeven, kWorld}) Decide(bet, kWin);
            ShownHopWins();
            if (g.UseSpecialPropBets != 0) {
                if (comeOut) {
                    Decide(kSevenPointSeven, kWin);
                } else if (g.PriorRollPoint == 0) {
                    Decide(kPoint7, kWin);
                    Decide(kSevenPointSeven, kWinWithFlat);
                }
            }
            if (g.PointBeforeRoll > 0) {
                Decide(kFire, kWin);
                g.FirePointsMade = 0;
                g.FirePointCount = 0;
            }
            break;
        case 8:
            Pair(Come(3), kWin, ComeOdds(3), kWinWithFlat);
            for (const int bet : {Place(3), Buy(3), kBig8, kMidway}) Decide(bet, kWin);
            if (doubles) Decide(kHard8, kWin);
            ShownHopWins();
            MoveComeBets(Come(3), DontCome(3));
            break;
        case 9:
            Pair(Come(4), kWin, ComeOdds(4), kWinWithFlat);
            Decide(Place(4), kWin);
            Decide(Buy(4), kWin);
            ShownHopWins();
            MoveComeBets(Come(4), DontCome(4));
            break;
        case 10:
            Pair(Come(5), kWin, ComeOdds(5), kWinWithFlat);
            Decide(Place(5), kWin);
            Decide(Buy(5), kWin);
            if (doubles) Decide(kHard10, kWin);
            ShownHopWins();
            MoveComeBets(Come(5), DontCome(5));
            break;
        case 11:
            if (comeOut) {
                Decide(kPassLine, kWin);
                g.RideTheLinePasses += 1;
            }
            for (const int bet : {kEleven, kCAndE, kCome, kHorn, kWorld}) Decide(bet, kWin);
            break;
        case 12:
            if (comeOut && g.BarNumber == 2) Decide(kDontPass, kWin);
            for (const int bet : {kTwelve, kCraps, kCAndE, kHorn, kWorld}) Decide(bet, kWin);
            if (g.BarNumber == 2) Decide(kDontCome, kWin);
            break;
        default:
            break;
    }
}

void MultiRollBets() {
    GameState& g = gs();
    if (g.UseSpecialPropBets == 0) return;
    if ((g.SmallTallRolled & kAllMarks) == kAllMarks) {
        g.SmallTallRolled = 0;
        Range(kAllSmall, kMakeAll, kWin);
    } else {
        if ((g.SmallTallRolled & kSmallMarks) == kSmallMarks) {
            if (!AnyoneHolds(kMakeAll)) g.SmallTallRolled &= ~kSmallMarks;
            Decide(kAllSmall, kWin);
        }
        if ((g.SmallTallRolled & kTallMarks) == kTallMarks) {
            if (!AnyoneHolds(kMakeAll)) g.SmallTallRolled &= ~kTallMarks;
            Decide(kAllTall, kWin);
        }
    }
    if (g.RollsWithoutSeven == 4) {
        g.RollsWithoutSeven = 0;
        Decide(kFourRollsNo7, kWin);
    }
    if (g.DiceTotal == 7 && g.PointBeforeRoll > 0) {
        Decide(kSharpShooter, kWin);
        g.SharpShooterPoints = 0;
        Decide(kRideTheLine, kWin);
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
        static_assert(kColumns > Column(8, kAllSessions));
        constexpr int session = Column(0, kCurrentSession), game = Column(0, kAllSessions);
        Money* high = g.HighBankroll.v.data() + seat;
        Money* low = g.LowBankroll.v.data() + seat;
        if (bankroll > high[0]) high[0] = bankroll;
        if (bankroll > high[session]) high[session] = bankroll;
        if (bankroll > high[game]) high[game] = bankroll;
        if (bankroll < low[0]) low[0] = bankroll;
        if (bankroll < low[session]) low[session] = bankroll;
        if (bankroll < low[game]) low[game] = bankroll;
    }
}

void EndOfHand() {
    GameState& g = gs();
    if (!(g.DiceTotal == 7 && g.PointBeforeRoll > 0)) return;
    RollSessionStats();
    g.LastShooter = g.OriginalShooter;
    if (g.Shooter == g.OriginalShooter)
        PassTheDice(0);
    else
        g.OriginalShooter = g.Shooter;
}

void PrepareNextRoll() {
    GameState& g = gs();
    if (g.Point == g.PointBeforeRoll) return;
    ResetBetWorkingStatesAfterRoll();
    if (g.Point == 0) return;
    SetLineOddsPayoffs();
    const int k = PointOffset(g.Point);
    const int placeBet = Place(k), buyBet = Buy(k);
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

void AdvanceProgressMarks() {
    GameState& g = gs();
    if (g.UseSpecialPropBets == 0) return;
    const int total = g.DiceTotal;
    if (!AnyoneHolds(kMakeAll) && !AnyoneHolds(kAllSmall))
        g.SmallTallRolled &= ~kSmallMarks;
    else if (total < 7)
        g.SmallTallRolled |= 1 << total;
    if (!AnyoneHolds(kMakeAll) && !AnyoneHolds(kAllTall))
        g.SmallTallRolled &= ~kTallMarks;
    else if (total > 7)
        g.SmallTallRolled |= 1 << total;
    if (total == 7 || !AnyoneHolds(kFourRollsNo7))
        g.RollsWithoutSeven = 0;
    else
        g.RollsWithoutSeven += 1;
}

void DecideBets() {
    GameState& g = gs();
    if (g.DiceTotal < 2 || g.DiceTotal > 12) return;
    const DeferredPressUnits pressUnits;
    const bool comeOut = g.PointBeforeRoll == 0;
    const bool doubles = g.Die1 == g.Die2;
    if (g.DiceTotal == g.PointBeforeRoll) Pair(kDontPass, kLose, kDontPassOdds, kLoseWithFlat);
    LosingBets(comeOut, doubles);
    OneRollBets();
    WinningBets(comeOut, doubles);
    MultiRollBets();
    BankrollStatistics();
    EndOfHand();
    PrepareNextRoll();
}

}  // namespace kv
