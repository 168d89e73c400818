#include <gtest/gtest.h>

#include "rollfiles/roll_list.h"

namespace kv {
namespace {

RollListView ViewOf(std::int64_t total, std::int64_t rows, std::int64_t columns,
                    std::int64_t top = 1) {
    RollListView v;
    v.total = total;
    v.rows = rows;
    v.columns = columns;
    v.top = top;
    return v;
}

TEST(RollListModel, TheThumbStandsAtItsEndsOnlyForTheFirstAndTheEmptyRow) {
    RollListView v = ViewOf(1000, 10, 1, 1);
    ScrollChange(v, 0);
    EXPECT_EQ(v.scrollPos, 1);
    v.top = 2;
    ScrollChange(v, v.previousPos);
    EXPECT_EQ(v.scrollPos, 60);
    v.top = 5;  // a position that rounds to 1 still moves off the top
    RollListView big = ViewOf(10000000, 10, 1, 2);
    ScrollChange(big, big.previousPos);
    EXPECT_EQ(big.scrollPos, 2);
    big.top = 10000000;  // the last roll: just short of the end
    ScrollChange(big, big.previousPos);
    EXPECT_EQ(big.scrollPos, 29999);
    big.top = 10000001;
    ScrollChange(big, big.previousPos);
    EXPECT_EQ(big.scrollPos, 30000);
    // Arrow and page clicks move by exactly a row or a page, however long the file.
    big.top = 5000001;
    ScrollChange(big, big.previousPos);
    const std::int64_t p = big.scrollPos;
    ScrollChange(big, p + 1);
    EXPECT_EQ(big.top, 5000002);
    ScrollChange(big, big.previousPos + 1000);
    EXPECT_EQ(big.top, 5000011);
    ScrollThumb(big, 30000);
    EXPECT_EQ(big.top, 10000001);
    ScrollThumb(big, 1);
    EXPECT_EQ(big.top, 1);
}

// A line step is one row of rolls; a page step is the rows that fit less one, in rolls,
// but one row when fewer than two rows fit.
TEST(RollListModel, TheScrollStepsAreARowAndAPageLessOneRow) {
    struct Case {
        std::int64_t rows, columns, small, large;
    } cases[] = {
        {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 2}, {10, 1, 1, 9},
        {0, 4, 4, 4}, {1, 4, 4, 4}, {2, 4, 4, 4}, {3, 4, 4, 8}, {10, 7, 7, 63},
    };
    for (const Case& c : cases) {
        const RollListView v = ViewOf(100, c.rows, c.columns);
        EXPECT_EQ(v.SmallChange(), c.small) << c.rows << " rows, " << c.columns << " columns";
        EXPECT_EQ(v.LargeChange(), c.large) << c.rows << " rows, " << c.columns << " columns";
    }
}

// The first change after the list opens makes no relative move, whatever the position.
TEST(RollListModel, TheFirstChangeOnlyNormalisesTheTop) {
    for (std::int64_t p : {1, 2, 60, 29999, 30000}) {
        RollListView v = ViewOf(1000, 10, 1, 50);
        ASSERT_EQ(v.previousPos, 0);
        ScrollChange(v, p);
        EXPECT_EQ(v.top, 50) << p;
        EXPECT_EQ(v.scrollPos, 1499) << p;  // nearest(50 / 1001 * 30000)
    }
}

// A page click near the end stops at the row of the empty slot after the last roll:
// 20 rolls, a page of 4 rows of one roll, or of 2 rows of three rolls (rows 1-3 ... 19-21).
TEST(RollListModel, APageClickPastTheEndStopsAtTheRowOfTheEmptySlot) {
    struct Case {
        std::int64_t rows, columns, top, after;
    } cases[] = {
        {5, 1, 17, 21}, {5, 1, 18, 21}, {5, 1, 19, 21}, {3, 3, 13, 19}, {3, 3, 16, 19},
    };
    for (const Case& c : cases) {
        RollListView v = ViewOf(20, c.rows, c.columns, c.top);
        ScrollChange(v, v.previousPos);  // the first change only normalises the top
        ASSERT_EQ(v.top, c.top);
        ScrollChange(v, v.previousPos + 2);
        EXPECT_EQ(v.top, c.after) << c.rows << " rows of " << c.columns << " from " << c.top;
    }
}

TEST(RollListModel, AutoScrollKeepsTheNextRollInItsPlace) {
    // mode 0 Off, 1 Top, 2 Mid, 3 Bottom; the top before is 4; "menu" is the rule of the
    // Auto-scroll menu, else the rule after a roll; `top` is the first roll shown once the
    // change rule has aligned it to its row.
    struct Case {
        bool menu;
        std::int64_t rows, columns, next;
        std::int32_t mode;
        std::int64_t raw, top;
    } cases[] = {
        // After a roll: 3 columns, a page of 12, next roll 20 (Mid: 3 x 6 - 6 + 1 = 13).
        {false, 5, 3, 20, 0, 4, 4},
        {false, 5, 3, 20, 1, 20, 19},
        {false, 5, 3, 20, 2, 13, 13},
        {false, 5, 3, 20, 3, 8, 7},
        // From the menu: 7 columns, 3 rows, next roll 20 (Mid: 20 - 7 = 13, aligned to 8).
        {true, 3, 7, 20, 0, 4, 1},
        {true, 3, 7, 20, 1, 20, 15},
        {true, 3, 7, 20, 2, 13, 8},
        {true, 3, 7, 20, 3, 6, 1},
        // A list of one row puts the next roll on top in every mode, Off included.
        {false, 1, 4, 9, 0, 9, 9},
        {false, 1, 4, 9, 2, 9, 9},
        {false, 1, 4, 9, 3, 9, 9},
        {true, 1, 4, 9, 0, 9, 9},
        {true, 1, 4, 9, 2, 9, 9},
        {true, 1, 4, 9, 3, 9, 9},
    };
    for (const Case& c : cases) {
        RollListView v = ViewOf(100, c.rows, c.columns, 4);
        v.top = c.menu ? AutoScrollMenuTop(v, c.mode, c.next) : AutoScrollTop(v, c.mode, c.next);
        EXPECT_EQ(v.top, c.raw) << (c.menu ? "menu " : "roll ") << c.rows << " rows, mode "
                                << c.mode;
        ScrollChange(v, v.previousPos);
        EXPECT_EQ(v.top, c.top) << (c.menu ? "menu " : "roll ") << c.rows << " rows, mode "
                                << c.mode;
    }
}

TEST(RollListModel, SelectionCountNeverCountsTheEmptySlot) {
    EXPECT_EQ(CountSelectedDiceRolls(15, 10, 20), 6);
    EXPECT_EQ(CountSelectedDiceRolls(21, 21, 20), 0);
    EXPECT_EQ(CountSelectedDiceRolls(21, 15, 20), 6);
    EXPECT_EQ(CountSelectedDiceRolls(15, 21, 20), 6);  // the empty slot as the anchor
    EXPECT_EQ(CountSelectedDiceRolls(0, 0, 0), 0);
    EXPECT_EQ(CountSelectedDiceRolls(1, 0, 0), 1);
}

TEST(RollListModel, KeysMoveTheNextRollAndScrollAtTheEdges) {
    const RollListView v = ViewOf(20, 5, 1, 1);
    struct Case {
        RollListKey key;
        std::int64_t from;
        bool moved;
        std::int64_t next, scroll;
        // clang-format off
    } cases[] = {
        {RollListKey::Right, 20, true, 21, 1},  {RollListKey::Right, 21, false, 0, 0},
        {RollListKey::Left, 1, false, 0, 0},    {RollListKey::Up, 1, false, 0, 0},
        {RollListKey::Left, 2, true, 1, 0},     {RollListKey::Left, 7, true, 6, 0},
        {RollListKey::Down, 4, true, 5, 0},     {RollListKey::Down, 5, true, 6, 1},
        {RollListKey::PageDown, 1, true, 5, 4}, {RollListKey::PageDown, 18, true, 21, 4},
        {RollListKey::PageUp, 3, true, 1, 0},
        // A page below the end stays in the file; a page from roll 4 of a 4-roll page
        // reaches roll 1, not 0.
        {RollListKey::PageDown, 16, true, 20, 4}, {RollListKey::PageDown, 17, true, 21, 4},
        {RollListKey::PageUp, 4, true, 1, 0},     {RollListKey::PageUp, 5, true, 1, 0},
        {RollListKey::PageUp, 6, true, 2, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const RollListMove m = MoveByKey(v, c.key, c.from);
        EXPECT_EQ(m.moved, c.moved) << static_cast<int>(c.key) << " from " << c.from;
        if (m.moved) {
            EXPECT_EQ(m.next, c.next) << static_cast<int>(c.key) << " from " << c.from;
            EXPECT_EQ(m.scroll, c.scroll) << static_cast<int>(c.key) << " from " << c.from;
        }
    }
}

TEST(RollListModel, ClicksFindTheirRoll) {
    RollListView v = ViewOf(100, 5, 4, 21);
    RollListGeometry g;
    g.lineHeight = 10;
    g.columnWidth = 50;
    g.numberWidth = 60;
    g.basic = false;
    EXPECT_EQ(RollAtPoint(v, g, 30, 12), 25);   // the roll-number column: first of row 1
    EXPECT_EQ(RollAtPoint(v, g, 500, 12), 28);  // right of the last column: last of the row
    EXPECT_EQ(RollAtPoint(v, g, 60 + 120, 2), 23);
    v.total = 22;
    EXPECT_EQ(RollAtPoint(v, g, 500, 40), 23);  // past the end: total + 1
    g.basic = true;
    v = ViewOf(100, 5, 1, 7);
    EXPECT_EQ(RollAtPoint(v, g, 200, 34), 10);
}

TEST(RollListModel, TheNextRollBoxClampsAndCentres) {
    const RollListView v = ViewOf(7890, 11, 1, 1);
    struct Case {
        std::int64_t entered, next;
    } cases[] = {{99999999999999, 7891},
                 {7892, 7891},
                 {7891, 7891},
                 {7890, 7890},
                 {7889, 7889},
                 {2, 2},
                 {1, 1},
                 {0, 1},
                 {-5, 1}};
    for (const Case& c : cases) EXPECT_EQ(EnterNextRoll(v, c.entered).next, c.next) << c.entered;
    const NextRollEntry e = EnterNextRoll(v, 500);
    EXPECT_EQ(e.next, 500);
    EXPECT_EQ(e.top, 495);
    EXPECT_EQ(EnterNextRoll(v, 5).top, 1);
}

}  // namespace
}  // namespace kv
