// The eight dice generators of the game (RngType 1 to 8) and their seeding.
//
// Generators 1 and 8 draw from MT19937 seeded by init_genrand, 2 from MT19937 seeded
// the older way, 3 from the game's own linear congruential generator (its state is the
// game's LcgSeed), 4 from a shuffled LCG with one modulus (Ran2), 5 from three LCGs
// with a shuffle table (Ran1); 6 alternates 1 and 5, and 7 alternates 2 and 4, by the
// session's roll count. The two MT19937 "libraries" are built in; whether each counts as
// present can be switched off for tests of the missing-library paths.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "roll/mt19937.h"
#include "roll/runtime_random.h"

namespace kv {

inline constexpr std::int32_t kFirstRngType = 1;
inline constexpr std::int32_t kLastRngType = 8;

// The largest single-precision value below 1: a draw that rounds up to 1 becomes this.
inline constexpr float kLargestFloatBelowOne = 0.99999994f;

// Generator 3: advances LcgSeed and returns a whole number from 1 to range (range >= 1).
// A state whose step would overflow 32 bits (1,571,986 and above) is divided by 100,
// rounded half to even, until the step fits; a negative state (only a damaged game file
// can leave one) is taken by its size.
std::int32_t LcgRandom(std::int32_t& lcgSeed, std::int32_t range);

// Generator 5: three linear congruential generators and a 97-entry shuffle table.
class Ran1Generator {
public:
    // A negative seed, or the first call, initialises the generator from the seed.
    // Returns a value in [0, 1); a value that single precision rounds to 1 is returned
    // as the largest value below 1 (RoundedToOne() then tells so).
    float Next(std::int32_t seed);
    bool RoundedToOne() const { return roundedToOne_; }

private:
    bool initialised_ = false;
    bool roundedToOne_ = false;
    std::int64_t ix1_ = 0, ix2_ = 0, ix3_ = 0;
    std::array<float, 98> r_{};  // slots 1 to 97
};

// Generator 4: one linear congruential generator and a 97-entry shuffle table.
class Ran2Generator {
public:
    // A negative seed, or the first call, initialises the generator from the seed.
    // Returns a value in [0, 1).
    float Next(std::int32_t seed);

private:
    bool initialised_ = false;
    std::int64_t idum_ = 0, iy_ = 0;
    std::array<std::int64_t, 98> ir_{};  // slots 1 to 97
};

// The two generator libraries; the values are their bits in MissingDllFlags.
enum class GeneratorLibrary : std::int32_t {
    First = 1,   // generators 1, 6 and 8
    Second = 2,  // generators 2 and 7
};

// The state of every generator but 3 (whose state is the game's LcgSeed), and the
// run time's general-purpose streams, which seeding restarts with the dice generators
// so that a seeded session, loaded dice included, can be played again.
class RandomGenerators {
public:
    RandomGenerators();

    // The first library: MT19937 seeded by init_genrand.
    void init_genrand(std::uint32_t seed) { first_.Seed(seed); }
    double genrand_real2() { return first_.NextUnit(); }
    // The second library: MT19937 seeded the older way.
    void srandMT(std::uint32_t seed) { second_.SeedOlderWay(seed); }
    double randomMT() { return second_.NextUnit(); }

    float Ran1(std::int32_t seed) { return ran1_.Next(seed); }
    float Ran2(std::int32_t seed) { return ran2_.Next(seed); }
    const Ran1Generator& Ran1State() const { return ran1_; }

    RuntimeRandom& Streams() { return streams_; }

    bool LibraryPresent(GeneratorLibrary library) const;
    // Test hook: makes a library count as missing (or present again).
    void SetLibraryMissing(GeneratorLibrary library, bool missing);
    // Bit 1: the first library is missing; bit 2: the second.
    std::int32_t MissingLibraryFlags() const { return missing_; }

private:
    Mt19937 first_;
    Mt19937 second_;
    Ran1Generator ran1_;
    Ran2Generator ran2_;
    RuntimeRandom streams_;
    std::int32_t missing_ = 0;
};

// The program's one set of generators.
RandomGenerators& ProgramGenerators();

// Whether the generator draws from the given library.
bool GeneratorNeedsLibrary(std::int32_t rngType, GeneratorLibrary library);

// The generator's text in the generator list ("RNG #1" ... "RNG #8 (#1 single call)");
// empty outside 1 to 8.
std::string_view GeneratorListText(std::int32_t rngType);

// Makes kind the generator in use: 0, or -1 when its library is missing, or -2 when
// kind lies outside 0 to 8 (rngType unchanged then). Does not seed.
std::int32_t SelectRandomGenerator(const RandomGenerators& generators, std::int32_t kind,
                                   std::int32_t& rngType);

// The roll's stand-in for a generator whose library was missing at start-up:
// 1, 6 and 8 become 2 when the first library is missing, then 2 and 7 become 4 when the
// second is missing.
std::int32_t GeneratorWithLibraries(std::int32_t rngType, std::int32_t missingDllFlags);

// The largest seed a generator takes: 999,999 for generator 3, else 2,147,483,647.
std::int32_t SeedLimit(std::int32_t rngType);
bool SeedInLimits(std::int32_t rngType, std::int64_t seed);

// The events log's line for a seed: "    RNG #" + generator + " seeded: " + seed.
std::string SeedLogLine(std::int32_t rngType, std::int32_t seed);

// One reading of the clock for an automatic seed.
struct SeedClock {
    std::int64_t msSinceMidnight = 0;  // whole milliseconds since midnight
    std::int32_t weekday = 1;          // 1 = Sunday to 7 = Saturday
};

// The automatic seed for one clock reading: the milliseconds for generator 3, else the
// weekday times 100,000,000 plus the milliseconds held in single precision; then
// divided by 10 (dropping the fraction) while above the generator's limit.
std::int32_t AutomaticSeedFor(std::int32_t rngType, const SeedClock& clock);

// An automatic seed within the limit that differs from lastSeed: reads the clock again
// while the seed equals lastSeed (or is 0, in the first milliseconds of the day).
// Should the clock not move on after many readings, the seed is stepped to the next
// number within the limit instead, so that seeding always ends.
std::int32_t AutomaticSeed(std::int32_t rngType, std::int32_t lastSeed,
                           const std::function<SeedClock()>& readClock);

// Applies a seed to the generator in use: LcgSeed takes it, then 1 and 8 init_genrand,
// 2 srandMT, 3 one dropped draw of LcgRandom(6), 4 Ran2(-seed), 5 Ran1(-seed),
// 6 init_genrand and Ran1(-seed), 7 srandMT and Ran2(-seed); the run time's streams
// are seeded from it as well. A seed outside 1 to the generator's limit changes nothing
// and gives false.
bool ApplySeed(RandomGenerators& generators, std::int32_t rngType, std::int32_t seed,
               std::int32_t& lcgSeed);

}  // namespace kv
