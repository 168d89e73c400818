// Dates and times as printouts head them.
#pragma once

#include <string>

#include "runtime/local_date_time.h"

namespace kv {

// The medium date: the day, the month's short name in the system's language and the
// year's last two digits, "17-Dec-26".
std::string MediumDate(const LocalDateTime& when);
// Hours, minutes and seconds of the 24-hour clock, two digits each: "09:05:03".
std::string LongTime24(const LocalDateTime& when);

}  // namespace kv
