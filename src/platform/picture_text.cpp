// Picture: text in a GDI-like font, turned by its escapement about the reference point.
#include "picture.h"

#include "picture_raster.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace kv {

namespace {

struct TextBox {
    int width = 0;
    int ascent = 0;
    int descent = 0;
};

TextBox Measure(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    return TextBox{metrics.horizontalAdvance(text), metrics.ascent(), metrics.descent()};
}

}  // namespace

// The height is ascent plus descent, the same cell that TextOut aligns and fills.
QSize Picture::GetTextExtent(const QString& text) const {
    const TextBox box = Measure(QFontFromGdiFont(font_, antialias_), text);
    return QSize(box.width, box.ascent + box.descent);
}

void Picture::TextOutF(double x, double y, const QString& text) {
    // ToPixel would turn such a value into 0 and the text would land at the picture's edge.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    TextOut(raster::ToPixel(x), raster::ToPixel(y), text);
}

void Picture::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const QFont font = QFontFromGdiFont(font_, antialias_);
    const TextBox box = Measure(font, text);
    // Place of the cell's top-left corner relative to the reference point, unturned.
    int left = 0;
    // TA_CENTER contains the bit of TA_RIGHT, so the whole mask is compared, and centre is tested
    // first. TA_BASELINE and TA_BOTTOM relate the same way below.
    if ((textAlign_ & TA_CENTER) == TA_CENTER) {
        left = -box.width / 2;
    } else if ((textAlign_ & TA_CENTER) == TA_RIGHT) {
        left = -box.width;
    }
    int top = 0;
    if ((textAlign_ & TA_BASELINE) == TA_BASELINE) {
        top = -box.ascent;
    } else if ((textAlign_ & TA_BASELINE) == TA_BOTTOM) {
        top = -(box.ascent + box.descent);
    }

    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, antialias_);
    painter.setRenderHint(QPainter::TextAntialiasing, antialias_);
    // With the origin moved to the reference point first, the rotation turns the text about that
    // point.
    painter.translate(x, y);
    // The escapement is in tenths of a degree and Qt turns clockwise, so 900 becomes -90 degrees.
    if (font_.escapement % 3600 != 0) {
        // Counter-clockwise as seen on the picture.
        painter.rotate(-(font_.escapement % 3600) / 10.0);
    }
    // Filled before the text and under the same rotation, so the background turns with it.
    if (bkMode_ == OPAQUE) {
        painter.fillRect(QRect(left, top, box.width, box.ascent + box.descent),
                         QColorFromColorRef(bkColor_));
    }
    painter.setFont(font);
    painter.setPen(QColorFromColorRef(textColor_));
    // Qt places text by its baseline, hence the ascent added to the cell's top.
    painter.drawText(QPoint(left, top + box.ascent), text);
}

}  // namespace kv
