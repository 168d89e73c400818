#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/bankroll_graph_saved.h"

namespace kv {
namespace {

Money Amount(double v) { return Money::FromDouble(v); }

using BankrollGraphSavedTest = test::FreshGame;

// Every whole-number choice as a new window takes it: the values a window can store pass
// as they are, the others only a damaged game file holds take their defaults, and the
// thickness and the reference positions go back corrected into the saved set.
TEST_F(BankrollGraphSavedTest, WholeNumberChoicesTakeTheirDefaultsWhenOutOfRange) {
    struct Value {
        std::int32_t saved;
        int taken;
    };
    struct Case {
        const char* what;
        std::int32_t GameState::*saved;
        int BankrollGraph::*member;
        bool correctedInTheSavedSet;
        std::vector<Value> values;
    };
    const Case cases[] = {
        {"seat", &GameState::LastBankrollPlayer, &BankrollGraph::GraphPlayer, false, {{6, 6}}},
        {"plot",
         &GameState::BankrollPlotType,
         &BankrollGraph::PlotType,
         false,
         {{0, 0}, {1, 1}, {2, 0}, {-1, 0}}},
        {"adjustment",
         &GameState::LastBRGraphAdjustType,
         &BankrollGraph::AdjustType,
         false,
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {-1, 3}}},
        {"style",
         &GameState::LastBRGraphStyle,
         &BankrollGraph::GraphStyle,
         false,
         {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {-1, 1}}},
        {"thickness",
         &GameState::LastBRGraphThickness,
         &BankrollGraph::PlotThickness,
         true,
         {{1, 1}, {2, 2}, {3, 3}, {5, 5}, {0, 1}, {4, 1}, {6, 1}}},
        {"line 1",
         &GameState::LastBRGraphRefRolls1,
         &BankrollGraph::RefRolls1,
         true,
         {{0, 0}, {524, 524}, {-1, 174}, {525, 174}}},
        {"line 2",
         &GameState::LastBRGraphRefRolls2,
         &BankrollGraph::RefRolls2,
         true,
         {{0, 0}, {524, 524}, {-1, 349}, {525, 349}}},
        // The average length is taken as it is (600 averages over 525 rolls).
        {"average",
         &GameState::LastBRGraphAverageRolls,
         &BankrollGraph::AverageRolls,
         false,
         {{600, 600}, {0, 0}}},
    };
    for (const Case& c : cases) {
        for (const Value& v : c.values) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(v.saved));
            ResetGameState();
            SetDefaults();
            GameState& g = gs();
            g.*c.saved = v.saved;
            BankrollGraph graph;
            GraphColours colours;
            bool autoPrint = false;
            TakeSavedGraph(graph, colours, autoPrint);
            EXPECT_EQ(graph.*c.member, v.taken);
            EXPECT_EQ(g.*c.saved, c.correctedInTheSavedSet ? v.taken : v.saved);
        }
    }
}

// The scales and the top: a scale or base scale off the 1-2-4 series (or zero, or below
// it) becomes 1; the top is taken as it is.
TEST_F(BankrollGraphSavedTest, ScalesOffTheSeriesBecomeOne) {
    struct Case {
        double scale, base, top;
        double takenScale, takenBase;
    };
    const Case cases[] = {
        {0.02, 100000, -123.45, 0.02, 100000},
        {4, 0.4, 1e9, 4, 0.4},
        {3, 2, 150, 1, 2},
        {2, 3, 150, 2, 1},
        {0, -1, 0, 1, 1},
        {0.01, 200000, 50, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " / " + std::to_string(c.base));
        GameState& g = gs();
        g.LastBRGraphScale = Amount(c.scale);
        g.LastBRGraphBaseScale = Amount(c.base);
        g.LastBRGraphTop = Amount(c.top);
        BankrollGraph graph;
        GraphColours colours;
        bool autoPrint = false;
        TakeSavedGraph(graph, colours, autoPrint);
        EXPECT_EQ(graph.GraphScale, Amount(c.takenScale));
        EXPECT_EQ(graph.BaseScale, Amount(c.takenBase));
        EXPECT_EQ(graph.GraphTop, Amount(c.top));
    }
}

// The switches: any value other than 0 in the game file is on.
TEST_F(BankrollGraphSavedTest, EverySwitchIsOnForAnyValueButZero) {
    struct Case {
        const char* what;
        Flag GameState::*saved;
        bool BankrollGraph::*member;  // null: automatic printing
    };
    const Case cases[] = {
        {"grid lines", &GameState::LastBRGraphGridLines, &BankrollGraph::ShowGridLines},
        {"average", &GameState::LastBRGraphShowAverage, &BankrollGraph::ShowAverage},
        {"reference lines", &GameState::LastBRGraphRefLines, &BankrollGraph::ShowRefLines},
        {"auto-print", &GameState::BankrollAutoPrint, nullptr},
    };
    for (const Case& c : cases) {
        for (const Flag value : {-1, 0, 1}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(value));
            GameState& g = gs();
            g.LastBRGraphGridLines = g.LastBRGraphShowAverage = g.LastBRGraphRefLines = 0;
            g.BankrollAutoPrint = 0;
            g.*c.saved = value;
            BankrollGraph graph;
            graph.ShowGridLines = graph.ShowAverage = false;
            GraphColours colours;
            bool autoPrint = false;
            TakeSavedGraph(graph, colours, autoPrint);
            const bool taken = c.member ? graph.*c.member : autoPrint;
            EXPECT_EQ(taken, value != 0);
        }
    }
}

