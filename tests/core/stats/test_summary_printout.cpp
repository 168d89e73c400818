// The printed pages of the summary and hands windows, on the recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ports/recording_print_device.h"
#include "runtime/run_time_error.h"
#include "stats/summary_hands_printouts.h"

namespace kv {
namespace {

// Prints the summary and hands pages on a recording device, which keeps each text, box, line and
// fill with its position and pen, and then searches that record. The two fixtures fill a page with
// figures whose texts are mostly distinct, so that a figure can be found by what it reads.
// Positions are checked against the line height and the column unit instead of fixed coordinates.
// Since a recorder keeps adding to its record, a test that prints again calls ClearOps first. The
// last test covers the wrapper that opens, ends or abandons the document around a page.
constexpr std::uint32_t kPositive = 0xFF0000;
constexpr std::uint32_t kNegative = 0x0000FF;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
const StatPrintColours kColour{true, kPositive, kNegative};
// Both figure colours are black here too, so with colour off any coloured pen must come from the
// page code itself.
const StatPrintColours kNoColour{false, kBlack, kBlack};

// The pointers lead into the recorder's own list, so they are good just until the next print or
// ClearOps.
std::vector<const PrintOp*> OpsOf(const RecordingPrintDevice& p, PrintOp::Kind kind) {
    std::vector<const PrintOp*> out;
    for (const PrintOp& op : p.Ops())
        if (op.kind == kind) out.push_back(&op);
    return out;
}

// Reading takes an optional sign, digits and one decimal point and stops at the first other
// character: "1,234" gives 1 and "1.2.3" gives 1.2. Text that does not start as a number gives 0,
// as "< 0.0001" and "---" do. The value is therefore good for telling the sign, not for the
// amount.
TEST(SummaryPrintoutTest, LeadingNumberOfAFigure) {
    struct Case {
        const char* text;
        double value;
        // clang-format off
    } cases[] = {{"1,234", 1},     {"-12.5%", -12.5}, {"< 0.0001", 0}, {"---", 0}, {"--", 0},
                 {" 35", 35},      {".25", 0.25},     {"0", 0},        {"", 0},    {"-1,250", -1},
                 {"1.2.3", 1.2},   {"+7", 7},         {"-", 0},        {"abc", 0}, {"100.00", 100}};
    // clang-format on
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

class SummaryPageTest : public ::testing::Test {
public:
    // "< 0.0001" and "0" appear on purpose both in the general block and in blocks coloured by
    // sign, where the same text must print differently. In the resolved rows the third figure is
    // the loss, 35 and 0.
    SummaryPageTest() {
        SummaryView& f = page.figures;
        f.table = {{{"400"}, {"120"}, {"3.3333"}, {"7"}}};
        f.players = {{{"0"}, {"120"}, {"< 0.0001"}, {"0"}}};
        f.percent = "0%";
        f.bankroll = {{{"-1,250"}, {"0"}, {"2,000"}, {"---"}, {"12.5"}}};
        f.comps = {{{"25"}, {"2"}, {"12.5"}, {"< 0.0001"}, {"-0.35"}, {"30"}, {"7.50"}}};
        f.resolved[0] = {{{"3"}, {"2"}, {"35"}, {"-1"}, {"-33.3333"}}};
        f.resolved[1] = {{{"30"}, {"10"}, {"0"}, {"10"}, {"33.3333"}}};
        page.playerCaption = "2 players selected";
        page.period = "Current session";
    }
    // A missing text is reported as a failure and answered with an empty operation, so the test
    // runs on instead of following a null pointer.
    const PrintOp& Text(const std::string& text) const {
        const PrintOp* op = printer.FindText(text);
        EXPECT_NE(op, nullptr) << text;
        static const PrintOp none;
        return op ? *op : none;
    }
    // The column unit: a sixth of the printable width less 1,000 twips.
    double U() const { return std::trunc((printer.ScaleWidth() - 1000) / 6); }
    // A text operation is used here for its left edge, so the width is measured again on a scratch
    // recorder set to the same font size, leaving the page's own recorder untouched.
    double CentreOf(const PrintOp& op) const {
        RecordingPrintDevice measure;
        measure.SetFontSize(op.font.size);
        return op.x1 + measure.TextWidth(op.text) / 2;
    }
    SummaryPage page;
    RecordingPrintDevice printer;
};

TEST_F(SummaryPageTest, FiguresPrintInTheColourOfTheirSign) {
    PrintSummaryBody(printer, page, kColour);
    EXPECT_EQ(printer.ForeColor(), kBlack) << "the page leaves black text";
    EXPECT_EQ(Text("-1,250").pen.color, kNegative);
    EXPECT_EQ(Text("2,000").pen.color, kPositive);
    EXPECT_EQ(Text("---").pen.color, kBlack);
    EXPECT_EQ(Text("-0.35").pen.color, kNegative);
    EXPECT_EQ(Text("35").pen.color, kNegative) << "a loss above 0";
    EXPECT_EQ(Text("-33.3333").pen.color, kNegative);
    EXPECT_EQ(Text("33.3333").pen.color, kPositive);
    // The general block prints its figures in the positive colour whatever they read.
    EXPECT_EQ(Text("400").pen.color, kPositive);
    EXPECT_EQ(Text("< 0.0001").pen.color, kPositive);
    EXPECT_EQ(Text("0%").pen.color, kPositive);
    // "< 0.0001" in a block with sign colours counts as 0.
    const auto texts = printer.Ops();
    // The text is printed twice, and Text() above found the one in the general block. Searching
    // from the back reaches the later one, among the comps.
    const auto lastSmall = std::find_if(texts.rbegin(), texts.rend(),
                                        [](const PrintOp& op) { return op.text == "< 0.0001"; });
    ASSERT_NE(lastSmall, texts.rend());
    EXPECT_EQ(lastSmall->pen.color, kBlack);
    // Four figures read "0". The two in the players' general column are in the positive colour,
    // which leaves two in black.
    const auto zeros = std::count_if(texts.begin(), texts.end(), [](const PrintOp& op) {
        return op.kind == PrintOp::Kind::Text && op.text == "0" && op.pen.color == kBlack;
    });
    EXPECT_EQ(zeros, 2) << "the high bankroll and the lost amount";
}

TEST_F(SummaryPageTest, LayoutOfTheBlocksOnTheColumnUnit) {
    PrintSummaryBody(printer, page, kColour);
    const double L = 500, u = U();
    // The line height comes from two neighbouring rows of the page itself, so the test does not
    // depend on the font's measure.
    const double h = Text("400").y1 - Text("Table").y1;
    const double Y0 = Text("2 players selected").y1;
    EXPECT_NEAR(Text("Table").y1, Y0 + h, 0.01);
    EXPECT_NEAR(CentreOf(Text("Current session")), std::nearbyint(L + 3.75 * u), 0.5);
    EXPECT_NEAR(CentreOf(Text("400")), std::nearbyint(L + 2.5 * u), 0.5);
    EXPECT_NEAR(CentreOf(Text("0%")), L + 5.75 * u, 0.5);
    EXPECT_NEAR(Text("Beginning bankroll").y1, Y0 + 7 * h, 0.01);
    EXPECT_NEAR(Text("Current bankroll").y1, Y0 + 11 * h, 0.01);
    EXPECT_NEAR(Text("Total comp action $").y1, Y0 + 13 * h, 0.01);
    EXPECT_NEAR(Text("Resolved").y1, Y0 + 21 * h, 0.01);
    EXPECT_NEAR(Text("Total $").y1, Y0 + 23 * h, 0.01);
    EXPECT_EQ(Text("Resolved").pen.color, kWhite);
    EXPECT_EQ(Text("Total #").pen.color, kBlack);
    // The six fixed comp names are English; the fifth is the window's.
    page.vigName = "* Theoretical vig $";
    printer.ClearOps();
    PrintSummaryBody(printer, page, kColour);
    EXPECT_NE(printer.FindText("* Theoretical vig $"), nullptr);
}

// On a printer whose printable area is narrower than the paper (margins of 360 and 1,120
// twips), the page's six columns end 500 twips inside the printable width, as they
// start 500 twips inside it: nothing is cut at the right.
TEST_F(SummaryPageTest, TheColumnsEndInsideThePrintableWidth) {
    for (const PageGeometry& paper :
         {PageGeometry{11906, 16838, 11186, 16118}, PageGeometry{12240, 15840, 10000, 14000}}) {
        SCOPED_TRACE(paper.printableWidth);
        printer.SetGeometry(paper);
        printer.ClearOps();
        PrintSummaryBody(printer, page, kColour);
        // Both x values are compared, so the direction in which a shape was drawn does not matter.
        // For the two papers the right edge comes to 500 + 6 * 1,697 = 10,682 and 500 + 6 * 1,500
        // = 9,500, against limits of 10,686 and 9,500.
        double right = 0;
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Box || op.kind == PrintOp::Kind::Fill ||
                op.kind == PrintOp::Kind::Line)
                right = std::max({right, op.x1, op.x2});
        EXPECT_EQ(right, 500 + 6 * std::trunc((paper.printableWidth - 1000) / 6));
        EXPECT_LE(right, paper.printableWidth - 500);
    }
}

TEST_F(SummaryPageTest, NoSeatChosenPrintsNoNamesBox) {
    PrintSummaryBody(printer, page, kColour);
    const double Y0 = Text("2 players selected").y1;
    // A names box would start at the left margin between the caption and the resolved block. The
    // strict comparisons leave out boxes that start level with either of them.
    const auto boxes = OpsOf(printer, PrintOp::Kind::Box);
    EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(), [&](const PrintOp* b) {
        return b->x1 == 500 && b->y1 > Y0 && b->y1 < Text("Resolved").y1;
    }));
}

