// Picture: a persistent RGB32 image at 96 DPI with GDI-like drawing.
//
// Coordinates are device pixels, x to the right and y downwards; a pixel (x, y) is the
// integer point (x, y). Geometry is always drawn without smoothing, pixel-exact and
// deterministic, because masks, maps and XOR-combined layers rely on exact colours.
// Only text may be smoothed, and only when the picture's antialiasing flag is on.
//
// The drawing rules:
// - A one-pixel line from a to b sets every pixel of its Bresenham path except b, so a
//   closed polyline sets each corner once. Styled pens (dash, dot) apply to one-pixel
//   lines only; their gaps are left untouched, or painted in the background colour in
//   OPAQUE background mode.
// - A wide pen (width > 1) sets every pixel whose point (nudged by a tiny amount right and
//   down, so that a horizontal line of width w covers exactly w rows) lies closer than
//   width / 2 to the line: round caps and round joins.
// - Filled areas (paths, polygons, the inside of rectangles) take the pixels whose point
//   (nudged the same way) lies inside the figure: left and top edges are in, right and
//   bottom edges out. Vertices are rounded to whole pixels first.
// - Rectangle(l, t, r, b) and Ellipse(l, t, r, b) cover columns l..r-1 and rows t..b-1.
//   An ellipse covers the pixels whose centre lies inside the ellipse inscribed in those
//   pixel squares; a one-pixel pen draws that region's rim, the brush the rest. With a
//   null pen a rectangle's fill is the polygon through its corner pixels, so it stops one
//   pixel short on the right and at the bottom.
// - Arcs follow the ellipse through the outermost pixels of their box (centre
//   ((l + r − 1) / 2, (t + b − 1) / 2)), flattened to whole-pixel vertices.
// - Flood fills are 4-connected and never step diagonally.
// - Every pen and brush pixel goes through the binary raster operation (SetROP2).
#pragma once

#include "color.h"
#include "gdi_font.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace kv {

enum PenStyle : int {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
};

enum BrushStyle : int { BS_SOLID = 0, BS_NULL = 1 };

struct Pen {
    PenStyle style = PS_SOLID;
    int width = 1;  // 0 means one pixel
    ColorRef color = 0;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    BrushStyle style = BS_SOLID;
    ColorRef color = RGB(255, 255, 255);
    bool operator==(const Brush&) const = default;
};

inline Pen CreatePen(PenStyle style, int width, ColorRef color) { return Pen{style, width, color}; }
inline Brush CreateSolidBrush(ColorRef color) { return Brush{BS_SOLID, color}; }
inline Brush NullBrush() { return Brush{BS_NULL, 0}; }

enum ArcDirection : int { AD_COUNTERCLOCKWISE = 1, AD_CLOCKWISE = 2 };
enum PolyFillMode : int { ALTERNATE = 1, WINDING = 2 };
enum BackgroundMode : int { TRANSPARENT = 1, OPAQUE = 2 };
enum StretchMode : int { BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4 };
enum FloodFillType : int { FLOODFILLBORDER = 0, FLOODFILLSURFACE = 1 };

// Text alignment flags: one horizontal and one vertical choice, or-ed.
enum TextAlign : int {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

// Binary raster operations of pens and brushes: the code minus one is the truth table
// of the result bit over (pen bit × 2 + destination bit).
enum Rop2 : int {
    R2_BLACK = 1,
    R2_NOTMERGEPEN = 2,
    R2_MASKNOTPEN = 3,
    R2_NOTCOPYPEN = 4,
    R2_MASKPENNOT = 5,
    R2_NOT = 6,
    R2_XORPEN = 7,
    R2_NOTMASKPEN = 8,
    R2_MASKPEN = 9,
    R2_NOTXORPEN = 10,
    R2_NOP = 11,
    R2_MERGENOTPEN = 12,
    R2_COPYPEN = 13,
    R2_MERGEPENNOT = 14,
    R2_MERGEPEN = 15,
    R2_WHITE = 16,
};

// Ternary raster operation of a block transfer: bit (pattern × 4 + source × 2 +
// destination) of the code is the result bit for those input bits. The pattern is the
// destination's current brush colour.
struct RasterOp {
    std::uint8_t code;
    bool operator==(const RasterOp&) const = default;
    bool UsesSource() const { return ((code >> 2) & 0x33) != (code & 0x33); }
    bool UsesPattern() const { return ((code >> 4) & 0x0F) != (code & 0x0F); }
};

inline constexpr RasterOp SRCCOPY{0xCC};      // S
inline constexpr RasterOp SRCPAINT{0xEE};     // S | D
inline constexpr RasterOp SRCAND{0x88};       // S & D
inline constexpr RasterOp SRCINVERT{0x66};    // S ^ D
inline constexpr RasterOp SRCERASE{0x44};     // S & ~D
inline constexpr RasterOp NOTSRCCOPY{0x33};   // ~S
inline constexpr RasterOp NOTSRCERASE{0x11};  // ~(S | D)
inline constexpr RasterOp MERGECOPY{0xC0};    // P & S
inline constexpr RasterOp MERGEPAINT{0xBB};   // ~S | D
inline constexpr RasterOp PATCOPY{0xF0};      // P
inline constexpr RasterOp PATPAINT{0xFB};     // P | ~S | D
inline constexpr RasterOp PATINVERT{0x5A};    // P ^ D
inline constexpr RasterOp DSTINVERT{0x55};    // ~D
inline constexpr RasterOp BLACKNESS{0x00};
inline constexpr RasterOp WHITENESS{0xFF};

// One pixel of a raster operation on 0x00RRGGBB-style words; the alpha byte of the result
// is forced to 0xFF by the callers.
std::uint32_t ApplyRop3(RasterOp rop, std::uint32_t pattern, std::uint32_t source,
                        std::uint32_t dest);

class Picture {
public:
    Picture();
    Picture(int width, int height, ColorRef fill = RGB(255, 255, 255));

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QSize Size() const { return image_.size(); }

