/*
 * Draws the picture sheets that hold the table's checks and lammers, and connects the sprite
 * drawing functions to the seams through which they are called. A builder first puts a black mask
 * disc and a run of white discs on black into the top row of a white sheet. Each face is then
 * painted on the shared scratch picture and copied in with AND, so colour survives only where the
 * disc was white. The second row gets a ring mask and four coloured ring frames in the same way.
 * The order is fixed: the sheet must be white before its discs are drawn, the discs must exist
 * before the faces and rings, and a scratch face must be copied before the next one overwrites it.
 */
#include "table/check_sprites.h"

#include <cmath>
#include <exception>
#include <functional>
#include <vector>

#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "table/dice_sprites.h"
#include "table/sprite_seams.h"
#include "table/table_marks.h"
#include "table/table_marks_drawing.h"
#include "table/table_spotlight.h"

namespace kv {
namespace {

constexpr const char* kWhere = "DrawChecksNDice";
constexpr ColorRef kBlack = RGB(0, 0, 0);
constexpr ColorRef kWhite = RGB(255, 255, 255);

// One statement under the error handler: a failure is recorded and the building goes on.
template <typename F>
void Try(F&& f) {
    // The guarded unit is the whole callable: a throw abandons the rest of that lambda only, so
    // the way statements are grouped decides how much of a picture is lost with one failure.
    GuardedStep(kWhere, std::forward<F>(f));
}

// Rounds to the nearest integer, and in the default rounding mode a half goes to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4. The range is tested before the cast because converting
// an out-of-range double to int is undefined.
int Whole(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) Raise(ErrorNumber::Overflow);
    return static_cast<int>(std::nearbyint(v));
}

QString TableFace() {
    const std::string& name = gs().TableFontName;
    return name.empty() ? QStringLiteral("Arial") : QString::fromStdString(name);
}

GdiFont PointFont(const QString& face, int points, int weight = FW_NORMAL) {
    // By the GDI convention a negative height asks for the character height, without the internal
    // leading that a positive cell height would include.
    return CreateFontA(-CharHeightFromPoints(points), 0, weight, false, false, false, face);
}

// A filled box with both corners included.
void FillBox(Picture& p, int x1, int y1, int x2, int y2, ColorRef c) {
    // FillRect stops before its right and bottom edges, hence the + 1. Callers can then name a
    // cell of side 2r as 1 to 2r.
    p.FillRect(x1, y1, x2 + 1, y2 + 1, c);
}

// The pen and brush of one drawing step, put back afterwards.
class SolidTools {
public:
    SolidTools(Picture& p, ColorRef c)
        : p_(p),
          oldPen_(p.SelectPen(CreatePen(PS_SOLID, 1, c))),
          oldBrush_(p.SelectBrush(CreateSolidBrush(c))) {}
    // Restoring in the destructor also puts the old tools back when a drawing call throws inside a
    // guarded step, so the next step does not inherit this colour.
    ~SolidTools() {
        p_.SelectPen(oldPen_);
        p_.SelectBrush(oldBrush_);
    }
    // A copy would put the old pen and brush back a second time, possibly in the middle of another
    // step.
    SolidTools(const SolidTools&) = delete;
    SolidTools& operator=(const SolidTools&) = delete;

private:
    Picture& p_;
    Pen oldPen_;
    Brush oldBrush_;
};

// A closed figure through the points, outlined and filled in one colour.
void PathStep(Picture& p, ColorRef c, std::initializer_list<QPoint> points) {
    SolidTools tools(p, c);
    p.BeginPath();
    // The list must hold at least one point, since the first is read without a test. No line is
    // drawn back to it; closing the figure is left to StrokeAndFillPath.
    auto it = points.begin();
    p.MoveTo(it->x(), it->y());
    for (++it; it != points.end(); ++it) p.LineTo(it->x(), it->y());
    p.EndPath();
    p.StrokeAndFillPath();
}

void Line(Picture& p, ColorRef c, int x1, int y1, int x2, int y2) {
    const Pen old = p.SelectPen(CreatePen(PS_SOLID, 1, c));
    p.MoveTo(x1, y1);
    p.LineTo(x2, y2);
    p.SelectPen(old);
}

void Circle(Picture& p, double cx, double cy, double radius, ColorRef c) {
    SolidTools tools(p, c);
    p.CircleF(cx, cy, radius);
}

// A ball shaded by circles that shrink and lighten toward a light spot up and to the left
// of the cell's centre. `base` < 0: no main channel, only the secondary one rises.
void ShadedBall(Picture& p, int r, int k, int base, int cap,
                const std::function<ColorRef(int g, int o)>& colour) {
    // Roughly the number of rings, so that k is the total brightening spread over them. A radius
    // of 0 gives n = 0 and is raised as an error before the division.
    const int n = Whole(1.2 * r);
    if (n == 0) Raise(ErrorNumber::DivisionByZero);
    const int t = k / n;
    int o = 0;
    // Starts one step below base because the loop adds t before drawing, so the first and largest
    // circle has exactly base.
    int g = base - t;
    // The first circle must cover the whole round cell: the farthest point of the disc lies about
    // 1.42r from the light spot, within 1.5r. Corners of the square may stay unpainted, as the
    // disc cuts them off. The radius has to fall, or larger circles would hide the lighter ones.
    for (int m = Whole(1.5 * r); m >= Whole(0.3 * r); --m) {
        if (base < 0) {
            o += t;
            if (o >= cap) o = cap;
        } else {
            g += t;
            // Once the main channel is full, the secondary one takes over the rise and the colour
            // fades toward white. With r = 20, k = 295 and base = 100, t is 12: g runs 100, 112
            // and so on to 244, then stays at 255 while o climbs 12, 24, up to 144 at the last
            // circle.
            if (g >= 255) {
                g = 255;
                o += t;
                if (o >= cap) o = cap;
            }
        }
        Circle(p, 0.7 * r, 0.7 * r, m, colour(g, o));
    }
}

// Row 1 of a sheet: the mask disc in cell 0 and `cells` white discs of radius r - 1 on
// black in the cells after it.
void BuildDiscRow(Picture& sheet, int r, int cells) {
    Try([&] { DrawDisc(sheet, r + 1, r + 1, r, kBlack); });
    Try([&] { FillBox(sheet, 2 * r + 1, 1, 2 * r * (cells + 1), 2 * r, kBlack); });
    // Cell c has its centre at (2c + 1)r + 1, so m takes the odd numbers from 3. The white disc is
    // one pixel smaller in radius than the mask, which leaves a black rim inside the mask's
    // outline.
    for (int m = 3; m <= 2 * cells + 1; m += 2) {
        Try([&] { DrawDisc(sheet, m * r + 1, r + 1, r - 1, kWhite); });
    }
}

// Row 2 of a sheet: the ring mask (a black ring between r and r + 2 on white) and the
// four frames of the coloured ring whose arcs run clockwise from frame to frame.
void BuildRingCells(Picture& sheet, Picture& tools, int r) {
    const int big = r + 2;
    const int side = 2 * big;
    Try([&] { FillBox(sheet, 1, 2 * r + 1, side, 4 * r + 4, kBlack); });
    Try([&] {
        SolidTools white(sheet, kWhite);
        sheet.Ellipse(1, 2 * r + 1, 2 * r + 5, 4 * r + 5);
    });
    // Stamps the mask disc from cell 0 two pixels in from the edge, blackening the inside of the
    // white ellipse so that only a ring stays white. This needs BuildDiscRow to have run on the
    // same sheet.
    Try([&] { sheet.BitBlt(3, 2 * r + 3, 2 * r, 2 * r, sheet, 1, 1, SRCAND); });
    // Inverts white ring on black into black ring on white, which is the mask.
    Try([&] { sheet.PatBlt(1, 2 * r + 1, side, side, DSTINVERT); });
    for (int m = 2; m <= 8; m += 2) {
        Try([&] {
            // The target cells are still white from the reset, and XOR with white inverts: each
            // receives a white ring on black, ready for the colours. On a cell that was not white
            // the result would be wrong.
            sheet.BitBlt(big * m + 1, 2 * r + 1, side, side, sheet, 1, 2 * r + 1, SRCINVERT);
        });
    }
    constexpr ColorRef kRed = RGB(255, 1, 1);
    constexpr ColorRef kYellow = RGB(255, 255, 0);
    constexpr ColorRef kBlue = RGB(1, 1, 255);
    constexpr ColorRef kGreen = RGB(0, 255, 0);
    constexpr ColorRef kFrames[4][4] = {{kRed, kYellow, kBlue, kGreen},
                                        {kGreen, kRed, kYellow, kBlue},
                                        {kBlue, kGreen, kRed, kYellow},
                                        {kYellow, kBlue, kGreen, kRed}};
    // Quarter points of the side. For r = 18, big is 20, side is 40, a is 10 and b is 30, so the
    // lines from (1, a) to (side, b) and from (a, 1) to (b, side) pass through the middle.
    const int a = Whole(big - big / 2.0);
    const int b = Whole(big + big / 2.0);
    for (int p = 1; p <= 4; ++p) {
        // Each row is the previous one shifted by one place, so a colour moves one wedge clockwise
        // per frame: red is f[0] in the first frame and f[1] in the second.
        const ColorRef* f = kFrames[p - 1];
        Try([&] { FillBox(tools, 1, 1, side, side, f[0]); });
        // The outline crosses itself at the centre and so fills two opposite wedges. Six such
        // figures cover twelve of sixteen wedges, and the background f[0] shows in the other four,
        // so going clockwise the colours repeat f[0], f[1], f[2], f[3].
        Try([&] { PathStep(tools, f[1], {{1, a}, {side, b}, {side, side}, {1, 1}}); });
        Try([&] { PathStep(tools, f[2], {{1, 1}, {side, side}, {b, side}, {a, 1}}); });
        Try([&] { PathStep(tools, f[3], {{a, 1}, {b, side}, {big, side}, {big, 1}}); });
        Try([&] { PathStep(tools, f[1], {{b, 1}, {a, side}, {1, side}, {side, 1}}); });
        Try([&] { PathStep(tools, f[2], {{side, 1}, {1, side}, {1, b}, {side, a}}); });
        Try([&] { PathStep(tools, f[3], {{side, a}, {1, b}, {1, big}, {side, big}}); });
        Try([&] { sheet.BitBlt(side * p + 1, 2 * r + 1, side, side, tools, 1, 1, SRCAND); });
    }
}

// What a look asks of its label: the point size to start from and the greatest width allowed. All
// zeros mean that no label is printed.
struct LabelLook {
    ColorRef colour;
    int fontSize;
    int maxWidth;
};

// Draws check c (1 to 6) of a look on the scratch square (1, 1) to (2r, 2r) and gives
// the label's colour and size.
LabelLook DrawCheckLook(Picture& t, int style, int c, int r) {
    const int s = c - 1;
    const int r2 = 2 * r;
    const LabelLook big{kBlack, Whole(1.3 * r), Whole(1.3 * r)};
    const LabelLook wide{kBlack, Whole(1.2 * r), Whole(1.6 * r)};
    switch (style) {
        case 1: {
            static constexpr ColorRef kBase[6] = {kWhite, RGB(255, 0, 0),   RGB(0, 255, 0),
                                                  kBlack, RGB(255, 255, 0), RGB(255, 0, 255)};
            static constexpr ColorRef kSpot[6] = {
                RGB(0, 0, 255), kBlack, RGB(0, 115, 230), RGB(0, 255, 255), RGB(255, 0, 0), kBlack};
            static constexpr ColorRef kLabel[6] = {kBlack, kWhite, kBlack, kWhite, kBlack, kBlack};
            // Four triangles, each a quarter turn from the next. In coordinates 1 to 2r the mirror
            // of x is 2r + 1 - x, hence the + 1 in b: with r = 20, a = 14 and b = 27 add up to 41.
            const int h = Whole(0.5 * r);
            const int a = Whole(0.7 * r);
            const int b = Whole(1.3 * r + 1);
            FillBox(t, 1, 1, r2, r2, kBase[s]);
            PathStep(t, kSpot[s], {{1, a}, {r - h, a}, {1, r2}});
            PathStep(t, kSpot[s], {{r2, b}, {r + h + 1, b}, {r2, 1}});
            PathStep(t, kSpot[s], {{b, 1}, {b, r - h}, {1, 1}});
            PathStep(t, kSpot[s], {{a, r2}, {a, r + h + 1}, {r2, r2}});
            return {kLabel[s], big.fontSize, big.maxWidth};
        }
        case 2: {
            static constexpr ColorRef kBase[6] = {RGB(0, 96, 255),  RGB(255, 0, 0),
                                                  RGB(0, 230, 0),   RGB(96, 96, 96),
                                                  RGB(255, 0, 255), RGB(255, 255, 0)};
            static constexpr ColorRef kQuarter[6] = {RGB(0, 0, 200),   RGB(162, 0, 0),
                                                     RGB(0, 162, 0),   kBlack,
                                                     RGB(142, 0, 142), RGB(192, 192, 0)};
            FillBox(t, 1, 1, r2, r2, kBase[s]);
            FillBox(t, r + 1, 1, r2, r, kQuarter[s]);
            FillBox(t, 1, r + 1, r, r2, kQuarter[s]);
            return {c == 6 ? kBlack : kWhite, wide.fontSize, wide.maxWidth};
        }
        case 3: {
            struct Ball {
                int k, base, cap;
                // Places the main value g and the secondary value o in the colour channels. The
                // entry with base -1 uses o alone, because g is never raised for it.
                ColorRef (*colour)(int, int);
                ColorRef label;
            };
            static const Ball kBalls[6] = {
                {180, 150, 130, [](int g, int o) { return RGB(o, o, g); }, kWhite},
                {255, 180, 160, [](int g, int o) { return RGB(g, o, o); }, kBlack},
                {295, 100, 200, [](int g, int o) { return RGB(o, g, o); }, kBlack},
                {75, -1, 100, [](int, int o) { return RGB(o, o, o); }, kWhite},
                {295, 100, 200, [](int g, int o) { return RGB(g, g, o); }, kBlack},
                {295, 100, 200, [](int g, int o) { return RGB(g, o, g); }, kBlack},
            };
            const Ball& ball = kBalls[s];
            ShadedBall(t, r, ball.k, ball.base, ball.cap, ball.colour);
            return {ball.label, big.fontSize, wide.maxWidth};
        }
        case 4: {
            static constexpr ColorRef kBase[6] = {kWhite, RGB(255, 0, 0),   RGB(0, 255, 0),
                                                  kBlack, RGB(255, 0, 255), RGB(255, 255, 0)};
            static constexpr ColorRef kLabel[6] = {kBlack, kWhite, kBlack, kWhite, kBlack, kBlack};
            FillBox(t, 1, 1, r2, r2, kBase[s]);
            return {kLabel[s], wide.fontSize, wide.maxWidth};
        }
        case 5: {
            static constexpr ColorRef kShades[6][5] = {
                {RGB(28, 154, 228), RGB(68, 171, 232), RGB(23, 128, 191), RGB(19, 108, 161),
                 RGB(143, 205, 241)},
                {RGB(228, 28, 28), RGB(232, 68, 68), RGB(191, 23, 23), RGB(161, 19, 19),
                 RGB(241, 143, 143)},
                {RGB(34, 228, 28), RGB(73, 232, 68), RGB(28, 191, 23), RGB(24, 161, 19),
                 RGB(146, 241, 143)},
                {RGB(128, 128, 128), RGB(150, 150, 150), RGB(107, 107, 107), RGB(90, 90, 90),
                 RGB(192, 192, 192)},
                {RGB(228, 227, 28), RGB(255, 255, 0), RGB(191, 190, 23), RGB(161, 160, 19),
                 RGB(241, 240, 143)},
                {RGB(228, 28, 183), RGB(232, 68, 195), RGB(191, 23, 153), RGB(161, 19, 129),
                 RGB(241, 143, 219)},
            };
            const ColorRef* k = kShades[s];
            const int h = Whole(0.5 * r);
            const int q = Whole(2 * r - 0.5 * r);
            FillBox(t, 1, 1, r2, r2, k[0]);
            FillBox(t, r + 1, 1, r2, r, k[1]);
            FillBox(t, 1, r + 1, r, r2, k[1]);
            // The order is part of the look: quarters first, then the four wedges, each diagonal
            // line over the wedges already drawn along it. The tips at r - 2 and r + 3 stop short
            // of the centre on both sides.
            PathStep(t, k[2], {{1, h}, {h, 1}, {r - 2, r - 2}});
            PathStep(t, k[2], {{r2, q}, {q, r2}, {r + 3, r + 3}});
            Line(t, k[3], r2, r2, 1, 1);
            PathStep(t, k[4], {{q, 1}, {r2, h}, {r + 3, r - 2}});
            PathStep(t, k[4], {{h, r2}, {1, q}, {r - 2, r + 3}});
            Line(t, kWhite, 1, r2, r2, 1);
            return {kBlack, wide.fontSize, wide.maxWidth};
        }
        case 6: {
            static constexpr ColorRef kBase[6] = {RGB(0, 0, 255),   RGB(255, 0, 0),
                                                  RGB(0, 255, 0),   kBlack,
                                                  RGB(255, 255, 0), RGB(255, 0, 255)};
            static constexpr ColorRef kInlay[6] = {kWhite,          kBlack,           kBlack,
                                                   RGB(96, 96, 96), RGB(0, 255, 255), kBlack};
            static constexpr ColorRef kLabel[6] = {kBlack, kWhite, kWhite, kWhite, kBlack, kWhite};
            const int w = Whole(0.2 * r);
            FillBox(t, 1, 1, r2, r2, kBase[s]);
            {
                SolidTools inlay(t, kInlay[s]);
                // With r = 20, w is 4 and the box runs from 6 up to, but not including, 36.
                // Columns 6 and 35 mirror each other, so the rim of base colour is equally wide
                // all round.
                t.Ellipse(w + 2, w + 2, r2 - w, r2 - w);
            }
            return {kLabel[s], big.fontSize, big.maxWidth};
        }
        case 7: {
            static constexpr ColorRef kBase[6] = {RGB(0, 0, 255),   RGB(20, 20, 20),  kWhite,
                                                  RGB(0, 255, 255), RGB(235, 0, 235), kBlack};
            static constexpr ColorRef kBand[6] = {kWhite, RGB(255, 0, 0),   RGB(0, 230, 0),
                                                  kBlack, RGB(255, 255, 0), RGB(255, 128, 0)};
            static constexpr ColorRef kLabel[6] = {kBlack, kWhite, kBlack, kWhite, kBlack, kBlack};
            FillBox(t, 1, 1, r2, r2, kBase[s]);
            // With r = 20 the band covers rows 12 to 29, centred in the cell of 1 to 40.
            FillBox(t, 1, Whole(r - 0.4 * r), r2, Whole(0.4 * r + r + 1), kBand[s]);
            return {kLabel[s], wide.fontSize, r2 - 6};
        }
        default:
            // Font size 0 makes PrintCheckLabel return without drawing.
            return {kBlack, 0, 0};
    }
}

void BuildCheckSprites(TablePictures& pictures, SpritePictures& sprites) {
    const GameState& g = gs();
    const int r = g.ChipRadius;
    Picture& sheet = pictures.checks;
    Picture& tools = sprites.tools;
    BuildDiscRow(sheet, r, 7);
    // With a style outside 1 to 7 the cells 1 to 6 keep their plain white discs; the rail disc and
    // the rings are still built.
    if (g.CheckStyle >= 1 && g.CheckStyle <= 7) {
        for (int c = 1; c <= 6; ++c) {
            // Cleared for each check, so that a look which raises leaves font size 0 and no label
            // is printed with the previous check's values.
            LabelLook label{};
            Try([&] { label = DrawCheckLook(tools, g.CheckStyle, c, r); });
            Try([&] {
                PrintCheckLabel(tools, c, label.maxWidth, label.fontSize, label.colour, r, r);
            });
            // Cell c begins at 2rc + 1, for example 121 for r = 20 and c = 3. AND can only darken,
            // so a second copy into the same cell would mix both faces.
            Try([&] { sheet.BitBlt(2 * r * c + 1, 1, 2 * r, 2 * r, tools, 1, 1, SRCAND); });
        }
    }
    // Cell 7: the grey disc of the rail stacks.
    Try([&] {
        const int n = Whole(r + 1 - 0.4 * r);
        if (n == 0) Raise(ErrorNumber::DivisionByZero);
        // The loop draws n + 1 circles, so the last grey is 105 + n * t, which cannot pass 255
        // because t is 150 / n rounded down. For r = 20, n is 13, t is 11 and the greys run from
        // 105 to 248.
        const int t = 150 / n;
        int v = 105 - t;
        for (int m = r + 1; m >= Whole(0.4 * r); --m) {
            v += t;
            Circle(tools, r, r, m, RGB(v, v, v));
        }
    });
    Try([&] { sheet.BitBlt(14 * r + 1, 1, 2 * r, 2 * r, tools, 1, 1, SRCAND); });
    BuildRingCells(sheet, tools, r);
}

void BuildLammerSprites(TablePictures& pictures, SpritePictures& sprites) {
    const int r = gs().LammerRadius;
    Picture& sheet = pictures.lammers;
    Picture& tools = sprites.tools;
    int size = 1;
    Try([&] {
        // Searches downward for the largest size at which BUY is narrower than 1.75r. That one
        // size serves all four texts, and 1 remains if nothing fits.
        for (int s = 2 * r; s >= 1; --s) {
            tools.SelectFont(PointFont(QStringLiteral("Arial"), s));
            if (static_cast<float>(tools.GetTextExtent(QStringLiteral("BUY")).width()) <
                1.75f * static_cast<float>(r)) {
                size = s;
                break;
            }
        }
        // This font stays selected on the scratch picture for the text loop below, so no step in
        // between may select another.
        tools.SelectFont(PointFont(QStringLiteral("Arial"), size));
    });
    BuildDiscRow(sheet, r, 4);
    struct Lammer {
        int k, base, cap;
        ColorRef (*colour)(int, int);
        const char* text;
        ColorRef textColour;
    };
    static const Lammer kLammers[4] = {
        {295, 100, 200, [](int g, int o) { return RGB(o, g, o); }, "ON", kBlack},
        {255, 180, 160, [](int g, int o) { return RGB(g, o, o); }, "OFF", kBlack},
        {180, 150, 130, [](int g, int o) { return RGB(o, o, g); }, "BUY", kWhite},
        {180, 150, 130, [](int g, int o) { return RGB(o, o, g); }, "LAY", kWhite},
    };
    for (int cell = 1; cell <= 4; ++cell) {
        const Lammer& l = kLammers[cell - 1];
        Try([&] { ShadedBall(tools, r, l.k, l.base, l.cap, l.colour); });
        Try([&] {
            tools.SetTextColor(l.textColour);
            const QString text = QString::fromLatin1(l.text);
            const QSize extent = tools.GetTextExtent(text);
            tools.TextOut(r - extent.width() / 2 + 1, r - extent.height() / 2 + 1, text);
        });
        Try([&] { sheet.BitBlt(2 * r * cell + 1, 1, 2 * r, 2 * r, tools, 1, 1, SRCAND); });
    }
    BuildRingCells(sheet, tools, r);
}

// Both paths end with an entirely white sheet, which the AND and XOR copies rely on. The existing
// picture is kept when its size already matches.
void ResetSheet(Picture& sheet, int width, int height) {
    if (sheet.Width() != width || sheet.Height() != height) {
        sheet = Picture(width, height, kWhite);
    } else {
        sheet.Clear(kWhite);
    }
}

}  // namespace

