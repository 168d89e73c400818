#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include "config/amount_edit.h"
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

// Each line of an outline stops short of its end point, where the next one starts, as
// the platform's line operation draws: the corner where an outline closes stays as it
// was, and each corner takes the colour of the line that starts there.
TEST_F(WindowHelpers, OutlinesLeaveTheirClosingCornerUndrawn) {
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128), black = qRgb(0, 0, 0);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        DrawBevelBox(p, false, 1, 10, 20, 10, 20);  // ring 0 of a sunken well
    }
    const struct {
        int x, y;
        QRgb colour;
    } box[] = {{10, 30, white}, {30, 30, white}, {30, 9, grey},
               {9, 9, grey},    {9, 29, grey},   {9, 30, black}};
    for (const auto& c : box) EXPECT_EQ(image.pixel(c.x, c.y), c.colour) << c.x << "," << c.y;

    // The window's variant starts its bottom line one pixel further left, on that corner.
    image.fill(Qt::black);
    {
        QPainter p(&image);
        DrawBevelFrame(p, false, 1, 10, 20, 10, 20);
    }
    EXPECT_EQ(image.pixel(9, 30), white);

    // The raised border of a 30 by 20 window: white from (0, 18) up and along the top,
    // dark grey down the right and back along the bottom; (0, 19) is not drawn.
    QWidget w;
    w.resize(30, 20);
    image = QImage(30, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        DrawFormBorder(p, w);
    }
    const struct {
        int x, y;
        QRgb colour;
        // clang-format off
    } border[] = {{0, 18, white}, {0, 0, white},  {28, 0, white}, {29, 0, grey},
                  {29, 19, grey}, {1, 19, grey},  {0, 19, black}, {1, 1, black}};
    // clang-format on
    for (const auto& c : border) EXPECT_EQ(image.pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

// An amount box takes NegativeColor below 0, black at 0 and blue above 0, by the number
// its text starts with.
TEST_F(WindowHelpers, ColorBySignReadsTheNumberAtTheStart) {
    gs().NegativeColor = static_cast<Colour>(RGB(212, 0, 50));
    const struct {
        const char* text;
        QColor colour;
    } cases[] = {
        {"-0.01", QColor(212, 0, 50)},
        {"-12", QColor(212, 0, 50)},
        {"0", Qt::black},
        {"", Qt::black},
        {"abc", Qt::black},
        {"abc12", Qt::black},
        {"5 units", QColor(0, 0, 255)},
        {"5abc", QColor(0, 0, 255)},
        {"1,234", QColor(0, 0, 255)},
        {".5", QColor(0, 0, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QLineEdit box;
        box.setText(QString::fromUtf8(c.text));
        ColorBySign(box);
        EXPECT_EQ(box.palette().color(QPalette::Text), c.colour);
        EXPECT_EQ(LastErrorText(), "");
    }
}

}  // namespace
}  // namespace kv
