#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "roll/dice_draw.h"

namespace kv {
namespace {

// A redraw source that hands out given values and counts its calls.
class ListSource final : public UniformSource {
public:
    explicit ListSource(std::deque<double> values, double after = 0.5)
        : values_(std::move(values)), after_(after) {}
    double Next() override {
        ++calls;
        if (values_.empty()) return after_;
        const double v = values_.front();
        values_.pop_front();
        return v;
    }
    int calls = 0;

private:
    std::deque<double> values_;
    double after_;
};

// The 36 ordered pairs in the order the draw walks them, with their cells.
struct PairCell {
    int column, row, die1, die2;
};
std::vector<PairCell> WalkOrder() {
    const std::vector<std::vector<std::pair<int, int>>> columns = {
        {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}},
        {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}},
        {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 4}},
        {{4, 1}, {4, 2}, {4, 3}, {5, 3}, {6, 3}},
        {{5, 1}, {5, 2}, {6, 2}},
        {{6, 1}},
    };
    std::vector<PairCell> cells;
    for (int c = 2; c <= 7; ++c) {
        int r = c - 1;
        for (auto [d1, d2] : columns[c - 2]) cells.push_back({c, r++, d1, d2});
    }
    return cells;
}

// A table with weight w(k) for the k-th cell of the walk.
template <typename Weight>
ProbabilityMatrix TableOf(Weight weight) {
    ProbabilityMatrix m{};
    int k = 0;
    for (const auto& cell : WalkOrder()) m.Weight(cell.row, cell.column) = weight(k++);
    return m;
}

ProbabilityMatrix FairTable() {
    // 36 weights totalling 100,000: 2778 for the first 28 cells, 2777 for the rest.
    return TableOf([](int k) { return k < 28 ? 2778 : 2777; });
}

// ---------------------------------------------------------------------------------
// Dice from uniform values

TEST(DiceDraw, DieAndSingleDrawDiceFromUniformValues) {
    struct Case {
        double u;
        std::int32_t die;
    } dice[] = {{0.0, 1}, {1.0 / 6 - 1e-12, 1}, {1.0 / 6, 2},
                {0.5, 4}, {0.99999994, 6},      {std::nextafter(1.0, 0.0), 6}};
    for (const auto& c : dice) EXPECT_EQ(DieFromUniform(c.u), c.die) << c.u;
    // Generator 8 with u = 0.5: Z = 18, dice 1 and 4.
    EXPECT_EQ(DiceFromSingleUniform(0.5), (Dice{1, 4}));
    // Every Z from 0 to 35 gives its own pair.
    std::array<int, 49> seen{};
    for (int z = 0; z < 36; ++z) {
        const Dice d = DiceFromSingleUniform((z + 0.5) / 36);
        ASSERT_GE(d.Die1, 1);
        ASSERT_LE(d.Die1, 6);
        ASSERT_GE(d.Die2, 1);
        ASSERT_LE(d.Die2, 6);
        EXPECT_EQ(d, (Dice{z % 6 + 1, z / 6 + 1}));
        ++seen[d.Die1 * 7 + d.Die2];
    }
    for (int d1 = 1; d1 <= 6; ++d1)
        for (int d2 = 1; d2 <= 6; ++d2) EXPECT_EQ(seen[d1 * 7 + d2], 1);
}

// ---------------------------------------------------------------------------------
// Each generator's first dice

