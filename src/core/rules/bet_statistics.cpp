#include "rules/bet_statistics.h"

#include "state/game_state.h"

namespace kv {
namespace {

using StatTable = decltype(GameState::BetDecidedStats);

// The six updates of one table for one amount, given the cell of section 0 of the
// column and bet: the sections lie side by side after it.
void Count(Money* cell, Money amount, std::int32_t roll) {
    cell[1] += Money::FromWhole(1);
    cell[2] += amount;
    if (amount > cell[3]) cell[3] = amount;
    Money& lowest = cell[4];
    if (amount > Money() && (lowest.IsZero() || lowest > amount)) lowest = amount;
    cell[5] = Money::FromWhole(roll);
    cell[6] = amount;
}

}  // namespace

void AccumulateBetResults(int seat, int bet, Money amount, Money payoff) {
    GameState& g = gs();
    if (payoff.IsZero() || seat < 0 || seat > 8 || bet < 0 || bet > 100) return;
    Money wagered = amount;
    if (bet >= 1 && bet <= 6 && g.LayVigUpFront != 0) wagered += g.LayBetVig(seat, bet);
    if (bet >= 37 && bet <= 42 && g.BuyVigUpFront != 0) wagered += g.BuyBetVig(seat, bet - 36);
    // The six cells are located first and fetched together: they are seldom in the
    // nearest cache, and one wait serves them all.
    static_assert(StatTable::dim2() == 7);
    constexpr int kPeriods[3] = {kCurrentHand, kCurrentSession, kAllSessions};
    StatTable& results = payoff > Money() ? g.BetWonStats : g.BetLostStats;
    Money* decided[3];
    Money* result[3];
    for (int i = 0; i < 3; ++i) {
        const int column = Column(seat, kPeriods[i]);
        decided[i] = &g.BetDecidedStats(column, bet, 0);
        result[i] = &results(column, bet, 0);
        for (Money* cell : {decided[i], result[i]}) {
            __builtin_prefetch(cell + 1, 1);
            __builtin_prefetch(cell + 6, 1);
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int period = kPeriods[i];
        const int column = Column(seat, period);
        const std::int32_t roll = g.RollEventCounts(period == kAllSessions ? 36 : 18, 0);
        Count(decided[i], wagered, roll);
        Count(result[i], payoff > Money() ? payoff : -payoff, roll);
        if (bet >= 19 && bet <= 24) g.ComeBetMovedTotal(column, bet - 18) += g.ComeBetMoved(seat, bet - 18);
    }
}

}  // namespace kv
