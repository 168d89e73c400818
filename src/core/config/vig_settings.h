// The vig settings of Lay and Buy bets and the money each seat has on the table.
// Vig already charged is money on the table, so a change of rate, rounding or
// up-front charge can leave a seat unable to cover its bets; such a change is refused
// with the window's message 31 and everything is put back as it stood before it.
#pragma once

#include <string>

#include "runtime/money.h"

namespace kv {

enum class VigKind { Lay, Buy };

// TotalOnTable of the seat: its bets 1 to 93, plus the Lay vig of bets 1 to 6 when Lay
// vig is charged up front and the Buy vig of bets 37 to 42 when Buy vig is.
void TotalUpBets(int seat);

// A new rate (a fraction: 0.05 is 5 %). Recomputes every seat's vig and totals; true
// when every seat can afford it. A refused change shows message 31 and restores the
// rate, every seat's vig and TotalOnTable from before it.
bool ChangeVigRate(VigKind kind, Money rate);
// The rate a rate box's text stands for: its number of percent divided by 100 (0 when
// it is not a number or out of range).
Money VigRateFromPercentText(const std::string& text);
// A new rounding (0 normally, 1 down, 2 up); as ChangeVigRate.
bool ChangeVigRounding(VigKind kind, int rounding);
// Charging up front (true) or from winning bets only; as ChangeVigRate.
bool ChangeVigUpFront(VigKind kind, bool upFront);

// True when the seat's bankroll less TotalOnTable is below 0 and the seat may not go
// negative.
bool SeatShortOfBankroll(int seat);

}  // namespace kv
