// Deciding every bet after a roll: which bets win or lose on the roll, in a fixed order
// of groups and in the seat order 1, 8, 2, 7, 3, 6, 4, 5; the Come and Don't Come bets
// travelling to their numbers; the progress of the multi-roll proposition bets; the
// bankroll statistics; the end of a hand on a seven-out; and the preparation of the
// next roll when the point changed. The rules decide each row of bets seat by seat
// (ResolveRow, ResolveBet for each seat), paying or taking each bet; the roll reaches them
// through rollRulesCalls.
#pragma once

#include "rules/bet_operations.h"
#include "rules/resolve_bet.h"

namespace kv {

// The progress marks of the multi-roll proposition bets, before the line outcome of the
// roll (only when the special proposition bets are in use).
void AdvanceProgressMarks();

// Everything after the line outcome: the decisions, moves, bankroll statistics, end of
// a hand and the preparation of the next roll.
void DecideBets();

// The roll's calls into the rules, one plain pointer each: filled with the rules' own
// routines, and only a test puts others in place (to watch the calls in their order, and
// to pass them on to the rules or not). Read at each call.
struct RollRulesCalls {
    // The decisions of a bet for every seat holding it, in the settling order, with
    // outcome -2, -1, 1 or 2; and of two bets seat by seat.
    void (*decideRow)(int bet, int outcome) = &ResolveRow;
    void (*decidePair)(int bet1, int outcome1, int bet2, int outcome2) = &ResolveRowPair;
    // Every seat's Come bet to its number, and its Don't Come bet to its own.
    void (*moveComeBets)(int comeNumber, int dontComeNumber) = &MoveComeBetsToNumbers;
    // A line bet's odds set to the maximum, and a bet taken down, as a new point asks.
    void (*setToMaximum)(int seat, int bet) = &SetBetToMaximum;
    void (*takeDown)(int seat, int bet) = &RemoveBet;
};

// Inline: the roll reaches it once a decided row, so a use costs a load, not a call.
inline RollRulesCalls& rollRulesCalls() {
    static constinit RollRulesCalls calls;
    return calls;
}

}  // namespace kv
