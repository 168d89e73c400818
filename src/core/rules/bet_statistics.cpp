#include "rules/bet_statistics.h"

#include "state/game_state.h"

namespace kv {
namespace {

using StatTable = decltype(GameState::BetDecidedStats);

// The six updates of one table for one amount. The sections of a column and bet lie
// side by side, so the cell of section 0 locates them all.
void Count(StatTable& t, int column, int bet, Money amount, std::int32_t roll) {
    static_assert(StatTable::dim2() == 7);
    Money* cell = &t(column, bet, 0);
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
    for (int period : {kCurrentHand, kCurrentSession, kAllSessions}) {
        const int column = Column(seat, period);
        const std::int32_t roll = g.RollEventCounts(period == kAllSessions ? 36 : 18, 0);
        Count(g.BetDecidedStats, column, bet, wagered, roll);
        if (payoff > Money()) Count(g.BetWonStats, column, bet, payoff, roll);
        else Count(g.BetLostStats, column, bet, -payoff, roll);
        if (bet >= 19 && bet <= 24) g.ComeBetMovedTotal(column, bet - 18) += g.ComeBetMoved(seat, bet - 18);
    }
}

}  // namespace kv
