// The texts printed on the table layout, worked out from the game state: the fixed labels
// of the line bets, numbers and proposition area, the payoff texts and the Field numbers.
// Everything here is in layout units; the table drawing maps and prints it.
#pragma once

#include <string>
#include <vector>

#include "runtime/money.h"

namespace kv {

// One text to print: its anchor (layout point of the unturned text cell's top-left
// corner), height factor (font height = factor x TableScaleX), weight, italic flag, angle
// offset added to TableAngle, ColorTable item, and whether it is printed in "Arial"
// instead of the table font.
struct LayoutLabel {
    std::string text;
    double x = 0;
    double y = 0;
    int height = 0;
    int weight = 400;
    bool italic = false;
    int angleOffset = 0;
    int colour = 0;
    bool arial = false;
    // A text centred on x after measuring it; `widthLimit` drops a text wider than 57
    // pixels at the measuring font.
    bool centred = false;
    bool widthLimit = false;
};

// The escapement of a label: TableAngle plus the offset, less 360 once when the sum is
// above 360, in tenths of a degree.
int LabelEscapement(int angleOffset);

// Whether either corner option (Big 6 and 8, Midway) is set.
bool CornerOption();

// The line-bet and number labels of one end in drawing order, for the current options.
std::vector<LayoutLabel> LineBetLabels(bool rightEnd);

// A payoff row as text: "W to S", or "W+S for S" when the loss factor is 0. Numbers are
// written plainly: no thousands separators, decimals only when not whole.
std::string PayoffText(Money won, Money lossFactor, Money stake);
std::string PayoffTextOfRow(int bet);  // Payoffs row of a bet

// The texts of the centre box for PropBetsLayout in drawing order (fixed labels, payoff
// texts and hop names); any layout other than 1 to 4 gives none. A payoff text that
// cannot be formed is left out and its error recorded under "DrawTable".
std::vector<LayoutLabel> PropositionTexts();
// "Prop Bets" on the centre proposition switch, drawn after every layout.
LayoutLabel SwitchLabel();
// The anchor x of a text centred on `centreX`: centreX − (round(width) \ 2).
double CentredAnchorX(double centreX, double measuredWidth);

// The Field's numbers of both ends: each mark is a text (height factor 27, 15 or 16) or a
// ring of radius 20 units (`ring`), at its layout point, in drawing order. Errors met
// (no number pays; a stake of 0 from a file) are recorded in LastErrorText under
// "DrawTable". A test that needs the ratio of a row with a stake of 0 counts as passed:
// the row's number pays and shows its number label, and a 2 or a 12 gets "Double" and
// its ring whatever the count of paying numbers.
struct FieldMark {
    std::string text;
    double x = 0;
    double y = 0;
    int height = 0;
    bool ring = false;
};
std::vector<FieldMark> FieldNumberMarks();

}  // namespace kv
