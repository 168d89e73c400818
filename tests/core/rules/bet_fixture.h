// A table with players seated for the bet tests: seat 1 "Ann" (and seat 2 "Bob"),
// bankroll 1,000 each, notices on, every amount whole.
#pragma once

#include <string>

#include "state_fixture.h"

#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "rules/bet_operations.h"
#include "rules/change_bet.h"
#include "runtime/money.h"
#include "state/game_state.h"

namespace kv::test {

class BetTable : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        GameState& g = gs();
        Seat(1, "Ann", 1000);
        Seat(2, "Bob", 1000);
        g.NotifyFlags = 15;
        auto recorder = std::make_unique<RecordingSoundPort>();
        sound = recorder.get();
        ports().SetSound(std::move(recorder));
        hooks().DrawBetChips = [this](int seat, int bet) { restacked.emplace_back(seat, bet); };
        betTableSeams() = BetTableSeams{};
    }
    void TearDown() override {
        ports().SetSound(nullptr);
        betTableSeams() = BetTableSeams{};
        FreshGame::TearDown();
    }
    static void Seat(int seat, const std::string& name, long long bankroll) {
        GameState& g = gs();
        g.PlayerNames(seat) = name;
        for (int period : {0, 2, 4}) g.Bankroll(seat + 9 * period) = Money::FromWhole(bankroll);
    }
    // Asks ChangeBet for a change and gives back what it accepted.
    static Money Ask(int seat, int bet, Money change) {
        gs().InputAmount = change;
        ChangeBet(seat, bet);
        return gs().AcceptedChange;
    }
    // Puts a bet on the table directly, keeping TotalOnTable right.
    static void Put(int seat, int bet, Money amount) {
        GameState& g = gs();
        g.TotalOnTable(seat) += amount - g.BetAmount(seat, bet);
        g.BetAmount(seat, bet) = amount;
    }
    // The lines of the events log so far.
    static std::vector<std::string> EventsLogLines() {
        std::ifstream in(gs().EventsLogFileName, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    RecordingSoundPort* sound = nullptr;
    std::vector<std::pair<int, int>> restacked;  // (seat, bet) of every DrawBetChips
    std::string LastText() const { return shown.empty() ? std::string() : shown.back().text; }
};

}  // namespace kv::test
