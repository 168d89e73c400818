/*
 * Paints the bankroll graph into a QImage. The whole-page path fills the background, then walks
 * the history ring from the first shown slot to the last, handing each pair of neighbouring points
 * to DrawStep; the segment path hands it one pair for a new roll. Both carry lastStripeX, so
 * stripes added roll by roll keep the spacing of those already drawn. Reference lines go on top of
 * a finished picture, and the overloads without recorded values take them from the current state
 * first.
 */
#include "stats/bankroll_graph_drawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// A pixel row or column as an int the painter clips: far values stop well outside.
int Px(double v) { return static_cast<int>(std::clamp(v, -100000.0, 100000.0)); }

QPen PlotPen(int thickness, std::int32_t colour) {
    QPen pen(GameColour(colour));
    pen.setWidth(thickness);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The fill, stripes or reference points of the columns after `fromX` up to `px`, then
// the plot segment from the previous point.
void DrawStep(QPainter& p, int style, int thickness, const GraphColours& c, double fromX,
              double fromPy, double fromRy, double px, double py, double ry, int& lastStripeX) {
    const QColor above = GameColour(c.ref3), below = GameColour(c.ref4);
    if (style == 1) {
        // Leaves a blank column between stripes: with the last at 10, a point at column 11 draws
        // none and one at 12 does.
        if (px > lastStripeX + 1) {
            lastStripeX = Px(px);
            p.setPen(py < ry ? above : below);
            p.drawLine(Px(px), Px(py), Px(px), Px(ry));
        }
    } else {
        // A step may span several columns, so both rows are interpolated for each. From row 100 at
        // column 10 to row 110 at column 12, column 11 gets t = 0.5 and row 105. Rows grow
        // downwards, so a larger plot row means the plot is under its reference.
        for (double j = fromX + 1; j <= px; ++j) {
            const double t = px == fromX ? 1 : (j - fromX) / (px - fromX);
            const double pr = std::nearbyint(fromPy + (py - fromPy) * t);
            const double rr = std::nearbyint(fromRy + (ry - fromRy) * t);
            p.setPen(pr > rr ? below : above);
            if (style == 2)
                p.drawLine(Px(j), Px(pr), Px(j), Px(rr));
            else
                p.drawPoint(Px(j), Px(rr));
        }
    }
    // Drawn after the fill, which would otherwise cover the plot line.
    p.setPen(PlotPen(thickness, c.plot));
    p.drawLine(Px(fromX), Px(fromPy), Px(px), Px(py));
}

}  // namespace

int DrawGraphPicture(QImage& image, const BankrollGraph& graph, const GraphColours& c,
                     const ShownSlots& shown) {
    const GameState& g = gs();
    image.fill(GameColour(c.back));
    QPainter p(&image);
    int lastStripeX = -1;
    const int w = image.width(), h = image.height();
    if (graph.ShowGridLines) {
        p.setPen(GameColour(c.back == 0x808080 ? 0xC0C0C0 : 0x808080));
        for (int k = 1; k <= 5; ++k) p.drawLine(0, k * h / 6 - 1, w, k * h / 6 - 1);
    }
    const int pos = shown.last;
    if (pos <= 0) return lastStripeX;
    const int seat = graph.GraphPlayer;
    // The last shown slot takes the reference recorded with the request; the others are read from
    // the history.
    const auto reference = [&](int slot) {
        if (slot == pos) return shown.lastReference;
        return graph.ShowAverage ? g.BRAverageHistory(seat, slot) : shown.invested;
    };
    int slot = shown.first;
    // Starting at -1 with the first point's own rows lets the fill begin at column 0 and makes the
    // first piece of plot level.
    double prevX = -1;
    double prevPy = graph.Row(g.BRHistory(seat, slot));
    double prevRy = graph.Row(reference(slot));
    double px = 0, py = 0;
    for (int i = 0; i < kGraphPage; ++i) {
        px = graph.Column(i);
        py = graph.Row(g.BRHistory(seat, slot));
        const double ry = graph.Row(reference(slot));
        DrawStep(p, graph.GraphStyle, graph.PlotThickness, c, prevX, prevPy, prevRy, px, py, ry,
                 lastStripeX);
        if (slot == pos) break;
        prevX = px;
        prevPy = py;
        prevRy = ry;
        slot = slot == kGraphRing ? 1 : slot + 1;
    }
    p.setPen(GameColour(c.plot));
    p.drawPoint(Px(px), Px(py));
    return lastStripeX;
}

int DrawGraphPicture(QImage& image, const BankrollGraph& graph, const GraphColours& colours) {
    return DrawGraphPicture(image, graph, colours, ShownSlotsNow(graph));
}

void DrawGraphSegment(QImage& image, const GraphSegment& s, int& lastStripeX) {
    QPainter p(&image);
    DrawStep(p, s.style, s.thickness, s.colours, s.fromX, s.fromPy, s.fromRy, s.px, s.py, s.ry,
             lastStripeX);
    QPen dot = PlotPen(s.thickness, s.colours.plot);
    dot.setCapStyle(Qt::SquareCap);
    p.setPen(dot);
    p.drawPoint(Px(s.px), Px(s.py));
}

void DrawGraphSegment(QImage& image, const BankrollGraph& graph, const GraphColours& colours,
                      int& lastStripeX) {
    if (gs().BRHistoryPos <= 0) return;
    DrawGraphSegment(image, SegmentNow(graph, colours), lastStripeX);
}

ReferenceLineTexts DrawReferenceLine(QImage& image, const BankrollGraph& graph, int line,
                                     std::int32_t colour, const ReferenceMark& mark) {
    const int position = line == 1 ? graph.RefRolls1 : graph.RefRolls2;
    ReferenceLineTexts t;
    t.roll = GraphNumber(static_cast<long long>(graph.FirstRollOnPage) + position);
    QPainter p(&image);
    QPen pen(GameColour(colour));
    pen.setStyle(Qt::DotLine);
    const int x = Px(std::nearbyint(position * graph.PixelsPerRoll + 0.5));
    // Thicker lines are built from one-pixel dotted lines side by side, since Qt stretches a pen's
    // dot pattern with its width. Thickness 2 draws at y and y + 1; a thickness above 3 draws five
    // lines, from y - 2 to y + 2.
    static constexpr int kOffsets[4][5] = {{0}, {0, 1}, {-1, 0, 1}, {-2, -1, 0, 1, 2}};
    static constexpr int kCounts[4] = {1, 2, 3, 5};
    const int style = graph.PlotThickness == 1   ? 0
                      : graph.PlotThickness == 2 ? 1
                      : graph.PlotThickness == 3 ? 2
                                                 : 3;
    p.setPen(pen);
    t.made = mark.made;
    t.amount = mark.amount;
    // A roll not yet made has no amount to mark, so just the vertical line is drawn and the value
    // stays blank.
    if (t.made) {
        const int y = Px(graph.Row(t.amount));
        for (int k = 0; k < kCounts[style]; ++k)
            p.drawLine(0, y + kOffsets[style][k], image.width(), y + kOffsets[style][k]);
        t.value = ReferenceValueText(t.amount);
    }
    for (int k = 0; k < kCounts[style]; ++k)
        p.drawLine(x + kOffsets[style][k], 0, x + kOffsets[style][k], image.height());
    return t;
}

ReferenceLineTexts DrawReferenceLine(QImage& image, const BankrollGraph& graph, int line,
                                     std::int32_t colour) {
    return DrawReferenceLine(image, graph, line, colour, ReferenceMarkNow(graph, line));
}

}  // namespace kv
