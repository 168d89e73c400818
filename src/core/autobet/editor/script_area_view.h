// What the script editor's script area draws, worked out without drawing: the silent
// tidying of a drawn line with its colours and label marks, the highlight bands of the
// lines, a row's background boxes, the horizontal scroll range and the scroll values
// that bring the caret into view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autobet/editor/editor_model.h"

namespace kv::editor {

// Colours of the script area (0x00BBGGRR).
inline constexpr std::int32_t kAreaWhite = 0xFFFFFF;
inline constexpr std::int32_t kTextBlack = 0x000000;
inline constexpr std::int32_t kKeywordBlue = 0xFF0000;
inline constexpr std::int32_t kCommentGreen = 0x008000;
inline constexpr std::int32_t kLabelGreen = 0x00FF00;
inline constexpr std::int32_t kSelectionBlue = 0xFF0000;
inline constexpr std::int32_t kSelectionText = 0xFFFFFF;

// A stretch of a drawn line in one colour, from a column.
struct InkRun {
    std::int32_t column = 0;
    std::string text;
    std::int32_t colour = kTextBlack;
};

// A label's green mark behind its text, from the first to the last column boundary
// (both inclusive, as box edges).
struct LabelMark {
    std::int32_t fromColumn = 0;
    std::int32_t toColumn = 0;
};

struct DrawnLine {
    std::vector<InkRun> runs;
    std::vector<LabelMark> labels;
};

// Tidies a line that the caret is not on, in place: the standard spacing, and the
// keywords outside quotes and comments written in their capitals ("If", "Then", ...).
// Returns what the row shows: keywords blue, a comment green from its "'" on, the rest
// black; numbers and quoted names between colons marked as labels.
DrawnLine NormaliseDrawnLine(std::string& line);

// The two alternating highlight bands (1, 2) of lines 1 to count, from their block depths:
// consecutive top-level blocks alternate, top-level lines between blocks take the band
// other than the block before, and a block's lines share one band. The vectors keep the
// script's numbering (element 0 is no line) and are grown to count + 1 when shorter.
void ColorArrangeLines(const std::vector<std::string>& lines, std::vector<std::int32_t>& depth,
                       std::vector<std::int32_t>& band, std::int32_t count);

// The horizontal scroll range: the longest of lines 1 to count less 2 (when above 2).
std::int32_t HsbScriptMax(const std::vector<std::string>& lines, std::int32_t count);

// One background box of a row: from x to the row's right end in a colour.
struct BandBox {
    std::int32_t left = 0;
    std::int32_t colour = kAreaWhite;
};

// The band colour of a band (1 or 2) at a shade index 0 to 4.
std::int32_t BandColour(std::int32_t band, std::int32_t shade);

// The background of a row, painted in order: plain white unless highlighting is on and the
// line has a band; with auto-indent a step per block level from its indentation (w3 the
// width of one level, h the pixels scrolled off to the left); without it one box over the
// row and one from the line's own indentation (wi) in a shade by depth.
std::vector<BandBox> RowBackground(std::int32_t band, std::int32_t depth, bool highlight,
                                   bool autoIndent, std::int32_t w3, std::int32_t wi,
                                   std::int32_t h);

// A scroll bar's value range.
struct ScrollRange {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t Clamp(std::int64_t value) const;
};

// The first visible line and column that bring the selection into view, the caret's end
// winning: `page` is the vertical page size, `wholeColumns` the columns that fit. Values
// are held in their ranges at each step, as a scroll bar holds them.
struct ViewScroll {
    std::int32_t top = 1;
    std::int32_t left = 0;
};
ViewScroll ScrollinViewValues(const EditorSelection& sel, ViewScroll now, std::int32_t page,
                              std::int32_t wholeColumns, ScrollRange vertical,
                              ScrollRange horizontal);

}  // namespace kv::editor
