/*
 * Carries out the table commands on the shared game state and asks for redrawing through hooks. A
 * bet command first passes the interlocks, and most commands then commit a typed key-in amount
 * before they change anything, so that a refused amount stops them early. One-bet commands end in
 * ActOnBet, whether the bet came from the key-in box or from the spot under a held key; otherwise
 * they leave a click mode behind for the next click. Commands that return false expect the caller
 * not to go on.
 */
#include "table/table_commands.h"

#include <string>
#include <utility>

#include "ports/ports.h"
#include "roll/bankroll_limit.h"
#include "roll/roll_services.h"
#include "roll/stop_questions.h"
#include "rules/bet_operations.h"
#include "rules/working_bets.h"
#include "runtime/text_convert.h"
#include "state/dice_passing.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "table/table_mouse.h"

namespace kv {

namespace {

bool KeyInShown() { return gs().MainWindow.EnterBetVisible != 0; }

// The box's tag holds its bet number as text; numbers above the bets stand for rail stacks.
int KeyInBet() { return static_cast<int>(Val(gs().MainWindow.EnterBetTag)); }

Money AmountOf(int seat, int row) {
    // A seat or row out of range counts as no money, so callers need not test before asking.
    if (!ValidSeat(seat) || row < 0 || row >= kBetRows) return Money();
    return std::as_const(gs()).BetAmount(seat, row);
}

// Bets may change while Auto-Roll runs, so the bet commands ask only about Hyper-Drive
// and the scripts.
bool BetChecksStop() { return AskStopIfRunning(kCheckHyperDrive | kCheckAutoBet); }

Key OwnKey(BetCommand command) {
    switch (command) {
        case BetCommand::Buy:
            return Key::F5;
        case BetCommand::CallOn:
            return Key::F6;
        case BetCommand::CallOff:
            return Key::F7;
        case BetCommand::Remove:
            return Key::Delete;
    }
    return Key::Delete;
}

void ActOnBet(BetCommand command, int seat, int bet) {
    switch (command) {
        case BetCommand::Buy:
            BuyPlaceBet(seat, bet);
            break;
        case BetCommand::CallOn:
            CallBetOnOff(seat, bet, kToolCallOn);
            break;
        case BetCommand::CallOff:
            CallBetOnOff(seat, bet, kToolCallOff);
            break;
        case BetCommand::Remove:
            RemoveBet(seat, bet);
            break;
    }
}

// The bet that the spot under the mouse stands for when the command's key is held, or 0
// where the command has nothing to act on.
int HeldKeyBet(BetCommand command, int seat, int spot) {
    switch (command) {
        case BetCommand::Buy:
            if (spot <= 0 || spot > 200) return 0;
            // With no money on 47, the spot stands for bet 46 instead.
            if (spot == 47 && AmountOf(seat, 47).IsZero()) return 46;
            return SpotRow(seat, spot);
        case BetCommand::Remove:
            if (spot <= 0 || (spot > 93 && !(spot >= 101 && spot <= 104))) return 0;
            // The spot is first translated for taking down, then turned into the seat's row; Buy
            // and the calls go to SpotRow directly.
            return SpotRow(seat, TakeDownSpot(seat, spot));
        case BetCommand::CallOn:
        case BetCommand::CallOff:
            // No range test here: whatever row SpotRow gives is used, and 0 ends the command in
            // RunBetCommand.
            return SpotRow(seat, spot);
    }
    return 0;
}

// NotifyFlags set for the life of the object and put back afterwards.
class QuietNotices {
public:
    QuietNotices() : saved_(gs().NotifyFlags) { gs().NotifyFlags = 0; }
    // Restoring in the destructor also covers a removal that throws. Copying is deleted because a
    // copy would put the flags back a second time.
    ~QuietNotices() { gs().NotifyFlags = saved_; }
    QuietNotices(const QuietNotices&) = delete;
    QuietNotices& operator=(const QuietNotices&) = delete;

private:
    std::int32_t saved_;
};

void ComposeTable() { CallHook(hooks().ShowTable); }

// The line and come bets, which Call all bets ON and OFF leave as they are (the special
// multi-roll bets, which a single call refuses, are called with the rest).
bool IsLineOrComeBet(int bet) {
    return (bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24) || bet == 43 || bet == 45 ||
           bet == 46 || bet == 48;
}

}  // namespace

int ClickModeOf(BetCommand command) {
    switch (command) {
        case BetCommand::CallOn:
            return 1;
        case BetCommand::CallOff:
            return 2;
        case BetCommand::Buy:
            return 3;
        case BetCommand::Remove:
            return 4;
    }
    return 0;
}

bool CommitKeyIn() {
    GameState& g = gs();
    if (!KeyInShown()) return true;
    ApplyKeyedInBet();
    // The outcome is read from MsgText: an empty text means the amount was accepted.
    return g.MsgText.empty();
}

bool RunBetCommand(BetCommand command, int spotUnderMouse) {
    GameState& g = gs();
    if (BetChecksStop()) return false;
    const int seat = g.SelectedPlayer;
    if (KeyInShown()) {
        // A mode armed earlier is dropped before the commit, so it is gone even when the amount is
        // refused.
        g.TableClickMode = 0;
        // Remove skips the commit, so a typed amount is not placed on a bet that is about to be
        // taken down.
        if (command != BetCommand::Remove && !CommitKeyIn()) return false;
        ActOnBet(command, seat, KeyInBet());
        if (command == BetCommand::Remove) CallHook(rollServices().PositionBetEntryBox);
    } else if (ports().Input().KeyDown(OwnKey(command))) {
        g.TableClickMode = 0;
        const int bet = HeldKeyBet(command, seat, spotUnderMouse);
        // The click mode is already off here, but the table is not composed again.
        if (bet == 0) return false;
        ActOnBet(command, seat, bet);
    } else {
        g.TableClickMode = ClickModeOf(command);
    }
    ComposeTable();
    return true;
}

void CallAllBetsOf(int seat, bool on) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return;
    // In BetWorkingState 2 means called ON and -1 called OFF.
    const int called = on ? 2 : -1;
    const int opposite = on ? -1 : 2;
    for (int bet = 1; bet <= 93; ++bet) {
        if (std::as_const(g).BetAmount(seat, bet).IsZero() || IsLineOrComeBet(bet)) continue;
        // Calling ON a bet that stands at -1 restores its normal state instead of storing 2; a
        // second call ON then stores 2. A bet already called the same way just keeps its value.
        if (g.BetWorkingState(seat, bet) == opposite) {
            RestoreBetWorking(seat, bet);
        } else {
            g.BetWorkingState(seat, bet) = called;
        }
    }
}

