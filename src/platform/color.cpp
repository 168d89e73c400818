/*
 * Converts between packed colour values and QColor, dropping alpha both ways.
 */
#include "color.h"

namespace kv {

QColor QColorFromColorRef(ColorRef c) { return QColor::fromRgb(RgbFromColorRef(c)); }

ColorRef ColorRefFromQColor(const QColor& color) { return ColorRefFromRgb(color.rgb()); }

}  // namespace kv
