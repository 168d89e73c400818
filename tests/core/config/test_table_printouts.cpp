// The payoff and probability printouts on a recording printer: rows per column, number
// forms, colours on and off, the cell counts of the combination columns and the mode
// line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// Prints the payoff and probability tables to a device that records its drawing operations, then
// checks the record by font size, position, text and colour. The payoff sheet has its rows at size
// 6 and its heads at size 8; the probability sheet uses 10 for combinations and values, 12 for
// totals and dice, and 9 for the caption, so a size picks out one kind of text. Positions are
// compared exactly, from a left edge computed from the page width. The record grows with each
// printout, so a test that prints twice clears it in between.
class TablePrintoutsTest : public RecordingPrinterGame {
public:
    void SetUp() override {
        RecordingPrinterGame::SetUp();
        // On the recorded pens 9 appears as 0xFF0000 (blue), 12 as 0x0000FF (red) and 13 as
        // 0xFF00FF, with red in the low byte. Setting a colour to 0 prints in black instead.
        gs().PrintPositiveColor = 9;
        gs().PrintNegativeColor = 12;
        gs().PrintHighlightColor = 13;
    }
    // Collects the texts of one font size in the order they were printed. The pointers refer to
    // the device's own record, so they must not be used after ClearOps.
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
    // Columns are 3000 wide with a margin of 100 at the page edges; the middle one starts half its
    // width left of the centre. On a page 12000 wide the left edges are 100, 4500 and 8900.
    // Rounding to whole units lets the comparisons below be exact.
    const double lefts[3] = {100, std::nearbyint(w / 2 - 1500), std::nearbyint(w - 3100)};
    int labels[3] = {0, 0, 0};
    std::set<double> firstTops;
    for (const PrintOp* op : TextsAt(6)) {
        for (int c = 0; c < 3; ++c) {
            // Labels stand 100 inside the column's left edge, so a match on x1 counts rows and
            // leaves the payoff cells out.
            if (op->x1 == lefts[c] + 100) {
                // The first label met in a column gives its top; three equal tops collapse to one
                // entry in the set.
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
    // The title starts 100 inside its column, so 2900 further right is the column's right edge.
    for (const PrintOp* op : TextsAt(6))
        if (op->y1 == title->y1 && op->x1 > title->x1 && op->x1 < title->x1 + 2900 &&
            !op->text.empty())
            ++onLine;
    EXPECT_EQ(onLine, 0);
}

TEST_F(TablePrintoutsTest, NumberFormsAndColours) {
    GameState& g = gs();
    // The bet columns print a whole amount with a leading space and no separator, the field column
    // prints the same amount as 1,000.
    g.Payoffs(WonAmount, 31) = Money::FromWhole(1000);  // Place 4
    g.FieldPayoffs(WonAmount, 1) = Money::FromWhole(1000);
    // A fraction brings two decimals, while whole amounts print without any.
    g.FieldPayoffs(WonAmount, 2) = Money::FromDouble(1.5);
    // The amount won leaves out the stake, while the "for" form counts it in: 4 won on a stake of
    // 5 reads 4 + 5 = 9 for 5. The zero in ToForm selects that form.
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
    // An exact set: a stray colour fails, and so does one of the four that never appears.
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0, 0xFF0000, 0x0000FF, 0xFF00FF}));

    // Without this the coloured operations of the first printout would fail the checks for black
    // below.
    device->ClearOps();
    g.PrintPositiveColor = g.PrintNegativeColor = g.PrintHighlightColor = 0;
    PrintPayoffTables(*device);
    for (const PrintOp& op : device->Ops()) {
        EXPECT_NE(op.kind, PrintOp::Kind::Fill);
        if (op.kind == PrintOp::Kind::Text) {
            EXPECT_EQ(op.pen.color, 0u) << op.text;
        }
    }
}

