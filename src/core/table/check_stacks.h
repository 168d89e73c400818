// The check stacks on the table: every bet and every rail check stack of a seat is shown
// as a stack of at most twelve checks (or one "$" check) held in the chip display list
// (ChipList, ChipListCount of the game state) in drawing order.
#pragma once

#include <cstdint>

namespace kv {

// The offset, in layout units, from each check of a stack to the next one.
struct StackLean {
    float dx = 0;
    float dy = 0;
};

// The lean of `bet`'s stack at `seat` (1 to 8); bets 100 and above are rail stacks. A bet
// without a lean of its own (0, 94 to 99) leans (0, 0).
StackLean CheckStackLean(int seat, int bet);

// Lays out the stack of one seat's bet (1 to 93) or check-stack row (100 to 200) in the
// chip display list: removes its old rows, builds the checks of its amount (largest value
// first) and merges them in before the first row of a higher ChipDrawOrder rank. Clears
// ArrangeChecksNow. A seat or row outside the tables raises Subscript out of range; a zero
// check value raises Division by zero. When the list cannot take the whole new stack, the
// stack is left out (its old rows are gone) and the error is recorded in LastErrorText.
void DrawBetChips(int player, int bet);

// Installs DrawBetChips in the game's hooks.
void InstallCheckStackHooks();

}  // namespace kv
