/*
 * Fills the betting statistics by hand, has the results table computed from them, and checks the
 * text and colour of its cells, first as figures and then as a recorded printed page. Decide
 * writes decisions into the same global tables that ComputeBetResults sums over the chosen seats
 * and bets. A statistics column is the seat plus 9 times the period, and seat 0 of a period holds
 * the roll count in RollEventCounts. Roll counts and decisions therefore have to be in place
 * before Figures or Page is called, since both read the state as it stands at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ports/recording_print_device.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state_fixture.h"
#include "stats/bet_results_figures.h"
#include "stats/bet_stats_printouts.h"

namespace kv {
namespace {

constexpr std::int32_t kLightText = 0x000000;
constexpr std::int32_t kResultsDarkText = 0xFFFFFF;
// Colours have blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x0000FF is
// red.
constexpr std::int32_t kBlueColour = 0xFF0000;

using test::M;

// Shared set-up for the figures and, through the derived class, for the printout. Cell texts are
// compared as strings, so the number of decimals and the "---" of an empty cell are part of what
// is tested.
class BetResultsFiguresTest : public test::FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        // A brightness of 200 counts as a light background, on which figures take sign colours;
        // the colour test lowers it to 169 to get the single text colour instead.
        g.Back2Brightness = 200;
        g.Back2TextColor = kLightText;
        g.NegativeColor = 0x3200D4;
        g.RollsPerHour = Money::FromWhole(120);
    }
    // A decided bet as the settlement counts it, at the column of a seat and period:
    // the decision in the decided table and, by its sign, in the won or lost one.
    static void Decide(int column, int bet, double result, double amount, int roll) {
        // Example: Decide(19, 49, -10, 10, 7) is seat 1 in the current session losing 10 on bet 49
        // at roll 7. The wager goes into the decided table and 10, with its sign dropped, into the
        // lost table. A result of 0 would count as decided but neither won nor lost.
        GameState& g = gs();
        // The three tables share one layout, hence the generic lambda: 1 is the count, 2 the
        // total, 3 the highest, 4 the lowest, 5 the roll of the latest decision and 6 its amount.
        const auto add = [&](auto& S, double value) {
            S(column, bet, 1) += Money::FromWhole(1);
            S(column, bet, 2) += M(value);
            if (M(value) > S(column, bet, 3)) S(column, bet, 3) = M(value);
            // A lowest amount of zero means none has been stored yet. Without that test the first
            // decision could never replace the initial zero, and the minimum would stay 0.
            if (S(column, bet, 4).IsZero() || M(value) < S(column, bet, 4))
                S(column, bet, 4) = M(value);
            S(column, bet, 5) = Money::FromWhole(roll);
            S(column, bet, 6) = M(value);
        };
        add(g.BetDecidedStats, amount);
        if (result > 0) add(g.BetWonStats, result);
        if (result < 0) add(g.BetLostStats, -result);
    }
    // Passes no expected-value function, so tests of row 12 call ComputeBetResults themselves.
    static BetResultsFigures Figures(int period, std::vector<int> seats, std::vector<int> bets) {
        return ComputeBetResults(BetResultsQuery{period, std::move(seats), std::move(bets)});
    }
    // Rows count from 1, as the printed labels do, while columns count from 0; a direct look into
    // f.resolved therefore uses the row less one.
    static std::string Cell(const BetResultsFigures& f, int row, int column) {
        return f.resolved[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)].text;
    }
};

TEST_F(BetResultsFiguresTest, WagersColumnCountsTotalsHighLowAndAverage) {
    gs().RollEventCounts(18, 0) = 12;
    Decide(1 + 18, 49, 5, 5, 3);
    Decide(1 + 18, 49, -10, 10, 7);
    Decide(1 + 18, 49, 10, 10, 12);
    const BetResultsFigures f = Figures(2, {1}, {49});
    // Rows 1 to 5 are count, total, highest, lowest and average. The wagers 5, 10 and 10 give 3
    // and 25, and 25 / 3 is shown to four decimals as 8.3333.
    const std::vector<std::string> wagers = {Cell(f, 1, 0), Cell(f, 2, 0), Cell(f, 3, 0),
                                             Cell(f, 4, 0), Cell(f, 5, 0)};
    EXPECT_EQ(wagers, (std::vector<std::string>{"3", "25", "10", "5", "8.3333"}));
    EXPECT_EQ(Cell(f, 1, kBRWins), "2");
    EXPECT_EQ(Cell(f, 2, kBRNet), "5");           // 15 won, 10 lost
    EXPECT_EQ(Cell(f, 2, kBRNetPct), "20");       // 5 of 25
    EXPECT_EQ(Cell(f, 1, kBRNetPct), "33.3333");  // two won less one lost, of three
}

TEST_F(BetResultsFiguresTest, ExpectedValueOfThePassLine) {
    gs().RollEventCounts(18, 0) = 1;
    Decide(1 + 18, 43, -1000, 1000, 1);
    int calls = 0;
    // The function returns the expected gain per dollar wagered. It is multiplied by the 1000
    // wagered, not by the 1000 lost: 1000 x -7 / 495 = -14.1414, which is -1.4141 percent of the
    // wagers.
    const BetResultsFigures f = ComputeBetResults(BetResultsQuery{2, {1}, {43}}, [&calls](int bet) {
        ++calls;
        return bet == 43 ? -7.0 / 495 : 0.0;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Cell(f, 12, kBRNet), "-14.1414");
    EXPECT_EQ(Cell(f, 12, kBRNetPct), "-1.4141");
    EXPECT_EQ(Cell(f, 12, kBRWagers), "---");
    EXPECT_EQ(f.resolved[11][kBRNet].colour, gs().NegativeColor);
}

// Rows 7 to 9 by period: the rolls since the last decision and what the period's final
// roll decided.
struct LastRollCase {
    int period;
    // Columns 9 apart belong to periods 0 to 4: current hand, last hand, current session, last
    // session and all sessions.
    int r0, r9, r18, r27, r36;  // RollEventCounts(column, 0)
    int decidedAt;              // the roll number kept with the decision
    const char* row7;
    const char* row8;
};

TEST_F(BetResultsFiguresTest, RollsSinceLastAndLastRollByPeriod) {
    // Decision rolls are numbered within the session, even for a hand, so the current hand's case
    // compares roll 10 with r18 and not with the hand's own 4 rolls. The last hand ends where the
    // current one begins: 10 - 2 = 8. When the current hand fills the whole session, the last hand
    // ended in the previous session, and the distance runs across both: 3 + 100 - 100 = 3.
    const LastRollCase cases[] = {
        {2, 0, 0, 10, 0, 0, 10, "0", "1"},      // current session, decided on the latest roll
        {2, 0, 0, 10, 0, 0, 7, "3", "0"},       // three rolls ago
        {0, 4, 0, 10, 0, 0, 10, "0", "1"},      // current hand
        {4, 0, 0, 0, 0, 500, 499, "1", "0"},    // all sessions
        {1, 2, 5, 10, 0, 0, 8, "2", "1"},       // last hand, its final roll two rolls back
        {1, 3, 6, 3, 100, 0, 100, "3", "1"},    // last hand begun in the previous session
        {1, 2, 5, 10, 100, 0, 8, "2", "1"},     // last hand in this session, after a long one
        {3, 0, 0, 20, 100, 0, 100, "20", "1"},  // last session's final roll
    };
    for (const LastRollCase& c : cases) {
        // Decide adds to what is there, so each case needs empty tables and fresh roll counts.
        ResetGameState();
        SetDefaults();
        GameState& g = gs();
        g.RollEventCounts(0, 0) = c.r0;
        g.RollEventCounts(9, 0) = c.r9;
        g.RollEventCounts(18, 0) = c.r18;
        g.RollEventCounts(27, 0) = c.r27;
        g.RollEventCounts(36, 0) = c.r36;
        // The result 7 and the wager 6 differ on purpose: row 9 of the wagers column has to show
        // 6, the amount staked on the final roll, and not what it won.
        Decide(2 + 9 * c.period, 31, 7, 6, c.decidedAt);
        const BetResultsFigures f = Figures(c.period, {2}, {31});
        SCOPED_TRACE(c.period);
        EXPECT_EQ(Cell(f, 7, kBRWagers), c.row7);
        EXPECT_EQ(Cell(f, 8, kBRWagers), c.row8);
        EXPECT_EQ(Cell(f, 9, kBRWagers), std::string(c.row8) == "1" ? "6" : "0");
        EXPECT_EQ(Cell(f, 7, kBRNet), "---");
        EXPECT_EQ(Cell(f, 7, kBRLosses), "---");  // nothing lost
    }
}

// Each of the three seats contributes 0.5 / 16384, which rounds to 0 at four decimals. Adding
// first would give 0.0000916, shown as 0.0001. The two calls show that the function runs once per
// bet, not once per seat, and also for bet 50, which has no decisions.
TEST_F(BetResultsFiguresTest, ExpectedValueAddsEachPairsRoundedProductAndFiguresEachBetOnce) {
    gs().RollEventCounts(18, 0) = 1;
    for (int seat = 1; seat <= 3; ++seat) Decide(seat + 18, 49, -0.5, 0.5, 1);
    int calls = 0;
    const BetResultsFigures f =
        ComputeBetResults(BetResultsQuery{2, {1, 2, 3}, {49, 50}}, [&calls](int) {
            ++calls;
            return 1.0 / 16384;  // each product 0.0000305 rounds to 0; their sum would not
        });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Cell(f, 12, kBRNet), "0");
}

TEST_F(BetResultsFiguresTest, RatesPerHourNeedRollsAndARollRate) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 60;
    Decide(1 + 18, 49, 4, 4, 60);
    EXPECT_EQ(Cell(Figures(2, {1}, {49}), 10, kBRWagers), "2");  // 1 a half hour
    EXPECT_EQ(Cell(Figures(2, {1}, {49}), 11, kBRWagers), "8");
    // With no roll rate, or below with no rolls, there are no hours to divide by, and the rate is
    // shown as "0".
    g.RollsPerHour = Money();
    EXPECT_EQ(Cell(Figures(2, {1}, {49}), 10, kBRWagers), "0");
    g.RollsPerHour = Money::FromWhole(120);
    g.RollEventCounts(18, 0) = 0;
    EXPECT_EQ(Cell(Figures(2, {1}, {49}), 11, kBRWagers), "0");
}

// The hours of a period are the table's rolls in that period over the rolls an hour: at
// 120 an hour, 12, 24, 60, 240 and 600 rolls are 0.1, 0.2, 0.5, 2 and 5 hours, so one bet
// of $4 decided comes to 10, 5, 2, 0.5 and 0.2 bets an hour and four times that in dollars.
TEST_F(BetResultsFiguresTest, RatesPerHourTakeTheHoursOfTheirOwnPeriod) {
    GameState& g = gs();
    g.RollsPerHour = Money::FromWhole(120);
    const int rolls[5] = {12, 24, 60, 240, 600};
    for (int p = 0; p < 5; ++p) g.RollEventCounts(9 * p, 0) = rolls[p];
    const char* perHour[5] = {"10", "5", "2", "0.5", "0.2"};
    const char* dollars[5] = {"40", "20", "8", "2", "0.8"};
    for (int p = 0; p < 5; ++p) {
        // The columns 1, 10, 19, 28 and 37 are separate, so the decisions of earlier periods do
        // not disturb later ones and no reset is needed.
        Decide(1 + 9 * p, 49, 4, 4, 1);
        const BetResultsFigures f = Figures(p, {1}, {49});
        EXPECT_EQ(Cell(f, 10, kBRWagers), perHour[p]) << p;
        EXPECT_EQ(Cell(f, 11, kBRWagers), dollars[p]) << p;
        EXPECT_EQ(Cell(f, 10, kBRWins), perHour[p]) << p;
    }
}

TEST_F(BetResultsFiguresTest, NetPercentTexts) {
    gs().RollEventCounts(18, 0) = 5;
    Decide(1 + 18, 49, 10, 10, 1);
    // The amount lost may be less than the wager: 10 won less 5 lost is 5 of 20 wagered, or 25
    // percent. After the next loss the money is even, but one win against two losses in three bets
    // is still -33.3333 percent by count.
    Decide(1 + 18, 49, -5, 10, 2);
    const BetResultsFigures half = Figures(2, {1}, {49});
    EXPECT_EQ(Cell(half, 2, kBRNetPct), "25");
    Decide(1 + 18, 49, -5, 10, 3);
    const BetResultsFigures third = Figures(2, {1}, {49});
    EXPECT_EQ(Cell(third, 2, kBRNet), "0");
    EXPECT_EQ(Cell(third, 1, kBRNetPct), "-33.3333");
    // No wager of a kind: "0", in the colour of the row's net.
    const BetResultsFigures none = Figures(2, {1}, {50});
    EXPECT_EQ(Cell(none, 2, kBRNetPct), "0");
    EXPECT_EQ(none.resolved[1][kBRNetPct].colour, none.resolved[1][kBRNet].colour);
}

// Counts and totals add up over both seats, the highest and lowest are taken across them, and the
// latest decision is the later one: roll 18 of 20 leaves 2 rolls since.
TEST_F(BetResultsFiguresTest, SeveralPlayersAndBetsSumMaximiseAndMinimise) {
    gs().RollEventCounts(18, 0) = 20;
    Decide(1 + 18, 49, 5, 5, 18);
    Decide(3 + 18, 49, -25, 25, 16);
    Decide(3 + 18, 31, 12, 12, 18);
    // The first two tendered figures are the count and total of BetAmount, the last two those of
    // BetAmountAtRoll. Seat 1's bet is missing from the latter, so the results are 2 and 17.5
    // against 1 and 12.5.
    gs().BetAmount(1, 49) = M(5);
    gs().BetAmount(3, 31) = M(12.5);
    gs().BetAmountAtRoll(3, 31) = M(12.5);
    gs().BetAmount(3, 120) = M(99);  // a check stack never counts
    gs().BetAmount(3, 0) = M(7);     // nor row 0, or a row past the bets, when asked for
    gs().BetAmount(3, 94) = M(7);
    gs().BetAmountAtRoll(3, 94) = M(7);
    const BetResultsFigures f = Figures(2, {1, 3}, {0, 31, 49, 94, 120});
    EXPECT_EQ(Cell(f, 1, kBRWagers), "3");
    EXPECT_EQ(Cell(f, 3, kBRWagers), "25");
    EXPECT_EQ(Cell(f, 4, kBRWagers), "5");
    EXPECT_EQ(Cell(f, 7, kBRWagers), "2");
    EXPECT_EQ(Cell(f, 8, kBRWagers), "0");  // last mark is roll 20
    EXPECT_EQ(f.tendered[0].text, "2");
    EXPECT_EQ(f.tendered[1].text, "17.5");
    EXPECT_EQ(f.tendered[2].text, "1");
    EXPECT_EQ(f.tendered[3].text, "12.5");
}

TEST_F(BetResultsFiguresTest, ColoursFollowSignAndBackground) {
    GameState& g = gs();
    g.RollEventCounts(18, 0) = 3;
    Decide(1 + 18, 49, -10, 10, 3);
    BetResultsFigures f = Figures(2, {1}, {49});
    EXPECT_EQ(f.resolved[1][kBRWagers].colour, kBlueColour);
    // Losses are stored as positive amounts but take the negative colour, so their colour cannot
    // come from the sign alone.
    EXPECT_EQ(f.resolved[1][kBRLosses].colour, g.NegativeColor);
    EXPECT_EQ(f.resolved[1][kBRWins].colour, kLightText);  // zero
    EXPECT_EQ(f.resolved[1][kBRNet].colour, g.NegativeColor);
    EXPECT_EQ(f.resolved[1][kBRNetPct].colour, g.NegativeColor);
    // Bets tendered: blue on a light background when not zero.
    g.BetAmount(1, 49) = M(5);
    f = Figures(2, {1}, {49});
    const std::int32_t tendered[4] = {kBlueColour, kBlueColour, kLightText,
                                      kLightText};  // none at the roll
    for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(f.tendered[r].colour, tendered[r]) << r;
    g.Back2Brightness = 169;
    g.Back2TextColor = kResultsDarkText;
    f = Figures(2, {1}, {49});
    for (const auto& row : f.resolved)
        for (const BetResultsCell& cell : row) EXPECT_EQ(cell.colour, kResultsDarkText);
    for (const BetResultsCell& cell : f.tendered) EXPECT_EQ(cell.colour, kResultsDarkText);
}

TEST_F(BetResultsFiguresTest, AnOverflowingSumIsRaisedForTheCallerToRecord) {
    GameState& g = gs();
    Decide(1 + 18, 49, 5, 5, 1);
    Decide(2 + 18, 49, 5, 5, 1);
    // Set after Decide, which would otherwise add 5 to the maximum itself. The overflow is left to
    // the sum over seats 1 and 2.
    g.BetDecidedStats(1 + 18, 49, 2) = Money::Max();
    EXPECT_THROW(Figures(2, {1, 2}, {49}), RunTimeError);
}

TEST_F(BetResultsFiguresTest, PrintedDateIsTheMediumDateForm) {
    LocalDateTime now;
    now.year = 2026;
    now.month = 12;
    now.day = 7;
    now.hour = 9;
    now.minute = 5;
    now.second = 3;
    // The year loses its century, and day, hour, minute and second are padded to two digits.
    EXPECT_EQ(PrintDateTime(now), "07-Dec-26, 09:05:03");
}

TEST_F(BetResultsFiguresTest, BetListCaptions) {
    // The second argument is the number of bets in the list; a selection equal to it reads "All",
    // and a single bet takes the singular.
    EXPECT_EQ(SelectedBetsCaption(0, 93), "No bets selected");
    EXPECT_EQ(SelectedBetsCaption(1, 93), "1 bet selected");
    EXPECT_EQ(SelectedBetsCaption(93, 93), "All bets selected");
    EXPECT_EQ(SelectedBetsCaption(7, 93), "7 bets selected");
}

// ---- The printout

const PrintHeading kResultsHeading{"17-Dec-26, 16:05:09", "", 9};

class BetResultsPrintoutTest : public BetResultsFiguresTest {
public:
    RecordingPrintDevice printer;

    // The names passed in fill just the list of bets. The figures are those of seat 1 for bets 43
    // and 49 in the current session, whatever the names say.
    BetResultsPage Page(std::vector<std::string> bets) {
        BetResultsPage page;
        page.period = "Current session";
        page.playersCaption = "1 player selected";
        page.playerNames = {"Ann"};
        page.betsCaption =
            bets.size() == 1 ? "1 bet selected" : std::to_string(bets.size()) + " bets selected";
        page.betNames = std::move(bets);
        SetBetResultsCaptions(page.texts);
        WriteBetResultsTexts(Figures(2, {1}, {43, 49}), page.texts);
        return page;
    }
    const PrintOp* Text(const std::string& text) const { return printer.FindText(text); }
};

TEST_F(BetResultsPrintoutTest, OnePageWithBothTablesAndFigureColours) {
    gs().RollEventCounts(18, 0) = 4;
    Decide(1 + 18, 49, -10, 10, 4);
    Decide(1 + 18, 43, 10, 10, 2);
    gs().BetAmount(1, 43) = M(10);
    PrintBetResultsPage(printer, Page({"Pass Line", "Field"}), kResultsHeading);
    EXPECT_EQ(printer.DocumentsEnded(), 1);
    ASSERT_NE(Text("Kestrova Bet Results"), nullptr);
    EXPECT_EQ(Text("Game file:  untitled") != nullptr, true);
    EXPECT_EQ(Text("Current session")->pen.color, 0xFFFFFFu);  // white on the band
    EXPECT_EQ(Text("Expected Value $")->pen.color, 0u);
    // The tendered count prints in the positive colour, a zero one black.
    const PrintOp* current = nullptr;
    // Vertical positions grow down the page, so a "1" above the "Resolved" heading belongs to the
    // tendered table; it is the count of the single bet now on the table.
    for (const PrintOp& op : printer.Ops())
        if (op.kind == PrintOp::Kind::Text && op.text == "1" && op.y1 < Text("Resolved")->y1)
            current = &op;
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->pen.color, 0xFF0000u);
    // Net 0 (10 won, 10 lost) black; losses red.
    int reds = 0;
    for (const PrintOp& op : printer.Ops())
        if (op.kind == PrintOp::Kind::Text && op.pen.color == 0x0000FFu) ++reds;
    EXPECT_GT(reds, 0);
    // Every figure of both tables by its rule: tendered labels black, tendered figures in
    // the positive colour unless zero; resolved figures blue above 0 and red below, losses
    // red whenever not 0, the net percent in the net's colour, zero black.
    const BetResultsPage page = Page({"Pass Line", "Field"});
    // Collects a printed row: the first text equal to the label below the height `after`, then
    // later texts at exactly the same height. This relies on a label being printed before its
    // figures, from left to right. A label not found gives an empty row, which the size checks
    // catch.
    const auto rowOf = [this](const std::string& label, double after) {
        std::vector<const PrintOp*> row;
        for (const PrintOp& op : printer.Ops()) {
            if (op.kind != PrintOp::Kind::Text || op.y1 <= after) continue;
            if (row.empty() && op.text == label)
                row.push_back(&op);
            else if (!row.empty() && op.y1 == row[0]->y1)
                row.push_back(&op);
        }
        return row;
    };
    const double resolvedTop = Text("Resolved")->y1;
    // 14 to 17 are the label indices of the four tendered rows, each a label and one figure.
    for (int r = 14; r <= 17; ++r) {
        const auto row = rowOf(page.texts.Get("lblTendered", r), Text("Kestrova Bet Results")->y1);
        ASSERT_EQ(row.size(), 2u) << r;
        EXPECT_EQ(row[0]->pen.color, 0u) << r;
        const bool zero = row[1]->text.find_first_of("123456789") == std::string::npos;
        EXPECT_EQ(row[1]->pen.color, zero ? 0u : 0xFF0000u) << r << " " << row[1]->text;
    }
    // Indexed by sign + 1: negative, zero, positive. The closing checks make sure the loop met
    // both positive and zero figures.
    int signs[3] = {0, 0, 0};
    for (int r = 1; r <= 12; ++r) {
        const auto row = rowOf(page.texts.Get("lblResolved", r), resolvedTop);
        ASSERT_EQ(row.size(), 1u + kBRColumns) << r;
        EXPECT_EQ(row[0]->pen.color, 0u) << r;
        std::uint32_t net = 0;
        for (int k = 0; k < kBRColumns; ++k) {
            const PrintOp* cell = row[static_cast<std::size_t>(k) + 1];
            const int sign = LeadingNumberSign(cell->text);
            ++signs[sign + 1];
            std::uint32_t expected = sign == 0 ? 0u : sign > 0 ? 0xFF0000u : 0x0000FFu;
            if (k == kBRLosses && sign != 0) expected = 0x0000FFu;
            // Uses the colour remembered from the net cell of the same row, so the net column has
            // to come before the percent column.
            if (k == kBRNetPct) expected = net;
            if (k == kBRNet) net = expected;
            EXPECT_EQ(cell->pen.color, expected) << r << " " << k << " " << cell->text;
        }
    }
    EXPECT_GT(signs[2], 0);
    EXPECT_GT(signs[1], 0);
    EXPECT_EQ(LeadingNumberSign("1,234"), 1);
    // The sign counts even though the whole part is 0.
    EXPECT_EQ(LeadingNumberSign("-0.25"), -1);
    EXPECT_EQ(LeadingNumberSign("---"), 0);
    EXPECT_EQ(LeadingNumberSign("0"), 0);
}

TEST_F(BetResultsPrintoutTest, WithoutColourPrintingEverythingIsBlackAndNoBands) {
    gs().RollEventCounts(18, 0) = 4;
    // A loss is needed here, as it would print in red if colour were on.
    Decide(1 + 18, 49, -10, 10, 4);
    // The 0 at the end of the heading turns colour off, and the path is cut to its file name.
    PrintBetResultsPage(printer, Page({"Field"}), PrintHeading{"x", "C:\\games\\a.crp", 0});
    for (const PrintOp& op : printer.Ops()) {
        EXPECT_NE(op.kind, PrintOp::Kind::Fill);
        if (op.kind == PrintOp::Kind::Text) {
            EXPECT_EQ(op.pen.color, 0u) << op.text;
        }
    }
    EXPECT_NE(Text("Game file:  a.crp"), nullptr);
}

TEST_F(BetResultsPrintoutTest, BetNamesFlowWithCommasAndWrapAtTheMargin) {
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i) many.push_back("Hop " + std::to_string(10 + i));
    PrintBetResultsPage(printer, Page(many), kResultsHeading);
    const std::vector<std::string> texts = printer.Texts();
    int commas = 0;
    for (const std::string& t : texts) commas += t == "," ? 1 : 0;
    const double W = printer.ScaleWidth();
    double lastY = -1;
    int lines = 0;
    for (const PrintOp& op : printer.Ops()) {
        if (op.kind != PrintOp::Kind::Text || op.text.rfind("Hop ", 0) != 0) continue;
        // Names must end 200 short of the page width, with 1 allowed for rounding.
        EXPECT_LE(op.x1 + printer.TextWidth(op.text), W - 200 + 1) << op.text;
        // A new height marks a new line. The starting value of -1 exempts the first line from the
        // left margin check.
        if (op.y1 != lastY) {
            ++lines;
            if (lastY >= 0) {
                EXPECT_DOUBLE_EQ(op.x1, 100);
            }  // a wrapped line starts with a name
            lastY = op.y1;
        }
    }
    EXPECT_GT(lines, 1);
    // The last name on each line has no comma, so 40 names on 3 lines would have 37.
    EXPECT_EQ(commas, 40 - lines);  // no comma at a line's end
}

TEST_F(BetResultsPrintoutTest, ASingleBetStandsCentredWithoutAComma) {
    PrintBetResultsPage(printer, Page({"Field"}), kResultsHeading);
    const PrintOp* name = Text("Field ");
    ASSERT_NE(name, nullptr);
    // A sixth of the printable width is half of a third, so 100 + w is the middle of the left
    // third. The name is printed with one space after it but centred as if it had two.
    const double w = std::nearbyint((printer.ScaleWidth() - 200) / 6);
    EXPECT_NEAR(name->x1, 100 + w - printer.TextWidth("Field  ") / 2, 1);
    EXPECT_EQ(Text(","), nullptr);
}

TEST_F(BetResultsPrintoutTest, AnOpenDocumentIsEndedFirstAndTheGraphPageStartsAgain) {
    gs().GraphsOnPage = 2;
    // Leaves a document open, as a partly filled graph page does. It is ended before the results
    // page starts, giving two ended documents, and the block count returns to 0.
    printer.Print("a graph block");
    PrintBetResultsPage(printer, Page({"Field"}), kResultsHeading);
    EXPECT_EQ(printer.DocumentsEnded(), 2);
    EXPECT_EQ(gs().GraphsOnPage, 0);
}

}  // namespace
}  // namespace kv
