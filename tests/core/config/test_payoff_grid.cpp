// The payoff grids' rows, where each row's payoff lives, the editor's store rules with
// the linked line rows, and the Field presets against the figures of the bets they
// stand in for.
#include <gtest/gtest.h>

#include "config_fixture.h"

#include "config/payoff_grid.h"
#include "rules/house_advantage.h"
#include "rules/payoffs.h"

namespace kv::test {
namespace {

// The tests read default payoffs without setting them first (Fire's "999", the "-1 to 1" of Field
// row 10) and then write freely into the same game state, so each one needs the default tables in
// place when it starts.
class PayoffGridTest : public FreshGame {};

// Expected figures go through the same Money type as the stored ones, so a comparison such as
// W(1.2345) is made between Money values and not between a Money and a raw double.
Money W(double v) { return Money::FromDouble(v); }

// The row number and the bet number agree only up to row 43. Bets 44 and 45 have no row, so row 44
// is bet 46; bets 47 to 49 are skipped before Big 6 (row 45, bet 50), and bets 62 to 64 before
// Over 7 (row 57, bet 65). From row 81 on, sub-rows repeat the bet number and count up from 1, so
// code must take the bet from the row and never from its index.
TEST_F(PayoffGridTest, RowTableLabelsBetsAndSubRows) {
    const auto rows = BuildPayoffGridRows();
    // Index 0 is a slot outside the 122 labelled rows, which keeps the row numbers 1-based. The
    // check stops the test on failure because the lookups below go up to index 122 and would read
    // past the end of a shorter table.
    ASSERT_EQ(rows.size(), 123u);
    struct Expect {
        int row;
        const char* label;
        int bet, subRow;
    };
    // Every row of the bet grid, as the row table gives it.
    const Expect table[] = {
        {1, "Lay 4", 1, 0},
        {2, "Lay 5", 2, 0},
        {3, "Lay 6", 3, 0},
        {4, "Lay 8", 4, 0},
        {5, "Lay 9", 5, 0},
        {6, "Lay 10", 6, 0},
        {7, "DP/DC 4", 7, 0},
        {8, "DP/DC 5", 8, 0},
        {9, "DP/DC 6", 9, 0},
        {10, "DP/DC 8", 10, 0},
        {11, "DP/DC 9", 11, 0},
        {12, "DP/DC 10", 12, 0},
        {13, "DP/DC 4 Odds", 13, 0},
        {14, "DP/DC 5 Odds", 14, 0},
        {15, "DP/DC 6 Odds", 15, 0},
        {16, "DP/DC 8 Odds", 16, 0},
        {17, "DP/DC 9 Odds", 17, 0},
        {18, "DP/DC 10 Odds", 18, 0},
        {19, "Pass/Come 4", 19, 0},
        {20, "Pass/Come 5", 20, 0},
        {21, "Pass/Come 6", 21, 0},
        {22, "Pass/Come 8", 22, 0},
        {23, "Pass/Come 9", 23, 0},
        {24, "Pass/Come 10", 24, 0},
        {25, "Pass/Come 4 Odds", 25, 0},
        {26, "Pass/Come 5 Odds", 26, 0},
        {27, "Pass/Come 6 Odds", 27, 0},
        {28, "Pass/Come 8 Odds", 28, 0},
        {29, "Pass/Come 9 Odds", 29, 0},
        {30, "Pass/Come 10 Odds", 30, 0},
        {31, "Place 4", 31, 0},
        {32, "Place 5", 32, 0},
        {33, "Place 6", 33, 0},
        {34, "Place 8", 34, 0},
        {35, "Place 9", 35, 0},
        {36, "Place 10", 36, 0},
        {37, "Buy 4", 37, 0},
        {38, "Buy 5", 38, 0},
        {39, "Buy 6", 39, 0},
        {40, "Buy 8", 40, 0},
        {41, "Buy 9", 41, 0},
        {42, "Buy 10", 42, 0},
        {43, "Passline/Come (c.o.)", 43, 0},
        {44, "Don't Pass/Come (c.o.)", 46, 0},
        {45, "Big 6", 50, 0},
        {46, "Big 8", 51, 0},
        {47, "Hard 4", 52, 0},
        {48, "Hard 6", 53, 0},
        {49, "Hard 8", 54, 0},
        {50, "Hard 10", 55, 0},
        {51, "Two", 56, 0},
        {52, "Three", 57, 0},
        {53, "Seven", 58, 0},
        {54, "Eleven", 59, 0},
        {55, "Twelve", 60, 0},
        {56, "Craps", 61, 0},
        {57, "Over 7", 65, 0},
        {58, "Under 7", 66, 0},
        {59, "Hop 13", 67, 0},
        {60, "Hop 14", 68, 0},
        {61, "Hop 15", 69, 0},
        {62, "Hop 16", 70, 0},
        {63, "Hop 22", 71, 0},
        {64, "Hop 23", 72, 0},
        {65, "Hop 24", 73, 0},
        {66, "Hop 25", 74, 0},
        {67, "Hop 26", 75, 0},
        {68, "Hop 33", 76, 0},
        {69, "Hop 34", 77, 0},
        {70, "Hop 35", 78, 0},
        {71, "Hop 36", 79, 0},
        {72, "Hop 44", 80, 0},
        {73, "Hop 45", 81, 0},
        {74, "Hop 46", 82, 0},
        {75, "Hop 55", 83, 0},
        {76, "All Small", 84, 0},
        {77, "All Tall", 85, 0},
        {78, "Make All", 86, 0},
        {79, "4 Rolls No 7", 87, 0},
        {80, "Point 7", 88, 0},
        {81, "7 Point 7", 89, 0},
        {82, "      Comeout 7", 89, 1},
        {83, "      Point 7", 89, 2},
        {84, "Midway", 90, 0},
        {85, "      Hard 6", 90, 1},
        {86, "      Easy 6", 90, 2},
        {87, "      7", 90, 3},
        {88, "      Easy 8", 90, 4},
        {89, "      Hard 8", 90, 5},
        {90, "Sharp Shooter", 91, 0},
        {91, "      0 points", 91, 1},
        {92, "      1 point", 91, 2},
        {93, "      2 points", 91, 3},
        {94, "      3 points", 91, 4},
        {95, "      4 points", 91, 5},
        {96, "      5 points", 91, 6},
        {97, "      6 points", 91, 7},
        {98, "      7 points", 91, 8},
        {99, "      8 points", 91, 9},
        {100, "      9 points", 91, 10},
        {101, "      10+ points", 91, 11},
        {102, "Ride The Line", 92, 0},
        {103, "      0 passes", 92, 1},
        {104, "      1 pass", 92, 2},
        {105, "      2 passes", 92, 3},
        {106, "      3 passes", 92, 4},
        {107, "      4 passes", 92, 5},
        {108, "      5 passes", 92, 6},
        {109, "      6 passes", 92, 7},
        {110, "      7 passes", 92, 8},
        {111, "      8 passes", 92, 9},
        {112, "      9 passes", 92, 10},
        {113, "      10 passes", 92, 11},
        {114, "      11+ passes", 92, 12},
        {115, "Fire", 93, 0},
        {116, "      0 points", 93, 1},
        {117, "      1 point", 93, 2},
        {118, "      2 points", 93, 3},
        {119, "      3 points", 93, 4},
        {120, "      4 points", 93, 5},
        {121, "      5 points", 93, 6},
        {122, "      6 points", 93, 7},
    };
    for (const Expect& e : table) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(rows[e.row].Label, e.label);
        EXPECT_EQ(rows[e.row].Bet, e.bet);
        EXPECT_EQ(rows[e.row].SubRow, e.subRow);
    }
    // The bets broken down into sub-rows are 7 Point 7, Midway, Sharp Shooter, Ride The Line and
    // Fire. Only the number of title rows is checked, so a wrong row marked in place of a right
    // one would pass here.
    int titles = 0;
    for (int r = 1; r <= 122; ++r) titles += IsTitleRow(rows[r]) ? 1 : 0;
    EXPECT_EQ(titles, 5);
    // The 21 Field labels of the grid and of the printout.
    const std::pair<const char*, const char*> fieldLabels[21] = {
        {"2     (1.1)", "2    (1.1)"},
        {"3     (1.2) (2.1)", "3    (1.2) (2.1)"},
        {"4     (1.3) (3.1)", "4    (1.3) (3.1)"},
        {"4     (2.2)", "4    (2.2)"},
        {"5     (1.4) (4.1)", "5    (1.4) (4.1)"},
        {"5     (2.3) (3.2)", "5    (2.3) (3.2)"},
        {"6     (1.5) (5.1)", "6    (1.5) (5.1)"},
        {"6     (2.4) (4.2)", "6    (2.4) (4.2)"},
        {"6     (3.3)", "6    (3.3)"},
        {"7     (1.6) (6.1)", "7    (1.6) (6.1)"},
        {"7     (2.5) (5.2)", "7    (2.5) (5.2)"},
        {"7     (3.4) (4.3)", "7    (3.4) (4.3)"},
        {"8     (2.6) (6.2)", "8    (2.6) (6.2)"},
        {"8     (3.5) (5.3)", "8    (3.5) (5.3)"},
        {"8     (4.4)", "8    (4.4)"},
        {"9     (3.6) (6.3)", "9    (3.6) (6.3)"},
        {"9     (4.5) (5.4)", "9    (4.5) (5.4)"},
        {"10   (4.6) (6.4)", "10   (4.6) (6.4)"},
        {"10   (5.5)", "10   (5.5)"},
        {"11   (5.6) (6.5)", "11   (5.6) (6.5)"},
        {"12   (6.6)", "12   (6.6)"},
    };
    // Rows count from 1 and the array from 0, hence r - 1. The two labels differ in padding alone:
    // totals 2 to 9 have five spaces in the grid and four on the printout, while 10 to 12 have
    // three in both.
    for (int r = 1; r <= 21; ++r) {
        EXPECT_EQ(FieldGridLabel(r), fieldLabels[r - 1].first) << r;
        EXPECT_EQ(FieldPrintLabel(r), fieldLabels[r - 1].second) << r;
    }
    // Just outside the 21 rows: no label.
    for (int r : {0, 22}) {
        EXPECT_EQ(FieldGridLabel(r), "") << r;
        EXPECT_EQ(FieldPrintLabel(r), "") << r;
    }
}

TEST_F(PayoffGridTest, LinesOfTheSpecialBetsAndFireRowZero) {
    GameState& g = gs();
    const auto rows = BuildPayoffGridRows();
    // Row 115 is the title "Fire". Its payoffs sit on the sub-rows, so the line returned tests
    // false, and a caller has to check that before using the pointers.
    EXPECT_FALSE(BetGridLine(rows[115]));
    // Fire's "0 points" line is the table's row 0, "6 points" row 6.
    EXPECT_EQ(BetGridLine(rows[116]).line, &g.FirePayoffs(0, 0));
    // Fire's table index is the sub-row less one: row 122 has sub-row 7 and reads table row 6.
    // Sharp Shooter, checked next, uses its sub-row unchanged, so sub-row 11 reads table row 11.
    // One common offset for both would shift one of the two tables by a line.
    EXPECT_EQ(BetGridLine(rows[122]).line, &g.FirePayoffs(0, 6));
    EXPECT_EQ(BetGridLine(rows[101]).line, &g.SharpShooterPayoffs(0, 11));
    // Don't Pass/Come is one grid row over two stored lines, bet 46 as the row's own and bet 48 as
    // its partner. Big 6 stands for a single bet and has a null partner.
    EXPECT_EQ(BetGridLine(rows[44]).partner, &g.Payoffs(0, 48));
    EXPECT_EQ(BetGridLine(rows[45]).partner, nullptr);
    EXPECT_EQ(PayoffCellText(BetGridLine(rows[122]), kAmountCell), "999");
}

TEST_F(PayoffGridTest, FifteenForOneShowsFifteen) {
    GameState& g = gs();
    // The stored amount is the net win, whatever the wording. A loss factor of 0 means "for",
    // where the shown number includes the returned stake: 14 won plus a stake of 1 reads "15 for
    // 1".
    g.Payoffs(WonAmount, 67) = W(14);
    g.Payoffs(ToForm, 67) = W(0);
    g.Payoffs(StakeAmount, 67) = W(1);
    const PayoffLine line = BetGridLine(BuildPayoffGridRows()[59]);
    EXPECT_EQ(PayoffCellText(line, kAmountCell), "15");
    EXPECT_EQ(PayoffCellText(line, kWordCell), "for");
    EXPECT_EQ(PayoffCellText(line, kStakeCell), "1");
}

// The worked sequence on one row, kept equal on the linked Come line.
TEST_F(PayoffGridTest, WorkedSequenceOnTheLinkedPassLineRow) {
    GameState& g = gs();
    const PayoffLine line = BetGridLine(BuildPayoffGridRows()[43]);
    // Index 1 of a line is the amount won and index 3 the stake. Index 2, the loss factor, keeps
    // its default "to", so both lines start as 7 to 6 and the first key below has a word to
    // change.
    for (Money* l : {line.line, line.partner}) {
        l[1] = W(7);
        l[3] = W(6);
    }
    // The stored columns are checked on both linked bets, the text only on the row itself. The
    // first argument is the net amount won, which differs from the shown number whenever the word
    // is "for".
    auto expect = [&](double won, double factor, double stake, const char* shown) {
        for (int bet : {43, 45}) {
            EXPECT_EQ(g.Payoffs(WonAmount, bet), W(won)) << bet;
            EXPECT_EQ(g.Payoffs(ToForm, bet), W(factor)) << bet;
            EXPECT_EQ(g.Payoffs(StakeAmount, bet), W(stake)) << bet;
        }
        EXPECT_EQ(PayoffCellText(line, kAmountCell), shown);
    };
    // Changing the word keeps the shown 7 and re-bases the win: 7 to 6 becomes 7 for 6, so the
    // stored amount drops to 7 - 6 = 1.
    EXPECT_TRUE(PayoffWordKey(line, 'f'));
    expect(1, 0, 6, "7");
    // On a "for" row a new stake also keeps the shown number, so the win has to move: 7 for 5
    // stores 7 - 5 = 2.
    EXPECT_TRUE(CommitPayoffCell(line, kStakeCell, "5"));
    expect(2, 0, 5, "7");
    // A first number typed on a "for" row is stored less the stake: 9 - 5 = 4.
    EXPECT_TRUE(CommitPayoffCell(line, kAmountCell, "9"));
    expect(4, 0, 5, "9");
    // Space turns factor 0 into its complement -1, which is "to". The stake is added back to the
    // win, 4 + 5 = 9, and the cell still shows 9.
    EXPECT_TRUE(PayoffWordKey(line, ' '));
    expect(9, -1, 5, "9");
    // The row already says "to" with factor -1, so t in either case returns false. Re-basing again
    // at this point would add the stake a second time and give 14.
    EXPECT_FALSE(PayoffWordKey(line, 't'));
    EXPECT_FALSE(PayoffWordKey(line, 'T'));
    expect(9, -1, 5, "9");
    EXPECT_TRUE(PayoffWordKey(line, 'F'));
    EXPECT_FALSE(PayoffWordKey(line, 'f'));
    EXPECT_FALSE(PayoffWordKey(line, 8));  // Backspace
    expect(4, 0, 5, "9");
}

TEST_F(PayoffGridTest, StakeRulesAndEmptyAmounts) {
    const PayoffLine line = FieldGridLine(10);  // -1 to 1
    // A stake must be a number other than zero. The zero, the empty text and the letters are each
    // turned down, and the old stake of 1 stays.
    for (const char* bad : {"0", "", "abc"})
        EXPECT_FALSE(CommitPayoffCell(line, kStakeCell, bad)) << bad;
    EXPECT_EQ(line.Stake(), W(1));
    // 7 to 6 with a stake of 5: 7 to 5.
    line.line[1] = W(7);
    line.line[3] = W(6);
    // On a "to" row the first number is the win itself, so a new stake leaves it alone, unlike the
    // "for" row that follows.
    EXPECT_TRUE(CommitPayoffCell(line, kStakeCell, "5"));
    EXPECT_EQ(line.Won(), W(7));
    // 9 for 5 with a stake of 6: 9 for 6, won 3.
    line.line[1] = W(4);
    line.line[2] = W(0);
    line.line[3] = W(5);
    // The shown 4 + 5 = 9 is worked out with the old stake before the new one is stored. Taking
    // the new stake first would give 10 and a win of 4 instead of 3.
    EXPECT_TRUE(CommitPayoffCell(line, kStakeCell, "6"));
    EXPECT_EQ(line.Won(), W(3));
    EXPECT_EQ(PayoffCellText(line, kAmountCell), "9");
    // An empty first number on a "for" row is minus the stake: 0 for 6.
    EXPECT_TRUE(CommitPayoffCell(line, kAmountCell, ""));
    EXPECT_EQ(line.Won(), W(-6));
    EXPECT_EQ(PayoffCellText(line, kAmountCell), "0");
}

TEST_F(PayoffGridTest, UnchangedTextKeepsALongerStoredValue) {
    const PayoffLine line = FieldGridLine(1);
    line.line[1] = W(123456);
    // Whatever text the cell gives for 123456, putting it back unchanged must leave the amount as
    // it was. Otherwise merely entering and leaving a cell could cut digits from a value that is
    // longer than its text.
    EXPECT_TRUE(CommitPayoffCell(line, kAmountCell, PayoffCellText(line, kAmountCell)));
    EXPECT_EQ(line.Won(), W(123456));
    line.line[1] = W(1.2345);
    // Four decimals survive the commit, although the key rule for amounts lets only two be typed.
    EXPECT_TRUE(CommitPayoffCell(line, kAmountCell, "1.2345"));
    EXPECT_EQ(line.Won(), W(1.2345));
}

// The word keys on every kind of loss factor, on the linked Pass Line row: t asks for -1,
// f for 0, space takes the bitwise complement of the factor's whole-number value. The
// amount won is re-based only when the word changes; the Come line gets the factor and
// the amount won, and keeps its own stake.
TEST_F(PayoffGridTest, WordKeysByLossFactor) {
    // A case holds the starting win and factor, the key, whether the key is accepted, and the win
    // and factor expected after it. Accepted does not mean that the word changed: t on factor 1
    // stores -1 and returns true, yet the row said "to" before and after, so the win stays 7.
    struct Case {
        double won, factor;
        int key;
        bool stored;
        double newWon, newFactor;
    };
    // clang-format off
    const Case cases[] = {
        {7, -1, 't', false, 7, -1}, {7, -1, 'T', false, 7, -1}, {7, -1, 'f', true, 1, 0},
        {7, -1, 'F', true, 1, 0},   {7, -1, ' ', true, 1, 0},   {1, 0, 'f', false, 1, 0},
        {1, 0, 'F', false, 1, 0},   {1, 0, 't', true, 7, -1},   {1, 0, 'T', true, 7, -1},
        {1, 0, ' ', true, 7, -1},
        // Factors other than 0 and -1 (from a file) show "to".
        {7, 1, 't', true, 7, -1},   {7, 1, 'f', true, 1, 0},    {7, 1, ' ', true, 7, -2},
        {7, -2, ' ', true, 7, 1},   {7, 5, ' ', true, 7, -6},   {7, 0.5, ' ', true, 7, -1},
        {7, 1.5, ' ', true, 7, -3}, {7, 2.5, ' ', true, 7, -3}, {7, -0.5, ' ', true, 7, -1},
        // Every other key is refused, Backspace included.
        {7, -1, 8, false, 7, -1},   {1, 0, 'x', false, 1, 0},   {7, -1, '1', false, 7, -1},
    };
    // clang-format on
    GameState& g = gs();
    const PayoffLine line = BetGridLine(BuildPayoffGridRows()[43]);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.factor) + " key " + std::to_string(c.key));
        for (int bet : {43, 45}) {
            g.Payoffs(WonAmount, bet) = W(c.won);
            g.Payoffs(ToForm, bet) = W(c.factor);
        }
        // The two stakes differ on purpose of the check: re-basing uses the row's own 6, and 7 - 6
        // = 1 goes to both lines. Worked out with the Come stake of 9, the second line would get
        // -2.
        g.Payoffs(StakeAmount, 43) = W(6);
        g.Payoffs(StakeAmount, 45) = W(9);
        // The complement of n is -n - 1, so 1 gives -2 and 5 gives -6. Halves go to the even whole
        // number first: 0.5 and -0.5 become 0 and give -1, while 1.5 and 2.5 both become 2 and
        // give -3.
        EXPECT_EQ(PayoffWordKey(line, c.key), c.stored);
        for (int bet : {43, 45}) {
            EXPECT_EQ(g.Payoffs(WonAmount, bet), W(c.newWon)) << bet;
            EXPECT_EQ(g.Payoffs(ToForm, bet), W(c.newFactor)) << bet;
        }
        EXPECT_EQ(g.Payoffs(StakeAmount, 43), W(6));
        EXPECT_EQ(g.Payoffs(StakeAmount, 45), W(9));
    }
    // A factor beyond the 32-bit range has no whole-number value: space raises and
    // stores nothing.
    g.Payoffs(ToForm, 43) = W(3e9);
    // The conversion to a whole number has to fail before anything is written. The win of 7 left
    // by the last case above would otherwise be changed while the factor was not.
    EXPECT_THROW(PayoffWordKey(line, ' '), RunTimeError);
    EXPECT_EQ(g.Payoffs(ToForm, 43), W(3e9));
    EXPECT_EQ(g.Payoffs(WonAmount, 43), W(7));
}

