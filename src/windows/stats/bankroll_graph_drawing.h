// Drawing a bankroll graph into a picture: the whole page built off screen, the one
// segment a new roll adds, and the reference lines. Each drawing can be drawn from what
// was taken when it was asked for (stats/bankroll_graph.h records it).
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

#include "stats/bankroll_graph.h"

namespace kv {

// What a reference line shows beside the graph.
struct ReferenceLineTexts {
    std::string value;  // blank while its roll has not been made
    std::string roll;
    Money amount;
    bool made = false;
};

// The whole graph (grid, reference fill or stripes, plot) into `image`; returns the x
// of the last stripe drawn.
int DrawGraphPicture(QImage& image, const BankrollGraph& graph, const GraphColours& colours,
                     const ShownSlots& shown);
int DrawGraphPicture(QImage& image, const BankrollGraph& graph, const GraphColours& colours);
// A segment onto `image`, stripes after lastStripeX.
void DrawGraphSegment(QImage& image, const GraphSegment& segment, int& lastStripeX);
void DrawGraphSegment(QImage& image, const BankrollGraph& graph, const GraphColours& colours,
                      int& lastStripeX);
// Reference line 1 or 2 (dotted, in its colour) into `image`, with its texts.
ReferenceLineTexts DrawReferenceLine(QImage& image, const BankrollGraph& graph, int line,
                                     std::int32_t colour, const ReferenceMark& mark);
ReferenceLineTexts DrawReferenceLine(QImage& image, const BankrollGraph& graph, int line,
                                     std::int32_t colour);

}  // namespace kv
