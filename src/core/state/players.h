// The seats at the rail and their players: seating, clearing, moving and removing a
// player, and starting a bankroll.
#pragma once

#include <string>

#include "runtime/money.h"

namespace kv {

// The seat commands (SeatNewPlayer, ClearPlayer, MovePlayer, RemovePlayer) are defined
// in game/seat_commands.cpp: they clear the seat's script and working states.

// Asks for a name and a buy-in and seats the player at the empty seat: -1 when seated,
// 0 when declined or cancelled (nothing changed then).
int SeatNewPlayer(int seat);
// Gives every per-seat entry of the seat its starting value (not the name).
void ClearPlayer(int seat);
// Starts the seat's bankroll and its trackers at the amount.
void SetPlayerBankroll(int seat, Money amount);
// Brings the seat's high and low bankroll marks of the current hand, the current session
// and all sessions to its current bankroll. Before the first roll of a session the hand
// and session marks start again at the bankroll; the all-sessions marks start again
// only before the game's first roll, and otherwise stretch to take it in.
void MarkBankroll(int seat);
// Exchanges everything that belongs to the two seats; -1.
int MovePlayer(int fromSeat, int toSeat);
// The remove (cash out) command after the user confirmed: clears the seat, empties
// its name and passes the dice on when the player was the shooter.
void RemovePlayer(int seat);

// Two player names are the same name when they differ in letter case only.
bool SameName(const std::string& a, const std::string& b);
// Why the name may not be given to the player at the seat (0 for a new player): the
// player of another seat has it, letter case aside, or it is a word of the auto-bet
// language. The reason ends in two line breaks; "" when the name may be used.
std::string NameRefusal(const std::string& name, int seat);

// Stick position of a seat in the events log: 1 to 4 on its side.
int StickPosition(int seat);

}  // namespace kv
