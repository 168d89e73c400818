// The key-in bet box (txtEnterBet) over the bet it edits: its Tag names the bet (or the
// check-stack row of a rail stack) as text. Placing it first moves the Tag between twin
// spots that share one place on the layout (Place and Buy of a number; Midway and Big 8
// while Midway is not on view), then centres the box on the selected player's check
// position of that bet and shows the bet's amount.
#pragma once

#include <string>

namespace kv {

struct BetEntryBoxPlace {
    int bet = 0;         // the Tag after the twin-spot rule, as a number
    double left = 0;     // the box's left and top in picture pixels (not rounded)
    double top = 0;
    std::string text;    // the amount, a plain decimal number ("0" for no bet)
};

// Applies the twin-spot rule to MainWindow.EnterBetTag and works out where the box of the
// given size goes. A Tag that is not a bet row (0 to 200), or no valid selected seat, is
// refused with Subscript out of range; the Tag is then left as it was.
BetEntryBoxPlace PlaceBetEntryBox(double boxWidth, double boxHeight);

}  // namespace kv
