// The installer's pictures, drawn by its own code.
#pragma once

#include <QIcon>
#include <QImage>

namespace kvi {

constexpr int kDiceFrameWidth = 47;
constexpr int kDiceFrameHeight = 41;
constexpr int kDiceFrames = 16;

// The product name in blue serif letters, 178 x 32 pixels.
QImage LogoPicture();
// 16 frames of 47 x 41 pixels side by side: two red dice turning over light grey.
QImage RotatingDiceStrip();
// A red die showing six, 32 x 32.
QImage MessageDiePicture();
// The information icon: a hand making the OK sign, 32 x 32.
QImage InformationIcon();
// The stop icon: a stop sign, 32 x 32.
QImage StopIcon();
// The question icon: a yellow question mark, 42 x 40.
QImage QuestionIcon();
// The window icon: a red die.
QIcon InstallerWindowIcon();

}  // namespace kvi
