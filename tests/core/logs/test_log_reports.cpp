// The printed reports of the two logs on the recording print device.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logs/log_reports.h"
#include "logs/sessions_log.h"
#include "logs/sessions_stats.h"
#include "ports/recording_ports.h"
#include "state/events_log.h"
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
        WriteEventsLog(i % 10 == 1  ? " New session started"
                       : i % 2 == 0 ? " Roll #" + std::to_string(i) + ":  7 (3.4)"
                                    : "    line " + std::to_string(i));
    Reply(6);
    PrintEventsLogReport(120, {});
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].title, "Print Events Log");
    EXPECT_EQ(shown[0].text.rfind("Number of lines:  120\r\rNumber of pages:  ", 0), 0u);
    // A printer (not PDF files) adds nothing to the question.
    const std::string ending = "\r\rConfirm ready to print?";
    ASSERT_GE(shown[0].text.size(), ending.size());
    EXPECT_EQ(shown[0].text.substr(shown[0].text.size() - ending.size()), ending);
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
    for (const std::string& t : Device().Texts())
        lines += t.find("line ") != std::string::npos || t.find("Roll #") != std::string::npos ||
                         t.find("New session") != std::string::npos
                     ? 1
                     : 0;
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
    for (const char* number : {"1", "3", "5"})
        EXPECT_NE(Device().FindText(number), nullptr) << number;
    EXPECT_EQ(Device().FindText("-5"), nullptr);
    EXPECT_NE(Device().FindText("Session #"), nullptr);
    EXPECT_NE(Device().FindText("Sessions log file:  ann.slg"), nullptr);
}

// Each value of the raw data prints in the palette colour of its sign, for every colour of
// the standard 16-colour palette (red in the low byte: 9 is RGB(0,0,255), 12 RGB(255,0,0)).
TEST_F(SessionsReportTest, RawDataValuesTakeEveryPaletteColourOfTheirSign) {
    static constexpr std::uint32_t kStandard[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    texts.include = {true, true, true};
    sessionsView().SessionsIncluded = Money::FromWhole(5);
    GameState& g = gs();
    for (int colour = 1; colour <= 15; ++colour) {
        SCOPED_TRACE(colour);
        g.PrintPositiveColor = colour;
        g.PrintNegativeColor = 16 - colour;
        Device().ClearOps();
        Reply(6);
        PrintSessionsRawData(texts, {});
        const PrintOp* positive = Device().FindText("5");  // session 1's value comes first
        const PrintOp* negative = Device().FindText("-5");
        const PrintOp* zero = Device().FindText("0");
        ASSERT_TRUE(positive && negative && zero);
        EXPECT_EQ(positive->pen.color, kStandard[colour]);
        EXPECT_EQ(negative->pen.color, kStandard[16 - colour]);
        EXPECT_EQ(zero->pen.color, 0u);
    }
}

// One block of five rows, centred on the page width: its outline box and column line close
// it after the last row. A statistic outside 0 to 31 prints nothing.
TEST_F(SessionsReportTest, RawDataBlockIsCentredAndClosed) {
    texts.include = {true, true, true};
    sessionsView().SessionsIncluded = Money::FromWhole(5);
    gs().PrintPositiveColor = 0;
    RecordingPrintDevice probe;
    probe.SetFontName("Arial");
    probe.SetFontSize(6);
    const double w1 = std::round(probe.TextWidth("9999999999999"));
    const double m = std::round(probe.TextWidth("$ Bets Decided (Handle) ") + w1);
    Reply(6);
    PrintSessionsRawData(texts, {});
    ASSERT_EQ(Device().DocumentsEnded(), 1);
    const double width = Device().ScaleWidth();
    const double across = std::floor(width / (m + 200));
    const double left = std::round((width - across * m - (across - 1) * 200) / 2);
    const auto& ops = Device().Ops();
    std::size_t lastText = 0;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].kind == PrintOp::Kind::Text) lastText = i;
    ASSERT_EQ(ops[lastText].text, "9");
    bool box = false, line = false;
    for (std::size_t i = lastText + 1; i < ops.size(); ++i) {
        const PrintOp& op = ops[i];
        if (op.kind == PrintOp::Kind::Box && op.x1 == left + m && op.x2 == left &&
            op.y2 > op.y1)
            box = true;
        if (op.kind == PrintOp::Kind::Line && op.x1 == left + w1 && op.x2 == left + w1)
            line = true;
    }
    EXPECT_TRUE(box) << "the block's outline from x " << left;
    EXPECT_TRUE(line);

    // The last statistic, 31, prints.
    texts.stat = 31;
    Device().ClearOps();
    Reply(6);
    PrintSessionsRawData(texts, {});
    EXPECT_EQ(Device().DocumentsEnded(), 2);
    EXPECT_NE(Device().FindText("Session #"), nullptr);
    for (int stat : {-1, 32}) {
        SCOPED_TRACE(stat);
        texts.stat = stat;
        Device().ClearOps();
        LastErrorText().clear();
        Reply(6);
        PrintSessionsRawData(texts, {});
        EXPECT_NE(LastErrorText().find("occurred at: Print RawData"), std::string::npos);
        for (const PrintOp& op : Device().Ops()) EXPECT_NE(op.kind, PrintOp::Kind::Text);
    }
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
            if (op.kind == PrintOp::Kind::Box || op.kind == PrintOp::Kind::Line) {
                EXPECT_LE(std::max(op.x1, op.x2), paper.printableWidth);
            }
        }
        Device().ClearOps();
    }
}

