// The clock and the event loop: the millisecond clock for pacing and calibration,
// the time of day, and the yield that lets pending events run.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/local_date_time.h"

namespace kv {

class ClockPort {
public:
    virtual ~ClockPort() = default;

    // Milliseconds on a steady clock from an arbitrary start (the program's start);
    // never goes back.
    virtual std::int64_t Milliseconds() const;
    // The local date and time now.
    virtual LocalDateTime Now() const;
    // Seconds since midnight, local time, with the fraction.
    double SecondsSinceMidnight() const;

    // Lets pending events run once and returns.
    virtual void DoEvents() {}
    // The yield of a loop that yields at every pass (Hyper-Drive after each roll): lets
    // pending events run, but a port may skip the turn when the last one ran moments ago
    // (less than a millisecond), which costs more than a roll.
    virtual void DoEventsThrottled() { DoEvents(); }
    // Handles events for up to `ms` milliseconds (sleeping while none come); returns
    // sooner when there is nothing to wait for.
    virtual void WaitEvents(std::int64_t ms);
};

// Waits `ms` milliseconds on the clock while the event loop keeps running. Stops early
// when `stop` (checked between yields) returns true. Returns true when the whole time
// passed, false when stopped.
bool PacedWait(ClockPort& clock, std::int64_t ms, const std::function<bool()>& stop = {});

}  // namespace kv
