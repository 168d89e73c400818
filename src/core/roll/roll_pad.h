// The roll pad's logic: its layouts (the 11 totals, the 36 combinations as a triangle
// or a box, the faces of each die), the grid each layout takes in a client area, what a
// cell stands for, the buttons it draws with their labels, colours and marks, the size
// of the labels, the captions in six languages, and a click turned into a roll.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports/window_registry.h"

namespace kv {

enum class PadLayout : int { Totals = 0, Triangle = 1, Box = 2, Faces = 3 };

// RYONOptions bits.
inline constexpr std::int32_t kPadTotals = 1, kPadTriangle = 2, kPadBox = 4, kPadFaces = 8,
                              kPadCounter = 16, kPadStartButton = 32, kPadRandomButton = 64;

// The layout a saved option word asks for (the first of its layout bits); a word without
// one is cleared to 0 and gets the triangle.
PadLayout PadLayoutFromOptions(std::int32_t& options);

// PadOrientation: the totals run across a row, down a column, or (totals only) in three rows.
enum PadOrientation : int { kPadThreeRows = 0, kPadAcross = 1, kPadDown = 2 };

struct PadGrid {
    int orientation = kPadAcross;
    int rows = 0;
    int columns = 0;
    int buttonWidth = 0;
    bool snapWidth = true;  // the window's width snaps to whole cells
};
// The grid of a layout in a button area of w x h pixels; the box keeps the orientation
// it had.
PadGrid ChoosePadGrid(PadLayout layout, int w, int h, int orientation);
// The height of one cell: the area's height over the rows, 0 when negative.
int PadButtonHeight(int areaHeight, int rows);

// What a cell (column, row, from 1) stands for.
struct PadHit {
    enum class Kind { None, Total, Pair, Face } kind = Kind::None;
    int total = 0;           // Total
    int die1 = 0, die2 = 0;  // Pair
    int die = 0, face = 0;   // Face: die 1 or 2, face 1 to 6
};
PadHit PadCellAt(PadLayout layout, int orientation, int column, int row);

// An ordered pair of dice with the total t (2 to 12), every pair equally likely for u
// uniform in [0, 1).
std::pair<int, int> SplitTotal(int total, double u);

// One button to draw: its cell, its width in cells, label, colour entry and mark.
struct PadButton {
    int column = 0, row = 0;
    int span = 1;  // cells across (the wide 7 of the three-row totals spans 5)
    std::string label;
    int colorIndex = 0;  // RYONColors entry
    bool marked = false;
    // Triangle: after this button the empty cells beyond the line are painted black.
    bool endsLine = false;
};
struct PadMarks {
    int die1 = 0, die2 = 0;        // the last roll
    int picked1 = 0, picked2 = 0;  // faces picked in the dice-faces layout
};
// The buttons of a layout in drawing order.
std::vector<PadButton> PadButtons(PadLayout layout, int orientation, const PadMarks& marks);
// The sample text that sizes the labels: "12", "6.6" or "6".
const char* PadLabelSample(PadLayout layout);
// The label size in points: from ButtonHeight × 1.5 (half to even, at least 4) down to 4,
// the first at which the sample is narrower than 0.8 × the width and lower than the
// height less 3. `measure` gives the sample's width and height at a size.
int FitPadLabelSize(int buttonWidth, int buttonHeight,
                    const std::function<std::pair<int, int>(int points)>& measure);

// The captions of the pad in a language (0 to 5); nullopt for any other number.
struct RollPadCaptions {
    std::string window, hide, layouts[4], counter, startButton, randomButton, delay, autoStop,
        buttonColor, randomRoll;
};
std::optional<RollPadCaptions> RollPadCaptionsFor(int language);

// The pad's state besides the game state: the picks of the dice-faces layout.
struct RollPadPicks {
    int die1 = 0, die2 = 0;
};

// A click on the grid at client pixel (x, y) that is not a right click. Asks the stop
// questions first; rolls the chosen dice through RYONDie1, RYONDie2 and RYONRollPending;
// a face pick that does not complete a pair only redraws (`redraw`). Returns true when
// a roll was asked for.
struct PadGeometry {
    PadLayout layout = PadLayout::Triangle;
    int orientation = kPadAcross;
    int buttonsTop = 0, buttonWidth = 0, buttonHeight = 0;
};
bool ClickRollPad(const PadGeometry& pad, int x, int y, RollPadPicks& picks,
                  const std::function<void()>& redraw);

// The Random Roll button: the stop questions, the key-in box, then one roll from the
// usual dice sources unless a roll is in progress.
bool ClickRandomRoll();

// The start/stop button: commits a half-typed bet amount first; then ToggleAutoRoll.
void ClickStartButton();

// Mouse movement over the pad: the Auto-Roll pause counts from now (AutoRollTimeStamp).
void NoteRollPadActivity();
// Puts the pad on the list of open windows under its name.
[[nodiscard]] WindowRegistry::Registration RegisterRollPad(OpenWindow& pad);

}  // namespace kv
