#include <QImage>
#include <QPainter>
#include <QWidget>

#include "ui/window_helpers_qt.h"
#include "ui_test_support.h"

namespace kv {
namespace {

class WindowHelpers : public test::UiWindowTest {};

TEST_F(WindowHelpers, PlacesARealWindowOnAFakeWorkArea) {
    rec->screen.SetWorkArea({100, 40, 800, 600});
    QWidget w;
    w.resize(300, 200);
    w.show();
    FormRect place{};
    PlaceFormOnScreen(w, FillWorkArea, nullptr, place);
    EXPECT_EQ(place, (FormRect{1500, 600, 12000, 9000}));
    EXPECT_EQ(w.frameGeometry(), QRect(100, 40, 800, 600));

    // Far right of the screen: 400 twips stay on the work area.
    place = {30000, 3000, 4500, 3000};
    PlaceFormOnScreen(w, KeepOnScreen, nullptr, place);
    EXPECT_FLOAT_EQ(place.left, 13500 - 400);
    EXPECT_EQ(w.frameGeometry().left(), (13500 - 400) / 15);

    // Centred over a reference window near the right edge: it touches the right edge.
    QWidget ref;
    ref.setGeometry(800, 100, 90, 90);
    ref.show();
    place = {0, 0, 3000, 1500};
    PlaceFormOnScreen(w, CentreOnWindow, &ref, place);
    EXPECT_EQ(w.frameGeometry().right() + 1, 900);

    // No reference and no table window: centred on the work area.
    w.resize(200, 100);
    PlaceFormOnScreen(w, CentreOnWindow);
    EXPECT_EQ(w.frameGeometry().center().x(), 100 + 400 - 1);
}

TEST_F(WindowHelpers, BevelBoxAroundAPicture) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        DrawBevelBox(p, false, 2, 10, 20, 10, 20);  // sunken well
    }
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    EXPECT_EQ(image.pixel(20, 30), white);  // ring 0 below
    EXPECT_EQ(image.pixel(30, 20), white);  // ring 0 right
    EXPECT_EQ(image.pixel(20, 9), grey);    // ring 0 above
    EXPECT_EQ(image.pixel(9, 20), grey);    // ring 0 left
    EXPECT_EQ(image.pixel(20, 8), grey);    // ring 1 above
    EXPECT_EQ(image.pixel(20, 31), white);  // ring 1 below
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 7), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace kv
