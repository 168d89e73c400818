// Printing the editor's script on the recording printer: the heading, the line numbers
// in their framed column, the rules where the band changes, page breaks, and a failed
// printout thrown away and told.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "autobet/editor/script_print.h"
#include "ports/recording_ports.h"
#include "state_fixture.h"

namespace kv::test {
namespace {

// The recording printer measures 90 twips a character and 207 twips a line at 9 points,
// 150 and 345 at 15 points.
constexpr double kLine9 = 207;

// A printer that fails on the text after `failAfter` texts were printed.
class FailingPrintDevice : public RecordingPrintDevice {
public:
    int failAfter = 1 << 30;

protected:
    void DrawText(double x, double y, std::string_view line, const PrintFont& font,
                  std::uint32_t color) override {
        if (failAfter-- <= 0) throw RunTimeError(ErrorNumber::DeviceIoError);
        RecordingPrintDevice::DrawText(x, y, line, font, color);
    }
};

class FailingPrintingPort : public PrintingPort {
public:
    PrintDevice& Printer() override { return device; }
    FailingPrintDevice device;
};

class ScriptPrintTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        auto port = std::make_unique<FailingPrintingPort>();
        printer = &port->device;
        ports().SetPrinting(std::move(port));
        auto clock = std::make_unique<FakeClock>();
        clock->SetStart({2026, 12, 17, 16, 5, 9, 0});
        ports().SetClock(std::move(clock));
        auto screen = std::make_unique<RecordingScreenPort>();
        this->screen = screen.get();
        ports().SetScreen(std::move(screen));
        gs().AutoBetEditPlayer = 2;
        gs().PlayerNames(2) = "Ann";
    }
    void TearDown() override {
        ports().SetPrinting(nullptr);
        ports().SetClock(nullptr);
        ports().SetScreen(nullptr);
        FreshGame::TearDown();
    }
    void Script(const std::vector<std::string>& lines, const std::vector<int>& bands = {}) {
        GameState& g = gs();
        g.EditorLines.assign(1, "");
        g.EditorLines.insert(g.EditorLines.end(), lines.begin(), lines.end());
        g.EditorLineBand.assign(lines.size() + 1, 0);
        for (std::size_t k = 0; k < bands.size(); ++k) g.EditorLineBand[k + 1] = bands[k];
        g.EditorLineDepth.assign(lines.size() + 1, 0);
        g.EditorLineCount = static_cast<std::int32_t>(lines.size());
    }
    void PrintConfirmed() {
        Reply(6);
        editor::PrintScriptCommand();
    }
    std::vector<const PrintOp*> Ops(PrintOp::Kind kind) const {
        std::vector<const PrintOp*> found;
        for (const PrintOp& op : printer->Ops())
            if (op.kind == kind) found.push_back(&op);
        return found;
    }

    FailingPrintDevice* printer = nullptr;
    RecordingScreenPort* screen = nullptr;
};

TEST_F(ScriptPrintTest, OneLinePageHasItsHeadingRuleLineAndFrame) {
    Script({"Bet 5 on PassLine"}, {1});
    PrintConfirmed();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Confirm ready to print?");
    EXPECT_EQ(shown[0].helpId, 220);
    EXPECT_EQ(printer->DocumentsEnded(), 1);
    EXPECT_EQ(printer->PagesOfLastDocument(), 1);
    EXPECT_EQ(printer->Texts(),
              (std::vector<std::string>{"Kestrova Auto-Bets", "1", "17-Dec-26, 16:05:09",
                                        "Auto-bet file:  untitled", "  Bet 5 on PassLine"}));
    // Title and page number on the 15-point line; the 9-point lines centred below.
    const PrintOp* title = printer->FindText("Kestrova Auto-Bets");
    EXPECT_EQ(title->x1, (11520 - 18 * 150) / 2);
    EXPECT_EQ(title->y1, 345);
    EXPECT_EQ(title->font.size, 15);
    const PrintOp* number = printer->FindText("1");
    EXPECT_EQ(number->x1, 11520 - 150 - 100);
    EXPECT_EQ(number->y1, 345);
    const PrintOp* date = printer->FindText("17-Dec-26, 16:05:09");
    EXPECT_EQ(date->x1, (11520 - 19 * 90) / 2);
    EXPECT_EQ(date->y1, 690);
    EXPECT_EQ(date->font.size, 9);
    const PrintOp* file = printer->FindText("Auto-bet file:  untitled");
    EXPECT_EQ(file->x1, (11520 - 24 * 90) / 2);
    EXPECT_EQ(file->y1, 690 + kLine9);
    EXPECT_EQ(file->font.size, 9);
    const double top = 690 + 4 * kLine9;
    const PrintOp* line = printer->FindText("  Bet 5 on PassLine");
    EXPECT_EQ(line->x1, 100);
    EXPECT_EQ(line->y1, top);
    // The rule above the line (band 1 after none), then the column frame down to its end.
    const auto lines = Ops(PrintOp::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x1, 11420);
    EXPECT_EQ(lines[0]->x2, 100);
    EXPECT_EQ(lines[0]->y1, top);
    const auto boxes = Ops(PrintOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->x1, 100);
    EXPECT_EQ(boxes[0]->x2, 100);
    EXPECT_EQ(boxes[0]->y1, top);
    EXPECT_EQ(boxes[0]->y2, top + kLine9);
    EXPECT_EQ(screen->Pointers(),
              (std::vector<MousePointer>{MousePointer::Hourglass, MousePointer::Default}));
}

