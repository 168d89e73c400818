/*
 * Paints the two stored sheets at fixed positions, where other code finds each sprite by its
 * coordinates. MakeDiceSheet draws the faces with their masks, then the stencils, and both place
 * pips by the slots of FacePips and the offsets of a PipStyle, so a stencil pip falls exactly on
 * its face pip. MakeToolSheet draws badges, key face and sliders in places that do not overlap. No
 * state is kept, and the steps count on the black ground of the new picture.
 */
#include "table/sprite_sheets.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr ColorRef kBlack = 0;
constexpr ColorRef kWhite = RGB(255, 255, 255);

ColorRef Grey(double v) {
    const int level = std::clamp(static_cast<int>(std::lround(v)), 0, 255);
    return RGB(level, level, level);
}

// A filled disc inscribed in the box (left, top) to (left + size, top + size), the same
// pixels on every sheet row that uses it.
void Pip(Picture& p, int left, int top, int size, ColorRef colour) {
    p.SelectPen(CreatePen(PS_SOLID, 1, colour));
    p.SelectBrush(CreateSolidBrush(colour));
    p.Ellipse(left, top, left + size, top + size);
}

// Offsets of slots 1 to 3 within a cell, used for columns and rows alike, and the side of a pip's
// box. Both styles are symmetric in the 32 pixels: large pips start at 3 and end at 21 + 8 = 29,
// leaving 3 pixels on each side.
struct PipStyle {
    int start[3];
    int size;
};
constexpr PipStyle kLargePips{{3, 12, 21}, 8};  // styles 1 to 3
constexpr PipStyle kSmallPips{{6, 13, 20}, 6};  // styles 4 and 5

void FacePipsAt(Picture& p, int cellX, int cellY, int face, const PipStyle& style,
                ColorRef colour) {
    const PipSlots& pips = FacePips(face);
    for (int i = 0; i < pips.count; ++i) {
        Pip(p, cellX + style.start[pips.slot[i][0] - 1], cellY + style.start[pips.slot[i][1] - 1],
            style.size, colour);
    }
}

