#include "roll/mt19937.h"

namespace kv {

namespace {
constexpr int kShift = 397;                        // the middle word's offset
constexpr std::uint32_t kMatrixA = 0x9908B0DFu;    // the twist matrix's last row
constexpr std::uint32_t kUpperBit = 0x80000000u;   // the top bit of a word
constexpr std::uint32_t kLowerBits = 0x7FFFFFFFu;  // the other 31 bits
}  // namespace

void Mt19937::Seed(std::uint32_t seed) {
    state_[0] = seed;
    for (int i = 1; i < kSize; ++i) {
        const std::uint32_t prev = state_[i - 1];
        state_[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
    }
    index_ = kSize;
}

void Mt19937::SeedOlderWay(std::uint32_t seed) {
    state_[0] = seed | 1u;
    for (int i = 1; i < kSize; ++i) state_[i] = 69069u * state_[i - 1];
    index_ = kSize;
}

void Mt19937::Twist() {
    // Word i is replaced from words i, i + 1 and i + 397 (indices taken round the state).
    const auto step = [this](int i, int next, int middle) {
        const std::uint32_t joined = (state_[i] & kUpperBit) | (state_[next] & kLowerBits);
        std::uint32_t shifted = joined >> 1;
        if (joined & 1u) shifted ^= kMatrixA;
        state_[i] = state_[middle] ^ shifted;
    };
    int i = 0;
    for (; i < kSize - kShift; ++i) step(i, i + 1, i + kShift);
    for (; i < kSize - 1; ++i) step(i, i + 1, i + kShift - kSize);
    step(kSize - 1, 0, kShift - 1);
    index_ = 0;
}

std::uint32_t Mt19937::Next() {
    if (index_ >= kSize) Twist();
    std::uint32_t y = state_[index_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

}  // namespace kv
