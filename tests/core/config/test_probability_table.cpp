// The loaded-dice table's cells, display modes and arrow moves, the rebalancing of an
// entry in each branch with the refusals, and a seeded walk that keeps the table sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "config_fixture.h"

#include "config/probability_table.h"
#include "state/probability_file.h"

namespace kv::test {
namespace {

class ProbabilityTableTest : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        UnlockAllProbabilityCells(gs().ProbMatrix);
        SetFairProbabilities();
        DiceMode(gs().ProbMatrix) = 0;
        gs().ProbDisplayMode = 0;
        gs().ProbRollsOutOf = 36;
    }
    ProbabilityMatrix& M() { return gs().ProbMatrix; }
    std::int32_t W(int column, int row) { return M().Weight(row, column); }
    // Enters a percentage (display mode 0) as the editor does.
    ProbEntryResult Enter(int column, int row, double percent) {
        return SetProbabilityCell(column, row, percent * 1000, false, gs().ProbRollsOutOf);
    }
    long long CombinationSum() {
        long long s = 0;
        for (int r = 1; r <= 11; ++r)
            for (int c = 2; c <= 1 + CombinationCount(r); ++c) s += W(c, r);
        return s;
    }
};

TEST_F(ProbabilityTableTest, CellTextsInTheFourModes) {
    struct Case {
        int mode;
        double n;
        int column, row;
        const char* text;
        int colour;
    };
    // clang-format off
    const Case cases[] = {
        {0, 36, 1, 6, "16.667", 9},  {0, 36, 3, 6, "2.778", 9},   {0, 36, 4, 12, "16.667", 9},
        {1, 36, 1, 6, "+0.000", 0},  {1, 36, 2, 1, "+0.000", 0},   {2, 36, 1, 6, "6.000", 9},
        {2, 36, 2, 1, "1.000", 9},   {2, 1000, 2, 12, "166.670", 9}, {3, 1000, 2, 1, "+0.002", 9},
        {2, 100000, 1, 6, "16,667.000", 9},
        // Faces count six of the 36 rolls, as a 7 does, in both modes measured from true.
        {1, 36, 2, 12, "+0.000", 0}, {1, 36, 7, 13, "+0.000", 0}, {3, 1000, 4, 12, "+0.003", 9},
        {3, 1000, 1, 6, "+0.003", 9},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ProbCellView v = ProbabilityCellText(M(), c.column, c.row, c.mode, c.n);
        EXPECT_EQ(v.text, c.text) << c.mode << " " << c.column << "," << c.row;
        EXPECT_EQ(v.textColor, c.colour) << c.text;
        EXPECT_EQ(v.backColor, 15);
    }
    M().Flags(6, 1) = kCellLocked;
    M().Weight(6, 1) = 10000;
    const ProbCellView low = ProbabilityCellText(M(), 1, 6, 1, 36);
    EXPECT_EQ(low.text, "-6.667");
    EXPECT_EQ(low.textColor, 12);
    EXPECT_EQ(low.backColor, 14);
    EXPECT_DOUBLE_EQ(ProbabilityEntryValue("1,666.700"), 1666.7);
}

TEST_F(ProbabilityTableTest, CellsAndArrowWraps) {
    EXPECT_FALSE(ProbCellExists(3, 1));
    EXPECT_FALSE(ProbCellExists(1, 12));
    EXPECT_FALSE(ProbCellExists(0, 0));
    EXPECT_TRUE(ProbCellExists(7, 6));
    struct Move {
        ProbCell from;
        int key;
        ProbCell to;
    };
    // clang-format off
    const Move moves[] = {
        {{1, 6}, 37, {7, 6}},   {{2, 1}, 39, {1, 1}},   {{5, 12}, 40, {5, 13}}, {{5, 13}, 40, {5, 4}},
        {{1, 1}, 38, {1, 11}},  {{1, 11}, 40, {1, 1}},  {{4, 3}, 38, {4, 13}},  {{4, 9}, 40, {4, 12}},
        {{2, 12}, 37, {7, 12}}, {{7, 13}, 39, {2, 13}}, {{3, 12}, 38, {3, 10}}, {{3, 13}, 38, {3, 12}},
    };
    // clang-format on
    for (const Move& m : moves) {
        const ProbCell t = ProbArrowTarget(m.from.column, m.from.row, m.key);
        EXPECT_EQ(t, m.to) << m.from.column << "," << m.from.row << " key " << m.key;
    }
    EXPECT_EQ(CombinationDie1(2, 7), 2);
    EXPECT_EQ(CombinationDie2(2, 7), 6);
}

