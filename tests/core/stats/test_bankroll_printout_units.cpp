// The printed bankroll graph's plot stays on the graph's 300 units (0 to 299, 10 twips
// each) however far the bankroll goes: a bankroll far below the bottom is plotted on unit
// 299, one far above on unit 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ports/recording_print_device.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/bankroll_printout.h"

namespace kv {
namespace {

class BankrollPrintoutUnitsTest : public test::FreshGame {};

TEST_F(BankrollPrintoutUnitsTest, ThePlotIsClampedToUnits0To299) {
    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.RollsPerHour = Money::FromWhole(120);
    // Rolls 1 to 4: in range, far above, in range, far below the 300 units under 1150.
    const int bankrolls[] = {1000, 5000, 1000, -9000};
    g.RollEventCounts(18, 0) = 4;
    g.BRHistoryPos = 4;
    for (int s = 1; s <= 4; ++s) g.BRHistory(1, s) = Money::FromWhole(bankrolls[s - 1]);
    BankrollGraph graph;
    graph.GraphPlayer = 1;
    graph.ShowRefLines = false;
    graph.ShowAverage = false;
    graph.GraphScale = Money::FromWhole(1);
    graph.GraphTop = Money::FromWhole(1150);
    RecordingPrintDevice printer;
    PrintGraphBlock(printer, graph, false, PrintHeading{"today", "", 9});
    double top = std::numeric_limits<double>::quiet_NaN();
    for (const PrintOp& op : printer.Ops())
        if (op.kind == PrintOp::Kind::Box && op.x2 - op.x1 == 9468 && op.y2 - op.y1 == 3000)
            top = op.y1;
    ASSERT_FALSE(std::isnan(top)) << "the graph's frame";
    // The plot line: the segments of the plot in order, from roll 1 to roll 4.
    std::vector<const PrintOp*> plot;
    for (const PrintOp& op : printer.Ops())
        if (op.kind == PrintOp::Kind::Line && op.pen.width == 5) plot.push_back(&op);
    ASSERT_EQ(plot.size(), 3u);
    EXPECT_EQ(plot[0]->y1, top + 1500);  // 1000 is 150 units under 1150
    EXPECT_EQ(plot[0]->y2, top);         // far above: unit 0
    EXPECT_EQ(plot[2]->y2, top + 2990);  // far below: unit 299
}

// The fill strokes stand at every roll's x = X0 + 18 i for the plain and solid styles, and
// at the even rolls only for the striped one.
TEST_F(BankrollPrintoutUnitsTest, StripesAtTheEvenRollsOnly) {
    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.RollsPerHour = Money::FromWhole(120);
    g.RollEventCounts(18, 0) = 5;
    g.BRHistoryPos = 5;
    for (int s = 1; s <= 5; ++s) g.BRHistory(1, s) = Money::FromWhole(1000 + 10 * s);
    g.InvestedBankroll(1) = Money::FromWhole(1025);
    const struct {
        int style;
        std::vector<int> rolls;
    } cases[] = {{0, {1, 2, 3, 4, 5}}, {1, {2, 4}}, {2, {1, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        BankrollGraph graph;
        graph.GraphPlayer = 1;
        graph.ShowRefLines = false;
        graph.ShowAverage = false;
        graph.GraphStyle = c.style;
        graph.GraphScale = Money::FromWhole(1);
        graph.GraphTop = Money::FromWhole(1150);
        RecordingPrintDevice printer;
        PrintGraphBlock(printer, graph, false, PrintHeading{"today", "", 9});
        double left = std::numeric_limits<double>::quiet_NaN();
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Box && op.x2 - op.x1 == 9468 && op.y2 - op.y1 == 3000)
                left = op.x1;
        ASSERT_FALSE(std::isnan(left));
        std::vector<int> strokes;
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Fill && op.x1 == op.x2)
                strokes.push_back(static_cast<int>((op.x1 - left) / 18));
        EXPECT_EQ(strokes, c.rolls);
    }
}

}  // namespace
}  // namespace kv
