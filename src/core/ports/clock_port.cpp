/*
 * Reads the steady clock and the local time of day, and builds a paced wait on the steady one.
 * PacedWait works through the ClockPort it is given: it yields, asks whether to stop, then waits a
 * short slice, until the time is used up.
 */
#include "ports/clock_port.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace kv {

std::int64_t ClockPort::Milliseconds() const {
    using namespace std::chrono;
    // Set on the first call, so times count from there.
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

LocalDateTime ClockPort::Now() const {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = std::min(tm.tm_sec, 59);  // a leap second counts as the 59th
    d.millisecond =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return d;
}

double ClockPort::SecondsSinceMidnight() const {
    // One reading gives all the parts, so they belong to the same moment: 01:02:03.5 gives 3723.5.
    const LocalDateTime d = Now();
    return d.hour * 3600.0 + d.minute * 60.0 + d.second + d.millisecond / 1000.0;
}

void ClockPort::WaitEvents(std::int64_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool PacedWait(ClockPort& clock, std::int64_t ms, const std::function<bool()>& stop) {
    // Short slices keep the program responsive; each slice still lets events run.
    constexpr std::int64_t kSlice = 10;
    const std::int64_t start = clock.Milliseconds();
    for (;;) {
        clock.DoEvents();
        if (stop && stop()) return false;
        const std::int64_t left = ms - (clock.Milliseconds() - start);
        if (left <= 0) return true;
        // The last slice is cut to fit: 25 ms waits 10, 10, then 5.
        clock.WaitEvents(std::min(left, kSlice));
    }
}

}  // namespace kv