    // The persistent image, for painting on a widget or saving.
    const QImage& Image() const { return image_; }
    // Replaces the image by a copy of `image` in RGB32 at 96 DPI.
    void SetImage(const QImage& image);
    // New size; the overlapping top-left part is kept, new pixels take `fill`.
    void Resize(int width, int height, ColorRef fill);
    // Sets every pixel (a picture box's background colour).
    void Clear(ColorRef color);
    // Fills columns left..right-1 and rows top..bottom-1 (clipped), ignoring pen, brush
    // and raster operation.
    void FillRect(int left, int top, int right, int bottom, ColorRef color);

    // Smoothing of text (geometry is never smoothed). Off by default; never switch it on
    // for a map or a mask.
    void SetAntialiasing(bool on) { antialias_ = on; }
    bool Antialiasing() const { return antialias_; }

    ColorRef GetPixel(int x, int y) const;        // CLR_INVALID outside
    ColorRef SetPixel(int x, int y, ColorRef c);  // the colour set, or CLR_INVALID outside
    bool SetPixelV(int x, int y, ColorRef c);     // false outside

    // Drawing objects: each Select returns the object it replaces.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    GdiFont SelectFont(const GdiFont& font);
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    const GdiFont& CurrentFont() const { return font_; }

    // Modes; each setter returns the previous value.
    ArcDirection SetArcDirection(ArcDirection dir);
    ArcDirection GetArcDirection() const { return arcDirection_; }
    PolyFillMode SetPolyFillMode(PolyFillMode mode);
    StretchMode SetStretchBltMode(StretchMode mode);
    StretchMode GetStretchBltMode() const { return stretchMode_; }
    Rop2 SetROP2(Rop2 rop);
    ColorRef SetTextColor(ColorRef c);
    ColorRef GetTextColor() const { return textColor_; }
    ColorRef SetBkColor(ColorRef c);
    BackgroundMode SetBkMode(BackgroundMode mode);  // TRANSPARENT by default
    int SetTextAlign(int align);                    // TA_TOP | TA_LEFT by default