TEST_F(ProbabilityTableTest, TotalSevenSetToTwenty) {
    EXPECT_EQ(Enter(1, 6, 20), ProbEntryResult::Taken);
    EXPECT_EQ(W(1, 6), 20000);
    EXPECT_EQ(M().Flags(6, 1), kCellLocked);
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(W(c, 6), 3333);
    EXPECT_EQ(W(2, 1), 2667);
    EXPECT_EQ(W(1, 1), 2667);
    EXPECT_EQ(W(1, 5), 13335);
    for (int c = 2; c <= 7; ++c) EXPECT_EQ(W(c, 12), 16668);
    EXPECT_EQ(CombinationSum(), 100008);
    EXPECT_EQ(DiceMode(M()), -1);
    EXPECT_NE(gs().ProbChanged, 0);

    // Then combination 1.6 set to 5: the locked total stays.
    EXPECT_EQ(Enter(2, 6, 5), ProbEntryResult::Taken);
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(W(c, 6), 3000);
    EXPECT_EQ(W(2, 1), 2667);
    EXPECT_EQ(W(1, 6), 20000);
}

TEST_F(ProbabilityTableTest, DieFaceInPercentageDice) {
    EXPECT_EQ(Enter(7, 12, 25), ProbEntryResult::Taken);
    EXPECT_EQ(W(7, 12), 25000);
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(W(c, 12), 15000);
    EXPECT_EQ(W(2, 11), 4167);  // 6.6
    EXPECT_EQ(W(2, 1), 2500);   // 1.1
    EXPECT_EQ(W(1, 6), 16667);
    EXPECT_EQ(DiceMode(M()), 0);
}

// A die face while a total or a combination is locked: free-form dice. The face's six
// combinations share its value, the rest share what is left, and the unlocked faces
// become the sums of their combinations. Worked from the fair table (2778 a combination)
// with total 7 locked at 16667 and, in the last cases, all but one other combination.
TEST_F(ProbabilityTableTest, DieFaceInFreeFormDice) {
    struct Case {
        const char* name;
        bool lockOutside;             // every combination without die-1 face 1 locked but 6.6
        double value;                 // die-1 face 1, hundred-thousandths
        std::int32_t face, withFace;  // face 1 afterwards; 1.1 to 1.5
        std::int32_t rest, face2;     // 6.6; die-1 face 2
    };
    const Case cases[] = {
        // 1.6 is held by the total (Si 2778); 2.5 to 6.1 fixed outside (So 13890):
        // 1.1 to 1.5 get 22244 / 5, the other 25 get 61088 / 25 = 2443.52.
        {"face 1 at 25.022 %", false, 25022, 25022, 4449, 2444, 2778 + 5 * 2444},
        // Cut to 100000 - So: the outside cells share nothing.
        {"face 1 at 150 %", false, 150000, 86110, 16666, 0, 2778},
        // 29 fixed outside (So 80562): 6.6 alone shares 100000 - So - v, 1 or less
        // counting as 0.
        {"one unit left", true, 19437, 19437, 3240, 0, 6 * 2778},
        {"two units left", true, 19436, 19436, 3239, 2, 6 * 2778},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        M().Flags(6, 1) = kCellLocked;  // total 7
        DiceMode(M()) = 0;              // as a table saved in percentage dice may be
        if (c.lockOutside) {
            M().Flags(6, 1) = 0;
            for (int r = 1; r <= 11; ++r)
                for (int col = 2; col <= 1 + CombinationCount(r); ++col)
                    if (CombinationDie1(col, r) != 1 && !(r == 11 && col == 2))
                        M().Flags(r, col) = kCellLocked;
        }
        EXPECT_EQ(SetProbabilityCell(2, 12, c.value, true, 36), ProbEntryResult::Taken);
        EXPECT_EQ(DiceMode(M()), -1);
        EXPECT_EQ(W(2, 12), c.face);
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(W(2, r), c.withFace) << "1." << r;
        EXPECT_EQ(W(2, 11), c.rest);   // 6.6
        EXPECT_EQ(W(3, 12), c.face2);  // the sum of 2.1 to 2.6
        if (!c.lockOutside) {
            EXPECT_EQ(W(2, 6), 2778);   // 1.6, held by the locked total
            EXPECT_EQ(W(1, 6), 16667);  // the locked total
        }
    }
}

