// A fresh game with a seat or two for the configuration rules' tests, and a recorder
// of what the rules ask of the window.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state_fixture.h"

#include "config/configure_actions.h"
#include "ports/ports.h"
#include "ports/recording_ports.h"
#include "runtime/money.h"
#include "state/game_state.h"
#include "state/hooks.h"

namespace kv::test {

inline Money Cash(double v) { return Money::FromDouble(v); }

// Seats a player with a bankroll in the current, session and all-sessions columns.
inline void SeatPlayer(int seat, const std::string& name, double bankroll) {
    GameState& g = gs();
    g.PlayerNames(seat) = name;
    g.PlayerCount += 1;
    for (int period : {0, 2, 4}) g.Bankroll(seat + 9 * period) = Cash(bankroll);
    g.InvestedBankroll(seat) = Cash(bankroll);
}

// Puts a bet on the table directly, keeping TotalOnTable right.
inline void PutBet(int seat, int bet, double amount) {
    GameState& g = gs();
    g.TotalOnTable(seat) += Cash(amount) - g.BetAmount(seat, bet);
    g.BetAmount(seat, bet) = Cash(amount);
}

// Records the tabs shown, the controls focused and the payoff cells opened.
class RecordingActions : public ConfigureActions {
public:
    void ShowTab() override { tabs.push_back(gs().ConfigureTab); }
    void FocusControl(const std::string& name, int index) override {
        focus.emplace_back(name, index);
    }
    bool RollRateChanged() override { return rollRateChanged; }
    bool ValidateRollRate() override {
        ++rollRateChecks;
        return rollRateValid;
    }
    void CommitPayoffEntry() override { ++commits; }
    void SelectPayoffCell(bool fieldGrid, int scroll, int row) override {
        cells.push_back({fieldGrid, scroll, row});
    }

    struct Cell {
        bool fieldGrid;
        int scroll, row;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    std::vector<int> tabs;
    std::vector<std::pair<std::string, int>> focus;
    std::vector<Cell> cells;
    bool rollRateChanged = false, rollRateValid = true;
    int rollRateChecks = 0, commits = 0;
};

// A fresh game printing to a recording printer, with a recording screen for the pointer.
class RecordingPrinterGame : public FreshGame {
public:
    void SetUp() override {
        FreshGame::SetUp();
        auto printing = std::make_unique<RecordingPrintingPort>();
        device = &printing->Device();
        ports().SetPrinting(std::move(printing));
        auto recordingScreen = std::make_unique<RecordingScreenPort>();
        screen = recordingScreen.get();
        ports().SetScreen(std::move(recordingScreen));
    }
    void TearDown() override {
        ports().SetPrinting(nullptr);
        ports().SetScreen(nullptr);
        FreshGame::TearDown();
    }
    RecordingPrintDevice* device = nullptr;
    RecordingScreenPort* screen = nullptr;
};

}  // namespace kv::test
