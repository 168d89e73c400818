// Where every text and every line of the summary, hands, bet results and bet trends pages
// and of a bankroll graph block stands, on the recording printer. Its texts are 0.5 em a
// character wide and 1.15 em a line high: at 9 points 90 twips a character and 207 a line,
// at 15 points 150 and 345, at 7 points 70 and 161. The paper and the printable width
// carry fractions, so that each page's rounding of its measures shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ports/recording_print_device.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/bankroll_printout.h"
#include "stats/bet_results_figures.h"
#include "stats/bet_stats_printouts.h"
#include "stats/stats_printout.h"
#include "stats/summary_hands_printouts.h"

namespace kv::page_positions {
namespace {

constexpr double kPaper = 12243.6;      // the sheet's width
constexpr double kPrintable = 11523.6;  // the printable width, W
constexpr double kLine9 = 207, kLine7 = 161, kLine15 = 345;
constexpr std::uint32_t kBlack = 0, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kRed = 0x0000FF;
const char* const kDate = "17-Dec-26, 16:05:09";

// Places are compared to a tenth of a twip: the recording printer's line height, 1.15 em,
// carries a floating-point error that rows of many lines add up.
long long Tenths(double v) { return std::llround(v * 10); }

// A printed text: where its left edge and top are.
struct At {
    std::string text;
    double x, y;
    auto Key() const { return std::make_tuple(text, Tenths(x), Tenths(y)); }
    friend bool operator<(const At& a, const At& b) { return a.Key() < b.Key(); }
    friend bool operator==(const At& a, const At& b) { return a.Key() == b.Key(); }
    friend void PrintTo(const At& a, std::ostream* os) {
        *os << '"' << a.text << "\" at " << a.x << ", " << a.y;
    }
};
// A line, box or filled box: its kind, corners and colour.
struct Shape {
    PrintOp::Kind kind;
    double x1, y1, x2, y2;
    std::uint32_t colour;
    auto Key() const {
        return std::make_tuple(kind, Tenths(x1), Tenths(y1), Tenths(x2), Tenths(y2), colour);
    }
    friend bool operator<(const Shape& a, const Shape& b) { return a.Key() < b.Key(); }
    friend bool operator==(const Shape& a, const Shape& b) { return a.Key() == b.Key(); }
    friend void PrintTo(const Shape& s, std::ostream* os) {
        *os << static_cast<int>(s.kind) << " (" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", "
            << s.y2 << ") #" << std::hex << s.colour << std::dec;
    }
};

double Width9(const std::string& text) { return 90.0 * static_cast<double>(text.size()); }
// The left edge of a 9-point text centred on x.
At Centred9(const std::string& text, double x, double y) { return {text, x - Width9(text) / 2, y}; }

class StatPagePositionsTest : public test::FreshGame {
public:
    RecordingPrintDevice printer{PageGeometry{kPaper, 15840, kPrintable, 15120}};

