/*
 * Runs the settings checks one after another and stops at the first failure. ValidateSettings
 * hands one Checker to the check functions; it switches the tab, shows the message and moves the
 * focus through ConfigureActions, and its Fail methods return false so that a check can return
 * their result directly. The settings are read from the shared game state, where the message text
 * and the answer to a question are passed too. Later checks rely on earlier ones, and the working
 * flags snapshot is renewed only after everything has passed.
 */
#include "config/settings_validation.h"

#include <exception>

#include "config/configure_messages.h"
#include "ports/lang_text.h"
#include "ports/message_port.h"
#include "rules/bet_limits.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/show_message.h"

namespace kv {
namespace {

constexpr int kOkStop = MsgFlags::OK | MsgFlags::IconStop;  // OK, stop icon
constexpr int kOkHelpStop =
    MsgFlags::OK | MsgFlags::Help | MsgFlags::IconStop;  // OK, Help, stop icon
constexpr int kYesNoYesDefault = 5126;
constexpr int kHelpTopic = 130;
constexpr int kPayoffScrollMax = 102;  // the bet payoff grid's scroll bar maximum

// One check's outcome: nothing, or the message, its tab and the control to focus.
class Checker {
public:
    // Keeps only a reference, so the actions object must outlive the checker.
    explicit Checker(ConfigureActions& actions) : actions_(actions) {}

