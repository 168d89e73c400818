/*
 * Holds the arithmetic of generators 3, 4 and 5, the choice among the numbered generators, and
 * their seeding. Generator 3 keeps its whole state in a seed word owned by the caller; Ran1 and
 * Ran2 keep theirs in a 97-slot shuffle table and start afresh when given a negative seed. An
 * automatic seed is made from the clock by AutomaticSeed, and ApplySeed passes a seed to the
 * generators behind the chosen number. Numbers 6 and 7 each combine two generators, so both must
 * be seeded.
 */
#include "roll/random_generators.h"

#include <cmath>
#include <limits>

#include "runtime/run_time_error.h"

namespace kv {

// Floats just below 1 lie 2^-24 apart, so this is the greatest one. The build fails if the
// constant is anything else.
static_assert(kLargestFloatBelowOne < 1.0f && kLargestFloatBelowOne == 1.0f - 0x1p-24f);

// ---------------------------------------------------------------------------------
// Generator 3

namespace {
constexpr std::int64_t kLcgModulus = 714025;
constexpr std::int64_t kLcgMultiplier = 1366;
constexpr std::int64_t kLcgIncrement = 150889;
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Whether state * 1366 + 150889 fits in a signed 32-bit word, as the step must.
bool LcgStepFits(std::int64_t state) { return state * kLcgMultiplier + kLcgIncrement <= kInt32Max; }
}  // namespace

// Steps the seed word and scales it to 1 to range. With seed 1 and range 6 the state becomes 1366
// + 150889 = 152255; 152255 / 714025 * 6 is about 1.28, so the result is 2.
std::int32_t LcgRandom(std::int32_t& lcgSeed, std::int32_t range) {
    std::int64_t state = lcgSeed;
    // In 64 bits even the lowest 32-bit value has a positive counterpart. A state above 1,571,985
    // would step past the signed 32-bit maximum, so it is divided by 100 until it fits: 2,000,000
    // becomes 20,000.
    if (state < 0) state = -state;
    while (!LcgStepFits(state)) state = static_cast<std::int64_t>(std::nearbyint(state / 100.0));
    state = (state * kLcgMultiplier + kLcgIncrement) % kLcgModulus;
    lcgSeed = static_cast<std::int32_t>(state);
    // The state is below the modulus, so the quotient stays below 1 and the result cannot exceed a
    // positive range.
    return static_cast<std::int32_t>(std::floor(static_cast<double>(state) / kLcgModulus * range)) +
           1;
}

// ---------------------------------------------------------------------------------
// Generators 4 and 5

namespace {
constexpr int kShuffleSlots = 97;

// The shuffle slot Int(97 * x / m) + 1; outside 1 to 97 only for a negative state.
std::int64_t ShuffleSlot(std::int64_t x, std::int64_t m) {
    // For x from 0 to m - 1 the slot is 1 to 97: with m = 243000, x = 121500 gives floor(48.5) + 1
    // = 49.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(kShuffleSlots * x) / m)) + 1;
}

bool SlotValid(std::int64_t j) { return j >= 1 && j <= kShuffleSlots; }

void ShuffleSlotError(const char* function) {
    LastErrorText() = std::string("An error occurred in function ") + function + "\r";
}

// ix = (ia * ix + ic) mod m, the remainder taking the sign of the dividend.
std::int64_t LcgStep(std::int64_t x, std::int64_t ia, std::int64_t ic, std::int64_t m) {
    return (ia * x + ic) % m;
}
constexpr std::int64_t kM1 = 259200, kIa1 = 7141, kIc1 = 54773;
constexpr std::int64_t kM2 = 134456, kIa2 = 8121, kIc2 = 28411;
constexpr std::int64_t kM3 = 243000, kIa3 = 4561, kIc3 = 51349;
constexpr double kRm1 = 3.8580247e-6;  // close to 1 / kM1, as the generator has it
constexpr double kRm2 = 7.4373773e-6;  // close to 1 / kM2
}  // namespace

// Three congruential sequences work together: ix1_ and ix2_ make the values in the table, and ix3_
// picks the slot to draw from. The first call fills the table even when the seed is not negative.
float Ran1Generator::Next(std::int32_t seed) {
    const auto tableValue = [this] {
        // ix1_ gives the coarse part and ix2_, scaled to below 1, fills the gap between two
        // neighbouring values of ix1_.
        return static_cast<float>((static_cast<double>(ix1_) + ix2_ * kRm2) * kRm1);
    };
    if (seed < 0 || !initialised_) {
        initialised_ = true;
        // Subtracting a negative seed adds its size: seed -5 starts from 54773 + 5 = 54778.
        ix1_ = (kIc1 - static_cast<std::int64_t>(seed)) % kM1;
        ix1_ = LcgStep(ix1_, kIa1, kIc1, kM1);
        ix2_ = ix1_ % kM2;
        ix1_ = LcgStep(ix1_, kIa1, kIc1, kM1);
        ix3_ = ix1_ % kM3;
        for (int j = 1; j <= kShuffleSlots; ++j) {
            ix1_ = LcgStep(ix1_, kIa1, kIc1, kM1);
            ix2_ = LcgStep(ix2_, kIa2, kIc2, kM2);
            r_[j] = tableValue();
        }
    }
    ix1_ = LcgStep(ix1_, kIa1, kIc1, kM1);
    ix2_ = LcgStep(ix2_, kIa2, kIc2, kM2);
    ix3_ = LcgStep(ix3_, kIa3, kIc3, kM3);
    // Reset on each draw, so the flag speaks of the latest one only.
    roundedToOne_ = false;
    const std::int64_t j = ShuffleSlot(ix3_, kM3);
    if (!SlotValid(j)) {
        ShuffleSlotError("Ran1");
        return 0.0f;
    }
    // The old value must be read before the slot is refilled. Values therefore leave the table in
    // another order than they were made.
    float result = r_[j];
    r_[j] = tableValue();
    // Single precision rounds the largest table values up to 1; keep the draw below 1.
    if (result >= 1.0f) {
        result = kLargestFloatBelowOne;
        roundedToOne_ = true;
    }
    return result < 0.0f ? 0.0f : result;
}

namespace {
// Generator 4 steps the same linear congruential generator as generator 3.
constexpr std::int64_t kM = kLcgModulus, kIa = kLcgMultiplier, kIc = kLcgIncrement;
constexpr double kRm = 1.4005112e-6;  // close to 1 / kM
}  // namespace

// Needs a single sequence, because iy_ has two uses: it is the number behind the last draw and it
// picks the slot of the next. The table holds whole numbers, which are scaled only when drawn.
float Ran2Generator::Next(std::int32_t seed) {
    if (seed < 0 || !initialised_) {
        initialised_ = true;
        idum_ = (kIc - static_cast<std::int64_t>(seed)) % kM;
        for (int j = 1; j <= kShuffleSlots; ++j) {
            idum_ = LcgStep(idum_, kIa, kIc, kM);
            ir_[j] = idum_;
        }
        idum_ = LcgStep(idum_, kIa, kIc, kM);
        iy_ = idum_;
    }
    const std::int64_t j = ShuffleSlot(iy_, kM);
    if (!SlotValid(j)) {
        ShuffleSlotError("Ran2");
        return 0.0f;
    }
    // The slot is emptied into iy_ first and refilled with the next step of idum_ below; the other
    // way round, the new number would be drawn at once.
    iy_ = ir_[j];
    const float result = static_cast<float>(static_cast<double>(iy_) * kRm);
    idum_ = LcgStep(idum_, kIa, kIc, kM);
    ir_[j] = idum_;
    if (result < 0.0f) return 0.0f;
    return result >= 1.0f ? kLargestFloatBelowOne : result;
}

// ---------------------------------------------------------------------------------
// The set of generators

RandomGenerators::RandomGenerators() { second_.SeedOlderWay(4357u); }

bool RandomGenerators::LibraryPresent(GeneratorLibrary library) const {
    return (missing_ & static_cast<std::int32_t>(library)) == 0;
}

void RandomGenerators::SetLibraryMissing(GeneratorLibrary library, bool missing) {
    const auto bit = static_cast<std::int32_t>(library);
    missing_ = missing ? (missing_ | bit) : (missing_ & ~bit);
}

RandomGenerators& ProgramGenerators() {
    // One set for the whole program, made on the first call, so all callers share its state.
    static RandomGenerators generators;
    return generators;
}

// The combined numbers need the library of their first part: 6 needs the same one as 1, and 7 the
// same as 2. Numbers 3, 4 and 5 need neither.
bool GeneratorNeedsLibrary(std::int32_t rngType, GeneratorLibrary library) {
    switch (library) {
        case GeneratorLibrary::First:
            return rngType == 1 || rngType == 6 || rngType == 8;
        case GeneratorLibrary::Second:
            return rngType == 2 || rngType == 7;
    }
    return false;
}

std::string_view GeneratorListText(std::int32_t rngType) {
    static constexpr std::string_view kTexts[] = {
        "RNG #1",
        "RNG #2",
        "RNG #3",
        "RNG #4",
        "RNG #5",
        "RNG #6 (#1 and #5)",
        "RNG #7 (#2 and #4)",
        "RNG #8 (#1 single call)",
    };
    if (rngType < kFirstRngType || rngType > kLastRngType) return {};
    return kTexts[rngType - 1];
}

// Returns 0 when the kind was taken, -1 when its library is missing and -2 when the number is out
// of range. On both errors rngType keeps its value. Kind 0 is accepted.
std::int32_t SelectRandomGenerator(const RandomGenerators& generators, std::int32_t kind,
                                   std::int32_t& rngType) {
    for (GeneratorLibrary library : {GeneratorLibrary::First, GeneratorLibrary::Second})
        if (!generators.LibraryPresent(library) && GeneratorNeedsLibrary(kind, library)) return -1;
    if (kind < 0 || kind > kLastRngType) return -2;
    rngType = kind;
    return 0;
}

// The order of the checks matters, since the first replacement may need the second library itself.
// With both missing, 6 becomes 2 and then 4, which needs none.
std::int32_t GeneratorWithLibraries(std::int32_t rngType, std::int32_t missingDllFlags) {
    if ((missingDllFlags & static_cast<std::int32_t>(GeneratorLibrary::First)) &&
        GeneratorNeedsLibrary(rngType, GeneratorLibrary::First))
        rngType = 2;
    if ((missingDllFlags & static_cast<std::int32_t>(GeneratorLibrary::Second)) &&
        GeneratorNeedsLibrary(rngType, GeneratorLibrary::Second))
        rngType = 4;
    return rngType;
}

// ---------------------------------------------------------------------------------
// Seeding

std::int32_t SeedLimit(std::int32_t rngType) {
    // The lower limit of generator 3 keeps its seeds small enough for LcgRandom to step them
    // without dividing first.
    return rngType == 3 ? 999'999 : std::numeric_limits<std::int32_t>::max();
}

bool SeedInLimits(std::int32_t rngType, std::int64_t seed) {
    return seed >= 1 && seed <= SeedLimit(rngType);
}

std::string SeedLogLine(std::int32_t rngType, std::int32_t seed) {
    return "    RNG #" + std::to_string(rngType) + " seeded: " + std::to_string(seed);
}

std::int32_t AutomaticSeedFor(std::int32_t rngType, const SeedClock& clock) {
    const std::int64_t ms = clock.msSinceMidnight < 0 ? 0 : clock.msSinceMidnight;
    std::int64_t seed = ms;
    if (rngType != 3) {
        // The milliseconds pass through single precision: above 2^24 they are rounded
        // to a value single precision can hold.
        const auto held = static_cast<std::int64_t>(static_cast<float>(ms));
        // A day has fewer than 100,000,000 milliseconds, so the weekday keeps the leading digit to
        // itself: weekday 4 at 50,000,000 ms gives 450,000,000.
        seed = static_cast<std::int64_t>(clock.weekday) * 100'000'000 + held;
    }
    // Digits are dropped from the right until the seed fits. For generator 3, 50,000,000 ms
    // becomes 5,000,000 and then 500,000.
    const std::int64_t limit = SeedLimit(rngType);
    while (seed > limit) seed /= 10;
    return static_cast<std::int32_t>(seed);
}

std::int32_t AutomaticSeed(std::int32_t rngType, std::int32_t lastSeed,
                           const std::function<SeedClock()>& readClock) {
    // A real clock moves on within a fraction of a second; this many readings only
    // run out when the clock stands still.
    constexpr int kReadings = 10'000'000;
    const auto usable = [&](std::int32_t seed) {
        return seed != lastSeed && SeedInLimits(rngType, seed);
    };
    // The clock is read again while the seed equals the last one. For generator 3 that can take a
    // while, as the times from 50,000,000 to 50,000,099 ms all give 500,000.
    std::int32_t seed = AutomaticSeedFor(rngType, readClock());
    for (int i = 1; !usable(seed) && i < kReadings; ++i)
        seed = AutomaticSeedFor(rngType, readClock());
    // Reached with an unusable seed only when the readings ran out. The seed is first brought
    // within the limits, then moved one on from the last seed, going back to 1 at the upper limit.
    if (!SeedInLimits(rngType, seed)) seed = 1;
    if (seed == lastSeed) seed = seed >= SeedLimit(rngType) ? 1 : seed + 1;
    return seed;
}

bool ApplySeed(RandomGenerators& generators, std::int32_t rngType, std::int32_t seed,
               std::int32_t& lcgSeed) {
    // A seed out of limits is refused before anything is changed.
    if (!SeedInLimits(rngType, seed)) return false;
    // The seed word and the random streams take the seed whatever the generator number is.
    lcgSeed = seed;
    generators.Streams().Seed(static_cast<std::uint32_t>(seed));
    const auto mtSeed = static_cast<std::uint32_t>(seed);
    switch (rngType) {
        case 1:
        case 8:
            generators.init_genrand(mtSeed);
            break;
        case 2:
            generators.srandMT(mtSeed);
            break;
        case 3:
            // Steps the seed word once and drops the number, so the first real draw does not start
            // from the bare seed.
            LcgRandom(lcgSeed, 6);
            break;
        case 4:
            generators.Ran2(-seed);
            // The minus sign is what makes Ran1 and Ran2 start afresh. The seed is at least 1
            // here, so its negative is below 0 and cannot overflow.
            break;
        case 5:
            generators.Ran1(-seed);
            break;
        case 6:
            generators.init_genrand(mtSeed);
            generators.Ran1(-seed);
            break;
        case 7:
            generators.srandMT(mtSeed);
            generators.Ran2(-seed);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace kv
