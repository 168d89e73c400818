/*
 * Prints documents through Qt, on a named printer or into a new PDF file, and lets the program
 * choose between them. Positions arrive in twips and are scaled to the printer's dots just before
 * drawing. BeginDocument opens a painter that page content needs, and ending or aborting the
 * document closes it and makes a fresh QPrinter for the next one. The printing port keeps the name
 * of the current choice and passes it to its device, where an empty name stands for PDF.
 */
#include "print_device_qt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

#include "runtime/run_time_error.h"

namespace kv {

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;

[[noreturn]] void RaisePrinterError() { throw RunTimeError(ErrorNumber::PrinterError); }

// Red is in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor ToQColor(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

Qt::PenStyle ToQt(PrintPenStyle style) {
    switch (style) {
        case PrintPenStyle::Dash:
            return Qt::DashLine;
        case PrintPenStyle::Dot:
            return Qt::DotLine;
        case PrintPenStyle::Solid:
            break;
    }
    return Qt::SolidLine;
}

}  // namespace

QFont ToQFont(const PrintFont& font) {
    QFont f(QString::fromStdString(font.name));
    // Qt accepts only point sizes above 0, so zero or a negative size becomes 1.
    f.setPointSizeF(font.size > 0 ? font.size : 1.0);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

// Width and height use the device's horizontal and vertical resolution separately. At 600 dots per
// inch, 300 dots are 720 twips. An empty line has no width but keeps the line height.
TextExtent MeasureInTwips(const PrintFont& font, std::string_view line,
                          const QPaintDevice& device) {
    const QFontMetricsF metrics(ToQFont(font), &device);
    const double twipsPerDot = kTwipsPerInch / device.logicalDpiY();
    const double width = line.empty() ? 0.0
                                      : metrics.horizontalAdvance(QString::fromUtf8(
                                            line.data(), static_cast<qsizetype>(line.size())));
    return TextExtent{width * kTwipsPerInch / device.logicalDpiX(), metrics.height() * twipsPerDot};
}

QtPrintDevice::QtPrintDevice() { MakePrinter(); }

// The document is ended here because the overrides of this class can no longer be reached from the
// base class's destructor. An exception must not leave a destructor.
QtPrintDevice::~QtPrintDevice() {
    try {
        EndDoc();
    } catch (const RunTimeError&) {
        // Nothing to tell at this point: the program is closing.
    }
}

// A name that matches no printer also gives PDF, so other methods ask the output format, not the
// name. This destroys the old printer, so a painter on it must be finished first.
void QtPrintDevice::MakePrinter() {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName_);
    if (!printerName_.isEmpty() && !info.isNull()) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
    }
    printer_->setDocName("Kestrova");
    // Puts the origin at the corner of the printable area, not of the paper.
    printer_->setFullPage(false);
}

// With a document open only the name changes; EndDocument or AbortDocument then makes the printer
// for it.
void QtPrintDevice::SetPrinterName(const QString& name) {
    if (name == printerName_) return;
    printerName_ = name;
    if (!DocumentOpen()) MakePrinter();  // an open document stays on its printer
}

// At 600 dots per inch, 1440 twips become 600 dots.
double QtPrintDevice::DotsPerTwip() const { return printer_->resolution() / kTwipsPerInch; }

// The full paper size comes first, then the printable area. Both are read in points and multiplied
// by 20, so 595 points are 11900 twips.
PageGeometry QtPrintDevice::Geometry() const {
    const QPageLayout layout = printer_->pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    return PageGeometry{full.width() * kTwipsPerPoint, full.height() * kTwipsPerPoint,
                        paint.width() * kTwipsPerPoint, paint.height() * kTwipsPerPoint};
}

TextExtent QtPrintDevice::Measure(const PrintFont& font, std::string_view line) const {
    return MeasureInTwips(font, line, *printer_);
}

QString QtPrintDevice::NewPdfFileName() const {
    QString folder = pdfFolder_.isEmpty() ? QDir::homePath() : pdfFolder_;
    QDir().mkpath(folder);
    const QString stem = QDir(folder).filePath(
        "Kestrova printout " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss"));
    QString name = stem + ".pdf";
    // A second printout within the same second gets " (2)" added to its name, the next " (3)".
    for (int n = 2; QFileInfo::exists(name) && n < 1000; ++n) {
        name = stem + QString(" (%1).pdf").arg(n);
    }
    return name;
}

void QtPrintDevice::BeginDocument() {
    // The file name must be set before the painter begins, since that starts the output.
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        pdfFile_ = NewPdfFileName();
        printer_->setOutputFileName(pdfFile_);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        RaisePrinterError();
    }
}

void QtPrintDevice::BeginNextPage() {
    if (!printer_->newPage()) RaisePrinterError();
}

