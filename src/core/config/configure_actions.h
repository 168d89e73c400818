// What the configuration window's rules ask of the window: show a tab, put the cursor
// into a control, check the roll-rate box, and the payoff editor's part (storing an
// amount still being typed, opening the editor on a cell). The window implements it;
// tests record the calls.
#pragma once

#include <string>

namespace kv {

// The tabs of the configuration window (ConfigureTab).
enum ConfigureTabs : int {
    kTabChecksDice = 0,
    kTabColors = 1,
    kTabComps = 2,
    kTabSound = 3,
    kTabMisc = 4,
    kTabBankroll = 5,
    kTabBets = 6,
    kTabPayoffs = 7,
    kTabProbability = 8,
    kTabAdvantage = 9,
};

class ConfigureActions {
public:
    virtual ~ConfigureActions() = default;

    // Shows the page of ConfigureTab (the caller has set it).
    virtual void ShowTab() = 0;
    // Gives the focus to a control by its name and index ("txtDenomination", 2).
    virtual void FocusControl(const std::string& name, int index) = 0;
    // The roll-rate box carries the "changed" mark.
    virtual bool RollRateChanged() { return false; }
    // Checks the roll-rate box with its own messages; true when the rate is valid.
    virtual bool ValidateRollRate() { return true; }
    // Stores an amount still being typed in the payoff editor (an Enter key press).
    virtual void CommitPayoffEntry() {}
    // Scrolls the bet payoff grid to `scroll` (ignored for the Field grid) and opens the
    // payoff editor on the amount-won cell of grid row `row`, as a click on it would.
    virtual void SelectPayoffCell(bool fieldGrid, int scroll, int row) {
        (void)fieldGrid;
        (void)scroll;
        (void)row;
    }
};

}  // namespace kv
