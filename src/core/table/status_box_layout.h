// Where the players' status boxes stand in the main window: in a row along the top or
// bottom edge, in a column along the left or right edge, next to the players' places at
// the rail of the drawn table, or stacked under the selected player's box, as
// StatusBoxLayout says. The places are the boxes' outer left and top in client pixels,
// kept in the main window's state (MainWindow.StatusLeft/StatusTop, seats 1 to 8).
#pragma once

namespace kv {

struct StatusBoxDimensions {
    int width = 0;
    int height = 0;
};

// The outer size of every box for StatusBoxSizeIndex 0 to 3; any other index gives the
// medium size (index 2), as a game file's bad value becomes.
StatusBoxDimensions StatusBoxSize(int sizeIndex);

// Arranges the occupied seats' boxes by StatusBoxLayout in a client area of the given
// size; 98 places all eight next to their seats, 99 stacks them under the selected box,
// 0 and other values move nothing. Nothing moves while no player is seated.
void ArrangeStatusBoxes(double clientWidth, double clientHeight);

// Places the boxes of seats 1 to 8 next to their anchors at the rail of the table as it
// is drawn now (origin, scale and angle); the places are rounded to whole pixels.
void PlaceStatusBoxesNearPlayers();

}  // namespace kv