// The question names the sessions and the pages they fill, rounded up; the blocks stand
// side by side at their width plus 200 twips.
TEST_F(SessionsReportTest, RawDataCountsItsPagesAndSpacesItsBlocks) {
    texts.include = {true, true, true};
    sessionsView().SessionsIncluded = Money::FromWhole(3);
    Reply(7);
    PrintSessionsRawData(texts, {});
    EXPECT_NE(shown.back().text.find("Number of pages:  1"), std::string::npos)
        << shown.back().text;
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
    sessionsView().SessionsIncluded = Money::FromWhole(300);
    gs().PrintPositiveColor = 0;
    PageGeometry paper = kPapers[0];
    paper.printableHeight = 5000;
    Device().SetGeometry(paper);
    RecordingPrintDevice probe;
    probe.SetFontName("Arial");
    probe.SetFontSize(6);
    const double w1 = std::round(probe.TextWidth("9999999999999"));
    const double m = std::round(probe.TextWidth("$ Bets Decided (Handle) ") + w1);
    const double width = Device().ScaleWidth();
    const double across = std::floor(width / (m + 200));
    ASSERT_GE(across, 2);
    const double left = std::round((width - across * m - (across - 1) * 200) / 2);
    Device().ClearOps();
    Reply(6);
    PrintSessionsRawData(texts, {});
    std::set<double> lefts;
    for (const PrintOp& op : Device().Ops())
        if (op.kind == PrintOp::Kind::Box && op.x1 - op.x2 == m) lefts.insert(op.x2);
    std::set<double> expected;
    for (int b = 0; b < static_cast<int>(across); ++b) expected.insert(left + b * (m + 200));
    EXPECT_EQ(lefts, expected);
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

// Where a report's operations lie: texts by their top left corner, lines and boxes by
// both corners, each with its colour.
class PrintedOps {
public:
    explicit PrintedOps(const RecordingPrintDevice& device) : device_(device) {}
    // The text printed at (x, y), or null.
    const PrintOp* TextAt(const std::string& text, double x, double y) const {
        for (const PrintOp& op : device_.Ops())
            if (op.kind == PrintOp::Kind::Text && op.text == text && Near(op.x1, x) &&
                Near(op.y1, y))
                return &op;
        return nullptr;
    }
    bool Has(PrintOp::Kind kind, double x1, double y1, double x2, double y2,
             std::uint32_t colour) const {
        for (const PrintOp& op : device_.Ops())
            if (op.kind == kind && Near(op.x1, x1) && Near(op.y1, y1) && Near(op.x2, x2) &&
                Near(op.y2, y2) && op.pen.color == colour)
                return true;
        return false;
    }
    int Count(PrintOp::Kind kind) const {
        int n = 0;
        for (const PrintOp& op : device_.Ops()) n += op.kind == kind ? 1 : 0;
        return n;
    }

private:
    static bool Near(double a, double b) { return std::abs(a - b) < 1e-6; }
    const RecordingPrintDevice& device_;
};

// Text sizes as the printer measures them.
double WidthAt(double points, const std::string& text) {
    RecordingPrintDevice measure;
    measure.SetFontName("Arial");
    measure.SetFontSize(points);
    return measure.TextWidth(text);
}
double LineAt(double points) {
    RecordingPrintDevice measure;
    measure.SetFontName("Arial");
    measure.SetFontSize(points);
    return measure.TextHeight(" ");
}

// The histogram page as the window shows it: four sessions, the mean in column 100
// (12.5), whole standard deviations in columns 50 and 150, bars of 5 columns with 2
// sessions in the first and 1 in the bar from 200, the sliders on columns 10 and 400.
class HistogramPageTest : public LogReportsTest {
protected:
    void SetUp() override {
        LogReportsTest::SetUp();
        SessionsView& v = sessionsView();
        v.SessionsIncluded = Money::FromWhole(4);
        v.SessionsBarWidth = 5;
        v.SessionsMeanColumn = 100;
        v.SessionsSliders = {10.0f, 400.0f};
        v.SessionsHistogram[0][0] = Money::FromWhole(1);
        v.SessionsHistogram[0][3] = Money::FromWhole(1);
        v.SessionsHistogram[0][201] = Money::FromWhole(1);
        v.SessionsHistogram[3][100] = Money::FromRaw(0xFF0000);  // blue: a positive mean
        v.SessionsHistogram[3][50] = Money::FromRaw(0x808080);
        v.SessionsHistogram[3][150] = Money::FromRaw(0x808080);
        t.path = "/logs/ann.slg";
        t.highGames = "2";
        t.statName = "$ Bets Won/Lost (Net)";
        t.deviationsName = "Standard Deviations";
        t.headings = {"Outcome", "# Sessions", "%", "Include"};
        t.classes = {"Won", "Broke-even", "Lost", "Total"};
        t.sessions = {"2", "1", "1", "4"};
        t.sessionsPct = {"50", "25", "25", "100"};
        t.include = {true, false, true};
        t.statNames = {"Sum",  "Mean",     "Median", "Mode",     "High",
                       "Mid",  "Low",      "Range",  "Variance", "Std Dev",
                       "Skew", "Kurtosis", "Net $",  "Handle $", "Advantage %"};
        t.current = {"50", "12.5", "10",      "10", "40",    "15",   "-10",        "50",   "9",
                     "3",  "0",    "<0.0001", "-7", "1,234", "-1.5", "3 sessions", "75.0%"};
        t.valueText = {"-5", "20"};
        t.sdText = {"-1.2", "0.5"};
    }
    SessionsReportTexts t;
};

// Every place of the page as the report lays it out, with colour printing on and off.
TEST_F(HistogramPageTest, EveryPlaceAndColourOfThePage) {
    constexpr std::uint32_t black = 0x000000, white = 0xFFFFFF, blue = 0xFF0000, red = 0x0000FF,
                            grey = 0x808080;
    struct Case {
        int positive, negative;
    };
    for (const Case c : {Case{9, 12}, Case{0, 0}}) {
        const bool colour = c.positive != 0;
        SCOPED_TRACE(colour ? "colour" : "black and white");
        gs().PrintPositiveColor = c.positive;
        gs().PrintNegativeColor = c.negative;
        Device().ClearOps();
        shown.clear();
        Reply(6);
        PrintSessionsHistogram(t);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Confirm ready to print?");
        EXPECT_EQ(shown[0].title, "Print");
        EXPECT_EQ(shown[0].helpId, 302);
        ASSERT_EQ(Device().DocumentsEnded(), colour ? 1 : 2);
        EXPECT_EQ(Device().PagesOfLastDocument(), 1);
        const PrintedOps ops(Device());
        using K = PrintOp::Kind;
        const auto sign = [&](double v) {
            return !colour ? black : v > 0 ? blue : v < 0 ? red : black;
        };

        // Header: 15 points, then 9, each line centred on the paper.
        const double h15 = LineAt(15), h9 = LineAt(9), paper = 12240;
        const auto centred = [paper](double width) {
            return std::floor((paper - std::nearbyint(width)) / 2);
        };
        EXPECT_NE(
            ops.TextAt("Kestrova Sessions Log", centred(WidthAt(15, "Kestrova Sessions Log")), h15),
            nullptr);
        EXPECT_NE(ops.TextAt("Sessions log file:  ann.slg",
                             centred(WidthAt(9, "Sessions log file:  ann.slg")), 2 * h15 + h9),
                  nullptr);

        // The mean's label and value above the plot, centred on its column.
        const double L = std::nearbyint(WidthAt(9, "B -99,999,999  ") + 100), M = 100;
        const double xm = L + 18 * 100, y0 = 2 * h15 + 3 * h9, T = std::nearbyint(y0 + 3 * h9);
        const std::uint32_t meanColour = colour ? blue : black;
        const PrintOp* mean = ops.TextAt("Mean", xm - WidthAt(9, "Mean") / 2, y0);
        ASSERT_NE(mean, nullptr);
        EXPECT_EQ(mean->pen.color, meanColour);
        const PrintOp* meanValue = ops.TextAt("12.5", xm - WidthAt(9, "12.5") / 2, y0 + h9);
        ASSERT_NE(meanValue, nullptr);
        EXPECT_EQ(meanValue->pen.color, meanColour);

        // The mean pointer: 161 lines, 160 high and wide, its point on the plot's top edge.
        const std::uint32_t pointer = colour ? blue : grey;
        for (const int i : {0, 1, 80, 160})
            EXPECT_TRUE(ops.Has(K::Line, xm + i / 2.0, T - i, xm - i / 2.0, T - i, pointer)) << i;
        // Shading outside the sliders (columns 10 and 400).
        const std::uint32_t shade = colour ? 0x8888FF : 0xD2D2D2;
        EXPECT_TRUE(ops.Has(K::Fill, L - 1, T, 18 * 10 + L - 1, T + 4460, shade));
        EXPECT_TRUE(ops.Has(K::Fill, 18 * 401 + L, T, L + 9450, T + 4460, shade));
        // Slider pointers under the plot: the first at its column's left edge, the second at
        // the right edge of its column.
        for (const int j : {0, 160}) {
            const double a = 18 * 10 + L, b = 18 * 400 + L + 17;
            EXPECT_TRUE(
                ops.Has(K::Line, a + j / 2.0, T + 4460 + j, a - j / 2.0, T + 4460 + j, black))
                << j;
            EXPECT_TRUE(
                ops.Has(K::Line, b + j / 2.0, T + 4460 + j, b - j / 2.0, T + 4460 + j, black))
                << j;
        }
        // Marker lines of the mean and the whole standard deviations.
        EXPECT_TRUE(
            ops.Has(K::Line, 18 * 100 + L, T, 18 * 100 + L, T + 4460, colour ? blue : grey));
        for (const int k : {50, 150})
            EXPECT_TRUE(ops.Has(K::Line, 18 * k + L, T, 18 * k + L, T + 4460, grey)) << k;
        // Bars: the tallest (2 of 2) reaches the top; 1 of 2 stands at a = Int(223 - 111.5) = 111.
        EXPECT_TRUE(ops.Has(K::Fill, L, T, 18 * 4 + L + 17, T + 4460, grey));
        EXPECT_TRUE(ops.Has(K::Box, L, T, 18 * 4 + L + 17, T + 4460, black));
        EXPECT_TRUE(
            ops.Has(K::Fill, 18 * 200 + L, T + 20 * 111, 18 * 204 + L + 17, T + 4460, grey));
        EXPECT_TRUE(
            ops.Has(K::Box, 18 * 200 + L, T + 20 * 111, 18 * 204 + L + 17, T + 4460, black));
        EXPECT_FALSE(
            ops.Has(K::Fill, 18 * 100 + L, T + 20 * 111, 18 * 104 + L + 17, T + 4460, grey));
        // The plot frame and the vertical scale.
        EXPECT_TRUE(ops.Has(K::Box, L - 1, T - 1, L + 9450, T + 4460, black));
        EXPECT_NE(ops.TextAt("2", L - WidthAt(9, "2") - 100, T - h9 / 2), nullptr);
        EXPECT_NE(ops.TextAt("0", L - WidthAt(9, "0") - 100, T + 4460 - h9 / 2), nullptr);
        // The vertical title, a letter a line from five lines above the plot's middle.
        const std::string title = "#Sessions";
        for (std::size_t k = 0; k < title.size(); ++k) {
            const std::string letter(1, title[k]);
            EXPECT_NE(ops.TextAt(letter, M + WidthAt(9, "B") / 2 - WidthAt(9, letter) / 2,
                                 T + 2230 - 5 * h9 + static_cast<double>(k) * h9),
                      nullptr)
                << letter;
        }

        // The range legend, 300 below the plot.
        const double r1 = T + 4760, r2row = r1 + h9, legendEnd = r1 + 2 * h9;
        const std::uint32_t label = colour ? blue : black;
        const auto centredOn = [](double centre, double width) {
            return centre - std::floor(std::nearbyint(width) / 2);
        };
        const struct {
            std::string text;
            double x, y;
            std::uint32_t colour;
        } legend[] = {
            {"3 sessions", M, r1, label},
            {" -5", L + 1500, r1, sign(-5)},
            {t.statName, centredOn(L + 4716, WidthAt(9, t.statName)), r1, black},
            {" 20", L + 6432, r1, sign(20)},
            {"75.0%", M, r2row, label},
            {" -1.2", L + 1500, r2row, sign(-1.2)},
            {"Standard Deviations", centredOn(L + 4716, WidthAt(9, "Standard Deviations")), r2row,
             black},
            {" 0.5", L + 6432, r2row, sign(0.5)},
        };
        for (const auto& e : legend) {
            const PrintOp* op = ops.TextAt(e.text, e.x, e.y);
            ASSERT_NE(op, nullptr) << e.text;
            EXPECT_EQ(op->pen.color, e.colour) << e.text;
        }
        EXPECT_TRUE(ops.Has(K::Line, L + 1500, r2row, L + 3000, r2row, black));
        EXPECT_TRUE(ops.Has(K::Line, L + 6432, r2row, L + 7932, r2row, black));
        EXPECT_TRUE(ops.Has(K::Box, L + 1500, r1, L + 3000, legendEnd, black));
        EXPECT_TRUE(ops.Has(K::Box, L + 6432, r1, L + 7932, legendEnd, black));

        // The outcome table, the Include column and the statistics share the top R2.
        const double R2 = std::nearbyint(legendEnd + 500);
        EXPECT_EQ(ops.Has(K::Fill, L, R2 + h9, L + 3600, R2, blue), colour);
        const double centres[3] = {L + 600, L + 1800, L + 3000};
        for (int i = 0; i < 3; ++i) {
            const PrintOp* op =
                ops.TextAt(t.headings[i], centres[i] - WidthAt(9, t.headings[i]) / 2, R2);
            ASSERT_NE(op, nullptr) << t.headings[i];
            EXPECT_EQ(op->pen.color, colour ? white : black) << t.headings[i];
        }
        for (int row = 0; row < 4; ++row) {
            const double y = R2 + (row + 1) * h9;
            EXPECT_TRUE(ops.Has(K::Line, L, y, L + 3600, y, black)) << row;
            const std::string cells[3] = {t.classes[row], t.sessions[row], t.sessionsPct[row]};
            for (int i = 0; i < 3; ++i) {
                const PrintOp* op = ops.TextAt(cells[i], centres[i] - WidthAt(9, cells[i]) / 2, y);
                ASSERT_NE(op, nullptr) << cells[i];
                EXPECT_EQ(op->pen.color, black) << cells[i];
            }
        }
        EXPECT_TRUE(ops.Has(K::Box, L, R2, L + 3600, R2 + 5 * h9, black));
        EXPECT_TRUE(ops.Has(K::Line, L + 1200, R2, L + 1200, R2 + 5 * h9, black));
        EXPECT_TRUE(ops.Has(K::Line, L + 2400, R2, L + 2400, R2 + 5 * h9, black));
        EXPECT_NE(ops.TextAt("Include", L + 4000 - WidthAt(9, "Include") / 2, R2), nullptr);
        const double xX = L + 4000 - WidthAt(9, "X") / 2;
        EXPECT_NE(ops.TextAt("X", xX, R2 + h9), nullptr);      // won: included
        EXPECT_EQ(ops.TextAt("X", xX, R2 + 2 * h9), nullptr);  // broke-even: not
        EXPECT_NE(ops.TextAt("X", xX, R2 + 3 * h9), nullptr);  // lost: included
        EXPECT_EQ(ops.TextAt("X", xX, R2 + 4 * h9), nullptr);  // the Total row gets none
        for (int i = 0; i < 15; ++i) {
            const double y = R2 + i * h9;
            if (i > 0) {
                EXPECT_TRUE(ops.Has(K::Line, L + 4932, y, L + 9432, y, black)) << i;
            }
            const PrintOp* name =
                ops.TextAt(t.statNames[i], L + 5682 - WidthAt(9, t.statNames[i]) / 2, y);
            ASSERT_NE(name, nullptr) << t.statNames[i];
            EXPECT_EQ(name->pen.color, black);
            const PrintOp* value =
                ops.TextAt(t.current[i], L + 7932 - WidthAt(9, t.current[i]) / 2, y);
            ASSERT_NE(value, nullptr) << t.current[i];
            // By the number at the start of the text: "1,234" reads as 1, "<0.0001" as 0.
            const double v[15] = {50, 12.5, 10, 10, 40, 15, -10, 50, 9, 3, 0, 0, -7, 1, -1.5};
            EXPECT_EQ(value->pen.color, sign(v[i])) << t.current[i];
        }
        EXPECT_TRUE(ops.Has(K::Box, L + 4932, R2, L + 9432, R2 + 15 * h9, black));
        EXPECT_TRUE(ops.Has(K::Line, L + 6432, R2, L + 6432, R2 + 15 * h9, black));
    }
}

// The shading when the first slider lies right of the second: one box between them.
// A standard deviation of 0 draws no marker line; a negative mean prints in the marker
// colour of its column.
TEST_F(HistogramPageTest, WrappedRangeNoDeviationAndANegativeMean) {
    sessionsView().SessionsSliders = {400.0f, 10.0f};
    sessionsView().SessionsHistogram[3][100] = Money::FromRaw(gs().NegativeColor);
    t.current[9] = "0";
    Reply(6);
    PrintSessionsHistogram(t);
    const PrintedOps ops(Device());
    const double h15 = LineAt(15), h9 = LineAt(9);
    const double L = std::nearbyint(WidthAt(9, "B -99,999,999  ") + 100),
                 T = std::nearbyint(2 * h15 + 6 * h9);
    EXPECT_TRUE(ops.Has(PrintOp::Kind::Fill, 18 * 400 + L, T, 18 * 10 + L, T + 4460, 0x8888FF));
    EXPECT_EQ(ops.Count(PrintOp::Kind::Fill),
              1 + 2 + 1);  // the shading, the two bars, the heading band
    for (const int k : {50, 100, 150})
        EXPECT_FALSE(ops.Has(PrintOp::Kind::Line, 18 * k + L, T, 18 * k + L, T + 4460, 0x808080))
            << k;
    const PrintOp* mean = ops.TextAt("Mean", L + 1800 - WidthAt(9, "Mean") / 2, 2 * h15 + 3 * h9);
    ASSERT_NE(mean, nullptr);
    EXPECT_EQ(mean->pen.color, static_cast<std::uint32_t>(gs().NegativeColor) & 0xFFFFFF);
    const double xm = L + 1800;
    EXPECT_TRUE(ops.Has(PrintOp::Kind::Line, xm, T, xm, T,
                        static_cast<std::uint32_t>(gs().NegativeColor) & 0xFFFFFF));
}

// A printer that fails: nothing half printed is sent, and the user is told.
TEST_F(HistogramPageTest, APrinterFaultIsRecordedAndTold) {
    Device().FailNextDocument();
    Reply(6);
    PrintSessionsHistogram(t);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "An error has occurred which prevents printing.");
    EXPECT_EQ(shown[1].title, "Error");
    EXPECT_NE(LastErrorText().find("\r occurred at: Print Histogram"), std::string::npos)
        << LastErrorText();
    EXPECT_EQ(Device().DocumentsEnded(), 0);
    // Any answer but Yes prints nothing.
    Reply(7);
    PrintSessionsHistogram(t);
    EXPECT_EQ(Device().DocumentsEnded(), 0);
}

