// The seats at the rail and their players: seating, clearing, moving and removing a
// player, and starting a bankroll.
#pragma once

#include "runtime/money.h"

namespace kv {

// Asks for a name and a buy-in and seats the player at the empty seat: -1 when seated,
// 0 when declined or cancelled (nothing changed then).
int SeatNewPlayer(int seat);
// Gives every per-seat entry of the seat its starting value (not the name).
void ClearPlayer(int seat);
// Starts the seat's bankroll and its trackers at the amount.
void SetPlayerBankroll(int seat, Money amount);
// Exchanges everything that belongs to the two seats; -1.
int MovePlayer(int fromSeat, int toSeat);
// The remove (cash out) command after the user confirmed: clears the seat, empties
// its name and passes the dice on when the player was the shooter.
void RemovePlayer(int seat);

// Stick position of a seat in the events log: 1 to 4 on its side.
int StickPosition(int seat);

}  // namespace kv
