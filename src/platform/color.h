// Colour values as the drawing code stores them: 0x00BBGGRR (red in the low byte),
// and the one place where they become Qt colours and back.
#pragma once

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace kv {

using ColorRef = std::uint32_t;

// Returned by pixel reads outside a picture.
inline constexpr ColorRef CLR_INVALID = 0xFFFFFFFFu;

inline constexpr ColorRef RGB(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

// The high byte of a colour value is ignored; the result is opaque.
inline constexpr QRgb RgbFromColorRef(ColorRef c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
// The alpha byte of the Qt value is ignored.
inline constexpr ColorRef ColorRefFromRgb(QRgb rgb) {
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}
QColor QColorFromColorRef(ColorRef c);
ColorRef ColorRefFromQColor(const QColor& color);

}  // namespace kv
