// The payoff and probability printouts on a recording printer: rows per column, number
// forms, colours on and off, the cell counts of the combination columns and the mode
// line.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "config_fixture.h"

#include "config/configure_print.h"
#include "config/probability_table.h"
#include "config/table_printouts.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "state/probability_file.h"

namespace kv::test {
namespace {

class TablePrintoutsTest : public RecordingPrinterGame {
public:
    void SetUp() override {
        RecordingPrinterGame::SetUp();
        gs().PrintPositiveColor = 9;
        gs().PrintNegativeColor = 12;
        gs().PrintHighlightColor = 13;
    }
    std::vector<const PrintOp*> TextsAt(double size) const {
        std::vector<const PrintOp*> v;
        for (const PrintOp& op : device->Ops())
            if (op.kind == PrintOp::Kind::Text && op.font.size == size) v.push_back(&op);
        return v;
    }
};

TEST_F(TablePrintoutsTest, PayoffColumnsHold80And42And21Rows) {
    PrintPayoffTables(*device);
    ASSERT_NE(device->FindText("Kestrova Payoffs"), nullptr);
    const double w = device->ScaleWidth();
    const double lefts[3] = {100, std::nearbyint(w / 2 - 1500), std::nearbyint(w - 3100)};
    int labels[3] = {0, 0, 0};
    std::set<double> firstTops;
    for (const PrintOp* op : TextsAt(6)) {
        for (int c = 0; c < 3; ++c) {
            if (op->x1 == lefts[c] + 100) {
                if (labels[c] == 0) firstTops.insert(op->y1);
                ++labels[c];
            }
        }
    }
    EXPECT_EQ(labels[0], 80);
    EXPECT_EQ(labels[1], 42);
    EXPECT_EQ(labels[2], 21);
    EXPECT_EQ(firstTops.size(), 1u);  // the three columns begin on the same line
    const PrintOp* title = device->FindText("Midway");
    ASSERT_NE(title, nullptr);
    // A title row prints its label alone: nothing else on its line in that column.
    int onLine = 0;
    for (const PrintOp* op : TextsAt(6))
        if (op->y1 == title->y1 && op->x1 > title->x1 && op->x1 < title->x1 + 2900 && !op->text.empty()) ++onLine;
    EXPECT_EQ(onLine, 0);
}

TEST_F(TablePrintoutsTest, NumberFormsAndColours) {
    GameState& g = gs();
    g.Payoffs(WonAmount, 31) = Money::FromWhole(1000);  // Place 4
    g.FieldPayoffs(WonAmount, 1) = Money::FromWhole(1000);
    g.FieldPayoffs(WonAmount, 2) = Money::FromDouble(1.5);
    g.FieldPayoffs(WonAmount, 21) = Money::FromWhole(4);  // 9 for 5
    g.FieldPayoffs(ToForm, 21) = Money();
    g.FieldPayoffs(StakeAmount, 21) = Money::FromWhole(5);
    PrintPayoffTables(*device);
    EXPECT_NE(device->FindText(" 1000"), nullptr);
    EXPECT_NE(device->FindText("1,000"), nullptr);
    EXPECT_NE(device->FindText("1.50"), nullptr);
    EXPECT_NE(device->FindText(" 9"), nullptr);
    const PrintOp* word = device->FindText("for");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->pen.color, 0xFF00FFu);
    std::set<std::uint32_t> colours;
    for (const PrintOp* op : TextsAt(6)) colours.insert(op->pen.color);
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0, 0xFF0000, 0x0000FF, 0xFF00FF}));

    device->ClearOps();
    g.PrintPositiveColor = g.PrintNegativeColor = g.PrintHighlightColor = 0;
    PrintPayoffTables(*device);
    for (const PrintOp& op : device->Ops()) {
        EXPECT_NE(op.kind, PrintOp::Kind::Fill);
        if (op.kind == PrintOp::Kind::Text) { EXPECT_EQ(op.pen.color, 0u) << op.text; }
    }
}

TEST_F(TablePrintoutsTest, ProbabilityColumnsAndModeLine) {
    GameState& g = gs();
    SetFairProbabilities();
    g.ProbDisplayMode = 2;
    g.ProbRollsOutOf = 36;
    PrintProbabilityTable(*device, "36", "Percentage Dice");
    ASSERT_NE(device->FindText("Kestrova Probability"), nullptr);
    EXPECT_NE(device->FindText("Probability file:  untitled"), nullptr);
    EXPECT_NE(device->FindText("Shown as number of rolls out of 36"), nullptr);
    EXPECT_NE(device->FindText("Percentage Dice"), nullptr);
    EXPECT_NE(device->FindText("Die 2"), nullptr);
    // Combination label boxes per column, by the box's left edge.
    const double l = std::trunc((std::nearbyint(device->ScaleWidth()) - 11200) / 2);
    std::map<double, int> boxes;
    for (const PrintOp* op : TextsAt(10)) {
        for (int k = 1; k <= 6; ++k) {
            const double centre = l + 2200 + (k - 1) * 1600 - 300;
            if (op->text.find('.') == 1 && op->text.size() == 3 && op->x1 > centre - 300 && op->x1 < centre)
                ++boxes[k];
        }
    }
    EXPECT_EQ(boxes, (std::map<double, int>{{1, 11}, {2, 9}, {3, 7}, {4, 5}, {5, 3}, {6, 1}}));
    const PrintOp* seven = device->FindText("6.000");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->pen.color, 0xFF0000u);

    device->ClearOps();
    g.ProbFileName = "/some/folder/loaded.prb";
    g.ProbDisplayMode = 0;
    g.PrintPositiveColor = g.PrintNegativeColor = 0;
    PrintProbabilityTable(*device, "36", "Free Form Dice");
    EXPECT_NE(device->FindText("Probability file:  loaded.prb"), nullptr);
    EXPECT_NE(device->FindText("Shown as percentages"), nullptr);
    for (const PrintOp& op : device->Ops()) {
        EXPECT_NE(op.kind, PrintOp::Kind::Fill);
        if (op.kind == PrintOp::Kind::Text) { EXPECT_EQ(op.pen.color, 0u) << op.text; }
    }
}

TEST_F(TablePrintoutsTest, PrintCommandRunsThePayoffBranchOffTheAdvantageTab) {
    gs().ConfigureTab = kTabPayoffs;
    Reply(6);
    PrintAdvPayClick();
    EXPECT_EQ(device->DocumentsEnded(), 1);
    EXPECT_NE(device->FindText("Kestrova Payoffs"), nullptr);
    // No: nothing printed.
    Reply(7);
    PrintAdvPayClick();
    EXPECT_EQ(device->DocumentsEnded(), 1);
}

}  // namespace
}  // namespace kv::test