TEST_F(ProbabilityTableTest, CombinationAndTotalBounds) {
    EXPECT_EQ(Enter(2, 1, 5), ProbEntryResult::Taken);
    EXPECT_EQ(W(3, 6), 2714);
    EXPECT_EQ(CombinationSum(), 99990);
    EXPECT_EQ(W(1, 1), 5000);
    EXPECT_EQ(W(2, 12), 18570);

    SetUp();
    EXPECT_EQ(Enter(1, 6, 150), ProbEntryResult::Taken);
    EXPECT_EQ(W(1, 6), 100000);
    EXPECT_EQ(W(4, 6), 16667);
    EXPECT_EQ(W(2, 1), 0);
}

// A combination under a locked face of either die, worked from the fair table (2778 a
// combination, 16667 a face): the face's five other combinations share what the face
// leaves, (16667 - v) / 5, the other 30 share the rest, and the unlocked totals and
// faces become the sums of their combinations.
TEST_F(ProbabilityTableTest, ACombinationUnderALockedFaceOfEitherDie) {
    // The cell of the pair d1.d2: row d1 + d2 - 1, and column d1 + 1 up to total 7, else
    // d1 + 7 - row.
    const auto at = [this](int d1, int d2) {
        const int row = d1 + d2 - 1;
        return W(row <= 6 ? d1 + 1 : d1 + 7 - row, row);
    };
    struct Case {
        const char* name;
        int lockRow, lockColumn;  // the locked face
        int d1, d2;               // the combination entered
        double percent;
        std::int32_t share;  // each of the face's other five combinations
    };
    const Case cases[] = {
        {"die-1 face 1, 1.1 at 5 %", 12, 2, 1, 1, 5, 2333},
        {"die-2 face 1, 1.1 at 5 %", 13, 2, 1, 1, 5, 2333},
        {"die-2 face 6, 6.6 at 10 %", 13, 7, 6, 6, 10, 1333},
        {"die-1 face 6, 6.6 at 10 %", 12, 7, 6, 6, 10, 1333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        M().Flags(c.lockRow, c.lockColumn) = kCellLocked;
        const bool die1 = c.lockRow == 12;
        const int row = c.d1 + c.d2 - 1;
        const int column = row <= 6 ? c.d1 + 1 : c.d1 + 7 - row;
        EXPECT_EQ(Enter(column, row, c.percent), ProbEntryResult::Taken);
        const std::int32_t v = static_cast<std::int32_t>(c.percent * 1000);
        EXPECT_EQ(at(c.d1, c.d2), v);
        EXPECT_EQ(W(c.lockColumn, c.lockRow), 16667);
        int others = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                if (a == c.d1 && b == c.d2) continue;
                const bool onFace = die1 ? a == c.d1 : b == c.d2;
                EXPECT_EQ(at(a, b), onFace ? c.share : 2778) << a << "." << b;
                others += onFace ? 1 : 0;
            }
        EXPECT_EQ(others, 5);
        // The unlocked face of the other die through the pair: the pair and five fair
        // combinations.
        const int otherRow = die1 ? 13 : 12, otherColumn = (die1 ? c.d2 : c.d1) + 1;
        EXPECT_EQ(W(otherColumn, otherRow), v + 5 * 2778);
        // The pair's own total (2 or 12) holds only the pair.
        EXPECT_EQ(W(1, row), v);
        EXPECT_EQ(DiceMode(M()), -1);
    }
}

