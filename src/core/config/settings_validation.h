// The check of all settings together, run before the configuration window changes its
// tab and when it closes. It stops at the first setting that fails: shows that
// setting's tab, one message and puts the cursor into the faulty control. It corrects
// nothing; the user does.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "config/configure_actions.h"

namespace kv {

// The house flags of WorksOnComeOut for bets 1 to 90 as they stood when the window
// opened or at the end of the last complete check: how a changed house standard is
// noticed.
struct WorkingSnapshot {
    std::array<std::int32_t, 94> flags{};
    // Copies the house flags of bets 1 to 90.
    void Take();
    // The first bet 1 to 90 whose house flag differs from the snapshot, or 0.
    int FirstChange() const;
};

// Runs every check in order. `checkPropBets` adds the check of the largest proposition
// bets (on closing). Returns false at the first failure (message shown, tab and focus
// set through `actions`); true when every check passed, also when the question about
// the changed working flags is answered No. Never raises.
bool ValidateSettings(bool checkPropBets, ConfigureActions& actions, WorkingSnapshot& snapshot);

// The name a message gives bet payoff grid row 1 to 80, and the bet the row shows.
int PayoffGridRowBet(int row);
std::string PayoffGridRowName(int row);

}  // namespace kv
