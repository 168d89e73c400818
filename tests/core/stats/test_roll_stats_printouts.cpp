#include <gtest/gtest.h>

#include <algorithm>

#include "ports/recording_print_device.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/roll_stats_printouts.h"
#include "stats/roll_totals_figures.h"

namespace kv {
namespace {

const PrintHeading kRollStatsHeading{"17-Dec-2026, 16:05:09", "", 9};

class RollStatsPrintoutsTest : public test::FreshGame {
public:
    RecordingPrintDevice printer;

    std::vector<const PrintOp*> TextsNamed(const std::string& text) const {
        std::vector<const PrintOp*> found;
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Text && op.text == text) found.push_back(&op);
        return found;
    }
    static RollTotalsPage TotalsPage(int mode, std::array<bool, kColumnsCount> shown) {
        RollTotalsQuery query;
        query.mode = mode;
        const RollTotalsFigures figures = ComputeRollTotals(query);
        RollTotalsPage page;
        page.mode = mode;
        page.shown = shown;
        for (const RollTotalsRowFigures& row : figures.rows)
            page.rows.push_back({row.code, row.label, 0x0000FF, row.probable, row.actual, row.count});
        page.totalText = figures.totalText;
        page.barHighest = figures.barHighest;
        page.periodText = "Current session";
        page.playerCaption = "No players present";
        return page;
    }
};

TEST_F(RollStatsPrintoutsTest, RollFrequenciesPage) {
    GameState& g = gs();
    g.RollEventGaps(7, 3) = 5;
    g.RollEventGaps(7, 200) = 1;
    RollFreqsPage page;
    page.left = {"Roll frequencies for:", "Any 7", ""};
    page.middleCaption = {"Total session rolls:", "Total rolls this selection:", "# rolls since last rolled:"};
    page.middleFigure = {"36", "6", "2"};
    page.rightCaption = {"Actual % rolled:", "Skewed % probable:", "Average # of rolls:"};
    page.rightFigure = {"16.667", "16.667", "6.0"};
    page.code = 7;
    PrintRollFreqsPage(printer, page, kRollStatsHeading);
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    ASSERT_NE(printer.FindText("Kestrova Roll Frequencies"), nullptr);
    EXPECT_EQ(printer.FindText("Kestrova Roll Frequencies")->font.size, 15);
    EXPECT_NE(printer.FindText("Game file:  untitled"), nullptr);
    EXPECT_NE(printer.FindText("Skewed % probable:  "), nullptr);
    // Figures in the colour of the setting, captions black.
    EXPECT_EQ(printer.FindText("16.667")->pen.color, PrintPaletteColour(9));
    EXPECT_EQ(printer.FindText("Actual % rolled:  ")->pen.color, 0u);
    // The 200 gap numbers in grey, 200 with its plus; counts beside gaps 3 and 200.
    for (const int gap : {1, 3, 26, 199, 200}) {
        const PrintOp* number = printer.FindText(PrintedNumber(gap));
        ASSERT_NE(number, nullptr) << gap;
        EXPECT_EQ(number->pen.color, PrintPaletteColour(8));
    }
    const PrintOp* gap3 = printer.FindText(PrintedNumber(3));
    const PrintOp* count5 = printer.FindText(PrintedNumber(5));
    ASSERT_NE(count5, nullptr);
    EXPECT_EQ(count5->x1, gap3->x1 + 300);
    EXPECT_EQ(count5->y1, gap3->y1);
    EXPECT_NE(printer.FindText("+"), nullptr);
    const PrintOp* gap200 = printer.FindText(PrintedNumber(200));
    const auto ones = TextsNamed(PrintedNumber(1));
    ASSERT_EQ(ones.size(), 2u);  // gap 1 and the count beside gap 200
    EXPECT_EQ(ones[1]->x1, gap200->x1 + 450);
}

TEST_F(RollStatsPrintoutsTest, GameFileNameAndBlackAndWhite) {
    RollFreqsPage page;
    PrintHeading heading = kRollStatsHeading;
    heading.gameFile = "C:\\games\\friday.crp";
    heading.positiveColour = 0;
    page.rightFigure = {"1", "2", "3"};
    PrintRollFreqsPage(printer, page, heading);
    EXPECT_NE(printer.FindText("Game file:  friday.crp"), nullptr);
    EXPECT_EQ(printer.FindText("2")->pen.color, 0u);
}

TEST_F(RollStatsPrintoutsTest, RollTotalsWithNobodyAndNoRolls) {
    const RollTotalsPage page = TotalsPage(0, {true, false, true, true, true, true});
    PrintRollTotalsPage(printer, page, kRollStatsHeading);
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    EXPECT_NE(printer.FindText("Kestrova Roll Totals"), nullptr);
    EXPECT_NE(printer.FindText("No players present"), nullptr);
    EXPECT_NE(printer.FindText("Current session"), nullptr);
    EXPECT_NE(printer.FindText("p=100%"), nullptr);
    // Each of the eleven rows prints 0 for its chi-square.
    EXPECT_GE(TextsNamed("0").size(), 11u);
    for (const char* letter : {"N", "U", "M", "B", "E", "R"}) EXPECT_FALSE(TextsNamed(letter).empty()) << letter;
}

TEST_F(RollStatsPrintoutsTest, BarAreaNarrowsWithTheColumns) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 36;
    g.RollEventCounts(18, 7) = 36;
    const auto widestBar = [this]() {
        double widest = 0;
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Fill && op.pen.color == 0x0000FF) widest = std::max(widest, op.x2 - op.x1);
        return widest;
    };
    RollTotalsPage page = TotalsPage(0, {true, true, true, true, true, true});
    PrintRollTotalsPage(printer, page, kRollStatsHeading);
    // 100 % of the rolls on a scale of 100: the whole bar area.
    EXPECT_EQ(widestBar(), 2200);
    EXPECT_NE(printer.FindText(">100"), nullptr);
    printer.ClearOps();
    page.shown = {true, false, true, true, false, false};
    PrintRollTotalsPage(printer, page, kRollStatsHeading);
    EXPECT_EQ(widestBar(), 3360);
}

TEST_F(RollStatsPrintoutsTest, DiceFacesPrintTheDieOneBlockFirst) {
    RollTotalsPage page = TotalsPage(3, {true, false, true, true, true, true});
    page.chiDie1Shown = true;
    page.anyPlayerBit = true;
    page.playerCaption = "1 player selected";
    page.playerNames = {"Ann"};
    page.barHighest = 0;  // a scale not above 0 prints as 100
    PrintRollTotalsPage(printer, page, kRollStatsHeading);
    EXPECT_EQ(TextsNamed("chi-square").size(), 2u);
    EXPECT_NE(printer.FindText("Ann"), nullptr);
    EXPECT_NE(printer.FindText("100"), nullptr);
    EXPECT_NE(printer.FindText("25"), nullptr);
}

TEST(PrintedChiSquareSumTest, Forms) {
    EXPECT_EQ(PrintedChiSquareSum(250), ">100");
    EXPECT_EQ(PrintedChiSquareSum(0), "0");
    EXPECT_EQ(PrintedChiSquareSum(12.34567), "12.3457");
    EXPECT_EQ(PrintedChiSquareSum(3), "3.0");
}

}  // namespace
}  // namespace kv