// First five rolls of a session after seeding each generator with 12345, worked out
// separately from the written steps of each generator.
TEST(DiceDraw, FirstDiceOfEachGeneratorFromOneSeed) {
    const std::vector<Dice> expected[9] = {
        {},
        {{6, 6}, {2, 1}, {2, 1}, {2, 5}, {4, 4}},
        {{4, 6}, {4, 6}, {5, 2}, {4, 3}, {3, 6}},
        {{6, 5}, {5, 3}, {4, 2}, {3, 3}, {4, 4}},
        {{3, 5}, {6, 1}, {3, 2}, {4, 1}, {1, 2}},
        {{4, 4}, {3, 1}, {1, 1}, {5, 6}, {2, 1}},
        {{4, 4}, {6, 6}, {3, 1}, {2, 1}, {1, 1}},  // 5, 1, 5, 1, 5
        {{3, 5}, {4, 6}, {6, 1}, {4, 6}, {3, 2}},  // 4, 2, 4, 2, 4
        {{4, 6}, {3, 6}, {6, 2}, {5, 1}, {1, 2}},
    };
    for (std::int32_t type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        RandomGenerators g;
        std::int32_t lcgSeed = 0;
        ASSERT_TRUE(ApplySeed(g, type, 12345, lcgSeed));
        ListSource redraw({});
        for (std::int64_t count = 0; count < 5; ++count) {
            const DiceDraw d = DrawGeneratorDice(g, {type, count, nullptr}, lcgSeed, redraw);
            ASSERT_EQ(d.status, DiceDrawStatus::Drawn);
            EXPECT_EQ(d.dice, expected[type][count]) << "roll " << count + 1;
        }
        EXPECT_EQ(redraw.calls, 0);
    }
}

