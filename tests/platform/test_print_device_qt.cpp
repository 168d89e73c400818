// The printer object's back ends: the recording device with real font metrics and
// the Qt printer writing a PDF file.
#include <gtest/gtest.h>

#include <QFile>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "ports/recording_ports.h"
#include "print_device_qt.h"
#include "print_device_recording.h"

namespace kv {
namespace {

// A heading centred on the page and two rows under a filled band, as the
// statistics printouts lay them out.
void PrintSampleReport(PrintDevice& printer) {
    printer.EndDoc();
    printer.SetFontName("Arial");
    printer.SetFontSize(15);
    printer.SetForeColor(0);
    printer.PrintEmptyLine();
    const double title = printer.TextWidth("Kestrova Summary");
    printer.SetCurrentX(std::floor((printer.PageWidth() - title) / 2));
    printer.Print("Kestrova Summary");
    printer.SetFontSize(9);
    const double top = printer.CurrentY();
    const double row = printer.TextHeight("X");
    printer.FillBox(500, top + row, 5000, top, 0xFF0000);  // bottom to top: ends at the top
    printer.SetForeColor(0xFFFFFF);
    printer.SetCurrentX(600);
    printer.Print("Rolls");
    printer.SetForeColor(0);
    printer.Box(500, top + row, 5000, top + 2 * row);
    printer.SetCurrentX(600);
    printer.SetCurrentY(top + row);
    printer.Print("1,050", PrintLineEnd::Stay);
    printer.Print(" rolls");
    printer.NewPage();
    printer.Print("Page two");
    printer.SetDrawWidth(5);
    printer.Line(100, 1000, 9000, 1000, 0x0000FF);
    printer.SetDrawStyle(PrintPenStyle::Dot);
    printer.LineTo(9000, 3000);
    printer.SetDrawStyle(PrintPenStyle::Solid);
    printer.Point(200, 200);
    printer.SetDrawWidth(1);
    printer.EndDoc();
}

TEST(RecordingPrintDeviceQt, SeesWhatWasPrintedWithRealisticWidths) {
    MeasuredRecordingPrintDevice printer;
    PrintSampleReport(printer);

    EXPECT_EQ(printer.DocumentsEnded(), 1);
    EXPECT_EQ(printer.PagesOfLastDocument(), 2);
    EXPECT_EQ(printer.Texts(), (std::vector<std::string>{"Kestrova Summary", "Rolls", "1,050",
                                                         " rolls", "Page two"}));

    printer.SetFontName("Arial");
    printer.SetFontSize(15);
    const double titleWidth = printer.TextWidth("Kestrova Summary");
    const double line15 = printer.TextHeight("X");
    // 16 characters of a 15-point sans serif font: about 7.5 em (2250 twips).
    EXPECT_GT(titleWidth, 1800);
    EXPECT_LT(titleWidth, 2800);
    EXPECT_GT(line15, 15 * 20);  // a line is taller than the em
    EXPECT_LT(line15, 15 * 20 * 1.4);
    printer.SetFontBold(true);
    EXPECT_GT(printer.TextWidth("Kestrova Summary"), titleWidth);
    printer.SetFontBold(false);
    EXPECT_GT(printer.TextWidth("WWWW"), printer.TextWidth("iiii"));

    const PrintOp* title = printer.FindText("Kestrova Summary");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->x1, std::floor((printer.PageWidth() - titleWidth) / 2));
    EXPECT_DOUBLE_EQ(title->y1, line15);  // under one empty 15-point line
    EXPECT_EQ(title->page, 1);

    const PrintOp* rolls = printer.FindText("Rolls");
    const PrintOp* count = printer.FindText("1,050");
    const PrintOp* unit = printer.FindText(" rolls");
    ASSERT_TRUE(rolls && count && unit);
    EXPECT_EQ(rolls->pen.color, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(rolls->y1, 2 * line15);  // the band left the position at its top
    EXPECT_EQ(rolls->font.size, 9);
    EXPECT_DOUBLE_EQ(unit->y1, count->y1);
    EXPECT_GT(unit->x1, count->x1 + 200);  // after the measured width of "1,050"
    EXPECT_EQ(printer.FindText("Page two")->page, 2);
    EXPECT_DOUBLE_EQ(printer.FindText("Page two")->y1, 0);
}

int CountPdfPages(const QByteArray& pdf) {
    static const QRegularExpression page("/Type\\s*/Page(?![a-z])");
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++pages;
    return pages;
}

TEST(QtPrintDevice, WritesAPdfFileOffscreen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtPrintDevice printer;
    printer.SetPrinterName({});
    printer.SetPdfFolder(dir.path());
    QString written;
    printer.OnPdfWritten([&](const QString& path) { written = path; });

    EXPECT_GT(printer.ScaleWidth(), 8000);  // A4 or Letter less the margins
    EXPECT_LT(printer.ScaleWidth(), printer.PageWidth());
    EXPECT_LT(printer.ScaleHeight(), printer.PageHeight());

    PrintSampleReport(printer);
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written, printer.LastPdfFile());
    EXPECT_TRUE(written.startsWith(dir.path()));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(CountPdfPages(pdf), 2);

