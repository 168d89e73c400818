// Seeding the generator in use: from a number the user types, a number handed in by a
// script, or the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ports/language.h"
#include "roll/random_generators.h"
#include "runtime/money.h"

namespace kv {

// The message box request that asks for a seed.
struct SeedPrompt {
    std::string text;
    std::string title;
    std::int32_t options = 0;  // MsgFlags
    std::int32_t helpId = 130;
};

// The seed question for the generator: the first time with OK, Cancel and a numeric
// input box (105); again, after a number out of limits, with the stop icon (617) and
// "Your seed value is out of limits." in front.
SeedPrompt MakeSeedPrompt(LanguageId language, std::int32_t rngType, bool again);

// The game values that seeding reads and writes.
struct SeedingState {
    std::int32_t rngType = 0;
    bool useUserSeed = false;   // UseUserSeed
    bool recordEvents = false;  // RecordEvents
    LanguageId language = kEnglish;
    std::int32_t* lcgSeed = nullptr;   // LcgSeed
    std::int32_t* lastSeed = nullptr;  // LastSeed
    Money* inputAmount = nullptr;      // InputAmount: the seed handed in, and the seed used
};

// What seeding needs from outside the core.
struct SeedingServices {
    // Shows the prompt modally with the input box preset to the last seed; returns the
    // number typed, or nothing for Cancel.
    std::function<std::optional<Money>(const SeedPrompt& prompt, std::int32_t preset)> askSeed;
    std::function<SeedClock()> readClock;
    // Writes one line to the events log.
    std::function<void(const std::string& line)> writeEventsLog;
};

// Seeds the generator in use. Mode -1 takes the seed in InputAmount (from a script), or
// the clock's when it is 0; any other mode asks the user when UseUserSeed is set, else
// takes the clock's. Returns false, seeding nothing, on Cancel or a seed out of limits.
bool SeedRandomGenerators(RandomGenerators& generators, std::int32_t mode,
                          const SeedingState& state, const SeedingServices& services);

}  // namespace kv
