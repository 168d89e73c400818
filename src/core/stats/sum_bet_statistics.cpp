#include "stats/sum_bet_statistics.h"

#include "state/game_state.h"

namespace kv {

void SumBetStatistics(int Seat, int Period, int FromBet, int ToBet, bool Clear) {
    GameState& g = gs();
    const int column = Seat + 9 * Period;
    // Every index is checked up front, so a bad range leaves the row as it was.
    (void)g.BetDecidedStats(Seat, 0, 6);
    (void)g.BetDecidedStats(column, 0, 6);
    if (FromBet <= ToBet) {
        (void)g.BetDecidedStats(column, FromBet, 6);
        (void)g.BetDecidedStats(column, ToBet, 6);
    }
    for (auto* table : {&g.BetDecidedStats, &g.BetWonStats, &g.BetLostStats}) {
        auto& t = *table;
        const auto& read = t;  // reading marks no row
        if (Clear)
            for (int s = 1; s <= 6; ++s) t(Seat, 0, s) = Money();
        for (int bet = FromBet; bet <= ToBet; ++bet) {
            if (!read.Marked(static_cast<std::size_t>(bet))) continue;  // all zero
            for (int s = 1; s <= 6; ++s) t(Seat, 0, s) += read(column, bet, s);
        }
    }
}

}  // namespace kv