bool CallAllBets(bool on) {
    GameState& g = gs();
    // The order matters: a declined stop question leaves the typed amount uncommitted, and a
    // committed bet is already on the table when the bets are called.
    if (BetChecksStop() || !CommitKeyIn()) return false;
    CallAllBetsOf(g.SelectedPlayer, on);
    ComposeTable();
    g.GameChanged = -1;
    return true;
}

bool RemoveAllBets() {
    GameState& g = gs();
    if (BetChecksStop()) return false;
    {
        // The inner block ends before the table is composed, so the notices are back by the time
        // the hook runs.
        QuietNotices quiet;
        // Rows without money are passed to RemoveBet as well.
        for (int bet = 1; bet <= 93; ++bet) RemoveBet(g.SelectedPlayer, bet);
    }
    ComposeTable();
    g.GameChanged = -1;
    return true;
}

int NextPropBetsLayout(int layout, bool specialPropBets) {
    const int next = layout + 1;
    // Layout 2 goes to 3 with the special prop bets and back to 1 without them; a layout below 0
    // also comes back to 1.
    if (next > 4 || (next > 2 && !specialPropBets) || next < 1) return 1;
    return next;
}

// Moves the key-in box off a bet that the new layout does not show; any other bet is returned
// unchanged. Going round from bet 55, layout 2 gives 64, layout 3 gives 86, layout 4 gives 91 and
// layout 1 gives 61, so a full round need not return to the first bet.
int KeyInBetForPropLayout(int layout, int bet, bool big68) {
    switch (layout) {
        case 1:
            if (bet == 91) return 61;
            if (bet == 92) return 63;
            break;
        case 2:
            // The centre bets of the other layouts, and everything from 84 up but Midway
            // (a rail stack's row too).
            if ((bet >= 52 && bet <= 61) || bet == 63 || (bet >= 84 && bet != 90)) return 64;
            break;
        case 3:
            if ((bet >= 64 && bet <= 89) || (bet == 90 && big68)) return 86;
            break;
        case 4:
            if (bet >= 84 && bet <= 86) return 91;
            if (bet >= 87 && bet <= 89) return 92;
            break;
        default:
            break;
    }
    return bet;
}

