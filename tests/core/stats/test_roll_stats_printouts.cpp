/*
 * Runs the printing of the roll frequencies and roll totals pages against a device that records
 * each text, line, box and fill, then checks the recording. The first tests look up single texts,
 * colours and distances on pages built by SevensPage and by the fixture's TotalsPage, which reads
 * its figures from the game state, so counts must be set before the page is made. The tests in the
 * positions namespace go further: ExpectedPage builds a second, independent layout of the same
 * page, both sides are reduced to sorted lists of Shape, and ExpectSamePage reports what one list
 * has and the other lacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "ports/recording_print_device.h"
#include "runtime/number_format.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/chi_square.h"
#include "stats/roll_stats_printouts.h"
#include "stats/roll_totals_figures.h"

namespace kv {
namespace {

// The page of a window showing "Any 7": its three header lines with the figures given.
RollFreqsPage SevensPage(std::array<std::string, 3> middleFigures,
                         const std::string& probableCaption,
                         std::array<std::string, 3> rightFigures) {
    RollFreqsPage page;
    page.left = {"Roll frequencies for:", "Any 7", ""};
    page.middleCaption = {
        "Total session rolls:", "Total rolls this selection:", "# rolls since last rolled:"};
    page.middleFigure = std::move(middleFigures);
    page.rightCaption = {"Actual % rolled:", probableCaption, "Average # of rolls:"};
    page.rightFigure = std::move(rightFigures);
    // The event whose gap counts the page prints under its header; the header figures are plain
    // text and do not depend on it.
    page.code = 7;
    return page;
}

// The empty game file name prints as "untitled", and 9 is the palette index the figures are
// coloured with; index 0 prints them black.
const PrintHeading kRollStatsHeading{"17-Dec-2026, 16:05:09", "", 9};

class RollStatsPrintoutsTest : public test::FreshGame {
public:
    // The recording grows with every page printed, so a test that prints several pages calls
    // ClearOps between them. The number of documents ended is kept through ClearOps.
    RecordingPrintDevice printer;

    // Collects exact matches in the order they were printed, which lets a test tell equal texts
    // apart by index. The pointers refer into the recording, so they must be used before the next
    // print or ClearOps.
    std::vector<const PrintOp*> TextsNamed(const std::string& text) const {
        std::vector<const PrintOp*> found;
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Text && op.text == text) found.push_back(&op);
        return found;
    }
    // Takes rows, total and bar scale from ComputeRollTotals as the state stands at the call;
    // later changes to the counts do not reach the page. Every row gets the colour 0x0000FF so
    // that its bars can be told from the grey and blue fills.
    static RollTotalsPage TotalsPage(int mode, std::array<bool, kColumnsCount> shown) {
        RollTotalsQuery query;
        query.mode = mode;
        const RollTotalsFigures figures = ComputeRollTotals(query);
        RollTotalsPage page;
        page.mode = mode;
        page.shown = shown;
        for (const RollTotalsRowFigures& row : figures.rows)
            page.rows.push_back(
                {row.code, row.label, 0x0000FF, row.probable, row.actual, row.count});
        page.totalText = figures.totalText;
        page.barHighest = figures.barHighest;
        page.periodText = "Current session";
        page.playerCaption = "No players present";
        return page;
    }
};

TEST_F(RollStatsPrintoutsTest, RollFrequenciesPage) {
    GameState& g = gs();
    // One count in an ordinary slot and one in slot 200, whose number carries a plus and whose
    // count therefore stands further right.
    g.RollEventGaps(7, 3) = 5;
    g.RollEventGaps(7, 200) = 1;
    const RollFreqsPage page =
        SevensPage({"36", "6", "2"}, "Skewed % probable:", {"16.667", "16.667", "6.0"});
    PrintRollFreqsPage(printer, page, kRollStatsHeading);
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    ASSERT_NE(printer.FindText("Kestrova Roll Frequencies"), nullptr);
    EXPECT_EQ(printer.FindText("Kestrova Roll Frequencies")->font.size, 15);
    EXPECT_NE(printer.FindText("Game file:  untitled"), nullptr);
    // Captions are printed with two trailing blanks before their figure, so the text looked up
    // must have them too.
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
    // The count 5 prints the same text as gap number 5. The position checks below hold for the
    // count beside gap 3, so the order in which the page prints counts and numbers matters here.
    const PrintOp* count5 = printer.FindText(PrintedNumber(5));
    ASSERT_NE(count5, nullptr);
    EXPECT_EQ(count5->x1, gap3->x1 + 300);
    EXPECT_EQ(count5->y1, gap3->y1);
    EXPECT_NE(printer.FindText("+"), nullptr);
    const PrintOp* gap200 = printer.FindText(PrintedNumber(200));
    // Equal texts come back in printing order: gap number 1 from the first column, then the count
    // 1 beside gap 200 from the last.
    const auto ones = TextsNamed(PrintedNumber(1));
    ASSERT_EQ(ones.size(), 2u);  // gap 1 and the count beside gap 200
    EXPECT_EQ(ones[1]->x1, gap200->x1 + 450);
}

TEST_F(RollStatsPrintoutsTest, GameFileNameAndBlackAndWhite) {
    RollFreqsPage page;
    PrintHeading heading = kRollStatsHeading;
    // The heading shows just the last part of a path, here what follows the final backslash.
    heading.gameFile = "C:\\games\\friday.crp";
    heading.positiveColour = 0;
    // These figures have no blanks around them, while gap numbers are printed as " 2 ", so looking
    // up "2" finds the header figure and not a gap.
    page.rightFigure = {"1", "2", "3"};
    PrintRollFreqsPage(printer, page, heading);
    EXPECT_NE(printer.FindText("Game file:  friday.crp"), nullptr);
    EXPECT_EQ(printer.FindText("2")->pen.color, 0u);
}

TEST_F(RollStatsPrintoutsTest, RollTotalsWithNobodyAndNoRolls) {
    // The flags follow the kCol constants: probable percent, probable rolls, actual percent,
    // rolls, since, chi-square. Here the probable rolls column is left out.
    const RollTotalsPage page = TotalsPage(0, {true, false, true, true, true, true});
    PrintRollTotalsPage(printer, page, kRollStatsHeading);
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    EXPECT_NE(printer.FindText("Kestrova Roll Totals"), nullptr);
    EXPECT_NE(printer.FindText("No players present"), nullptr);
    EXPECT_NE(printer.FindText("Current session"), nullptr);
    // With no rolls no row has an expected count, so nothing adds to the chi-square and the p
    // stays at its full value.
    EXPECT_NE(printer.FindText("p=100%"), nullptr);
    // Each of the eleven rows prints 0 for its chi-square.
    EXPECT_GE(TextsNamed("0").size(), 11u);
    // The axis word NUMBER runs down the margin, one letter a line, so each letter is a text of
    // its own.
    for (const char* letter : {"N", "U", "M", "B", "E", "R"})
        EXPECT_FALSE(TextsNamed(letter).empty()) << letter;
}

TEST_F(RollStatsPrintoutsTest, BarAreaNarrowsWithTheColumns) {
    GameState& g = gs();
    // Every roll is a seven, so row 7 has 100 percent and its bar fills the scale from end to end.
    g.RollEventCounts(18, 0) = 36;
    g.RollEventCounts(18, 7) = 36;
    // Measures fills in the row colour alone; the grey probable bars and the blue caption bands
    // would otherwise count as bars.
    const auto widestBar = [this]() {
        double widest = 0;
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Fill && op.pen.color == 0x0000FF)
                widest = std::max(widest, op.x2 - op.x1);
        return widest;
    };
    RollTotalsPage page = TotalsPage(0, {true, true, true, true, true, true});
    PrintRollTotalsPage(printer, page, kRollStatsHeading);
    // 100 % of the rolls on a scale of 100: the whole bar area.
    EXPECT_EQ(widestBar(), 2200);
    // Sevens expect 36 / 6 = 6, so their row gives (36 - 6)^2 / 6 = 150. The other ten rows add
    // their expected counts, 30 in all, for a sum of 180.
    EXPECT_NE(printer.FindText(">100"), nullptr);
    // Without this the first page's bars would still be measured along with those of the second.
    printer.ClearOps();
    // Four columns instead of six leave more room, and the bar area widens from 2200 to 3360
    // twips.
    page.shown = {true, false, true, true, false, false};
    PrintRollTotalsPage(printer, page, kRollStatsHeading);
    EXPECT_EQ(widestBar(), 3360);
}

// A row's chi-square prints as ">100" only above 100: 100 itself keeps its figure.
TEST_F(RollStatsPrintoutsTest, ARowsChiSquareOfExactly100KeepsItsFigure) {
    RollTotalsPage page = TotalsPage(0, {true, true, true, true, true, true});
    // 400 rolls, 25 % probable: 100 expected; 200 give (100)^2 / 100 = 100, 201 give 102.01.
    page.totalText = "400";
    // The page works out each expected count from its total text and the row's probable percent,
    // so replacing both here is enough; the game state's counts play no part.
    page.rows = {{2, "2", 0x0000FF, 25, 50, 200}, {3, "3", 0x0000FF, 25, 50.25, 201}};
    PrintRollTotalsPage(printer, page, kRollStatsHeading);
    // The sum is 100 + 102.01 = 202.01, which is above the limit as well.
    EXPECT_EQ(TextsNamed(">100").size(), 2u) << "the second row and the sum";
    EXPECT_EQ(TextsNamed("102.01").size(), 0u);
}

TEST_F(RollStatsPrintoutsTest, DiceFacesPrintTheDieOneBlockFirst) {
    RollTotalsPage page = TotalsPage(3, {true, false, true, true, true, true});
    // Adds a chi-square heading under the die 1 block to the one at the foot of the table, hence
    // two "chi-square" texts below.
    page.chiDie1Shown = true;
    // The names are printed only with this flag set; filling playerNames alone does not bring them
    // out.
    page.anyPlayerBit = true;
    page.playerCaption = "1 player selected";
    page.playerNames = {"Ann"};
    page.barHighest = 0;  // a scale not above 0 prints as 100
    PrintRollTotalsPage(printer, page, kRollStatsHeading);
    EXPECT_EQ(TextsNamed("chi-square").size(), 2u);
    EXPECT_NE(printer.FindText("Ann"), nullptr);
    EXPECT_NE(printer.FindText("100"), nullptr);
    // The label at the first quarter of the scale of 100.
    EXPECT_NE(printer.FindText("25"), nullptr);
}

// Unlike a row's figure, a sum other than 0 keeps at least one decimal: 3 prints as "3.0" and 100
// as "100.0".
TEST(PrintedChiSquareSumTest, Forms) {
    // ">100" only above 100; up to 100 one to four decimals.
    const std::pair<double, const char*> cases[] = {
        {250, ">100"},  {0, "0"},           {12.34567, "12.3457"}, {3, "3.0"},
        {100, "100.0"}, {100.0001, ">100"}, {99.5, "99.5"},        {1234.5, ">100"}};
    for (const auto& [sum, text] : cases) EXPECT_EQ(PrintedChiSquareSum(sum), text) << sum;
}

// A page handed an event outside the tables prints what it has without raising: the
// roll frequencies page its gap numbers with no counts, the roll totals page its rows.
TEST_F(RollStatsPrintoutsTest, AnEventOutsideTheTablesPrintsWithoutRaising) {
    // A telltale count for the sevens: if a code outside the tables were taken for event 7, " 4321
    // " would appear on the page.
    gs().RollEventGaps(7, 3) = 4321;
    for (const int code : {-1, 91, 1000}) {
        printer.ClearOps();
        RollFreqsPage page = SevensPage({"1", "2", "3"}, "True % probable:", {"4", "5", "6"});
        page.code = code;
        ASSERT_NO_THROW(PrintRollFreqsPage(printer, page, kRollStatsHeading)) << code;
        EXPECT_NE(printer.FindText(" 200 "), nullptr) << code;
        EXPECT_EQ(printer.FindText(" 4321 "), nullptr) << code;
        RollTotalsPage totals = TotalsPage(0, {true, false, true, true, true, true});
        // Row 3 is the total 5. Its since figure is looked up by code, so a bad code reaches that
        // lookup while the rest of the row stays valid.
        totals.rows[3].code = code;
        ASSERT_NO_THROW(PrintRollTotalsPage(printer, totals, kRollStatsHeading)) << code;
    }
    // Two pages for each of three codes; clearing the recorded operations has not set this count
    // back.
    EXPECT_EQ(printer.DocumentsEnded(), 6);
}

// Where everything of the roll totals and roll frequencies pages goes: each page is laid
// out here step by step from its description (margins, column widths, rows of 200 twips,
// the die-2 block under die 1's chi-square lines, headings, legend, the gap grid), and
// every text, line, box and filled box the printer received must be one of those, at its
// place, in its size and colour, and none may be missing.
namespace positions {

// Colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue and the 0x0000FF
// of the rows above is red.
constexpr std::uint32_t kBlack = 0, kWhite = 0xFFFFFF, kBlue = 0xFF0000, kGrey = 0x808080;

// One mark on the page in whole numbers, so that marks can be compared exactly and sorted. Texts
// leave x2 and y2 at 0; lines, boxes and fills leave the text empty and the size 0.
struct Shape {
    PrintOp::Kind kind;
    std::string text;
    long long x1, y1, x2, y2;  // hundredths of a twip
    long long size;            // tenths of a point, texts only
    std::uint32_t colour;
    // Compares member by member in the order declared. Sorting and both set differences rely on
    // this one order, and the defaulted form supplies equality too.
    auto operator<=>(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shape& s) {
    // Indexed by the value of PrintOp::Kind, so the words must stay in the order of its
    // enumerators.
    static constexpr const char* kKinds[] = {"begin", "page",  "text", "line", "box",
                                             "fill",  "point", "end",  "kill"};
    return out << kKinds[static_cast<int>(s.kind)] << " '" << s.text << "' (" << s.x1 / 100.0
               << ", " << s.y1 / 100.0 << ")-(" << s.x2 / 100.0 << ", " << s.y2 / 100.0 << ") size "
               << s.size / 10.0 << " colour " << std::hex << s.colour << std::dec;
}

// Rounds to hundredths, 33.333 becoming 3333, so that tiny floating-point differences between the
// two layouts do not normally count as a moved mark.
long long At(double v) { return std::llround(v * 100); }

std::vector<Shape> Printed(const RecordingPrintDevice& device) {
    std::vector<Shape> shapes;
    for (const PrintOp& op : device.Ops()) {
        switch (op.kind) {
            case PrintOp::Kind::Text:
                // A text is known by its start, size and colour; its right and lower edges are
                // left at 0 because the expected side does not set them either.
                shapes.push_back({op.kind, op.text, At(op.x1), At(op.y1), 0, 0,
                                  std::llround(op.font.size * 10), op.pen.color});
                break;
            case PrintOp::Kind::Line:
            case PrintOp::Kind::Box:
            case PrintOp::Kind::Fill:
                shapes.push_back(
                    {op.kind, "", At(op.x1), At(op.y1), At(op.x2), At(op.y2), 0, op.pen.color});
                break;
            // Operations that leave no text, line, box or fill, such as the end of the document,
            // are not compared.
            default:
                break;
        }
    }
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

// The page as its description lays it out, measured in the printer's Arial.
class ExpectedPage {
public:
    // The ruler is a recording device of its own, used for measuring; nothing is printed on it.
    // Its font must be the one the page uses, or every centred text would be off.
    explicit ExpectedPage(double pageWidth) : pageWidth_(pageWidth) { ruler_.SetFontName("Arial"); }

    // Sets the size at each call, so widths at different sizes can be asked for in any order.
    double Width(const std::string& text, double size) {
        ruler_.SetFontSize(size);
        return ruler_.TextWidth(text);
    }
    double LineHeight(double size) {
        ruler_.SetFontSize(size);
        return ruler_.TextHeight(" ");
    }
    double PageWidth() const { return pageWidth_; }

    void Text(const std::string& text, double x, double y, double size, std::uint32_t colour) {
        if (text.empty()) return;  // an empty text leaves no mark
        shapes_.push_back(
            {PrintOp::Kind::Text, text, At(x), At(y), 0, 0, std::llround(size * 10), colour});
    }
    // Centred on x: its left edge at x less half its width, in whole twips.
    void Centred(const std::string& text, double centre, double y, double size,
                 std::uint32_t colour) {
        // The cut to whole twips must match the page's: a text 1235 wide centred on 5000 starts at
        // 4382.5, which becomes 4382.
        Text(text, std::trunc(centre - Width(text, size) / 2), y, size, colour);
    }
    // This member hides the type of the same name inside the class, which is why the list of marks
    // is declared with positions::Shape.
    void Shape(PrintOp::Kind kind, double x1, double y1, double x2, double y2,
               std::uint32_t colour) {
        shapes_.push_back({kind, "", At(x1), At(y1), At(x2), At(y2), 0, colour});
    }
    void Line(double x1, double y1, double x2, double y2) {
        Shape(PrintOp::Kind::Line, x1, y1, x2, y2, kBlack);
    }
    void Box(double x1, double y1, double x2, double y2) {
        Shape(PrintOp::Kind::Box, x1, y1, x2, y2, kBlack);
    }
    void Fill(double x1, double y1, double x2, double y2, std::uint32_t c) {
        Shape(PrintOp::Kind::Fill, x1, y1, x2, y2, c);
    }

    // The heading of every statistics page; returns the y under the game file's line.
    double Heading(const std::string& title, const std::string& date) {
        // The title leaves one empty title line above it; the date follows one title line lower
        // and the game file one small line below that.
        const double l15 = LineHeight(15), l9 = LineHeight(9);
        Centred(title, pageWidth_ / 2, l15, 15, kBlack);
        Centred(date, pageWidth_ / 2, 2 * l15, 9, kBlack);
        Centred("Game file:  untitled", pageWidth_ / 2, 2 * l15 + l9, 9, kBlack);
        return 2 * l15 + 2 * l9;
    }

    // Sorts the list in place and returns a copy, in the order ExpectSamePage needs.
    std::vector<positions::Shape> Sorted() {
        std::sort(shapes_.begin(), shapes_.end());
        return shapes_;
    }

private:
    double pageWidth_;
    RecordingPrintDevice ruler_;
    std::vector<positions::Shape> shapes_;
};

// Both lists must already be sorted. Repeats count: a box drawn twice but expected once is
// reported as one extra mark. The failures do not stop the test, so one run lists every
// difference.
void ExpectSamePage(std::vector<Shape> printed, std::vector<Shape> expected,
                    const std::string& what) {
    std::vector<Shape> missing, extra;
    std::set_difference(expected.begin(), expected.end(), printed.begin(), printed.end(),
                        std::back_inserter(missing));
    std::set_difference(printed.begin(), printed.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    for (const Shape& s : missing) ADD_FAILURE() << what << ": missing " << s;
    for (const Shape& s : extra) ADD_FAILURE() << what << ": not on the page " << s;
}

constexpr const char* kDate = "17-Dec-26, 16:05:09";

class RollStatsPagePositionsTest : public test::FreshGame {};

struct TotalsCase {
    const char* name;
    int mode;
    std::array<bool, kColumnsCount> shown;
    bool chiDie1;  // the die-1 chi-square heading is up (dice faces with the chi-square column)
    bool probBars;
    int colourIndex;
    double pageWidth;
    // An empty name prints nothing but still takes up its line in the players block.
    std::vector<std::string> names;  // the chosen seats' names ("" for a seat now empty)
};

// The roll totals page of a window showing `page`, laid out by its description.
std::vector<Shape> ExpectedTotalsPage(const RollTotalsPage& page, const TotalsCase& c) {
    ExpectedPage e(c.pageWidth);
    // Palette index 0 means black and white: the caption bands are not filled and their texts turn
    // from white to black.
    const bool colour = c.colourIndex != 0;
    const double l9 = e.LineHeight(9);
    // Title block, then two empty lines: the block top; one more line: the band's bottom.
    const double t1 = e.Heading("Kestrova Roll Totals", kDate) + 2 * l9;
    const double bandBottom = t1 + l9;
    // The geometry.
    const double x0 = std::round(e.Width("N 0006.6  ", 9) + 500);
    // The margin x0, wide enough for the row labels and the axis word, is taken off on both sides.
    const double w = std::round(c.pageWidth - 2 * x0);
    // The number of columns shown decides the width of the bar area: 3360 up to four, 2800 for
    // five and 2200 for six.
    int n = 0;
    for (const bool shown : c.shown) n += shown ? 1 : 0;
    const double b = n <= 4 ? 3360 : n == 5 ? 2800 : 2200;
    const double q = b / 4;
    const double xd = x0 + b + 500;
    // The columns share what is left after the bar area and a gap of 500. With w = 9000 and six
    // columns that is (9000 - 2200 - 500) / 6 = 1050.
    const double cw = std::round((w - b - 500) / n);
    const double columnCentre0 = xd + cw * 0.5;
    // The period box at the right end of the usable width.
    const double boxLeft = x0 + w - b, boxRight = x0 + w;
    if (colour) e.Fill(boxLeft, t1, boxRight, bandBottom, kBlue);
    e.Box(boxLeft, t1, boxRight, bandBottom);
    e.Centred(page.periodText, (boxLeft + boxRight) / 2, t1, 9, colour ? kWhite : kBlack);
    // The players block at the left of the bar area.
    if (colour) e.Fill(x0, t1, x0 + b, t1 + l9, kBlue);
    e.Centred(page.playerCaption, x0 + b / 2, t1, 9, colour ? kWhite : kBlack);
    double y = t1 + l9;
    if (page.anyPlayerBit) {
        e.Line(x0, y, x0 + b, y);
        // Every name moves y down a line, so the box around the block and the table below it
        // depend on the number of names.
        for (const std::string& name : c.names) {
            e.Centred(name, x0 + b / 2, y, 9, kBlack);
            y += l9;
        }
    }
    e.Box(x0, t1, x0 + b, y);
    // Top of the table, two lines below the players block; the rows, axis words and frames are
    // measured from here.
    double t = std::round(y + 2 * l9);
    // The axis word, a letter a line.
    const double h = (c.chiDie1 ? 4 : 2) * l9;
    const auto word = [&](const std::string& text, double top) {
        for (std::size_t k = 0; k < text.size(); ++k)
            e.Centred(text.substr(k, 1), 500 + e.Width("B", 9) / 2,
                      top + static_cast<double>(k) * l9, 9, kBlack);
    };
    const int rows = static_cast<int>(page.rows.size());
    switch (c.mode) {
        case 0:
            word("NUMBER", t + 400);
            break;
        case 1:
            word("COMBINATIONS", t + 900);
            break;
        case 2:
            word("COMBINATIONS", t + 2400);
            break;
        default:
            word("DIE1", t + 200);
            // Die 2's word is moved down by the space between the blocks, as its rows are.
            word("DIE2", t + 1400 + h);
            break;
    }
    // Five upright lines at the quarters of the scale, which the labels at the foot are centred
    // on.
    const auto grid = [&](double top, double height) {
        for (int k = 0; k <= 4; ++k) e.Line(x0 + k * q, top, x0 + k * q, top + height);
    };
    const auto frame = [&](double top, double bottom) {
        e.Box(x0, top, x0 + b, bottom);
        e.Line(xd, bottom, xd + n * cw, bottom);
        for (int k = 0; k <= n; ++k) e.Line(xd + k * cw, top, xd + k * cw, bottom);
    };
    // For the dice faces this covers die 1's six rows; die 2's grid is drawn after row 6, once its
    // place is known.
    grid(t, c.mode == 3 ? 1200 : 200.0 * rows);
    // The rows, 200 twips each.
    // The total rolls as the page's text gives them ("1,554").
    std::string digits = page.totalText;
    // The comma has to go first, since std::stod stops at it and would read "1,234" as 1.
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    const double total = std::stod(digits);
    double chiSum = 0;
    int chiRows = 0;
    // Captures the sums by reference and reads them when called: after row 6 for die 1, and at the
    // end for what has been added since.
    const auto chiLines = [&] {
        return std::vector<std::string>{
            "chi-square", chiSum > 100 ? ">100" : FormatNumber(chiSum, "#,0.0###;-#,0.0###;0"),
            PValueText(Chi2Pval(chiSum, chiRows - 1))};
    };
    // Position of the chi-square column among those shown: hidden columns before it take no room.
    int chiColumn = 0;
    for (int k = 0; k < kColChi; ++k) chiColumn += c.shown[static_cast<std::size_t>(k)] ? 1 : 0;
    for (int i = 1; i <= rows; ++i) {
        const RollTotalsPageRow& row = page.rows[static_cast<std::size_t>(i - 1)];
        const double top = t + (i - 1) * 200;
        e.Line(x0, top, x0 + b, top);
        e.Line(xd, top, xd + n * cw, top);
        e.Text(row.label, x0 - 100 - e.Width(row.label, 9), top, 9, kBlack);
        const double expected = total * row.probable * 0.01;
        std::string chi = "0";
        // A row without an expected count shows 0 and is left out of the degrees of freedom.
        // Otherwise, 120 rolls against 100 expected add 20^2 / 100 = 4.
        if (expected > 0) {
            const double contribution = (row.count - expected) * (row.count - expected) / expected;
            chi = contribution > 100 ? ">100" : FormatRounded(contribution, 4);
            chiSum += contribution;
            chiRows += 1;
        }
        const std::uint32_t rowColour = colour ? row.colour : kBlack;
        const std::string values[kColumnsCount] = {
            FormatRounded(row.probable, 2),
            FormatRounded(expected, 2),
            FormatRounded(row.actual, 2),
            FormatRounded(row.count, 0),
            FormatNumber(static_cast<double>(gs().RollsSinceEvent(row.code)), "#,#;-#,#;0"),
            chi};
        // The columns of roll counts can outgrow their width and may shrink; percentages and
        // chi-square stay at 9 points.
        const bool shrinks[kColumnsCount] = {false, true, false, true, true, false};
        int k = 0;
        for (int column = 0; column < kColumnsCount; ++column) {
            if (!c.shown[static_cast<std::size_t>(column)]) continue;
            double size = 9;
            // Goes down by half points until the text with two blanks before it fits the column,
            // but not below 4 points.
            while (shrinks[column] && size > 4 && e.Width("  " + values[column], size) > cw)
                size -= 0.5;
            // The two probable columns come before kColActualPct and are grey; the others take the
            // row's colour. The place comes from k, which counts shown columns, and not from the
            // column's own number.
            e.Centred(values[column], columnCentre0 + cw * k, top, size,
                      column < kColActualPct ? kGrey : rowColour);
            ++k;
        }
        const auto length = [&](double percent) {
            // A bar's length is its share of the scale: 15 percent on a scale of 20 in an area of
            // 2800 gives 2100.
            return std::round(b * percent / page.barHighest);
        };
        if (c.probBars) {
            // In a row of 200 the probable bar takes 30 to 100 and the actual one 100 to 170;
            // without probable bars the actual one takes both places.
            if (row.probable > 0) e.Fill(x0, top + 30, x0 + length(row.probable), top + 100, kGrey);
            if (row.actual > 0)
                e.Fill(x0, top + 100, x0 + length(row.actual), top + 170, rowColour);
        } else if (row.actual > 0) {
            e.Fill(x0, top + 30, x0 + length(row.actual), top + 170, rowColour);
        }
        if (c.mode == 3 && i == 6) {
            frame(t, t + 1200);
            if (c.chiDie1) {
                const std::vector<std::string> lines = chiLines();
                for (std::size_t line = 0; line < lines.size(); ++line)
                    e.Centred(lines[line], columnCentre0 + cw * chiColumn,
                              t + 1200 + static_cast<double>(line) * l9, 9, kBlack);
                // Starts the sum afresh for die 2. When die 1 has no heading of its own the sum
                // runs on, and the foot shows one figure for both dice.
                chiSum = 0;
                chiRows = 0;
            }
            // Shifting t moves every later row down by the space, since each row's top is counted
            // from t; row 7 lands at the old t + 1200 + h.
            t += std::round(h);
            grid(t + 1200, 1200);
        }
    }
    const double bottom = t + 200.0 * rows;
    // For the dice faces t has already moved, so die 2's frame starts at t + 1200, and the bottom
    // takes in all twelve rows.
    frame(c.mode == 3 ? t + 1200 : t, bottom);
    // Scale labels and headings on the line at the bottom of the table.
    for (int k = 0; k <= 4; ++k)
        e.Centred(ScaleLabel(page.barHighest, k), x0 + k * q, bottom, 9, kBlack);
    int k = 0;
    const auto heading = [&](int column, const std::vector<std::string>& lines) {
        // A hidden column returns before k moves on, so the next heading takes its place.
        if (!c.shown[static_cast<std::size_t>(column)]) return;
        for (std::size_t line = 0; line < lines.size(); ++line)
            e.Centred(lines[line], columnCentre0 + cw * k, bottom + static_cast<double>(line) * l9,
                      9, kBlack);
        ++k;
    };
    heading(kColProbPct, page.skewed ? std::vector<std::string>{"% prob", "skewed"}
                                     : std::vector<std::string>{"% prob"});
    heading(kColProbRolls, page.skewed ? std::vector<std::string>{"# prob", "skewed"}
                                       : std::vector<std::string>{"# prob"});
    heading(kColActualPct, {"% rolled"});
    // Must be read before the rolls heading moves k on; it is the left edge of the column whose
    // total is boxed below.
    const double rollsLeft = xd + cw * k;
    // The empty second line prints nothing but puts the total on the third line, where the box is.
    heading(kColRolls, {"# of rolls", "", page.totalText});
    e.Box(rollsLeft, bottom + 3 * l9 - 210, rollsLeft + cw, bottom + 3 * l9);
    heading(kColSince, {"# of rolls", "since last"});
    heading(kColChi, chiLines());
    e.Centred("PERCENT", x0 + b / 2, bottom + 2 * l9, 9, kBlack);
    if (c.probBars) {
        e.Centred(page.probLegend, x0 + q, bottom + 3 * l9, 9, kBlack);
        e.Centred(page.actualLegend, x0 + 3 * q, bottom + 3 * l9, 9, kBlack);
        // Each swatch is a quarter of the bar area wide and centred under its legend text, at the
        // first and third quarter lines.
        const double swatch = bottom + 4 * l9;
        e.Fill(x0 + q / 2, swatch, x0 + 3 * q / 2, swatch + 100, kGrey);
        e.Fill(x0 + 5 * q / 2, swatch, x0 + 7 * q / 2, swatch + 100,
               PrintPaletteColour(c.colourIndex));
    }
    return e.Sorted();
}

TEST_F(RollStatsPagePositionsTest, RollTotalsPageInEveryMode) {
    // The three sets show six, four and five columns, so each of the three bar area widths is laid
    // out.
    constexpr std::array<bool, kColumnsCount> kAll{true, true, true, true, true, true};
    constexpr std::array<bool, kColumnsCount> kNoChi{true, false, true, true, true, false};
    constexpr std::array<bool, kColumnsCount> kFive{true, true, true, true, true, false};
    const TotalsCase cases[] = {
        {"dice faces with chi-square", 3, kAll, true, true, 9, 11520, {"Ann", "Cy"}},
        {"dice faces without chi-square", 3, kNoChi, false, true, 9, 11520, {"Ann", "Cy"}},
        // The chi-square column without die 1's heading: one sum over both dice.
        {"dice faces, one chi-square sum", 3, kAll, false, true, 9, 11520, {"Ann"}},
        {"dice faces, narrow page, black and white", 3, kFive, false, false, 0, 8000, {"Ann"}},
        {"totals", 0, kAll, false, true, 12, 11520, {}},
        {"21 combinations", 1, kNoChi, false, false, 9, 11520, {"Ann", "", "Cy"}},
        {"36 combinations", 2, kFive, false, true, 9, 9000, {"Cy"}},
    };
    GameState& g = gs();
    // A session of the ordered pairs, each its own number of times (1,554 rolls).
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            const int times = a == 6 && b == 6 ? 4 : 30 + 3 * a + b;
            g.RollEventCounts(18, 0) += times;
            // One roll counts under its first die, its second die and its total: 3 and 4 count in
            // events 80, 87 and 7.
            for (const int code : {77 + a, 83 + b, a + b}) g.RollEventCounts(18, code) += times;
        }
    // A different value for each event shows up a row that reads another event's counter, and the
    // long ones, 110,093 for event 89, test the shrinking of the text.
    for (int e = 0; e <= 90; ++e) g.RollsSinceEvent(e) = e * 1237;
    for (const TotalsCase& c : cases) {
        RollTotalsQuery query;
        query.mode = c.mode;
        query.probBars = c.probBars;
        const RollTotalsFigures figures = ComputeRollTotals(query);
        RollTotalsPage page;
        page.mode = c.mode;
        page.probBars = c.probBars;
        page.shown = c.shown;
        page.chiDie1Shown = c.chiDie1;
        // Each row gets a colour of its own, so a bar or figure drawn in a neighbour's colour is
        // reported.
        std::uint32_t colour = 0x102030;
        for (const RollTotalsRowFigures& row : figures.rows) {
            page.rows.push_back({row.code, row.label, colour, row.probable, row.actual, row.count});
            colour += 0x050403;
        }
        page.totalText = figures.totalText;
        page.barHighest = figures.barHighest;
        page.periodText = "Current session";
        page.playerCaption = c.names.empty() ? "No players selected" : "2 players selected";
        page.anyPlayerBit = !c.names.empty();
        page.playerNames = c.names;
        page.skewed = c.mode == 1;
        // The third figure is the width the page is laid out on and must equal the one
        // ExpectedPage gets from the case.
        RecordingPrintDevice printer({12240, 15840, c.pageWidth, 15120});
        PrintRollTotalsPage(printer, page, PrintHeading{kDate, "", c.colourIndex});
        EXPECT_EQ(printer.DocumentsEnded(), 1) << c.name;
        ExpectSamePage(Printed(printer), ExpectedTotalsPage(page, c), c.name);
    }
}

// The roll frequencies page: three header lines of caption and figure pairs, then the
// 200 gap numbers in eight framed columns with the counts beside them.
TEST_F(RollStatsPagePositionsTest, RollFrequenciesPage) {
    GameState& g = gs();
    // Gaps at the ends of columns and on both sides of 100 and 200, where the distance from number
    // to count changes. Counts of three times the gap keep each count different from its own gap
    // number.
    for (const int gap : {1, 24, 25, 26, 99, 100, 150, 199, 200}) g.RollEventGaps(7, gap) = gap * 3;
    const RollFreqsPage page =
        SevensPage({"1,234", "206", "3"}, "True % probable:", {"16.694", "16.667", "5.99"});
    for (const int colourIndex : {9, 0}) {
        // A new device for each colour setting, so the second comparison does not see the first
        // page's marks.
        RecordingPrintDevice printer;
        PrintRollFreqsPage(printer, page, PrintHeading{kDate, "", colourIndex});
        ExpectedPage e(printer.ScaleWidth());
        const double l9 = e.LineHeight(9);
        const double width = e.PageWidth();
        const std::uint32_t figure = PrintPaletteColour(colourIndex);
        double y = e.Heading("Kestrova Roll Frequencies", kDate) + 2 * l9;
        for (std::size_t line = 0; line < 3; ++line, y += l9) {
            e.Text(page.left[line], 100, y, 9, kBlack);
            // The caption without its blanks ends at the middle of the page, and its figure starts
            // two blanks further on.
            const double middle = width / 2 - e.Width(page.middleCaption[line], 9);
            e.Text(page.middleCaption[line] + "  ", middle, y, 9, kBlack);
            e.Text(page.middleFigure[line], middle + e.Width(page.middleCaption[line] + "  ", 9), y,
                   9, figure);
            // Leaves room for a figure as wide as "999.999" and a margin of 100, whatever the
            // figure's real width.
            const double right = width - e.Width(page.rightCaption[line] + "999.999", 9) - 100;
            e.Text(page.rightCaption[line] + "  ", right, y, 9, kBlack);
            e.Text(page.rightFigure[line], right + e.Width(page.rightCaption[line] + "  ", 9), y, 9,
                   figure);
        }
        const double top = std::trunc(y + l9);
        // An eighth of the width inside margins of 100, cut to whole twips: a width of 11520 gives
        // 11320 / 8 = 1415.
        const double columnWidth = std::trunc((width - 200) / 8);
        double x = 150;
        double row = top;
        for (int gap = 1; gap <= 200; ++gap) {
            const std::string number = " " + std::to_string(gap) + " ";
            e.Text(number, x, row, 9, kGrey);
            if (gap == 200) e.Text("+", x + e.Width(number, 9) - 50, row, 9, kGrey);
            const int count = g.RollEventGaps(7, gap);
            // A gap that never occurred shows its number with nothing beside it.
            if (count >= 1)
                e.Text(" " + std::to_string(count) + " ",
                       x + (gap < 100   ? 300
                            : gap < 200 ? 350
                                        : 450),
                       row, 9, figure);
            row += l9;
            if (gap % 25 == 0 && gap < 200) {
                x += columnWidth;
                e.Line(x - 30, top, x - 30, row);
                e.Box(100, top, width - 100, row);
                row = top;
            }
        }
        ExpectSamePage(Printed(printer), e.Sorted(),
                       colourIndex != 0 ? "colour" : "black and white");
    }
}

}  // namespace positions

}  // namespace
}  // namespace kv
