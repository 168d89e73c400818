// Deciding every bet after a roll: which bets win or lose on the roll, in a fixed order
// of groups and in the seat order 1, 8, 2, 7, 3, 6, 4, 5; the Come and Don't Come bets
// travelling to their numbers; the progress of the multi-roll proposition bets; the
// bankroll statistics; the end of a hand on a seven-out; and the preparation of the
// next roll when the point changed. Each single decision calls the rules' ResolveBet,
// which pays or takes the bet.
#pragma once

#include <functional>

namespace kv {

// The progress marks of the multi-roll proposition bets, before the line outcome of the
// roll (only when the special proposition bets are in use).
void AdvanceProgressMarks();

// Everything after the line outcome: the decisions, moves, bankroll statistics, end of
// a hand and the preparation of the next roll.
void DecideBets();

// One call of the roll into the rules, as a recorder receives it.
struct RulesCall {
    enum class Kind { Decide, MoveToNumber, SetToMaximum, TakeDown };
    Kind kind = Kind::Decide;
    // A decision's position 1 to 8 (the seats 1, 8, 2, 7, 3, 6, 4, 5); the seat otherwise.
    int who = 0;
    int bet = 0;
    int outcome = 0;  // a decision's -2, -1, 1 or 2
    int to = 0;       // where a move takes the Come (45) or Don't Come (48) bet
};

// A test hook read once a roll, at the start of its decisions (and once by a new
// session that loses the abandoned bets): while it is set, each decision, move of a
// Come or Don't Come bet, odds bet set to its maximum and bet taken down goes to it in
// place of the rules, so that a test sees the roll's own calls in their order and
// nothing is settled. Empty in the program: the roll calls the rules.
std::function<void(const RulesCall& call)>& RulesCallRecorder();

}  // namespace kv