// A payoff and its stake print in the positive colour above 0, the negative one below
// and black at 0; "to" is black. Field rows 1 to 3 carry the cases.
TEST_F(TablePrintoutsTest, PayoffAmountsColouredBySign) {
    GameState& g = gs();
    struct Case {
        const char* label;
        int won, stake;
        std::uint32_t wonColour, stakeColour;
    };
    constexpr std::uint32_t kBlue = 0xFF0000, kRed = 0x0000FF;
    // The last case mixes signs, a payoff of -1 with a stake of 2, which shows that the two cells
    // take their colours separately.
    const Case cases[] = {{"2    (1.1)", 3, 1, kBlue, kBlue},
                          {"3    (1.2) (2.1)", 0, 0, 0, 0},
                          {"4    (1.3) (3.1)", -1, 2, kRed, kBlue}};
    for (int r = 1; r <= 3; ++r) {
        g.FieldPayoffs(WonAmount, r) = Money::FromWhole(cases[r - 1].won);
        // A value of -1 selects the "to" form, where the stake is not added to the payoff.
        g.FieldPayoffs(ToForm, r) = Money::FromWhole(-1);
        g.FieldPayoffs(StakeAmount, r) = Money::FromWhole(cases[r - 1].stake);
    }
    PrintPayoffTables(*device);
    const double x = std::nearbyint(device->ScaleWidth() - 3100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Stays -1 if the label is not found, and the assertion then ends the test before the
        // cells are looked up on a line that does not exist.
        double y = -1;
        for (const PrintOp* op : TextsAt(6))
            if (op->x1 == x + 100 && op->text == c.label) y = op->y1;
        ASSERT_GE(y, 0);
        // Keyed by the left edge, so one comparison covers both the position and the colour of the
        // three cells. The label at x + 100 is excluded by the range.
        std::map<double, std::uint32_t> colours;
        for (const PrintOp* op : TextsAt(6))
            if (op->y1 == y && op->x1 > x + 100 && op->x1 < x + 3000)
                colours[op->x1] = op->pen.color;
        EXPECT_EQ(colours, (std::map<double, std::uint32_t>{
                               {x + 1500, c.wonColour}, {x + 2040, 0}, {x + 2500, c.stakeColour}}));
    }
}

TEST_F(TablePrintoutsTest, ProbabilityColumnsAndModeLine) {
    GameState& g = gs();
    SetFairProbabilities();
    // Mode 2 shows a probability multiplied by ProbRollsOutOf, mode 0 shows percentages.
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
            // Label boxes are 600 wide and end where the value box starts, so their middle lies
            // 300 left of it. A centred label begins between the box's left edge and that middle.
            const double centre = l + 2200 + (k - 1) * 1600 - 300;
            // Values are also printed at size 10; the test for three characters with a point in
            // second place lets "2.5" through and keeps "6.000" out.
            if (op->text.find('.') == 1 && op->text.size() == 3 && op->x1 > centre - 300 &&
                op->x1 < centre)
                ++boxes[k];
        }
    }
    // Column k holds the totals k + 1 to 13 - k, which makes 13 - 2k boxes: 11 for the first
    // column, 1 for the last, 36 together.
    EXPECT_EQ(boxes, (std::map<double, int>{{1, 11}, {2, 9}, {3, 7}, {4, 5}, {5, 3}, {6, 1}}));
    // A fair 7 comes from 6 of the 36 combinations, so out of 36 rolls it reads 6.000, with three
    // decimals.
    const PrintOp* seven = device->FindText("6.000");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->pen.color, 0xFF0000u);

    device->ClearOps();
    // Just the file name is printed, with the folder cut off.
    g.ProbFileName = "/some/folder/loaded.prb";
    g.ProbDisplayMode = 0;
    // The highlight colour keeps its 13, so the printout has to turn black on the other two
    // settings alone.
    g.PrintPositiveColor = g.PrintNegativeColor = 0;
    PrintProbabilityTable(*device, "36", "Free Form Dice");
    EXPECT_NE(device->FindText("Probability file:  loaded.prb"), nullptr);
    EXPECT_NE(device->FindText("Shown as percentages"), nullptr);
    for (const PrintOp& op : device->Ops()) {
        EXPECT_NE(op.kind, PrintOp::Kind::Fill);
        if (op.kind == PrintOp::Kind::Text) {
            EXPECT_EQ(op.pen.color, 0u) << op.text;
        }
    }
}

