#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "roll/mt19937.h"
#include "roll/random_generators.h"
#include "runtime/run_time_error.h"

namespace kv {
namespace {

// ---------------------------------------------------------------------------------
// Generator 3

TEST(LcgRandom, OverflowRuleStartsWhereTheStepWouldOverflow) {
    // 1,571,985 * 1366 + 150889 = 2,147,482,399 still fits a signed 32-bit word;
    // 1,571,986 gives 2,147,483,765, which does not: that state becomes 15,720 first.
    struct Case {
        std::int32_t state;
        std::int32_t nextState;
        std::int32_t die;
    } cases[] = {
        {1'571'985, 409'224, 4},     // stepped as it is
        {1'571'986, 203'659, 2},     // 15,720 after the overflow rule
        {2'147'483'647, 32'382, 1},  // divided by 100 twice
        {0, 150'889, 2},
        {-5, 157'719, 2},  // a negative state is taken by its size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        std::int32_t seed = c.state;
        EXPECT_EQ(LcgRandom(seed, 6), c.die);
        EXPECT_EQ(seed, c.nextState);
    }
}

TEST(LcgRandom, StaysInRangeAndStateStaysBelowTheModulus) {
    for (std::int32_t range : {6, 100000}) {
        std::int32_t seed = 2'147'483'647;
        for (int i = 0; i < 100000; ++i) {
            const std::int32_t v = LcgRandom(seed, range);
            ASSERT_GE(v, 1);
            ASSERT_LE(v, range);
            ASSERT_GE(seed, 0);
            ASSERT_LT(seed, 714025);
        }
    }
}

// ---------------------------------------------------------------------------------
// Generators 4 and 5

// First values after seeding with 12345, worked out separately from the written steps.
TEST(Ran1Ran2, FirstValuesAfterSeeding) {
    Ran1Generator ran1;
    Ran2Generator ran2;
    ran1.Next(-12345);
    ran2.Next(-12345);
    const float ran1Expected[] = {0.5430696606636047f, 0.5110078454017639f, 0.4379550516605377f};
    const float ran2Expected[] = {0.4660901129245758f, 0.7044403553009033f, 0.8457686901092529f};
    for (float e : ran1Expected) EXPECT_EQ(ran1.Next(1), e);
    for (float e : ran2Expected) EXPECT_EQ(ran2.Next(1), e);
}

// Two thousand draws after seeding with 12345, worked out apart from the program by the
// written steps: the sum of their single-precision bit patterns (mod 2^32) and the
// 1000th and 2000th draws.
TEST(Ran1Ran2, TwoThousandDrawsAfterSeeding) {
    Ran1Generator ran1;
    Ran2Generator ran2;
    ran1.Next(-12345);
    ran2.Next(-12345);
    std::uint32_t sum1 = 0, sum2 = 0;
    float at1000[2] = {}, at2000[2] = {};
    for (int k = 1; k <= 2000; ++k) {
        const float u1 = ran1.Next(1), u2 = ran2.Next(1);
        sum1 += std::bit_cast<std::uint32_t>(u1);
        sum2 += std::bit_cast<std::uint32_t>(u2);
        if (k == 1000) at1000[0] = u1, at1000[1] = u2;
        if (k == 2000) at2000[0] = u1, at2000[1] = u2;
    }
    EXPECT_EQ(sum1, 1715354116u);
    EXPECT_EQ(sum2, 902986613u);
    EXPECT_EQ(at1000[0], 0.7132282853126526f);
    EXPECT_EQ(at2000[0], 0.35282421112060547f);
    EXPECT_EQ(at1000[1], 0.11983894556760788f);
    EXPECT_EQ(at2000[1], 0.5293189883232117f);
}

TEST(Ran1Ran2, RangeDeterminismAndReseeding) {
    Ran1Generator a1, b1;
    Ran2Generator a2, b2;
    a1.Next(-99);
    b1.Next(-99);
    a2.Next(-99);
    b2.Next(-99);
    std::vector<float> first1, first2;
    for (int i = 0; i < 200000; ++i) {
        const float u1 = a1.Next(1), u2 = a2.Next(1);
        ASSERT_EQ(u1, b1.Next(1));
        ASSERT_EQ(u2, b2.Next(1));
        for (float u : {u1, u2}) {
            ASSERT_GE(u, 0.0f);
            ASSERT_LT(u, 1.0f);
        }
        if (i < 10) {
            first1.push_back(u1);
            first2.push_back(u2);
        }
    }
    // A negative seed restarts the generator.
    a1.Next(-99);
    a2.Next(-99);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a1.Next(1), first1[i]);
        EXPECT_EQ(a2.Next(1), first2[i]);
    }
}

TEST(Ran1Ran2, FirstCallInitialisesFromThePassedValue) {
    // Unseeded, the first call initialises from the value passed (1 from a roll):
    // the same start as seeding with -(M - 1), M being the first modulus.
    Ran1Generator fresh1, seeded1;
    Ran2Generator fresh2, seeded2;
    EXPECT_EQ(fresh1.Next(1), seeded1.Next(-259'199));
    EXPECT_EQ(fresh2.Next(1), seeded2.Next(-714'024));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fresh1.Next(1), seeded1.Next(1));
        EXPECT_EQ(fresh2.Next(1), seeded2.Next(1));
    }
    Ran1Generator other;
    other.Next(-1);
    EXPECT_NE(Ran1Generator().Next(1), other.Next(1));
}

// Generator 5's single-precision table values can round up to 1. Seeded with 46169,
// its 45th draw is such a value; it must come out below 1.
TEST(Ran1Ran2, Ran1KeepsADrawThatRoundsToOneBelowOne) {
    Ran1Generator ran1;
    ran1.Next(-46169);
    float u = 0.0f;
    for (int k = 1; k <= 44; ++k) {
        u = ran1.Next(1);
        ASSERT_FALSE(ran1.RoundedToOne()) << "draw " << k;
    }
    u = ran1.Next(1);
    EXPECT_TRUE(ran1.RoundedToOne());
    EXPECT_EQ(u, kLargestFloatBelowOne);
    EXPECT_LT(u, 1.0f);
    EXPECT_EQ(kLargestFloatBelowOne, std::nextafter(1.0f, 0.0f));
}

TEST(Ran1Ran2, AnImpossibleShuffleSlotGivesZeroAndAnErrorLine) {
    // Only a first call with a large positive value can leave the state negative.
    LastErrorText().clear();
    Ran1Generator ran1;
    EXPECT_EQ(ran1.Next(1'000'000), 0.0f);
    EXPECT_EQ(LastErrorText(), "An error occurred in function Ran1\r");
    LastErrorText().clear();
    Ran2Generator ran2;
    EXPECT_EQ(ran2.Next(1'000'000), 0.0f);
    EXPECT_EQ(LastErrorText(), "An error occurred in function Ran2\r");
    // Seeding with a negative value puts it right.
    LastErrorText().clear();
    ran2.Next(-5);
    const float u = ran2.Next(1);
    EXPECT_GT(u, 0.0f);
    EXPECT_EQ(LastErrorText(), "");
}

// ---------------------------------------------------------------------------------
// Choosing a generator

TEST(SelectRandomGenerator, ResultsByKindAndLibraries) {
    struct Case {
        std::int32_t missing;  // MissingDllFlags to simulate
        std::int32_t kind;
        std::int32_t result;
    } cases[] = {
        {0, 0, 0},  {0, 1, 0},  {0, 2, 0},  {0, 8, 0}, {0, -1, -2}, {0, 9, -2},
        {1, 1, -1}, {1, 6, -1}, {1, 8, -1}, {1, 2, 0}, {1, 7, 0},   {1, 3, 0},
        {2, 2, -1}, {2, 7, -1}, {2, 1, 0},  {2, 6, 0}, {2, 5, 0},   {3, 1, -1},
        {3, 7, -1}, {3, 4, 0},  {3, 9, -2}, {3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "missing " << c.missing << " kind " << c.kind);
        RandomGenerators g;
        g.SetLibraryMissing(GeneratorLibrary::First, (c.missing & 1) != 0);
        g.SetLibraryMissing(GeneratorLibrary::Second, (c.missing & 2) != 0);
        EXPECT_EQ(g.MissingLibraryFlags(), c.missing);
        std::int32_t rngType = 5;
        EXPECT_EQ(SelectRandomGenerator(g, c.kind, rngType), c.result);
        EXPECT_EQ(rngType, c.result == 0 ? c.kind : 5);
    }
}

TEST(SelectRandomGenerator, LibrariesArePresentUnlessMarkedMissing) {
    RandomGenerators g;
    EXPECT_TRUE(g.LibraryPresent(GeneratorLibrary::First));
    EXPECT_TRUE(g.LibraryPresent(GeneratorLibrary::Second));
    g.SetLibraryMissing(GeneratorLibrary::Second, true);
    EXPECT_FALSE(g.LibraryPresent(GeneratorLibrary::Second));
    g.SetLibraryMissing(GeneratorLibrary::Second, false);
    EXPECT_TRUE(g.LibraryPresent(GeneratorLibrary::Second));
    EXPECT_EQ(g.MissingLibraryFlags(), 0);
}

TEST(SelectRandomGenerator, StartUpOrderEndsOnTheBestPresentGenerator) {
    // Start-up tries 3, 4, 5, 2 and 1: 1 when its library is there, else 2, else 5.
    struct Case {
        std::int32_t missing;
        std::int32_t chosen;
    } cases[] = {{0, 1}, {1, 2}, {2, 1}, {3, 5}};
    for (const auto& c : cases) {
        RandomGenerators g;
        g.SetLibraryMissing(GeneratorLibrary::First, (c.missing & 1) != 0);
        g.SetLibraryMissing(GeneratorLibrary::Second, (c.missing & 2) != 0);
        std::int32_t rngType = 0;
        for (std::int32_t kind : {3, 4, 5, 2, 1}) SelectRandomGenerator(g, kind, rngType);
        EXPECT_EQ(rngType, c.chosen) << "missing " << c.missing;
    }
}

TEST(GeneratorWithLibraries, FallBacksOfTheRoll) {
    // Expected generator for RngType 0 to 8 under each MissingDllFlags value.
    const std::int32_t expected[4][9] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8},
        {0, 2, 2, 3, 4, 5, 2, 7, 2},
        {0, 1, 4, 3, 4, 5, 6, 4, 8},
        {0, 4, 4, 3, 4, 5, 4, 4, 4},  // both missing: generator 1 ends at 4
    };
    for (std::int32_t flags = 0; flags < 4; ++flags)
        for (std::int32_t type = 0; type <= 8; ++type)
            EXPECT_EQ(GeneratorWithLibraries(type, flags), expected[flags][type])
                << "flags " << flags << " type " << type;
}

TEST(GeneratorListText, TextsOfTheList) {
    EXPECT_EQ(GeneratorListText(1), "RNG #1");
    EXPECT_EQ(GeneratorListText(5), "RNG #5");
    EXPECT_EQ(GeneratorListText(6), "RNG #6 (#1 and #5)");
    EXPECT_EQ(GeneratorListText(7), "RNG #7 (#2 and #4)");
    EXPECT_EQ(GeneratorListText(8), "RNG #8 (#1 single call)");
    EXPECT_EQ(GeneratorListText(0), "");
    EXPECT_EQ(GeneratorListText(9), "");
}

// ---------------------------------------------------------------------------------
// Seeding

TEST(Seeding, LimitsByGenerator) {
    struct Case {
        std::int32_t type;
        std::int64_t seed;
        bool ok;
    } cases[] = {
        {3, 0, false},  {3, 1, true},         {3, 999'999, true},       {3, 1'000'000, false},
        {1, 0, false},  {1, 1'000'000, true}, {1, 2'147'483'647, true}, {5, 2'147'483'648LL, false},
        {4, -7, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeedInLimits(c.type, c.seed), c.ok) << c.type << " " << c.seed;
    EXPECT_EQ(SeedLimit(3), 999'999);
    EXPECT_EQ(SeedLimit(0), 2'147'483'647);
}

TEST(Seeding, AutomaticSeedFromTheClock) {
    struct Case {
        std::int32_t type;
        std::int64_t ms;
        std::int32_t weekday;
        std::int32_t seed;
    } cases[] = {
        // 10:00:00.250: 3,600,025 is above 999,999 and becomes 360,002.
        {3, 36'000'250, 4, 360'002},
        {3, 999'999, 4, 999'999},
        {3, 1'000'000, 4, 100'000},
        {3, 86'399'999, 7, 863'999},
        // Other generators: weekday * 100,000,000 plus the milliseconds in single
        // precision (36,000,250 is held as 36,000,248; 86,399,999 as 86,400,000).
        {1, 36'000'250, 1, 136'000'248},
        {2, 86'399'999, 7, 786'400'000},
        {5, 16'777'217, 2, 216'777'216},
        {4, 12'345, 3, 300'012'345},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutomaticSeedFor(c.type, {c.ms, c.weekday}), c.seed) << c.type << " " << c.ms;
}

TEST(Seeding, AutomaticSeedDiffersFromTheLastOne) {
    // The clock moves on: readings that give the last seed, or 0 in the first
    // millisecond of the day, are passed over.
    const std::vector<std::int64_t> readings = {0, 36'000'250, 36'000'299, 36'000'350};
    std::size_t read = 0;
    const auto clock = [&] {
        const std::int64_t ms = readings[std::min(read, readings.size() - 1)];
        ++read;
        return SeedClock{ms, 4};
    };
    EXPECT_EQ(AutomaticSeed(3, 360'002, clock), 360'003);
    EXPECT_EQ(read, 4u);
}

TEST(Seeding, AStoppedClockStillEndsWithANewSeed) {
    struct Case {
        std::int32_t type;
        std::int64_t ms;
        std::int32_t lastSeed;
        std::int32_t seed;
    } cases[] = {
        {3, 36'000'250, 360'002, 360'003},
        {3, 999'999, 999'999, 1},  // the next number past the limit is 1
        {3, 0, 1, 2},              // 0 is no seed; 1 is the last one
        {1, 12'345, 300'012'345, 300'012'346},
    };
    for (const auto& c : cases) {
        const auto clock = [&] { return SeedClock{c.ms, 3}; };
        EXPECT_EQ(AutomaticSeed(c.type, c.lastSeed, clock), c.seed) << c.type << " " << c.ms;
    }
}

TEST(Seeding, ApplySeedRestartsTheGeneratorsOfEachKind) {
    const std::int32_t seed = 4242;
    // What a freshly made generator of each source gives first after that seed.
    Mt19937 first(seed), second;
    second.SeedOlderWay(seed);
    Ran1Generator ran1;
    Ran2Generator ran2;
    ran1.Next(-seed);
    ran2.Next(-seed);
    const double mtFirst = first.NextUnit(), mtSecond = second.NextUnit();
    const float ran1First = ran1.Next(1), ran2First = ran2.Next(1);

    for (std::int32_t type = 1; type <= 8; ++type) {
        SCOPED_TRACE(type);
        RandomGenerators g;
        // Move every source away from its start.
        for (int i = 0; i < 3; ++i) {
            g.genrand_real2();
            g.randomMT();
            g.Ran1(1);
            g.Ran2(1);
        }
        std::int32_t lcgSeed = 77;
        ASSERT_TRUE(ApplySeed(g, type, seed, lcgSeed));
        const bool mt1 = type == 1 || type == 6 || type == 8;
        const bool mt2 = type == 2 || type == 7;
        const bool r1 = type == 5 || type == 6;
        const bool r2 = type == 4 || type == 7;
        EXPECT_EQ(g.genrand_real2() == mtFirst, mt1);
        EXPECT_EQ(g.randomMT() == mtSecond, mt2);
        EXPECT_EQ(g.Ran1(1) == ran1First, r1);
        EXPECT_EQ(g.Ran2(1) == ran2First, r2);
        // LcgSeed takes the seed; generator 3 also makes one step from it.
        std::int32_t expectedLcg = seed;
        if (type == 3) LcgRandom(expectedLcg, 6);
        EXPECT_EQ(lcgSeed, expectedLcg);
        // The run time's streams start again from the seed too.
        EXPECT_EQ(g.Streams().Stream(RandomStream::LoadedDice).Next(),
                  RuntimeRandom(seed).Stream(RandomStream::LoadedDice).Next());
    }
}

TEST(Seeding, LogLineOfASeed) {
    EXPECT_EQ(SeedLogLine(3, 360002), "    RNG #3 seeded: 360002");
    EXPECT_EQ(SeedLogLine(1, 2147483647), "    RNG #1 seeded: 2147483647");
}

TEST(Seeding, ASeedOutsideTheLimitChangesNothing) {
    RandomGenerators g;
    std::int32_t lcgSeed = 77;
    EXPECT_FALSE(ApplySeed(g, 3, 1'000'000, lcgSeed));
    EXPECT_FALSE(ApplySeed(g, 1, 0, lcgSeed));
    EXPECT_FALSE(ApplySeed(g, 5, -2'147'483'647 - 1, lcgSeed));
    EXPECT_EQ(lcgSeed, 77);
    // The first library was not touched: it still gives the default seed's stream.
    EXPECT_EQ(g.genrand_real2(), 3499211612.0 / 4294967296.0);
}

}  // namespace
}  // namespace kv
