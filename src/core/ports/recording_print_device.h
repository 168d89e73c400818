// A print device that keeps every operation instead of printing, for tests and for
// laying out a printout without a printer. It measures text roughly unless a back end
// with real font metrics overrides Measure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ports/print_device.h"

namespace kv {

struct PrintOp {
    enum class Kind { BeginDoc, NewPage, Text, Line, Box, Fill, Point, EndDoc, KillDoc };
    Kind kind = Kind::Text;
    int document = 0;                       // 1 for the first document printed
    int page = 0;                           // 1 for the first page of its document
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the text's top left in x1, y1
    std::string text;
    PrintFont font;
    PrintPen pen;  // the colour of a text is pen.color
};

class RecordingPrintDevice : public PrintDevice {
public:
    explicit RecordingPrintDevice(PageGeometry geometry = {}) : geometry_(geometry) {}

    const std::vector<PrintOp>& Ops() const { return ops_; }
    void ClearOps() { ops_.clear(); }
    // The texts printed, in order (optionally only those of one page of the last document).
    std::vector<std::string> Texts() const;
    std::vector<const PrintOp*> TextsOnPage(int page) const;
    // The first text operation whose text is `text`, or nullptr.
    const PrintOp* FindText(const std::string& text) const;
    // Documents sent with EndDoc, and the pages of the last document begun.
    int DocumentsEnded() const { return ended_; }
    int PagesOfLastDocument() const { return lastPages_; }
    void SetGeometry(const PageGeometry& geometry) { geometry_ = geometry; }
    // Makes the next document fail to start (a printer fault), once.
    void FailNextDocument() { failNext_ = true; }
    // Makes starting page `page` of a document fail (the printer runs out of paper), once.
    void FailAtPage(int page) { failAtPage_ = page; }

protected:
    PageGeometry Geometry() const override { return geometry_; }
    TextExtent Measure(const PrintFont& font, std::string_view line) const override;
    void BeginDocument() override;
    void BeginNextPage() override;
    void EndDocument() override;
    void AbortDocument() override;
    void DrawText(double x, double y, std::string_view line, const PrintFont& font,
                  std::uint32_t color) override;
    void DrawLine(double x1, double y1, double x2, double y2, const PrintPen& pen) override;
    void DrawBox(double x1, double y1, double x2, double y2, const PrintPen& pen) override;
    void FillRect(double x1, double y1, double x2, double y2, const PrintPen& pen) override;
    void DrawPoint(double x, double y, const PrintPen& pen) override;

private:
    void Add(PrintOp op);

    PageGeometry geometry_;
    std::vector<PrintOp> ops_;
    int document_ = 0;
    int page_ = 0;
    int ended_ = 0;
    int lastPages_ = 0;
    bool failNext_ = false;
    int failAtPage_ = 0;
};

}  // namespace kv