TEST_F(SummaryPageTest, EightNamesRunDownBesideTheBlocksInOneBox) {
    for (int s = 1; s <= 8; ++s) page.playerNames.push_back("Player " + std::to_string(s));
    PrintSummaryBody(printer, page, kColour);
    const double Y0 = Text("2 players selected").y1;
    const double h = Text("Table").y1 - Y0;
    EXPECT_NEAR(Text("Player 1").y1, Y0 + 2 * h, 0.01);
    EXPECT_NEAR(Text("Player 8").y1, Y0 + 9 * h, 0.01);
    EXPECT_NEAR(CentreOf(Text("Player 8")), std::nearbyint(500 + 0.75 * U()), 0.5);
    const auto boxes = OpsOf(printer, PrintOp::Kind::Box);
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const PrintOp* b) {
        return b->x1 == 500 && std::abs(b->y1 - (Y0 + 2 * h)) < 0.01 &&
               std::abs(b->y2 - (Y0 + 10 * h)) < 0.01 && b->x2 == 500 + 1.5 * U();
    }));
}

TEST_F(SummaryPageTest, ColourOffPrintsNoBandsAndEveryTextBlack) {
    PrintSummaryBody(printer, page, kNoColour);
    EXPECT_TRUE(OpsOf(printer, PrintOp::Kind::Fill).empty());
    for (const PrintOp* op : OpsOf(printer, PrintOp::Kind::Text))
        EXPECT_EQ(op->pen.color, kBlack) << op->text;
    printer.ClearOps();
    PrintSummaryBody(printer, page, kColour);
    EXPECT_EQ(OpsOf(printer, PrintOp::Kind::Fill).size(), 3u)
        << "player cell, period cell, resolved header";
}

