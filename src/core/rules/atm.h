// ATM transactions and the bet-change list.
#pragma once

#include "runtime/money.h"

namespace kv {

// Moves money between the seat's bankroll and the ATM: deposit 0 withdraws (adds to
// the bankroll), any other value deposits. Acts on the given seat whenever it is
// occupied; cut to the bank limits with a message.
void AtmTransaction(int seat, int deposit, Money amount);
// Appends one check of SelectedTool to the bet-change list; a full list takes no row.
void AddBetChange(int seat, int bet, int x, int y);
// Drops the emptied rows (bet 0) of the bet-change list, keeping the order.
void CompactBetChanges();

}  // namespace kv
