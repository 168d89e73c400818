#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "ui/palette_window.h"
#include "ui_test_support.h"

namespace kv {
namespace {

class PaletteWindow : public test::UiWindowTest {};

TEST_F(PaletteWindow, BarsWithCtrlMoveTogetherInTheRealDialog) {
    gs().ColorPalMode = 1;
    gs().RYONColors(0) = 100 + 256 * 250 + 65536 * 5;
    frmColorPal palette;
    palette.show();
    EXPECT_EQ(palette.hsbColor[0]->value(), 100);
    EXPECT_EQ(palette.lblRGB->text(), "Red 100    Green 250    Blue 5");
    test::SaveScreenshot(palette, "palette");

    rec->input.Press(Key::Control);
    palette.hsbColor[0]->setValue(110);
    rec->input.Release(Key::Control);
    EXPECT_EQ(palette.hsbColor[1]->value(), 255);
    EXPECT_EQ(palette.hsbColor[2]->value(), 15);
    EXPECT_EQ(gs().RYONColors(0), 110 + 256 * 255 + 65536 * 15);

    palette.hsbColor[1]->setValue(0);
    EXPECT_EQ(palette.hsbColor[0]->value(), 110);
    EXPECT_EQ(palette.hsbColor[2]->value(), 15);

    // A click on swatch 3 while slot 1 is selected.
    palette.optColor[1]->click();
    const QPoint at = palette.SwatchRect(3).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), palette.mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&palette, &press);
    EXPECT_EQ(gs().RYONColors(1), gs().RYONColors(3));
    EXPECT_TRUE(palette.optColor[1]->isChecked());
}

TEST_F(PaletteWindow, GermanCaptionsAndAPaletteClick) {
    gs().Language = 2;
    gs().ColorPalMode = 1;
    frmColorPal palette;
    palette.show();
    EXPECT_EQ(palette.cmdLoadDefaults->text(), "&Standard");
    EXPECT_EQ(palette.optColor[0]->text(), " 2, 12");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(palette.picColorpal, &press);
    EXPECT_EQ(gs().RYONColors(0), 0xFFFFFF);
    test::SaveScreenshot(palette, "palette_german");
}

TEST_F(PaletteWindow, StatisticsTargetsWaitForTheirWindows) {
    gs().ColorPalMode = 4;
    bool told = false;
    test::WhenModalShows<frmMsg>([&](frmMsg& box) {
        told = true;
        box.cmdButton[0]->click();
    });
    ShowColorPalette(nullptr);
    EXPECT_TRUE(told);
}

}  // namespace
}  // namespace kv