// ---- Hands.

class HandsPageTest : public ::testing::Test {
public:
    // Each come-out cell reads as its row and column, so "4.0" is row 4, first column. Cells that
    // start as "--" keep it, and row 6 keeps its starting values, so the page also has cells
    // without a figure of this kind.
    HandsPageTest() {
        HandsView& f = page.figures;
        f.general = {"3", "30", "12", "10", "4", "2.5", "3", "1", "2", "0"};
        for (int row = 2; row <= kComeOutPointsRow; ++row)
            for (int col = 0; col < 3; ++col)
                if (f.comeOut[row][col] != "--" && row != 6)
                    f.comeOut[row][col] = std::to_string(row) + "." + std::to_string(col);
        page.playerCaption = "No players selected";
        page.period = "Current session";
    }
    // The hands page has four columns where the summary has six, with the same 500 twips left free
    // at each side.
    double Width() const { return std::trunc((printer.ScaleWidth() - 1000) / 4); }
    HandsPage page;
    RecordingPrintDevice printer;
};

TEST_F(HandsPageTest, SessionPeriodsPrintTenRowsAndHandPeriodsOne) {
    PrintHandsBody(printer, page, kColour);
    for (const char* label : {"Total hands", "Avg rolls/hand", "Avg misses/hand"})
        EXPECT_NE(printer.FindText(label), nullptr) << label;
    EXPECT_EQ(printer.FindText("Avg misses/hand")->pen.color, kBlack);
    const PrintOp* zero = printer.FindText("0");
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->pen.color, kPositive)
        << "a statistics figure of 0 prints in the positive colour";
    // Periods 0 and 1 are single hands, for which the totals and averages over hands are left out.
    // The remaining row shows the second general figure, 30, and must stand level with its label.
    for (const int period : {0, 1}) {
        page.periodIndex = period;
        printer.ClearOps();
        PrintHandsBody(printer, page, kColour);
        EXPECT_EQ(printer.FindText("Total hands"), nullptr);
        const PrintOp* rolls = printer.FindText("Total rolls");
        ASSERT_NE(rolls, nullptr);
        const PrintOp* figure = printer.FindText("30");
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->y1, rolls->y1);
        const auto texts = OpsOf(printer, PrintOp::Kind::Text);
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [](const PrintOp* op) { return op->text == "Total rolls"; }),
                  1)
            << period;
        // The one-row block is framed one line high; the come-out table starts a line below it.
        const double L = printer.FindText("#")->y1 - rolls->y1;
        // L covers two lines, the row and the blank one under it, so a box of the right height is
        // half of L. The flag starts false so that a missing box fails as well.
        bool framed = false;
        for (const PrintOp* box : OpsOf(printer, PrintOp::Kind::Box))
            if (std::abs(box->y1 - rolls->y1) < 0.01)
                framed = std::abs((box->y2 - box->y1) * 2 - L) < 0.01;
        EXPECT_TRUE(framed) << period;
    }
}

