// The advantage printout on a recording printer: the heading, the source line, the ten
// columns of every bet, colour on and off, and the print command's confirmation and
// failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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
            if (op.kind == PrintOp::Kind::Text && op.font.size == 6 && !op.text.empty())
                rows.push_back(&op);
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
    EXPECT_EQ(screen->Pointers(),
              (std::vector<MousePointer>{MousePointer::Hourglass, MousePointer::Default}));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].helpId, 130);
}

TEST_F(AdvantagePrintoutTest, ColourOnAndOff) {
    PrintAdvantageTable(*device);
    std::set<std::uint32_t> colours;
    for (const PrintOp* op : RowTexts()) colours.insert(op->pen.color);
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0, 0xFF0000, 0x0000FF}));
    bool band = false;
    for (const PrintOp& op : device->Ops())
        band |= op.kind == PrintOp::Kind::Fill && op.pen.color == 0xFF0000;
    EXPECT_TRUE(band);
    EXPECT_EQ(device->FindText("Bet")->pen.color, 0xFFFFFFu);

    device->ClearOps();
    gs().PrintPositiveColor = gs().PrintNegativeColor = gs().PrintHighlightColor = 0;
    PrintAdvantageTable(*device);
    for (const PrintOp& op : device->Ops()) {
        EXPECT_NE(op.kind, PrintOp::Kind::Fill);
        if (op.kind == PrintOp::Kind::Text) {
            EXPECT_EQ(op.pen.color, 0u) << op.text;
        }
    }
}

// Each value takes its colour from the print colour settings as they stand: a negative
// colour with no positive one prints the negative figures in it and the rest black.
TEST_F(AdvantagePrintoutTest, ValueColoursFollowEachSetting) {
    gs().PrintPositiveColor = 0;
    gs().PrintNegativeColor = 12;
    PrintAdvantageTable(*device);
    std::set<std::uint32_t> colours;
    for (const PrintOp* op : RowTexts()) {
        colours.insert(op->pen.color);
        if (op->pen.color == 0x0000FF) {
            EXPECT_EQ(op->text[0], '-');
        }
    }
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0, 0x0000FF}));
    for (const PrintOp& op : device->Ops()) EXPECT_NE(op.kind, PrintOp::Kind::Fill);
}

// Both StDev figures take the colour of the StDev per roll. Place 6 paid as a loss of 1
// for 1: each decision loses 1, so the StDev per decision is 0, while a roll loses with
// chance 11/36 and the StDev per roll is sqrt(11/36 x 25/36) = 0.460642.
TEST_F(AdvantagePrintoutTest, BothStDevColumnsTakeTheColourOfTheStDevPerRoll) {
    gs().Payoffs(WonAmount, 33) = Money::FromWhole(-1);
    gs().Payoffs(StakeAmount, 33) = Money::FromWhole(1);
    PrintAdvantageTable(*device);
    const double c = std::nearbyint((device->ScaleWidth() - 200 - 1700 - 600) / 9);
    const PrintOp* label = device->FindText("Place 6");
    ASSERT_NE(label, nullptr);
    std::map<double, const PrintOp*> line;
    for (const PrintOp* op : RowTexts())
        if (op->y1 == label->y1 && op != label) line[op->x1] = op;
    for (const auto& [column, text] : {std::pair{1, "46.06"}, std::pair{3, "0.00"}}) {
        SCOPED_TRACE(column);
        ASSERT_EQ(line.count(1700 + column * c), 1u);
        EXPECT_EQ(line[1700 + column * c]->text, text);
        EXPECT_EQ(line[1700 + column * c]->pen.color, 0xFF0000u);
    }
}