// A commit stores into the row's line and copies into the partner only the columns it
// stored: the amount won for the first number, amount won and stake for the stake. The
// same text as shown is stored again and copied too.
TEST_F(PayoffGridTest, CommitsCopyTheColumnsStored) {
    GameState& g = gs();
    const auto rows = BuildPayoffGridRows();
    const PayoffLine pass = BetGridLine(rows[43]);
    // The Come line gets values unlike those of the row, which shows 1 to 1, so each column copied
    // into it can be told from one left alone.
    g.Payoffs(WonAmount, 45) = W(3);
    g.Payoffs(ToForm, 45) = W(1);
    g.Payoffs(StakeAmount, 45) = W(2);
    EXPECT_TRUE(CommitPayoffCell(pass, kAmountCell, "1"));  // the text the cell shows
    EXPECT_EQ(g.Payoffs(WonAmount, 45), W(1));
    EXPECT_EQ(g.Payoffs(ToForm, 45), W(1));
    EXPECT_EQ(g.Payoffs(StakeAmount, 45), W(2));
    EXPECT_TRUE(CommitPayoffCell(pass, kStakeCell, "4"));
    EXPECT_EQ(g.Payoffs(StakeAmount, 45), W(4));
    EXPECT_EQ(g.Payoffs(WonAmount, 45), W(1));
    EXPECT_EQ(g.Payoffs(ToForm, 45), W(1));
    // Don't Pass and Don't Come: a "for" stake moves the amount won of both.
    const PayoffLine dont = BetGridLine(rows[44]);
    g.Payoffs(ToForm, 46) = W(0);
    g.Payoffs(ToForm, 48) = W(-1);
    // The shown 2 is the default win of 1 plus the stake of 1, and the new win is 2 - 3 = -1.
    // Don't Come receives that win and the stake but keeps factor -1, so afterwards the two lines
    // hold the same numbers under different words.
    EXPECT_TRUE(CommitPayoffCell(dont, kStakeCell, "3"));  // 2 for 1 becomes 2 for 3
    EXPECT_EQ(g.Payoffs(WonAmount, 46), W(-1));
    EXPECT_EQ(g.Payoffs(WonAmount, 48), W(-1));
    EXPECT_EQ(g.Payoffs(StakeAmount, 48), W(3));
    EXPECT_EQ(g.Payoffs(ToForm, 48), W(-1));
    // A refused stake copies nothing.
    g.Payoffs(StakeAmount, 48) = W(7);
    // The partner's 7 differs from the row's stake of 3, so a copy made in spite of the refusal
    // would show up.
    EXPECT_FALSE(CommitPayoffCell(dont, kStakeCell, "0"));
    EXPECT_EQ(g.Payoffs(StakeAmount, 48), W(7));
    // Lines without a partner change alone.
    const PayoffLine hop = BetGridLine(rows[59]);
    EXPECT_EQ(hop.partner, nullptr);
    // The hop row still has its default "to", so the typed 16 is stored as the win with no stake
    // taken off.
    EXPECT_TRUE(CommitPayoffCell(hop, kAmountCell, "16"));
    EXPECT_EQ(g.Payoffs(WonAmount, 67), W(16));
}

