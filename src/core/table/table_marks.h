// Where the marks that lie on the table go and how large they are: lammers on bets, the
// two pucks, the dice at the shooter, the ring round the selected check or tool, and the
// boxes of bet amounts shown as numbers. Pure rules; the drawing is in the windows.
#pragma once

#include <cstdint>
#include <string>

#include "ports/window_helpers.h"
#include "runtime/money.h"

namespace kv {

// A bet shows an ON or OFF lammer: called ON (2) or OFF (-1), or on the come-out roll a
// state that differs from the house's standard for the bet. Seats 0 to 8, bets 0 to 100.
bool ShowsOnOffLammer(int seat, int bet);

// A lammer's cell of the lammer sheet (1 ON, 2 OFF, 3 BUY, 4 LAY) and its layout centre.
struct LammerSpot {
    int cell = 0;
    double x = 0;
    double y = 0;
};
LammerSpot BuyLammerSpot(int seat, int bet);
LammerSpot LayLammerSpot(int seat, int bet);
LammerSpot OnOffLammerSpot(int seat, int bet);

// The two pucks for a point (0: come-out): layout centres and text corners.
struct PuckPlace {
    bool on = false;
    double x[2] = {0, 0}, y[2] = {0, 0};          // centres
    double textX[2] = {0, 0}, textY[2] = {0, 0};  // text corners
};
PuckPlace PuckPlacement(int point);

// The layout points where the dice come to rest for the shooter (0: nobody) and the dice
// action (2: centre).
struct DicePoints {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
DicePoints DiceRestPoints(int shooter, int diceAction);

// Dice sizes at a check radius: the drawn side in pixels, and for style 2 the pip radius
// and the rim.
struct DieGeometry {
    int size = 0;
    int pipRadius = 0;
    int rim = 0;
};
DieGeometry DieGeometryFor(int chipRadius, int diceStyle);

// Ring centres in layout units: round a rack check (tool 1 to 5) or rail stack (7 to 10)
// of a seat; the two copies of a tool (990 to 992) on the layout; a seat's tool mark.
// False for a tool or seat without one.
bool CheckRingCentre(int tool, int seat, int& x, int& y);
bool ToolCopyCentre(int tool, int copy, int& x, int& y);  // copy 0 or 1, smaller x first
bool ToolMarkCentre(int seat, int& x, int& y);

// Font size in points of a bet amount printed on the table.
int BetAmountFontSize(int chipRadius, Money amount);
// Whether a seat's table bet is in view in the current layout (amount not considered).
bool BetAmountInView(int seat, int bet);
// The border colour of a bet amount's box (0x00BBGGRR).
std::uint32_t BetAmountBorderColour(int seat, int bet);

// The label of check sprite `check` (UTF-8): "$" for 6 and above, else its value plainly
// when whole and as "#,#.00" with cents, or in cents with the cent sign when
// UseCentsSymbol is set and the value is below 1.
std::string CheckLabelText(int check);

// Colour measures of the window colours.
// (ColorBrightness and ContrastColor are the window helpers'.)
int ColorDistance(std::uint32_t a, std::uint32_t b);
// Text, negative and highlight colours on the two window backgrounds.
void SetContrastColors();

// Installs SetContrastColors in the game's hooks.
void InstallContrastColourHooks();

}  // namespace kv
