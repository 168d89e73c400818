// What a drawn script area shows, row by row.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>

namespace kv::test {

// Whether any pixel of the rows from `top`, `height` high, between two columns has the colour.
inline bool RowHas(const QImage& image, int top, int height, QColor colour, int fromX = 0,
                   int toX = -1) {
    if (toX < 0) toX = image.width();
    for (int y = top; y < top + height && y < image.height(); ++y)
        for (int x = std::max(fromX, 0); x < toX && x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

}  // namespace kv::test
