#include "state/marked_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace kv {
namespace {

using Table = MarkedGrid<std::int64_t, 9, 201>;

// Writes (seat, row, value) into a table through its writable access.
void Write(Table& t, const std::vector<std::vector<int>>& cells) {
    for (const auto& c : cells) t(c[0], c[1]) = c[2];
}

// A copy of rows 1 to 200, seats 1 to 8, leaves the target equal to the source there
// whichever table held the rows, and leaves seat 0 and row 0 as they were.
TEST(MarkedGrid, CopyRowsMatchesACopyOfEveryCell) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> source, target;
    } cases[] = {
        {"rows only in the source", {{1, 43, 10}, {8, 200, 3}, {4, 64, 1}}, {}},
        {"rows only in the target are emptied", {}, {{2, 19, 5}, {8, 127, 7}, {1, 1, 2}}},
        {"rows in both", {{3, 45, 10}, {5, 63, 2}}, {{3, 45, 4}, {6, 45, 9}, {5, 128, 1}}},
        {"a row written back to nothing", {{1, 33, 0}}, {{1, 33, 12}}},
    };
    for (const Case& c : cases) {
        Table from, to, expected;
        Write(from, c.source);
        Write(to, c.target);
        to(0, 45) = 77;  // seat 0 is not copied
        to(1, 0) = 66;   // nor is row 0
        expected = to;
        for (int row = 1; row <= 200; ++row)
            for (int seat = 1; seat <= 8; ++seat)
                expected(seat, row) = std::as_const(from)(seat, row);
        to.CopyRows(from, 1, 200, 1, 8);
        EXPECT_EQ(to.values(), expected.values()) << c.what;
        for (const auto& cell : c.source) EXPECT_TRUE(to.Marked(cell[1])) << c.what;
    }
}

// The copy that takes back marks copies exactly as CopyRows does, and afterwards a row in
// the range is marked in each table exactly when it holds something there; rows outside
// the range keep their marks.
TEST(MarkedGrid, CopySeatsUnmarkingEmptyLeavesMarksOnRowsThatHoldSomething) {
    Table from, to, plain;
    Write(from, {{1, 43, 10}, {8, 200, 3}, {4, 64, 0}, {2, 63, 0}, {0, 19, 5}, {3, 150, 0}});
    Write(to, {{2, 19, 5}, {1, 1, 0}, {6, 45, 0}, {5, 128, 1}, {0, 150, 9}, {7, 199, 0}});
    to(1, 0) = 0;        // row 0 lies outside the copy: its mark stays
    (void)from(4, 200);  // a read through a writable table marks a row too
    plain = to;
    Table source = from;
    plain.CopyRows(source, 1, 200, 1, 8);
    to.CopySeatsUnmarkingEmpty(from, 1, 200);
    EXPECT_EQ(to.values(), plain.values());
    EXPECT_EQ(from.values(), source.values()) << "the source is not written";
    for (std::size_t row = 1; row <= 200; ++row) {
        bool holdsHere = false, holdsThere = false;
        for (std::size_t seat = 0; seat < 9; ++seat) {
            holdsHere |= std::as_const(to).At(seat, row) != 0;
            holdsThere |= std::as_const(from).At(seat, row) != 0;
        }
        EXPECT_EQ(to.Marked(row), holdsHere) << row;
        EXPECT_EQ(from.Marked(row), holdsThere) << row;
    }
    EXPECT_TRUE(to.Marked(0));
    // Into a shorter table, as the contract amounts are taken (bets 1 to 93).
    MarkedGrid<std::int64_t, 9, 100> contract;
    contract(3, 93) = 0;
    contract(0, 44) = 2;
    contract.CopySeatsUnmarkingEmpty(from, 1, 93);
    EXPECT_EQ(std::as_const(contract)(1, 43), 10);
    EXPECT_TRUE(contract.Marked(43));
    EXPECT_TRUE(contract.Marked(44)) << "seat 0 holds something";
    EXPECT_FALSE(contract.Marked(93));
    EXPECT_TRUE(from.Marked(200)) << "beyond the copied rows";
}

TEST(MarkedGrid, MarksFollowWritesAndFill) {
    Table t;
    EXPECT_FALSE(t.Marked(43));
    EXPECT_EQ(std::as_const(t)(1, 43), 0);
    EXPECT_FALSE(t.Marked(43)) << "a read does not mark";
    t.At(2, 150) = 1;
    EXPECT_TRUE(t.Marked(150));
    t.Fill(5);
    for (int row = 0; row < 201; ++row) EXPECT_TRUE(t.Marked(row)) << row;
    Table copy;
    copy.CopyRows(t, 1, 200, 1, 8);
    EXPECT_EQ(std::as_const(copy)(8, 200), 5);
    EXPECT_EQ(std::as_const(copy)(0, 200), 0);
    t.Fill(0);
    for (int row = 0; row < 201; ++row) EXPECT_FALSE(t.Marked(row)) << row;
}

TEST(MarkedGrid, CopyRowsOutsideEitherTableRaises) {
    Table t;
    MarkedGrid<std::int64_t, 9, 100> shorter;
    shorter(1, 99) = 3;
    const auto raisesSubscript = [](auto copy) {
        try {
            copy();
        } catch (const RunTimeError& e) {
            return e.number() == ErrorNumber::SubscriptOutOfRange;
        }
        return false;
    };
    EXPECT_TRUE(raisesSubscript([&] { t.CopyRows(t, 1, 201, 1, 8); }));
    EXPECT_TRUE(raisesSubscript([&] { shorter.CopyRows(t, 1, 100, 1, 8); }));
    EXPECT_TRUE(raisesSubscript([&] { t.CopyRows(t, 1, 200, 1, 9); }));
    t.CopyRows(shorter, 1, 99, 1, 8);
    EXPECT_EQ(std::as_const(t)(1, 99), 3);
}

// The statistics layout keeps a column's sections side by side and marks by bet.
TEST(MarkedGrid3, IndexesMarksAndVisitsMarkedRows) {
    MarkedGrid3<std::int64_t, 45, 101, 7> t;
    EXPECT_EQ(&std::as_const(t)(3, 43, 2) + 1, &std::as_const(t)(3, 43, 3));
    t(3, 43, 2) = 1;
    t.At(40, 7, 6) = 2;
    t(0, 100, 0) = 3;
    for (const int row : {0, 63, 64, 93, 94}) t(1, row, 1) = 4;  // about the ends and a word's edge
    std::vector<std::size_t> visited;
    t.ForEachMarkedRow(1, 93, [&](std::size_t bet) { visited.push_back(bet); });
    EXPECT_EQ(visited, (std::vector<std::size_t>{7, 43, 63, 64, 93}));
    visited.clear();
    t.ForEachMarkedRow(64, 200, [&](std::size_t bet) { visited.push_back(bet); });
    EXPECT_EQ(visited, (std::vector<std::size_t>{64, 93, 94, 100}));
    EXPECT_EQ(std::as_const(t).At(40, 7, 6), 2);
    t.Fill(0);
    visited.clear();
    t.ForEachMarkedRow(0, 100, [&](std::size_t bet) { visited.push_back(bet); });
    EXPECT_TRUE(visited.empty());
}

}  // namespace
}  // namespace kv