    // Lines and shapes. Inside BeginPath/EndPath they add to the path instead of drawing.
    QPoint MoveTo(int x, int y);  // returns the previous position
    QPoint CurrentPosition() const { return position_; }
    void LineTo(int x, int y);
    void Polyline(std::vector<QPoint> points);  // does not use or move the position
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(std::vector<QPoint> points);
    // The arc of the ellipse inscribed in the box, from the ray from its centre through
    // (x1, y1) to the ray through (x2, y2), in the current arc direction as seen on the
    // picture. Arc does not use or move the current position; ArcTo first draws a line
    // from it to the arc's start and leaves it at the arc's end.
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void ArcTo(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    // Cubic Bezier curves from the current position: each three points are two control
    // points and an end point; the current position moves to the last end point.
    void PolyBezierTo(const std::vector<QPoint>& points);

    // The same on unrounded pixel positions, as a picture box's own line, circle and print
    // operations take them: every value rounds to the nearest pixel, halves to even.
    // LineF moves to the first point and draws to the second; LineToF draws from the
    // current position. CircleF is the ellipse of the box from (cx − r, cy − r) to
    // (cx + r, cy + r), corners included. Positions that are not finite numbers draw
    // nothing.
    void LineF(double x1, double y1, double x2, double y2);
    void LineToF(double x, double y);
    void CircleF(double cx, double cy, double radius);
    void TextOutF(double x, double y, const QString& text);

    // Paths.
    void BeginPath();
    void EndPath();
    void AbortPath();
    void CloseFigure();
    bool InPath() const { return inPath_; }
    // Each uses up the path; false (and nothing drawn) unless EndPath has finished one.
    bool FillPath();           // closes the figures, fills with the brush; no outline
    bool StrokePath();         // outlines with the pen, figures open unless closed
    bool StrokeAndFillPath();  // closes the figures, fills, then outlines

    // Flood fills with the current brush, 4-connected. FloodFill paints the region round
    // (x, y) bounded by `border`; ExtFloodFill with FLOODFILLSURFACE paints the region of
    // colour `color` that holds (x, y). False when the seed is outside the picture, when
    // it does not qualify, or when the brush is null.
    bool FloodFill(int x, int y, ColorRef border);
    bool ExtFloodFill(int x, int y, ColorRef color, FloodFillType type);

    // Text in the selected font and the text colour, at the reference point, turned by the
    // font's escapement about it. With TA_TOP | TA_LEFT the point is the top-left corner of
    // the unturned text cell.
    void TextOut(int x, int y, const QString& text);
    // The width and height (cell height) of the text in the selected font, unturned.
    QSize GetTextExtent(const QString& text) const;

    // Block transfers from `source` (may be this picture; overlapping is handled) onto
    // this picture, clipped at both pictures' edges: pixels whose source or destination
    // lies outside are left alone.
    bool BitBlt(int x, int y, int width, int height, const Picture& source, int sx, int sy,
                RasterOp rop);
    // A raster operation that does not use a source (PATCOPY, DSTINVERT, ...).
    bool PatBlt(int x, int y, int width, int height, RasterOp rop);
    // Scaled transfer in this picture's stretch mode: BLACKONWHITE (the default) and
    // WHITEONBLACK combine the source pixels that fall on one destination pixel by AND or
    // OR, COLORONCOLOR takes the nearest one, HALFTONE averages by area. A negative width
    // or height mirrors: the rectangle then covers x+width+1 .. x.
    bool StretchBlt(int x, int y, int width, int height, const Picture& source, int sx, int sy,
                    int sourceWidth, int sourceHeight, RasterOp rop);

    // The image as 24-bit blue-green-red triples, bottom row first, rows without padding
    // (3 × width bytes each), and back. Write refuses data of the wrong size.
    std::vector<std::uint8_t> ReadBgr24BottomUp() const;
    bool WriteBgr24BottomUp(const std::vector<std::uint8_t>& pixels);

private:
    struct Figure {
        std::vector<QPoint> points;
        bool closed = false;
    };

    void Init(int width, int height, ColorRef fill);
    std::uint32_t* Row(int y);
    const std::uint32_t* Row(int y) const;
    void PlotRgb(int x, int y, std::uint32_t rgb);
    void PlotSpan(int y, long long x0, long long x1, std::uint32_t rgb);  // x0..x1, clipped
    void PlotBox(int left, int top, int right, int bottom, std::uint32_t rgb);
    // Puts left <= right and top <= bottom; false when the box is empty.
    static bool NormalizeBox(int& left, int& top, int& right, int& bottom);
    // Coordinates are kept within ±2^27 so that no sum or difference overflows.
    static constexpr int kCoordLimit = 1 << 27;
    static int ClampCoord(int v);
    static QPoint ClampPoint(QPoint p);
    bool PenVisible() const;
    int PenWidth() const;

    // Drawing of point lists with the current pen or brush.
    void StrokePolyline(const std::vector<QPoint>& points, bool closed);
    void StrokeLine(QPoint a, QPoint b);
    void StrokeWide(const std::vector<std::vector<QPoint>>& lines);
    void FillPolygons(const std::vector<Figure>& figures, PolyFillMode mode);

    // Adds points to the current figure (path) or draws them from the current position.
    void AddCurve(std::vector<QPoint> points);
    std::vector<QPoint> ArcPoints(int left, int top, int right, int bottom, int x1, int y1, int x2,
                                  int y2) const;

    bool BlitRows(int x, int y, int width, int height, const std::uint32_t* source,
                  std::ptrdiff_t sourceStride, RasterOp rop);

    QImage image_;
    bool antialias_ = false;
    Pen pen_;
    Brush brush_;
    GdiFont font_;
    ArcDirection arcDirection_ = AD_COUNTERCLOCKWISE;
    PolyFillMode polyFillMode_ = ALTERNATE;
    StretchMode stretchMode_ = BLACKONWHITE;
    Rop2 rop2_ = R2_COPYPEN;
    ColorRef textColor_ = 0;
    ColorRef bkColor_ = RGB(255, 255, 255);
    BackgroundMode bkMode_ = TRANSPARENT;
    int textAlign_ = TA_TOP | TA_LEFT;
    QPoint position_{0, 0};
    long long styleStep_ = 0;  // position in the dash pattern; a MoveTo restarts it

    bool inPath_ = false;
    bool pathDone_ = false;
    std::vector<Figure> path_;
};

}  // namespace kv
