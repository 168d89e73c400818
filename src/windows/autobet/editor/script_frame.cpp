/*
 * Paints the rows that fit the buffer, from in.topLine down, then blanks what lies below the last
 * line. A row is painted in layers: background, label marks and text, then the selection. The
 * caret's two pixel columns are read back from the buffer between those layers, so the order of
 * the steps in DrawRow decides what a blink shows. Tidying writes into the caller's lines, and the
 * caret's place stays in the caller's CaretColumns between frames.
 */
#include "autobet/editor/script_frame.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

using editor::CharLength;

// Halves go to the even neighbour in the default rounding mode: 22.5 gives 22 and 23.5 gives 24.
std::int32_t Whole(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Fills columns left..right and rows top..bottom, both ends included.
void Box(Picture& p, std::int64_t left, std::int32_t top, std::int64_t right, std::int32_t bottom,
         std::int32_t colour) {
    if (right < left) std::swap(left, right);
    // Clamping in 64 bits brings a column far outside the view into int range before the cast. The
    // + 1 below is there because FillRect leaves out its right and bottom edges.
    left = std::clamp<std::int64_t>(left, -1, p.Width() + 1);
    right = std::clamp<std::int64_t>(right, -1, p.Width() + 1);
    p.FillRect(static_cast<int>(left), top, static_cast<int>(right) + 1, bottom + 1,
               static_cast<ColorRef>(colour));
}

// The characters from..to-1 (columns) of a UTF-8 line.
QString Columns(const std::string& line, std::int32_t from, std::int32_t to) {
    const QString all = QString::fromStdString(line);
    // Columns count code points, so a character that takes two QChars is still one column.
    const QList<uint> points = all.toUcs4();
    QString out;
    for (std::int32_t i = std::max(from, 0); i < to && i < points.size(); ++i)
        out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&points[i]), 1);
    return out;
}

QImage Column(const Picture& p, std::int32_t x, std::int32_t y, std::int32_t height) {
    QImage column(1, std::max(height, 1), QImage::Format_RGB32);
    column.fill(Qt::white);
    for (int r = 0; r < column.height(); ++r) {
        const ColorRef c = p.GetPixel(x, y + r);
        // A pixel outside the buffer reads as CLR_INVALID and stays white.
        if (c != CLR_INVALID) column.setPixel(0, r, QColorFromColorRef(c).rgb());
    }
    return column;
}