TEST(DiceDraw, SourceTextOfAGeneratorsRoll) {
    struct Case {
        std::int32_t type;
        bool active;
        const char* file;
        const char* text;
    } cases[] = {
        {1, false, "loaded.prb", " from RNG #1"},
        {7, true, "", " from RNG #7 using untitled probability matrix"},
        {3, true, "C:\\dice\\loaded.prb",
         " from RNG #3 using probability matrix: C:\\dice\\loaded.prb"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneratorSourceText(c.type, c.active, c.file), c.text);
}

TEST(DiceDraw, GeneratorsSixAndSevenAlternateByTheSessionsRollCount) {
    const std::int32_t six[] = {5, 1, 5, 1};
    const std::int32_t seven[] = {4, 2, 4, 2};
    for (int count = 0; count < 4; ++count) {
        EXPECT_EQ(GeneratorForRoll(6, count), six[count]);
        EXPECT_EQ(GeneratorForRoll(7, count), seven[count]);
    }
    for (std::int32_t type : {1, 2, 3, 4, 5, 8}) EXPECT_EQ(GeneratorForRoll(type, 1), type);
}

// A session under generator 6 takes rolls 1, 3, 5 ... from generator 5 and rolls
// 2, 4, 6 ... from generator 1, each going on from where it left off; 7 likewise from
// 4 and 2. The first roll of a session is therefore generator 5's (or 4's).
TEST(DiceDraw, AlternatingGeneratorsContinueEachSourcesOwnStream) {
    struct Case {
        std::int32_t type, even, odd;
    } cases[] = {{6, 5, 1}, {7, 4, 2}};
    for (const auto& c : cases) {
        for (std::int32_t seed : {1, 777, 2'000'000'000}) {
            SCOPED_TRACE(testing::Message() << c.type << " seed " << seed);
            RandomGenerators mixed, even, odd;
            std::int32_t l1 = 0, l2 = 0, l3 = 0;
            ApplySeed(mixed, c.type, seed, l1);
            ApplySeed(even, c.even, seed, l2);
            ApplySeed(odd, c.odd, seed, l3);
            ListSource redraw({});
            for (std::int64_t count = 0; count < 40; ++count) {
                RandomGenerators& alone = count % 2 ? odd : even;
                const std::int32_t aloneType = count % 2 ? c.odd : c.even;
                EXPECT_EQ(
                    DrawGeneratorDice(mixed, {c.type, count, nullptr}, l1, redraw).dice,
                    DrawGeneratorDice(alone, {aloneType, count / 2, nullptr}, l2, redraw).dice)
                    << "roll " << count + 1;
            }
        }
    }
}

// Generator 5 seeded with 46169 meets a table value that single precision rounds to 1
// at its 45th draw: die 1 of the 23rd roll. It must be a 6, never a 7.
TEST(DiceDraw, GeneratorFiveDrawRoundedToOneStillGivesASix) {
    RandomGenerators g;
    std::int32_t lcgSeed = 0;
    ASSERT_TRUE(ApplySeed(g, 5, 46169, lcgSeed));
    ListSource redraw({});
    for (std::int64_t count = 0; count < 22; ++count)
        DrawGeneratorDice(g, {5, count, nullptr}, lcgSeed, redraw);
    const DiceDraw d = DrawGeneratorDice(g, {5, 22, nullptr}, lcgSeed, redraw);
    EXPECT_EQ(d.dice.Die1, 6);
    EXPECT_LE(d.dice.Die2, 6);
}

// Through the table the same value gives the draw 100001 (generators 4 and 5 round),
// which lies beyond a table totalling 100,000 and is drawn again.
TEST(DiceDraw, GeneratorFiveDrawOf100001IsDrawnAgain) {
    RandomGenerators g;
    std::int32_t lcgSeed = 0;
    ASSERT_TRUE(ApplySeed(g, 5, 46169, lcgSeed));
    const ProbabilityMatrix fair = FairTable();
    ListSource redraw({0.0});
    for (std::int64_t count = 0; count < 44; ++count)
        DrawGeneratorDice(g, {5, count, &fair}, lcgSeed, redraw);
    EXPECT_EQ(redraw.calls, 0);
    const DiceDraw d = DrawGeneratorDice(g, {5, 44, &fair}, lcgSeed, redraw);
    EXPECT_TRUE(g.Ran1State().RoundedToOne());
    EXPECT_EQ(redraw.calls, 1);
    EXPECT_EQ(d.dice, (Dice{1, 1}));  // the redraw 0.0 gives draw 1: the first cell
}

TEST(DiceDraw, NoGeneratorDrawsNothing) {
    for (std::int32_t type : {0, -1, 9}) {
        RandomGenerators g;
        std::int32_t lcgSeed = 5;
        ListSource redraw({});
        const DiceDraw d = DrawGeneratorDice(g, {type, 0, nullptr}, lcgSeed, redraw);
        EXPECT_EQ(d.status, DiceDrawStatus::NoGenerator);
        EXPECT_EQ(lcgSeed, 5);
        EXPECT_EQ(g.genrand_real2(), 3499211612.0 / 4294967296.0);  // untouched
    }
}

// Every generator gives dice from 1 to 6, all 36 pairs about equally often.
TEST(DiceDraw, FairDiceAreInRangeAndRoughlyUniform) {
    constexpr int kRolls = 360'000;
    for (std::int32_t type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        RandomGenerators g;
        std::int32_t lcgSeed = 0;
        ASSERT_TRUE(ApplySeed(g, type, 20240517 % SeedLimit(type), lcgSeed));
        ListSource redraw({});
        std::array<int, 36> counts{};
        for (int i = 0; i < kRolls; ++i) {
            const Dice d = DrawGeneratorDice(g, {type, i, nullptr}, lcgSeed, redraw).dice;
            ASSERT_TRUE(d.Die1 >= 1 && d.Die1 <= 6 && d.Die2 >= 1 && d.Die2 <= 6);
            ++counts[(d.Die1 - 1) * 6 + d.Die2 - 1];
        }
        // Chi-square with 35 degrees of freedom: mean 35, and 120 lies far beyond any
        // fair outcome (p < 1e-10); the seeds are fixed, so this cannot flake.
        const double expected = kRolls / 36.0;
        double chi2 = 0;
        for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
        EXPECT_LT(chi2, 120.0);
    }
}

// ---------------------------------------------------------------------------------
// The loaded-dice table

TEST(LoadedDice, TheWalkVisitsTheCellsInOrder) {
    // Weight k + 1 for the k-th cell: the draws of each cell are consecutive.
    const ProbabilityMatrix m = TableOf([](int k) { return k + 1; });
    ListSource redraw({});
    std::int32_t first = 1;
    for (const auto& cell : WalkOrder()) {
        const std::int32_t weight = m.Weight(cell.row, cell.column);
        for (std::int32_t draw : {first, first + weight - 1}) {
            Dice d;
            std::int32_t in = draw;
            ASSERT_TRUE(PickDiceFromMatrix(m, in, redraw, d));
            EXPECT_EQ(d, (Dice{cell.die1, cell.die2}))
                << "column " << cell.column << " row " << cell.row << " draw " << draw;
            EXPECT_EQ(in, draw);
        }
        first += weight;
    }
    EXPECT_EQ(redraw.calls, 0);
}

TEST(LoadedDice, AllWeightInOneCellGivesItsDiceEveryRoll) {
    // Column 2, row 7: every roll is 2-6, from every generator.
    ProbabilityMatrix m{};
    m.Weight(7, 2) = 100000;
    for (std::int32_t type = 1; type <= 8; ++type) {
        RandomGenerators g;
        std::int32_t lcgSeed = 0;
        ASSERT_TRUE(ApplySeed(g, type, 999, lcgSeed));
        ListSource redraw({}, 0.0);
        for (int i = 0; i < 1000; ++i) {
            const DiceDraw d = DrawGeneratorDice(g, {type, i, &m}, lcgSeed, redraw);
            ASSERT_EQ(d.status, DiceDrawStatus::Drawn);
            ASSERT_EQ(d.dice, (Dice{2, 6})) << "type " << type;
        }
    }
}

TEST(LoadedDice, ADrawBeyondTheTotalIsDrawnAgainFromTheFirstCell) {
    // Weights total 99,000: 50,000 on 2-1 and 49,000 on 6-1. A draw of 99,500 finds no
    // cell; the redraw u = 0.25 gives 25,001, found again from the first cell.
    ProbabilityMatrix m{};
    m.Weight(2, 3) = 50000;
    m.Weight(6, 7) = 49000;
    ListSource redraw({0.25});
    Dice d;
    std::int32_t draw = 99500;
    ASSERT_TRUE(PickDiceFromMatrix(m, draw, redraw, d));
    EXPECT_EQ(redraw.calls, 1);
    EXPECT_EQ(draw, 25001);
    EXPECT_EQ(d, (Dice{2, 1}));
}

TEST(LoadedDice, ACellOfWeightZeroIsNeverChosen) {
    ProbabilityMatrix m = FairTable();
    m.Weight(7, 2) = 0;  // 2-6
    m.Weight(1, 2) += 2777;
    ListSource redraw({});
    for (std::int32_t draw = 1; draw <= 100000; ++draw) {
        Dice d;
        std::int32_t in = draw;
        ASSERT_TRUE(PickDiceFromMatrix(m, in, redraw, d));
        ASSERT_NE(d, (Dice{2, 6}));
    }
}

TEST(LoadedDice, TablesThatCannotGiveDiceAreRefused) {
    struct Case {
        const char* what;
        ProbabilityMatrix m;
        bool can;
    } cases[] = {
        {"all zero", ProbabilityMatrix{}, false},
        {"negative only", TableOf([](int) { return -100; }), false},
        {"reaches past 100000 only",
         TableOf([](int k) { return k == 0   ? -100000
                                    : k == 1 ? 99999
                                             : 0; }), false},
        {"one draw", TableOf([](int k) { return k == 35 ? 1 : 0; }), true},
        {"fair", FairTable(), true},
        {"cells outside the pairs only",
         [] {
             ProbabilityMatrix m{};
             m.Weight(1, 1) = 100000;   // a total's cell, not a pair
             m.Weight(12, 2) = 100000;  // a die face
             return m;
         }(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MatrixCanGiveDice(c.m), c.can);
        if (c.can) continue;
        RandomGenerators g;
        std::int32_t lcgSeed = 5;
        ListSource redraw({});
        const DiceDraw d = DrawGeneratorDice(g, {1, 0, &c.m}, lcgSeed, redraw);
        EXPECT_EQ(d.status, DiceDrawStatus::TableRefused);
        EXPECT_EQ(redraw.calls, 0);
        EXPECT_EQ(g.genrand_real2(), 3499211612.0 / 4294967296.0);  // nothing drawn
    }
}

TEST(LoadedDice, ARedrawSourceThatNeverHitsEndsTheDraw) {
    // Only the draws 1 to 50,000 find a cell; a source stuck at 0.9 never gives one.
    // The draw gives up after 40 * 100,000 / 50,000 = 80 redraws.
    const ProbabilityMatrix m = TableOf([](int k) { return k == 0 ? 50000 : 0; });
    ListSource redraw({}, 0.9);
    Dice d;
    std::int32_t draw = 50001;
    EXPECT_FALSE(PickDiceFromMatrix(m, draw, redraw, d));
    EXPECT_EQ(redraw.calls, 80);
    EXPECT_EQ(d, (Dice{}));
}

TEST(LoadedDice, DrawsFollowTheWeights) {
    // A strongly loaded table: weight 1000 * (k + 1) on the k-th cell, scaled to 100,000.
    // 666,000 = 1000 * (1 + ... + 36); the weights use 100000 * (k + 1) / 666.
    std::array<std::int32_t, 36> weights{};
    std::int32_t total = 0;
    for (int k = 0; k < 36; ++k) total += weights[k] = 100000 * (k + 1) / 666;
    weights[35] += 100000 - total;
    const ProbabilityMatrix m = TableOf([&](int k) { return weights[k]; });
    const auto order = WalkOrder();
    constexpr int kRolls = 400'000;
    for (std::int32_t type : {1, 3, 4, 5}) {
        SCOPED_TRACE(type);
        RandomGenerators g;
        std::int32_t lcgSeed = 0;
        ASSERT_TRUE(ApplySeed(g, type, 31337, lcgSeed));
        MtUniformSource redraw(1);
        std::array<int, 49> counts{};
        for (int i = 0; i < kRolls; ++i) {
            const Dice d = DrawGeneratorDice(g, {type, i, &m}, lcgSeed, redraw).dice;
            ++counts[d.Die1 * 7 + d.Die2];
        }
        double chi2 = 0;
        for (int k = 0; k < 36; ++k) {
            const double expected = kRolls * (weights[k] / 100000.0);
            const double n = counts[order[k].die1 * 7 + order[k].die2];
            chi2 += (n - expected) * (n - expected) / expected;
        }
        EXPECT_LT(chi2, 120.0);  // 35 degrees of freedom
    }
}

// ---------------------------------------------------------------------------------
// The run time's streams

TEST(RuntimeStreams, ASeededLoadedSessionRepeatsWithOrWithoutEffects) {
    // Weights total 60,000, so many rolls need redraws from the loaded-dice stream.
    const ProbabilityMatrix m = TableOf([](int k) { return k < 30 ? 2000 : 0; });
    const auto session = [&](bool animate, std::int32_t seed) {
        RandomGenerators g;
        std::int32_t lcgSeed = 0;
        ApplySeed(g, 1, seed, lcgSeed);
        std::vector<Dice> rolls;
        for (int i = 0; i < 2000; ++i) {
            if (animate)
                for (int k = 0; k < 7; ++k) g.Streams().Stream(RandomStream::Effects).Next();
            rolls.push_back(DrawGeneratorDice(g, {1, i, &m}, lcgSeed,
                                              g.Streams().Stream(RandomStream::LoadedDice))
                                .dice);
        }
        return rolls;
    };
    EXPECT_EQ(session(false, 555), session(true, 555));
    EXPECT_NE(session(false, 555), session(false, 556));
}

TEST(RuntimeStreams, StreamsAreApartAndReseedable) {
    RuntimeRandom streams(7);
    std::vector<double> first[kRandomStreamCount];
    const RandomStream all[] = {RandomStream::LoadedDice, RandomStream::Effects,
                                RandomStream::Script};
    for (int s = 0; s < kRandomStreamCount; ++s)
        for (int i = 0; i < 5; ++i) {
            const double u = streams.Stream(all[s]).Next();
            ASSERT_GE(u, 0.0);
            ASSERT_LT(u, 1.0);
            first[s].push_back(u);
        }
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    EXPECT_NE(first[0], first[2]);
    streams.Seed(7);
    for (int s = 0; s < kRandomStreamCount; ++s)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(streams.Stream(all[s]).Next(), first[s][i]);
}

TEST(RuntimeStreams, AStreamCanBeReplacedAndRestored) {
    RuntimeRandom streams(7);
    const double effectsFirst = RuntimeRandom(7).Stream(RandomStream::Effects).Next();
    streams.Replace(RandomStream::Effects, std::make_unique<ListSource>(std::deque<double>{0.125}));
    EXPECT_EQ(streams.Stream(RandomStream::Effects).Next(), 0.125);
    streams.Restore(RandomStream::Effects);
    EXPECT_EQ(streams.Stream(RandomStream::Effects).Next(), effectsFirst);
}

}  // namespace
}  // namespace kv
