/*
 * Gives each random stream its own generator, seeded from one shared number, and lets a
 * replacement source stand in front of it until Restore drops it.
 */
#include "roll/runtime_random.h"

namespace kv {

RuntimeRandom::RuntimeRandom() : RuntimeRandom(Mt19937::kDefaultSeed) {}

RuntimeRandom::RuntimeRandom(std::uint32_t seed) : seed_(seed) {
    for (int i = 0; i < kRandomStreamCount; ++i)
        slots_[i].own = std::make_unique<MtUniformSource>(StreamSeed(seed, i));
}

// The unsigned sum wraps modulo 2^32: stream 0 gets the seed itself, and with seed 0 stream 2 gets
// 0x3C6EF372.
std::uint32_t RuntimeRandom::StreamSeed(std::uint32_t seed, int stream) {
    // Streams apart by a large odd step, so that no two streams share a seed.
    return seed + 0x9E3779B9u * static_cast<std::uint32_t>(stream);
}

UniformSource& RuntimeRandom::Stream(RandomStream stream) {
    Slot& slot = slots_[static_cast<int>(stream)];
    if (slot.replacement) return *slot.replacement;
    return *slot.own;
}

void RuntimeRandom::Seed(std::uint32_t seed) {
    seed_ = seed;
    for (int i = 0; i < kRandomStreamCount; ++i) slots_[i].own->Seed(StreamSeed(seed, i));
}

void RuntimeRandom::Replace(RandomStream stream, std::unique_ptr<UniformSource> source) {
    slots_[static_cast<int>(stream)].replacement = std::move(source);
}

// The default source starts again from its first number, not from where it stood when it was
// replaced.
void RuntimeRandom::Restore(RandomStream stream) {
    const int i = static_cast<int>(stream);
    slots_[i].replacement.reset();
    slots_[i].own->Seed(StreamSeed(seed_, i));
}

}  // namespace kv
