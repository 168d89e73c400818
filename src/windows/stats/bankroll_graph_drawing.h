// Drawing a bankroll graph into a picture: the whole page built off screen, the one
// segment a new roll adds, and the reference lines.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

#include "stats/bankroll_graph.h"

namespace kv {

struct GraphColours {
    std::int32_t back = 0, plot = 0x00FF00, ref1 = 0x0000FF, ref2 = 0x00FFFF, ref3 = 0x808000, ref4 = 0x800080;
};

// What a reference line shows beside the graph.
struct ReferenceLineTexts {
    std::string value;  // blank while its roll has not been made
    std::string roll;
    Money amount;
    bool made = false;
};

// The whole graph (grid, reference fill or stripes, plot) into `image`; returns the x
// of the last stripe drawn.
int DrawGraphPicture(QImage& image, const BankrollGraph& graph, const GraphColours& colours);
// The segment of the latest roll onto `image` (Page mode), stripes after lastStripeX.
void DrawGraphSegment(QImage& image, const BankrollGraph& graph, const GraphColours& colours, int& lastStripeX);
// Reference line 1 or 2 (dotted, in its colour) into `image`, with its texts.
ReferenceLineTexts DrawReferenceLine(QImage& image, const BankrollGraph& graph, int line, std::int32_t colour);

}  // namespace kv
