// One frame of the script editor's script area, drawn into its back buffer: each visible
// row's highlight background, label marks, coloured words, the selection and the caret's
// saved columns. Lines other than the caret's are tidied as they are drawn.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "autobet/editor/script_area_view.h"
#include "picture.h"

namespace kv {

// The script font's measures on the buffer: s the width of one blank (fractional), the
// line height the text height of a blank.
struct ScriptMetrics {
    double charWidth = 8;
    std::int32_t lineHeight = 16;
};
ScriptMetrics MeasureScriptFont(const Picture& buffer);
// The script font: "Courier New" at a size in points, bold and italic as set.
GdiFont ScriptFont(std::int32_t points, bool bold, bool italic);

struct ScriptFrameInput {
    std::vector<std::string>* lines = nullptr;  // element 0 is no line; tidied in place
    const std::vector<std::int32_t>* depth = nullptr;
    const std::vector<std::int32_t>* band = nullptr;
    std::int32_t lineCount = 0;
    editor::EditorSelection selection;
    std::int32_t topLine = 1;     // vsbScript
    std::int32_t leftColumn = 0;  // hsbScript
    std::int32_t areaWidth = 0;   // picLoggedBets
    bool formOpen = true;         // no line is drawn during the first load
    bool focused = false;         // the selection shows only with the focus
    bool highlight = true;
    bool autoIndent = true;
};

// The caret's place and its two saved pixel columns (without and with the selection mark).
struct CaretColumns {
    std::int32_t caretX = 0;
    std::int32_t caretY = -40;
    QImage off, on;
};

// Draws every visible row into `buffer` (its size is the area's) and keeps the caret's
// columns in `caret`.
void DrawScriptFrame(Picture& buffer, const ScriptMetrics& metrics, const ScriptFrameInput& in,
                     CaretColumns& caret);

}  // namespace kv
