// The clock and the event loop on Qt.
#pragma once

#include <QElapsedTimer>

#include "ports/clock_port.h"

namespace kv {

class QtClockPort : public ClockPort {
public:
    QtClockPort();
    std::int64_t Milliseconds() const override;
    LocalDateTime Now() const override;
    // Lets pending events run once.
    void DoEvents() override;
    // Lets pending events run when no turn of the event loop ran in the last millisecond.
    void DoEventsThrottled() override;
    // Runs the event loop for `ms` milliseconds.
    void WaitEvents(std::int64_t ms) override;

private:
    QElapsedTimer timer_;
    qint64 lastTurnNs_ = -1;  // timer_'s reading at the last turn of the event loop
};

}  // namespace kv
