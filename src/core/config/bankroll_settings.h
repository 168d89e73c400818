// The Bankroll page's rules: the figures of the seat shown, the switch that lets its
// bankroll go below zero, the starting rule of new sessions and the ATM.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/money.h"

namespace kv {

// The three figures of a seat as the page shows them, with their colours.
struct BankrollFigures {
    Money invested, current, net;
    std::string investedText, currentText, netText;  // "#,#.00##;-#,#.00##;0.00"
    std::string wonLostCaption;                      // "Won:", "Won/Lost:" or "Lost:"
    std::int32_t investedColour = 0, currentColour = 0, netColour = 0;  // 0x00BBGGRR
};
BankrollFigures FiguresOfSeat(int seat);

// The caption over the net figure in `language`: "Won:" above 0, "Lost:" below 0 and
// "Won/Lost:" at 0, the widest of the three.
std::string WonLostCaption(int language, Money net);

// An amount in the page's label format: "#,#.00##;-#,#.00##;0.00".
std::string BankrollLabelText(Money amount);

// The colour of a value on the windows' second background: blue above 0, black at 0,
// NegativeColor below, when the background is light (brightness 170 or more); the
// contrasting text colour whatever the value on a dark one.
std::int32_t SignColourOnBack2(double value);

// Message 26: a player must be seated first.
void ShowMissingPlayers();

// The user ticked (true) or cleared "Allow negative bankroll" for ConfigurePlayer.
// Returns the state the box must show: a tick without a player is taken back (message
// 26); clearing is refused (message 27 or 28) while the bankroll is below 0 or below the
// money on the table. A refusal calls `putBack` with that state before its message.
bool SetAllowNegativeBankroll(bool ticked, const std::function<void(bool)>& putBack = {});

// An ATM transaction of AtmAmount for ConfigurePlayer: index 0 withdraws into the
// bankroll, 1 deposits out of it; then the status boxes are drawn again. Without a
// player, message 26.
void AtmFromPage(int index);

}  // namespace kv