TEST(ReportHeaderTest, MediumDateAndFileNames) {
    EXPECT_EQ(MediumDateTimeText({2026, 12, 17, 14, 5, 9, 0}), "17-Dec-26, 14:05:09");
    EXPECT_EQ(ReportFileName(""), "untitled");
    EXPECT_EQ(ReportFileName("/a/b/ann.slg"), "ann.slg");
}

// Rows a block: the printable height below the page header (twice the 15-point line and
// three 9-point lines) divided by the 6-point line. A block of two or three rows holds
// its heading and one session, so every session is printed inside the page; a block of
// one row would put each session below the page's printable bottom, and is refused.
TEST_F(SessionsReportTest, RawDataPrintsFromTwoRowsABlockAndRefusesOne) {
    texts.include = {true, true, true};
    sessionsView().SessionsIncluded = Money::FromWhole(5);
    const double header = std::nearbyint(std::nearbyint(2 * LineAt(15)) + 3 * LineAt(9));
    const double row = std::nearbyint(LineAt(6));
    for (const int rows : {1, 2, 3}) {
        SCOPED_TRACE(rows);
        Device().ClearOps();
        shown.clear();
        PageGeometry paper;
        paper.printableHeight = header + rows * row + row / 2;
        Device().SetGeometry(paper);
        Reply(6);
        PrintSessionsRawData(texts, {});
        if (rows == 1) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown[0].text.find("too small"), std::string::npos) << shown[0].text;
            EXPECT_EQ(Device().Ops().size(), 0u);
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Print Sessions Log Raw Data");
        for (const char* number : {"1", "2", "3", "4", "5"}) {
            const PrintOp* printed = Device().FindText(number);
            ASSERT_NE(printed, nullptr) << number;
            EXPECT_LE(printed->y1 + row, paper.printableHeight) << number;
        }
    }
}
}  // namespace
}  // namespace kv
