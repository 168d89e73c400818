/*
 * Paints the installer's pictures at run time, so no image files are needed. Dice all come from
 * DrawDie, which works around its own centre and calls DrawPips for the face; logo and question
 * mark share ShadowedText. Each public function returns a fresh picture and keeps nothing, so a
 * caller that needs one often should hold on to it.
 */
#include "installer_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace kvi {

namespace {

const QColor kDieRed(200, 20, 20);
const QColor kDieEdge(110, 0, 0);
// The same grey as the main window's background, so the edges of the dice strip do not show there.
const QColor kLightGrey(192, 192, 192);

// The pips of a face (1 to 6) on a die of unit size, as fractions of its side.
void DrawPips(QPainter& p, int face, double side) {
    // For a side of 16 these are 4, 8 and 12, which become -4, 0 and 4 once half the side is taken
    // off below.
    const double a = side * 0.25, b = side * 0.5, c = side * 0.75;
    std::vector<QPointF> pips;
    switch (face) {
        case 1:
            pips = {{b, b}};
            break;
        case 2:
            pips = {{a, a}, {c, c}};
            break;
        case 3:
            pips = {{a, a}, {b, b}, {c, c}};
            break;
        case 4:
            pips = {{a, a}, {c, a}, {a, c}, {c, c}};
            break;
        case 5:
            pips = {{a, a}, {c, a}, {b, b}, {a, c}, {c, c}};
            break;
        // Six, and also whatever lies outside 1 to 5.
        default:
            pips = {{a, a}, {c, a}, {a, b}, {c, b}, {a, c}, {c, c}};
            break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double r = side * 0.09;
    // DrawDie has moved the origin to the die's centre, so the pips are shifted by half a side;
    // they turn with the die.
    for (const QPointF& pt : pips) p.drawEllipse(pt - QPointF(side / 2, side / 2), r, r);
}

// One die of the given side at a centre, turned by an angle, showing a face.
void DrawDie(QPainter& p, QPointF centre, double side, double degrees, int face) {
    // Saved and restored because the strip draws 32 dice with one painter; without it the shifts
    // and turns would add up.
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    p.setPen(QPen(kDieEdge, 1));
    p.setBrush(kDieRed);
    p.drawRoundedRect(QRectF(-side / 2, -side / 2, side, side), side * 0.18, side * 0.18);
    DrawPips(p, face, side);
    p.restore();
}

QImage Blank(int w, int h, QColor fill) {
    // A new QImage holds undefined pixels until it is filled.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// A text in serif letters with a darker copy one pixel down and right behind it.
QImage ShadowedText(QSize size, QColor fill, const QString& text, int pixels, QColor shadow,
                    QColor face) {
    // Has an alpha channel, unlike Blank, so that the logo can have a transparent ground.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setPixelSize(pixels);
    p.setFont(font);
    // The shadow goes first, so that the face covers it where the two overlap.
    p.setPen(shadow);
    p.drawText(QRect(QPoint(1, 1), size), Qt::AlignCenter, text);
    p.setPen(face);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return image;
}

}  // namespace

QImage LogoPicture() {
    return ShadowedText(QSize(178, 32), Qt::transparent, QStringLiteral("Kestrova"), 30,
                        QColor(0, 0, 128), QColor(0, 0, 255));
}

QImage RotatingDiceStrip() {
    QImage strip = Blank(kDiceFrameWidth * kDiceFrames, kDiceFrameHeight, kLightGrey);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < kDiceFrames; ++k) {
        // A quarter turn over the 16 frames brings a square back onto itself; the
        // faces change every four frames so the dice seem to tumble.
        const double turn = 90.0 * k / kDiceFrames;
        const double x = k * kDiceFrameWidth;
        // One full sine wave over the 16 frames, so frame 15 leads back to frame 0 without a jump.
        // At k = 4 the lift is 2: the left die is centred at y 22.5 and the right one at 18.5.
        const double lift = 2.0 * std::sin(std::numbers::pi * k / 8.0);
        // k / 4 runs from 0 to 3, so the left die shows 1, 2, 3, 4 while the right one shows 6, 5,
        // 4, 3; the two always add up to seven. They also turn in opposite directions.
        DrawDie(p, QPointF(x + 12.5, 20.5 + lift), 16, turn, 1 + (k / 4) % 6);
        DrawDie(p, QPointF(x + 34.5, 20.5 - lift), 16, -turn, 6 - (k / 4) % 6);
    }
    return strip;
}

QImage MessageDiePicture() {
    QImage image = Blank(32, 32, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawDie(p, QPointF(16, 16), 28, 0, 6);
    return image;
}

QImage InformationIcon() {
    QImage image = Blank(32, 32, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor skin(240, 190, 130), line(120, 70, 30);
    p.setPen(QPen(line, 1.2));
    p.setBrush(skin);
    // The palm and the three raised fingers.
    p.drawRoundedRect(QRectF(7, 14, 15, 15), 4, 4);
    // Each finger is 4.5 pixels further right and one lower than the last. They end at 16 to 18,
    // below the palm's top edge at 14, so no gap shows.
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(12 + i * 4.5, 2 + i, 4, 14), 2, 2);
    // Thumb and index finger closing into a ring.
    p.setBrush(Qt::NoBrush);
    // The ring is drawn twice: 3 pixels dark, then 2 pixels of skin colour on top, which leaves a
    // dark outline of half a pixel on both sides.
    p.setPen(QPen(line, 3));
    p.drawEllipse(QRectF(2, 9, 9, 9));
    p.setPen(QPen(skin, 2));
    p.drawEllipse(QRectF(2, 9, 9, 9));
    return image;
}

QImage StopIcon() {
    QImage image = Blank(32, 32, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees and stepping by 45 puts flat sides at the top, bottom, left and
        // right; starting at 0 would stand the sign on a corner.
        const double a = std::numbers::pi / 8 + i * std::numbers::pi / 4;
        octagon << QPointF(16 + 15 * std::cos(a), 16 + 15 * std::sin(a));
    }
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(210, 0, 0));
    p.drawPolygon(octagon);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("STOP"));
    return image;
}

QImage QuestionIcon() {
    return ShadowedText(QSize(42, 40), Qt::white, QStringLiteral("?"), 38, QColor(120, 90, 0),
                        QColor(255, 215, 0));
}

QIcon InstallerWindowIcon() {
    // Not made with Blank, whose format is opaque: the corners around the die stay transparent.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawDie(p, QPointF(16, 16), 28, 0, 5);
    // Painting is ended before the image is converted, so that no painter is still active on it.
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace kvi