TEST_F(ProbabilityTableTest, RefusalsLockTheCellAndKeepItsValue) {
    M().Flags(1, 2) = kCellLocked;  // 1.1
    gs().ProbChanged = 0;
    EXPECT_EQ(Enter(1, 1, 10), ProbEntryResult::Refused);
    EXPECT_EQ(W(1, 1), 2778);
    EXPECT_EQ(M().Flags(1, 1), kCellLocked);
    EXPECT_EQ(DiceMode(M()), -1);
    EXPECT_EQ(gs().ProbChanged, 0);

    SetUp();
    M().Flags(1, 1) = kCellLocked;
    EXPECT_EQ(Enter(2, 1, 10), ProbEntryResult::Refused);
    EXPECT_EQ(W(2, 1), 2778);

    SetUp();
    for (int c = 2; c <= 7; ++c) M().Flags(12, c) = kCellLocked;
    EXPECT_EQ(Enter(3, 12, 10), ProbEntryResult::Refused);
    EXPECT_EQ(W(3, 12), 16667);
}

TEST_F(ProbabilityTableTest, DisplayModeConversions) {
    gs().ProbDisplayMode = 1;
    EXPECT_EQ(Enter(1, 6, 0), ProbEntryResult::Taken);
    EXPECT_EQ(W(1, 6), 16667);
    SetUp();
    gs().ProbDisplayMode = 1;
    Enter(1, 6, -3);
    EXPECT_EQ(W(1, 6), 13667);
    SetUp();
    gs().ProbDisplayMode = 2;
    Enter(1, 6, 6);
    EXPECT_EQ(W(1, 6), 16667);
    // A face entered as its distance from true: 0 is one roll in six.
    for (int mode : {1, 3}) {
        SetUp();
        gs().ProbDisplayMode = mode;
        EXPECT_EQ(Enter(5, 12, 0), ProbEntryResult::Taken) << mode;
        EXPECT_EQ(W(5, 12), 16667) << mode;
    }
    // Rolls-out-of at 0: refused before anything changes.
    SetUp();
    gs().ProbDisplayMode = 3;
    const ProbabilityMatrix before = M();
    EXPECT_EQ(SetProbabilityCell(1, 6, 5000, false, 0), ProbEntryResult::Unchanged);
    EXPECT_EQ(M(), before);
    EXPECT_EQ(SetProbabilityCell(0, 0, 5000, false, 36), ProbEntryResult::Unchanged);
    EXPECT_EQ(M(), before);
}

