// The payoff and probability printouts as a user gets them: a PDF page from the Print
// commands through the Qt printer object, and pictures of the pages (the recorded
// drawing replayed at screen size) to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>

#include "config/table_printouts.h"
#include "config_window_fixture.h"
#include "ports/recording_print_device.h"
#include "print_device_qt.h"

namespace kv::test {
namespace {

// Each test draws a printout twice: first straight into a recording device, whose operations
// Replay paints to a picture that Keep saves, then through the window's print command into a PDF
// that PrintToPdf opens and checks. The pictures are for the eye and are compared with nothing;
// only saving them and the form of the PDF can fail a test.
class TablePrintoutPictureTest : public ConfigWindowTest {
public:
    // The recorded page drawn at 15 twips to the pixel.
    static QImage Replay(const RecordingPrintDevice& device) {
        QImage image(static_cast<int>(device.ScaleWidth() / 15),
                     static_cast<int>(device.ScaleHeight() / 15), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        // The recorded colour holds red in its lowest byte, then green, then blue, so 0x0000FF is
        // pure red.
        auto colour = [](std::uint32_t c) {
            return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        };
        for (const PrintOp& op : device.Ops()) {
            const QRectF box(QPointF(op.x1 / 15, op.y1 / 15), QPointF(op.x2 / 15, op.y2 / 15));
            switch (op.kind) {
                case PrintOp::Kind::Text: {
                    QFont font(QStringLiteral("Liberation Sans"));
                    // Points become pixels at 96 to the inch, the scale that 15 twips a pixel
                    // gives, so 12 points make 16 pixels. The floor of 1 is there because Qt
                    // refuses a pixel size of zero.
                    font.setPixelSize(std::max(1, static_cast<int>(op.font.size * 96 / 72)));
                    p.setFont(font);
                    p.setPen(colour(op.pen.color));
                    // Qt places text by its baseline while the recorded y is the top of the text,
                    // so the ascent is added.
                    p.drawText(QPointF(op.x1 / 15, op.y1 / 15 + QFontMetricsF(font).ascent()),
                               QString::fromStdString(op.text));
                    break;
                }
                case PrintOp::Kind::Box:
                    p.setPen(colour(op.pen.color));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(box);
                    break;
                case PrintOp::Kind::Fill:
                    p.fillRect(box, colour(op.pen.color));
                    break;
                case PrintOp::Kind::Line:
                    p.setPen(colour(op.pen.color));
                    p.drawLine(box.topLeft(), box.bottomRight());
                    break;
                default:
                    break;
            }
        }
        return image;
    }
    // The folder lies outside the test's own paths, and a later run writes over the pictures of
    // the same name.
    static void Keep(const QImage& image, const char* name) {
        const QString folder = QDir::tempPath() + QStringLiteral("/kv_config_pictures");
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + QStringLiteral("/") + QString::fromLatin1(name)));
    }
    // One PDF page from the Print command of a tab.
    void PrintToPdf(int tab, const std::function<void()>& print) {
        const QString folder = QString::fromStdString(Path("pdf"));
        auto printing = std::make_unique<QtPrintingPort>(folder);
        // The plain pointer is taken before the port is moved away and holds only until
        // SetPrinting replaces the port at the end.
        QtPrintingPort* port = printing.get();
        port->SetCurrentPrinter(port->PdfPrinterName());
        ports().SetPrinting(std::move(printing));
        Open(tab);
        Reply(6);
        print();
        QFile pdf(port->Device().LastPdfFile());
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // The character after "/Page" is part of each search, so that the page tree's "/Type
        // /Pages" is not counted as a page.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                      bytes.count("/Type /Page "),
                  1);
        ports().SetPrinting(nullptr);
    }
};

TEST_F(TablePrintoutPictureTest, PayoffTablesPage) {
    gs().PrintPositiveColor = 9;
    gs().PrintNegativeColor = 12;
    gs().PrintHighlightColor = 13;
    gs().FieldPayoffs(WonAmount, 21) = Money::FromWhole(4);
    gs().FieldPayoffs(ToForm, 21) = Money();
    gs().FieldPayoffs(StakeAmount, 21) = Money::FromWhole(5);
    RecordingPrintDevice device;
    PrintPayoffTables(device);
    Keep(Replay(device), "printout_payoffs.png");
    // The lambda looks up the window when it is called, after PrintToPdf has opened the tab.
    PrintToPdf(kTabPayoffs, [this] { window->mnuPrintAdvPay->trigger(); });
}

TEST_F(TablePrintoutPictureTest, ProbabilityTablePage) {
    gs().PrintPositiveColor = 9;
    gs().PrintNegativeColor = 12;
    gs().ProbDisplayMode = 1;
    gs().ProbMatrix.Weight(6, 1) = 20000;
    RecordingPrintDevice device;
    PrintProbabilityTable(device, "36", "Free Form Dice");
    Keep(Replay(device), "printout_probability.png");
    PrintToPdf(kTabProbability, [this] { window->probability->mnuPrint->trigger(); });
}

}  // namespace
}  // namespace kv::test
