#include "table/status_box.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/number_format.h"
#include "state/game_state.h"
#include "table/status_box_layout.h"
#include "table/table_shapes.h"

namespace kv {

namespace {

constexpr const char* kWholeFormat = "#,#;-#,#;0";
constexpr const char* kTwoDecimalFormat = "#,0.00;-#,0.00;0.00";
constexpr const char* kSample = "  Bankroll:  9,999,999 ";

double Rnd(double x) { return std::nearbyint(x); }

GdiFont BoxFont(double points, bool bold) {
    return CreateFontA(-CharHeightFromPoints(points), 0, bold ? FW_BOLD : FW_NORMAL, false, false,
                       false, QStringLiteral("Arial"));
}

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
        box.SelectPen(CreatePen(PS_SOLID, 1, b));
        box.LineTo(left - i - 1, top - i - 1);
        box.LineTo(left - i - 1, top + height + i + 1);
    }
    box.SelectPen(old);
}

std::string Amount(Money amount, const char* format) {
    const std::string once = FormatNumberWithCommas(amount);
    if (once.empty()) return once;
    return FormatNumber(amount, format);
}

bool HasFraction(Money m) { return !m.IsWhole(); }

// The shooter's dice at the left of the box, one above the other.
void DrawShooterDice(Picture& box, int innerHeight, int lineHeight) {
    const GameState& g = gs();
    const int index = g.StatusBoxSizeIndex;
    const int d = index == 3 ? 32 : index == 2 ? 24 : 16;
    const double r = index == 3 ? 3 : 2;
    const bool round = index == 2 || index == 3;
    const int top = static_cast<int>(Rnd((innerHeight - lineHeight) * 0.5 + lineHeight)) - d - 3;
    for (int k = 0; k <= 1; ++k) {
        const int t = top + k * (d + 3);
        const int face = k == 0 ? g.Die1 : g.Die2;
        Block(box, 4, t, d + 4, t + d, 0);
        Block(box, 5, t + 1, d + 3, t + d - 1, TableColour(5 + 2 * k));
        const ColorRef pip = TableColour(6 + 2 * k);
        struct Pip {
            double cx, cy;  // circle centre
            int sx, sy;     // top-left of the small square
        };
        const double dd = d;
        const Pip centre{dd / 2 + 4, t + dd / 2, 11, t + 7};
        const Pip upperLeft{dd / 4 + 3, t + dd / 4 - 1, 7, t + 3};
        const Pip lowerRight{3 * dd / 4 + 5, t + 3 * dd / 4 + 1, 15, t + 11};
        const Pip upperRight{3 * dd / 4 + 5, t + dd / 4 - 1, 15, t + 3};
        const Pip lowerLeft{dd / 4 + 3, t + 3 * dd / 4 + 1, 7, t + 11};
        const Pip middleLeft{dd / 4 + 3, t + dd / 2, 7, t + 7};
        const Pip middleRight{3 * dd / 4 + 5, t + dd / 2, 15, t + 7};
        std::vector<Pip> pips;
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
    if (stacking.empty()) {
        for (int seat = 1; seat <= 8; ++seat) stacking.push_back(seat);
    }
}

void StatusBoxes::BringToFront(int seat) {
    if (seat < 1 || seat > 8) return;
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
        for (; s >= 4; s -= 0.25) {
            first.SelectFont(BoxFont(s, false));
            const float sample = static_cast<float>(TextWidth(first, kSample));
            if (sample > 0 && inner / sample > 1.33f) break;
        }
        if (s < 4) s = 3.75;
    }
    const double n = s * 1.4;
    const char* format = HasFraction(g.ChipDenomination(1)) ? kTwoDecimalFormat : kWholeFormat;

    for (int seat = 1; seat <= 8; ++seat) {
        ++boxes.refreshCount;
        if (g.PlayerNames(seat).empty()) continue;
        Picture& box = boxes.box[seat];
        const Money bankroll = g.Bankroll(seat);
        const Money onTable = g.TotalOnTable(seat);
        const Money invested = g.InvestedBankroll(seat);
        if (HasFraction(bankroll) || HasFraction(onTable) || HasFraction(invested)) format = kTwoDecimalFormat;
        const bool selected = seat == g.SelectedPlayer;
        box.Clear(selected ? RGB(255, 255, 32) : RGB(96, 255, 255));
        DrawBevelBox(box, 1, 2, 2, static_cast<int>(Rnd(w - 6)), 2, static_cast<int>(Rnd(h - 6)));

        box.SelectFont(BoxFont(n, true));
        const int l = static_cast<int>(Rnd(TextHeight(box, " ") - 1));
        Block(box, 2, 2, innerWidth - 3, l + 1, selected ? RGB(204, 204, 0) : RGB(0, 204, 204));
        const std::string& name = g.PlayerNames(seat);
        Text(box, w / 2.0 - TextWidth(box, name) / 2.0, 1, name, 0);

        const bool shooter = seat == g.Shooter;
        const int dieSize = g.StatusBoxSizeIndex == 3 ? 32 : g.StatusBoxSizeIndex == 2 ? 24 : 16;
        if (shooter) DrawShooterDice(box, innerHeight, l);

        box.SelectFont(BoxFont(s, false));
        const Money rail = bankroll - onTable;
        const Money result = bankroll - invested;
        const std::string railText = Amount(rail, format);
        const std::string tableText = Amount(onTable, format);
        const std::string bankrollText = Amount(bankroll, format);
        const std::string resultText = Amount(result < Money() ? -result : result, format);
        double a = 0;
        for (const std::string* t : {&bankrollText, &tableText, &railText, &resultText}) {
            a = std::max(a, Rnd(TextWidth(box, *t)));
        }
        const std::string bankrollLabel = "Bankroll:  ";
        const double b = Rnd(TextWidth(box, bankrollLabel));
        const double x = shooter ? Rnd((w + dieSize - (b + a)) * 0.5 + b) : Rnd((w - (b + a)) * 0.5 + b);
        auto row = [&](double y, const std::string& label, const std::string& amount, ColorRef colour) {
            Text(box, x - TextWidth(box, label), y, label, 0);
            Text(box, x + a - TextWidth(box, amount), y, amount, colour);
        };
        const ColorRef red = RGB(255, 0, 0);
        const ColorRef blue = RGB(0, 0, 255);
        const double y1 = l + 2;
        row(y1, "Rail:  ", railText, rail < Money() ? red : blue);
        const double t = Rnd(TextHeight(box, " ") - 3);
        const double y2 = y1 + t;
        int bets = 0;
        for (int bet = 1; bet <= 93; ++bet) {
            if (g.BetAmount(seat, bet) > Money()) ++bets;
        }
        row(y2, bets == 1 ? "1 Bet:  " : std::to_string(bets) + " Bets:  ", tableText, blue);
        const double y3 = y2 + t + 2;
        {
            const Pen old = box.SelectPen(CreatePen(PS_SOLID, 1, 0));
            box.LineF(x - TextWidth(box, bankrollLabel), y3, x + a, y3);
            box.SelectPen(old);
        }
        row(y3, bankrollLabel, bankrollText, bankroll < Money() ? red : blue);
        const std::string resultLabel = result.IsZero() ? "Even:  " : result > Money() ? "Won:  " : "Lost:  ";
        row(y3 + t, resultLabel, resultText, result < Money() ? red : blue);
        box.SetTextColor(0);
    }
    if (g.SelectedPlayer > 0) boxes.BringToFront(g.SelectedPlayer);
}

}  // namespace kv
