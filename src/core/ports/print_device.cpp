/*
 * Implements the printer object on top of the drawing hooks of a back end. Each output call first
 * makes sure that a document is open, then draws through a hook and moves the print position on.
 * Font, colour and pen stay as set from one document to the next, while closing a document puts
 * the position back to the top left corner.
 */
#include "ports/print_device.h"

#include <array>

#include <algorithm>

namespace kv {

// The views point into the caller's text, which must outlive them. A break at the end yields one
// more empty line: "a\r\nb\n" gives "a", "b" and "".
std::vector<std::string_view> SplitPrintLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF is one break, so its LF is skipped here; LF CR counts as two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

double PrintDevice::TextWidth(std::string_view text) const {
    double widest = 0;
    for (std::string_view line : SplitPrintLines(text)) {
        widest = std::max(widest, Measure(font_, line).width);
    }
    return widest;
}

double PrintDevice::TextHeight(std::string_view text) const {
    const std::size_t lines = SplitPrintLines(text).size();
    // The empty string is measured just for the line height of the font. A text that ends in a
    // break counts one line more.
    return Measure(font_, {}).height * static_cast<double>(lines);
}

void PrintDevice::EnsureDocument() {
    if (open_) return;
    // Has to come before the assignments: if it throws, the document still counts as closed and
    // the next output tries again.
    BeginDocument();  // raises when the printer cannot start a document
    open_ = true;
    page_ = 1;
}

PrintPen PrintDevice::PenFor(std::optional<std::uint32_t> color) const {
    // A given colour is cut to its low 24 bits, as SetForeColor does with the text colour.
    return PrintPen{color ? (*color & 0xFFFFFFu) : foreColor_, drawWidth_, drawStyle_};
}

void PrintDevice::Print(std::string_view text, PrintLineEnd end) {
    EnsureDocument();
    const std::vector<std::string_view> lines = SplitPrintLines(text);
    const double lineHeight = Measure(font_, {}).height;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            x_ = 0;
            y_ += lineHeight;
        }
        // An empty line draws nothing but still takes its height.
        if (!lines[i].empty()) DrawText(x_, y_, lines[i], font_, foreColor_);
        if (i + 1 == lines.size()) {
            if (end == PrintLineEnd::NewLine) {
                x_ = 0;
                y_ += lineHeight;
            } else {
                // Only the last line moves x, and y stays: after a break inside the text x counts
                // from 0, not from where the text began.
                x_ += Measure(font_, lines[i]).width;
            }
        }
    }
}

void PrintDevice::Line(double x1, double y1, double x2, double y2,
                       std::optional<std::uint32_t> color) {
    EnsureDocument();
    DrawLine(x1, y1, x2, y2, PenFor(color));
    MoveTo(x2, y2);
}

void PrintDevice::LineTo(double x2, double y2, std::optional<std::uint32_t> color) {
    Line(x_, y_, x2, y2, color);
}

void PrintDevice::Box(double x1, double y1, double x2, double y2,
                      std::optional<std::uint32_t> color) {
    EnsureDocument();
    DrawBox(x1, y1, x2, y2, PenFor(color));
    MoveTo(x2, y2);
}

void PrintDevice::FillBox(double x1, double y1, double x2, double y2,
                          std::optional<std::uint32_t> color) {
    EnsureDocument();
    PrintPen pen = PenFor(color);
    // The outline belongs to the filled area, so a dash or dot style set for lines must not reach
    // it.
    pen.style = PrintPenStyle::Solid;
    FillRect(x1, y1, x2, y2, pen);
    MoveTo(x2, y2);
}

void PrintDevice::Point(double x, double y, std::optional<std::uint32_t> color) {
    EnsureDocument();
    DrawPoint(x, y, PenFor(color));
    MoveTo(x, y);
}

void PrintDevice::NewPage() {
    // With no document open this starts page 1 and goes straight on to page 2.
    EnsureDocument();
    BeginNextPage();
    ++page_;
    MoveTo(0, 0);
}

void PrintDevice::CloseDocument() {
    // Closed even when sending fails: the next printout starts afresh.
    open_ = false;
    page_ = 0;
    MoveTo(0, 0);
}

void PrintDevice::EndDoc() {
    if (!open_) return;
    CloseDocument();
    EndDocument();
}

void PrintDevice::KillDoc() {
    if (!open_) return;
    CloseDocument();
    AbortDocument();
}

TextExtent ApproximateTextExtent(const PrintFont& font, std::string_view line) {
    // Count characters, not bytes, of the UTF-8 text.
    const auto chars = std::count_if(line.begin(), line.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts each code point
        // once, so a two-byte letter counts as 1.
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    });
    // A point is 1/72 inch, hence 20 twips: at 10 points em is 200, and 5 characters measure 500
    // by 230.
    const double em = font.size * 20.0;  // twips
    return TextExtent{0.5 * em * static_cast<double>(chars), 1.15 * em};
}

TextExtent NullPrintDevice::Measure(const PrintFont& font, std::string_view line) const {
    return ApproximateTextExtent(font, line);
}

std::uint32_t PrintPaletteColour(int index) {
    static constexpr std::array<std::uint32_t, 16> kPalette = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // Checked before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index > 15) return kPrintBlack;
    return kPalette[static_cast<std::size_t>(index)];
}

}  // namespace kv
