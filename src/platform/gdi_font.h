// Fonts described the GDI way: a height in pixels (positive: the cell height, ascent plus
// descent; negative: the character height, the cell less its internal leading), a weight
// from 100 to 900, and an escapement in tenths of a degree counter-clockwise.
#pragma once

#include <QFont>
#include <QString>

namespace kv {

enum FontWeight : int {
    FW_DONTCARE = 0,
    FW_THIN = 100,
    FW_EXTRALIGHT = 200,
    FW_LIGHT = 300,
    FW_NORMAL = 400,
    FW_MEDIUM = 500,
    FW_SEMIBOLD = 600,
    FW_BOLD = 700,
    FW_EXTRABOLD = 800,
    FW_HEAVY = 900,
};

struct GdiFont {
    int height = 0;      // see above; 0 picks a character height of 16 pixels
    int escapement = 0;  // tenths of a degree, counter-clockwise as seen on the picture
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString faceName = QStringLiteral("Arial");
    bool operator==(const GdiFont&) const = default;
};

// The width, orientation, character set, precision, quality and pitch arguments of the
// classic call are not needed: text takes the face's own aspect and turns its characters
// with the escapement.
GdiFont CreateFontA(int height, int escapement, int weight, bool italic, bool underline,
                    bool strikeOut, const QString& faceName);

// The installed face that stands in for a designed face ("Arial" → "Liberation Sans",
// "Courier New" → "Liberation Mono", "Times New Roman" and "MS Serif" →
// "Liberation Serif"); other names pass unchanged. Case does not matter.
QString MapFaceName(const QString& faceName);

// The character height in pixels of a font size in points at 96 DPI (points × 4 / 3,
// rounded half away from zero).
int CharHeightFromPoints(double points);

// The Qt font that draws `font`: its pixel size is the character height, whole pixels.
// Without antialiasing the glyphs are rendered in two colours.
QFont QFontFromGdiFont(const GdiFont& font, bool antialias);

}  // namespace kv
