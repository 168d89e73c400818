// The table under the mouse: the spot code read from the hit-test map made to stand for
// what the selected player would act on, and the clicks on the table (bets, seats, tools,
// the right-button roll). The window reads the map and calls these with its coordinates.
#pragma once

#include <cstdint>

#include "runtime/money.h"

namespace kv {

// What the table window keeps of the mouse between hover and click.
struct TableMouseState {
    std::int32_t SpotUnderMouse = 0;  // normalised code at the last hover; 0 none
    Money TipSpot;                    // the code the info tip last ran for; 0 none
    bool tipHidden = true;
    int helpTopic = 0;  // the window's help topic, kept under the mouse
};

// Mouse buttons and modifiers as the handlers receive them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// A map code normalised against the selected player's bets (seat 0's with nobody
// selected): white is nothing, Don't Come odds with neither bet nor odds are the Don't
// Come bet, Don't Pass is its odds while a point is on and the bet stands, a Place bet
// is the Buy bet while one stands, and the selected seat's own rail stacks are 101-104.
std::int32_t NormaliseSpot(std::int64_t code);

// The BetAmount row a bet-click spot stands for: the spot itself, or for 101-104 the row
// of the selected player's stack on that rail slot.
int SpotRow(int seat, int spot);

// The rail slot of the seat that holds check-stack row `row`: the first of slots 1, 2
// and 3 whose stack it is, else slot 4.
int RailSlotHolding(int seat, int row);

// Hover at picTable pixel (x, y) with `code` read from the map there.
void LayoutMouseMove(TableMouseState& mouse, double x, double y, std::int64_t code);

// The take-down remapping: a spot of odds that are not there (Don't Pass Odds 47, Don't
// Come Odds 13 to 18) stands for the bet beneath, so that reducing the odds reduces it.
int TakeDownSpot(int seat, int spot);

// A click at picTable pixel (x, y). Records its run-time errors as "LayoutMouseDown".
void LayoutMouseDown(TableMouseState& mouse, int button, int shift, double x, double y);

}  // namespace kv
