// The advantage printout on a recording printer: the heading, the source line, the ten
// columns of every bet, colour on and off, and the print command's confirmation and
// failure.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "config_fixture.h"

#include "config/configure_actions.h"
#include "config/configure_print.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "rules/advantage_printout.h"
#include "runtime/date_text.h"

namespace kv::test {
namespace {

class AdvantagePrintoutTest : public RecordingPrinterGame {
public:
    void SetUp() override {
        RecordingPrinterGame::SetUp();
        gs().ConfigureTab = kTabAdvantage;
    }
    // Texts printed at 6 points (the rows).
    std::vector<const PrintOp*> RowTexts() const {
        std::vector<const PrintOp*> rows;
        for (const PrintOp& op : device->Ops())
            if (op.kind == PrintOp::Kind::Text && op.font.size == 6 && !op.text.empty()) rows.push_back(&op);
        return rows;
    }
};

TEST_F(AdvantagePrintoutTest, OnePageWithEveryRowAndTenColumns) {
    Reply(6);
    PrintAdvPayClick();
    EXPECT_EQ(device->DocumentsEnded(), 1);
    EXPECT_EQ(device->PagesOfLastDocument(), 1);
    ASSERT_NE(device->FindText("Kestrova Advantage"), nullptr);
    EXPECT_NE(device->FindText("Game file:  untitled"), nullptr);
    EXPECT_NE(device->FindText("Figured using true probabilities"), nullptr);
    EXPECT_NE(device->FindText("Sim roll rate/hour:  120.0"), nullptr);
    EXPECT_NE(device->FindText("These columns given in percent"), nullptr);
    // 93 lines of a label and ten values, the note besides.
    const auto rows = RowTexts();
    ASSERT_EQ(rows.size(), 93u * 11u + 1u);
    std::set<double> lineTops, valueLefts;
    for (std::size_t i = 0; i < 93u * 11u; ++i) {
        lineTops.insert(rows[i]->y1);
        if (i % 11 != 0) valueLefts.insert(rows[i]->x1);
    }
    EXPECT_EQ(lineTops.size(), 93u);
    EXPECT_EQ(valueLefts.size(), 10u);
    EXPECT_EQ(rows[0]->text, "Lay 4");
    EXPECT_EQ(rows[92 * 11]->text, "Fire");
    EXPECT_EQ(screen->Pointers(), (std::vector<MousePointer>{MousePointer::Hourglass, MousePointer::Default}));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].helpId, 130);
}

TEST_F(AdvantagePrintoutTest, ColourOnAndOff) {
    PrintAdvantageTable(*device);
    std::set<std::uint32_t> colours;
    for (const PrintOp* op : RowTexts()) colours.insert(op->pen.color);
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0, 0xFF0000, 0x0000FF}));
    bool band = false;
    for (const PrintOp& op : device->Ops()) band |= op.kind == PrintOp::Kind::Fill && op.pen.color == 0xFF0000;
    EXPECT_TRUE(band);
    EXPECT_EQ(device->FindText("Bet")->pen.color, 0xFFFFFFu);

    device->ClearOps();
    gs().PrintPositiveColor = gs().PrintNegativeColor = gs().PrintHighlightColor = 0;
    PrintAdvantageTable(*device);
    for (const PrintOp& op : device->Ops()) {
        EXPECT_NE(op.kind, PrintOp::Kind::Fill);
        if (op.kind == PrintOp::Kind::Text) { EXPECT_EQ(op.pen.color, 0u) << op.text; }
    }
}

TEST_F(AdvantagePrintoutTest, SourceLineOfALoadedTable) {
    gs().ProbMatrixActive = -1;
    gs().ProbFileName = "";
    gs().GameFileName = "/home/me/games/high roller.crp";
    gs().RollsPerHour = Cash(97.1234);
    PrintAdvantageTable(*device);
    EXPECT_NE(device->FindText("Probability file:  untitled"), nullptr);
    EXPECT_NE(device->FindText("Game file:  high roller.crp"), nullptr);
    EXPECT_NE(device->FindText("Sim roll rate/hour:  97.1234"), nullptr);
}

TEST_F(AdvantagePrintoutTest, DecliningPrintsNothing) {
    Reply(7);
    PrintAdvPayClick();
    EXPECT_TRUE(device->Ops().empty());
    EXPECT_TRUE(screen->Pointers().empty());
}

TEST_F(AdvantagePrintoutTest, FailureShowsMessage36AndLeavesNoHalfPage) {
    device->FailNextDocument();
    Reply(6);
    PrintAdvPayClick();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "An error has occurred which prevents printing.");
    EXPECT_EQ(shown[1].title, "Error");
    EXPECT_EQ(shown[1].options, 0x201);
    EXPECT_EQ(shown[1].helpId, 210);
    EXPECT_NE(LastErrorText().find(" occurred at: frmConfigure mnuPrintAdvPay"), std::string::npos);
    EXPECT_FALSE(device->DocumentOpen());
    EXPECT_EQ(screen->Pointers().back(), MousePointer::Default);
    Reply(6);
    PrintAdvPayClick();  // the next printout starts clean
    EXPECT_EQ(device->DocumentsEnded(), 1);
}

TEST(ConfigurePrintHeadingTest, DateAndTimeOfTheHeading) {
    LocalDateTime when;
    when.year = 2026;
    when.month = 12;
    when.day = 7;
    when.hour = 9;
    when.minute = 5;
    when.second = 3;
    const std::string date = MediumDate(when);
    EXPECT_EQ(date.substr(0, 3), "07-");
    EXPECT_EQ(date.substr(date.size() - 3), "-26");
    EXPECT_GE(date.size(), 9u);  // a month name of at least three letters
    EXPECT_EQ(LongTime24(when), "09:05:03");
}

}  // namespace
}  // namespace kv::test
