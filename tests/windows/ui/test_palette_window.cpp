#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "ui/palette_picture.h"
#include "ui/palette_window.h"
#include "ui_test_support.h"
#include "painted_colours.h"

namespace kv {
namespace {

class PaletteWindow : public test::UiWindowTest {};

// A press and release of the left button at a point of a widget (the test library takes
// the point (0, 0) for the widget's centre: that one is sent as it comes).
void ClickAt(QWidget* widget, QPoint at) {
    if (!at.isNull()) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        return;
    }
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), widget->mapToGlobal(QPointF(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A click anywhere on the palette takes the colour shown under the pointer: the real
// mouse on every point of the shown box (the picture stretched over 216 or more by 187
// pixels, so that whole bands of the box fall on each edge between two cells), compared
// with the pixel the window paints there.
TEST_F(PaletteWindow, EveryPointOfThePaletteGivesTheColourPaintedThere) {
    gs().ColorPalMode = 1;
    frmColorPal palette;
    palette.show();
    QWidget* box = palette.picColorpal;
    const QImage shown = palette.grab().toImage();
    const QPoint origin = box->mapTo(&palette, QPoint(0, 0));
    int wrong = 0;
    for (int y = 0; y < box->height(); ++y) {
        for (int x = 0; x < box->width(); ++x) {
            ClickAt(box, QPoint(x, y));
            const QRgb painted = shown.pixel(origin + QPoint(x, y)) | 0xFF000000u;
            const std::int32_t set = gs().RYONColors(0);
            const QRgb taken = qRgb(set & 0xFF, (set >> 8) & 0xFF, (set >> 16) & 0xFF);
            if (taken != painted && ++wrong <= 5)
                ADD_FAILURE() << "(" << x << ", " << y << ") shows " << std::hex << painted
                              << ", set " << taken;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The bars show the colour taken.
    EXPECT_EQ(palette.hsbColor[0]->value(), gs().RYONColors(0) & 0xFF);
}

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

// A point beyond the box's edge, however little, gives no colour; the corner pixels
// inside give the picture's corners, white at the top left and black at the bottom right.
TEST_F(PaletteWindow, OnlyPointsInsideTheBoxGiveAColour) {
    PalettePicture box(nullptr);
    box.resize(216, 187);
    EXPECT_EQ(box.ColourAt(QPointF(0, 0)), 0xFFFFFF);
    EXPECT_EQ(box.ColourAt(QPointF(215.4, 186.4)), 0);
    for (const QPointF outside : {QPointF(-0.6, 10), QPointF(10, -0.6), QPointF(215.6, 10),
                                  QPointF(10, 186.6), QPointF(216, 0), QPointF(0, 187),
                                  QPointF(-1, -1)})
        EXPECT_FALSE(box.ColourAt(outside).has_value()) << outside.x() << ", " << outside.y();
}

// The seven options, checked and unchecked, show their state under a light, a dark and a
// black window background.
TEST_F(PaletteWindow, TheOptionsShowTheirStateUnderEveryBackground) {
    gs().ColorPalMode = 1;
    for (const std::int32_t back : {Rgb(255, 255, 192), Rgb(0, 0, 96), Rgb(0, 0, 0)}) {
        gs().ColorTable(46) = back;
        gs().Back1TextColor = back == Rgb(255, 255, 192) ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
        frmColorPal palette;
        palette.show();
        QApplication::processEvents();
        for (const std::string& wrong : test::IndicatorsDiffer(&palette))
            ADD_FAILURE() << "background " << back << ": " << wrong;
    }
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

// The dialog laid out from its font: the palette at 16, 16, the RGB label under it as
// wide as its widest caption (216 at the least), the three bars of 12 pixels, the
// preview and the options stacked below with the palette's top as the margin, each
// option as wide as "XXXXbackground", and the Default and OK buttons at the bottom
// right.
TEST_F(PaletteWindow, LayoutFollowsTheFont) {
    gs().ColorPalMode = 1;
    frmColorPal p;
    const QFontMetrics fm(p.font());
    const int blank = fm.height();
    const int label = std::max(fm.horizontalAdvance("WRed 255    Green 255    Blue 255"), 216);
    EXPECT_EQ(p.picColorpal->geometry(), QRect(16, 16, label, 187));
    EXPECT_EQ(p.lblRGB->geometry(), QRect(16, 16 + 187 + blank / 2, label, blank));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.hsbColor[i]->geometry(), QRect(16, 16 + 187 + 2 * blank + 12 * i, label, 12));
    const int previewTop = p.hsbColor[2]->y() + 12 + 16;
    EXPECT_EQ(p.picColorSelect->y(), previewTop);
    int top = previewTop;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) top += blank + 10;
        EXPECT_EQ(p.optColor[i]->geometry(),
                  QRect(48, top, fm.horizontalAdvance("XXXXbackground"), blank + 8));
    }
    const int innerHeight = top + blank + 8 + 16, innerWidth = 2 * 16 + label;
    EXPECT_EQ(p.size(), QSize(innerWidth, innerHeight));
    const int buttonWidth = fm.horizontalAdvance("XXDefaultXX");
    const int buttonLeft = innerWidth - buttonWidth - 16;
    EXPECT_EQ(p.cmdOK->geometry(), QRect(buttonLeft, innerHeight - 25 - 16, buttonWidth, 25));
    EXPECT_EQ(p.cmdLoadDefaults->geometry(),
              QRect(buttonLeft, p.cmdOK->y() - 25 - 16, buttonWidth, 25));
    // Set all is an option like the six, at the buttons' left and option 2's top.
    EXPECT_EQ(p.optColor[6]->geometry(), QRect(buttonLeft, p.optColor[2]->y(),
                                               fm.horizontalAdvance("XXXXbackground"), blank + 8));
    // Each swatch, left of its option: from the palette's left and 2 below the option's
    // top to 10 left of the option and 3 above its bottom.
    const QRect swatch = p.SwatchRect(4);
    EXPECT_EQ(swatch.topLeft(), QPoint(16, p.optColor[4]->y() + 2));
    EXPECT_EQ(swatch.bottomRight(), QPoint(48 - 10, p.optColor[4]->y() + blank + 8 - 3));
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
