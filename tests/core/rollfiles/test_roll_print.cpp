#include <gtest/gtest.h>

#include <algorithm>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "rollfiles/roll_print.h"
#include "rollfiles_fixture.h"
#include "state/game_state.h"

namespace kv {
namespace {

class RollPrintTest : public test::RollFilesGame {
public:
    RecordingPrintingPort* port = nullptr;
    void SetUp() override {
        RollFilesGame::SetUp();
        auto printing = std::make_unique<RecordingPrintingPort>();
        port = printing.get();
        ports().SetPrinting(std::move(printing));
    }
    void TearDown() override {
        ports().SetPrinting(nullptr);
        RollFilesGame::TearDown();
    }
    RecordingPrintDevice& Device() { return port->Device(); }
    bool Printed(const std::string& text) { return Device().FindText(text) != nullptr; }
};

TEST_F(RollPrintTest, RefusalsComeBeforeAnyJob) {
    PrintDiceRolls(10);
    EXPECT_EQ(shown.back().text, "There are no dice rolls to print.");
    EXPECT_EQ(shown.back().title, "Print Dice Rolls");
    OpenRolls(Rolls(5));
    gs().RollPrintTemplate = "Roll#";
    PrintDiceRolls(10);
    EXPECT_EQ(shown.back().text.substr(0, 30), "You must include one or more p");
    // No at "print all?" with nothing selected: nothing to print.
    gs().RollPrintTemplate = "Roll# (Die1.Die2) Total";
    Select(6, 6);
    Reply(7);
    PrintDiceRolls(10);
    EXPECT_EQ(shown.back().text, "There are no dice rolls to print.");
    // A line wider than the page leaves no column: text 10 and no job.
    gs().RollPrintTemplate = std::string(60, 'W') + "Total";
    Reply(6);
    PrintDiceRolls(20);
    EXPECT_EQ(shown.back().text, "An error has occurred which prevents printing.");
    EXPECT_EQ(shown.back().title, "Error");
    EXPECT_NE(LastErrorText().find("occurred at: Dice Roll File Print"), std::string::npos);
    EXPECT_TRUE(Device().Ops().empty());
}

TEST_F(RollPrintTest, SelectedRollsRenumberedWithPagesAndHighlights) {
    std::vector<std::uint8_t> rolls = Rolls(20);
    rolls[9] = DiceRollByte(3, 4);
    OpenRolls(rolls);
    GameState& g = gs();
    g.RollHiLite(3, 4) = -1;
    g.PrintPositiveColor = 9;
    Select(12, 8);
    Reply(7);  // not all: the selection 8 to 12
    Reply(6);  // renumber from 1
    Reply(6);  // ready to print
    PrintDiceRolls(10);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[shown.size() - 1].text.substr(0, 33), "Number of rolls to be printed: 5\r");
    EXPECT_NE(shown.back().text.find(" 1 page(s)."), std::string::npos);
    EXPECT_EQ(Device().DocumentsEnded(), 1);
    EXPECT_TRUE(Printed("Kestrova Dice Roll File"));
    EXPECT_TRUE(Printed("Roll file:  rolls.rol"));
    for (const char* n : {"1", "2", "3", "4", "5"}) EXPECT_TRUE(Printed(n)) << n;
    EXPECT_FALSE(Printed("12"));
    // Roll 10 (renumbered 3) is highlighted: its total prints red in the basic style, its
    // number grey; the other rolls print black.
    auto colourOf = [this](const std::string& text) {
        std::vector<std::uint32_t> colours;
        for (const PrintOp& op : Device().Ops())
            if (op.kind == PrintOp::Kind::Text && op.text == text) colours.push_back(op.pen.color);
        return colours;
    };
    const auto threes = colourOf("3");
    EXPECT_NE(std::find(threes.begin(), threes.end(), 0x808080u), threes.end());
    const auto sevens = colourOf("7");
    EXPECT_NE(std::find(sevens.begin(), sevens.end(), 0x0000FFu), sevens.end());
    const auto opens = colourOf("(");
    EXPECT_EQ(std::count(opens.begin(), opens.end(), 0x0000FFu), 1);
    EXPECT_EQ(std::count(opens.begin(), opens.end(), 0u), 4);
}

TEST_F(RollPrintTest, ManyRollsRunIntoColumnsAndPages) {
    OpenRolls(Rolls(3000));
    Reply(6);  // all rolls: no renumber question
    Reply(6);
    PrintDiceRolls(6);
    EXPECT_GE(Device().PagesOfLastDocument(), 2);
    // The first page's lines run down from below the header, not along the bottom.
    const auto firstPage = Device().TextsOnPage(1);
    const auto lines = std::count_if(firstPage.begin(), firstPage.end(), [](const PrintOp* op) {
        return op->text == "(" && op->y1 < 2000;
    });
    EXPECT_GT(lines, 0);
    bool pageTwo = false;
    for (const PrintOp* op : Device().TextsOnPage(2)) pageTwo = pageTwo || op->text == "2";
    EXPECT_TRUE(pageTwo);
    const RollPrintLayout layout = MeasureRollPrint(Device(), gs().RollPrintTemplate, 6);
    EXPECT_GT(layout.columns, 1);
    EXPECT_EQ(RollPrintPages(1, layout), 1);
    EXPECT_EQ(RollPrintPages(layout.RollsPerPage() + 1, layout), 2);
    EXPECT_EQ(ClampRollPrintFontSize(3), 6);
    EXPECT_EQ(ClampRollPrintFontSize(30), 20);
}

}  // namespace
}  // namespace kv