void QtPrintDevice::EndDocument() {
    // Read now because MakePrinter replaces the printer. The device is ready for another document
    // before an error is raised, and the handler runs last, only after success.
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
    const bool ok = painter_ && painter_->end();
    painter_.reset();
    MakePrinter();  // the next document starts on a fresh printer (or file)
    if (!ok) RaisePrinterError();
    if (pdf && onPdfWritten_) onPdfWritten_(pdfFile_);
}

void QtPrintDevice::AbortDocument() {
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
    // The job is aborted before the painter ends, as ending it normally would complete the
    // document. A partly written PDF is then removed.
    printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    if (pdf && !pdfFile_.isEmpty()) QFile::remove(pdfFile_);
    MakePrinter();
}

// The given y is the top of the line while Qt draws from the baseline, so the ascent, measured in
// this printer's dots, is added.
void QtPrintDevice::DrawText(double x, double y, std::string_view line, const PrintFont& font,
                             std::uint32_t color) {
    const double s = DotsPerTwip();
    const QFont qfont = ToQFont(font);
    painter_->setFont(qfont);
    painter_->setPen(ToQColor(color));
    const QFontMetricsF metrics(qfont, printer_.get());
    painter_->drawText(QPointF(x * s, y * s + metrics.ascent()),
                       QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

void QtPrintDevice::UsePen(const PrintPen& pen) {
    QPen qpen(ToQColor(pen.color));
    // The width is in printer dots and is not scaled like the coordinates; Qt draws width 0 as one
    // dot.
    qpen.setWidth(pen.width);
    qpen.setStyle(ToQt(pen.style));
    qpen.setCapStyle(Qt::SquareCap);
    painter_->setPen(qpen);
}

void QtPrintDevice::DrawLine(double x1, double y1, double x2, double y2, const PrintPen& pen) {
    const double s = DotsPerTwip();
    UsePen(pen);
    painter_->drawLine(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s));
}

void QtPrintDevice::DrawBox(double x1, double y1, double x2, double y2, const PrintPen& pen) {
    const double s = DotsPerTwip();
    UsePen(pen);
    painter_->setBrush(Qt::NoBrush);
    // Normalizing lets the two corners come in either order.
    painter_->drawRect(QRectF(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s)).normalized());
}

// The outline is drawn with the pen too, so a wide pen makes the area larger by half its width on
// each side. The brush is reset so that later shapes are not filled.
void QtPrintDevice::FillRect(double x1, double y1, double x2, double y2, const PrintPen& pen) {
    const double s = DotsPerTwip();
    UsePen(pen);
    painter_->setBrush(ToQColor(pen.color));
    painter_->drawRect(QRectF(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s)).normalized());
    painter_->setBrush(Qt::NoBrush);
}

void QtPrintDevice::DrawPoint(double x, double y, const PrintPen& pen) {
    const double s = DotsPerTwip();
    UsePen(pen);
    painter_->drawPoint(QPointF(x * s, y * s));
}

std::string QtPrintingPort::PdfPrinterNameFor(const QString& pdfFolder) {
    QString folder = QDir::cleanPath(pdfFolder.isEmpty() ? QDir::homePath() : pdfFolder);
    const QString home = QDir::cleanPath(QDir::homePath());
    // With home "/home/u", "/home/u/docs/" becomes "~/docs". The added slash keeps "/home/u2" from
    // matching, and a home of "/" is not shortened.
    if (home != QLatin1String("/") &&
        (folder == home || folder.startsWith(home + QLatin1Char('/'))))
        folder = QLatin1Char('~') + folder.mid(home.size());
    return "PDF files in " + folder.toStdString();
}

QtPrintingPort::QtPrintingPort(const QString& pdfFolder)
    : pdfPrinterName_(PdfPrinterNameFor(pdfFolder)) {
    device_.SetPdfFolder(pdfFolder);
    // The system's default printer is preferred, then the first one listed, then the PDF entry.
    QString name = QPrinterInfo::defaultPrinterName();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (name.isEmpty() && !names.isEmpty()) name = names.front();
    SetCurrentPrinter(name.isEmpty() ? pdfPrinterName_ : name.toStdString());
}

std::vector<std::string> QtPrintingPort::Printers() const {
    std::vector<std::string> list;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        list.push_back(name.toStdString());
    }
    list.push_back(pdfPrinterName_);
    return list;
}

// The PDF entry is not a system printer, so it is compared first and reaches the device as an
// empty name. An unknown name leaves the choice unchanged, without an error.
void QtPrintingPort::SetCurrentPrinter(const std::string& name) {
    if (name == pdfPrinterName_) {
        current_ = name;
        device_.SetPrinterName({});
        return;
    }
    const QString qname = QString::fromStdString(name);
    if (QPrinterInfo::printerInfo(qname).isNull()) return;  // not (or no longer) a printer
    current_ = name;
    device_.SetPrinterName(qname);
}

}  // namespace kv