void DisplayNextPropBets() {
    GameState& g = gs();
    // Stored first, because the bet for the key-in box is chosen for the new layout.
    g.PropBetsLayout = NextPropBetsLayout(g.PropBetsLayout, g.UseSpecialPropBets != 0);
    const int bet = KeyInBet();
    const int follows = KeyInBetForPropLayout(g.PropBetsLayout, bet, g.UseBig68 != 0);
    // The tag follows even while the box is hidden, so it fits the layout when the box is shown
    // again.
    if (follows != bet) g.MainWindow.EnterBetTag = std::to_string(follows);
    CallHook(hooks().DrawTable);
    g.GameChanged = -1;
}

KeyInSwitch ToggleKeyInMode() {
    GameState& g = gs();
    if (g.PlayerCount <= 0) {
        // OK, stop icon
        ShowMessage(
            "Unable to use this feature at this time because there are no players at the table.",
            "Key-in Bet Amounts", 540, MsgFlags::OK | MsgFlags::IconStop);
        return KeyInSwitch::NoPlayers;
    }
    // Committed before the switch, so hiding the box cannot lose a typed amount; a refusal leaves
    // both flags untouched.
    if (!CommitKeyIn()) return KeyInSwitch::Refused;
    // The menu mark decides the direction, and the box's visibility is set from it, which keeps
    // the two in step.
    const bool show = g.MainWindow.mnuKeyInBetAmounts == 0;
    g.MainWindow.mnuKeyInBetAmounts = show ? -1 : 0;
    g.MainWindow.EnterBetVisible = show ? -1 : 0;
    g.GameChanged = -1;
    return show ? KeyInSwitch::Shown : KeyInSwitch::Hidden;
}

bool ToggleBetAmountsDisplay() {
    GameState& g = gs();
    if (!CommitKeyIn()) return false;
    g.MainWindow.mnuDisplayBetAmounts = g.MainWindow.mnuDisplayBetAmounts == 0 ? -1 : 0;
    ComposeTable();
    g.GameChanged = -1;
    return true;
}

bool MayRollNow() { return !AskStopIfRunning(kCheckAll); }

void PassDiceCommand() {
    GameState& g = gs();
    if (!MayRollNow()) return;
    // StoppedByPlayer holds the seat that stopped the table, 0 for none. While it is set, the
    // limit is handled for that seat and the dice stay where they are.
    if (g.StoppedByPlayer != 0) {
        BankrollLimitReached(g.StoppedByPlayer);
        return;
    }
    PassTheDice(1);
    // Drawn after the pass, since the shooter may have changed.
    CallHook(rollServices().DrawDiceAtShooter);
}

void CancelClickMode() {
    // Composed even when no mode was pending.
    gs().TableClickMode = 0;
    ComposeTable();
}

}  // namespace kv
