// The commands of the table window's Action menu and its keys that act on the selected
// player's bets and on the centre layout: buying, calling ON and OFF and removing one bet
// or all of them, the key-in and amounts switches, the centre prop-bet layouts and
// passing the dice. The window calls them and then composes the table and gives the
// focus back (see each command's result).
#pragma once

namespace kv {

// The bet commands that act on one bet.
enum class BetCommand { Buy, CallOn, CallOff, Remove };

// The click mode a bet command arms (1 call ON, 2 call OFF, 3 buy, 4 remove).
int ClickModeOf(BetCommand command);

// Commits a typed key-in amount while the key-in box is shown. False when the bet rules
// refused it (a message left in MsgText): the command then ends.
bool CommitKeyIn();

// Buy, Call ON, Call OFF or Remove for the selected player. In key-in mode it acts on the
// bet in the key-in box; while the command's own key (F5, F6, F7, Delete) is held it acts
// on `spotUnderMouse`; otherwise it arms the click mode that the next click on a bet
// completes. True when the table is to be composed again (and the key-in box refocused):
// false when an interlock answered, a keyed-in amount was refused or the key was held
// over a spot where the command has nothing to act on.
bool RunBetCommand(BetCommand command, int spotUnderMouse);

// Calls every bet of the seat ON (or OFF) that can be called: a bet called the other way
// returns to its normal working state. Line and come bets and the special multi-roll
// bets are left as they are, without a message.
void CallAllBetsOf(int seat, bool on);
// The menu command: the interlocks, the key-in commit, then CallAllBetsOf for the
// selected player and the table composed. False when it did not act.
bool CallAllBets(bool on);

// Removes every bet 1 to 93 of the selected player that the rules let go, quietly, and
// composes the table. False when an interlock answered.
bool RemoveAllBets();

// The centre prop-bet layout after `layout`: 1, 2, 3, 4 with the special prop bets,
// 1, 2 without them.
int NextPropBetsLayout(int layout, bool specialPropBets);
// The bet the key-in box moves to when the centre shows `layout`, from `bet`.
int KeyInBetForPropLayout(int layout, int bet, bool big68);
// Display center prop bets: the next layout, the key-in box following, the table drawn.
void DisplayNextPropBets();

// Key-in bet amounts: what the command did.
enum class KeyInSwitch {
    NoPlayers,  // nobody seated: explained, nothing changed
    Refused,    // the keyed-in amount was refused: the box stays (and gets the focus)
    Shown,      // key-in mode on: the box gets the focus
    Hidden,     // key-in mode off: the table gets the focus
};
KeyInSwitch ToggleKeyInMode();

// Display bets as numbers: false when a keyed-in amount was refused.
bool ToggleBetAmountsDisplay();

// Pass the dice: the interlocks, the stopped table, then the user passes the dice.
void PassDiceCommand();

// The interlocks of the commands that roll or pass the dice: asks to stop Hyper-Drive,
// Auto-Roll or the scripts, whichever runs first. True when the command may go on.
bool MayRollNow();

// Opening a menu takes a pending click mode off the table.
void CancelClickMode();

}  // namespace kv
