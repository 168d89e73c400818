// The key-in bet box (txtEnterBet) over the bet it edits: its Tag names the bet (or the
// check-stack row of a rail stack) as text. Placing it first moves the Tag between twin
// spots that share one place on the layout (Place and Buy of a number; Midway and Big 8
// while Midway is not on view), then centres the box on the selected player's check
// position of that bet and shows the bet's amount.
#pragma once

#include <functional>
#include <string>

#include "runtime/text_convert.h"

namespace kv {

struct BetEntryBoxPlace {
    int bet = 0;      // the Tag after the twin-spot rule, as a number
    double left = 0;  // the box's left and top in picture pixels (not rounded)
    double top = 0;
    std::string text;  // the amount, a plain decimal number ("0" for no bet)
};

// Applies the twin-spot rule to MainWindow.EnterBetTag and works out where the box of the
// given size goes. A Tag that is not a bet row (0 to 200), or no valid selected seat, is
// refused with Subscript out of range; the Tag is then left as it was.
BetEntryBoxPlace PlaceBetEntryBox(double boxWidth, double boxHeight);

// A character typed into the key-in box: while Hyper-Drive or a script runs, or the
// table is stopped, the question or message of that state and the key is dropped (0);
// otherwise it postpones Auto-Roll and passes the amount filter: two decimals and no
// sign for a table bet, four decimals and a leading minus for a check stack (a Tag above
// 99). Returns the character to insert, or 0.
int KeyInBoxKeyPress(const AmountBox& box, int keyAscii);

// The type size of the key-in box for its text: from ChipRadius - 2 points (4 at a
// ChipRadius of 5 or less) down by half points to 4, the first size at which the text,
// measured by textWidth(size, bold), is narrower than the box less 12 pixels; bold above
// 7 points.
struct KeyInFont {
    double size = 4;
    bool bold = false;
};
KeyInFont FitKeyInFont(int chipRadius, int boxWidth,
                       const std::function<double(double size, bool bold)>& textWidth);

// The colour of the typed amount by its sign: NegativeColor below 0, black at 0, light
// blue above.
int KeyInTextColour(const std::string& text);

}  // namespace kv
