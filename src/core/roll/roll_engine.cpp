#include "roll/roll_engine.h"

#include <cmath>
#include <optional>

#include "logs/events_log.h"
#include "ports/ports.h"
#include "roll/bankroll_limit.h"
#include "roll/random_generators.h"
#include "roll/roll_effects.h"
#include "roll/seed_random_generators.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/show_message.h"

namespace kv {
namespace {

bool SeedFromGame(int mode) {
    GameState& g = gs();
    SeedingState state;
    state.rngType = g.RngType;
    state.useUserSeed = g.UseUserSeed != 0;
    state.recordEvents = g.RecordEvents != 0;
    state.language = static_cast<LanguageId>(g.Language);
    state.lcgSeed = &g.LcgSeed;
    state.lastSeed = &g.LastSeed;
    state.inputAmount = &g.InputAmount;
    SeedingServices services;
    services.askSeed = [](const SeedPrompt& prompt, std::int32_t preset) -> std::optional<Money> {
        GameState& game = gs();
        game.InputText = std::to_string(preset);
        game.MsgText = prompt.text;
        game.MsgTitle = prompt.title;
        game.MsgHelpId = prompt.helpId;
        game.MsgOptions = prompt.options;
        ShowMessage(1);
        if (game.MsgResult == 2) return std::nullopt;
        return game.InputAmount;
    };
    services.readClock = [] {
        const LocalDateTime now = ports().Clock().Now();
        SeedClock clock;
        clock.msSinceMidnight = ((now.hour * 60LL + now.minute) * 60 + now.second) * 1000 + now.millisecond;
        // Zeller-free weekday: days since 1970-01-01 (a Thursday, weekday 5).
        const int y = now.month <= 2 ? now.year - 1 : now.year;
        const int era = (y >= 0 ? y : y - 399) / 400;
        const int yoe = y - era * 400;
        const int mp = (now.month + 9) % 12;
        const int doy = (153 * mp + 2) / 5 + now.day - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        const long long days = static_cast<long long>(era) * 146097 + doe - 719468;
        clock.weekday = static_cast<std::int32_t>(((days + 4) % 7 + 7) % 7) + 1;
        return clock;
    };
    services.writeEventsLog = [](const std::string& line) { WriteEventsLog(line); };
    return SeedRandomGenerators(ProgramGenerators(), mode, state, services);
}

}  // namespace

void InstallRollEngine() {
    GameHooks& h = hooks();
    h.WriteEventsLog = [](const std::string& line) { WriteEventsLog(line); };
    h.BankrollLimitReached = [](int seat) { BankrollLimitReached(seat); };
    h.PlayStickCallComingOut = [] { PlayStickCallComingOut(); };
    h.SelectRandomGenerator = [](int kind) {
        return SelectRandomGenerator(ProgramGenerators(), kind, gs().RngType);
    };
    h.SeedRandomGenerators = [](int mode) { return SeedFromGame(mode); };
    h.SupportLibraryPresent = [](int bit) {
        return ProgramGenerators().LibraryPresent(static_cast<GeneratorLibrary>(bit));
    };
}

}  // namespace kv
