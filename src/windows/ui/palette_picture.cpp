/*
 * Stretches the palette over the widget and keeps the result as an image that both painting and
 * colour lookup read. Shown rebuilds it only when the size differs.
 */
#include "ui/palette_picture.h"

#include <QPainter>

#include <cmath>

#include "color.h"
#include "config/colors_page_math.h"

namespace kv {

PalettePicture::PalettePicture(QWidget* parent) : QWidget(parent) {
    // paintEvent covers the whole box, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& PalettePicture::Shown() const {
    // A box without width or height still gets a one-pixel image.
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (shown_.size() != size) {
        // Every pixel of the box takes the palette pixel it stretches over.
        shown_ = QImage(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                line[x] = RgbFromColorRef(
                    static_cast<ColorRef>(*PaletteColourAt(x, y, size.width(), size.height())));
            }
        }
    }
    return shown_;
}

std::optional<std::int32_t> PalettePicture::ColourAt(QPointF at) const {
    if (!std::isfinite(at.x()) || !std::isfinite(at.y())) return std::nullopt;
    // Bounds are tested after rounding: -0.4 becomes 0 and hits the first column, while 99.6 in a
    // box 100 wide becomes 100 and gives nothing.
    const double x = std::nearbyint(at.x()), y = std::nearbyint(at.y());
    const QImage& image = Shown();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return std::nullopt;
    return static_cast<std::int32_t>(
        ColorRefFromRgb(image.pixel(static_cast<int>(x), static_cast<int>(y))));
}

void PalettePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Shown());
}

}  // namespace kv
