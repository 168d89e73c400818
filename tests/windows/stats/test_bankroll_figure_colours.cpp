// The six figures beside the bankroll graph as painted: on a light background 2 (a
// brightness of 170 or more) the three counts are blue and each bankroll figure is blue,
// black or the negative colour by its sign; on a darker one all six take the background's
// text colour.
#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>

#include <string>

#include "state/game_state.h"
#include "stats/bankroll_window.h"
#include "stats_window_fixture.h"

namespace kv {
namespace {

class BankrollFigureColoursTest : public test::StatsWindowFixture {};

// How many pixels of the label's painted picture have the colour 0xRRGGBB.
int PixelsOf(QLabel* label, QRgb rgb) {
    const QImage shot = label->grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) n += (shot.pixel(x, y) & 0xFFFFFF) == rgb ? 1 : 0;
    return n;
}

TEST_F(BankrollFigureColoursTest, CountsAndBankrollsByBrightnessAndSign) {
    Seat(1, "Ann");
    GameState& g = gs();
    g.LastBankrollPlayer = 1;
    g.Bankroll(1) = Money();
    g.HighBankroll(1 + 18) = Money::FromWhole(300);
    g.LowBankroll(1 + 18) = Money::FromWhole(-40);
    g.RollEventCounts(18, 0) = 120;
    g.ColorTable(47) = 0xC8F0FA;  // RGB(250, 240, 200)
    g.Back2TextColor = 0x5A0028;  // RGB(40, 0, 90)
    g.NegativeColor = 0x0000C0;   // RGB(192, 0, 0)
    const QRgb blue = 0x0000FF, text = 0x28005A, negative = 0xC00000;
    for (const int brightness : {169, 170, 230}) {
        SCOPED_TRACE("brightness " + std::to_string(brightness));
        g.Back2Brightness = brightness;
        auto* w = Open<frmBankroll>(900, 600);
        const bool light = brightness >= 170;
        for (QLabel* count : {w->lblNumRolls, w->lblRollsPerHr, w->lblSimHrs}) {
            EXPECT_EQ(PixelsOf(count, blue) > 0, light) << count->objectName().toStdString();
            EXPECT_EQ(PixelsOf(count, text) > 0, !light) << count->objectName().toStdString();
        }
        EXPECT_EQ(PixelsOf(w->lblHighBankroll, blue) > 0, light);
        EXPECT_EQ(PixelsOf(w->lblCurrentBankroll, 0x000000) > 0, light) << "zero in black";
        EXPECT_EQ(PixelsOf(w->lblCurrentBankroll, blue), 0);
        EXPECT_EQ(PixelsOf(w->lblLowBankroll, negative) > 0, light);
        EXPECT_EQ(PixelsOf(w->lblLowBankroll, text) > 0, !light);
        w->close();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace kv
