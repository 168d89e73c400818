// A fresh game with the roll engine installed, recording ports, a fake clock and seeded
// generators: whole sessions run without a window. The roll's calls into the rules settle
// the bets; a test may watch them (WatchRulesCalls), and RollGameSettlingNothing keeps
// them from the rules.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "logs/sessions_log.h"
#include "ports/recording_ports.h"
#include "roll/bet_decisions.h"
#include "roll/dice_roll_file.h"
#include "roll/random_generators.h"
#include "roll/roll_engine.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/players.h"
#include "state_fixture.h"
#include "table/seat_commands.h"

namespace kv::test {

// One call of the roll into the rules, as a test's observer receives it.
struct RulesCall {
    enum class Kind { DecideRow, DecidePair, MoveComeBets, SetToMaximum, TakeDown };
    Kind kind = Kind::DecideRow;
    int bet = 0, outcome = 0;    // a row's bet and outcome, a pair's first; a move's Come number
    int bet2 = 0, outcome2 = 0;  // a pair's second bet and outcome; a move's Don't Come number
    int seat = 0;                // of a bet set to its maximum or taken down
    friend bool operator==(const RulesCall&, const RulesCall&) = default;
};

inline void PrintTo(const RulesCall& c, std::ostream* os) {
    static constexpr const char* kKinds[] = {"row", "pair", "move", "maximum", "down"};
    *os << kKinds[static_cast<int>(c.kind)] << "(" << c.bet << "," << c.outcome;
    if (c.kind == RulesCall::Kind::DecidePair || c.kind == RulesCall::Kind::MoveComeBets)
        *os << ";" << c.bet2 << "," << c.outcome2;
    if (c.seat != 0) *os << ";seat " << c.seat;
    *os << ")";
}

// What watches the roll's calls into the rules: each call goes to the observer, then to the
// rules unless `settles` is off.
struct RulesCallsWatch {
    std::function<void(const RulesCall&)> observer;
    bool settles = true;
};

inline RulesCallsWatch& rulesCallsWatch() {
    static RulesCallsWatch watch;
    return watch;
}

namespace watched {
inline void Tell(const RulesCall& call) {
    if (rulesCallsWatch().observer) rulesCallsWatch().observer(call);
}
inline void DecideRow(int bet, int outcome) {
    Tell({RulesCall::Kind::DecideRow, bet, outcome});
    if (rulesCallsWatch().settles) RollRulesCalls{}.decideRow(bet, outcome);
}
inline void DecidePair(int bet1, int outcome1, int bet2, int outcome2) {
    Tell({RulesCall::Kind::DecidePair, bet1, outcome1, bet2, outcome2});
    if (rulesCallsWatch().settles) RollRulesCalls{}.decidePair(bet1, outcome1, bet2, outcome2);
}
inline void MoveComeBets(int comeNumber, int dontComeNumber) {
    Tell({RulesCall::Kind::MoveComeBets, comeNumber, 0, dontComeNumber});
    if (rulesCallsWatch().settles) RollRulesCalls{}.moveComeBets(comeNumber, dontComeNumber);
}
inline void SetToMaximum(int seat, int bet) {
    Tell({RulesCall::Kind::SetToMaximum, bet, 0, 0, 0, seat});
    if (rulesCallsWatch().settles) RollRulesCalls{}.setToMaximum(seat, bet);
}
inline void TakeDown(int seat, int bet) {
    Tell({RulesCall::Kind::TakeDown, bet, 0, 0, 0, seat});
    if (rulesCallsWatch().settles) RollRulesCalls{}.takeDown(seat, bet);
}
}  // namespace watched

// The roll's calls into the rules go to `observer` (none: to nobody) in their order, and on
// to the rules unless the fixture settles nothing.
inline void WatchRulesCalls(std::function<void(const RulesCall&)> observer) {
    rulesCallsWatch().observer = std::move(observer);
    rollRulesCalls() = {&watched::DecideRow, &watched::DecidePair, &watched::MoveComeBets,
                        &watched::SetToMaximum, &watched::TakeDown};
}

class RollGame : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        rollServices() = RollServices{};
        sessionsLogCalls() = SessionsLogCalls{};
        AfterDecisionsHook() = nullptr;
        InstallRollEngine();
        rollRulesCalls() = RollRulesCalls{};
        rulesCallsWatch() = RulesCallsWatch{};
        GameState& g = gs();
        g.EventsLogFileName = Path("Events Log.txt");
        g.RollThrottle = 12;
        SeedGenerators(1, 12345);
    }
    void TearDown() override {
        CloseDiceRollFile();
        AfterDecisionsHook() = nullptr;
        rollServices() = RollServices{};
        rollRulesCalls() = RollRulesCalls{};
        rulesCallsWatch() = RulesCallsWatch{};
        FreshGame::TearDown();
    }

    static void SeedGenerators(int rngType, int seed) {
        GameState& g = gs();
        g.RngType = rngType;
        ApplySeed(ProgramGenerators(), rngType, seed, g.LcgSeed);
    }

    // Seats a player with a bankroll (no question asked).
    static void Seat(int seat, const std::string& name, int bankroll) {
        GameState& g = gs();
        ClearPlayer(seat);
        g.PlayerNames(seat) = name;
        g.PlayerCount += 1;
        if (g.Shooter == 0) g.Shooter = g.OriginalShooter = seat;
        SetPlayerBankroll(seat, Money::FromWhole(bankroll));
    }

    // One roll with the given dice through the roll pad.
    static void RollPad(int die1, int die2) {
        GameState& g = gs();
        g.RYONDie1 = die1;
        g.RYONDie2 = die2;
        g.RYONRollPending = -1;
        RollDice();
    }

    std::vector<std::string> LogLines() const {
        std::ifstream in(gs().EventsLogFileName, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> lines;
        std::string s = text.str();
        for (std::size_t at = 0; at < s.size();) {
            const std::size_t end = s.find("\r\n", at);
            if (end == std::string::npos) {
                lines.push_back(s.substr(at));
                break;
            }
            lines.push_back(s.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    ScopedRecordingPorts recorders;
};

// A roll game whose calls into the rules settle nothing: a test sees which calls the roll
// makes, or makes the decisions itself, without the bets changing under it.
class RollGameSettlingNothing : public RollGame {
public:
    void SetUp() override {
        RollGame::SetUp();
        rulesCallsWatch().settles = false;
        WatchRulesCalls(nullptr);
    }
};

// An observer that hands each decided row to `decide` (bet, outcome).
inline std::function<void(const RulesCall&)> RowsTo(std::function<void(int, int)> decide) {
    return [decide = std::move(decide)](const RulesCall& call) {
        if (call.kind == RulesCall::Kind::DecideRow) decide(call.bet, call.outcome);
    };
}

}  // namespace kv::test