// A window's choices go back into the saved set field by field: switches as -1 and 0, the
// reference positions where the pickers stand, not where the graph last read them; a new
// window then takes them all again.
TEST_F(BankrollGraphSavedTest, AWindowsChoicesGoBackAndANewWindowTakesThem) {
    BankrollGraph b{.GraphPlayer = 4,
                    .PlotType = 1,
                    .AdjustType = 2,
                    .GraphStyle = 0,
                    .PlotThickness = 5,
                    .ShowGridLines = false,
                    .ShowRefLines = true,
                    .ShowAverage = false,
                    .AverageRolls = 77,
                    .GraphScale = Amount(40),
                    .BaseScale = Amount(0.2),
                    .GraphTop = Amount(-350),
                    .RefRolls1 = 11,
                    .RefRolls2 = 22};
    const GraphColours colours{0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};
    SaveGraph(b, colours, true, 33, 444);
    const GameState& g = gs();
    EXPECT_EQ(std::tie(g.LastBankrollPlayer, g.BankrollPlotType, g.LastBRGraphAdjustType,
                       g.LastBRGraphStyle, g.LastBRGraphThickness, g.LastBRGraphAverageRolls),
              std::make_tuple(4, 1, 2, 0, 5, 77));
    EXPECT_EQ(std::tie(g.LastBRGraphScale, g.LastBRGraphBaseScale, g.LastBRGraphTop),
              std::make_tuple(Amount(40), Amount(0.2), Amount(-350)));
    EXPECT_EQ(std::tie(g.BankrollAutoPrint, g.LastBRGraphGridLines, g.LastBRGraphRefLines,
                       g.LastBRGraphShowAverage),
              std::make_tuple(-1, 0, -1, 0));
    EXPECT_EQ(std::tie(g.LastBRGraphRefRolls1, g.LastBRGraphRefRolls2), std::make_tuple(33, 444));
    EXPECT_EQ(std::tie(g.LastBRGbackColor, g.LastBRGplotColor, g.LastRefColor1, g.LastRefColor2,
                       g.LastRefColor3, g.LastRefColor4),
              std::make_tuple(0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112));

    BankrollGraph t;
    GraphColours c;
    bool autoPrint = false;
    TakeSavedGraph(t, c, autoPrint);
    EXPECT_EQ(std::tie(t.GraphPlayer, t.PlotType, t.AdjustType, t.GraphStyle, t.PlotThickness,
                       t.AverageRolls, t.RefRolls1, t.RefRolls2),
              std::make_tuple(4, 1, 2, 0, 5, 77, 33, 444));
    EXPECT_EQ(std::tie(t.GraphScale, t.BaseScale, t.GraphTop),
              std::make_tuple(Amount(40), Amount(0.2), Amount(-350)));
    EXPECT_EQ(std::tie(autoPrint, t.ShowGridLines, t.ShowRefLines, t.ShowAverage),
              std::make_tuple(true, false, true, false));
    EXPECT_EQ(std::tie(c.back, c.plot, c.ref1, c.ref2, c.ref3, c.ref4),
              std::make_tuple(0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112));

    // The switches the other way round.
    b.ShowGridLines = true;
    b.ShowRefLines = false;
    b.ShowAverage = true;
    SaveGraph(b, colours, false, 0, 0);
    EXPECT_EQ(std::tie(g.BankrollAutoPrint, g.LastBRGraphGridLines, g.LastBRGraphRefLines,
                       g.LastBRGraphShowAverage),
              std::make_tuple(0, -1, 0, -1));
}

// The throttle at a load: 0 to 12 as it is, anything else 0, in the game state too.
TEST_F(BankrollGraphSavedTest, AThrottleOutOfRangeIsZero) {
    struct Case {
        std::int32_t saved, taken;
    };
    for (const Case c : {Case{0, 0}, Case{7, 7}, Case{12, 12}, Case{13, 0}, Case{-1, 0}}) {
        gs().RollThrottle = c.saved;
        EXPECT_EQ(ThrottleAtLoad(), c.taken) << c.saved;
        EXPECT_EQ(gs().RollThrottle, c.taken) << c.saved;
    }
}

// The auto-bet messages during Hyper-Drive are notice flag 16: on adds it, off keeps only
// the four notices below it.
TEST_F(BankrollGraphSavedTest, HyperDriveScriptMessagesAreNoticeSixteen) {
    struct Case {
        std::int32_t before;
        bool on;
        std::int32_t after;
    };
    const Case cases[] = {{0, true, 16},  {15, true, 31}, {16, true, 16}, {31, false, 15},
                          {16, false, 0}, {24, false, 8}, {7, false, 7}};
    for (const Case& c : cases) {
        gs().NotifyFlags = c.before;
        ShowHyperDriveScriptMessages(c.on);
        EXPECT_EQ(gs().NotifyFlags, c.after) << c.before << (c.on ? " on" : " off");
        EXPECT_EQ(HyperDriveScriptMessagesShown(), c.on) << c.before;
    }
    gs().NotifyFlags = 15;
    EXPECT_FALSE(HyperDriveScriptMessagesShown());
}

}  // namespace
}  // namespace kv