void DrawDisc(Picture& target, double x, double y, double radius, ColorRef color) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) {
        Raise(ErrorNumber::Overflow);
    }
    // The scanned box is one pixel wider than the disc on each side, so rounding the bounds cannot
    // clip it. A negative radius draws nothing.
    const int i0 = Whole(x - radius - 1);
    const int i1 = Whole(x + radius + 1);
    const int j0 = Whole(y - radius - 1);
    const int j1 = Whole(y + radius + 1);
    for (int i = i0; i <= i1; ++i) {
        for (int j = j0; j <= j1; ++j) {
            // The half pixel centres the disc on a cell with an even side: for x = 11 and radius
            // 10, columns 1 to 20 give distances from -9.5 to 9.5. Each pixel is fully in or out,
            // so a mask has no blended edge.
            const double dx = i - x + 0.5;
            const double dy = j - y + 0.5;
            if (std::sqrt(dx * dx + dy * dy) <= radius) target.SetPixelV(i, j, color);
        }
    }
}

// Returns the point size used, or 0 if nothing was drawn. The point (x, y) is the middle of the
// label, and fontSize serves both as the starting size in points and as the limit for the measured
// text height.
int PrintCheckLabel(Picture& tools, int check, int maxWidth, int fontSize, ColorRef foreColor,
                    int x, int y) {
    const QString text = QString::fromStdString(CheckLabelText(check));
    // Shrinks from fontSize until the text fits; false when it does not fit at 1 point.
    auto fit = [&](const QString& face, int& size) {
        size = fontSize;
        auto extent = [&] {
            tools.SelectFont(PointFont(face, size));
            return tools.GetTextExtent(text);
        };
        while (size > 1 && extent().width() > maxWidth) --size;
        while (size > 1 && extent().height() > fontSize) --size;
        // Measures once more because the loops stop at size 1 without testing it. The call also
        // leaves the font of the final size selected, which the drawing below depends on.
        const QSize e = extent();
        return size >= 1 && e.width() <= maxWidth && e.height() <= fontSize;
    };
    if (fontSize < 1) return 0;
    int size = 0;
    bool fits = fit(TableFace(), size);
    // Below 6 points the table's face is given up and Arial starts again from the full fontSize.
    // Its result replaces the first one, even if the table's face did fit.
    if (size < 6) fits = fit(QStringLiteral("Arial"), size);
    if (!fits) return 0;
    tools.SetTextColor(foreColor);
    const QSize e = tools.GetTextExtent(text);
    // With x = 20 and a text 18 wide, it starts at 12 and covers columns 12 to 29, the middle of a
    // cell of 1 to 40.
    tools.TextOut(x + 1 - e.width() / 2, y + 1 - e.height() / 2, text);
    return size;
}

