// Where the dice fly in each frame of the throw animation, and what faces they show.
#pragma once

#include <cstdint>

#include "roll/runtime_random.h"
#include "table/table_marks.h"

namespace kv {

inline constexpr int kThrowFrames = 5;

// The key-in bet box as the throw avoids it: shown or not, and its corner.
struct KeyInBoxPlace {
    bool visible = false;
    double left = 0;
    double top = 0;
};

struct ThrowFrame {
    DicePoints points;
    int face1 = 0;
    int face2 = 0;
};

// Frame 1 to 5 of the throw from the dice points `start` (where they lay before it).
// Action 0 throws both dice to random points of the half of the table away from the
// shooter, die 1 clear of the key-in box and die 2 clear of die 1 and the box (each by
// DieSize in both directions; after 1000 draws the last one stands, so a crowded table
// never stalls the throw). Other actions let the dice tumble 2 units right and up of
// their start. Frames 1 to 4 show random faces 1 to 5, frame 5 Die1 and Die2. The
// numbers come from `effects`.
ThrowFrame NextThrowFrame(int frame, const DicePoints& start, const KeyInBoxPlace& keyIn,
                          UniformSource& effects);

}  // namespace kv
