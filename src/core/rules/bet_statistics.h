// Counting decided bets per seat, bet and statistics period.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/money.h"
#include "state/game_state.h"

namespace kv {

namespace bet_statistics_detail {

using StatTable = decltype(GameState::BetDecidedStats);

// One seat's cells of a bet row: the column of the seat in each period lies this many
// cells after the one before (seat, seat + 18, seat + 36).
constexpr std::size_t kPeriodStride = StatTable::dim2() * 18;
static_assert(StatTable::dim2() == 7 && Column(0, kCurrentSession) == 18 &&
              Column(0, kAllSessions) == 36);

// The six updates of one table for one amount, given the cell of section 0 of the
// column and bet: the sections lie side by side after it.
inline void Count(Money* cell, Money amount, Money roll) {
    cell[1] += Money::FromRaw(Money::kScale);
    cell[2] += amount;
    if (amount > cell[3]) cell[3] = amount;
    const Money lowest = cell[4];
    if (amount > Money() && (lowest.IsZero() || lowest > amount)) cell[4] = amount;
    cell[5] = roll;
    cell[6] = amount;
}

}  // namespace bet_statistics_detail

// Records one decision of the bet (amount before the decision, rounded payoff) in the
// seat's current-hand, current-session and all-sessions columns of BetDecidedStats,
// BetWonStats and BetLostStats, and totals the Come bets that moved to their number.
// A payoff of 0 records nothing. Inline: it runs for every decided bet of every roll.
[[gnu::always_inline]] inline void AccumulateBetResults(int seat, int bet, Money amount,
                                                        Money payoff) {
    using namespace bet_statistics_detail;
    GameState& g = gs();
    if (payoff.IsZero() || seat < 0 || seat > 8 || bet < 0 || bet > 100) return;
    Money wagered = amount;
    if (bet >= 1 && bet <= 6 && g.LayVigUpFront != 0) wagered += g.LayBetVig(seat, bet);
    if (bet >= 37 && bet <= 42 && g.BuyVigUpFront != 0) wagered += g.BuyBetVig(seat, bet - 36);
    // The roll a decision is recorded at: the session's roll count in the hand and session
    // columns, the all-sessions count in its own. A whole count times the scale fits.
    const Money sessionRoll =
        Money::FromRaw(std::int64_t{g.RollEventCounts.At(18, 0)} * Money::kScale);
    const Money allRoll = Money::FromRaw(std::int64_t{g.RollEventCounts.At(36, 0)} * Money::kScale);
    const bool won = payoff > Money();
    const auto row = static_cast<std::size_t>(bet);
    const std::size_t at = StatTable::dim2() * static_cast<std::size_t>(seat);
    Money* const decided = g.BetDecidedStats.Row(row) + at;
    Money* const result = (won ? g.BetWonStats : g.BetLostStats).Row(row) + at;
    if (!won && payoff == Money::Min()) {
        // The loss has no positive amount: it overflows once the first column is counted.
        Count(decided, wagered, sessionRoll);
        (void)-payoff;
    }
    const Money paid = won ? payoff : -payoff;
    Money* const movedTotal =
        bet >= 19 && bet <= 24 ? &g.ComeBetMovedTotal.At(static_cast<std::size_t>(seat), row - 18)
                               : nullptr;
    const Money moved = movedTotal != nullptr
                            ? g.ComeBetMoved.At(static_cast<std::size_t>(seat), row - 18)
                            : Money();
    // The hand, session and all-sessions columns in turn, written out; the moved total
    // of a Come bet after each period's cells.
    const auto period = [&](std::size_t i, Money roll) {
        Count(decided + kPeriodStride * i, wagered, roll);
        Count(result + kPeriodStride * i, paid, roll);
    };
    if (movedTotal == nullptr) {
        period(0, sessionRoll);
        period(1, sessionRoll);
        period(2, allRoll);
        return;
    }
    const auto periodAndMoved = [&](std::size_t i, Money roll) {
        period(i, roll);
        movedTotal[18 * i] += moved;
    };
    periodAndMoved(0, sessionRoll);
    periodAndMoved(1, sessionRoll);
    periodAndMoved(2, allRoll);
}

}  // namespace kv
