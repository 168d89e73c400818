// The players' status boxes (picStatus(1) to picStatus(8)): name on a header bar, money
// at the rail, bets and money on the table, bankroll and the result against what the
// player brought; yellow for the selected player, cyan for the others, the shooter's box
// with the last roll's dice. Their places are arranged by table/status_box_layout.h.
#pragma once

#include <array>
#include <vector>

#include "picture.h"

namespace kv {

// The box border: each box draws inside its outer size less this many pixels a side.
inline constexpr int kStatusBoxBorder = 2;

struct StatusBoxes {
    StatusBoxes();
    // Every box gets the outer size of StatusBoxSizeIndex (a fresh white image).
    void SetSize(int sizeIndex);
    // Brings a seat's box in front of the others.
    void BringToFront(int seat);

    std::array<Picture, 9> box;  // seats 1 to 8; element 0 unused
    int width = 0;               // outer size shared by all eight boxes
    int height = 0;
    std::vector<int> stacking;  // seats from the back to the front
    int refreshCount = 0;       // how many boxes were refreshed on the screen
};

// Repaints the boxes of all occupied seats, refreshes all eight and brings the selected
// player's box in front.
void DrawStatusBoxes(StatusBoxes& boxes);

}  // namespace kv
