// The printed reports of the two logs on the recording print device.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "logs/events_log.h"
#include "logs/log_reports.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "ports/recording_ports.h"
#include "state_fixture.h"

namespace kv {
namespace {

class LogReportsTest : public test::FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        auto port = std::make_unique<RecordingPrintingPort>();
        printing = port.get();
        ports().SetPrinting(std::move(port));
        gs().EventsLogFileName = Path("Events Log.txt");
        sessionsView() = SessionsView{};
    }
    void TearDown() override {
        ports().SetPrinting(nullptr);
        FreshGame::TearDown();
    }
    RecordingPrintDevice& Device() { return printing->Device(); }
    RecordingPrintingPort* printing = nullptr;
};

TEST_F(LogReportsTest, EventsLogPrintsEveryLineWithHeadersAndColours) {
    for (int i = 1; i <= 120; ++i)
        WriteEventsLog(i % 10 == 1 ? " New session started" : i % 2 == 0 ? " Roll #" + std::to_string(i) + ":  7 (3.4)"
                                                                         : "    line " + std::to_string(i));
    Reply(6);
    PrintEventsLogReport(120, {});
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].title, "Print Events Log");
    EXPECT_EQ(shown[0].text.rfind("Number of lines:  120\r\rNumber of pages:  ", 0), 0u);
    EXPECT_EQ(Device().DocumentsEnded(), 1);
    EXPECT_GE(Device().PagesOfLastDocument(), 2);
    const PrintOp* roll = Device().FindText(" Roll #2:  7 (3.4)");
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->pen.color, 0xFF0000u);
    EXPECT_EQ(roll->x1, 100);
    EXPECT_EQ(Device().FindText("    line 3")->pen.color, 0u);
    EXPECT_NE(Device().FindText("Events log file:  Events Log.txt"), nullptr);
    EXPECT_NE(Device().FindText("Kestrova Events Log"), nullptr);
    EXPECT_NE(Device().FindText("2"), nullptr);  // the second page's number
    int lines = 0;
    for (const std::string& t : Device().Texts()) lines += t.find("line ") != std::string::npos || t.find("Roll #") != std::string::npos || t.find("New session") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 120);
}

// Names and texts beyond ASCII print as they were written, through the log's code page.
TEST_F(LogReportsTest, EventsLogPrintsLettersBeyondAsciiAsWritten) {
    const char* const lines[] = {
        "    Zo\xC3\xAB joined the game at stick 4-left with $100",
        "    Le nom de Zo\xC3\xAB a chang\xC3\xA9 pour Andr\xC3\xA9",
        "      Andr\xC3\xA9 won $7 on Pass Line",
    };
    for (const char* line : lines) WriteEventsLog(line);
    Reply(6);
    PrintEventsLogReport(3, {});
    for (const char* line : lines) EXPECT_NE(Device().FindText(line), nullptr) << line;
}

TEST_F(LogReportsTest, EventsLogRefusalsAndFailures) {
    PrintEventsLogReport(0, {});
    EXPECT_EQ(shown.back().text, "There are no logged events to print.");
    WriteEventsLog("x");
    Reply(7);
    PrintEventsLogReport(1, {});
    EXPECT_EQ(Device().Ops().size(), 0u);
    // A page too small for its header and two lines is refused, not divided by zero.
    Device().SetGeometry({12240, 1000, 11520, 900});
    PrintEventsLogReport(1, {});
    EXPECT_NE(shown.back().text.find("too small"), std::string::npos);
    // A printer fault abandons the document and restores the pointer.
    Device().SetGeometry({});
    Device().FailNextDocument();
    Reply(6);
    std::vector<bool> busy;
    PrintEventsLogReport(1, [&busy](bool on) { busy.push_back(on); });
    EXPECT_EQ(shown.back().text, "An error has occurred which prevents printing.");
    EXPECT_NE(LastErrorText().find("occurred at: frmEventsLog mnuPrint"), std::string::npos);
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Device().DocumentOpen());
}

// The number of page `page` of the last document: the 15-point text of its digits.
const PrintOp* PageNumber(const RecordingPrintDevice& device, int page) {
    for (const PrintOp* op : device.TextsOnPage(page))
        if (op->text == std::to_string(page) && op->font.size == 15) return op;
    return nullptr;
}

// Where a printed text ends, measured as the device measures it.
double RightEdge(const PrintOp& op) {
    RecordingPrintDevice measure;
    measure.SetFont(op.font);
    return op.x1 + measure.TextWidth(op.text);
}

// Papers whose printable area is narrower than the sheet by margins of 0, 360 and 1,120
// twips: every page number ends 100 twips inside the printable width, where a printer
// prints it whole, never in the margin.
const PageGeometry kPapers[] = {
    {12240, 15840, 12240, 15840},
    {11906, 16838, 11186, 16118},
    {12240, 15840, 10000, 14000},
};

TEST_F(LogReportsTest, EventsLogPageNumbersEndInsideThePrintableWidth) {
    for (int i = 1; i <= 150; ++i) WriteEventsLog("    line " + std::to_string(i));
    for (const PageGeometry& paper : kPapers) {
        SCOPED_TRACE(paper.printableWidth);
        Device().SetGeometry(paper);
        Reply(6);
        PrintEventsLogReport(150, {});
        ASSERT_GE(Device().PagesOfLastDocument(), 2);
        for (int page = 1; page <= Device().PagesOfLastDocument(); ++page) {
            const PrintOp* number = PageNumber(Device(), page);
            ASSERT_NE(number, nullptr) << page;
            EXPECT_DOUBLE_EQ(RightEdge(*number), paper.printableWidth - 100) << page;
        }
        Device().ClearOps();
    }
}