TEST_F(PayoffGridTest, KeyRulesByCell) {
    struct Case {
        int cell;
        bool field;
        int bet;
        int decimals;
        bool minus;
    };
    // clang-format off
    const Case cases[] = {{kAmountCell, false, 31, 2, false}, {kAmountCell, false, 90, 2, false},
                          {kAmountCell, false, 91, 2, true},  {kAmountCell, false, 93, 2, true},
                          {kAmountCell, true, 49, 2, true},   {kStakeCell, false, 93, 0, false},
                          {kStakeCell, true, 49, 0, false}};
    // clang-format on
    for (const Case& c : cases) {
        // In these cases amounts take two decimals and stakes none. A minus is allowed only for
        // amounts, and there only on the Field and on bets 91 and 93, whose lines can stand for a
        // loss; Place 4 and Midway refuse it.
        const PayoffKeyRule r = PayoffNumberRule(c.cell, c.field, c.bet);
        EXPECT_EQ(r.decimals, c.decimals) << c.bet;
        EXPECT_EQ(r.allowNegative, c.minus) << c.bet;
    }
}

// What each preset shows, by Field row: the shown first number, "to"/"for" and stake.
TEST_F(PayoffGridTest, PresetValues) {
    struct Shown {
        int row;
        double amount;
        bool to;
        double stake;
    };
    struct Preset {
        int index;
        std::vector<Shown> rows;
    };
    // The first number of an entry is a Field row, not a dice total: row 1 is the 2, row 10 is the
    // 7 thrown as 1.6, and row 21 is the 12. A "for" amount includes the stake, so the Horn's
    // stored win of 27 with a stake of 4 appears as 31.
    const Preset presets[] = {
        {0, {{1, 2, true, 1}, {2, 1, true, 1}, {10, -1, true, 1}, {21, 2, true, 1}}},
        {1,
         {{1, -1, true, 1},
          {3, -1, true, 3},
          {7, -1, true, 11},
          {11, 1, true, 1},
          {20, 1, true, 1}}},
        {2, {{2, 1, true, 1}, {21, 0, true, 1}, {12, -1, true, 1}, {16, 1, true, 5}}},
        {3, {{9, 7, true, 6}, {11, -1, true, 1}, {1, 0, true, 1}}},
        {4, {{10, 4, true, 5}, {15, -5, true, 5}, {1, 0, true, 1}}},
        {5, {{18, 39, true, 21}, {12, -1, true, 1}}},
        {6, {{4, -1, true, 1}, {11, 19, true, 40}}},
        {7, {{15, 9, true, 1}, {13, -1, true, 1}, {11, -1, true, 1}, {9, 0, true, 1}}},
        {8, {{1, 31, false, 4}, {20, 16, false, 4}, {10, -1, true, 1}}},
        {9, {{21, 31, false, 5}, {2, 16, false, 5}, {11, 5, false, 5}, {5, -1, true, 1}}},
        {10, {{3, 15, true, 1}, {4, -1, true, 1}}},
        {11,
         {{9, 2, true, 1}, {15, 2, true, 1}, {7, 1, true, 1}, {12, 1, true, 1}, {6, -1, true, 1}}},
        {12, {{1, -5, true, 7}, {2, -1, true, 2}, {11, 1, true, 1}, {17, -1, true, 5}}},
    };
    for (const Preset& p : presets) {
        // Nothing is reset between presets, so each one has to overwrite what the one before it
        // left, the "for" factors of the Horn and World included.
        ApplyFieldPreset(p.index);
        for (const Shown& s : p.rows) {
            SCOPED_TRACE(std::to_string(p.index) + " row " + std::to_string(s.row));
            const PayoffLine line = FieldGridLine(s.row);
            EXPECT_EQ(line.Shown(), W(s.amount));
            EXPECT_EQ(line.IsTo(), s.to);
            EXPECT_EQ(line.Stake(), W(s.stake));
        }
    }
    // The first preset gives the default Field lines back.
    ApplyFieldPreset(0);
    // This has to be a copy, since the next call rewrites the live table and a reference would
    // compare that table with itself.
    const auto field = gs().FieldPayoffs;
    RestoreDefaultPayoffs();
    EXPECT_EQ(gs().FieldPayoffs, field);
}