// The printout's Time/Dec keeps a second decimal of the seconds when it is not zero: at
// 3,600 rolls an hour a decision of 3.27 rolls (Place 6) takes 3.27 seconds, one of 3.6
// rolls (Place 5) 3.6 seconds.
TEST_F(AdvantagePrintoutTest, TimePerDecisionKeepsASecondDecimalOfTheSeconds) {
    gs().RollsPerHour = Money::FromWhole(3600);
    PrintAdvantageTable(*device);
    const double c = std::nearbyint((device->ScaleWidth() - 200 - 1700 - 600) / 9);
    for (const auto& [bet, text] :
         {std::pair{"Place 6", "0:00:03.27"}, std::pair{"Place 5", "0:00:03.6"}}) {
        SCOPED_TRACE(bet);
        const PrintOp* label = device->FindText(bet);
        ASSERT_NE(label, nullptr);
        const PrintOp* time = nullptr;
        for (const PrintOp* op : RowTexts())
            if (op->y1 == label->y1 && op->x1 == 1700 + 9 * c) time = op;
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->text, text);
    }
}

// Every position the printout gives: the heads in their band, the label and the ten
// values of a row, the band, the frame and the boxed note.
TEST_F(AdvantagePrintoutTest, PositionsOfHeadsValuesAndBoxes) {
    PrintAdvantageTable(*device);
    const double w = device->ScaleWidth();
    const double c = std::nearbyint((w - 200 - 1700 - 600) / 9);
    const PrintOp* bet = device->FindText("Bet");
    ASSERT_NE(bet, nullptr);
    const double y0 = bet->y1;
    const std::pair<const char*, double> heads[] = {{"Bet", 200},
                                                    {"EV/Roll", 1650},
                                                    {"StDev/Roll", c + 1600},
                                                    {"EV/Dec", 2 * c + 1650},
                                                    {"StDev/Dec", 3 * c + 1600},
                                                    {"EV/Hour", 4 * c + 1600},
                                                    {"Rolls/Dec", 5 * c + 1600},
                                                    {"Dec/Roll", 6 * c + 1600},
                                                    {"Dec/Hour", 7 * c + 1600},
                                                    {"Dec/Min", 8 * c + 1600},
                                                    {"Time/Dec", 9 * c + 1600}};
    for (const auto& [head, x] : heads) {
        const PrintOp* op = device->FindText(head);
        ASSERT_NE(op, nullptr) << head;
        EXPECT_EQ(op->x1, x) << head;
        EXPECT_EQ(op->y1, y0) << head;
        EXPECT_EQ(op->font.size, 8) << head;
        EXPECT_EQ(op->pen.color, 0xFFFFFFu) << head;
    }
    // Place 6 at 7 to 6 with true dice, 120 rolls an hour: the label at 2M, then the
    // values at 1700 + k x C, each in the colour of its sign.
    const PrintOp* label = device->FindText("Place 6");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, 200);
    const std::pair<const char*, std::uint32_t> values[10] = {
        {"-0.46", 0x0000FF},  {"59.64", 0xFF0000},    {"-1.52", 0x0000FF}, {"107.88", 0xFF0000},
        {"-55.56", 0x0000FF}, {"3.27", 0xFF0000},     {"0.31", 0xFF0000},  {"36.70", 0xFF0000},
        {"0.61", 0xFF0000},   {"0:01:38.1", 0xFF0000}};
    std::map<double, const PrintOp*> line;
    for (const PrintOp* op : RowTexts())
        if (op->y1 == label->y1 && op != label) line[op->x1] = op;
    ASSERT_EQ(line.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(line.count(1700 + k * c), 1u);
        EXPECT_EQ(line[1700 + k * c]->text, values[k].first);
        EXPECT_EQ(line[1700 + k * c]->pen.color, values[k].second);
    }
    // The band from (M, y0) to (W - M, y1), filled blue and outlined black; the frame of
    // the rows from their top to the line under the last; the note boxed under the five
    // percentage columns, centred on 1700 + 2.5 C.
    std::vector<const PrintOp*> fills, boxes;
    for (const PrintOp& op : device->Ops()) {
        if (op.kind == PrintOp::Kind::Fill) fills.push_back(&op);
        if (op.kind == PrintOp::Kind::Box) boxes.push_back(&op);
    }
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(boxes.size(), 3u);
    const double y1 = fills[0]->y2;
    EXPECT_GT(y1, y0);
    for (const PrintOp* band : {fills[0], boxes[0]}) {
        EXPECT_EQ(band->x1, 100);
        EXPECT_EQ(band->y1, y0);
        EXPECT_EQ(band->x2, w - 100);
        EXPECT_EQ(band->y2, y1);
    }
    EXPECT_EQ(fills[0]->pen.color, 0xFF0000u);
    const PrintOp* first = device->FindText("Lay 4");
    const PrintOp* note = device->FindText("These columns given in percent");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(first->y1, y1);
    const PrintOp* frame = boxes[1];
    EXPECT_EQ(frame->x1, 100);
    EXPECT_EQ(frame->y1, first->y1);
    EXPECT_EQ(frame->x2, w - 100);
    EXPECT_EQ(frame->y2, note->y1);
    device->SetFontSize(6);
    EXPECT_EQ(note->x1,
              1700 + 2.5 * c - std::trunc(std::nearbyint(device->TextWidth(note->text)) / 2));
    const PrintOp* noteBox = boxes[2];
    EXPECT_EQ(noteBox->x1, 1700);
    EXPECT_EQ(noteBox->y1, note->y1);
    EXPECT_EQ(noteBox->x2, 1700 + 5 * c);
    EXPECT_GT(noteBox->y2, note->y1);
    for (const PrintOp* box : boxes) EXPECT_EQ(box->pen.color, 0u);
    // The source line at M and the roll rate ending M before the right edge.
    const PrintOp* source = device->FindText("Figured using true probabilities");
    const PrintOp* rate = device->FindText("Sim roll rate/hour:  120.0");
    ASSERT_NE(source, nullptr);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(source->x1, 100);
    EXPECT_EQ(rate->y1, source->y1);
    device->SetFontSize(9);
    EXPECT_EQ(rate->x1, w - device->TextWidth(rate->text) - 100);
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