// The mended cases of a combination whose other cells are all fixed.
TEST_F(ProbabilityTableTest, CombinationWithNothingLeftToShare) {
    // The other 35 locked, nothing else: the cell takes what keeps the sum.
    for (int r = 1; r <= 11; ++r)
        for (int c = 2; c <= 1 + CombinationCount(r); ++c) M().Flags(r, c) = kCellLocked;
    M().Flags(11, 2) = 0;
    EXPECT_EQ(Enter(2, 11, 50), ProbEntryResult::Taken);
    EXPECT_EQ(W(2, 11), 100000 - 35 * 2778);
    EXPECT_EQ(CombinationSum(), 100000);

    // Total 7, die-1 face 1 and every combination outside both locked: 1.6 set to 0 would
    // break both sums, so it is refused.
    SetUp();
    M().Flags(6, 1) = kCellLocked;
    M().Flags(12, 2) = kCellLocked;
    for (int r = 1; r <= 11; ++r)
        for (int c = 2; c <= 1 + CombinationCount(r); ++c)
            if (r != 6 && CombinationDie1(c, r) != 1) M().Flags(r, c) = kCellLocked;
    const ProbabilityMatrix before = M();
    EXPECT_EQ(Enter(2, 6, 0), ProbEntryResult::Refused);
    EXPECT_EQ(W(2, 6), before.Weight(6, 2));
    EXPECT_EQ(CombinationSum(), 100008);
}

TEST_F(ProbabilityTableTest, NegativeSharesCountAsZero) {
    // Free-form rounding leaves four die-1 faces above a quarter; with them locked,
    // setting face 6 in percentage dice would give face 5 a negative share.
    for (int c = 2; c <= 5; ++c) {
        M().Weight(12, c) = 25001;
        M().Flags(12, c) = kCellLocked;
    }
    EXPECT_EQ(Enter(7, 12, 10), ProbEntryResult::Taken);
    EXPECT_EQ(W(6, 12), 0);
    for (int r = 1; r <= 11; ++r)
        for (int c = 2; c <= 1 + CombinationCount(r); ++c) EXPECT_GE(W(c, r), 0);
}

TEST_F(ProbabilityTableTest, AxisWeights) {
    const std::pair<double, int> cases[] = {{0, 16667},  {10, 15000},    {12.5, 14583},
                                            {25, 12500}, {33.33, 11112}, {50, 8333},
                                            {75, 4167},  {99.99, 2},     {100, 0}};
    for (const auto& [se, w] : cases) EXPECT_EQ(AxisFaceWeight(se), w) << se;
    M().Flags(6, 1) = kCellLocked;
    DiceMode(M()) = -1;
    ApplyShooterAxes(50, 0, 50, 0);
    EXPECT_EQ(W(2, 12), 8333);
    EXPECT_EQ(W(7, 12), 8333);
    EXPECT_EQ(W(3, 12), 20834);
    EXPECT_EQ(W(2, 1), 694);
    EXPECT_EQ(W(3, 2), 1736);
    EXPECT_EQ(W(3, 3), 4341);
    EXPECT_EQ(W(1, 6), 18752);
    EXPECT_EQ(DiceMode(M()), 0);
    int locked = 0;
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 7; ++c) locked += M().Flags(r, c) != 0 ? 1 : 0;
    EXPECT_EQ(locked, 4);
}

// Each axis of each die writes its own two faces (1-6: columns 2 and 7, 2-5: 3 and 6,
// 3-4: 4 and 5; die 1 in row 12, die 2 in row 13), locked at the axis weight, and the four
// other faces share the rest; an effectiveness above 100 counts as 100 on either die.
TEST_F(ProbabilityTableTest, EveryAxisOfEitherDieWritesItsTwoFaces) {
    const struct {
        int axis, lower, upper;
    } axes[] = {{0, 2, 7}, {1, 3, 6}, {2, 4, 5}};
    for (const auto& a : axes)
        for (int die = 0; die < 2; ++die) {
            SCOPED_TRACE(::testing::Message() << "axis " << a.axis << " die " << die + 1);
            SetUp();
            // The other die fair (0 %) about the 1-6 axis; this one at 25 %: 12500 a face,
            // and (100000 - 25000) / 4 = 18750 for each of the other four.
            if (die == 0)
                ApplyShooterAxes(25, a.axis, 0, 0);
            else
                ApplyShooterAxes(0, 0, 25, a.axis);
            const int row = 12 + die;
            for (int column = 2; column <= 7; ++column) {
                const bool axisFace = column == a.lower || column == a.upper;
                EXPECT_EQ(W(column, row), axisFace ? 12500 : 18750) << "column " << column;
                EXPECT_EQ(M().Flags(row, column) != 0, axisFace) << "column " << column;
            }
        }
    for (int die = 0; die < 2; ++die) {
        SCOPED_TRACE(::testing::Message() << "150 % on die " << die + 1);
        SetUp();
        ApplyShooterAxes(die == 0 ? 150 : 0, 0, die == 0 ? 0 : 150, 0);
        EXPECT_EQ(W(2, 12 + die), 0);
        EXPECT_EQ(W(7, 12 + die), 0);
        EXPECT_EQ(W(3, 12 + die), 25000);
    }
}

