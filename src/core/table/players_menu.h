// The Players menu of the main window: seating, cashing out, moving and renaming the
// selected player, and where and how large the players' status boxes are. The window
// binds its items to these commands and shows their check marks from the game state.
#pragma once

#include <functional>
#include <string>

#include "runtime/money.h"

namespace kv {

// Which items the menu offers when it opens.
struct PlayersMenuItems {
    bool add = false;     // "&Add (buy-in)": a seat is free
    bool others = false;  // Remove, Move and Rename: somebody is seated
};

// Opening the menu: when Hyper-Drive, Auto-Roll or a script run is going on, asks to
// stop it and returns false (the menu then closes whatever the answer). Otherwise
// gives the items to enable, commits a typed key-in amount and returns true.
bool PlayersMenuOpening(PlayersMenuItems& items);

// "&Add (buy-in)": explains that a click on an open rail position seats a player.
void PlayerAddCommand();
// "&Move": arms the table so that the next click on a seat moves the selected player.
void PlayerMoveCommand();
// "Re&name": asks the selected player's new name until it is free and no word of the
// scripts, then offers to rename the player's sessions log.
void PlayerRenameCommand();
// "&Remove (cash-out)": asks, naming the contract bets that are abandoned, offers to
// save the player's script, logs the cash-out and clears the seat.
void PlayerRemoveCommand();

// The contract bets of a seat that cannot be taken down: Come bets on a number, and the
// Pass Line while a point is on.
struct AbandonedBets {
    int comeBets = 0;  // Come bets on numbers that stand with their contract
    Money passLine;    // the Pass Line amount when it is abandoned, else 0
    Money total;       // everything abandoned
};
AbandonedBets AbandonedBetsOf(int seat);
// The cash-out question for the seat's player.
std::string CashOutQuestion(int seat, const AbandonedBets& abandoned);
// The events-log line of the seat's cash-out: what the player takes and the net result.
std::string CashOutLogLine(int seat, const AbandonedBets& abandoned);

// A status-box placement item 0 to 4 (top, bottom, left, right, near the players): the
// others lose their check mark and this one toggles; checked, the boxes are arranged
// by it; unchecked, they stay where they are (free placement). Other indexes do nothing.
void StatusViewClick(int index);

// ---- SEAMS of the windows that answer these questions. Empty routines answer as noted.
struct PlayersMenuSeams {
    // The save prompt of a seat's auto-bet script: leaves 2 in MsgResult for Cancel.
    // Until the script files are built it finds nothing to save (MsgResult 1).
    std::function<void(int seat)> AskSaveAutoBetScript;
    // The file dialog that renames the selected player's sessions log. Until the
    // window installs it, the log keeps its name.
    std::function<void()> RenameSessionsLog;
};
PlayersMenuSeams& playersMenuSeams();

}  // namespace kv
