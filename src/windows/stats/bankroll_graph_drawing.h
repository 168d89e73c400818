// Drawing a bankroll graph into a picture: the whole page built off screen, the one
// segment a new roll adds, and the reference lines. Each drawing can be taken down when it
// is asked for and drawn later (a refresh waiting for the screen's next frame): what it
// reads of the ring is taken with it.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

#include "stats/bankroll_graph.h"

namespace kv {

struct GraphColours {
    std::int32_t back = 0, plot = 0x00FF00, ref1 = 0x0000FF, ref2 = 0x00FFFF, ref3 = 0x808000, ref4 = 0x800080;
};

// The slots a whole picture shows, as the ring stood: later rolls write only slots after
// the last one shown, but another window of the same seat may write the average of the
// latest slot again, and the money brought may change; both are kept.
struct ShownSlots {
    int first = 0;  // 0 while nothing has been rolled
    int last = 0;   // BRHistoryPos
    Money lastReference;
    Money invested;
};
ShownSlots ShownSlotsNow(const BankrollGraph& graph);

// The value a reference line reads, taken when the picture is asked for.
struct ReferenceMark {
    Money amount;  // 0 while its roll has not been made
    bool made = false;
};
ReferenceMark ReferenceMarkNow(const BankrollGraph& graph, int line);

// What a reference line shows beside the graph.
struct ReferenceLineTexts {
    std::string value;  // blank while its roll has not been made
    std::string roll;
    Money amount;
    bool made = false;
};

// The segment a roll adds in Page mode: its two points and references, the style it is
// drawn in.
struct GraphSegment {
    double fromX = 0, fromPy = 0, fromRy = 0, px = 0, py = 0, ry = 0;
    int style = 0, thickness = 1;
    GraphColours colours;
};
// The segment of the latest roll.
GraphSegment SegmentNow(const BankrollGraph& graph, const GraphColours& colours);

// The whole graph (grid, reference fill or stripes, plot) into `image`; returns the x
// of the last stripe drawn.
int DrawGraphPicture(QImage& image, const BankrollGraph& graph, const GraphColours& colours, const ShownSlots& shown);
int DrawGraphPicture(QImage& image, const BankrollGraph& graph, const GraphColours& colours);
// A segment onto `image`, stripes after lastStripeX.
void DrawGraphSegment(QImage& image, const GraphSegment& segment, int& lastStripeX);
void DrawGraphSegment(QImage& image, const BankrollGraph& graph, const GraphColours& colours, int& lastStripeX);
// Reference line 1 or 2 (dotted, in its colour) into `image`, with its texts.
ReferenceLineTexts DrawReferenceLine(QImage& image, const BankrollGraph& graph, int line, std::int32_t colour,
                                     const ReferenceMark& mark);
ReferenceLineTexts DrawReferenceLine(QImage& image, const BankrollGraph& graph, int line, std::int32_t colour);

}  // namespace kv