    // ShowTab is called only on a real change, after ConfigureTab already holds the new tab.
    void GoToTab(int tab) {
        GameState& g = gs();
        if (g.ConfigureTab != tab) {
            g.ConfigureTab = tab;
            actions_.ShowTab();
        }
    }
    void Show(const std::string& text, int options) {
        GameState& g = gs();
        ShowMessage(text, LangText(g.Language, 37, {}), kHelpTopic, options);
    }
    // Goes to the tab, shows the message and focuses the control: a failure.
    bool Fail(int tab, int message, const std::string& tail, int options,
              const std::string& control, int index = 0) {
        GoToTab(tab);
        Show(GetConfigureMessage(message) + tail, options);
        actions_.FocusControl(control, index);
        return false;
    }
    // A payoff failure: the Payoffs tab, the grid scrolled, the row's amount-won cell
    // opened in the editor, the message naming `name`, the focus in the editor.
    bool FailPayoff(int message, const std::string& name, bool fieldGrid, int scroll, int row) {
        GoToTab(kTabPayoffs);
        actions_.SelectPayoffCell(fieldGrid, scroll, row);
        gs().MsgText = name;
        Show(GetConfigureMessage(message), kOkHelpStop);
        actions_.FocusControl("txtPayoffs", 0);
        return false;
    }

private:
    ConfigureActions& actions_;
};

// Checks run from 1 to 5, while the control indexes run from 0 to 4, hence k - 1. Equal neighbours
// pass, only a smaller value than the one before fails. Multiples are measured against check 1,
// not the previous check: with check 1 at 1, the values 5 and then 7 are accepted.
bool CheckDenominations(Checker& c) {
    GameState& g = gs();
    for (int k = 1; k <= 5; ++k) {
        const Money value = g.ChipDenomination(k);
        // A negative check (pasted or from a file) is refused like an empty one.
        if (value <= Money())
            return c.Fail(kTabChecksDice, 4, "", kOkStop, "txtDenomination", k - 1);
        if (k == 1) continue;
        if (value < g.ChipDenomination(k - 1))
            return c.Fail(kTabChecksDice, 5, "", kOkHelpStop, "txtDenomination", k - 1);
        if (!IsWholeMultiple(value, g.ChipDenomination(1)))
            return c.Fail(kTabChecksDice, 6, "", kOkHelpStop, "txtDenomination", k - 1);
    }
    return true;
}

// Must follow CheckDenominations, which ensures that check 1, the unit of the multiple tests here,
// is above 0. The maximum is compared with the minimum last, once that minimum is known to be
// valid.
bool CheckLimits(Checker& c) {
    GameState& g = gs();
    const Money unit = g.ChipDenomination(1);
    if (g.MinPlacardBet < unit)
        return c.Fail(kTabBets, 8, PlainNumber(unit), kOkStop, "txtMinPlacardBet");
    if (!IsWholeMultiple(g.MinPlacardBet, unit))
        return c.Fail(kTabBets, 9, UnitMultipleList(), kOkStop, "txtMinPlacardBet");
    if (g.MinPlacardPropBet < unit)
        return c.Fail(kTabBets, 10, PlainNumber(unit), kOkStop, "txtMinPlacardPropBet");
    if (!IsWholeMultiple(g.MinPlacardPropBet, unit))
        return c.Fail(kTabBets, 11, UnitMultipleList(), kOkStop, "txtMinPlacardPropBet");
    if (g.MaxPlacardBet < g.MinPlacardBet)
        return c.Fail(kTabBets, 12, "", kOkStop, "txtMaxPlacardBet");
    return true;
}

// Rows 1 to `rows` of a multi-line payoff table: no loss beyond the stake, and at least
// one winning line. `firstRow` is the grid row of line 1 (of `firstLine`).
template <std::size_t N>
bool CheckLossesAndWins(Checker& c, const PayoffTable<N>& table, int firstLine, int lines,
                        const std::string& name, bool fieldGrid, int scroll, int firstRow) {
    bool anyWin = false;
    for (int i = 0; i < lines; ++i) {
        const int line = firstLine + i;
        const Money won = table(WonAmount, line);
        // A loss is a negative amount won. With a stake of 5, an amount of -5 loses just the stake
        // and passes, while -6 is refused.
        if (won < -table(StakeAmount, line))
            return c.FailPayoff(16, name, fieldGrid, scroll, firstRow + i);
        if (won > Money()) anyWin = true;
    }
    // No single line is at fault here, so the editor opens on the first line of the table.
    if (!anyWin) return c.FailPayoff(17, name, fieldGrid, scroll, firstRow);
    return true;
}

// Goes down the payoff grid from the top: 80 single-line bets, then the multi-line tables, and
// last the field bet in its own grid. The single-line bets and the first two tables need a win on
// every line; the others go through CheckLossesAndWins, which allows losing lines.
bool CheckPayoffs(Checker& c) {
    GameState& g = gs();
    for (int row = 1; row <= 80; ++row) {
        if (!(g.Payoffs(WonAmount, PayoffGridRowBet(row)) > Money())) {
            return c.FailPayoff(14, PayoffGridRowName(row), false,
                                row < kPayoffScrollMax ? row : kPayoffScrollMax, row);
        }
    }
    // The scroll value is the row just above a table's first line: 81 for rows 82 and 83, 84 for
    // rows 85 to 89. The Fire lines start at row 116, past what the scroll bar reaches, so they
    // use its maximum.
    for (int line = 1; line <= 2; ++line) {
        if (!(g.SevenPointSevenPayoffs(WonAmount, line) > Money()))
            return c.FailPayoff(15, g.BetNames(89), false, 81, 81 + line);
    }
    for (int line = 1; line <= 5; ++line) {
        if (!(g.MidwayPayoffs(WonAmount, line) > Money()))
            return c.FailPayoff(15, g.BetNames(90), false, 84, 84 + line);
    }
    if (!CheckLossesAndWins(c, g.SharpShooterPayoffs, 1, 11, g.BetNames(91), false, 90, 91))
        return false;
    if (!CheckLossesAndWins(c, g.RideTheLinePayoffs, 1, 12, g.BetNames(92), false, 102, 103))
        return false;
    // The limit matters only while the Fire bet is in use; its payoff lines are checked either
    // way.
    if (g.UseFireBet != 0 && g.MaxFireBet < g.MinPlacardPropBet)
        return c.Fail(kTabBets, 18, "", kOkHelpStop, "txtMaxFireBet");
    // The Fire lines are those of 0 to 6 points made.
    if (!CheckLossesAndWins(c, g.FirePayoffs, 0, 7, g.BetNames(93), false, kPayoffScrollMax, 116))
        return false;
    return CheckLossesAndWins(c, g.FieldPayoffs, 1, 21, g.BetNames(49), true, 0, 1);
}

// Compares the largest bet allowed on each of bets 52 to 93 with the smallest proposition bet,
// since a lower maximum would leave no amount to bet. Unlike Fail, it moves no focus, because the
// cause is not one particular control.
bool CheckLargestPropBets(Checker& c) {
    GameState& g = gs();
    for (int bet = 52; bet <= 93; ++bet) {
        const Money most = MaxBetAllowed(0, bet);
        if (most < g.MinPlacardPropBet) {
            c.GoToTab(kTabPayoffs);
            g.MsgText = g.BetNames(bet);
            // Whole amounts are shown plain, others with two decimals: 12 stays 12, while 12.5
            // becomes 12.50.
            const std::string amount =
                most.IsWhole() ? PlainNumber(most) : FormatNumber(most, "0.00");
            c.Show(GetConfigureMessage(19) + amount + ".\r\r" + GetConfigureMessage(20) +
                       g.BetNames(bet),
                   kOkHelpStop);
            return false;
        }
    }
    return true;
}

// Asks once whether to copy at all, then once for each named seat. Every ShowMessage overwrites
// MsgResult, so each answer is read before the next question. A Yes copies all 90 house flags to
// the seat, not just the changed ones, and so replaces the player's own settings.
void AskToCopyWorkingFlags(const WorkingSnapshot& snapshot) {
    GameState& g = gs();
    if (g.PlayerCount <= 0 || snapshot.FirstChange() == 0) return;
    const std::string title = GetConfigureMessage(21);
    ShowMessage(GetConfigureMessage(22), title, kHelpTopic, kYesNoYesDefault);
    if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) return;
    for (int seat = 1; seat <= 8; ++seat) {
        if (g.PlayerNames(seat).empty()) continue;
        g.MsgText = g.PlayerNames(seat);
        ShowMessage(GetConfigureMessage(23), title, kHelpTopic, kYesNoYesDefault);
        if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) continue;
        for (int bet = 1; bet <= 90; ++bet) g.WorksOnComeOut(seat, bet) = g.WorksOnComeOut(0, bet);
    }
}

}  // namespace

