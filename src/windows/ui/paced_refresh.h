// The refresh of a window after each roll, paced to the screen while Hyper-Drive runs.
//
// Outside Hyper-Drive a refresh composes the window's picture at once. While Hyper-Drive
// rolls, a refresh only marks the picture stale (what must be kept roll by roll the window
// keeps itself before asking), and every stale window composes its picture together at
// the next frame, at most about 60 times a second, in the event loop's turn between two
// rolls. ComposeNow composes a stale picture at once: the run's stop and every message box
// ask it of all open windows (WindowRegistry::ComposeAll), so that what the user then sees
// is exactly what a refresh after every roll would have left.
#pragma once

#include <functional>

namespace kv {

class PacedRefresh {
public:
    explicit PacedRefresh(std::function<void()> compose);
    ~PacedRefresh();
    PacedRefresh(const PacedRefresh&) = delete;
    PacedRefresh& operator=(const PacedRefresh&) = delete;

    // Whether refreshes wait for the next frame now: Hyper-Drive rolls.
    static bool Deferring();
    // The refresh after a roll: composes at once, or while Hyper-Drive runs marks the
    // picture stale.
    void Refresh();
    // Marks the picture stale; it is composed at the next frame.
    void MarkStale();
    // Composes the picture now when it is stale.
    void ComposeNow();
    bool Stale() const { return stale_; }
    // Composes every stale picture now (what the next frame does).
    static void ComposeAllStale();
    // Milliseconds between two frames.
    static constexpr int kFrameMs = 16;

private:
    std::function<void()> compose_;
    bool stale_ = false;
};

}  // namespace kv