// Every position of the payoff printout: the three columns' head bands, heads, frames
// and the four cells of a row line, measured from each column's left edge.
TEST_F(TablePrintoutsTest, PayoffPositions) {
    for (bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "black");
        device->ClearOps();
        // Switching off the positive colour is enough to turn the head bands from fills into
        // boxes; the other two colours stay set.
        gs().PrintPositiveColor = colour ? 9 : 0;
        PrintPayoffTables(*device);
        const double w = device->ScaleWidth();
        const double lefts[3] = {100, std::nearbyint(w / 2 - 1500), std::nearbyint(w - 3000 - 100)};
        const char* heads[3] = {"Bet", "Bet", "Field"};
        // A row of each column: its label and what the three cells print.
        const std::array<const char*, 4> rows[3] = {{"Place 6", " 7", "to", " 6"},
                                                    {"      Comeout 7", " 2", "to", " 1"},
                                                    {"2    (1.1)", "2", "to", "1"}};
        std::vector<const PrintOp*> boxes, fills;
        for (const PrintOp& op : device->Ops()) {
            if (op.kind == PrintOp::Kind::Box) boxes.push_back(&op);
            if (op.kind == PrintOp::Kind::Fill) fills.push_back(&op);
        }
        // In colour a column gives one fill for the band and one box for the frame. In black the
        // band is a box too, which makes six boxes and no fills.
        const std::vector<const PrintOp*>& bands = colour ? fills : boxes;
        ASSERT_EQ(fills.size(), colour ? 3u : 0u);
        ASSERT_EQ(boxes.size(), colour ? 3u : 6u);
        double y0 = -1;
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(c + 1);
            const double x = lefts[c];
            // Black boxes alternate band and frame in print order, so column 2 (c = 1) has its
            // band at index 2 and its frame at index 3. Printing the frames in another order would
            // break this indexing.
            const PrintOp* band = bands[colour ? c : 2 * c];
            const PrintOp* frame = boxes[colour ? c : 2 * c + 1];
            if (c == 0) y0 = band->y1;
            EXPECT_EQ(band->x1, x);
            EXPECT_EQ(band->y1, y0);  // the three columns begin on the same line
            EXPECT_EQ(band->x2, x + 3000);
            EXPECT_EQ(frame->x1, x);
            EXPECT_EQ(frame->y1, y0);
            EXPECT_EQ(frame->x2, x + 3000);
            EXPECT_EQ(band->pen.color, colour ? 0xFF0000u : 0u);
            EXPECT_EQ(frame->pen.color, 0u);
            // The heads stand in the band, the rows below it down to the frame's bottom.
            std::map<double, std::string> headLine, rowLine;
            double rowY = -1, lastY = -1;
            for (const PrintOp* op : TextsAt(8))
                if (op->y1 == y0 && op->x1 >= x && op->x1 < x + 3000) headLine[op->x1] = op->text;
            for (const PrintOp* op : TextsAt(6)) {
                // Texts of the other two columns are skipped, so lastY is the top of the lowest
                // row in this column only.
                if (op->x1 < x || op->x1 >= x + 3000) continue;
                if (op->x1 == x + 100 && op->text == rows[c][0]) rowY = op->y1;
                lastY = std::max(lastY, op->y1);
            }
            EXPECT_EQ(headLine,
                      (std::map<double, std::string>{{x + 100, heads[c]}, {x + 1900, "Payoff"}}));
            ASSERT_GE(rowY, band->y2);
            for (const PrintOp* op : TextsAt(6))
                if (op->y1 == rowY && op->x1 >= x && op->x1 < x + 3000) rowLine[op->x1] = op->text;
            EXPECT_EQ(rowLine, (std::map<double, std::string>{{x + 100, rows[c][0]},
                                                              {x + 1500, rows[c][1]},
                                                              {x + 2040, rows[c][2]},
                                                              {x + 2500, rows[c][3]}}));
            // The frame must close below the top of the last row, yet within 300 of it, so neither
            // a cut-off row nor an overlong frame passes.
            EXPECT_GT(frame->y2, lastY);
            EXPECT_LT(frame->y2, lastY + 300);
        }
    }
}

