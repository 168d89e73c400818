// Passing the dice and the end of a hand.
#pragma once

#include <string>

namespace kv {

// Mode 0 the starter of the hand sevened out, 1 a player passes the dice on request,
// 2 the shooter left the table; any other value behaves as 0.
void PassTheDice(int mode);
// Moves the current hand's statistics to the last hand and starts the hand again.
void RollSessionStats();
// The explanation for a statistics window's hand choice when the dice were passed;
// a non-empty text is also left in MsgText.
std::string HandCreditMessage(int handChoice);

}  // namespace kv