// The heading: any document still open is ended first; an empty line and the title at
// Arial 15, then the date and the game-file lines at 9; each line centred, x = (W - text
// width) rounded, halved and truncated.
TEST_F(AdvantagePrintoutTest, TheHeadingEndsAnOpenDocumentAndCentresEachLine) {
    device->Print("left over");
    PrintAdvantageTable(*device);
    EXPECT_EQ(device->DocumentsEnded(), 1);
    RecordingPrintDevice scratch;
    scratch.SetFontName("Arial");
    scratch.SetFontSize(15);
    scratch.PrintEmptyLine();
    const double titleTop = scratch.CurrentY();
    struct Line {
        const char* text;
        double size;
    } lines[] = {{"Kestrova Advantage", 15}, {"Game file:  untitled", 9}};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.text);
        const PrintOp* op = device->FindText(l.text);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->document, 2);
        EXPECT_EQ(op->font.name, "Arial");
        EXPECT_EQ(op->font.size, l.size);
        scratch.SetFontSize(l.size);
        EXPECT_EQ(op->x1,
                  std::trunc(std::nearbyint(device->ScaleWidth() - scratch.TextWidth(l.text)) / 2));
    }
    EXPECT_EQ(device->FindText("Kestrova Advantage")->y1, titleTop);
    // An empty line at 9 points separates the game-file line from the source line.
    RecordingPrintDevice lines9;
    lines9.SetFontName("Arial");
    lines9.SetFontSize(9);
    lines9.PrintEmptyLine();
    const PrintOp* source = device->FindText("Figured using true probabilities");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->y1, device->FindText("Game file:  untitled")->y1 + 2 * lines9.CurrentY());
    // The date line lies between the two, at 9 points.
    const auto& ops = device->Ops();
    const auto title = std::find_if(
        ops.begin(), ops.end(), [](const PrintOp& o) { return o.text == "Kestrova Advantage"; });
    ASSERT_NE(title, ops.end());
    const auto date = std::find_if(title + 1, ops.end(), [](const PrintOp& o) {
        return o.kind == PrintOp::Kind::Text && !o.text.empty();
    });
    ASSERT_NE(date, ops.end());
    EXPECT_EQ(date->font.size, 9);
    scratch.SetFontSize(9);
    EXPECT_EQ(date->x1,
              std::trunc(std::nearbyint(device->ScaleWidth() - scratch.TextWidth(date->text)) / 2));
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