void DrawChecksNDice(TablePictures& pictures, SpritePictures& sprites) {
    // The scratch picture is cleared and both sheets are reset before any builder runs. The check
    // and lammer builders guard their own steps, while the dice are one guarded step, so a failure
    // that escapes there ends the dice alone.
    Try([&] { sprites.ClearTools(pictures); });
    Try([&] { ResetSheet(pictures.checks, kCheckSheetWidth, kCheckSheetHeight); });
    Try([&] { ResetSheet(pictures.lammers, kLammerSheetWidth, kLammerSheetHeight); });
    BuildCheckSprites(pictures, sprites);
    BuildLammerSprites(pictures, sprites);
    Try([&] { BuildDiceSprites(pictures, sprites); });
}

void InstallSpriteSeams() {
    TableDrawSeams& seams = tableDrawSeams();
    // The lambdas capture nothing and call spritePictures() at each use, so they work on whatever
    // it returns then and not on a reference kept from installation.
    seams.DrawChecksNDice = [](TablePictures& p) { DrawChecksNDice(p, spritePictures()); };
    seams.DrawTableSpotlight = [](TablePictures& p) { DrawTableSpotlight(p, spritePictures()); };
    SpriteSeams& sprites = spriteSeams();
    sprites.DrawPuck = [](TablePictures& p) { DrawPuck(p); };
    sprites.DrawBetAmounts = [](TablePictures& p, bool hide) { DrawBetAmounts(p, hide); };
    sprites.DrawDiceAtShooter = [](TablePictures& p) {
        // The seam has no parameter for the last argument, so callers through it always get true.
        DrawDiceAtShooter(p, spritePictures(), true);
    };
    sprites.DrawBuyLammer = [](TablePictures& p, int seat, int bet) {
        DrawBuyLammer(p, seat, bet);
    };
    sprites.DrawLayLammer = [](TablePictures& p, int seat, int bet) {
        DrawLayLammer(p, seat, bet);
    };
    sprites.DrawOnOffLammer = [](TablePictures& p, int seat, int bet) {
        DrawOnOffLammer(p, seat, bet);
    };
    sprites.ShowsOnOffLammer = [](int seat, int bet) { return ShowsOnOffLammer(seat, bet); };
    sprites.BlinkChipRing = [](TablePictures& p) { BlinkChipRing(p); };
}

}  // namespace kv
