// The rotating-dice strips of the main table window (picRotatingDice, picRotatingDiceBlue
// and picRotatingDiceMask), drawn by our own code: 16 frames of 47 x 41 pixels side by
// side, frame k at x = 47 k, of one die making a full turn about its upright axis, tipped
// towards the viewer so that its top face shows. Frame by frame its front face moves to
// the right. The colour strips hold the die (red, or blue) on black; the mask is black
// where the die is and white elsewhere, so a frame goes onto any background by AND with
// the mask and XOR with a colour strip.
#pragma once

#include "picture.h"

namespace kv {

inline constexpr int kRotatingDiceFrames = 16;
inline constexpr int kRotatingDiceWidth = 47;
inline constexpr int kRotatingDiceHeight = 41;

struct RotatingDicePictures {
    Picture picRotatingDice;      // the red die on black
    Picture picRotatingDiceBlue;  // the blue die on black
    Picture picRotatingDiceMask;  // black where the die is, white elsewhere
};

RotatingDicePictures MakeRotatingDiceStrips();

// The strips of the one main table window, drawn on first use.
const RotatingDicePictures& rotatingDicePictures();

// Gives the turning dice of the About box and of the message box these strips; the table
// window does it when it is created, before the start-up splash shows. The removal
// leaves those windows with their still pictures.
void InstallRotatingDiceStrips();
void RemoveRotatingDiceStrips();

}  // namespace kv