    // Measured on the printer as the recorder measures.
    MeasuredRecordingPrintDevice recorder;
    for (double size : {7.0, 9.0, 15.0}) {
        printer.SetFontSize(size);
        recorder.SetFontSize(size);
        EXPECT_NEAR(printer.TextWidth("B -10,000,000  "), recorder.TextWidth("B -10,000,000  "),
                    recorder.TextWidth("B -10,000,000  ") * 0.02);
        EXPECT_NEAR(printer.TextHeight("B"), recorder.TextHeight("B"), 5);
    }
}

TEST(QtPrintDevice, AKilledDocumentLeavesNoFile) {
    QTemporaryDir dir;
    QtPrintDevice printer;
    printer.SetPdfFolder(dir.path());
    printer.Print("never sent");
    const QString file = printer.LastPdfFile();
    ASSERT_FALSE(file.isEmpty());
    printer.KillDoc();
    EXPECT_FALSE(QFile::exists(file));
    // The next document writes a new file.
    printer.Print("sent");
    printer.EndDoc();
    EXPECT_TRUE(QFile::exists(printer.LastPdfFile()));
}

TEST(QtPrintingPort, ListsThePdfPrinterLast) {
    QTemporaryDir dir;
    QtPrintingPort printing(dir.path());
    const std::vector<std::string> printers = printing.Printers();
    ASSERT_FALSE(printers.empty());
    EXPECT_EQ(printers.back(), printing.PdfPrinterName());
    const std::string current = printing.CurrentPrinter();
    EXPECT_NE(std::find(printers.begin(), printers.end(), current), printers.end());
    printing.SetCurrentPrinter("No Such Printer 42");
    EXPECT_EQ(printing.CurrentPrinter(), current);
    printing.SetCurrentPrinter(printing.PdfPrinterName());
    EXPECT_EQ(printing.CurrentPrinter(), printing.PdfPrinterName());
    EXPECT_TRUE(printing.Device().PrinterName().isEmpty());
}

// The home folder for as long as one of these lives.
class HomeFolder {
public:
    explicit HomeFolder(const QByteArray& home) : old_(qgetenv("HOME")) { qputenv("HOME", home); }
    ~HomeFolder() { qputenv("HOME", old_); }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    QByteArray old_;
};

// The PDF stand-in is named by the folder its files go into, the home folder written
// "~", so that the print confirmation, which names the printer, tells where a printout
// goes; a document printed on it lands there.
TEST(QtPrintingPort, ThePdfPrinterIsNamedByItsFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.path() + "/ann";
    const HomeFolder homeFolder(QFile::encodeName(home));
    struct Case {
        QString folder;
        std::string name;
    } const cases[] = {
        {home + "/.local/share/Kestrova/printouts/",
         "PDF files in ~/.local/share/Kestrova/printouts"},
        {home + "/", "PDF files in ~"},
        {home, "PDF files in ~"},
        {"", "PDF files in ~"},
        {home + "a/printouts", "PDF files in " + (home + "a/printouts").toStdString()},
        {"/srv/kestrova/printouts/", "PDF files in /srv/kestrova/printouts"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtPrintingPort::PdfPrinterNameFor(c.folder), c.name) << c.folder.toStdString();

    const QString printouts = home + "/.local/share/Kestrova/printouts/";
    QtPrintingPort printing(printouts);
    EXPECT_EQ(printing.Printers().back(), "PDF files in ~/.local/share/Kestrova/printouts");
    printing.SetCurrentPrinter("PDF files in ~/.local/share/Kestrova/printouts");
    EXPECT_EQ(printing.CurrentPrinter(), "PDF files in ~/.local/share/Kestrova/printouts");
    printing.Printer().Print("a printout");
    printing.Printer().EndDoc();
    const QString written = printing.Device().LastPdfFile();
    EXPECT_TRUE(written.startsWith(printouts)) << written.toStdString();
    EXPECT_TRUE(QFile::exists(written));
}

}  // namespace
}  // namespace kv
