// The seat commands: seating, clearing, moving and removing a player. They clear the
// seat's script and working states, and ask through the message box.
#pragma once

namespace kv {

// Asks for a name and a buy-in and seats the player at the empty seat: -1 when seated,
// 0 when declined or cancelled (nothing changed then).
int SeatNewPlayer(int seat);
// Gives every per-seat entry of the seat its starting value (not the name).
void ClearPlayer(int seat);
// Exchanges everything that belongs to the two seats; -1.
int MovePlayer(int fromSeat, int toSeat);
// The remove (cash out) command after the user confirmed: clears the seat, empties
// its name and passes the dice on when the player was the shooter.
void RemovePlayer(int seat);

}  // namespace kv
