// The bankroll limit: no seat's bankroll may go beyond 9,999,999 either way. Breaking it
// stops the table until a new session.
#pragma once

#include "runtime/money.h"

namespace kv {

// 9,999,999 in ten-thousandths; exactly this much (or its negative) is still allowed.
inline constexpr Money kBankrollLimit = Money::FromRaw(99'999'990'000);

// The first seat 1 to 8 whose bankroll lies beyond the limit, or 0.
int FirstSeatBeyondLimit();

// Stops the table for the seat that broke the limit and tells the user: under
// Hyper-Drive through StopReason, otherwise with a message (and, the first time the
// maximum is broken, the chip shower and the win sound). Stops continuous rolling.
void BankrollLimitReached(int player);

}  // namespace kv
