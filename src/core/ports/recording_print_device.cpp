/*
 * Turns printing calls into PrintOp records appended to one list, stamped with the current
 * document and page, so that a test can read back what was printed and where. The two begin calls
 * advance those counters before adding their own mark, and the drawing calls take the counters as
 * they stand, so a document must be begun before anything is drawn. A begin call throws a printer
 * error instead when a test has armed it to.
 */
#include "ports/recording_print_device.h"

#include "runtime/run_time_error.h"

namespace kv {

TextExtent RecordingPrintDevice::Measure(const PrintFont& font, std::string_view line) const {
    return ApproximateTextExtent(font, line);
}

namespace {
PrintOp Shape(PrintOp::Kind kind, double x1, double y1, double x2, double y2, const PrintPen& pen) {
    PrintOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.pen = pen;
    return op;
}

PrintOp Mark(PrintOp::Kind kind) {
    PrintOp op;
    op.kind = kind;
    return op;
}
}  // namespace

void RecordingPrintDevice::Add(PrintOp op) {
    op.document = document_;
    op.page = page_;
    ops_.push_back(std::move(op));
}

void RecordingPrintDevice::BeginDocument() {
    if (failNext_) {
        // Cleared before the throw, so the failure happens once and a second try starts normally.
        // The counters and the list are still untouched here.
        failNext_ = false;
        throw RunTimeError(ErrorNumber::PrinterError);
    }
    ++document_;
    page_ = 1;
    lastPages_ = 1;
    Add(Mark(PrintOp::Kind::BeginDoc));
}

void RecordingPrintDevice::BeginNextPage() {
    // page_ + 1 is the page about to start: with failAtPage_ at 3, the call made on page 2 throws
    // and page_ stays 2. Zero means nothing is armed.
    if (failAtPage_ != 0 && page_ + 1 == failAtPage_) {
        failAtPage_ = 0;
        throw RunTimeError(ErrorNumber::PrinterError);
    }
    ++page_;
    lastPages_ = page_;
    Add(Mark(PrintOp::Kind::NewPage));
}

void RecordingPrintDevice::EndDocument() {
    Add(Mark(PrintOp::Kind::EndDoc));
    ++ended_;
}

// Leaves ended_ alone, so an aborted document isn't counted by DocumentsEnded.
void RecordingPrintDevice::AbortDocument() { Add(Mark(PrintOp::Kind::KillDoc)); }

void RecordingPrintDevice::DrawText(double x, double y, std::string_view line,
                                    const PrintFont& font, std::uint32_t color) {
    PrintOp op = Shape(PrintOp::Kind::Text, x, y, x, y, PrintPen{color, 1, PrintPenStyle::Solid});
    op.text = std::string(line);
    op.font = font;
    Add(std::move(op));
}

void RecordingPrintDevice::DrawLine(double x1, double y1, double x2, double y2,
                                    const PrintPen& pen) {
    Add(Shape(PrintOp::Kind::Line, x1, y1, x2, y2, pen));
}

void RecordingPrintDevice::DrawBox(double x1, double y1, double x2, double y2,
                                   const PrintPen& pen) {
    Add(Shape(PrintOp::Kind::Box, x1, y1, x2, y2, pen));
}

void RecordingPrintDevice::FillRect(double x1, double y1, double x2, double y2,
                                    const PrintPen& pen) {
    Add(Shape(PrintOp::Kind::Fill, x1, y1, x2, y2, pen));
}

void RecordingPrintDevice::DrawPoint(double x, double y, const PrintPen& pen) {
    Add(Shape(PrintOp::Kind::Point, x, y, x, y, pen));
}

std::vector<std::string> RecordingPrintDevice::Texts() const {
    std::vector<std::string> texts;
    for (const PrintOp& op : ops_) {
        if (op.kind == PrintOp::Kind::Text) texts.push_back(op.text);
    }
    return texts;
}

std::vector<const PrintOp*> RecordingPrintDevice::TextsOnPage(int page) const {
    std::vector<const PrintOp*> texts;
    for (const PrintOp& op : ops_) {
        // document_ is the last document begun. The pointers lead into ops_, so they hold only
        // until another operation is recorded or the list is cleared.
        if (op.kind == PrintOp::Kind::Text && op.document == document_ && op.page == page) {
            texts.push_back(&op);
        }
    }
    return texts;
}

const PrintOp* RecordingPrintDevice::FindText(const std::string& text) const {
    for (const PrintOp& op : ops_) {
        if (op.kind == PrintOp::Kind::Text && op.text == text) return &op;
    }
    return nullptr;
}

}  // namespace kv
