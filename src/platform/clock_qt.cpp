/*
 * One elapsed timer, started with the object, serves both the millisecond readings and the limit
 * on how often throttled callers may run events.
 */
#include "clock_qt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace kv {

QtClockPort::QtClockPort() { timer_.start(); }

std::int64_t QtClockPort::Milliseconds() const { return timer_.elapsed(); }

LocalDateTime QtClockPort::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return LocalDateTime{date.year(),   date.month(),  date.day(), time.hour(),
                         time.minute(), time.second(), time.msec()};
}

void QtClockPort::DoEvents() {
    // Noted before the events run, so a handler that calls the throttled version during this turn
    // is measured from the turn's start.
    lastTurnNs_ = timer_.nsecsElapsed();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtClockPort::DoEventsThrottled() {
    constexpr qint64 kTurnNs = 1'000'000;
    // Until the first turn lastTurnNs_ is -1, so the first call goes through.
    if (lastTurnNs_ >= 0 && timer_.nsecsElapsed() - lastTurnNs_ < kTurnNs) return;
    DoEvents();
}

void QtClockPort::WaitEvents(std::int64_t ms) {
    // Without an application object there is no loop to wait in.
    if (ms <= 0 || QCoreApplication::instance() == nullptr) {
        DoEvents();
        return;
    }
    // A day at most: a timer interval is an int.
    const int interval = static_cast<int>(std::min<std::int64_t>(ms, 86'400'000));
    QEventLoop loop;
    QTimer::singleShot(interval, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace kv
