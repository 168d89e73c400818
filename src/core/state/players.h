// The seats at the rail and their players: starting a bankroll, its high and low marks,
// the names a player may take.
#pragma once

#include <string>

#include "runtime/money.h"

namespace kv {

// The seat commands (seating, clearing, moving, removing) are in game/seat_commands.h.

// Starts the seat's bankroll and its trackers at the amount.
void SetPlayerBankroll(int seat, Money amount);
// Brings the seat's high and low bankroll marks of the current hand, the current session
// and all sessions to its current bankroll. Before the first roll of a session the hand
// and session marks start again at the bankroll; the all-sessions marks start again
// only before the game's first roll, and otherwise stretch to take it in.
void MarkBankroll(int seat);

// Two player names are the same name when they differ in letter case only.
bool SameName(const std::string& a, const std::string& b);
// Why the name may not be given to the player at the seat (0 for a new player): the
// player of another seat has it, letter case aside, or it is a word of the auto-bet
// language. The reason ends in two line breaks; "" when the name may be used.
std::string NameRefusal(const std::string& name, int seat);

// Stick position of a seat in the events log: 1 to 4 on its side.
int StickPosition(int seat);

}  // namespace kv
