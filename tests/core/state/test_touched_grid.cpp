#include "state/touched_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

namespace kv {
namespace {

using TouchedTable = TouchedGrid<std::int32_t, 9, 101>;
using TouchedLayers = TouchedGrid3<std::int32_t, 9, 101, 2>;

// Rows 1 to 93, seats 1 to 8 of `to` equal to `from`'s; everything else as `before`.
void ExpectCopiedRows(const TouchedTable& to, const TouchedTable& from,
                      const TouchedTable& before) {
    for (int row = 0; row < 101; ++row)
        for (int seat = 0; seat < 9; ++seat) {
            const bool copied = row >= 1 && row <= 93 && seat >= 1;
            EXPECT_EQ(to(seat, row), copied ? from(seat, row) : before(seat, row))
                << seat << "," << row;
        }
}

// A table kept as the copy of another stays equal to it after every kind of write
// between two copies, by either table, and however many copies go by.
TEST(TouchedGridCopyTest, CopiesFollowEveryWrite) {
    struct Case {
        const char* what;
        std::function<void(TouchedTable& source, TouchedTable& target)> write;
    } cases[] = {
        {"a cell of the source", [](TouchedTable& s, TouchedTable&) { s(3, 45) = 2; }},
        {"a cell reached by At", [](TouchedTable& s, TouchedTable&) { s.At(8, 93) = -1; }},
        {"the first and last rows",
         [](TouchedTable& s, TouchedTable&) { s(1, 1) = 7, s(8, 64) = 5, s(2, 63) = 4; }},
        {"a cell of the target alone", [](TouchedTable&, TouchedTable& t) { t(5, 20) = 9; }},
        {"a fill of the source", [](TouchedTable& s, TouchedTable&) { s.Fill(1); }},
        {"a fill of the target", [](TouchedTable&, TouchedTable& t) { t.Fill(3); }},
        {"many rows at once",
         [](TouchedTable& s, TouchedTable&) {
             std::int32_t* cells = s.TouchAllRows();
             for (int row = 1; row <= 93; ++row) cells[9 * row + 4] = row;
         }},
        {"a swap of two seats",
         [](TouchedTable& s, TouchedTable&) { std::swap(s(1, 30), s(2, 70)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchedTable source, target;
        source(4, 10) = 1;
        target.CopyRows(source, 1, 93, 1, 8, true);
        target(0, 10) = 11;   // seat 0 is not copied
        target(1, 100) = 12;  // nor are rows past 93
        for (int round = 0; round < 2; ++round) {
            c.write(source, target);
            const TouchedTable before = target;
            target.CopyRows(source, 1, 93, 1, 8, true);
            ExpectCopiedRows(target, source, before);
        }
        // Untouched since the last copy: a copy changes nothing.
        const TouchedTable settled = target;
        target.CopyRows(source, 1, 93, 1, 8, true);
        EXPECT_TRUE(target == settled);
    }
}

// The copy of every row leaves the marks, so a later copy of the touched rows still
// catches up with the writes before it.
TEST(TouchedGridCopyTest, AFullCopyLeavesTheMarks) {
    TouchedTable source, target;
    source(2, 50) = 4;
    target.CopyRows(source, 1, 93, 1, 8, false);
    EXPECT_EQ(target(2, 50), 4);
    EXPECT_TRUE(source.Touched(50));
    target(2, 50) = 9;
    target.CopyRows(source, 1, 93, 1, 8, true);
    EXPECT_EQ(std::as_const(target)(2, 50), 4);
    EXPECT_FALSE(target.Touched(50));
    EXPECT_FALSE(source.Touched(50));
}

// Layer 0 kept as the copy of layer 1, whichever layer was written.
TEST(TouchedGridCopyTest, LayerCopiesFollowWritesToEitherLayer) {
    TouchedLayers t;
    t(3, 40, 1) = 5;
    t.At(8, 93, 1) = -2;
    t(1, 94, 1) = 6;  // past the rows copied
    t.CopyLayer(1, 0, 1, 93, 1, 8, true);
    EXPECT_EQ(t(3, 40, 0), 5);
    EXPECT_EQ(t(8, 93, 0), -2);
    EXPECT_EQ(t(1, 94, 0), 0);
    t(3, 40, 0) = 99;  // a write to the copy itself, as a loaded file makes
    t.CopyLayer(1, 0, 1, 93, 1, 8, true);
    EXPECT_EQ(t(3, 40, 0), 5);
    t.Fill(0);
    t(5, 7, 1) = 1;
    t.CopyLayer(1, 0, 1, 93, 1, 8, false);
    EXPECT_EQ(t(5, 7, 0), 1);
    EXPECT_THROW(t.CopyLayer(1, 1, 1, 93, 1, 8, true), RunTimeError);
    EXPECT_THROW(t.CopyLayer(1, 0, 1, 101, 1, 8, true), RunTimeError);
}

// Equal values compare equal whatever was touched.
TEST(TouchedGridCopyTest, EqualityLooksAtTheValuesAlone) {
    TouchedTable a, b;
    a(1, 1) = 0;
    EXPECT_TRUE(a == b);
    b(1, 1) = 1;
    EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace kv
