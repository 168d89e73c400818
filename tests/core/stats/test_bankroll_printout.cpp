#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/bankroll_printout.h"

namespace kv {
namespace {

constexpr std::uint32_t kPrintedBlack = 0, kPrintedBlue = 0xFF0000, kPrintedRed = 0x0000FF;

class BankrollPrintoutTest : public test::FreshGame {
public:
    RecordingPrintingPort* port = nullptr;
    void SetUp() override {
        FreshGame::SetUp();
        auto printing = std::make_unique<RecordingPrintingPort>();
        port = printing.get();
        ports().SetPrinting(std::move(printing));
        GameState& g = gs();
        g.PlayerNames(1) = "Ann";
        g.PrintPositiveColor = 9;
        g.PrintNegativeColor = 12;
        g.RollsPerHour = Money::FromWhole(120);
    }
    void TearDown() override {
        ports().SetPrinting(nullptr);
        FreshGame::TearDown();
    }
    // `rolls` rolls of seat 1, the bankroll after roll r being 1000 + r.
    static void Rolls(int rolls) {
        GameState& g = gs();
        g.RollEventCounts(18, 0) = rolls;
        g.BRHistoryPos = rolls;
        for (int s = 1; s <= rolls; ++s) g.BRHistory(1, s) = Money::FromWhole(1000 + s);
    }
    static BankrollGraph Graph() {
        BankrollGraph graph;
        graph.GraphPlayer = 1;
        graph.ShowRefLines = true;
        graph.ShowAverage = false;
        graph.GraphScale = Money::FromWhole(1);
        graph.GraphTop = Money::FromWhole(1150);
        return graph;
    }
    RecordingPrintDevice& Printer() { return port->Device(); }
    const PrintOp* Text(const std::string& text) { return Printer().FindText(text); }
    std::string TextStartingWith(const std::string& start) {
        for (const PrintOp& op : Printer().Ops())
            if (op.kind == PrintOp::Kind::Text && op.text.rfind(start, 0) == 0) return op.text;
        return {};
    }
};

// The figures line: captions black, each amount in its sign's colour, and the rolls line
// after them black again, even after a negative low.
TEST_F(BankrollPrintoutTest, TheFiguresPrintInTheirSignColours) {
    GameState& g = gs();
    Rolls(10);
    g.HighBankroll(1 + 18) = Money::FromWhole(1300);
    g.Bankroll(1) = Money::FromWhole(1010);
    g.LowBankroll(1 + 18) = Money::FromWhole(-25);
    PrintGraphBlock(Printer(), Graph(), false, PrintHeading{"today", "", 9});
    const struct {
        const char* text;
        std::uint32_t colour;
        // clang-format off
    } cases[] = {{"High:  ", kPrintedBlack},   {"1,300.", kPrintedBlue},   {"  Current:  ", kPrintedBlack},
                 {"1,010.", kPrintedBlue},      {"  Low:  ", kPrintedBlack}, {"-25.", kPrintedRed},
                 {"10 rolls @ 120 rolls/hr = ", kPrintedBlack}};
    // clang-format on
    for (const auto& c : cases) {
        const PrintOp* op = Text(c.text);
        if (op == nullptr) op = Text(TextStartingWith(c.text));
        ASSERT_NE(op, nullptr) << c.text;
        EXPECT_EQ(op->pen.color, c.colour) << c.text;
    }
}

// A reference line whose roll has not been made prints no value; the bankroll difference
// needs both values.
TEST_F(BankrollPrintoutTest, ReferenceValuesOnlyForRollsMade) {
    const struct {
        int ref1, ref2;
        bool value1, value2;
    } cases[] = {
        {9, 19, true, true}, {9, 30, true, false}, {30, 9, false, true}, {30, 40, false, false}};
    Rolls(25);
    for (const auto& c : cases) {
        BankrollGraph graph = Graph();
        graph.RefRolls1 = c.ref1;
        graph.RefRolls2 = c.ref2;
        Printer().ClearOps();
        PrintGraphBlock(Printer(), graph, false, PrintHeading{"today", "", 9});
        // Position p of the page reads the bankroll after roll p + 1.
        EXPECT_EQ(Text(std::to_string(1000 + c.ref1 + 1).insert(1, ",")) != nullptr, c.value1)
            << c.ref1 << " " << c.ref2;
        EXPECT_EQ(Text(std::to_string(1000 + c.ref2 + 1).insert(1, ",")) != nullptr, c.value2)
            << c.ref1 << " " << c.ref2;
        const std::string line = TextStartingWith("Reference line differences:");
        const std::string rolls =
            "Reference line differences:  Rolls:  " + std::to_string(std::abs(c.ref1 - c.ref2)) +
            "    ";
        EXPECT_EQ(line, c.value1 && c.value2 ? rolls + "Bankroll:  10" : rolls)
            << c.ref1 << " " << c.ref2;
    }
}

// Blocks gather on the page until it holds GraphsPerPage of them; then it is sent. The end
// of a print job sends a page left open and starts the count again.
TEST_F(BankrollPrintoutTest, APageIsSentWhenItHoldsItsBlocks) {
    GameState& g = gs();
    Rolls(10);
    for (int perPage : {1, 2, 3}) {
        g.GraphsPerPage = perPage;
        g.GraphsOnPage = 0;
        const int before = Printer().DocumentsEnded();
        BankrollGraph graph = Graph();
        for (int block = 1; block <= perPage; ++block) {
            EXPECT_EQ(Printer().DocumentsEnded(), before) << perPage << " " << block;
            PrintGraph(graph, false);
            EXPECT_EQ(g.GraphsOnPage, block == perPage ? 0 : block) << perPage << " " << block;
        }
        EXPECT_EQ(Printer().DocumentsEnded(), before + 1) << perPage;
        EXPECT_EQ(g.LastAutoPrintRoll, 10);
    }
    g.GraphsPerPage = 3;
    BankrollGraph graph = Graph();
    PrintGraph(graph, false);
    EXPECT_EQ(g.GraphsOnPage, 1);
    const int before = Printer().DocumentsEnded();
    EndPrintJob();
    EXPECT_EQ(Printer().DocumentsEnded(), before + 1);
    EXPECT_EQ(g.GraphsOnPage, 0);
}

// A printer failure is recorded and leaves the graph's scale alone.
TEST_F(BankrollPrintoutTest, APrinterFailureKeepsTheScale) {
    GameState& g = gs();
    Rolls(10);
    g.GraphsPerPage = 2;
    BankrollGraph graph = Graph();
    graph.GraphScale = Money::FromWhole(4);
    Printer().FailNextDocument();
    PrintGraph(graph, false);
    EXPECT_EQ(graph.GraphScale, Money::FromWhole(4));
    EXPECT_NE(LastErrorText().find("occurred at: Print Bankroll Graph"), std::string::npos);
}

}  // namespace
}  // namespace kv
