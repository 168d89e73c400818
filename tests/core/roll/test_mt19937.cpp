/*
 * Pins the Mersenne Twister to known outputs under both of its seeding methods, then checks
 * reseeding and the scaling to a unit value. The last tests compare the two seedings: through
 * RandomGenerators their streams must not coincide, and the older one merges neighbouring seeds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "roll/mt19937.h"
#include "roll/random_generators.h"

namespace kv {
namespace {

// The generator's published reference outputs.
TEST(Mt19937, PublishedReferenceOutputs) {
    struct Case {
        const char* what;
        std::uint32_t seed;
        bool olderWay;
        std::vector<std::uint32_t> first;
    } cases[] = {
        {"default seed", 5489u, false, {3499211612u, 581869302u, 3890346734u}},
        {"seed 1", 1u, false, {1791095845u}},
        {"older seeding, 4357",
         4357u,
         true,
         {3510405877u, 4290933890u, 2191955339u, 564929546u, 152112058u}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mt19937 mt;
        if (c.olderWay)
            mt.SeedOlderWay(c.seed);
        else
            mt.Seed(c.seed);
        // Outputs are compared in order from a fresh generator, so one skipped or extra draw fails
        // every later value.
        for (std::uint32_t expected : c.first) EXPECT_EQ(mt.Next(), expected);
    }
}

TEST(Mt19937, TenThousandthOutputOfTheDefaultSeed) {
    Mt19937 mt;  // default-constructed: seed 5489
    std::uint32_t value = 0;
    // The state holds 624 words, so 10,000 draws pass through 16 full blocks and catch errors in
    // the twist that the first outputs miss.
    for (int i = 0; i < 10000; ++i) value = mt.Next();
    EXPECT_EQ(value, 4123659995u);
}

TEST(Mt19937, ReseedingStartsTheStreamAgain) {
    Mt19937 mt(77);
    const std::uint32_t first = mt.Next();
    for (int i = 0; i < 1000; ++i) mt.Next();  // past a twist of the state
    mt.Seed(77);
    EXPECT_EQ(mt.Next(), first);
}

TEST(Mt19937, UnitValueIsTheOutputTimesTwoToTheMinus32) {
    Mt19937 a(5489), b(5489);
    EXPECT_DOUBLE_EQ(a.NextUnit(), 3499211612.0 / 4294967296.0);
    b.Next();
    // The second output of seed 5489: one NextUnit call uses up exactly one 32-bit output.
    EXPECT_DOUBLE_EQ(a.NextUnit(), 581869302.0 / 4294967296.0);
}

TEST(Mt19937, TheTwoLibrariesGiveDifferentStreamsForOneSeed) {
    RandomGenerators g;
    for (std::uint32_t seed : {1u, 2u, 12345u, 2147483647u}) {
        g.init_genrand(seed);
        g.srandMT(seed);
        int same = 0;
        // Both sides draw on every pass, keeping the streams in step; each match adds 1.
        for (int i = 0; i < 100; ++i) same += g.genrand_real2() == g.randomMT();
        EXPECT_EQ(same, 0) << "seed " << seed;
    }
}

TEST(Mt19937, OlderSeedingTreatsSeedAndSeedPlusOneAlikeForEvenSeeds) {
    // state[0] = seed OR 1: an even seed and the odd one above it give one stream.
    Mt19937 even, odd;
    // 1000 OR 1 is 1001, and 1001 OR 1 stays 1001.
    even.SeedOlderWay(1000);
    odd.SeedOlderWay(1001);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(even.Next(), odd.Next());
}

}  // namespace
}  // namespace kv
