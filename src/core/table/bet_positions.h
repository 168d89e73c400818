// The check position of every seat's bet and rail stack (ChipSpotX, ChipSpotY), in layout
// units: where the bet's stack stands, its amount is printed and its lammers go.
#pragma once

namespace kv {

// Seats 1 to 8, bets 1 to 89 and 91 to 93.
void SetBetPositions();
// The Midway bet (90): in the centre with the Big 6 and 8, else in the corners.
void SetSpot90Positions();
// The four rail slots of one seat, written into the rows RailStacks names. A seat outside
// 1 to 8 writes nothing; a RailStacks row outside 0 to 200 raises Subscript out of range.
void SetRailPositions(int seat);

// Puts SetSpot90Positions and SetRailPositions into the game's hooks, for their callers
// below the table (the table rules and the check stacks editor).
void InstallTableLayoutHooks();

}  // namespace kv
