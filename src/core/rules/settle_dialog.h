// What the settle-bet window shows and what its buttons do. The window (frmSettleBet)
// draws this state and lays it out; the filling, the choice and the per-seat memory
// live here so that the settlement runs the same with or without a screen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ports/input_port.h"
#include "ports/window_helpers.h"
#include "runtime/money.h"

namespace kv {

using SettleColour = std::int32_t;                     // 0x00BBGGRR
inline constexpr SettleColour kSettleBlue = 0xFF0000;  // red 0, green 0, blue 255
inline constexpr SettleColour kSettleDeduction = 192;  // red 192
inline constexpr SettleColour kSettleBlack = 0;

// One row of the grid: lblBet(i) and lblAmount(i).
struct SettleGridRow {
    std::string bet, amount;
    bool betVisible = true, amountVisible = true;
    std::string tag;  // lblBet(i).Tag: "1" on the last row a filler fills
    SettleColour betColour = kSettleBlue, amountColour = kSettleBlue;
    int betFontSize = 0;  // above 0: shown at this size instead of the fitted one
};

struct SettleBetDialogState {
    bool loaded = false;
    std::string title;  // lblTitle
    std::int32_t helpId = 0;
    std::array<SettleGridRow, 5> rows;
    std::array<std::string, 7> handleCaption;  // cmdHandle(0) to cmdHandle(6)
    std::array<bool, 7> handleEnabled{};
    std::array<bool, 7> handleVisible{};
    int mathOperatorTag = 0;  // cmdMathOperator: 0 "+", 1 "-", 2 "x", 3 "/"
    std::string mathOperatorCaption = "+";
    std::array<int, 2> unitsTag{};  // cmdUnits(5), cmdUnits(6)
    std::array<std::string, 2> unitsCaption{"$", "$"};
    std::array<std::string, 2> amountText{"0", "0"};  // txtModifyAmount(5), (6)
    bool modifiersEnabled = true;
    int seatTag = 0;  // cmdHandle(0).Tag
};

// The window's state; loaded (Form_Load) the first time it is touched.
SettleBetDialogState& settleBetDialog();
// Form_Load: the captions of the two modifier buttons by language and the grid as
// designed. ReloadOpenForms runs it again.
void LoadSettleBetDialog();

// Lays the window out for the seat and shows it modally; when it returns the chosen
// option routine has run.
void ArrangeSettleBetDialog(int seat);
// The button Enter presses: the seat's last choice for a loss or a win, 0 when only
// the first button is on offer.
int SettleDefaultButton();
// A button (0 to 6) chosen: stores the modifier controls for the seat, runs the option
// routine, remembers the choice and resets the window for the next use.
void ChooseSettleOption(int index);
// The operator and units buttons and the colour of an amount box (index 5 or 6).
void ClickMathOperator();
void ClickUnits(int index);
SettleColour ModifyAmountColour(int index);

// The modifier boxes and buttons from a pair of settle options (5 and 6, or 7 and 8).
void FillSettleModifiers(int seat, int firstOption, int secondOption);

// The title and the grid rows for the decided bet (1 to 93) of seat 1 to 8, from the
// payoff in PayoffExact and PayoffRounded and the rate of row 0 of Payoffs: a win, a
// loss, or a bet returned because it was not working.
void FillSettleWinnerRows(int seat, int bet);
void FillSettleLoserRows(int seat, int bet);
void FillSettleReturnedRows(int seat, int bet);

// ---- SEAM: shows the window modally (the settle-bet window installs it). Without a
// window the default button is chosen, as Enter would.
using SettleBetDialogShower = std::function<void(int seat)>;
void SetSettleBetDialogShower(SettleBetDialogShower shower);
// The one installed (empty until then).
const SettleBetDialogShower& InstalledSettleBetDialogShower();

// Where the mouse pointer is put on a button of the window: the window's place and outer
// height in twips, its client height, and the button's place inside the client area and
// its size in pixels. The window's outer corner stands for the client area's: the frame
// on the left is not added, and all of the frame's height counts above the client area.
ScreenPoint SettleBetSnapPoint(const FormRect& window, int clientHeight, int buttonLeft,
                               int buttonTop, int buttonWidth, int buttonHeight, int twipsPerPixelX,
                               int twipsPerPixelY);

// "$" and the amount with thousands separators.
std::string DollarText(Money amount);

}  // namespace kv