// Random entries, locks and unlocks: every weight stays in range, the combinations add
// up to about 100000, and locked totals and free-form faces are the sums of their
// combinations.
TEST_F(ProbabilityTableTest, SeededWalkKeepsTheTableSound) {
    for (unsigned seed : {20261217u, 1u, 2u, 3u, 4u, 5u, 6u, 7u}) {
        SetUp();
        std::mt19937 rng(seed);
        std::vector<ProbCell> cells;
        for (int r = 1; r <= 13; ++r)
            for (int c = 1; c <= 7; ++c)
                if (ProbCellExists(c, r)) cells.push_back({c, r});
        for (int step = 0; step < 4000; ++step) {
            const ProbCell cell = cells[rng() % cells.size()];
            const int action = static_cast<int>(rng() % 10);
            if (action == 0) {
                M().Flags(cell.row, cell.column) ^= kCellLocked;
            } else if (action == 1 && rng() % 8 == 0) {
                UnlockAllProbabilityCells(M());
            } else {
                gs().ProbDisplayMode = static_cast<int>(rng() % 4);
                const double typed = std::uniform_real_distribution<double>(-20, 60)(rng);
                const ProbabilityMatrix before = M();
                SetProbabilityCell(cell.column, cell.row, typed * 1000, false, 36);
                if (std::llabs(CombinationSum() - 100000) > 50) {
                    ADD_FAILURE() << "step " << step << " cell " << cell.column << "," << cell.row
                                  << " mode " << gs().ProbDisplayMode << " typed " << typed
                                  << " dice " << before.Flags(0, 0);
                    for (int r = 1; r <= 13; ++r) {
                        std::string line;
                        for (int c = 0; c <= 7; ++c)
                            line += std::to_string(before.Flags(r, c)) + ":" +
                                    std::to_string(before.Weight(r, c)) + " ";
                        ADD_FAILURE() << line;
                    }
                    return;
                }
            }
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
            for (const ProbCell& c : cells) {
                ASSERT_GE(W(c.column, c.row), 0);
                ASSERT_LE(W(c.column, c.row), 100000);
            }
            ASSERT_LE(std::llabs(CombinationSum() - 100000), 50);
            for (int r = 1; r <= 11; ++r) {
                if (!M().Flags(r, 1)) continue;
                long long s = 0;
                for (int c = 2; c <= 1 + CombinationCount(r); ++c) s += W(c, r);
                ASSERT_LE(std::llabs(s - W(1, r)), 18) << "total row " << r;
            }
            if (DiceMode(M()) != 0) {
                for (int face = 1; face <= 6; ++face) {
                    long long s1 = 0, s2 = 0;
                    for (int r = 1; r <= 11; ++r)
                        for (int c = 2; c <= 1 + CombinationCount(r); ++c) {
                            if (CombinationDie1(c, r) == face) s1 += W(c, r);
                            if (CombinationDie2(c, r) == face) s2 += W(c, r);
                        }
                    ASSERT_LE(std::llabs(s1 - W(face + 1, 12)), 18) << "die 1 face " << face;
                    ASSERT_LE(std::llabs(s2 - W(face + 1, 13)), 18) << "die 2 face " << face;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
