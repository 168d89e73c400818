// The Mersenne Twister MT19937: a 32-bit generator with a period of 2^19937 - 1.
//
// Two ways of seeding it are kept. Seed() fills the state with the initialisation
// recurrence x[i] = 1812433253 * (x[i-1] ^ (x[i-1] >> 30)) + i, which gives the
// generator's published reference outputs. SeedOlderWay() fills it with the older
// recurrence x[0] = seed | 1, x[i] = 69069 * x[i-1] (mod 2^32). The tempered output is
// the same in both cases; only the starting states differ.
#pragma once

#include <array>
#include <cstdint>

namespace kv {

class Mt19937 {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    Mt19937() { Seed(kDefaultSeed); }
    explicit Mt19937(std::uint32_t seed) { Seed(seed); }

    void Seed(std::uint32_t seed);
    void SeedOlderWay(std::uint32_t seed);

    // The next 32-bit output.
    std::uint32_t Next();
    // The next output scaled into [0, 1): Next() * 2^-32.
    double NextUnit() { return static_cast<double>(Next()) * (1.0 / 4294967296.0); }

private:
    static constexpr int kSize = 624;
    void Twist();

    std::array<std::uint32_t, kSize> state_{};
    int index_ = kSize;
};

}  // namespace kv
