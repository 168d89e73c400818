// The printed bankroll graph's plot stays on the graph's 300 units (0 to 299, 10 twips
// each) however far the bankroll goes: a bankroll far below the bottom is plotted on unit
// 299, one far above on unit 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ports/recording_print_device.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/bankroll_printout.h"

namespace kv {
namespace {

class BankrollPrintoutUnitsTest : public test::FreshGame {
public:
    // Seat 1's bankroll after each roll of the session, at 120 rolls an hour.
    static void Session(const std::vector<int>& bankrolls) {
        GameState& g = gs();
        g.PlayerNames(1) = "Ann";
        g.RollsPerHour = Money::FromWhole(120);
        g.RollEventCounts(18, 0) = static_cast<int>(bankrolls.size());
        g.BRHistoryPos = static_cast<int>(bankrolls.size());
        for (std::size_t s = 0; s < bankrolls.size(); ++s)
            g.BRHistory(1, static_cast<int>(s) + 1) = Money::FromWhole(bankrolls[s]);
    }
    // The graph of seat 1 printed in a style, 300 units under 1150 at a scale of 1; the
    // graph's frame goes into `frame`.
    void Print(int style) {
        BankrollGraph graph;
        graph.GraphPlayer = 1;
        graph.ShowRefLines = false;
        graph.ShowAverage = false;
        graph.GraphStyle = style;
        graph.GraphScale = Money::FromWhole(1);
        graph.GraphTop = Money::FromWhole(1150);
        printer.ClearOps();
        PrintGraphBlock(printer, graph, false, PrintHeading{"today", "", 9});
        frame = {};
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Box && op.x2 - op.x1 == 9468 && op.y2 - op.y1 == 3000)
                frame = {true, op.x1, op.y1};
    }
    RecordingPrintDevice printer;
    struct Frame {
        bool found = false;
        double left = 0, top = 0;
    } frame;
};

TEST_F(BankrollPrintoutUnitsTest, ThePlotIsClampedToUnits0To299) {
    // Rolls 1 to 4: in range, far above, in range, far below the 300 units under 1150.
    Session({1000, 5000, 1000, -9000});
    Print(0);
    ASSERT_TRUE(frame.found) << "the graph's frame";
    const double top = frame.top;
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
    Session({1010, 1020, 1030, 1040, 1050});
    gs().InvestedBankroll(1) = Money::FromWhole(1025);
    const struct {
        int style;
        std::vector<int> rolls;
    } cases[] = {{0, {1, 2, 3, 4, 5}}, {1, {2, 4}}, {2, {1, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        Print(c.style);
        ASSERT_TRUE(frame.found);
        std::vector<int> strokes;
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Fill && op.x1 == op.x2)
                strokes.push_back(static_cast<int>((op.x1 - frame.left) / 18));
        EXPECT_EQ(strokes, c.rolls);
    }
}

}  // namespace
}  // namespace kv
