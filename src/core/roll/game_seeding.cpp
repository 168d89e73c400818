/*
 * Connects the general seeding code to the running game. It passes pointers to the seeds held in
 * the game state, so new seeds land there directly, and callbacks for the clock, the events log
 * and the seed question.
 */
#include "roll/game_seeding.h"

#include <chrono>

#include "ports/ports.h"
#include "roll/seed_random_generators.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {

std::int32_t SelectGameGenerator(std::int32_t kind) {
    return SelectRandomGenerator(ProgramGenerators(), kind, gs().RngType);
}

SeedClock ReadSeedClock() {
    const LocalDateTime now = ports().Clock().Now();
    SeedClock clock;
    // The sum is done in 64 bits. 01:02:03.004 gives ((60 + 2) * 60 + 3) * 1000 + 4 = 3,723,004.
    clock.msSinceMidnight =
        ((static_cast<std::int64_t>(now.hour) * 60 + now.minute) * 60 + now.second) * 1000 +
        now.millisecond;
    using namespace std::chrono;
    const year_month_day date{year{now.year}, month{static_cast<unsigned>(now.month)},
                              day{static_cast<unsigned>(now.day)}};
    // The weekday runs from 1 for Sunday to 7 for Saturday. A date that does not exist leaves the
    // field at its default.
    if (date.ok())
        clock.weekday = static_cast<std::int32_t>(weekday{sys_days{date}}.c_encoding()) + 1;
    return clock;
}

bool SeedGameGenerators(std::int32_t mode) {
    GameState& g = gs();
    SeedingState state;
    state.rngType = g.RngType;
    state.useUserSeed = g.UseUserSeed != 0;
    state.recordEvents = g.RecordEvents != 0;
    state.language = g.Language;
    state.lcgSeed = &g.LcgSeed;
    state.lastSeed = &g.LastSeed;
    state.inputAmount = &g.InputAmount;
    SeedingServices services;
    services.readClock = ReadSeedClock;
    services.writeEventsLog = [](const std::string& line) { WriteEventsLog(line); };
    // The question and its answer travel through the message fields of the game state: the preset
    // goes in as text, and the number comes back in InputAmount. Cancel gives no value, which
    // differs from an entered 0.
    services.askSeed = [](const SeedPrompt& prompt, std::int32_t preset) -> std::optional<Money> {
        GameState& game = gs();
        game.MsgPresetInput = std::to_string(preset);
        game.MsgText = prompt.text;
        game.MsgTitle = prompt.title;
        game.MsgOptions = prompt.options;
        game.MsgHelpId = prompt.helpId;
        ShowMessage(1);
        if (game.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return std::nullopt;
        return game.InputAmount;
    };
    return SeedRandomGenerators(ProgramGenerators(), mode, state, services);
}

}  // namespace kv
