// The printer object: a page surface measured in twips (1440 to the inch) from the
// top left corner of the printable area, x to the right and y downwards.
//
// It keeps a print position, a font, a text colour and a pen between calls and
// between documents. The first output opens a document; NewPage starts the next
// page; EndDoc sends the document to the printer; KillDoc throws it away.
// Printing a text with a line end moves the position to x = 0 one line lower;
// without, x moves right past the text. Lines, boxes, filled boxes and points leave
// the position at their last corner.
//
// The back ends (a real printer, a PDF file, a recorder for tests) implement the
// protected drawing hooks; a back end that fails raises a RunTimeError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct PrintFont {
    std::string name = "Arial";
    double size = 10.0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

enum class PrintLineEnd { NewLine, Stay };
enum class PrintPenStyle { Solid = 0, Dash = 1, Dot = 2 };

struct PrintPen {
    std::uint32_t color = 0;  // 0x00BBGGRR
    int width = 1;            // printer dots
    PrintPenStyle style = PrintPenStyle::Solid;
    friend bool operator==(const PrintPen&, const PrintPen&) = default;
};

// Sizes of the sheet in twips.
struct PageGeometry {
    double paperWidth = 12240;  // the whole sheet (Letter)
    double paperHeight = 15840;
    double printableWidth = 11520;  // the printable area, where x and y count from
    double printableHeight = 15120;
};

struct TextExtent {
    double width = 0;   // twips
    double height = 0;  // one line of the font, twips
};

// Splits a text at its line breaks (CR LF, CR or LF); an empty text is one empty line.
std::vector<std::string_view> SplitPrintLines(std::string_view text);

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    PrintDevice() = default;
    PrintDevice(const PrintDevice&) = delete;
    PrintDevice& operator=(const PrintDevice&) = delete;

    // Print position, twips.
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double x) { x_ = x; }
    void SetCurrentY(double y) { y_ = y; }

    const PrintFont& Font() const { return font_; }
    void SetFont(const PrintFont& font) { font_ = font; }
    void SetFontName(const std::string& name) { font_.name = name; }
    void SetFontSize(double points) { font_.size = points; }
    void SetFontBold(bool on) { font_.bold = on; }
    void SetFontItalic(bool on) { font_.italic = on; }
    void SetFontUnderline(bool on) { font_.underline = on; }

    // Colour of texts and of lines drawn without a colour of their own, 0x00BBGGRR.
    std::uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::uint32_t color) { foreColor_ = color & 0xFFFFFFu; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int dots) { drawWidth_ = dots < 1 ? 1 : dots; }
    PrintPenStyle DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(PrintPenStyle style) { drawStyle_ = style; }

    // Width of the widest line and height of all lines of a text in the current font.
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;

    // The printable area (x and y count from its top left) and the whole sheet.
    double ScaleWidth() const { return Geometry().printableWidth; }
    double ScaleHeight() const { return Geometry().printableHeight; }
    double PageWidth() const { return Geometry().paperWidth; }
    double PageHeight() const { return Geometry().paperHeight; }

    // Prints the text at the print position in the current font and colour. A line
    // break inside the text continues at x = 0 on the next line.
    void Print(std::string_view text, PrintLineEnd end = PrintLineEnd::NewLine);
    // Moves down one line of the current font, x back to 0.
    void PrintEmptyLine() { Print({}, PrintLineEnd::NewLine); }

    // A straight line between two points, in the given colour or the text colour.
    void Line(double x1, double y1, double x2, double y2,
              std::optional<std::uint32_t> color = std::nullopt);
    // A straight line from the print position.
    void LineTo(double x2, double y2, std::optional<std::uint32_t> color = std::nullopt);
    // The outline of the rectangle between two corners.
    void Box(double x1, double y1, double x2, double y2,
             std::optional<std::uint32_t> color = std::nullopt);
    // The rectangle between two corners filled (outline included) with one colour.
    void FillBox(double x1, double y1, double x2, double y2,
                 std::optional<std::uint32_t> color = std::nullopt);
    // A dot of the pen's width.
    void Point(double x, double y, std::optional<std::uint32_t> color = std::nullopt);

    void NewPage();
    void EndDoc();
    void KillDoc();
    bool DocumentOpen() const { return open_; }
    // Number of the page being printed (1 for the first), 0 when no document is open.
    int Page() const { return open_ ? page_ : 0; }

protected:
    virtual PageGeometry Geometry() const = 0;
    // Width of one line of text (no line breaks) and the line height of the font.
    virtual TextExtent Measure(const PrintFont& font, std::string_view line) const = 0;

    virtual void BeginDocument() = 0;
    virtual void BeginNextPage() = 0;
    virtual void EndDocument() = 0;
    virtual void AbortDocument() = 0;
    // A line of text with its top left corner at (x, y).
    virtual void DrawText(double x, double y, std::string_view line, const PrintFont& font,
                          std::uint32_t color) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, const PrintPen& pen) = 0;
    virtual void DrawBox(double x1, double y1, double x2, double y2, const PrintPen& pen) = 0;
    // Filled in the pen's colour, outline included: a rectangle of no width or height
    // still shows as a line of the pen's width.
    virtual void FillRect(double x1, double y1, double x2, double y2, const PrintPen& pen) = 0;
    virtual void DrawPoint(double x, double y, const PrintPen& pen) = 0;

private:
    void EnsureDocument();
    void CloseDocument();
    void MoveTo(double x, double y) {
        x_ = x;
        y_ = y;
    }
    PrintPen PenFor(std::optional<std::uint32_t> color) const;

    double x_ = 0;
    double y_ = 0;
    PrintFont font_;
    std::uint32_t foreColor_ = 0;
    int drawWidth_ = 1;
    PrintPenStyle drawStyle_ = PrintPenStyle::Solid;
    bool open_ = false;
    int page_ = 0;
};

// A device that prints nothing and measures roughly: where no printer is installed.
class NullPrintDevice : public PrintDevice {
protected:
    PageGeometry Geometry() const override { return {}; }
    TextExtent Measure(const PrintFont& font, std::string_view line) const override;
    void BeginDocument() override {}
    void BeginNextPage() override {}
    void EndDocument() override {}
    void AbortDocument() override {}
    void DrawText(double, double, std::string_view, const PrintFont&, std::uint32_t) override {}
    void DrawLine(double, double, double, double, const PrintPen&) override {}
    void DrawBox(double, double, double, double, const PrintPen&) override {}
    void FillRect(double, double, double, double, const PrintPen&) override {}
    void DrawPoint(double, double, const PrintPen&) override {}
};

// A rough measure without font metrics: half an em a character, 1.15 em a line.
TextExtent ApproximateTextExtent(const PrintFont& font, std::string_view line);

// The 16-colour palette the printouts print their figures in.
// Index 0 to 15 of the classic palette as 0x00BBGGRR; an index outside is black.
std::uint32_t PrintPaletteColour(int index);
inline constexpr int kPrintGrey = 8;
inline constexpr std::uint32_t kPrintBlack = 0;
inline constexpr std::uint32_t kPrintBlue = 0xFF0000;  // RGB(0, 0, 255)
inline constexpr std::uint32_t kPrintWhite = 0xFFFFFF;

}  // namespace kv