// Every preset writes all 21 Field lines: its base (amount won, loss factor, stake),
// then its changes, each a value for one column of the rows listed.
struct FieldLineChange {
    std::vector<int> rows;
    PayoffColumn column;
    double value;
};
// The base values go to all 21 rows before the changes are laid over them, so a row that no change
// lists still has a definite expected value, such as the stake of 11 on the Pass Line's sixes and
// eights.
struct FieldPresetLines {
    const char* caption;
    double won, lossFactor, stake;
    std::vector<FieldLineChange> changes;
};

TEST_F(PayoffGridTest, EveryPresetWritesEveryFieldLine) {
    // The figures are the named bet's net result for that roll. A Pass Line point of 4 wins 1 time
    // in 3 and is worth 1/3 - 2/3, so it is stored as -1 to 3; a 6 gives 5/11 - 6/11, or -1 to 11.
    // The World bets five units: a Two pays 30 less the four lost, 26, and a seven pays 4 - 4 = 0.
    // A preset added without an entry here leaves a null caption, and the caption check then
    // fails.
    const FieldPresetLines presets[kFieldPresetCount] = {
        {"&Field w/ 2x on Two and Twelve",
         1,
         -1,
         1,
         {{{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, WonAmount, -1}, {{1, 21}, WonAmount, 2}}},
        {"&Pass Line",
         -1,
         -1,
         11,
         {{{1, 2, 21}, StakeAmount, 1},
          {{3, 4, 18, 19}, StakeAmount, 3},
          {{5, 6, 16, 17}, StakeAmount, 5},
          {{10, 11, 12, 20}, WonAmount, 1},
          {{10, 11, 12, 20}, StakeAmount, 1}}},
        {"&Don't Pass (bar 12)",
         1,
         -1,
         11,
         {{{1, 2}, StakeAmount, 1},
          {{3, 4, 18, 19}, StakeAmount, 3},
          {{5, 6, 16, 17}, StakeAmount, 5},
          {{10, 11, 12, 20}, WonAmount, -1},
          {{10, 11, 12, 20}, StakeAmount, 1},
          {{21}, WonAmount, 0},
          {{21}, StakeAmount, 1}}},
        {"Place &6",
         0,
         -1,
         1,
         {{{7, 8, 9}, WonAmount, 7}, {{7, 8, 9}, StakeAmount, 6}, {{10, 11, 12}, WonAmount, -1}}},
        {"Place to &Lose 8",
         0,
         -1,
         1,
         {{{10, 11, 12}, WonAmount, 4},
          {{10, 11, 12}, StakeAmount, 5},
          {{13, 14, 15}, WonAmount, -5},
          {{13, 14, 15}, StakeAmount, 5}}},
        {"Buy &10 (5 % vig)",
         0,
         -1,
         1,
         {{{10, 11, 12}, WonAmount, -1}, {{18, 19}, WonAmount, 39}, {{18, 19}, StakeAmount, 21}}},
        {"Lay &4 (5% vig on win only)",
         0,
         -1,
         1,
         {{{3, 4}, WonAmount, -1}, {{10, 11, 12}, WonAmount, 19}, {{10, 11, 12}, StakeAmount, 40}}},
        {"H&ard 8", 0, -1, 1, {{{10, 11, 12, 13, 14}, WonAmount, -1}, {{15}, WonAmount, 9}}},
        {"&Horn",
         -1,
         -1,
         1,
         {{{1, 21}, WonAmount, 27},
          {{1, 21}, ToForm, 0},
          {{1, 21}, StakeAmount, 4},
          {{2, 20}, WonAmount, 12},
          {{2, 20}, ToForm, 0},
          {{2, 20}, StakeAmount, 4}}},
        {"&World",
         -1,
         -1,
         1,
         {{{1, 21}, WonAmount, 26},
          {{1, 21}, ToForm, 0},
          {{1, 21}, StakeAmount, 5},
          {{2, 20}, WonAmount, 11},
          {{2, 20}, ToForm, 0},
          {{2, 20}, StakeAmount, 5},
          {{10, 11, 12}, WonAmount, 0},
          {{10, 11, 12}, ToForm, 0},
          {{10, 11, 12}, StakeAmount, 5}}},
        {"H&op 13", -1, -1, 1, {{{3}, WonAmount, 15}}},
        {"&Midway",
         -1,
         -1,
         1,
         {{{7, 8, 10, 11, 12, 13, 14}, WonAmount, 1}, {{9, 15}, WonAmount, 2}}},
        {"&Crapless Craps Pass Line",
         -1,
         -1,
         11,
         {{{1, 21}, WonAmount, -5},
          {{1, 21}, StakeAmount, 7},
          {{2, 20}, StakeAmount, 2},
          {{3, 4, 18, 19}, StakeAmount, 3},
          {{5, 6, 16, 17}, StakeAmount, 5},
          {{10, 11, 12}, WonAmount, 1},
          {{10, 11, 12}, StakeAmount, 1}}},
    };
    GameState& g = gs();
    for (int preset = 0; preset < kFieldPresetCount; ++preset) {
        const FieldPresetLines& p = presets[preset];
        SCOPED_TRACE(p.caption);
        EXPECT_STREQ(FieldPresetCaption(preset), p.caption);
        // Row comes first in this array, while the game's table takes the column first. The size
        // of 22 lets rows 1 to 21 index it directly, with row 0 unused.
        double expected[22][4] = {};
        for (int row = 1; row <= 21; ++row) {
            expected[row][WonAmount] = p.won;
            expected[row][ToForm] = p.lossFactor;
            expected[row][StakeAmount] = p.stake;
        }
        for (const FieldLineChange& change : p.changes)
            for (int row : change.rows) expected[row][change.column] = change.value;
        // Column 0 is no part of a preset: a mark in it stays.
        for (int row = 1; row <= 21; ++row) g.FieldPayoffs(MinimumUnit, row) = W(row);
        ApplyFieldPreset(preset);
        for (int row = 1; row <= 21; ++row) {
            for (PayoffColumn column : {WonAmount, ToForm, StakeAmount})
                EXPECT_EQ(g.FieldPayoffs(column, row), W(expected[row][column]))
                    << "row " << row << " column " << column;
            // The marks differ from row to row, so a preset that moved the column along the rows
            // would be noticed as well as one that cleared it.
            EXPECT_EQ(g.FieldPayoffs(MinimumUnit, row), W(row));
        }
    }
}

// The Field set by a preset is worth, roll by roll, what the named bet is worth.
TEST_F(PayoffGridTest, PresetFieldMatchesTheBetsFigure) {
    GameState& g = gs();
    g.CountZeroOutcomes = -1;
    // The Lay 4 preset pays 19 to 40, which is a win of 20 less a vig of 1, and loses just the
    // stake. With the vig charged up front a loss would cost more than the stake and the two
    // figures would part.
    g.LayVigUpFront = 0;  // vig on wins
    struct Case {
        int preset, bet;
        // The Field is settled on every roll, while a Pass Line bet may take many. Its preset
        // packs the whole later course of the bet into the come-out roll, so the Field's figure
        // per roll has to be held against the line bet's figure per decision. The other bets are
        // compared roll against roll.
        bool perDecision;
    };
    // Presets 0, 4 and 12 are not compared with a bet; their lines are checked by value in the
    // tests above. Bets 63 and 64, matched with the Horn and the World, have no row in the grid
    // but do have figures.
    const Case cases[] = {{1, 43, true},   {2, 46, true},  {3, 33, false}, {5, 42, false},
                          {6, 1, false},   {7, 54, false}, {8, 63, false}, {9, 64, false},
                          {10, 67, false}, {11, 90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        ApplyFieldPreset(c.preset);
        // The Field is bet 49, and its figure is worked out from the lines the preset has just
        // written, so the preset must be applied first.
        const BetFigures field = FigureAdvantage(49);
        const BetFigures bet = FigureAdvantage(c.bet);
        // The tolerance lets the two figures differ by one in the sixth decimal and no more.
        EXPECT_NEAR(field.EVPerRoll, c.perDecision ? bet.EVPerDecision : bet.EVPerRoll, 1.01e-6);
    }
}

}  // namespace
}  // namespace kv::test
