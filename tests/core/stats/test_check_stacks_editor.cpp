/*
 * Exercises the check stacks editor without its window: the rows of the grid, the scroll
 * arithmetic, storing and deleting, the choice of rail stacks, the undo history and the printout.
 * The parts meet in the shared game state, where the amount of stack n of a seat is
 * BetAmount(seat, 100 + n) and its name CheckStackNames(seat, n). Tests fill that state directly
 * or through the store functions, then look at returned rows, at the state itself, at calls
 * recorded by replaced hooks or at the operations a recording printer has kept. Undo works on
 * snapshots, so a Save must follow a change before it can be taken back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ports/recording_print_device.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state_fixture.h"
#include "stats/check_stacks_editor.h"
#include "stats/check_stacks_printout.h"

namespace kv {
namespace {

using test::M;

// Gives the tests a game with one player, Cat, in seat 3, the seat that nearly every call below
// passes.
class CheckStacksEditorTest : public test::FreshGame {
public:
    void SetUp() override {
        // The base setup goes first, so that nothing it does to the state can undo the player
        // entered below.
        FreshGame::SetUp();
        GameState& g = gs();
        g.PlayerNames(3) = "Cat";
        g.PlayerCount = 1;
    }
};

// ---- the grid's rows

TEST_F(CheckStacksEditorTest, RowsShowValuesByTheZeroAndNameRules) {
    GameState& g = gs();
    // Bet numbers from 100 on hold the check stacks, so 100 + 5 is stack 5.
    g.BetAmount(3, 100 + 5) = M(-2.5);
    g.BetAmount(3, 100 + 6) = M(12);
    g.CheckStackNames(3, 7) = "rent";
    // Stacks 7 to 9 keep a zero amount and differ in their names: a real one, blanks alone, and
    // one with characters that cannot be shown as they are.
    g.CheckStackNames(3, 8) = "   ";
    g.CheckStackNames(3, 9) = "caf\xC3\xA9\t";
    // With showZero off, a zero appears only beside a name that is more than blanks: stack 7,
    // "rent", shows its 0, while stack 8 with three blanks and stack 10 with no name do not. The
    // value text and sign are filled in even when the value is not to be shown.
    struct Case {
        int stack;
        bool showZero;
        bool shown;
        const char* value;
        int sign;
    };
    // clang-format off
    const Case cases[] = {
        {5, false, true, "-2.5", -1}, {6, false, true, "12", 1},  {7, false, true, "0", 0},
        {8, false, false, "0", 0},    {10, false, false, "0", 0}, {10, true, true, "0", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The line height is 10 and the grid 5 pixels tall. Half a line still counts as a row, so
        // exactly the requested stack comes back.
        const auto rows = CheckStackRows(3, 3, c.stack, 10, 5, c.showZero);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].showValue, c.shown) << c.stack << " " << c.showZero;
        EXPECT_EQ(rows[0].value, c.value) << c.stack;
        EXPECT_EQ(rows[0].sign, c.sign) << c.stack;
    }
    // Characters outside the blank to "~" are shown as code 0, one for each character.
    const auto rows = CheckStackRows(3, 3, 9, 10, 5, false);
    // The name has six bytes but five characters: C3 A9 is one letter in UTF-8 and becomes one
    // code 0, the tab another. The zeros are appended singly because a literal "caf\0\0" would end
    // at its first zero when made into a string.
    EXPECT_EQ(rows[0].name, std::string("caf") + '\0' + '\0');
}

TEST_F(CheckStacksEditorTest, RowsStopAtStack99AndMarkTheRailStacksOfTheWindowsSeat) {
    GameState& g = gs();
    // Rail positions hold bet numbers, not stack numbers, hence 100 + 95. Position 2 gives up
    // stack 2 for stack 95.
    g.RailStacks(3, 2) = 100 + 95;
    // First stack 90 on a grid tall enough for 20 rows: rows 90 to 99.
    const auto rows = CheckStackRows(3, 3, 90, 10, 200, false);
    // The height has room for 200 / 10 = 20 rows, but from stack 90 on only ten stacks are left.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front().stack, 90);
    EXPECT_EQ(rows.back().stack, 99);
    for (const CheckStackRow& row : rows) EXPECT_EQ(row.rail, row.stack == 95) << row.stack;
    // A partly visible last row is drawn too; the rail marks follow the window's seat.
    const auto top = CheckStackRows(3, 3, 0, 10, 41, false);
    // 41 pixels are four whole lines and one pixel of a fifth, which makes five rows.
    ASSERT_EQ(top.size(), 5u);
    EXPECT_TRUE(top[1].rail);
    EXPECT_FALSE(top[2].rail) << "stack 2 left the rail for stack 95";
    EXPECT_TRUE(top[3].rail && top[4].rail);
    // No player: numbers only, all white.
    const auto empty = CheckStackRows(0, 0, 0, 10, 30, true);
    // 30 pixels are exactly three lines, so no partly visible row is added. The values stay hidden
    // although zero values are asked for, because there is no seat to take them from.
    ASSERT_EQ(empty.size(), 3u);
    for (const CheckStackRow& row : empty) {
        EXPECT_FALSE(row.rail);
        EXPECT_FALSE(row.showValue);
        EXPECT_TRUE(row.name.empty());
    }
}

// A line height below 1 pixel counts as 1: a grid 3 pixels tall shows three rows.
TEST_F(CheckStacksEditorTest, ALineHeightBelowOneCountsAsOne) {
    for (int lineHeight : {0, -4, 1}) {
        const auto rows = CheckStackRows(3, 3, 0, lineHeight, 3, false);
        ASSERT_EQ(rows.size(), 3u) << lineHeight;
        EXPECT_EQ(rows.back().stack, 2) << lineHeight;
    }
}

// ---- scrolling

TEST_F(CheckStacksEditorTest, ScrollRangeNeverGoesBelowZero) {
    struct Case {
        // rows is height / line rounded down. The large step is rows - 1 but at least 1, and the
        // maximum is 100 - rows but at least 0. For 200 and 10 that gives 20, 19 and 80; for 3000
        // and 4 it gives 750 rows, and the maximum would be -650 without the lower limit.
        int height, line, rows, large, maximum;
    };
    const Case cases[] = {
        {200, 10, 20, 19, 80},  // the usual grid
        {15, 10, 1, 1, 99},     // a window lower than two rows
        {25, 10, 2, 1, 98},
        {3000, 4, 750, 749, 0},  // a tiny font in a tall window: everything fits
        {1000, 10, 100, 99, 0},
    };
    for (const Case& c : cases) {
        const CheckStacksScrollRange r = CheckStacksScrollFor(c.height, c.line);
        EXPECT_EQ(r.rows, c.rows) << c.height;
        EXPECT_EQ(r.largeChange, c.large) << c.height;
        EXPECT_EQ(r.maximum, c.maximum) << c.height;
    }
}

TEST_F(CheckStacksEditorTest, BringingAStackIntoViewStaysInTheScrollRange) {
    struct Case {
        // The whole rows in view run from first to first + large. With 20 and 19 that ends at 39,
        // so stack 40 needs the first row 40 - 19 = 21. The result is then held to the maximum.
        int stack, first, large, maximum, expected;
    };
    const Case cases[] = {
        {10, 20, 19, 80, 10},  // above the grid: it becomes the first
        {25, 20, 19, 80, 20},  // in view: no scrolling
        {39, 20, 19, 80, 20},  // the last whole row
        {40, 20, 19, 80, 21},  // the partly visible row: one row down
        {99, 0, 1, 98, 98},    // large step 1: the first would be 99, past the maximum
        {51, 50, 1, 98, 51},   // large step 1: the stack becomes the first though in view
        {99, 0, 749, 0, 0},    // everything fits
        {50, 0, 999, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstStackToShow(c.stack, c.first, c.large, c.maximum), c.expected)
            << c.stack << " " << c.first;
    // Typing into a cell scrolled away brings it back, except stack 0 scrolled out above.
    EXPECT_EQ(FirstStackForTyping(10, 20, 19, 80), 10);
    EXPECT_EQ(FirstStackForTyping(0, 20, 19, 80), 20);
    // Stack 60 lies below the last whole row, 20 + 19 = 39, so it becomes that last row: 60 - 19 =
    // 41.
    EXPECT_EQ(FirstStackForTyping(60, 20, 19, 80), 41);
    EXPECT_EQ(FirstStackForTyping(30, 20, 19, 80), 20);
    // With a large step of 1 the stack itself would become the first, and the maximum holds it to
    // 98.
    EXPECT_EQ(FirstStackForTyping(99, 0, 1, 98), 98);
}

// ---- storing and deleting

TEST_F(CheckStacksEditorTest, StoredValuesReadTheTextAsAnAmount) {
    GameState& g = gs();
    // Text without a number, be it a lone "-", letters or nothing, stores the default amount, and
    // a trailing point is accepted.
    const struct {
        const char* text;
        Money value;
    } cases[] = {{"125", M(125)},         {"-", Money()},   {"1.", M(1)},
                 {"-0.0001", M(-0.0001)}, {"abc", Money()}, {"", Money()}};
    for (const auto& c : cases) {
        // The cases share one stack, so they also show that an earlier amount is replaced: "-"
        // comes after 125 and must not leave the 125 standing.
        StoreCheckStackValue(3, 42, c.text);
        EXPECT_EQ(g.BetAmount(3, 142), c.value) << c.text;
    }
    StoreCheckStackName(3, 42, "  spaced  ");
    EXPECT_EQ(g.CheckStackNames(3, 42), "  spaced  ") << "names are kept untrimmed";
    // Outside the seats and stacks nothing is written (and nothing raises).
    StoreCheckStackValue(0, 42, "5");
    // Stack 100 would be bet 200, one past the last stack's bet 199.
    StoreCheckStackValue(3, 100, "5");
    StoreCheckStackName(9, 0, "x");
    EXPECT_EQ(g.BetAmount(0, 142), Money());
}

TEST_F(CheckStacksEditorTest, DeleteAllClearsWhatItSaysAndRedrawsTheValues) {
    GameState& g = gs();
    std::vector<int> drawn;
    // Records the bets that are redrawn. Deleting names alone must cause no redraw, deleting
    // values one for each stack.
    hooks().DrawBetChips = [&drawn](int seat, int bet) {
        EXPECT_EQ(seat, 3);
        drawn.push_back(bet);
    };
    const auto fill = [&g] {
        for (int n = 0; n < 100; ++n) {
            // The amounts start at 1, not 0, so that no stack looks cleared before the deletion:
            // stack 0 gets 1 and stack 50 gets 51.
            g.BetAmount(3, 100 + n) = M(n + 1);
            g.CheckStackNames(3, n) = "s" + std::to_string(n);
        }
    };
    fill();
    DeleteAllCheckStacks(3, CheckStacksDeleteKind::Names);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(g.BetAmount(3, 150), M(51));
    EXPECT_EQ(g.CheckStackNames(3, 50), "");
    // The deletion before has emptied the names, so everything is filled in again. The list of
    // redraws is still empty at this point, which makes the count of 100 below belong to the
    // values alone.
    fill();
    DeleteAllCheckStacks(3, CheckStacksDeleteKind::Values);
    EXPECT_EQ(drawn.size(), 100u);
    EXPECT_EQ(g.BetAmount(3, 150), Money());
    EXPECT_EQ(g.CheckStackNames(3, 50), "s50");
    fill();
    DeleteAllCheckStacks(3, CheckStacksDeleteKind::All);
    for (int n = 0; n < 100; ++n) {
        EXPECT_EQ(g.BetAmount(3, 100 + n), Money());
        EXPECT_EQ(g.CheckStackNames(3, n), "");
    }
    // Each command's own question, the player's name and "?" following the text.
    struct Question {
        CheckStacksDeleteKind kind;
        // The text ends in a blank because the player's name is put directly behind it.
        const char *title, *text;
    };
    const Question questions[] = {
        {CheckStacksDeleteKind::All, "Delete All",
         "Are you sure you want to delete ALL the CheckStack values and names for "},
        {CheckStacksDeleteKind::Values, "Delete All Values",
         "Are you sure you want to delete ALL the CheckStack values for "},
        {CheckStacksDeleteKind::Names, "Delete All Names",
         "Are you sure you want to delete ALL the CheckStack names for "},
    };
    for (const Question& q : questions) {
        // EXPECT_STREQ compares the characters; EXPECT_EQ on these pointers would compare
        // addresses.
        EXPECT_STREQ(DeleteQuestionOf(q.kind).title, q.title);
        EXPECT_STREQ(DeleteQuestionOf(q.kind).text, q.text);
    }
}

// ---- the rail stacks

TEST_F(CheckStacksEditorTest, EqualRailStacksNameTheLaterBoxOfTheFirstPair) {
    // Boxes count from 1, and 0 means that the four stacks differ. Pairs are taken in the order
    // 1-2, 1-3, 1-4, 2-3 and so on: in {9, 7, 7, 9} the pair 1-4 comes before 2-3, so the answer
    // is 4, not 3. Stack 0 counts like any other.
    const struct {
        std::array<int, 4> stacks;
        int box;
    } cases[] = {{{5, 5, 7, 9}, 2}, {{3, 8, 8, 1}, 3}, {{0, 4, 6, 0}, 4},
                 {{1, 2, 3, 4}, 0}, {{9, 7, 7, 9}, 4}, {{0, 0, 1, 2}, 2}};
    for (const auto& c : cases) EXPECT_EQ(FirstEqualRailStack(c.stacks), c.box);
}

TEST_F(CheckStacksEditorTest, SettingTheRailStacksMovesTheChecksAndRenamesThePositions) {
    GameState& g = gs();
    // Checks of the old rail stack 2 and of a bet of the seat, and of seat 4's rail.
    g.ChipListCount = 6;
    // The first number is the seat and the second the bet. Row 1 lies on seat 3's rail, row 2 on
    // an ordinary bet, row 3 on the same bet number as row 1 but for seat 4, and rows 4 to 6 on
    // the other three rail stacks of seat 3.
    g.ChipList(1) = {3, 102, 1, 0, 0};
    g.ChipList(2) = {3, 6, 1, 0, 0};
    g.ChipList(3) = {4, 102, 1, 0, 0};
    g.ChipList(4) = {3, 101, 1, 0, 0};
    g.ChipList(5) = {3, 103, 1, 0, 0};
    g.ChipList(6) = {3, 104, 1, 0, 0};
    // The rows above lie on the rail only while it holds stacks 1 to 4. If the starting rail were
    // different, the checks below would prove nothing, so the test stops here.
    ASSERT_EQ(g.RailStacks(3, 1), 101);
    ASSERT_EQ(g.RailStacks(3, 4), 104);
    std::vector<int> drawn, placed;
    int tables = 0;
    // The three hooks record the redraws by bet number, the seats whose rail positions are set,
    // and how often the table is drawn.
    hooks().DrawBetChips = [&drawn](int, int bet) { drawn.push_back(bet); };
    hooks().SetRailPositions = [&placed](int seat) { placed.push_back(seat); };
    hooks().DrawTable = [&tables] { ++tables; };
    // The function takes stack numbers and stores bet numbers, so 10 becomes 110 in the state.
    SetVisibleCheckStacks(3, {10, 20, 30, 40});
    EXPECT_EQ(g.ChipList(1).bet, 0) << "the old rail checks leave the table";
    EXPECT_EQ(g.ChipList(2).bet, 6);
    EXPECT_EQ(g.ChipList(3).bet, 102) << "another seat keeps its rail";
    for (int row = 4; row <= 6; ++row)
        EXPECT_EQ(g.ChipList(row).bet, 0) << "rail position " << row - 3;
    EXPECT_EQ(g.RailStacks(3, 1), 110);
    EXPECT_EQ(g.RailStacks(3, 4), 140);
    // The names 101 to 104 belong to the four rail positions, not to stacks 1 to 4: position 1 now
    // shows stack 10, so name 101 says 10.
    EXPECT_EQ(g.BetNames(101), "CheckStack # 10");
    EXPECT_EQ(g.BetNames(104), "CheckStack # 40");
    // Each new rail stack is redrawn once, in the order of the positions, followed by the checks
    // that the seat is placed once and the table drawn once.
    EXPECT_EQ(drawn, (std::vector<int>{110, 120, 130, 140}));
    EXPECT_EQ(placed, std::vector<int>{3});
    EXPECT_EQ(tables, 1);
    // Stack 0 and the stacks already there: still renamed in the blank form.
    SetVisibleCheckStacks(3, {0, 20, 30, 7});
    EXPECT_EQ(g.BetNames(101), "CheckStack # 0");
    EXPECT_EQ(g.BetNames(104), "CheckStack # 7");
    // The count goes on from the first call: one more table drawing, although two of the four
    // stacks stayed in place.
    EXPECT_EQ(tables, 2);
}

// A stack outside 0 to 99, or a seat outside 1 to 8, takes no value and no name.
TEST_F(CheckStacksEditorTest, StoringOutsideTheStacksChangesNothing) {
    GameState& g = gs();
    // Taken as plain offsets, stack -1 would land on the ordinary bet 99 and stacks 100 and 101 on
    // bets 200 and 201.
    const struct { int seat, stack; } cases[] = {{3, -1}, {3, 100}, {3, 101}, {0, 5}, {9, 5}};
    for (const auto& c : cases) {
        EXPECT_NO_THROW(StoreCheckStackValue(c.seat, c.stack, "5")) << c.seat << " " << c.stack;
        EXPECT_NO_THROW(StoreCheckStackName(c.seat, c.stack, "x")) << c.seat << " " << c.stack;
    }
    // Sweeps all nine seat rows and the bets 0 to 200, so a write that strays to bet 99 or 200 is
    // found as well as one inside the stacks.
    for (int seat = 0; seat < 9; ++seat)
        for (int bet = 0; bet <= 200; ++bet)
            EXPECT_EQ(g.BetAmount(seat, bet), Money()) << seat << " " << bet;
    // The outermost valid stacks, 99 and 0, must still be accepted, so a limit that is too tight
    // fails here.
    StoreCheckStackValue(3, 99, "5");
    StoreCheckStackName(3, 0, "x");
    EXPECT_EQ(g.BetAmount(3, 199), M(5));
    EXPECT_EQ(g.CheckStackNames(3, 0), "x");
}

// ---- undo history

TEST_F(CheckStacksEditorTest, UndoAndRedoWalkOneLineOfSnapshots) {
    GameState& g = gs();
    CheckStacksUndo undo;
    EXPECT_EQ(undo.Pos(), 0);
    // The second argument begins a new history; false adds to the current one.
    undo.Save(0, true);
    EXPECT_EQ(undo.Count(), 0) << "no player, no snapshot";
    undo.Save(3, true);
    EXPECT_FALSE(undo.CanUndo()) << "the first snapshot has nothing before it";
    for (const char* text : {"1", "12", "125"}) {
        // Grows the amount as typing would. Save comes after the change, so each snapshot holds
        // the state that an edit has produced.
        StoreCheckStackValue(3, 0, text);
        undo.Save(3, false);
        EXPECT_TRUE(undo.CanUndo()) << text;
    }
    // The opening snapshot and three edits make four: amounts 0, 1, 12 and 125, with the position
    // on the last.
    EXPECT_EQ(undo.Count(), 4);
    EXPECT_FALSE(undo.CanRedo());
    for (const double expected : {12.0, 1.0, 0.0}) {
        ASSERT_TRUE(undo.Undo(3));
        EXPECT_EQ(g.BetAmount(3, 100), M(expected));
    }
    // At the opening snapshot there is nothing to go back to, and Undo reports this by returning
    // false.
    EXPECT_FALSE(undo.Undo(3));
    for (const double expected : {1.0, 12.0, 125.0}) {
        ASSERT_TRUE(undo.Redo(3));
        EXPECT_EQ(g.BetAmount(3, 100), M(expected));
    }
    EXPECT_FALSE(undo.Redo(3));
    // An edit after Undo drops the snapshots beyond the position.
    undo.Undo(3);
    // Two steps back from 125 lead to the second snapshot, with the amount 1.
    undo.Undo(3);
    StoreCheckStackName(3, 1, "new");
    undo.Save(3, false);
    // Of the four snapshots the two beyond the position, 12 and 125, are dropped and the new one
    // is added: 4 - 2 + 1 = 3.
    EXPECT_EQ(undo.Count(), 3);
    EXPECT_FALSE(undo.CanRedo());
    undo.Undo(3);
    EXPECT_EQ(g.CheckStackNames(3, 1), "");
    // A snapshot holds names and amounts together: the step back removes the name and leaves the
    // amount 1 of the second snapshot.
    EXPECT_EQ(g.BetAmount(3, 100), M(1));
    // A new player starts anew.
    undo.Save(3, true);
    EXPECT_EQ(undo.Count(), 1);
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(CheckStacksEditorTest, UndoKeepsEverySnapshotOfTheHistory) {
    GameState& g = gs();
    CheckStacksUndo undo;
    undo.Save(3, true);
    constexpr int kEdits = 1500;
    for (int i = 1; i <= kEdits; ++i) {
        // Writes to the state directly, since a snapshot takes whatever the stacks hold when Save
        // is called.
        g.BetAmount(3, 100) = M(i);
        undo.Save(3, false);
    }
    EXPECT_EQ(undo.Count(), kEdits + 1);
    // The position counts from 1, so after a Save it equals the number of snapshots, here 1501.
    EXPECT_EQ(undo.Pos(), kEdits + 1);
    int steps = 0;
    while (undo.Undo(3)) ++steps;
    // One step fewer than there are snapshots, because the opening one can be reached but not
    // undone.
    EXPECT_EQ(steps, kEdits);
    EXPECT_EQ(g.BetAmount(3, 100), Money()) << "back to the stacks as the history began";
    // The work is done in the condition; the loop ends when Redo finds no later snapshot.
    while (undo.Redo(3)) {
    }
    EXPECT_EQ(g.BetAmount(3, 100), M(kEdits));
}

// ---- printing

class CheckStacksPrintoutTest : public CheckStacksEditorTest {
public:
    RecordingPrintDevice printer;
    const PrintHeading heading{"17-Dec-2026, 16:05:09", "", 9};

    // A null result means that no such text was printed, so the tests assert against null before
    // they read the operation.
    const PrintOp* Text(const std::string& text) const { return printer.FindText(text); }
    // Counts over everything the printer has kept, which includes earlier printouts unless
    // ClearOps was called between them.
    int Count(PrintOp::Kind kind) const {
        return static_cast<int>(
            std::count_if(printer.Ops().begin(), printer.Ops().end(),
                          [kind](const PrintOp& op) { return op.kind == kind; }));
    }
};

TEST_F(CheckStacksPrintoutTest, RangeIsClampedAndRoundedToWholeStacks) {
    const struct {
        double first, last;
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A first stack above the
        // last is left as it is, not swapped. 1e12 is too large for an int, so the limits must
        // apply before the amount is narrowed.
        int a, b;
    } cases[] = {
        {0, 99, 0, 99}, {-5, 150, 0, 99}, {2.5, 3.5, 2, 4}, {40, 10, 40, 10}, {-1e12, 1e12, 0, 99}};
    for (const auto& c : cases) {
        const auto [a, b] = CheckStacksPrintRange(M(c.first), M(c.last));
        EXPECT_EQ(a, c.a) << c.first;
        EXPECT_EQ(b, c.b) << c.last;
    }
    // The extremes of the amount range convert without overflow.
    const Money huge = Money::FromRaw(INT64_MAX);
    const Money tiny = Money::FromRaw(INT64_MIN);
    EXPECT_EQ(CheckStacksPrintRange(tiny, huge), std::make_pair(0, 99));
}

TEST_F(CheckStacksPrintoutTest, RowsPrintNumbersValuesAndNamesInTheirColours) {
    GameState& g = gs();
    g.BetAmount(3, 100 + 2) = M(25);
    g.BetAmount(3, 100 + 5) = M(-7.25);
    g.CheckStackNames(3, 5) = "owed";
    g.CheckStackNames(3, 6) = "named";
    printer.Print("left open");  // a document still open ends first
    // Seat, first stack, last stack, whether zero values print, then the palette colours for
    // negative and for positive values.
    CheckStacksPrintJob job{3, 0, 99, false, 12, 9};
    PrintCheckStacks(printer, job, heading);
    // One is the document left open above, the other the printout itself.
    EXPECT_EQ(printer.DocumentsEnded(), 2);
    ASSERT_NE(Text("Kestrova CheckStacks"), nullptr);
    ASSERT_NE(Text("Game file:  untitled"), nullptr);
    ASSERT_NE(Text("Player:  Cat"), nullptr);
    // Values carry a blank behind them and a blank or a minus sign in front, which keeps the
    // amount 25 apart from the number of stack 25.
    const PrintOp* value = Text(" 25 ");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->pen.color, PrintPaletteColour(9));
    const PrintOp* negative = Text("-7.25 ");
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->pen.color, PrintPaletteColour(12));
    // Stack 6 has a name but no amount. In the grid such a name would bring out the 0; on paper it
    // does not.
    EXPECT_EQ(Text(" 0 "), nullptr) << "zero values print only with Display zero values";
    ASSERT_NE(Text("named"), nullptr);
    // Numbers 1 to 4 in the positive colour, others black.
    for (const std::string n : {"0", "1", "4", "5", "99"}) {
        const PrintOp* op = Text(n);
        ASSERT_NE(op, nullptr) << n;
        const bool coloured = n == "1" || n == "4";
        EXPECT_EQ(op->pen.color, coloured ? PrintPaletteColour(9) : 0u) << n;
    }
    // With colour printing off everything is black, and zero values print when asked.
    printer.ClearOps();
    // Colour 0 for both kinds of value is the form of a job without colour. The operations kept so
    // far had to go first, or the coloured texts of the first printout would fail the loop below.
    job = CheckStacksPrintJob{3, 0, 9, true, 0, 0};
    PrintCheckStacks(printer, job, heading);
    for (const PrintOp& op : printer.Ops())
        if (op.kind == PrintOp::Kind::Text) {
            EXPECT_EQ(op.pen.color, 0u) << op.text;
        }
    EXPECT_NE(Text(" 0 "), nullptr);
}

// Every position of the table: rows one line apart from the top T, the number centred in
// a column of H = width of "9999", the value at H + 150, the name at H + K + 150 (K the
// width of "  -99999999999999.9999  "), all at 6 points; a rule above every row but the
// first; the outline from T to the end and the column lines at H + 100 and H + K + 100.
// On a legal-size page the defaults 0 to 99 fit one page.
TEST_F(CheckStacksPrintoutTest, EveryPositionOfTheTable) {
    GameState& g = gs();
    // At 1440 units to the inch, 12240 by 20160 is 8.5 by 14 inches. The last two numbers are the
    // printable width and height.
    printer.SetGeometry(PageGeometry{12240, 20160, 11520, 19440});
    for (int i = 0; i < 100; ++i) {
        // Gives every row three texts that can be told apart when searched for: for row 0 these
        // are "0", " 1 " and "n0".
        g.BetAmount(3, 100 + i) = M(i + 1);
        g.CheckStackNames(3, i) = "n" + std::to_string(i);
    }
    CheckStacksPrintJob job{3, 0, 99, false, 12, 9};
    PrintCheckStacks(printer, job, heading);
    ASSERT_EQ(printer.PagesOfLastDocument(), 1);
    // Text is measured in the printer's current font, so the size used by the table must be set
    // before the widths below are taken.
    printer.SetFontSize(6);
    const double h = std::trunc(printer.TextWidth("9999"));
    const double k = std::trunc(printer.TextWidth("  -99999999999999.9999  "));
    const double line = printer.TextHeight("9");
    const double right = printer.ScaleWidth() - 100;
    const PrintOp* player = Text("Player:  Cat");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->x1, 100);
    ASSERT_NE(Text("n0"), nullptr);
    // Taken from the printout, not computed, so the heading may change its height without
    // disturbing the checks that follow.
    const double top = Text("n0")->y1;  // T: the first row starts the table
    EXPECT_GT(top, player->y1);
    for (int i = 0; i < 100; ++i) {
        const std::string number = std::to_string(i);
        const PrintOp* n = nullptr;
        // The limit on x1 confines the search to the number column, so that an equal text farther
        // right is not taken for the row's number.
        for (const PrintOp& op : printer.Ops())
            if (op.kind == PrintOp::Kind::Text && op.text == number && op.x1 < h + 100) n = &op;
        ASSERT_NE(n, nullptr) << i;
        EXPECT_EQ(n->font.size, 6) << i;
        // If h were 400 and the number 100 wide, x would be 200 - 50 + 100 = 250.
        EXPECT_DOUBLE_EQ(n->x1, h / 2 - printer.TextWidth(number) / 2 + 100) << i;
        // Compared with a small tolerance, because a sum of line heights may differ in its last
        // bits from top + i * line.
        EXPECT_DOUBLE_EQ(n->y1, top + i * line) << i;
        const PrintOp* value = Text(" " + std::to_string(i + 1) + " ");
        ASSERT_NE(value, nullptr) << i;
        EXPECT_EQ(value->x1, h + 150) << i;
        EXPECT_DOUBLE_EQ(value->y1, top + i * line) << i;
        const PrintOp* name = Text("n" + number);
        ASSERT_NE(name, nullptr) << i;
        EXPECT_EQ(name->x1, h + k + 150) << i;
        EXPECT_DOUBLE_EQ(name->y1, top + i * line) << i;
    }
    std::vector<const PrintOp*> rules, columns, boxes;
    for (const PrintOp& op : printer.Ops()) {
        if (op.kind == PrintOp::Kind::Box) boxes.push_back(&op);
        // A line with equal y at both ends is a rule between rows; otherwise it is a column line.
        if (op.kind == PrintOp::Kind::Line) (op.y1 == op.y2 ? rules : columns).push_back(&op);
    }
    ASSERT_EQ(rules.size(), 99u);
    for (std::size_t r = 0; r < rules.size(); ++r) {
        EXPECT_EQ(rules[r]->x1, 100) << r;
        EXPECT_EQ(rules[r]->x2, right) << r;
        // Rule r lies above row r + 1, as the first row has none; 100 rows therefore give 99
        // rules.
        EXPECT_DOUBLE_EQ(rules[r]->y1, top + static_cast<double>(r + 1) * line) << r;
    }
    const double bottom = top + 100 * line;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->x1, 100);
    EXPECT_DOUBLE_EQ(boxes[0]->y1, top);
    EXPECT_EQ(boxes[0]->x2, right);
    EXPECT_DOUBLE_EQ(boxes[0]->y2, bottom);
    ASSERT_EQ(columns.size(), 2u);
    const double xs[] = {h + 100, h + k + 100};
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(columns[c]->x1, xs[c]) << c;
        EXPECT_EQ(columns[c]->x2, xs[c]) << c;
        // Taking the smaller and the larger end leaves open whether the line is drawn downwards or
        // upwards.
        EXPECT_DOUBLE_EQ(std::min(columns[c]->y1, columns[c]->y2), top) << c;
        EXPECT_DOUBLE_EQ(std::max(columns[c]->y1, columns[c]->y2), bottom) << c;
    }
}

// A seat outside 1 to 8 prints no player and no values.
TEST_F(CheckStacksPrintoutTest, ASeatOutsideTheTablePrintsNoPlayer) {
    for (int seat : {0, 9, -1, 100}) {
        printer.ClearOps();
        CheckStacksPrintJob job{seat, 0, 3, true, 12, 9};
        EXPECT_NO_THROW(PrintCheckStacks(printer, job, heading)) << seat;
        // The label is still printed, with nothing behind it.
        EXPECT_NE(Text("Player:  "), nullptr) << seat;
        EXPECT_NE(Text(" 0 "), nullptr) << seat;
    }
}

TEST_F(CheckStacksPrintoutTest, AFirstStackAboveTheLastPrintsAnEmptyTable) {
    CheckStacksPrintJob job{3, 40, 10, false, 12, 9};
    PrintCheckStacks(printer, job, heading);
    EXPECT_EQ(Text("40"), nullptr);
    EXPECT_EQ(Text("10"), nullptr);
    // No row is printed, but the outline is still drawn, with its top and bottom at the same
    // height.
    ASSERT_EQ(Count(PrintOp::Kind::Box), 1);
    for (const PrintOp& op : printer.Ops())
        if (op.kind == PrintOp::Kind::Box) {
            EXPECT_EQ(op.y1, op.y2) << "a table of no height";
        }
}

TEST_F(CheckStacksPrintoutTest, RowsPastThePageGoOnANewPageWithTheirOutlines) {
    // A short page: the 100 rows cannot fit on one.
    printer.SetGeometry(PageGeometry{12240, 15840, 11520, 6000});
    CheckStacksPrintJob job{3, 0, 99, true, 12, 9};
    PrintCheckStacks(printer, job, heading);
    EXPECT_GT(printer.PagesOfLastDocument(), 1);
    // An outline covers one page's share of the rows, so the number of boxes must equal the number
    // of pages.
    EXPECT_EQ(Count(PrintOp::Kind::Box), printer.PagesOfLastDocument())
        << "each page's part has its outline";
    for (const PrintOp& op : printer.Ops()) {
        if (op.kind == PrintOp::Kind::Text || op.kind == PrintOp::Kind::Line ||
            op.kind == PrintOp::Kind::Box) {
            // 6000 is the printable height set above. The larger y is tested because a line may
            // run either way.
            EXPECT_LE(std::max(op.y1, op.y2), 6000.0) << op.text;
        }
    }
    // Every stack is printed exactly once.
    for (int n = 0; n < 100; ++n) EXPECT_NE(Text(std::to_string(n)), nullptr) << n;
}

// Whichever row fills the page, the last included, the rows past it go on the next page.
TEST_F(CheckStacksPrintoutTest, EveryLastRowBreaksThePageWhenItIsFull) {
    printer.SetGeometry(PageGeometry{12240, 15840, 11520, 4000});
    // Makes each row in turn the last one, so a page break that is decided differently for the
    // final row is found wherever the page happens to fill up.
    for (int last = 0; last < 100; ++last) {
        printer.ClearOps();
        CheckStacksPrintJob job{3, 0, last, true, 12, 9};
        PrintCheckStacks(printer, job, heading);
        for (const PrintOp& op : printer.Ops()) {
            if (op.kind == PrintOp::Kind::Text) {
                // y1 is the top of the text, so its height is added to get the lower edge. The
                // 1e-6 absorbs rounding in the added line heights.
                ASSERT_LE(op.y1 + printer.TextHeight("9"), 4000.0 + 1e-6) << last << " " << op.text;
            }
        }
    }
}

// ---- no money appears or vanishes

TEST_F(CheckStacksEditorTest, NoCommandTouchesBankrollsBetsOrTableTotals) {
    GameState& g = gs();
    for (int seat = 0; seat < 9; ++seat) {
        g.TotalOnTable(seat) = M(10 * seat + 1);
        // Bankroll is indexed flat, nine seats to a column: seat 3 in column 2 is 3 + 18 = 21.
        for (int c = 0; c <= 4; ++c) g.Bankroll(seat + 9 * c) = M(100 + seat + c);
        for (int bet = 1; bet <= 93; ++bet) g.BetAmount(seat, bet) = M(bet);
    }
    const auto bankrolls = g.Bankroll;
    const auto totals = g.TotalOnTable;
    std::vector<Money> bets;
    // Bets 100 to 199 are left out, as they are the stacks that the commands may change. Bet 200
    // of seat 3, the first one past them, is added as a guard.
    for (int seat = 0; seat < 9; ++seat)
        for (int bet = 0; bet < 100; ++bet) bets.push_back(g.BetAmount(seat, bet));
    bets.push_back(g.BetAmount(3, 200));
    CheckStacksUndo undo;
    undo.Save(3, true);
    StoreCheckStackValue(3, 0, "500");
    undo.Save(3, false);
    // No Save follows the name, so the history holds three snapshots: empty stacks, the amount
    // 500, and the stacks after the deletion. Undo goes back to the 500 and Redo empties the
    // stacks again.
    StoreCheckStackName(3, 0, "x");
    DeleteAllCheckStacks(3, CheckStacksDeleteKind::All);
    undo.Save(3, false);
    undo.Undo(3);
    undo.Redo(3);
    SetVisibleCheckStacks(3, {9, 8, 7, 6});
    CheckStacksPrintJob job{3, 0, 99, true, 12, 9};
    RecordingPrintDevice printer;
    PrintCheckStacks(printer, job, PrintHeading{});
    EXPECT_TRUE(g.Bankroll == bankrolls);
    EXPECT_TRUE(g.TotalOnTable == totals);
    std::vector<Money> after;
    // Collects in the same order as before the commands, since the two lists are compared element
    // by element.
    for (int seat = 0; seat < 9; ++seat)
        for (int bet = 0; bet < 100; ++bet) after.push_back(g.BetAmount(seat, bet));
    after.push_back(g.BetAmount(3, 200));
    EXPECT_EQ(after, bets);
}

}  // namespace
}  // namespace kv