TEST_F(HandsPageTest, TheComeOutTableStartsBelowTheLowerOfNamesAndStatistics) {
    // A missing heading gives -1, a height no expected value can match, instead of a null pointer
    // being followed.
    const auto tableTop = [this] {
        const PrintOp* hash = printer.FindText("#");
        return hash ? hash->y1 : -1.0;
    };
    // ClearOps empties the record, and the print position is put back to the top separately.
    // Without that a later run would start lower and Y0 from the first run would no longer apply.
    const auto run = [this] {
        printer.ClearOps();
        printer.SetCurrentY(0);
        PrintHandsBody(printer, page, kColour);
    };
    run();
    const double Y0 = printer.FindText("No players selected")->y1;
    const double L = printer.FindText("Total rolls")->y1 - printer.FindText("Total hands")->y1;
    // Two lines down to the block, ten rows and one blank line make 13. With eight names beside a
    // one-row block the names reach lower, and 2 + 8 + 1 gives 11. Back in a session period the
    // ten rows decide again.
    EXPECT_NEAR(tableTop(), Y0 + 13 * L, 0.01) << "one line below the ten-row block";
    for (int s = 1; s <= 8; ++s) page.playerNames.push_back("P" + std::to_string(s));
    page.periodIndex = 1;
    run();
    EXPECT_NEAR(printer.FindText("P8")->y1, Y0 + 9 * L, 0.01);
    EXPECT_NEAR(tableTop(), Y0 + 11 * L, 0.01) << "one line below the names' box";
    page.periodIndex = 2;
    page.percentages = true;
    run();
    EXPECT_EQ(printer.FindText("#"), nullptr);
    EXPECT_NEAR(printer.FindText("%")->y1, Y0 + 13 * L, 0.01);
}

TEST_F(HandsPageTest, ZeroAndNeverCellsPrintBlackAndPointRowsAreShaded) {
    PrintHandsBody(printer, page, kColour);
    EXPECT_EQ(printer.ForeColor(), kBlack) << "the page leaves black text";
    EXPECT_EQ(printer.FindText("--")->pen.color, kBlack);
    EXPECT_EQ(printer.FindText("4.0")->pen.color, kPositive);
    EXPECT_EQ(printer.FindText("Points")->pen.color, kBlack);
    EXPECT_EQ(printer.FindText("Come-out rolls")->pen.color, kWhite);
    // The two shades are counted apart because each belongs to one column: the first to the third
    // column, two widths in, and the second to the fourth. A shade in the wrong column fails even
    // if the count is right.
    int passFills = 0, missFills = 0;
    for (const PrintOp* op : OpsOf(printer, PrintOp::Kind::Fill)) {
        if (op->pen.color == 0xFFFFB4) {
            ++passFills;
            EXPECT_EQ(op->x1, 500 + 2 * Width());
        }
        if (op->pen.color == 0xC8C8FF) {
            ++missFills;
            EXPECT_EQ(op->x1, 500 + 3 * Width());
        }
    }
    EXPECT_EQ(passFills, 7);
    EXPECT_EQ(missFills, 7);
    printer.ClearOps();
    PrintHandsBody(printer, page, kNoColour);
    EXPECT_TRUE(OpsOf(printer, PrintOp::Kind::Fill).empty());
    for (const PrintOp* op : OpsOf(printer, PrintOp::Kind::Text))
        EXPECT_EQ(op->pen.color, kBlack) << op->text;
}

// PrintOnePage does not let the error escape: it returns a text that names the page, or nothing
// when the page was printed. DocumentsEnded counts finished documents, so it stays at 0 through
// both failures and reaches 1 with the last page.
TEST(SummaryPrintOnePageTest, APrinterFailureThrowsTheDocumentAwayAndTellsWhy) {
    RecordingPrintDevice printer;
    printer.FailNextDocument();
    const auto error = PrintOnePage(printer, "Summary Print", [](PrintDevice& p) { p.Print("x"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("occurred at: Summary Print"), std::string::npos);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_EQ(printer.DocumentsEnded(), 0);
    // A failure mid-page abandons the open document; the next page prints.
    const auto midway = PrintOnePage(printer, "Hands Print", [](PrintDevice& p) {
        // Something is printed before the error is raised, so the document is already open and has
        // to be abandoned, unlike in the first case.
        p.Print("x");
        Raise(ErrorNumber::PrinterError);
    });
    EXPECT_TRUE(midway.has_value());
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_FALSE(
        PrintOnePage(printer, "Hands Print", [](PrintDevice& p) { p.Print("x"); }).has_value());
    EXPECT_EQ(printer.DocumentsEnded(), 1);
}

}  // namespace
}  // namespace kv
