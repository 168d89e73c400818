// The simulated roll rate (RollsPerHour, rolls to one hour of play) in the six units of
// the roll-rate list: three rates (rolls per hour, minute, second) and three intervals
// (hours, minutes, seconds per roll), each with the largest value it accepts, so that a
// stored rate lies between 0.0001 and 36,000,000 rolls per hour.
#pragma once

#include <array>
#include <string>

#include "runtime/money.h"

namespace kv {

struct RollRateUnit {
    const char* text;       // the English item text
    int factor;             // such units in one hour (the item's data)
    double largest;         // the largest value accepted in this unit
    const char* limitText;  // "36,000,000." and so on
};
inline constexpr int kRollRateUnits = 6;
const std::array<RollRateUnit, kRollRateUnits>& RollRateUnits();
bool IsIntervalUnit(int unit);

// The stored rate as the box shows it in a unit with `factor`: a plain number of at most
// four decimals, "<.0001" when it rounds to 0, and "" for a rate of 0 or less (which
// nothing divides by: the box then counts as typed, so that the next check asks).
std::string RollRateText(Money rollsPerHour, int unit, int factor);

enum class RollRateCheck { Stored, NotPositive, BeyondLimit };
struct RollRateResult {
    RollRateCheck check = RollRateCheck::NotPositive;
    Money rollsPerHour;  // the rate to store when check is Stored
};
// Reads the number at the start of `text` in `unit` (factor from the list) and gives the
// rate to store: not positive (an empty box, ".", no number), beyond the unit's limit, or
// a rate outside 0.0001 to 36,000,000 (a pasted value with more decimals) are refused.
RollRateResult ReadRollRate(const std::string& text, int unit, int factor);

// The text of the key filter's first step: a box showing "<.0001" is emptied before a key.
bool RollRateShowsBelowLimit(const std::string& text);

}  // namespace kv