// Flags are stored under their bet number, so element 0 stays unused. The range must match the one
// in FirstChange.
void WorkingSnapshot::Take() {
    for (int bet = 1; bet <= 90; ++bet)
        flags[static_cast<std::size_t>(bet)] = gs().WorksOnComeOut(0, bet);
}

int WorkingSnapshot::FirstChange() const {
    for (int bet = 1; bet <= 90; ++bet) {
        if (flags[static_cast<std::size_t>(bet)] != gs().WorksOnComeOut(0, bet)) return bet;
    }
    return 0;
}

// The grid leaves out some bets, so rows and bet numbers drift apart: row 44 is bet 46, row 45 is
// bet 50, row 56 is bet 61 and row 57 is bet 65. Any other row gives 0, which PayoffGridRowName
// turns into an empty name.
int PayoffGridRowBet(int row) {
    if (row >= 1 && row <= 43) return row;
    if (row == 44) return 46;
    if (row >= 45 && row <= 56) return row + 5;
    if (row >= 57 && row <= 80) return row + 8;
    return 0;
}

// Two groups of six bets are named by their number instead of BetNames: row 9 is bet 9, index 2 of
// kNumbers, so "DP/DC 6"; row 19 becomes "Pass/Come 4".
std::string PayoffGridRowName(int row) {
    static const char* const kNumbers[6] = {"4", "5", "6", "8", "9", "10"};
    const int bet = PayoffGridRowBet(row);
    if (bet >= 7 && bet <= 12) return std::string("DP/DC ") + kNumbers[bet - 7];
    if (bet >= 19 && bet <= 24) return std::string("Pass/Come ") + kNumbers[bet - 19];
    return bet > 0 ? gs().BetNames(bet) : std::string();
}

bool ValidateSettings(bool checkPropBets, ConfigureActions& actions, WorkingSnapshot& snapshot) {
    try {
        Checker c(actions);
        if (!CheckDenominations(c) || !CheckLimits(c)) return false;
        if (actions.RollRateChanged() && !actions.ValidateRollRate()) return false;
        // Has to come before CheckPayoffs, so that an amount still open in the editor is checked
        // with the rest.
        actions.CommitPayoffEntry();
        if (!CheckPayoffs(c)) return false;
        if (checkPropBets && !CheckLargestPropBets(c)) return false;
        AskToCopyWorkingFlags(snapshot);
        // Taken after the question, which needs the old flags for its comparison. Whatever the
        // answer, the same change is not asked about again; after a failed check the old snapshot
        // remains and the question is still to come.
        snapshot.Take();
        return true;
    } catch (const std::exception& e) {
        // A fault of the check itself keeps the window where it is.
        RecordError(e, "ValidateSettings");
        return false;
    }
}

}  // namespace kv
