// The frames of the turning dice from strips (the table window's strips are stood in
// for by two small test strips).
#include <gtest/gtest.h>

#include "picture.h"
#include "ui/message_window.h"

namespace kv {
namespace {

TEST(DiceFrames, MaskThenDiceOverTheBackground) {
    // Frame k: a die of 10 by 10 at (5 + k, 5) in the 47 by 41 cell.
    Picture mask(47 * 16, 41, RGB(255, 255, 255));
    Picture dice(47 * 16, 41, RGB(0, 0, 0));
    Picture blue(47 * 16, 41, RGB(0, 0, 0));
    for (int k = 0; k < 16; ++k) {
        mask.FillRect(47 * k + 5 + k, 5, 47 * k + 15 + k, 15, RGB(0, 0, 0));
        dice.FillRect(47 * k + 5 + k, 5, 47 * k + 15 + k, 15, RGB(200, 0, 0));
        blue.FillRect(47 * k + 5 + k, 5, 47 * k + 15 + k, 15, RGB(0, 0, 200));
    }
    RotatingDiceStrips strips{&dice, &blue, &mask};
    const std::int32_t grey = 0xC0C0C0;
    const QImage frame = DiceFrameImage(strips, 3, grey, false);
    ASSERT_EQ(frame.size(), QSize(47, 41));
    EXPECT_EQ(frame.pixelColor(10, 10), QColor(200, 0, 0));     // the die of frame 3
    EXPECT_EQ(frame.pixelColor(6, 10), QColor(192, 192, 192));  // frame 3's die starts at 8
    EXPECT_EQ(frame.pixelColor(30, 30), QColor(192, 192, 192));
    EXPECT_EQ(DiceFrameImage(strips, 3, grey, true).pixelColor(10, 10), QColor(0, 0, 200));
    // No strips, or a frame outside 0 to 15: the background only.
    EXPECT_EQ(DiceFrameImage({}, 3, grey, false).pixelColor(10, 10), QColor(192, 192, 192));
    EXPECT_EQ(DiceFrameImage(strips, 16, grey, false).pixelColor(10, 10), QColor(192, 192, 192));
}

}  // namespace
}  // namespace kv
