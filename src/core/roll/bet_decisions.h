// Deciding every bet after a roll: which bets win or lose on the roll, in a fixed order
// of groups and in the seat order 1, 8, 2, 7, 3, 6, 4, 5; the Come and Don't Come bets
// travelling to their numbers; the progress of the multi-roll proposition bets; the
// bankroll statistics; the end of a hand on a seven-out; and the preparation of the
// next roll when the point changed. Each single decision goes to the bet engine
// (betEngine().ResolveBet), which pays or takes the bet.
#pragma once

namespace kv {

// The progress marks of the multi-roll proposition bets, before the line outcome of the
// roll (only when the special proposition bets are in use).
void AdvanceProgressMarks();

// Everything after the line outcome: the decisions, moves, bankroll statistics, end of
// a hand and the preparation of the next roll.
void DecideBets();

}  // namespace kv