// Every position of the probability printout: the total, combination and die boxes at
// their twips, the numbers and labels centred in them at their tops, the value texts
// 140 twips inside their boxes and the dice mode caption.
TEST_F(TablePrintoutsTest, ProbabilityPositions) {
    SetFairProbabilities();
    PrintProbabilityTable(*device, "36", "Percentage Dice");
    const double l = std::trunc((std::nearbyint(device->ScaleWidth()) - 11200) / 2);
    // Sets and maps keyed by the four corners allow a lookup by exact place; a box drawn twice
    // counts once.
    std::set<std::array<double, 4>> boxes;
    std::map<std::array<double, 4>, std::uint32_t> fills;
    for (const PrintOp& op : device->Ops()) {
        if (op.kind == PrintOp::Kind::Box) boxes.insert({op.x1, op.y1, op.x2, op.y2});
        if (op.kind == PrintOp::Kind::Fill) fills[{op.x1, op.y1, op.x2, op.y2}] = op.pen.color;
    }
    const PrintOp* two = nullptr;
    for (const PrintOp* op : TextsAt(12))
        if (op->text == "2" && two == nullptr) two = op;
    ASSERT_NE(two, nullptr);
    // The label of total 2 is the first "2" at size 12 and stands 41 below the top of its box.
    // Taking 41 off gives the top of the table, from which the other heights are measured.
    const double y0 = two->y1 - 41;
    // A text of `size` with its top at y: left at x, or centred on x.
    auto textAt = [this](const std::string& text, double size, double y) -> const PrintOp* {
        for (const PrintOp* op : TextsAt(size))
            if (op->text == text && op->y1 == y) return op;
        return nullptr;
    };
    // In colour the labels on blue are white, those on cyan black.
    auto centredOn = [this, &textAt](const std::string& text, double size, double y, double centre,
                                     std::uint32_t colour) {
        const PrintOp* op = textAt(text, size, y);
        ASSERT_NE(op, nullptr) << text;
        // The text width depends on the current font, so the size has to be set before measuring.
        // The left edge is then the centre minus half the width.
        device->SetFontSize(size);
        EXPECT_EQ(op->x1, centre - device->TextWidth(text) / 2) << text;
        EXPECT_EQ(op->pen.color, colour) << text;
    };
    // Checks that exactly one text starts at this place, whatever it says; the number forms are
    // tested elsewhere.
    auto valueAt = [this](double x, double y) {
        int found = 0;
        for (const PrintOp* op : TextsAt(10)) found += op->x1 == x && op->y1 == y ? 1 : 0;
        EXPECT_EQ(found, 1) << x << ", " << y;
    };
    // Boxes are 380 high. A fill of 0 means that no fill is checked; otherwise a fill of the same
    // rectangle must exist, since a missing one reads as 0 and differs from the colour asked for.
    auto box = [&](double x1, double y, double x2, std::uint32_t fill) {
        const std::array<double, 4> place{x1, y, x2, y + 380};
        EXPECT_EQ(boxes.count(place), 1u) << x1 << ", " << y;
        if (fill != 0) {
            EXPECT_EQ(fills[place], fill) << x1 << ", " << y;
        }
    };
    constexpr std::uint32_t kBlue = 0xFF0000, kCyan = 0xFFFF64,
                            kWhite = 0xFFFFFF;  // cyan RGB(100, 255, 255)
    for (int t = 2; t <= 12; ++t) {
        SCOPED_TRACE(t);
        // Rows follow at 420, which leaves 40 between boxes: total 2 stands at y0, total 7 at y0 +
        // 2100 and total 12 at y0 + 4200.
        const double y = y0 + (t - 2) * 420;
        box(l, y, l + 600, kBlue);
        box(l + 600, y, l + 1560, 0);
        centredOn(std::to_string(t), 12, y + 41, l + 290, kWhite);
        valueAt(l + 740, y + 70);
    }
    for (int k = 1; k <= 6; ++k) {
        const double x = l + 2200 + (k - 1) * 1600;
        for (int t = k + 1; t <= 13 - k; ++t) {
            SCOPED_TRACE(std::to_string(k) + " total " + std::to_string(t));
            const double y = y0 + (t - 2) * 420;
            box(x - 600, y, x, kCyan);
            box(x, y, x + 960, 0);
            // Up to 7 the column number is the first die; above 7 the second die is fixed at 7 -
            // k. In column 2, total 7 gives 2.5 and total 9 gives 4.5, since 9 - 7 + 2 = 4. Thus
            // the 36 combinations appear once each.
            const int die1 = t <= 7 ? k : t - 7 + k, die2 = t <= 7 ? t - k : 7 - k;
            centredOn(std::to_string(die1) + "." + std::to_string(die2), 10, y + 60, x - 300, 0);
            valueAt(x + 140, y + 70);
        }
    }
    // The last total box ends at y0 + 4200 + 380 = y0 + 4580, so the caption stands clear below it
    // and above the die rows at y0 + 5280.
    const PrintOp* caption = textAt("Percentage Dice", 9, y0 + 4850);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x1, l);
    for (int d = 1; d <= 2; ++d) {
        SCOPED_TRACE(d);
        const double y = y0 + 5280 + (d - 1) * 420;
        box(l, y, l + 1560, kBlue);
        centredOn("Die " + std::to_string(d), 12, y + 41, l + 780, kWhite);
        for (int f = 1; f <= 6; ++f) {
            // The die faces share the column positions of the combinations above them.
            const double x = l + 2200 + (f - 1) * 1600;
            box(x - 600, y, x, kCyan);
            box(x, y, x + 960, 0);
            centredOn(std::to_string(f), 10, y + 70, x - 300, 0);
            valueAt(x + 140, y + 70);
        }
    }
    // 11 totals, 36 combinations and 12 faces, each two boxes; the two die labels one.
    EXPECT_EQ(boxes.size(), 2u * (11 + 36 + 12) + 2);
}

TEST_F(TablePrintoutsTest, PrintCommandRunsThePayoffBranchOffTheAdvantageTab) {
    gs().ConfigureTab = kTabPayoffs;
    // The answer is queued before the command runs; 6 stands for Yes and 7 for No.
    Reply(6);
    PrintAdvPayClick();
    EXPECT_EQ(device->DocumentsEnded(), 1);
    EXPECT_NE(device->FindText("Kestrova Payoffs"), nullptr);
    // No: nothing printed.
    Reply(7);
    PrintAdvPayClick();
    // The count runs on over both clicks, so a value still at 1 means the second click ended no
    // document.
    EXPECT_EQ(device->DocumentsEnded(), 1);
}

}  // namespace
}  // namespace kv::test
