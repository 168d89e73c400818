// The shared base of the statistics windows: several instances of a kind open at once,
// each numbered by the lowest free FormNum; the saved place of the kind, cascading,
// deactivation and closing; New and Help; showing owned by the table window while Ctrl
// is held; refresh and reload as the kind says. It also carries the content-size model: the
// drawn area ViewWidth by ViewHeight, which follows the window's inner size plus the
// scroll offsets unless a command relays the window out (LayoutPending) or Ctrl is held
// while resizing; the scroll bars then move over it.
#pragma once

#include <QImage>
#include <QMainWindow>

#include <cstdint>
#include <functional>

#include "ports/window_registry.h"
#include "state/game_state.h"
#include "state/stat_window_kinds.h"
#include "ui/paced_refresh.h"

class QAction;
class QScrollBar;

namespace kv {

// A window's drawing surface: the client area under the menu bar, showing a stored
// image (what the window printed on itself) under its controls.
class StatsSurface : public QWidget {
    Q_OBJECT
public:
    explicit StatsSurface(QWidget* parent);
    QImage image;
    std::function<void(QPainter&)> paintOver;  // drawn after the image (frames)
signals:
    void resized();
    void mouseMoved(int x, int y, Qt::MouseButtons buttons);
    void mousePressed(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class StatsWindow;
// The usual way a kind creates its window: construct it, then run its first load.
template <class W>
StatsWindow* CreateLoaded(QWidget* owner) {
    auto* window = new W(owner);
    window->Form_Load();
    return window;
}

class StatsWindow : public QMainWindow, public OpenWindow {
    Q_OBJECT
public:
    // What the base needs of a kind of window: what the game state keeps of it (its
    // name, count of open windows, saved place, the mark to open it again), what it
    // follows (the refresh after a roll, the reload), and its help topic.
    struct Kind {
        const StatWindowKeep& keep;
        Follows follows;
        int helpTopic;
        std::function<StatsWindow*(QWidget* owner)> create;
    };

    ~StatsWindow() override;

    const Kind& WindowKind() const { return kind_; }
    // The instance number, 1 or more; 0 until the first load has run.
    int FormNum = 0;
    bool LayoutPending = true;
    int ViewWidth = 0;
    int ViewHeight = 0;

    StatsSurface* Surface() const { return surface_; }
    QScrollBar* hsb = nullptr;
    QScrollBar* vsb = nullptr;

    // The inner size of the window (under the menu bar), pixels.
    int ClientWidth() const;
    int ClientHeight() const;

    // Stores the place and the window's choices into the kind's saved set.
    void Form_Deactivate();
    // Deactivates this window, then opens another of its kind (owned with Ctrl held).
    void NewCommand();
    void HelpCommand();
    // A player moved from seat a to seat b (or back): the window's chosen seats follow.
    virtual void ExchangeSeats(int /*a*/, int /*b*/) {}

    // OpenWindow: after a roll the window shows the new state (ShowNewState) at once, or
    // while Hyper-Drive rolls at the screen's next frame.
    void RefreshWindow() override { refresh_.Refresh(); }
    void ComposeWindow() override { refresh_.ComposeNow(); }

    // The table window's menu command of a kind: a new window when none is open or
    // Shift is held, else every open one restored and brought forward; owned by the
    // table window while Ctrl is held.
    static void MenuCommand(const Kind& kind);
    // Creates a window of the kind and shows it (owned by the table window when asked).
    static StatsWindow* OpenNew(const Kind& kind, bool owned);
    // Shows a window, owned by the table window (kept above it) when asked.
    static void ShowWindow(StatsWindow* window, bool owned);

protected:
    StatsWindow(const Kind& kind, QWidget* owner);

    // The menu bar's "&New", "&Print" and "&Help" items, New and Help wired to the base's
    // commands and Print to `print`.
    struct StandardMenus {
        QAction *newWindow, *print, *help;
    };
    StandardMenus AddStandardMenus(const std::function<void()>& print);

    // The first load: count, FormNum, cascade and place on the screen.
    void NumberAndPlace();
    // The caption, with " FormNum" after it from the second window on.
    void SetNumberedCaption(const std::string& caption);

    // The window's own choices into the saved set (second half of the deactivation).
    virtual void SaveSettings() = 0;
    // Lowers the kind's count of open windows as this one closes; true when it was the
    // last window of its kind (none is left open).
    virtual bool CountDownOnClose(std::int32_t& count);
    // The last window of the kind closed.
    virtual void LastWindowClosed() {}
    // The layout; runs on every resize.
    virtual void Form_Resize() = 0;
    // A scroll bar moved.
    virtual void Scrolled() = 0;
    // The window's contents for the game's state now: what a refresh after a roll draws.
    virtual void ShowNewState() = 0;
    PacedRefresh& Pacing() { return refresh_; }

    // The first steps of a sizing pass: false (nothing to lay out) while minimised,
    // which sets LayoutPending, or hidden.
    bool SizingAllowed();
    // The drawn area follows the inner size plus the scroll offsets, unless LayoutPending
    // is set or Ctrl is held.
    void FollowClientSize();
    // Shows the scroll bars the drawn area needs and stands them at the edges.
    void ArrangeScrollBars();
    // Restores the saved view: a size below 1 or above 32,767 takes the inner size, a
    // scroll value outside its bar's range 0. Returns the corrected values.
    struct SavedView {
        int width, height, hScroll, vScroll;
    };
    SavedView RestoreView(SavedView saved);
    // RestoreView of a kind's saved view, which takes the corrected values.
    void RestoreSavedView(std::int32_t& width, std::int32_t& height, std::int32_t& hScroll,
                          std::int32_t& vScroll);

    // The largest size from `start` down by `step` to `lowest` at which fits(size) holds;
    // `lowest` when none does.
    static double FitFontSize(double start, double step, double lowest,
                              const std::function<bool(double)>& fits);

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const Kind& kind_;
    StatsSurface* surface_;
    WindowRegistry::Registration registration_;
    PacedRefresh refresh_{[this] { ShowNewState(); }};
    bool closing_ = false;
};

}  // namespace kv
