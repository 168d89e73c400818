// Totals of a range of bets of one seat and period, in the all-bets row of the bet
// statistics.
#pragma once

namespace kv {

// Adds sections 1 to 6 of bets FromBet to ToBet (none when FromBet > ToBet) of column
// Seat + 9 x Period into row 0 of column Seat of BetDecidedStats, BetWonStats and
// BetLostStats, after setting that row to 0 when Clear is set. The totals land in the
// seat's current-hand column whatever the period. A column or bet outside the tables
// raises "Subscript out of range" before anything is written; an amount that overflows
// raises Overflow.
void SumBetStatistics(int Seat, int Period, int FromBet, int ToBet, bool Clear);

}  // namespace kv
