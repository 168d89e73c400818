// The three log reports printed to PDF files through the Qt print device, from the open
// windows' File > Print.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRadioButton>

#include <fstream>
#include <memory>

#include "log_window_fixture.h"
#include "logs/events_log_window.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "logs/sessions_window.h"
#include "print_device_qt.h"
#include "state/events_log.h"

namespace kv {
namespace {

// Prints the sessions window's two views and the events log to PDF files in a folder of the test's
// own, and checks the number of files and the question asked before printing. SetUp puts a Qt
// printing port in place and writes a sessions log of 60 records by hand, so no play is needed.
// Each test queues its reply before it prints, because the question comes up during the print
// call.
class LogReportsPdfTest : public test::LogWindowGame<frmSessions> {
protected:
    void SetUp() override {
        LogWindowGame::SetUp();
        pdfFolder = QString::fromStdString(Path("pdf"));
        QDir().mkpath(pdfFolder);
        auto port = std::make_unique<QtPrintingPort>(pdfFolder);
        // The printer is chosen while the port is still held here; after the move below the
        // pointer is empty.
        port->SetCurrentPrinter(port->PdfPrinterName());
        ports().SetPrinting(std::move(port));
        sessionsView() = SessionsView{};
        GameState& g = gs();
        g.PlayerNames(2) = "Ann";
        g.PlayerCount = 1;
        g.SessionsLogFileName(2) = Path("ann.slg");
        g.SessionsStat = 8;
        g.SessionsInclude = 7;
        g.PrintPositiveColor = 9;
        g.PrintNegativeColor = 12;
        const RecordBytes header = SessionsLogHeader(60);
        std::ofstream out(Path("ann.slg"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.bytes.data()), 256);
        for (int i = 0; i < 60; ++i) {
            CurrencyRecord r;
            // Spreads the values from -40 to 50 without a repeat: record 0 gives -40, record 1
            // gives -3, record 2 gives 34 and record 59 gives 50, so gains and losses both occur.
            r.Set(8, Money::FromWhole((i * 37) % 91 - 40));
            r.Set(5, Money::FromWhole(200));
            out.write(reinterpret_cast<const char*>(r.bytes.data()), 256);
        }
    }
    void TearDown() override {
        if (frmEventsLog* w = EventsLogWindow()) w->close();
        ports().SetPrinting(nullptr);
        LogWindowGame::TearDown();
    }
    int PdfCount() const { return static_cast<int>(QDir(pdfFolder).entryList({"*.pdf"}).size()); }
    // Copies the last PDF to /tmp/<name>.pdf for a look.
    void Keep(const char* name) {
        // QDir::Time sorts the newest file first, so first() is the report just printed.
        const QStringList files = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files, QDir::Time);
        ASSERT_FALSE(files.isEmpty());
        const QString target = QStringLiteral("/tmp/%1.pdf").arg(QLatin1String(name));
        // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(target);
        QFile::copy(pdfFolder + "/" + files.first(), target);
    }
    QString pdfFolder;
};

TEST_F(LogReportsPdfTest, HistogramAndRawDataReports) {
    frmSessions* w = ShowSessionsLog(nullptr);
    w->resize(900, 640);
    QCoreApplication::processEvents();
    Reply(6);
    w->mnuPrint_Click();
    EXPECT_EQ(PdfCount(), 1);
    Keep("kv_sessions_histogram_report");
    w->optDisplay[1]->click();
    Reply(6);
    w->mnuPrint_Click();
    EXPECT_EQ(PdfCount(), 2);
    Keep("kv_sessions_raw_report");
}

TEST_F(LogReportsPdfTest, EventsLogReport) {
    gs().EventsLogFileName = Path("Events Log.txt");
    for (int i = 1; i <= 150; ++i)
        WriteEventsLog(i % 25 == 1  ? " New session started 12/17/2026 @ 4:00:00 PM"
                       : i % 3 == 0 ? " Roll #" + std::to_string(i) + ":  8 (5.3) from RNG #1"
                                    : "      Ann won $10 on Pass Line");
    frmEventsLog* w = ShowEventsLog(nullptr);
    QCoreApplication::processEvents();
    Reply(6);
    // Leaves only the print question to be counted below.
    shown.clear();
    w->mnuPrint->trigger();
    EXPECT_EQ(PdfCount(), 1);
    Keep("kv_events_log_report");
    // The question has no printer list, so its one added line names the PDF files' folder.
    ASSERT_EQ(shown.size(), 1u);
    const std::string& question = shown[0].text;
    EXPECT_EQ(question.rfind("Number of lines:  150\r\rNumber of pages:  ", 0), 0u) << question;
    ASSERT_FALSE(QDir::cleanPath(pdfFolder).startsWith(QDir::homePath() + "/"));
    const std::string ending =
        "\r\rConfirm ready to print?\rPDF files in " + QDir::cleanPath(pdfFolder).toStdString();
    // On a shorter question the unsigned subtraction below would wrap and substr would throw.
    ASSERT_GE(question.size(), ending.size());
    EXPECT_EQ(question.substr(question.size() - ending.size()), ending) << question;
}

}  // namespace
}  // namespace kv
