/*
 * Checks how the seed of the random number generators is chosen, tested against its limits, kept
 * and logged. Seeding hands the code under test a state that points at its own fields, with
 * services that replay scripted answers and a fixed clock, so a result is read back from the same
 * object. With mode -1 a nonzero input amount is the seed and zero falls back to the clock; with
 * mode 0 the user flag decides between asking and the clock. The last tests follow the game's own
 * path, from the clock port to the events log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ports/recording_ports.h"
#include "roll/game_seeding.h"
#include "roll/seed_random_generators.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state_fixture.h"

namespace kv {
namespace {

// A session's seeding values with a scripted user and clock.
struct Seeding {
    // 11 and 22 differ from each other and from the seeds used below, so a test can tell that a
    // refused seeding left both alone.
    std::int32_t lcgSeed = 11;
    std::int32_t lastSeed = 22;
    Money inputAmount;
    std::deque<std::optional<Money>> answers;  // what the user types; nothing = Cancel
    std::vector<SeedPrompt> prompts;
    std::vector<std::int32_t> presets;
    std::vector<std::string> log;
    SeedClock clock{36'000'250, 4};  // Wednesday, 10:00:00.250
    RandomGenerators generators;

    bool Seed(std::int32_t rngType, std::int32_t mode, bool useUserSeed, bool recordEvents) {
        // The state holds pointers to the fields, so a call changes them in place.
        SeedingState state{rngType,  useUserSeed, recordEvents, kEnglish,
                           &lcgSeed, &lastSeed,   &inputAmount};
        SeedingServices services;
        services.askSeed = [this](const SeedPrompt& p, std::int32_t preset) {
            prompts.push_back(p);
            presets.push_back(preset);
            // Each prompt uses up one answer. A test must script at least as many answers as it
            // expects prompts, because front() on an empty deque is undefined.
            std::optional<Money> a = answers.front();
            answers.pop_front();
            return a;
        };
        services.readClock = [this] { return clock; };
        services.writeEventsLog = [this](const std::string& line) { log.push_back(line); };
        return SeedRandomGenerators(generators, mode, state, services);
    }
};

TEST(SeedRandomGenerators, TheClockSeedsWhenNoOneIsAsked) {
    // For type 3, 36,000,250 / 100 gives 360,002 without its fraction. For type 1, single
    // precision moves in steps of 4 at this size: 36,000,250 lies halfway between 36,000,248 and
    // 36,000,252 and goes to 36,000,248, the one with the even significand. Adding 4 x 100,000,000
    // for the weekday makes 436,000,248.
    struct Case {
        std::int32_t type;
        bool recordEvents;
        std::int32_t seed;
    } cases[] = {
        {3, true, 360'002},       // 36,000,250 ms, divided down under 999,999
        {1, false, 436'000'248},  // weekday 4 and the milliseconds in single precision
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Seeding s;
        s.inputAmount = Money::FromWhole(99);  // mode 0 without asking clears it
        ASSERT_TRUE(s.Seed(c.type, 0, false, c.recordEvents));
        EXPECT_EQ(s.lastSeed, c.seed);
        EXPECT_EQ(s.inputAmount, Money::FromWhole(c.seed));
        EXPECT_TRUE(s.prompts.empty());
        if (c.recordEvents) {
            ASSERT_EQ(s.log.size(), 1u);
            EXPECT_EQ(s.log[0], "    RNG #3 seeded: 360002");
        } else {
            EXPECT_TRUE(s.log.empty());
        }
    }
}

TEST(SeedRandomGenerators, AScriptsSeedIsTakenAsItIs) {
    Seeding s;
    s.inputAmount = Money::FromWhole(4242);
    ASSERT_TRUE(s.Seed(1, -1, true, false));  // mode -1 never asks
    EXPECT_TRUE(s.prompts.empty());
    EXPECT_EQ(s.lastSeed, 4242);
    // Generator 1 leaves lcgSeed equal to the seed, while seeding generator 3 moves it one step
    // on.
    EXPECT_EQ(s.lcgSeed, 4242);
    EXPECT_EQ(s.generators.genrand_real2(), Mt19937(4242).NextUnit());
}

TEST(SeedRandomGenerators, AScriptsSeedOutOfLimitsSeedsNothing) {
    // 1,000,000 is one over the limit of generator 3. A refusal clears the input amount but keeps
    // both old seeds, and it logs nothing even with events recorded.
    for (Money bad : {Money::FromWhole(1'000'000), Money::FromWhole(-3), Money::FromRaw(5000)}) {
        Seeding s;
        s.inputAmount = bad;
        EXPECT_FALSE(s.Seed(3, -1, false, true));
        EXPECT_EQ(s.inputAmount, Money());
        EXPECT_EQ(s.lastSeed, 22);
        EXPECT_EQ(s.lcgSeed, 11);
        EXPECT_TRUE(s.log.empty());
    }
}

TEST(SeedRandomGenerators, TheUserIsAskedUntilTheSeedIsWithinLimits) {
    Seeding s;
    s.answers = {Money::FromWhole(0), Money::FromWhole(1'000'000), Money::FromWhole(5)};
    ASSERT_TRUE(s.Seed(3, 0, true, false));
    ASSERT_EQ(s.prompts.size(), 3u);
    const std::string question =
        "Please enter a whole number between 1 and 999,999 to seed the random number "
        "generator:\r";
    EXPECT_EQ(s.prompts[0].text, question);
    EXPECT_EQ(s.prompts[0].options, 105);
    EXPECT_EQ(s.prompts[0].title, "Random Number Generator");
    EXPECT_EQ(s.prompts[0].helpId, 130);
    for (int i : {1, 2}) {
        // Only the repeated prompts carry the out-of-limits line, and their options are 105 + 512
        // = 617.
        EXPECT_EQ(s.prompts[i].text, "Your seed value is out of limits.\r\r" + question);
        EXPECT_EQ(s.prompts[i].options, 617);
    }
    EXPECT_EQ(s.presets[0], 22);  // the box shows the last seed
    EXPECT_EQ(s.lastSeed, 5);
    std::int32_t expected = 5;
    LcgRandom(expected, 6);  // seeding generator 3 makes one step
    EXPECT_EQ(s.lcgSeed, expected);
}

TEST(SeedRandomGenerators, CancelSeedsNothing) {
    Seeding s;
    // The 0 is out of limits and brings a second prompt; the empty answer to that one ends the
    // asking with false.
    s.answers = {Money::FromWhole(0), std::nullopt};
    EXPECT_FALSE(s.Seed(1, 0, true, true));
    EXPECT_EQ(s.prompts.size(), 2u);
    EXPECT_EQ(s.lastSeed, 22);
    EXPECT_EQ(s.lcgSeed, 11);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.generators.genrand_real2(), Mt19937().NextUnit());  // untouched
}

TEST(SeedRandomGenerators, TheLimitOfTheOtherGeneratorsInThePrompt) {
    // The upper limit in the question depends on the generator type: 999,999 for type 3, the
    // largest 32-bit signed number for type 1.
    const SeedPrompt p = MakeSeedPrompt(kEnglish, 1, false);
    EXPECT_EQ(p.text,
              "Please enter a whole number between 1 and 2,147,483,647 to seed the random "
              "number generator:\r");
}

// The game's clock reading for a seed: the milliseconds of the day and the weekday,
// 1 for Sunday to 7 for Saturday.
TEST(GameSeeding, TheClockGivesTheMillisecondsOfTheDayAndTheWeekday) {
    // 7 to 13 January 2024 run from Sunday to Saturday, so they cover each weekday number. The
    // time on 12 January is 13 x 3,600,000 + 47 x 60,000 + 25,321 = 49,645,321.
    struct Case {
        LocalDateTime now;
        std::int64_t ms;
        std::int32_t weekday;
    } cases[] = {
        {{2024, 1, 7, 0, 0, 0, 0}, 0, 1},
        {{2024, 1, 8, 0, 0, 1, 0}, 1'000, 2},
        {{2024, 1, 9, 0, 1, 0, 0}, 60'000, 3},
        {{2024, 1, 10, 10, 0, 0, 250}, 36'000'250, 4},
        {{2024, 1, 11, 1, 0, 0, 0}, 3'600'000, 5},
        {{2024, 1, 12, 13, 47, 25, 321}, 49'645'321, 6},
        {{2024, 1, 13, 23, 59, 59, 999}, 86'399'999, 7},
        {{2026, 12, 28, 0, 0, 0, 7}, 7, 2},
        {{2000, 2, 29, 12, 0, 0, 0}, 43'200'000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.now.year << "-" << c.now.month << "-" << c.now.day);
        ScopedRecordingPorts ports;
        ports.clock.SetStart(c.now);
        const SeedClock clock = ReadSeedClock();
        EXPECT_EQ(clock.msSinceMidnight, c.ms);
        EXPECT_EQ(clock.weekday, c.weekday);
    }
}

class GameSeedingTest : public test::FreshGame {
protected:
    ScopedRecordingPorts recorders;
};

// The game's seeding reads its settings and its clock, keeps the seed and logs it.
TEST_F(GameSeedingTest, TheClockSeedsTheGameAndTheSeedIsLogged) {
    GameState& g = gs();
    StartEventsLog();
    recorders.clock.SetStart({2024, 1, 10, 10, 0, 0, 250});  // a Wednesday
    g.RngType = 1;
    g.UseUserSeed = -1;  // asked only when the mode allows it
    g.RecordEvents = -1;
    g.LastSeed = 22;
    // Zero here means that no script gave a seed, so mode -1 turns to the clock instead of
    // refusing it as out of limits.
    g.InputAmount = Money();
    ASSERT_TRUE(SeedGameGenerators(-1));
    EXPECT_EQ(g.LastSeed, 436'000'248);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(EventsLogLines(), std::vector<std::string>{"    RNG #1 seeded: 436000248"});
}

}  // namespace
}  // namespace kv