// A log that is a pipe is no log to print, and is never read.
TEST_F(LogReportsTest, EventsLogOfAPipeIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(Path("pipe.txt").c_str(), 0600), 0);
    gs().EventsLogFileName = Path("pipe.txt");
    PrintEventsLogReport(3, {});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "There are no logged events to print.");
    EXPECT_EQ(Device().Ops().size(), 0u);
}

// A log of five sessions, nets 5, -5, 7, 0, 9.
class SessionsReportTest : public LogReportsTest {
protected:
    void SetUp() override {
        LogReportsTest::SetUp();
        const RecordBytes header = SessionsLogHeader(5);
        std::ofstream out(Path("ann.slg"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.bytes.data()), 256);
        for (const std::int64_t net : {5, -5, 7, 0, 9}) {
            CurrencyRecord r;
            r.Set(8, Money::FromWhole(net));
            out.write(reinterpret_cast<const char*>(r.bytes.data()), 256);
        }
        out.close();
        texts.path = Path("ann.slg");
        texts.stat = 8;
        texts.statName = "$ Bets Won/Lost (Net)";
        SessionsStatsInput input;
        input.path = texts.path;
        input.stat = 8;
        sessionsView().SessionsBarWidth = 5;
        const SessionsStatsResult r = ComputeSessionsStats(input);
        texts.current = r.current;
        texts.highGames = r.highGames;
        texts.sessions = r.sessions;
        texts.sessionsPct = r.sessionsPct;
        texts.valueText = r.valueText;
        texts.sdText = r.sdText;
        texts.headings = {"Outcome", "# Sessions", "%", "Include"};
        texts.classes = {"Won", "Broke-even", "Lost", "Total"};
    }
    SessionsReportTexts texts;
};

TEST_F(SessionsReportTest, RawDataSkipsExcludedClassesButKeepsNumbers) {
    texts.include = {true, false, false};
    sessionsView().SessionsIncluded = Money::FromWhole(3);
    Reply(6);
    PrintSessionsRawData(texts, {});
    EXPECT_EQ(shown.back().text.rfind("Number of sessions:  3", 0), 0u);
    EXPECT_EQ(Device().DocumentsEnded(), 1);
    for (const char* number : {"1", "3", "5"}) EXPECT_NE(Device().FindText(number), nullptr) << number;
    EXPECT_EQ(Device().FindText("-5"), nullptr);
    EXPECT_NE(Device().FindText("Session #"), nullptr);
    EXPECT_NE(Device().FindText("Sessions log file:  ann.slg"), nullptr);
}

// The raw data's blocks and its page numbers stay inside the printable width, on pages
// short enough that 300 sessions fill every block across several of them.
TEST_F(SessionsReportTest, RawDataStaysInsideThePrintableWidth) {
    {
        const RecordBytes header = SessionsLogHeader(300);
        std::ofstream out(Path("ann.slg"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.bytes.data()), 256);
        for (int k = 0; k < 300; ++k) {
            CurrencyRecord r;
            r.Set(8, Money::FromWhole(k % 7 - 3));
            out.write(reinterpret_cast<const char*>(r.bytes.data()), 256);
        }
    }
    texts.include = {true, true, true};
    sessionsView().SessionsIncluded = Money::FromWhole(300);
    for (PageGeometry paper : kPapers) {
        SCOPED_TRACE(paper.printableWidth);
        paper.printableHeight = 5000;
        Device().SetGeometry(paper);
        const int before = Device().DocumentsEnded();
        Reply(6);
        PrintSessionsRawData(texts, {});
        ASSERT_EQ(Device().DocumentsEnded(), before + 1);
        ASSERT_GE(Device().PagesOfLastDocument(), 2);
        for (int page = 1; page <= Device().PagesOfLastDocument(); ++page) {
            const PrintOp* number = PageNumber(Device(), page);
            ASSERT_NE(number, nullptr) << page;
            EXPECT_DOUBLE_EQ(RightEdge(*number), paper.printableWidth - 100) << page;
        }
        for (const PrintOp& op : Device().Ops()) {
            if (op.kind == PrintOp::Kind::Box || op.kind == PrintOp::Kind::Line)
                EXPECT_LE(std::max(op.x1, op.x2), paper.printableWidth);
        }
        Device().ClearOps();
    }
}

TEST_F(SessionsReportTest, HistogramPrintsOnePage) {
    Reply(6);  // ConfirmPrint
    PrintSessionsHistogram(texts);
    EXPECT_EQ(Device().DocumentsEnded(), 1);
    EXPECT_EQ(Device().PagesOfLastDocument(), 1);
    EXPECT_NE(Device().FindText("Kestrova Sessions Log"), nullptr);
    EXPECT_NE(Device().FindText("Mean"), nullptr);
    EXPECT_NE(Device().FindText("X"), nullptr);
    EXPECT_NE(Device().FindText(" " + texts.valueText[0]), nullptr);
}

TEST_F(SessionsReportTest, NothingIncludedIsRefused) {
    sessionsView().SessionsIncluded = Money();
    PrintSessionsHistogram(texts);
    PrintSessionsRawData(texts, {});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "There are no sessions selected for printing.");
    EXPECT_EQ(Device().Ops().size(), 0u);
}

TEST(ReportHeaderTest, MediumDateAndFileNames) {
    EXPECT_EQ(MediumDateTimeText({2026, 12, 17, 14, 5, 9, 0}), "17-Dec-26, 14:05:09");
    EXPECT_EQ(ReportFileName(""), "untitled");
    EXPECT_EQ(ReportFileName("/a/b/ann.slg"), "ann.slg");
}

}  // namespace
}  // namespace kv