bool InRoundedSquare(int x, int y) {
    // Measures from the nearest point of the inner square 6 to 25, so only the corners are cut:
    // (2, 2) gives 16 + 16 = 32 and is in, (1, 2) gives 41 and is out. Points outside the cell
    // give false too, which the edge tests in Body need.
    constexpr double r = 6;
    const double cx = std::clamp<double>(x, r, kDiceCell - 1 - r);
    const double cy = std::clamp<double>(y, r, kDiceCell - 1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + 0.5;
}

bool InBall(int x, int y) {
    // The centre lies between pixels 15 and 16, which makes the ball symmetric in an even cell.
    const double d = std::hypot(x - 15.5, y - 15.5);
    return d <= 15.6;
}

// The body of a face of style 1 to 5 at pixel (x, y) of its cell; black outside the die.
ColorRef Body(int style, int x, int y) {
    switch (style) {
        case 1: {  // translucent red, lighter towards the top-left
            // The divisor is 31 + 31, so the light falls from 1 at the top-left pixel, RGB(240,
            // 50, 60), to 0 at the bottom-right, RGB(170, 15, 25).
            const double light = 1 - (x + y) / 62.0;
            return RGB(static_cast<int>(170 + 70 * light), static_cast<int>(15 + 35 * light),
                       static_cast<int>(25 + 35 * light));
        }
        case 2:  // white with a thin black rim
            return (x == 0 || y == 0 || x == kDiceCell - 1 || y == kDiceCell - 1) ? kBlack : kWhite;
        case 3:  // shaded, light at the left
            return Grey(252 - 3.2 * x);
        case 4: {  // bevelled, rounded corners, a light and a dark edge
            if (!InRoundedSquare(x, y)) return kBlack;
            // A pixel is on an edge when a neighbour along the diagonal falls outside the shape:
            // (0, 16) becomes 160 and (31, 16) becomes 250. The dark test comes first and wins
            // where both would hold.
            if (!InRoundedSquare(x - 2, y - 2) || !InRoundedSquare(x - 1, y - 1)) return Grey(160);
            if (!InRoundedSquare(x + 2, y + 2)) return Grey(250);
            return Grey(222);
        }
        default: {  // a ball lit from the top-left
            if (!InBall(x, y)) return kBlack;
            return Grey(252 - 5.2 * std::hypot(x - 10.5, y - 9.5));
        }
    }
}

void DrawFaces(Picture& sheet) {
    for (int style = 1; style <= 5; ++style) {
        const int top = (style - 1) * kDiceCell;
        for (int face = 1; face <= 6; ++face) {
            const int left = (face - 1) * kDiceCell;
            // The body sets every pixel of the cell, so the pips have to follow it.
            for (int y = 0; y < kDiceCell; ++y) {
                for (int x = 0; x < kDiceCell; ++x)
                    sheet.SetPixelV(left + x, top + y, Body(style, x, y));
            }
            const ColorRef pips = style == 1 ? RGB(250, 236, 196) : kBlack;
            FacePipsAt(sheet, left, top, face, style <= 3 ? kLargePips : kSmallPips, pips);
        }
        // The mask of the style in column 6.
        const int maskLeft = 6 * kDiceCell;
        for (int y = 0; y < kDiceCell; ++y) {
            for (int x = 0; x < kDiceCell; ++x) {
                // Styles 1 to 3 fill their whole cell. The other two use the same shape tests as
                // Body, and a change of shape must reach both places, or the mask no longer fits
                // the face.
                bool inside = true;
                if (style == 4) inside = InRoundedSquare(x, y);
                if (style == 5) inside = InBall(x, y);
                sheet.SetPixelV(maskLeft + x, top + y, inside ? kBlack : kWhite);
            }
        }
    }
}

void DrawStencils(Picture& sheet) {
    struct Stencil {
        int row;
        const PipStyle* pips;
        bool shaded;
    };
    const Stencil stencils[] = {
        {5, &kSmallPips, false}, {6, &kLargePips, false}, {7, &kSmallPips, true}};
    for (const Stencil& s : stencils) {
        const int top = s.row * kDiceCell;
        for (int face = 1; face <= 6; ++face) {
            const int left = (face - 1) * kDiceCell;
            FacePipsAt(sheet, left, top, face, *s.pips, kWhite);
            if (!s.shaded) continue;
            // Shaded pips: darker towards their lower right.
            for (int y = 0; y < kDiceCell; ++y) {
                for (int x = 0; x < kDiceCell; ++x) {
                    // Black means no pip here, so the row must still be black when its stencil is
                    // drawn.
                    if (sheet.GetPixel(left + x, top + y) == kBlack) continue;
                    // Small pips start at 6, 13 and 20, so the remainder by 7 restarts at each
                    // pip's edge: pixel (15, 14) gives 2 + 1 = 3 and the grey 255 - 27 = 228. This
                    // fits kSmallPips only.
                    const int inPip = ((x - 6) % 7 + (y - 6) % 7);
                    sheet.SetPixelV(left + x, top + y, Grey(255 - 9 * std::max(0, inPip)));
                }
            }
        }
    }
}

// A small rounded panel with a frame, as the badges and keys have.
void Panel(Picture& p, int left, int top, int width, int height, ColorRef face, ColorRef frame) {
    p.SelectPen(CreatePen(PS_SOLID, 1, frame));
    p.SelectBrush(CreateSolidBrush(face));
    p.Rectangle(left, top, left + width, top + height);
}

void Caption(Picture& p, int left, int top, int width, int height, const QString& text,
             ColorRef colour, int pixels) {
    p.SelectFont(CreateFontA(-pixels, 0, FW_BOLD, false, false, false, QStringLiteral("Arial")));
    p.SetTextColor(colour);
    // The extent depends on the font, which must be selected before measuring.
    const QSize extent = p.GetTextExtent(text);
    p.TextOut(left + (width - extent.width()) / 2, top + (height - extent.height()) / 2, text);
}

void RecordDot(Picture& p, int cx, int cy) {
    p.SelectPen(CreatePen(PS_SOLID, 1, RGB(120, 0, 0)));
    p.SelectBrush(CreateSolidBrush(RGB(230, 20, 20)));
    p.Ellipse(cx - 6, cy - 6, cx + 7, cy + 7);
}

void PlayArrow(Picture& p, int left, int cy) {
    p.SelectPen(CreatePen(PS_SOLID, 1, RGB(0, 110, 0)));
    p.SelectBrush(CreateSolidBrush(RGB(40, 200, 60)));
    p.Polygon({QPoint(left, cy - 7), QPoint(left + 11, cy), QPoint(left, cy + 7)});
}

void DrawBadges(Picture& p) {
    // The badges are 26 high but start 25 apart, so the top frame row of one covers the bottom
    // frame row of the one above. All share one frame colour, so each can still be cut out with a
    // whole frame.
    constexpr int x = 403;
    constexpr int w = 51;
    constexpr int h = 26;
    const ColorRef face = RGB(36, 36, 44);
    const ColorRef frame = RGB(150, 150, 160);
    // Pop-up roll file and recording.
    Panel(p, x, 378, w, h, face, frame);
    RecordDot(p, x + 10, 378 + 13);
    Caption(p, x + 18, 378, w - 19, h, QStringLiteral("POP"), RGB(255, 220, 80), 11);
    // Playing, or a pop-up roll file.
    Panel(p, x, 403, w, h, face, frame);
    PlayArrow(p, x + 5, 403 + 13);
    Caption(p, x + 17, 403, w - 18, h, QStringLiteral("PLAY"), RGB(120, 240, 120), 10);
    // Recording.
    Panel(p, x, 428, w, h, face, frame);
    RecordDot(p, x + 10, 428 + 13);
    Caption(p, x + 18, 428, w - 19, h, QStringLiteral("REC"), RGB(255, 120, 120), 11);
}

void DrawKeyFace(Picture& p) {
    constexpr int left = 302;
    constexpr int top = 424;
    constexpr int w = 100;
    constexpr int h = 30;
    for (int y = 0; y < h; ++y)
        p.FillRect(left, top + y, left + w, top + y + 1, RGB(40, 52 + y, 90 + 2 * y));
    // The edges go over the gradient, light ones first, so the dark ones take the top-right and
    // bottom-left corners.
    p.FillRect(left, top, left + w, top + 1, RGB(150, 170, 210));
    p.FillRect(left, top, left + 1, top + h, RGB(150, 170, 210));
    p.FillRect(left, top + h - 1, left + w, top + h, RGB(10, 14, 30));
    p.FillRect(left + w - 1, top, left + w, top + h, RGB(10, 14, 30));
}

// The slider shape: a 7-pixel bar that ends in a point at the bottom.
bool InSlider(int x, int y) {
    if (y < 14) return true;
    // From row 14 on both sides close in by a pixel every second row: row 15 keeps columns 1 to 5,
    // row 19 only column 3.
    const int inset = y - 13;
    return x >= inset / 2 && x <= 6 - inset / 2;
}

void DrawSliders(Picture& p) {
    constexpr int top = 173;
    const ColorRef colours[3] = {RGB(200, 200, 200), RGB(70, 130, 255), RGB(255, 80, 80)};
    for (int k = 0; k < 3; ++k) {
        const int left = 299 + 7 * k;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 7; ++x) {
                ColorRef c = kBlack;
                if (InSlider(x, y))
                    c = (x == 0 || y == 0) ? kWhite : (x == 6 ? RGB(60, 60, 60) : colours[k]);
                p.SetPixelV(left + x, top + y, c);
            }
        }
    }
    // The mask uses the same InSlider test, so it is black on just the pixels that belong to a
    // slider.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 7; ++x) p.SetPixelV(320 + x, top + y, InSlider(x, y) ? kBlack : kWhite);
    }
}

}  // namespace

// A face outside 1 to 6 is clamped, so 0 gives face 1. Slots past count are zero and must not be
// read: as a slot number, 0 would index before the start of PipStyle::start.
const PipSlots& FacePips(int face) {
    static constexpr PipSlots kFaces[6] = {
        {1, {{2, 2}}},
        {2, {{1, 1}, {3, 3}}},
        {3, {{1, 1}, {2, 2}, {3, 3}}},
        {4, {{1, 1}, {3, 1}, {1, 3}, {3, 3}}},
        {5, {{1, 1}, {3, 1}, {2, 2}, {1, 3}, {3, 3}}},
        {6, {{1, 1}, {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}}},
    };
    return kFaces[std::clamp(face, 1, 6) - 1];
}

Picture MakeDiceSheet() {
    Picture sheet(7 * kDiceCell, 10 * kDiceCell, kBlack);
    DrawFaces(sheet);
    DrawStencils(sheet);
    return sheet;
}

Picture MakeToolSheet() {
    Picture sheet(528, 458, kBlack);
    sheet.FillRect(0, 0, 114, 114, kWhite);
    DrawBadges(sheet);
    DrawKeyFace(sheet);
    DrawSliders(sheet);
    return sheet;
}

}  // namespace kv
