// Small helpers for the Picture tests.
#pragma once

#include "picture.h"

#include <QRect>

#include <set>

namespace kv::test {

// Bounding box of the pixels that differ from `background` (empty when none).
inline QRect InkBounds(const Picture& pic, ColorRef background) {
    // A null rectangle united with another gives that other one, so the first differing pixel sets
    // the box and it stays null when there is none.
    QRect box;
    for (int y = 0; y < pic.Height(); ++y) {
        for (int x = 0; x < pic.Width(); ++x) {
            if (pic.GetPixel(x, y) != background) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

inline std::set<ColorRef> ColorsOf(const Picture& pic) {
    std::set<ColorRef> colors;
    for (int y = 0; y < pic.Height(); ++y) {
        for (int x = 0; x < pic.Width(); ++x) {
            colors.insert(pic.GetPixel(x, y));
        }
    }
    return colors;
}

inline int CountColor(const Picture& pic, ColorRef color) {
    int n = 0;
    for (int y = 0; y < pic.Height(); ++y) {
        for (int x = 0; x < pic.Width(); ++x) {
            n += pic.GetPixel(x, y) == color ? 1 : 0;
        }
    }
    return n;
}

// Also true for a picture without pixels, as no pixel fails the test.
inline bool AllOpaque(const Picture& pic) {
    for (int y = 0; y < pic.Height(); ++y) {
        for (int x = 0; x < pic.Width(); ++x) {
            // Read from the image itself, since GetPixel() returns a colour without the alpha that
            // the top byte holds here.
            if ((pic.Image().pixel(x, y) >> 24) != 0xFFu) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace kv::test
