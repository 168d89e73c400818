// The configuration window's own numbered messages, and the small texts its pages
// share: the list of table-unit multiples, the Yes/No item texts.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/money.h"

namespace kv {

// Message `number` of the configuration window in the current language. Messages 26
// to 30, 33, 37, 38, 40 and 42 also set MsgTitle; 14 to 17, 19, 23, 25, 30 and 42 insert
// MsgText; 27 and 28 insert the name of ConfigurePlayer, 40 the generator in use. An
// unknown number, or a language outside the six, gives "" and leaves MsgTitle alone.
std::string GetConfigureMessage(int number);

// One, two and three times the table unit as plain numbers: "0.25,  0.5,  0.75 ...".
std::string UnitMultipleList();

// True when `amount` is a whole multiple of `unit` (exactly, on the stored amounts);
// false for a unit of 0.
bool IsWholeMultiple(Money amount, Money unit);

// The text of a Yes/No list item: the bet's name, " - " and Yes or No.
std::string YesNoItemText(int bet, bool yes);

}  // namespace kv