void DrawRow(Picture& p, const ScriptMetrics& m, const ScriptFrameInput& in, std::int32_t row,
             CaretColumns& caret) {
    if (!in.formOpen) return;
    const std::int32_t lineNo = in.topLine + row;
    const auto L = static_cast<std::size_t>(lineNo);
    std::vector<std::string>& lines = *in.lines;
    if (L >= lines.size()) return;
    const double s = m.charWidth;
    const std::int32_t h = Whole(in.leftColumn * s);
    const std::int32_t top = row * m.lineHeight;
    const std::int32_t bottom = top + m.lineHeight - 1;
    const std::int32_t rightEnd = in.areaWidth - 3;
    // Column 0 starts 4 pixels in. With s = 7.5 and leftColumn 3, h is 22, so column 5 lands at 4
    // + 37.5 - 22 = 19.5.
    const auto x = [&](std::int64_t column) { return 4 + column * s - h; };
    // 1. The background.
    const std::int32_t band = in.band != nullptr && L < in.band->size() ? (*in.band)[L] : 0;
    const std::int32_t depth = in.depth != nullptr && L < in.depth->size() ? (*in.depth)[L] : 0;
    std::string& line = lines[L];
    std::int32_t blanks = 0;
    while (static_cast<std::size_t>(blanks) < line.size() &&
           line[static_cast<std::size_t>(blanks)] == ' ')
        ++blanks;
    const std::int32_t w3 = Whole(3 * s);
    const std::int32_t wi = Whole(blanks * s);
    // Each box reaches to the row's end and the later ones cover the earlier: a pixel shows
    // the last box that starts at or left of it, so each is filled only up to the next.
    const std::vector<editor::BandBox> boxes =
        editor::RowBackground(band, depth, in.highlight, in.autoIndent, w3, wi, h);
    // Boxes starting at 4, 28 and 52 with rightEnd 397 are painted as 52..397, 28..51 and 4..27.
    std::int64_t limit = static_cast<std::int64_t>(rightEnd) + 1;
    for (auto b = boxes.rbegin(); b != boxes.rend(); ++b) {
        if (b->left < limit) Box(p, b->left, top, limit - 1, bottom, b->colour);
        limit = std::min<std::int64_t>(limit, b->left);
    }
    // 2. The text: the caret's line as typed, any other tidied and coloured.
    p.SetBkMode(TRANSPARENT);
    if (lineNo == in.selection.SelEndY) {
        p.SetTextColor(static_cast<ColorRef>(editor::kTextBlack));
        p.TextOutF(x(0), top, QString::fromStdString(line));
    } else {
        // Tidies the caller's string itself, so the selection below measures the tidied text.
        const editor::DrawnLine drawn = editor::NormaliseDrawnLine(line);
        for (const editor::LabelMark& mark : drawn.labels)
            Box(p, Whole(x(mark.fromColumn)), top, Whole(x(mark.toColumn)), bottom,
                editor::kLabelGreen);
        for (const editor::InkRun& run : drawn.runs) {
            p.SetTextColor(static_cast<ColorRef>(run.colour));
            p.TextOutF(x(run.column), top, QString::fromStdString(run.text));
        }
    }
    // 3. The caret's place and its column without the selection mark.
    const bool caretRow = lineNo == in.selection.SelEndY;
    if (in.selection.SelEndY < in.topLine) {
        caret.caretY = -40;
    } else if (caretRow) {
        caret.caretX = Whole(x(in.selection.SelEndX));
        caret.caretY = (in.selection.SelEndY - in.topLine) * m.lineHeight;
        // Has to be read before step 4 paints over this column.
        caret.off = Column(p, caret.caretX, caret.caretY, m.lineHeight);
    }
    // 4. The selection, while the area has the focus.
    if (in.focused) {
        const editor::EditorSelection& sel = in.selection;
        const bool startFirst = sel.SelStartY < sel.SelEndY ||
                                (sel.SelStartY == sel.SelEndY && sel.SelStartX <= sel.SelEndX);
        const std::int32_t topY = startFirst ? sel.SelStartY : sel.SelEndY;
        const std::int32_t topX = startFirst ? sel.SelStartX : sel.SelEndX;
        const std::int32_t botY = startFirst ? sel.SelEndY : sel.SelStartY;
        const std::int32_t botX = startFirst ? sel.SelEndX : sel.SelStartX;
        if (lineNo >= topY && lineNo <= botY) {
            const std::int32_t length = CharLength(line);
            const std::int32_t c1 = std::min(lineNo == topY ? topX : 0, length);
            const std::int32_t c2 = std::min(lineNo == botY ? botX : length, length);
            // Box includes its right end, so an empty selection still paints one pixel column at
            // the caret. That column is the visible caret: caret.on holds it, caret.off does not.
            Box(p, Whole(x(c1)), top, Whole(x(c2)), bottom, editor::kSelectionBlue);
            p.SetTextColor(static_cast<ColorRef>(editor::kSelectionText));
            p.TextOutF(x(c1), top, Columns(line, c1, c2));
        }
    }
    // 5. The caret's column with the selection mark.
    if (caretRow) caret.on = Column(p, caret.caretX, caret.caretY, m.lineHeight);
}

}  // namespace

// By the GDI convention a negative height asks for the character height, not the cell height.
GdiFont ScriptFont(std::int32_t points, bool bold, bool italic) {
    return CreateFontA(-CharHeightFromPoints(points), 0, bold ? FW_BOLD : FW_NORMAL, italic, false,
                       false, QStringLiteral("Courier New"));
}

ScriptMetrics MeasureScriptFont(const Picture& buffer) {
    ScriptMetrics m;
    const QFontMetricsF metrics(QFontFromGdiFont(buffer.CurrentFont(), buffer.Antialiasing()));
    m.charWidth = metrics.horizontalAdvance(QLatin1Char(' '));
    // Written as a negation so that NaN is replaced too.
    if (!(m.charWidth > 0)) m.charWidth = 1;
    m.lineHeight = std::max(1, Whole(buffer.GetTextExtent(QStringLiteral(" ")).height()));
    return m;
}

void DrawScriptFrame(Picture& buffer, const ScriptMetrics& metrics, const ScriptFrameInput& in,
                     CaretColumns& caret) {
    const std::int32_t lineHeight = std::max(metrics.lineHeight, 1);
    const std::int32_t n = buffer.Height() / lineHeight;
    std::int32_t lastDrawn = in.topLine - 1;
    // Row n is the partly visible one: a height of 100 with 16-pixel lines gives n = 6, and row 6
    // starts at 96.
    for (std::int32_t r = 0; r <= n; ++r) {
        if (static_cast<std::int64_t>(in.topLine) + r > in.lineCount) {
            buffer.FillRect(0, r * lineHeight, buffer.Width(), buffer.Height(),
                            static_cast<ColorRef>(editor::kAreaWhite));
            break;
        }
        DrawRow(buffer, metrics, in, r, caret);
        lastDrawn = in.topLine + r;
    }
    // A caret below the drawn rows is parked above the top edge, as DrawRow does for one above the
    // view.
    if (in.selection.SelEndY > lastDrawn) caret.caretY = -40;
}

}  // namespace kv
