#include "ui/paced_refresh.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "state/game_state.h"

namespace kv {
namespace {

// The stale pictures, in the order they went stale.
std::vector<PacedRefresh*>& StaleList() {
    static std::vector<PacedRefresh*> list;
    return list;
}

void Unlist(PacedRefresh* refresh) {
    std::vector<PacedRefresh*>& list = StaleList();
    list.erase(std::remove(list.begin(), list.end(), refresh), list.end());
}

// One frame: the stale pictures composed and painted. The next frame comes a frame's time
// later, or later still when this one took long (many large windows), so that the rolls
// keep at least three quarters of the time.
void Frame(QTimer& timer) {
    if (StaleList().empty()) {
        timer.stop();
        return;
    }
    QElapsedTimer took;
    took.start();
    PacedRefresh::ComposeAllStale();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const qint64 ms = took.elapsed();
    timer.setInterval(static_cast<int>(std::clamp<qint64>(3 * ms, PacedRefresh::kFrameMs, 1000)));
}

// The frame clock: runs while a picture is stale. It belongs to the application, so it
// goes with it.
QTimer* FrameTimer() {
    static QPointer<QTimer> timer;
    if (timer.isNull() && QCoreApplication::instance() != nullptr) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(PacedRefresh::kFrameMs);
        QTimer* t = timer.data();
        QObject::connect(t, &QTimer::timeout, t, [t] { Frame(*t); });
    }
    return timer.data();
}

}  // namespace

PacedRefresh::PacedRefresh(std::function<void()> compose) : compose_(std::move(compose)) {}

PacedRefresh::~PacedRefresh() {
    if (stale_) Unlist(this);
}

bool PacedRefresh::Deferring() {
    const GameState& g = gs();
    return g.HyperDriveActive != 0 && g.AutoRollActive != 0;
}

void PacedRefresh::Refresh() {
    if (Deferring()) {
        MarkStale();
        return;
    }
    if (stale_) {
        stale_ = false;
        Unlist(this);
    }
    compose_();
}

void PacedRefresh::MarkStale() {
    if (stale_) return;
    QTimer* timer = FrameTimer();
    // Without an event loop no frame comes: the picture is composed at once.
    if (timer == nullptr) {
        compose_();
        return;
    }
    stale_ = true;
    StaleList().push_back(this);
    if (!timer->isActive()) timer->start();
}

void PacedRefresh::ComposeNow() {
    if (!stale_) return;
    stale_ = false;
    Unlist(this);
    compose_();
}

void PacedRefresh::ComposeAllStale() {
    // The pictures that were stale when the frame began; one that goes stale again while
    // they compose waits for the next frame.
    std::vector<PacedRefresh*>& list = StaleList();
    for (std::size_t left = list.size(); left > 0 && !list.empty(); --left)
        list.front()->ComposeNow();
}

}  // namespace kv