    std::vector<At> Texts() const {
        std::vector<At> out;
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Text) out.push_back({op.text, op.x1, op.y1});
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<Shape> Shapes() const {
        std::vector<Shape> out;
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Line || op.kind == PrintOp::Kind::Box ||
                op.kind == PrintOp::Kind::Fill)
                out.push_back({op.kind, op.x1, op.y1, op.x2, op.y2, op.pen.color});
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<At> Sorted(std::vector<At> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::vector<Shape> Sorted(std::vector<Shape> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    // The three heading lines: the title at 15 points on the second 15-point line, the
    // date and the game file below it at 9 points, each at x = its given left edge.
    static void Heading(std::vector<At>& texts, const std::string& title, double titleX,
                        double dateX, double fileX) {
        texts.push_back({title, titleX, kLine15});
        texts.push_back({kDate, dateX, 2 * kLine15});
        texts.push_back({"Game file:  untitled", fileX, 2 * kLine15 + kLine9});
    }
};
constexpr PrintOp::Kind kLine = PrintOp::Kind::Line, kBox = PrintOp::Kind::Box,
                        kFill = PrintOp::Kind::Fill;
// The top of the first row under a heading and two empty lines.
constexpr double kBodyTop = 2 * kLine15 + 4 * kLine9;

// The summary: the heading centred on the paper's width, x = (paper - text width) taken to
// the nearest twip and halved; the column unit U = (W - 1000) taken to the nearest twip
// and divided by 6, the remainder dropped: 10523.6 gives 10524 and U = 1754.
TEST_F(StatPagePositionsTest, SummaryPage) {
    SummaryPage page;
    SummaryView& f = page.figures;
    for (std::size_t r = 0; r < 4; ++r) {
        f.table[r].text = "T" + std::to_string(r);
        f.players[r].text = "P" + std::to_string(r);
    }
    f.percent = "50%";
    for (std::size_t r = 0; r < 5; ++r) f.bankroll[r].text = "B" + std::to_string(r);
    for (std::size_t r = 0; r < 7; ++r) f.comps[r].text = "C" + std::to_string(r);
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t c = 0; c < 5; ++c)
            f.resolved[row][c].text = "R" + std::to_string(row) + std::to_string(c);
    page.playerCaption = "2 players selected";
    page.playerNames = {"Ann", "Bob"};
    page.period = "Current session";
    page.playerTitle = "Players";
    PrintPageHeading(printer, "Kestrova Summary", PrintHeading{kDate, "", 9},
                     {.onPaperWidth = true, .wholeDifference = true});
    PrintSummaryBody(printer, page, StatPrintColours{true, kBlue, kRed});

    const double U = 1754, L = 500, h = kLine9;
    const double Y0 = kBodyTop, Y1 = Y0 + 2 * h, Y2 = Y1 + 5 * h, Y3 = Y2 + 6 * h, Y4 = Y3 + 8 * h;
    // Centres at the factors 0.5, 0.75, 1.5, ... taken to the nearest twip, a half to even.
    const double c050 = 1377, c075 = 1816, c150 = 3131, c250 = 4885, c350 = 6639, c375 = 7078,
                 c450 = 8393, c550 = 10147;
    std::vector<At> texts;
    // 12243.6 - 2400 = 9843.6, to 9844, halved: 4922 (cut, the half would give 4921).
    Heading(texts, "Kestrova Summary", 4922, 5267, 5222);
    texts.push_back(Centred9("2 players selected", c075, Y0));
    texts.push_back(Centred9("Ann", c075, Y0 + 2 * h));
    texts.push_back(Centred9("Bob", c075, Y0 + 3 * h));
    texts.push_back(Centred9("Current session", c375, Y0));
    texts.push_back(Centred9("Table", c250, Y0 + h));
    texts.push_back(Centred9("Players", L + 5 * U, Y0 + h));
    const char* general[] = {"Total rolls", "Rolls / hour", "Sim hours", "Total hands"};
    for (int r = 0; r < 4; ++r) {
        texts.push_back(Centred9("T" + std::to_string(r), c250, Y1 + r * h));
        texts.push_back(Centred9(general[r], c375, Y1 + r * h));
        texts.push_back(Centred9("P" + std::to_string(r), L + 5 * U, Y1 + r * h));
    }
    texts.push_back(Centred9("50%", L + 5.75 * U, Y1));  // 10585.5: this centre is not rounded
    const char* bankroll[] = {"Beginning bankroll", "High bankroll", "Low bankroll",
                              "Average bankroll", "Current bankroll"};
    for (int r = 0; r < 5; ++r) {
        texts.push_back(Centred9(bankroll[r], c375, Y2 + r * h));
        texts.push_back(Centred9("B" + std::to_string(r), L + 5 * U, Y2 + r * h));
    }
    const char* comps[] = {"Total comp action $", "Total # comp bets", "Avg comp action $",
                           "Avg action x time $", "Theoretical vig $", "Comp rate %",
                           "Total comp value $"};
    for (int r = 0; r < 7; ++r) {
        texts.push_back(Centred9(comps[r], c375, Y3 + r * h));
        texts.push_back(Centred9("C" + std::to_string(r), L + 5 * U, Y3 + r * h));
    }
    const char* headers[] = {"Resolved", "Wagers", "Wins", "Losses", "Net", "Net %"};
    const double columns[] = {c050, c150, c250, c350, c450, c550};
    for (int k = 0; k < 6; ++k) texts.push_back(Centred9(headers[k], columns[k], Y4));
    texts.push_back(Centred9("Total #", c050, Y4 + h));
    texts.push_back(Centred9("Total $", c050, Y4 + 2 * h));
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c < 5; ++c)
            texts.push_back(Centred9("R" + std::to_string(row) + std::to_string(c), columns[c + 1],
                                     Y4 + (row + 1) * h));
    EXPECT_EQ(Texts(), Sorted(texts));

