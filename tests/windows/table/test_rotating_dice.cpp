// The rotating-dice strips: a die on black with a mask that matches it pixel for pixel,
// a different picture in every frame, and the table window handing them to the turning
// dice of the About box and the message box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include <QPainter>
#include <QString>

#include "table/rotating_dice.h"
#include "table_window_fixture.h"
#include "test_colors.h"
#include "ui/message_window.h"

namespace kv {
namespace {

using test::kWhite;

// Saves the three strips, four times enlarged, one under another, for a look.
void SaveStripsForALook(const RotatingDicePictures& p) {
    const char* folder = std::getenv("KV_TABLE_RENDERS");
    if (!folder) return;
    const int w = p.picRotatingDice.Width(), h = p.picRotatingDice.Height();
    QImage sheet(w * 4, h * 4 * 3 + 8, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    const Picture* strips[] = {&p.picRotatingDice, &p.picRotatingDiceBlue, &p.picRotatingDiceMask};
    for (int i = 0; i < 3; ++i)
        painter.drawImage(QRect(0, i * (h * 4 + 4), w * 4, h * 4), strips[i]->Image());
    painter.end();
    sheet.save(QStringLiteral("%1/rotating_dice.png").arg(folder));
}

TEST(RotatingDiceSprites, EachFrameIsARedDieOnBlackUnderItsMask) {
    const RotatingDicePictures p = MakeRotatingDiceStrips();
    SaveStripsForALook(p);
    for (const Picture* strip :
         {&p.picRotatingDice, &p.picRotatingDiceBlue, &p.picRotatingDiceMask}) {
        ASSERT_EQ(strip->Width(), 752);
        ASSERT_EQ(strip->Height(), 41);
    }
    std::set<std::vector<ColorRef>> frames;
    for (int k = 0; k < kRotatingDiceFrames; ++k) {
        SCOPED_TRACE(k);
        int die = 0, red = 0, blue = 0, light = 0;
        std::vector<ColorRef> pixels;
        for (int y = 0; y < 41; ++y) {
            for (int x = 0; x < 47; ++x) {
                const int at = 47 * k + x;
                const ColorRef mask = p.picRotatingDiceMask.GetPixel(at, y);
                const ColorRef c = p.picRotatingDice.GetPixel(at, y);
                const ColorRef b = p.picRotatingDiceBlue.GetPixel(at, y);
                pixels.push_back(c);
                ASSERT_TRUE(mask == 0u || mask == kWhite) << x << "," << y;
                if (mask == kWhite) {
                    // Outside the die both colour strips are black, so XOR leaves the
                    // background as it is.
                    ASSERT_EQ(c, 0u) << x << "," << y;
                    ASSERT_EQ(b, 0u) << x << "," << y;
                    continue;
                }
                // Inside, never black: the die would show a hole.
                ASSERT_NE(c, 0u) << x << "," << y;
                // The frame's edge stays clear, so neighbouring frames never touch.
                ASSERT_TRUE(x > 0 && y > 0 && x < 46 && y < 40) << x << "," << y;
                ++die;
                if (RedOf(c) > GreenOf(c) + 60 && RedOf(c) > BlueOf(c) + 60) ++red;
                if (BlueOf(b) > RedOf(b) + 60 && BlueOf(b) > GreenOf(b) + 40) ++blue;
                if (GreenOf(c) > 150) ++light;  // a pip or the highlight
            }
        }
        // A die of a good size, mostly red (blue in the blue strip), with its pips.
        EXPECT_GT(die, 47 * 41 / 3);
        EXPECT_LT(die, 47 * 41 * 9 / 10);
        EXPECT_GT(red, die / 2);
        EXPECT_GT(blue, die / 2);
        EXPECT_GT(light, 6);
        frames.insert(pixels);
    }
    EXPECT_EQ(frames.size(), static_cast<std::size_t>(kRotatingDiceFrames));  // it turns
}

TEST(RotatingDiceSprites, FrameOfTheStripsOverTheWindowsBackground) {
    const RotatingDicePictures& p = rotatingDicePictures();
    const RotatingDiceStrips strips{&p.picRotatingDice, &p.picRotatingDiceBlue,
                                    &p.picRotatingDiceMask};
    const QImage frame = DiceFrameImage(strips, 5, 0xC0C0C0, false);
    int grey = 0, dieRed = 0;
    for (int y = 0; y < 41; ++y) {
        for (int x = 0; x < 47; ++x) {
            const QColor c = frame.pixelColor(x, y);
            const bool inDie = p.picRotatingDiceMask.GetPixel(47 * 5 + x, y) == 0u;
            if (!inDie) {
                ASSERT_EQ(c, QColor(192, 192, 192)) << x << "," << y;
                ++grey;
            } else if (c.red() > c.green() + 60) {
                ++dieRed;
            }
        }
    }
    EXPECT_GT(grey, 0);
    EXPECT_GT(dieRed, 47 * 41 / 4);
}

class RotatingDiceTableWindow : public test::TableWindowBase {};

TEST_F(RotatingDiceTableWindow, TheTableWindowHandsItsStripsToTheTurningDice) {
    // The fixture has made the window: the strips are in place.
    const RotatingDiceStrips& strips = TableDiceStrips();
    ASSERT_TRUE(strips.valid());
    EXPECT_EQ(strips.dice, &rotatingDicePictures().picRotatingDice);
    EXPECT_EQ(strips.blueDice, &rotatingDicePictures().picRotatingDiceBlue);
    EXPECT_EQ(strips.mask, &rotatingDicePictures().picRotatingDiceMask);
    table.reset();
    EXPECT_FALSE(TableDiceStrips().valid());
}

}  // namespace
}  // namespace kv
