// The palette picture stretched over a box, as the colour palette and the Colors tab of
// the configuration window show it. The box keeps the stretched image it paints, so a
// click reads the colour of the very pixel shown under the pointer.
#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace kv {

class PalettePicture : public QWidget {
public:
    explicit PalettePicture(QWidget* parent);

    // The colour the box shows at a point of its own, each coordinate rounded to a whole
    // pixel (halves to even); nothing outside the box.
    std::optional<std::int32_t> ColourAt(QPointF at) const;
    // The image the box shows, as large as the box.
    const QImage& Shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QImage shown_;
};

}  // namespace kv
