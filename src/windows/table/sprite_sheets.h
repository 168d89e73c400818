// The stored sprite sheets of the main table window, drawn by our own code.
//
// The dice sheet (picDiceStock's stored picture, 224 x 320): 32 x 32 cells; rows 0 to 4
// hold faces 1 to 6 of the dice styles 1 to 5 in columns 0 to 5 and the style's mask in
// column 6 (black where the die is, white outside; a face is black outside its die);
// rows 5, 6 and 7 hold the pip stencils (pips light on black) of style 5, of styles 2
// and 3, and of style 4; rows 8 and 9 are working rows, left black.
//
// The tool sheet (picTools' stored picture, 528 x 458, black): the top-left 114 x 114
// white and empty (scratch of the sprite building); the recorder badges, 51 x 26, at
// (403, 378) pop-up file and recording, (403, 403) playing or pop-up file, (403, 428)
// recording; the recorder keys' face, 100 x 30, at (302, 424); the histogram sliders,
// 7 x 20 with their top at y 173: combined at x 299, low at 306, high at 313 and their
// common mask at 320.
#pragma once

#include "picture.h"

namespace kv {

inline constexpr int kDiceCell = 32;

Picture MakeDiceSheet();
Picture MakeToolSheet();

// Pip slots of a face (column, row, 1 to 3), faces 1 to 6.
struct PipSlots {
    int count;
    int slot[6][2];
};
const PipSlots& FacePips(int face);

}  // namespace kv
