// A fresh game with the roll engine installed, recording ports, a fake clock and seeded
// generators: whole sessions run without a window.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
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

class RollGame : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        rollServices() = RollServices{};
        sessionsLogCalls() = SessionsLogCalls{};
        AfterDecisionsHook() = nullptr;
        InstallRollEngine();
        // The roll's own logic is tested with decisions the tests make: the roll's calls
        // into the rules settle nothing. A test that wants the rules clears the recorder.
        RulesCallRecorder() = [](const RulesCall&) {};
        GameState& g = gs();
        g.EventsLogFileName = Path("Events Log.txt");
        g.RollThrottle = 12;
        SeedGenerators(1, 12345);
    }
    void TearDown() override {
        CloseDiceRollFile();
        AfterDecisionsHook() = nullptr;
        rollServices() = RollServices{};
        RulesCallRecorder() = nullptr;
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

// A recorder of the roll's calls into the rules that hands each decision to `decide`
// (position, outcome, bet) and settles nothing.
inline std::function<void(const RulesCall&)> DecisionsTo(
    std::function<void(int, int, int)> decide) {
    return [decide = std::move(decide)](const RulesCall& call) {
        if (call.kind == RulesCall::Kind::Decide) decide(call.who, call.outcome, call.bet);
    };
}

}  // namespace kv::test