// On a printable area an odd number of twips wide, centring drops the odd twip.
TEST_F(ScriptPrintTest, CentringDropsAnOddTwip) {
    printer->SetGeometry({12240, 15840, 11521, 15000});
    Script({"x"});
    PrintConfirmed();
    EXPECT_EQ(printer->FindText("Kestrova Auto-Bets")->x1, 4410);  // (11521 - 2700) / 2 = 4410.5
    EXPECT_EQ(printer->FindText("17-Dec-26, 16:05:09")->x1, 4905);
    EXPECT_EQ(printer->FindText("1")->x1, 11521 - 150 - 100);
}

TEST_F(ScriptPrintTest, LineNumbersAreCentredInAFramedColumnAndWideOnesSpill) {
    gs().ShowScriptLineNumbers = -1;
    gs().AutoBetFileName(2) = "/home/ann/scripts/press.bet";
    std::vector<std::string> lines(10000, "x");
    Script(lines);
    printer->SetGeometry({12240, 15840, 11520, 1e9});  // one tall page
    PrintConfirmed();

    const double column = 4 * 90 + 100;  // "6666" and the margin
    EXPECT_NE(printer->FindText("Auto-bet file:  press.bet"), nullptr);
    const PrintOp* one = printer->FindText("1");  // the page number comes first
    ASSERT_NE(one, nullptr);
    const auto pageOne = printer->TextsOnPage(1);
    const PrintOp* firstNumber = pageOne[4];
    EXPECT_EQ(firstNumber->text, "1");
    EXPECT_EQ(firstNumber->x1, 100 + (column - 100 - 90) / 2);
    EXPECT_EQ(pageOne[5]->text, "  x");
    EXPECT_EQ(pageOne[5]->x1, column);
    const PrintOp* wide = printer->FindText("10000");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->x1, 100 + (column - 100 - 450) / 2);
    const auto boxes = Ops(PrintOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->x2, column);
    EXPECT_TRUE(Ops(PrintOp::Kind::Line).empty());  // every band 0: no rules
}

TEST_F(ScriptPrintTest, PagesBreakBeforeTwoLinesNoLongerFitAndRulesFollowBandChanges) {
    // Room for the heading (1518 twips) and three lines before two no longer fit.
    printer->SetGeometry({12240, 15840, 11520, 1518 + 4 * kLine9});
    Script({"a", "b", "c", "d", "e", "f", "g"}, {1, 1, 2, 2, 2, 2, 1});
    PrintConfirmed();

    EXPECT_EQ(printer->PagesOfLastDocument(), 3);
    for (int page = 1; page <= 3; ++page) {
        const auto texts = printer->TextsOnPage(page);
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(texts[0]->text, "Kestrova Auto-Bets");
        EXPECT_EQ(texts[1]->text, std::to_string(page));
    }
    EXPECT_EQ(printer->TextsOnPage(1).back()->text, "  c");
    EXPECT_EQ(printer->TextsOnPage(2).back()->text, "  f");
    // Rules above "a" (band 1), "c" (band 2) and "g" (band 1); none for a new page.
    std::vector<int> rulePages;
    for (const PrintOp* op : Ops(PrintOp::Kind::Line)) rulePages.push_back(op->page);
    EXPECT_EQ(rulePages, (std::vector<int>{1, 1, 3}));
    std::vector<int> framePages;
    for (const PrintOp* op : Ops(PrintOp::Kind::Box)) framePages.push_back(op->page);
    EXPECT_EQ(framePages, (std::vector<int>{1, 2, 3}));
}

TEST_F(ScriptPrintTest, NoToTheQuestionPrintsNothing) {
    Script({"a"});
    Reply(7);
    editor::PrintScriptCommand();
    EXPECT_TRUE(printer->Ops().empty());
    EXPECT_TRUE(screen->Pointers().empty());
}

TEST_F(ScriptPrintTest, FailedPrintoutIsThrownAwayToldAndNotSentWithTheNext) {
    Script({"a", "b", "c"});
    gs().AutoBetModified(2) = -1;
    printer->failAfter = 5;  // the heading prints, the first script line fails
    PrintConfirmed();

    EXPECT_EQ(printer->DocumentsEnded(), 0);
    EXPECT_FALSE(printer->DocumentOpen());
    EXPECT_EQ(printer->Ops().back().kind, PrintOp::Kind::KillDoc);
    EXPECT_NE(LastErrorText().find("occurred at: Form Auto-Bet Menu Print"), std::string::npos);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Print");
    EXPECT_EQ(shown[1].text.rfind("The script could not be printed.", 0), 0u);
    EXPECT_EQ(screen->Pointers().back(), MousePointer::Default);

    printer->failAfter = 1 << 30;
    printer->ClearOps();
    PrintConfirmed();
    EXPECT_EQ(printer->DocumentsEnded(), 1);
    EXPECT_EQ(printer->PagesOfLastDocument(), 1);
    EXPECT_EQ(printer->Texts().size(), 7u);
    // Printing leaves the script and its flags alone.
    EXPECT_EQ(gs().EditorLineCount, 3);
    EXPECT_EQ(gs().AutoBetModified(2), -1);
}

}  // namespace
}  // namespace kv::test
