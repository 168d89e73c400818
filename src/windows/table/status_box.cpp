/*
 * Turns the game state into one small off-screen picture per seat. StatusBoxes holds the pictures,
 * their common size and the order of the seats from back to front; SetSize makes the pictures
 * anew, so DrawStatusBoxes has to run after it to fill them again. DrawStatusBoxes fits one figure
 * font for all boxes, then paints each occupied seat from the ground up: background, bevel,
 * header, dice, money rows.
 */
#include "table/status_box.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "state/game_state.h"
#include "table/status_box_layout.h"
#include "table/status_box_texts.h"
#include "table/table_shapes.h"

namespace kv {

namespace {

// The font is fitted to this text and not to the real figures, so the type keeps its size while
// the amounts change.
constexpr const char* kSample = "  Bankroll:  9,999,999 ";

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double Rnd(double x) { return std::nearbyint(x); }

GdiFont BoxFont(double points, bool bold) {
    return CreateFontA(-CharHeightFromPoints(points), 0, bold ? FW_BOLD : FW_NORMAL, false, false,
                       false, QStringLiteral("Arial"));
}

// Measures in the font selected in the box at that moment, so the font has to be selected first.
double TextWidth(const Picture& box, const std::string& text) {
    return box.GetTextExtent(QString::fromStdString(text)).width();
}
double TextHeight(const Picture& box, const std::string& text) {
    return box.GetTextExtent(QString::fromStdString(text)).height();
}

void Text(Picture& box, double x, double y, const std::string& text, ColorRef colour) {
    box.SetTextColor(colour);
    box.TextOutF(x, y, QString::fromStdString(text));
}

// Columns left..right and rows top..bottom, both ends in.
void Block(Picture& box, int left, int top, int right, int bottom, ColorRef colour) {
    box.FillRect(left, top, right + 1, bottom + 1, colour);
}

// Four one-pixel lines round the rectangle, i + 1 pixels outside it for i = 0 to
// depth - 1: bottom and right in the first colour, top and left in the second (grey
// then white with a flag, the other way round without).
void DrawBevelBox(Picture& box, int flag, int depth, int left, int width, int top, int height) {
    if (depth <= 0) return;
    const ColorRef grey = RGB(128, 128, 128);
    const ColorRef white = RGB(255, 255, 255);
    const ColorRef a = flag != 0 ? grey : white;
    const ColorRef b = flag != 0 ? white : grey;
    const Pen old = box.CurrentPen();
    for (int i = 0; i < depth; ++i) {
        box.SelectPen(CreatePen(PS_SOLID, 1, a));
        box.MoveTo(left - i, top + height + i);
        box.LineTo(left + width + i, top + height + i);
        box.LineTo(left + width + i, top - i - 1);
        // There is no MoveTo here: the second pen goes on from the top-right corner where the
        // first one stopped, so the lines must keep their order.
        box.SelectPen(CreatePen(PS_SOLID, 1, b));
        box.LineTo(left - i - 1, top - i - 1);
        box.LineTo(left - i - 1, top + height + i + 1);
    }
    box.SelectPen(old);
}

// The side of the shooter's dice by the boxes' size.
int ShooterDieSize() {
    const int index = gs().StatusBoxSizeIndex;
    return index == 3 ? 32 : index == 2 ? 24 : 16;
}

// The shooter's dice at the left of the box, one above the other.
void DrawShooterDice(Picture& box, int innerHeight, int lineHeight) {
    const GameState& g = gs();
    const int index = g.StatusBoxSizeIndex;
    const int d = ShooterDieSize();
    const double r = index == 3 ? 3 : 2;
    const bool round = index == 2 || index == 3;
    // The second die starts at the middle of the space under the header, the first d + 3 rows
    // higher. With an inner height of 100, a header of 20 and d = 24 the middle is 60, and the
    // dice start at 33 and 60.
    const int top = static_cast<int>(Rnd((innerHeight - lineHeight) * 0.5 + lineHeight)) - d - 3;
    for (int k = 0; k <= 1; ++k) {
        const int t = top + k * (d + 3);
        const int face = k == 0 ? g.Die1 : g.Die2;
        // The coloured square is a pixel smaller on each side than the black one under it, which
        // leaves a black rim. Die 1 takes table colours 5 and 6 for body and pips, die 2 takes 7
        // and 8.
        Block(box, 4, t, d + 4, t + d, 0);
        Block(box, 5, t + 1, d + 3, t + d - 1, TableColour(5 + 2 * k));
        const ColorRef pip = TableColour(6 + 2 * k);
        struct Pip {
            double cx, cy;  // circle centre
            int sx, sy;     // top-left of the small square
        };
        // The circle centres scale with the die, while the small squares have fixed offsets that
        // fit a side of 16 only.
        const double dd = d;
        const Pip centre{dd / 2 + 4, t + dd / 2, 11, t + 7};
        const Pip upperLeft{dd / 4 + 3, t + dd / 4 - 1, 7, t + 3};
        const Pip lowerRight{3 * dd / 4 + 5, t + 3 * dd / 4 + 1, 15, t + 11};
        const Pip upperRight{3 * dd / 4 + 5, t + dd / 4 - 1, 15, t + 3};
        const Pip lowerLeft{dd / 4 + 3, t + 3 * dd / 4 + 1, 7, t + 11};
        const Pip middleLeft{dd / 4 + 3, t + dd / 2, 7, t + 7};
        const Pip middleRight{3 * dd / 4 + 5, t + dd / 2, 15, t + 7};
        std::vector<Pip> pips;
        // Faces are built up from shared pairs: 5 is the centre and both diagonals. A value
        // outside 1 to 6 leaves the die blank.
        if (face == 1 || face == 3 || face == 5) pips.push_back(centre);
        if (face >= 2 && face <= 6) {
            pips.push_back(upperLeft);
            pips.push_back(lowerRight);
        }
        if (face >= 4 && face <= 6) {
            pips.push_back(upperRight);
            pips.push_back(lowerLeft);
        }
        if (face == 6) {
            pips.push_back(middleLeft);
            pips.push_back(middleRight);
        }
        const Pen oldPen = box.SelectPen(CreatePen(PS_SOLID, 1, pip));
        const Brush oldBrush = box.SelectBrush(CreateSolidBrush(pip));
        for (const Pip& p : pips) {
            if (round) {
                box.CircleF(p.cx, p.cy, r);
            } else {
                Block(box, p.sx, p.sy, p.sx + 2, p.sy + 2, pip);
            }
        }
        box.SelectPen(oldPen);
        box.SelectBrush(oldBrush);
    }
}

}  // namespace

StatusBoxes::StatusBoxes() { SetSize(2); }

void StatusBoxes::SetSize(int sizeIndex) {
    const StatusBoxDimensions size = StatusBoxSize(sizeIndex);
    width = size.width;
    height = size.height;
    for (int seat = 1; seat <= 8; ++seat) {
        box[seat] = Picture(width - 2 * kStatusBoxBorder, height - 2 * kStatusBoxBorder);
    }
    // Filled only once, so a change of size keeps the order the boxes had.
    if (stacking.empty()) {
        for (int seat = 1; seat <= 8; ++seat) stacking.push_back(seat);
    }
}

void StatusBoxes::BringToFront(int seat) {
    if (!ValidSeat(seat)) return;
    // Removing the seat before adding it keeps it in the list once: from 1 to 8 in order, seat 3
    // gives 1 2 4 5 6 7 8 3.
    stacking.erase(std::remove(stacking.begin(), stacking.end(), seat), stacking.end());
    stacking.push_back(seat);
}

void DrawStatusBoxes(StatusBoxes& boxes) {
    const GameState& g = gs();
    const int w = boxes.width;
    const int h = boxes.height;
    const int innerWidth = w - 2 * kStatusBoxBorder;
    const int innerHeight = h - 2 * kStatusBoxBorder;

    // The figure font, fitted once on box 1.
    double s = 18;
    {
        Picture& first = boxes.box[1];
        const float inner = static_cast<float>(innerWidth);
        // Goes down in quarter points until the sample takes less than about three quarters of the
        // inner width: at 160 pixels it must be narrower than about 120. If even 4 points is too
        // wide, 3.75 is used.
        for (; s >= 4; s -= 0.25) {
            first.SelectFont(BoxFont(s, false));
            const float sample = static_cast<float>(TextWidth(first, kSample));
            if (sample > 0 && inner / sample > 1.33f) break;
        }
        if (s < 4) s = 3.75;
    }
    const double n = s * 1.4;
    StatusBoxPass pass;

    for (int seat = 1; seat <= 8; ++seat) {
        // Counted before the test for a name, so each call adds eight. An empty seat's picture
        // stays as it was.
        ++boxes.refreshCount;
        if (g.PlayerNames(seat).empty()) continue;
        Picture& box = boxes.box[seat];
        const StatusBoxRows rows = pass.RowsOf(seat);
        const bool selected = seat == g.SelectedPlayer;
        box.Clear(selected ? RGB(255, 255, 32) : RGB(96, 255, 255));
        DrawBevelBox(box, 1, 2, 2, static_cast<int>(Rnd(w - 6)), 2, static_cast<int>(Rnd(h - 6)));

        box.SelectFont(BoxFont(n, true));
        // Taken while the header font is selected; the dice and the first money row are placed by
        // it later.
        const int l = static_cast<int>(Rnd(TextHeight(box, " ") - 1));
        Block(box, 2, 2, innerWidth - 3, l + 1, selected ? RGB(204, 204, 0) : RGB(0, 204, 204));
        const std::string& name = g.PlayerNames(seat);
        Text(box, w / 2.0 - TextWidth(box, name) / 2.0, 1, name, 0);

        const bool shooter = seat == g.Shooter;
        const int dieSize = ShooterDieSize();
        if (shooter) DrawShooterDice(box, innerHeight, l);

        box.SelectFont(BoxFont(s, false));
        double a = 0;
        for (const StatusBoxRow* r : {&rows.bankroll, &rows.bets, &rows.rail, &rows.result}) {
            a = std::max(a, Rnd(TextWidth(box, r->amount)));
        }
        const double b = Rnd(TextWidth(box, rows.bankroll.label));
        // The line between labels and amounts: labels end at x, amounts end at x + a. With w =
        // 160, b = 60 and a = 50 it is 85; a shooter's die of 24 moves it right by half its side,
        // to 97.
        const double x =
            shooter ? Rnd((w + dieSize - (b + a)) * 0.5 + b) : Rnd((w - (b + a)) * 0.5 + b);
        auto row = [&](double y, const StatusBoxRow& r) {
            Text(box, x - TextWidth(box, r.label), y, r.label, 0);
            Text(box, x + a - TextWidth(box, r.amount), y, r.amount,
                 r.red ? RGB(255, 0, 0) : RGB(0, 0, 255));
        };
        const double y1 = l + 2;
        row(y1, rows.rail);
        const double t = Rnd(TextHeight(box, " ") - 3);
        const double y2 = y1 + t;
        row(y2, rows.bets);
        // Two extra pixels set off the bankroll under its line. With l = 20 and t = 13 the rows
        // start at 22, 35, 50 and 63.
        const double y3 = y2 + t + 2;
        {
            const Pen old = box.SelectPen(CreatePen(PS_SOLID, 1, 0));
            box.LineF(x - TextWidth(box, rows.bankroll.label), y3, x + a, y3);
            box.SelectPen(old);
        }
        row(y3, rows.bankroll);
        row(y3 + t, rows.result);
        box.SetTextColor(0);
    }
    // With no player selected the order stays as it was.
    if (g.SelectedPlayer > 0) boxes.BringToFront(g.SelectedPlayer);
}

}  // namespace kv
