// The advantage printout through the Qt printer object into a PDF file, from the
// host's Print menu.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "config_window_fixture.h"
#include "print_device_qt.h"

namespace kv::test {
namespace {

class AdvantagePdfTest : public ConfigWindowTest {};

TEST_F(AdvantagePdfTest, PrintMenuWritesOnePdfPage) {
    const QString folder = QString::fromStdString(Path("pdf"));
    auto printing = std::make_unique<QtPrintingPort>(folder);
    QtPrintingPort* port = printing.get();
    port->SetCurrentPrinter(port->PdfPrinterName());
    ports().SetPrinting(std::move(printing));
    Open(kTabAdvantage);
    EXPECT_TRUE(window->mnuPrintAdvPay->isVisible());
    Reply(6);
    window->mnuPrintAdvPay->trigger();
    const QString file = port->Device().LastPdfFile();
    ASSERT_FALSE(file.isEmpty());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(
        bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
        1);
    // Kept for a look when asked for.
    if (qEnvironmentVariableIsSet("KV_KEEP_PDF"))
        QFile::copy(file, qEnvironmentVariable("KV_KEEP_PDF"));
    ports().SetPrinting(nullptr);
}

}  // namespace
}  // namespace kv::test