    std::vector<Shape> shapes = {
        {kFill, L, Y0, L + 1.5 * U, Y0 + h, kBlue},
        {kBox, L, Y0, L + 1.5 * U, Y0 + h, kBlack},
        {kBox, L, Y0 + 2 * h, L + 1.5 * U, Y0 + 4 * h, kBlack},
        {kFill, L + 3 * U, Y0, L + 4.5 * U, Y0 + h, kBlue},
        {kBox, L + 3 * U, Y0, L + 4.5 * U, Y0 + h, kBlack},
        {kBox, L + 2 * U, Y1, L + 5.5 * U, Y1 + 4 * h, kBlack},
        {kBox, L + 3 * U, Y1, L + 4.5 * U, Y1 + 4 * h, kBlack},
        {kBox, L + 3 * U, Y2, L + 5.5 * U, Y2 + 5 * h, kBlack},
        {kBox, L + 3 * U, Y2, L + 4.5 * U, Y2 + 5 * h, kBlack},
        {kBox, L + 3 * U, Y3, L + 5.5 * U, Y3 + 7 * h, kBlack},
        {kBox, L + 3 * U, Y3, L + 4.5 * U, Y3 + 7 * h, kBlack},
        {kFill, L, Y4, L + 6 * U, Y4 + h, kBlue},
        {kBox, L, Y4, L + 6 * U, Y4 + 3 * h, kBlack},
        {kLine, L, Y4 + h, L + 6 * U, Y4 + h, kBlack},
    };
    for (int k = 1; k <= 5; ++k)
        shapes.push_back({kLine, L + k * U, Y4, L + k * U, Y4 + 3 * h, kBlack});
    EXPECT_EQ(Shapes(), Sorted(shapes));
}

// The hands page: W the printable width; column width w = (W - 1000) to the nearest twip,
// divided by 4 with the remainder dropped (2631); centres c(k) = 500 + (k + 0.5) w to the
// nearest twip; the heading centred on W, the difference taken to the nearest twip.
TEST_F(StatPagePositionsTest, HandsPage) {
    HandsPage page;
    HandsView& f = page.figures;
    for (std::size_t r = 0; r < 10; ++r) f.general[r] = "G" + std::to_string(r);
    for (std::size_t i = 2; i <= 15; ++i)
        for (std::size_t k = 0; k < 3; ++k)
            f.comeOut[i][k] = std::to_string(i) + "/" + std::to_string(k);
    page.playerCaption = "2 players selected";
    page.playerNames = {"Ann", "Bob"};
    page.period = "Current session";
    page.periodIndex = 2;
    PrintPageHeading(printer, "Kestrova Hands", PrintHeading{kDate, "", 9},
                     {.wholeDifference = true});
    PrintHandsBody(printer, page, StatPrintColours{true, kBlue, kRed});

    const double w = 2631, L = kLine9, Y0 = kBodyTop, top = Y0 + 2 * L, Yc = Y0 + 13 * L,
                 right = kPrintable - 500;
    const double c[4] = {1816, 4446, 7078, 9708};  // 1815.5, 4446.5, 7077.5, 9708.5 a half to even
    const auto x = [w](int k) { return 500 + k * w; };
    std::vector<At> texts;
    // 11523.6 - 2100 = 9423.6, to 9424: 4712.
    Heading(texts, "Kestrova Hands", 4712, 4907, 4862);
    texts.push_back(Centred9("2 players selected", c[0], Y0));
    texts.push_back(Centred9("Ann", c[0], Y0 + 2 * L));
    texts.push_back(Centred9("Bob", c[0], Y0 + 3 * L));
    texts.push_back(Centred9("Current session", c[3], Y0));
    // clang-format off
    const char* labels[] = {"Total hands",           "Total rolls",        "Most rolls in a hand",
                            "Avg rolls/hand",        "Most c/o rolls in a hand", "Avg c/o rolls/hand",
                            "Most passes in a hand", "Avg passes/hand",    "Most misses in a hand",
                            "Avg misses/hand"};
    // clang-format on
    for (int r = 0; r < 10; ++r) {
        texts.push_back(Centred9(labels[r], c[2], top + r * L));
        texts.push_back(Centred9("G" + std::to_string(r), c[3], top + r * L));
    }
    texts.push_back(Centred9("#", c[0], Yc));
    const char* headings[] = {"Come-out rolls", "Passes", "Misses"};
    for (int k = 1; k <= 3; ++k) texts.push_back(Centred9(headings[k - 1], c[k], Yc));
    const char* rows[] = {"2", "3",  "4",  "5",  "6",     "7",        "8",
                          "9", "10", "11", "12", "Total", "Naturals", "Points"};
    for (int i = 2; i <= 15; ++i) {
        const double y = Yc + (i - 1) * L;
        texts.push_back(Centred9(rows[i - 2], c[0], y));
        for (int k = 0; k < 3; ++k)
            texts.push_back(Centred9(std::to_string(i) + "/" + std::to_string(k), c[k + 1], y));
    }
    EXPECT_EQ(Texts(), Sorted(texts));

    std::vector<Shape> shapes = {
        {kFill, x(0), Y0, x(1), Y0 + L, kBlue},
        {kBox, x(0), Y0, x(1), Y0 + L, kBlack},
        {kBox, x(0), Y0 + 2 * L, x(1), Y0 + 4 * L, kBlack},
        {kFill, x(3), Y0, x(4), Y0 + L, kBlue},
        {kBox, x(3), Y0, x(4), Y0 + L, kBlack},
        {kLine, x(3), top, x(3), top + 10 * L, kBlack},
        {kBox, x(2), top, x(4), top + 10 * L, kBlack},
        {kFill, x(0), Yc, x(4), Yc + L, kBlue},
        {kBox, 500, Yc, right, Yc + 15 * L, kBlack},
    };
    // The point rows 4, 5, 6, 8, 9, 10 and "Points": the passes cell light cyan, the misses
    // cell light red.
    for (const int i : {4, 5, 6, 8, 9, 10, 15}) {
        const double y = Yc + (i - 1) * L;
        shapes.push_back({kFill, x(2), y, x(3), y + L, 0xFFFFB4});
        shapes.push_back({kFill, x(3), y, x(4), y + L, 0xC8C8FF});
    }
    for (int k = 1; k <= 3; ++k) shapes.push_back({kLine, x(k), Yc, x(k), Yc + 15 * L, kBlack});
    for (const int n : {1, 12, 13})
        shapes.push_back({kLine, 500, Yc + n * L, right, Yc + n * L, kBlack});
    EXPECT_EQ(Shapes(), Sorted(shapes));

    // The table is printed column by column: the headings of columns 1 to 3 each come
    // after the column before has been printed down to "Points".
    std::vector<std::string> order;
    for (const PrintOp& op : printer.Ops())
        if (op.kind == PrintOp::Kind::Text && op.y1 >= Yc) order.push_back(op.text);
    const auto at = [&order](const std::string& t) {
        return std::find(order.begin(), order.end(), t) - order.begin();
    };
    EXPECT_LT(at("Points"), at("Come-out rolls"));
    EXPECT_LT(at("15/0"), at("Passes"));
    EXPECT_LT(at("15/1"), at("Misses"));
}

// The bet results page: the column width w = (W - 200) / 6 to the nearest twip (1887);
// centres 100 + (k + 0.5) w as they fall; every cell with its outline, the players' and
// the bets' outlines round their names too.
TEST_F(StatPagePositionsTest, BetResultsPage) {
    BetResultsPage page;
    page.period = "Current session";
    page.playersCaption = "2 players selected";
    page.playerNames = {"Ann", "Bob"};
    page.betsCaption = "2 bets selected";
    page.betNames = {"Pass Line", "Field"};
    SetBetResultsCaptions(page.texts);
    for (int r = 14; r <= 17; ++r) page.texts.Set("lblWagers", r, "t" + std::to_string(r));
    for (int r = 1; r <= 12; ++r)
        for (std::size_t k = 0; k < kBRColumns; ++k)
            if (!(r == 12 && k < 3))
                page.texts.Set(kBetResultsColumnLabels[k], r,
                               std::to_string(r) + "." + std::to_string(k));
    PrintBetResultsPage(printer, page, PrintHeading{kDate, "", 9});

    const double w = 1887, L = kLine9, Y0 = kBodyTop, Y1 = Y0 + 5 * L, Y2 = Y1 + 3 * L,
                 Y3 = Y2 + 6 * L;
    const double edge = kPrintable - 100;
    const auto col = [w](double k) { return 100 + k * w; };
    std::vector<At> texts;
    // 11523.6 - 3000 = 8523.6, to 8524: 4262.
    Heading(texts, "Kestrova Bet Results", 4262, 4907, 4862);
    texts.push_back(Centred9("Current session", col(5), Y0));
    texts.push_back(Centred9("2 players selected", col(1), Y0));
    texts.push_back(Centred9("Ann", col(1), Y0 + L));
    texts.push_back(Centred9("Bob", col(1), Y0 + 2 * L));
    texts.push_back(Centred9("2 bets selected", col(1), Y1));
    // The first name centred under the cell with two blanks after it, then each name with
    // its blank, a comma before every later one.
    const double first = col(1) - Width9("Pass Line  ") / 2;
    texts.push_back({"Pass Line ", first, Y1 + L});
    texts.push_back({",", first + Width9("Pass Line "), Y1 + L});
    texts.push_back({"Field ", first + Width9("Pass Line ,"), Y1 + L});
    const char* tendered[] = {"Tendered", "Current #", "Current $", "Prior roll #", "Prior roll $"};
    for (int r = 0; r <= 4; ++r) {
        texts.push_back(Centred9(tendered[r], col(0.5), Y2 + r * L));
        texts.push_back(
            Centred9(r == 0 ? "Wagers" : "t" + std::to_string(13 + r), col(1.5), Y2 + r * L));
    }
    // clang-format off
    const char* resolved[] = {"Resolved", "Total #",     "Total $",            "High $",      "Low $",
                              "Average $", "Last $",     "# rolls since last", "Last roll #", "Last roll $",
                              "Avg # / hr", "Avg $ / hr", "Expected Value $"};
    // clang-format on
    const char* headings[] = {"Wagers", "Wins", "Losses", "Net", "Net %"};
    for (int r = 0; r <= 12; ++r) {
        const double y = Y3 + r * L;
        texts.push_back(Centred9(resolved[r], col(0.5), y));
        for (int k = 0; k < 5; ++k) {
            const std::string figure = r == 0 ? headings[k]
                                       : r == 12 && k < 3
                                           ? "---"
                                           : std::to_string(r) + "." + std::to_string(k);
            texts.push_back(Centred9(figure, col(k + 1.5), y));
        }
    }
    EXPECT_EQ(Texts(), Sorted(texts));

    std::vector<Shape> shapes = {
        {kFill, col(4), Y0, edge, Y0 + L, kBlue},    {kBox, col(4), Y0, edge, Y0 + L, kBlack},
        {kFill, 100, Y0, col(2), Y0 + L, kBlue},     {kBox, 100, Y0, col(2), Y0 + L, kBlack},
        {kBox, 100, Y0, col(2), Y0 + 3 * L, kBlack}, {kFill, 100, Y1, col(2), Y1 + L, kBlue},
        {kBox, 100, Y1, col(2), Y1 + L, kBlack},     {kBox, 100, Y1, edge, Y1 + 2 * L, kBlack},
        {kFill, 100, Y2, col(2), Y2 + L, kBlue},     {kFill, 100, Y3, col(6), Y3 + L, kBlue},
    };
    for (int r = 0; r <= 5; ++r)
        shapes.push_back({kLine, 100, Y2 + r * L, col(2), Y2 + r * L, kBlack});
    for (int k = 0; k <= 2; ++k) shapes.push_back({kLine, col(k), Y2, col(k), Y2 + 5 * L, kBlack});
    for (int r = 0; r <= 13; ++r)
        shapes.push_back({kLine, 100, Y3 + r * L, col(6), Y3 + r * L, kBlack});
    for (int k = 0; k <= 6; ++k) shapes.push_back({kLine, col(k), Y3, col(k), Y3 + 13 * L, kBlack});
    EXPECT_EQ(Shapes(), Sorted(shapes));
}

// The bet trends page: the heading centred on W, x = (W - text width) / 2 cut to whole
// twips; L = W - 200 and K = L / 3 in whole twips (11323 and 3774); each name ends at
// x0 plus the width of "Don't Come 10 Odds   ", a run starts 200 twips after it.
TEST_F(StatPagePositionsTest, BetTrendsPage) {
    GameState& g = gs();
    g.PlayerNames(3) = "Ann";
    g.BetTrend(3, 1, 1) = 4;      // Lay 4, first column
    g.BetTrend(3, 43, 1) = -2;    // Pass Line, second column
    g.BetTrend(3, 93, 1) = 1234;  // Fire, third column
    PrintBetTrendsPage(printer, BetTrendsPage{3, "Ann", 9, 12}, PrintHeading{kDate, "", 9});

    const double L = kLine9, K = 3774, nameEnd = Width9("Don't Come 10 Odds   ");
    const double top = kBodyTop + 3 * L, bottom = top + 42 * L;
    std::vector<At> texts;
    // (11523.6 - 2850) / 2 = 4336.8: 4336.
    Heading(texts, "Kestrova Bet Trends", 4336, 4906, 4861);
    texts.push_back({"Player:  Ann", 100, kBodyTop});
    texts.push_back(
        {"Recent Won / Lost trend for bets actually made (losses shown as negative numbers).", 100,
         kBodyTop + L});
    for (int b = 1; b <= 93; ++b) {
        const double x0 = b <= 42 ? 0 : b <= 83 ? K : 2 * K;
        const int row = b <= 42 ? b - 1 : b <= 83 ? b - 43 : b - 84;
        texts.push_back({g.BetNames(b), x0 + nameEnd - Width9(g.BetNames(b)), top + row * L});
    }
    texts.push_back({" 4 ", nameEnd + 200, top});
    texts.push_back({"-2 ", K + nameEnd + 200, top});
    texts.push_back({" 1234 ", 2 * K + nameEnd + 200, top + 9 * L});
    EXPECT_EQ(Texts(), Sorted(texts));
    EXPECT_EQ(printer.FindText(" 4 ")->pen.color, kBlue);
    EXPECT_EQ(printer.FindText("-2 ")->pen.color, kRed);
    EXPECT_EQ(printer.FindText("Pass Line")->pen.color, kBlack);

    const std::vector<Shape> shapes = {
        {kLine, K + 100, top, K + 100, bottom, kBlack},
        {kLine, 2 * K + 100, top, 2 * K + 100, bottom, kBlack},
        {kBox, 100, top, kPrintable - 100, bottom, kBlack},
    };
    EXPECT_EQ(Shapes(), Sorted(shapes));
}

// A seat outside 1 to 8 shows the names of the bets and no run, whatever the table holds.
TEST_F(StatPagePositionsTest, BetTrendsOfNoSeatShowNoRuns) {
    GameState& g = gs();
    for (int b = 1; b <= 93; ++b) g.BetTrend(0, b, 1) = 3;
    for (int seat : {0, 9, -1}) {
        printer.ClearOps();
        EXPECT_NO_THROW(
            PrintBetTrendsPage(printer, BetTrendsPage{seat, "", 9, 12}, PrintHeading{kDate, "", 9}))
            << seat;
        int runs = 0;
        for (const PrintOp& op : printer.Ops()) {
            const auto first = op.text.find_first_not_of(' ');
            const bool number = op.kind == PrintOp::Kind::Text && first != std::string::npos &&
                                op.text.find_first_not_of("0123456789,- ") == std::string::npos;
            runs += number ? 1 : 0;
        }
        EXPECT_EQ(runs, 0) << seat;
    }
}

// A bankroll graph block that begins a page, printing the span of the latest roll after
// 1,050 rolls: X0 = the width of "B -10,000,000  " + 100 (1,450); the title and date
// centred on the sheet's whole width; reference line 1 at page index 9 (roll 535) reading
// 1,009 and line 2 at 524 (roll 1,050) reading 1,524, far above the graph, where its
// horizontal line is printed all the same.
TEST_F(StatPagePositionsTest, BankrollGraphBlock) {
    GameState& g = gs();
    g.PlayerNames(1) = "Ann";
    g.RollEventCounts(18, 0) = 1050;
    g.BRHistoryPos = 1050;
    for (int s = 526; s <= 1050; ++s) g.BRHistory(1, s) = Money::FromWhole(1000 + (s - 526));
    g.InvestedBankroll(1) = Money::FromWhole(1000);
    g.HighBankroll(1 + 18) = Money::FromWhole(1300);
    g.Bankroll(1) = Money::FromRaw(13005000);  // 1,300.5
    g.LowBankroll(1 + 18) = Money::FromWhole(-25);
    g.RollsPerHour = Money::FromWhole(120);
    g.PrintPositiveColor = 9;
    g.PrintNegativeColor = 12;
    g.GraphsOnPage = 0;
    BankrollGraph graph;
    graph.GraphPlayer = 1;
    graph.PlotType = 0;
    graph.GraphStyle = 2;
    graph.ShowGridLines = true;
    graph.ShowRefLines = true;
    graph.ShowAverage = false;
    graph.AverageRolls = 120;
    graph.GraphScale = Money::FromWhole(1);
    graph.GraphTop = Money::FromWhole(1150);
    graph.RefRolls1 = 9;
    graph.RefRolls2 = 524;
    PrintGraphBlock(printer, graph, false, PrintHeading{kDate, "", 9});

    const double X0 = 1450, right = X0 + 9468, Y0 = 2 * kLine15 + 5 * kLine9 + 103;  // 1,828
    ASSERT_EQ(Y0, 1828);
    std::vector<At> texts = {
        {"Kestrova Bankroll", 4847, kLine15},  // 12243.6 - 2550 = 9693.6, to 9694: 4847
        {kDate, 5267, 2 * kLine15},
        {"Player:  Ann", X0, 2 * kLine15 + 3 * kLine9},
        {"Game file:  untitled", right - Width9("Game file:  untitled"), 2 * kLine15 + 3 * kLine9},
        {"High:  ", X0, 2 * kLine15 + 4 * kLine9},
        {"1,300.", X0 + 630, 2 * kLine15 + 4 * kLine9},
        {"  Current:  ", X0 + 1170, 2 * kLine15 + 4 * kLine9},
        {"1,300.5", X0 + 2250, 2 * kLine15 + 4 * kLine9},
        {"  Low:  ", X0 + 2880, 2 * kLine15 + 4 * kLine9},
        {"-25.", X0 + 3600, 2 * kLine15 + 4 * kLine9},
        {"1,050 rolls @ 120 rolls/hr = 8.75 sim hrs",
         right - Width9("1,050 rolls @ 120 rolls/hr = 8.75 sim hrs"), 2 * kLine15 + 4 * kLine9},
        // At 7 points, ending 100 twips before the graph, centred on their grid lines.
        {"1,150", X0 - 100 - 350, Y0 - 80},
        {"1,100", X0 - 100 - 350, Y0 + 500 - 80},
        {"1,050", X0 - 100 - 350, Y0 + 1000 - 80},
        {"1,000", X0 - 100 - 350, Y0 + 1500 - 80},
        {"950", X0 - 100 - 210, Y0 + 2000 - 80},
        {"900", X0 - 100 - 210, Y0 + 2500 - 80},
        {"850", X0 - 100 - 210, Y0 + 3000 - 80},
        {"ROLLS", X0 + 4725 - 225, Y0 + 3100},
        {"526", X0, Y0 + 3100},
        {"1,050", right - 350, Y0 + 3100},
        // The reference values at x = 100, the roll numbers centred under the graph.
        {"1,009", 100, Y0 + 250 - 80},
        {"1,524", 100, Y0 + 2750 - 80},
        {"535", X0 + 2362 - 105, Y0 + 3100},
        {"1,050", X0 + 7087 - 175, Y0 + 3100},
        {"Reference line differences:  Rolls:  515    Bankroll:  515", 100, Y0 + 3100 + 2 * kLine7},
        {"120 roll moving average", 100, Y0 + 3100 + 3 * kLine7},
    };
    const std::string bankroll = "BANKROLL";
    for (std::size_t i = 0; i < bankroll.size(); ++i)
        texts.push_back({std::string(1, bankroll[i]), 100,
                         Y0 + 1500 - 4 * kLine9 + static_cast<double>(i) * kLine9});
    EXPECT_EQ(Texts(), Sorted(texts));
    EXPECT_EQ(printer.CurrentY(), Y0 + 3100 + 4 * kLine7 + 400)
        << "the block ends 400 twips below its last line";

    // The frame and the seven grid lines; the dotted reference lines, line 2's horizontal
    // one 3,740 twips above the frame (1,150 - 1,524 = -374 units).
    std::vector<Shape> frame = {{kBox, X0, Y0, right, Y0 + 3000, kBlack}};
    for (int k = 0; k <= 6; ++k)
        frame.push_back({kLine, X0, Y0 + 500 * k, right, Y0 + 500 * k, kBlack});
    const std::vector<Shape> dotted = Sorted({
        {kLine, X0 + 18, Y0 + 1410, X0 + 9450, Y0 + 1410, kBlue},
        {kLine, X0 + 180, Y0, X0 + 180, Y0 + 3000, kBlue},
        {kLine, X0 + 18, Y0 - 3740, X0 + 9450, Y0 - 3740, kRed},
        {kLine, X0 + 18 * 525, Y0, X0 + 18 * 525, Y0 + 3000, kRed},
    });
    std::vector<Shape> solidBlack, dots;
    for (const PrintOp& op : printer.Ops()) {
        const Shape s{op.kind, op.x1, op.y1, op.x2, op.y2, op.pen.color};
        if (op.pen.style == PrintPenStyle::Dot)
            dots.push_back(s);
        else if (op.pen.color == kBlack && (op.kind == kLine || op.kind == kBox))
            solidBlack.push_back(s);
    }
    EXPECT_EQ(Sorted(solidBlack), Sorted(frame));
    EXPECT_EQ(Sorted(dots), dotted);

    // Solid style: a stroke of width 3 at every roll from the invested bankroll (unit 150)
    // to the bankroll, clamped to unit 0 from roll 676 on; the bankroll line of width 5
    // from a point at index 1.
    std::vector<const PrintOp*> strokes, plot;
    for (const PrintOp& op : printer.Ops()) {
        if (op.kind == kFill && op.pen.width == 3) strokes.push_back(&op);
        if (op.pen.width == 5) plot.push_back(&op);
    }
    ASSERT_EQ(strokes.size(), 525u);
    for (std::size_t i = 1; i <= 525; ++i) {
        const double b = std::max(150.0 - static_cast<double>(i - 1), 0.0);
        const PrintOp& s = *strokes[i - 1];
        EXPECT_EQ(s.x1, X0 + 18.0 * static_cast<double>(i)) << i;
        EXPECT_EQ(s.y1, Y0 + 1500) << i;
        EXPECT_EQ(s.y2, Y0 + 10 * b) << i;
        EXPECT_EQ(s.pen.color, i == 1 ? kRed : kBlue)
            << "above the reference from the second roll on";
    }
    ASSERT_EQ(plot.size(), 525u);
    EXPECT_EQ(plot[0]->kind, PrintOp::Kind::Point);
    EXPECT_EQ(plot[0]->x1, X0 + 18);
    EXPECT_EQ(plot[0]->y1, Y0 + 1500);
    EXPECT_EQ(plot[524]->kind, kLine);
    EXPECT_EQ(plot[524]->x2, X0 + 18 * 525);
    EXPECT_EQ(plot[524]->y2, Y0);
}

}  // namespace
}  // namespace kv::page_positions
