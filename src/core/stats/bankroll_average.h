// Averages of a seat's bankroll history.
#pragma once

#include "runtime/money.h"

namespace kv {

// With Rolls above 0 and RingIndex not 0: the average of the seat's BRHistory over the
// last Rolls slots (at most 525) walking back from RingIndex, wrapping from slot 1 to
// slot 1050 only once the session has 526 rolls. Otherwise the seat's all-rolls average
// BankrollSum / (session rolls + 1), or BankrollSum before its first roll. Raises for a
// seat or slot outside the tables.
Money BankrollMovingAverage(int Player, int RingIndex, int Rolls);

}  // namespace kv
