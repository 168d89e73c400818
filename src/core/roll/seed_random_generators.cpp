/*
 * Settles on one seed and applies it to the generator in use. The amount comes from the user, the
 * caller or the clock, and all three pass through the shared input amount, where zero means that
 * the clock is to choose. The limit check comes before the last seed, the log or the generator is
 * touched.
 */
#include "roll/seed_random_generators.h"

#include <cmath>

#include "ports/lang_text.h"
#include "runtime/number_format.h"

namespace kv {

namespace {
constexpr std::int32_t kSeedPromptText = 39;
constexpr std::int32_t kSeedOutOfLimitsText = 40;
constexpr std::int32_t kAskOptions = 105;       // OK, Cancel, one numeric input box
constexpr std::int32_t kAskAgainOptions = 617;  // the same with the stop icon

// Both ends count as within the limit; zero and fractions below 1 fail.
bool AmountWithinLimit(std::int32_t rngType, Money amount) {
    return amount >= Money::FromWhole(1) && amount <= Money::FromWhole(SeedLimit(rngType));
}

// The whole number of an amount within the limit, a half to the even neighbour.
std::int32_t WholeSeed(Money amount) {
    return static_cast<std::int32_t>(std::nearbyint(amount.ToDouble()));
}
}  // namespace

SeedPrompt MakeSeedPrompt(LanguageId language, std::int32_t rngType, bool again) {
    SeedPrompt prompt;
    const std::string limit = FormatNumber(static_cast<double>(SeedLimit(rngType)), "#,#");
    LangTextShared shared;
    shared.msgText = limit;
    // LangText fills the title through this pointer while it returns the question.
    shared.msgTitleOut = &prompt.title;
    std::string question = LangText(language, kSeedPromptText, shared);
    if (again) {
        prompt.text = LangText(language, kSeedOutOfLimitsText, {}) + "\r\r";
        prompt.options = kAskAgainOptions;
    } else {
        prompt.options = kAskOptions;
    }
    prompt.text += question + "\r";
    return prompt;
}

bool SeedRandomGenerators(RandomGenerators& generators, std::int32_t mode,
                          const SeedingState& state, const SeedingServices& services) {
    Money& input = *state.inputAmount;
    if (mode != -1 && state.useUserSeed) {
        for (bool again = false;; again = true) {
            // The box is preset with the last seed on every pass, not with the number just
            // refused.
            const std::optional<Money> typed = services.askSeed(
                MakeSeedPrompt(state.language, state.rngType, again), *state.lastSeed);
            if (!typed) return false;
            input = *typed;
            if (AmountWithinLimit(state.rngType, input)) break;
        }
    } else if (mode != -1) {
        input = Money();
    }
    // A typed zero never gets here, because the loop above accepts nothing below 1.
    if (input == Money())
        input = Money::FromWhole(AutomaticSeed(state.rngType, *state.lastSeed, services.readClock));
    // This is the only limit check for a seed handed in with mode -1.
    if (!AmountWithinLimit(state.rngType, input)) {
        input = Money();
        return false;
    }
    // Rounding cannot leave the range, since both limits are whole numbers: 1.5 becomes 2.
    const std::int32_t seed = WholeSeed(input);
    *state.lastSeed = seed;
    if (state.recordEvents && services.writeEventsLog)
        services.writeEventsLog(SeedLogLine(state.rngType, seed));
    return ApplySeed(generators, state.rngType, seed, *state.lcgSeed);
}

}  // namespace kv
