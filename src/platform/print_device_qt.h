// The printer object on Qt: a real printer, or a PDF file.
#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <memory>

#include "ports/print_device.h"
#include "ports/printing_port.h"

class QPaintDevice;
class QPainter;
class QPrinter;

namespace kv {

// The font of the printer object as a Qt font (sizes in points of the paint device).
QFont ToQFont(const PrintFont& font);
// Text width and line height in twips, measured for a paint device.
TextExtent MeasureInTwips(const PrintFont& font, std::string_view line, const QPaintDevice& device);

class QtPrintDevice : public PrintDevice {
public:
    QtPrintDevice();
    // A document still open is sent.
    ~QtPrintDevice() override;

    // The printer for the next document; empty for a PDF file.
    void SetPrinterName(const QString& name);
    QString PrinterName() const { return printerName_; }
    // Where PDF documents go: each gets a new file in the folder.
    void SetPdfFolder(const QString& folder) { pdfFolder_ = folder; }
    // The PDF file written last (or being written).
    QString LastPdfFile() const { return pdfFile_; }
    // Called with the file's path after a PDF document has been written.
    void OnPdfWritten(std::function<void(const QString&)> handler) {
        onPdfWritten_ = std::move(handler);
    }

protected:
    PageGeometry Geometry() const override;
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
    void MakePrinter();
    QString NewPdfFileName() const;
    double DotsPerTwip() const;
    void UsePen(const PrintPen& pen);

    QString printerName_;
    QString pdfFolder_;
    QString pdfFile_;
    std::function<void(const QString&)> onPdfWritten_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

// The printers of the machine, with a last entry that prints to a PDF file.
class QtPrintingPort : public PrintingPort {
public:
    // The name of the entry that prints to a PDF file: where its files go, "PDF files in
    // " and the folder (the home folder written "~", without the final "/"), so that the
    // print confirmation that names the printer tells where a printout went.
    static std::string PdfPrinterNameFor(const QString& pdfFolder);

    // PDF files go into pdfFolder.
    explicit QtPrintingPort(const QString& pdfFolder);

    const std::string& PdfPrinterName() const { return pdfPrinterName_; }

    std::vector<std::string> Printers() const override;
    std::string CurrentPrinter() const override { return current_; }
    void SetCurrentPrinter(const std::string& name) override;
    // The PDF entry's name while it is the current printer.
    std::string FileDestination() const override {
        return current_ == pdfPrinterName_ ? pdfPrinterName_ : std::string();
    }
    PrintDevice& Printer() override { return device_; }
    QtPrintDevice& Device() { return device_; }

private:
    std::string pdfPrinterName_;
    std::string current_;
    QtPrintDevice device_;
};

}  // namespace kv
