// Counting decided bets per seat, bet and statistics period.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "rules/bet_groups.h"
#include "runtime/money.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv {

namespace bet_statistics_detail {

using StatTable = decltype(GameState::BetDecidedStats);

// One seat's cells of a bet row: the column of the seat in each period lies this many
// cells after the one before (seat, seat + 18, seat + 36).
constexpr std::size_t kPeriodStride = StatTable::dim2() * 18;
static_assert(StatTable::dim2() == 7 && Column(0, kCurrentSession) == 18 &&
              Column(0, kAllSessions) == 36);

[[gnu::cold, gnu::noinline, noreturn]] inline void RaiseCellOverflow() {
    Raise(ErrorNumber::Overflow);
}

// cell += add, as Money's += does it: an overflow raises Overflow and leaves the cell as
// it was. On x86-64 one add to memory and a jump on its overflow flag, where the compiler
// loads, adds, jumps and stores; the rare overflow takes the add back out of line (in a
// subsection after the function's code, with the same operands) before it raises.
// It saves about 770 instructions of a roll (callgrind, bench_roll): __builtin_add_overflow
// into a local in its place takes 15,735 a roll against 14,969 with the events log off
// (+5.1%), +2.3% with the log on, +1.2% with eight scripted seats.
[[gnu::always_inline]] inline void AddToCell(Money& cell, Money add) {
#if defined(__x86_64__) && defined(__GNUC__)
    // Money is standard-layout with its raw count as its only member.
    static_assert(std::is_standard_layout_v<Money> && sizeof(Money) == sizeof(std::int64_t));
    auto* raw = reinterpret_cast<std::int64_t*>(&cell);
    asm goto(
        "addq %1, %0\n\t"
        "jo 1f\n\t"
        ".subsection 1\n"
        "1:\tsubq %1, %0\n\t"
        "jmp %l[overflow]\n\t"
        ".previous"
        : "+m"(*raw)
        : "er"(add.Raw())
        : "cc"
        : overflow);
    return;
overflow:
    RaiseCellOverflow();
#else
    cell += add;
#endif
}

// The six updates of one table for one amount, given the cell of section 0 of the
// column and bet: the sections lie side by side after it.
inline void Count(Money* cell, Money amount, Money roll) {
    AddToCell(cell[1], Money::FromRaw(Money::kScale));
    AddToCell(cell[2], amount);
    if (amount > cell[3]) cell[3] = amount;
    // The lowest positive amount, 0 until there is one. Tested in the order that settles
    // the common case (a lowest at or below the amount) soonest.
    const Money lowest = cell[4];
    if ((lowest > amount || lowest.IsZero()) && amount > Money()) cell[4] = amount;
    cell[5] = roll;
    cell[6] = amount;
}

// One period's cells of the decided table and of the won or lost one. The amounts are
// passed by value: the adds to memory may write any amount, so amounts read through a
// reference would be read again after each.
[[gnu::always_inline]] inline void CountPeriod(Money* decided, Money* result, Money wagered,
                                               Money paid, Money roll) {
    Count(decided, wagered, roll);
    Count(result, paid, roll);
}

}  // namespace bet_statistics_detail

// Records one decision of the bet (amount before the decision, rounded payoff) in the
// seat's current-hand, current-session and all-sessions columns of BetDecidedStats,
// BetWonStats and BetLostStats, and totals the Come bets that moved to their number.
// A payoff of 0 records nothing. Inline: it runs for every decided bet of every roll;
// the caller passes the game state it holds, so it is not loaded again.
[[gnu::always_inline]] inline void AccumulateBetResults(GameState& g, int seat, int bet,
                                                        Money amount, Money payoff) {
    using namespace bet_statistics_detail;
    if (payoff.IsZero() || seat < 0 || seat > 8 || bet < 0 || bet > 100) return;
    Money wagered = amount;
    if (IsVigBet(static_cast<std::size_t>(bet))) [[unlikely]] {
        if (IsLayBet(bet) && g.LayVigUpFront != 0) wagered += g.LayBetVig(seat, bet);
        if (IsBuyBet(bet) && g.BuyVigUpFront != 0)
            wagered += g.BuyBetVig(seat, kBuyBets.Place(bet));
    }
    // The roll a decision is recorded at: the session's roll count in the hand and session
    // columns, the all-sessions count in its own. A whole count times the scale fits.
    const Money sessionRoll = Money::FromRaw(std::int64_t{g.SessionRolls()} * Money::kScale);
    const Money allRoll = Money::FromRaw(std::int64_t{g.RollEventCounts.At(36, 0)} * Money::kScale);
    const bool won = payoff > Money();
    const auto row = static_cast<std::size_t>(bet);
    const std::size_t at = StatTable::dim2() * static_cast<std::size_t>(seat);
    Money* const decided = g.BetDecidedStats.Row(row) + at;
    Money* const result = (won ? g.BetWonStats : g.BetLostStats).Row(row) + at;
    if (!won && payoff == Money::Min()) {
        // The loss has no positive amount: it overflows once the first column is counted.
        Count(decided, wagered, sessionRoll);
        Raise(ErrorNumber::Overflow);
    }
    const Money paid = won ? payoff : -payoff;
    Money* const movedTotal =
        IsComeOnNumber(bet)
            ? &g.ComeBetMovedTotal.At(static_cast<std::size_t>(seat),
                                      static_cast<std::size_t>(kComeBets.Place(bet)))
            : nullptr;
    const Money moved = movedTotal != nullptr
                            ? g.ComeBetMoved.At(static_cast<std::size_t>(seat),
                                                static_cast<std::size_t>(kComeBets.Place(bet)))
                            : Money();
    // The hand, session and all-sessions columns in turn, written out; the moved total
    // of a Come bet after each period's cells.
    if (movedTotal == nullptr) {
        CountPeriod(decided, result, wagered, paid, sessionRoll);
        CountPeriod(decided + kPeriodStride, result + kPeriodStride, wagered, paid, sessionRoll);
        CountPeriod(decided + 2 * kPeriodStride, result + 2 * kPeriodStride, wagered, paid,
                    allRoll);
        return;
    }
    CountPeriod(decided, result, wagered, paid, sessionRoll);
    AddToCell(movedTotal[0], moved);
    CountPeriod(decided + kPeriodStride, result + kPeriodStride, wagered, paid, sessionRoll);
    AddToCell(movedTotal[18], moved);
    CountPeriod(decided + 2 * kPeriodStride, result + 2 * kPeriodStride, wagered, paid, allRoll);
    AddToCell(movedTotal[36], moved);
}

// The same for the game state in use.
inline void AccumulateBetResults(int seat, int bet, Money amount, Money payoff) {
    AccumulateBetResults(gs(), seat, bet, amount, payoff);
}

}  // namespace kv
