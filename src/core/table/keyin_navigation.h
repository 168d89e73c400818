// The arrow keys in key-in mode: they move the key-in bet box from spot to spot over the
// whole layout and along the selected player's rail. The next spot follows a fixed
// neighbour graph that depends on the key, the spot, the side of the table the selected
// player stands at, the layout options, the point and three cursor memories that lead
// the box back into the number row it came from. On a rotated table the keys are first
// turned so that they move the box the way they point on the screen.
#pragma once

#include <array>
#include <cstdint>

namespace kv {

// Virtual key codes of the arrow keys.
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

// The arrow key that acts for `keyCode` on a table turned by `angle` degrees: the bands
// 46-134, 136-224 and 226-314 turn the keys by one, two and three quarters; every other
// angle (0-45, 135, 225, 315-359) leaves them. Codes other than arrow keys come back as
// they are.
int TurnArrowKey(int keyCode, std::int32_t angle);

// What a move reads besides the spot and the key.
struct KeyInSurroundings {
    int seat = 0;               // SelectedPlayer
    int propLayout = 1;         // PropBetsLayout, 1 to 4
    bool fire = false;          // UseFireBet
    bool big68 = false;         // UseBig68
    bool midway = false;        // UseMidwayBet
    int point = 0;              // Point, 0 on the come-out
    std::array<int, 5> rail{};  // the seat's RailStacks, slots 1 to 4 (element 0 unused)
};

// The cursor memories: the 4 box of the number row last left sideways, the box last left
// downward onto the Come box, and the rail stack the box last stood on (0 none).
struct KeyInMemories {
    std::int32_t rowBet = 1;
    std::int32_t returnBet = 31;
    std::int32_t railStack = 0;
};

// The spot the box goes to from `spot` for the (already turned) arrow key; the spot
// itself when the move stays. Writes the memories the move names.
int KeyInMove(int spot, int key, const KeyInSurroundings& around, KeyInMemories& memories);

// The arrow-key branch of the table keyboard in key-in mode: turns keyCode by TableAngle
// (writing the turned code back), moves MainWindow.EnterBetTag, updates the memories
// in the game state (KeyInRowBet, KeyInReturnBet, KeyInRailStack) and places the box
// (PositionBetEntryBox), also when it stayed.
void MoveKeyInBox(int& keyCode);

}  // namespace kv
