// The frames of the turning dice (kept apart: the drawing class and the print device
// share names).
#include "message_window.h"
#include "picture.h"

namespace kv {

RotatingDiceStrips& TableDiceStrips() {
    static RotatingDiceStrips strips;
    return strips;
}

QImage DiceFrameImage(const RotatingDiceStrips& strips, int frame, std::int32_t background,
                      bool blue) {
    Picture picture(47, 41, static_cast<ColorRef>(background) & 0xFFFFFFu);
    if (!strips.valid() || frame < 0 || frame > 15) return picture.Image();
    const Picture& dice = blue && strips.blueDice ? *strips.blueDice : *strips.dice;
    picture.BitBlt(0, 0, 47, 41, *strips.mask, 47 * frame, 0, SRCAND);
    picture.BitBlt(0, 0, 47, 41, dice, 47 * frame, 0, SRCINVERT);
    return picture.Image();
}

}  // namespace kv
