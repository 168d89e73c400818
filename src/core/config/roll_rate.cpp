/*
 * Converts between a typed roll rate in one of six units and the single stored form, rolls per
 * hour. RollRateText goes from stored to shown and ReadRollRate the other way; both divide the
 * factor for intervals and scale by it for rates, so the two must change together.
 */
#include "config/roll_rate.h"

#include <cmath>

#include "config/configure_messages.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"

namespace kv {
namespace {

constexpr double kLowestRate = 0.0001;
constexpr double kHighestRate = 36000000.0;

}  // namespace

// The order matters: IsIntervalUnit splits the list by index, so the three rates must stay before
// the three intervals.
const std::array<RollRateUnit, kRollRateUnits>& RollRateUnits() {
    static const std::array<RollRateUnit, kRollRateUnits> units{{
        {"Roll / hr", 1, 36000000.0, "36,000,000."},
        {"Roll / min", 60, 600000.0, "600,000."},
        {"Roll / sec", 3600, 10000.0, "10,000."},
        {"Hrs / roll", 1, 10000.0, "10,000."},
        {"Mins / roll", 60, 600000.0, "600,000."},
        {"Secs / roll", 3600, 36000000.0, "36,000,000."},
    }};
    return units;
}

bool IsIntervalUnit(int unit) { return unit >= 3; }

std::string RollRateText(Money rollsPerHour, int unit, int factor) {
    if (rollsPerHour.Raw() <= 0 || unit < 0 || unit >= kRollRateUnits || factor <= 0) return "";
    const double rate = rollsPerHour.ToDouble();
    const double shown = IsIntervalUnit(unit) ? factor / rate : rate / factor;
    Money value;
    if (!Money::TryFromDouble(shown, value)) return "";
    const std::string text = PlainNumber(value);
    // A small positive rate that rounds to 0 still has to look different from no rate.
    return text == "0" ? "<.0001" : text;
}

RollRateResult ReadRollRate(const std::string& text, int unit, int factor) {
    RollRateResult result;
    if (unit < 0 || unit >= kRollRateUnits || factor <= 0) return result;
    double x = 0;
    try {
        x = Val(text);
    } catch (const RunTimeError&) {
        result.check = RollRateCheck::BeyondLimit;  // a number beyond any range
        return result;
    }
    // Written as a negation so that a NaN is refused along with 0 and negatives.
    if (!(x > 0)) return result;
    if (x > RollRateUnits()[static_cast<std::size_t>(unit)].largest) {
        result.check = RollRateCheck::BeyondLimit;
        return result;
    }
    // 2 rolls a minute give 2 x 60 = 120 an hour; 30 seconds a roll give 3600 / 30 = 120 as well.
    const double rate = IsIntervalUnit(unit) ? factor / x : x * factor;
    if (!(rate >= kLowestRate) || rate > kHighestRate) {
        result.check = RollRateCheck::BeyondLimit;
        return result;
    }
    Money stored;
    if (!Money::TryFromDouble(rate, stored)) {
        result.check = RollRateCheck::BeyondLimit;
        return result;
    }
    // Keeps an accepted rate from being stored as 0, which RollRateText shows as an empty box.
    if (stored.Raw() == 0) stored = Money::FromRaw(1);
    result.check = RollRateCheck::Stored;
    result.rollsPerHour = stored;
    return result;
}

bool RollRateShowsBelowLimit(const std::string& text) { return !text.empty() && text[0] == '<'; }

}  // namespace kv
