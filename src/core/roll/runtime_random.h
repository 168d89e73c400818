// The program's general-purpose uniform numbers, apart from the eight dice generators.
//
// They are split into streams so that one use cannot shift the numbers of another:
// the redraws of the loaded-dice table take their own stream, and so do the effects
// (throw animation, chip shower, the choice of a dice sound) and the scripts' "rnd".
// A seeded session therefore gives the same dice whether the throw is animated or not.
// Each stream is a UniformSource that a test can replace. The program's streams belong
// to its set of dice generators (RandomGenerators::Streams).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "roll/mt19937.h"

namespace kv {

// A source of uniform numbers in [0, 1).
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual double Next() = 0;
};

// The default source: an MT19937 stream scaled by 2^-32.
class MtUniformSource final : public UniformSource {
public:
    explicit MtUniformSource(std::uint32_t seed) : mt_(seed) {}
    double Next() override { return mt_.NextUnit(); }
    void Seed(std::uint32_t seed) { mt_.Seed(seed); }

private:
    Mt19937 mt_;
};

enum class RandomStream {
    LoadedDice,  // redraws of the loaded-dice table
    Effects,     // throw animation, chip shower, dice sound choice
    Script,      // the scripts' "rnd"
};
inline constexpr int kRandomStreamCount = 3;

class RuntimeRandom {
public:
    RuntimeRandom();
    explicit RuntimeRandom(std::uint32_t seed);

    UniformSource& Stream(RandomStream stream);

    // Seeds every default stream from one number; each stream gets a seed of its own.
    // A stream replaced through Replace is not touched.
    void Seed(std::uint32_t seed);

    // Puts a source of the caller's in place of a stream (tests, playback tools).
    void Replace(RandomStream stream, std::unique_ptr<UniformSource> source);
    // Gives a replaced stream back its default source, seeded from the last Seed.
    void Restore(RandomStream stream);

private:
    struct Slot {
        std::unique_ptr<UniformSource> replacement;
        std::unique_ptr<MtUniformSource> own;
    };
    static std::uint32_t StreamSeed(std::uint32_t seed, int stream);

    std::array<Slot, kRandomStreamCount> slots_;
    std::uint32_t seed_ = Mt19937::kDefaultSeed;
};

}  // namespace kv
