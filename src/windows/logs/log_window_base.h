// The shape the two log windows share: a single-instance tool window with a menu that
// keeps its place in four game-state values and an open flag, lays itself out on every
// resize once loaded, stores its place when it is deactivated and closed, and is found
// by name in the window registry.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "ports/window_helpers.h"
#include "ports/window_registry.h"

class QAction;
class QMenu;

namespace kv {

// The game-state values a log window keeps its place in (twips) and its open flag.
struct LogWindowPlace {
    float* left;
    float* top;
    float* width;
    float* height;
    std::int32_t* open;
    bool sizeCounts;  // a change of size alone marks the game changed
};

class LogWindowBase : public QMainWindow, public OpenWindow {
public:
    LogWindowBase(QWidget* owner, const char* name, Follows follows, LogWindowPlace place);
    ~LogWindowBase() override;

    virtual void Form_Resize() = 0;

protected:
    // Places the window at its stored place (or keeps its size on the work area when
    // none is stored) and writes back the place used.
    void PlaceOnLoad();
    // Stores the place (nothing while minimised); true when it moved.
    void Form_Deactivate();
    // Ends the constructor: the window is laid out on resizes from now on.
    void Loaded() { loaded_ = true; }
    bool IsLoaded() const { return loaded_; }

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    LogWindowPlace place_;
    bool loaded_ = false;
    WindowRegistry::Registration registration_;
};

// A child that shows a picture the window keeps.
class PictureView : public QWidget {
public:
    PictureView(QWidget* parent, const QImage& image) : QWidget(parent), image_(image) {}
    // Drawn over the picture on every paint, not kept in it.
    void SetOverlay(std::function<void(QPainter&)> overlay) { overlay_ = std::move(overlay); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& image_;
    std::function<void(QPainter&)> overlay_;
};

// The three Find items of a menu: Find (Ctrl+F), Find next (F3), Find previous (Shift+F3).
void AddFindItems(QMenu* menu, QAction*& find, QAction*& next, QAction*& previous);

// Shows, raises and activates a window.
void BringForward(QWidget& window);

// The one open window of class W, or null.
template <class W>
QPointer<W>& SingleInstance() {
    static QPointer<W> window;
    return window;
}
// Creates the window when it is not open, brings it forward and lays it out.
template <class W>
W* ShowSingleInstance(QWidget* owner) {
    QPointer<W>& window = SingleInstance<W>();
    if (window.isNull()) window = new W(owner);
    BringForward(*window);
    window->Form_Resize();
    return window.data();
}
// The wait pointer on (true) or off.
void WaitPointer(bool on);

}  // namespace kv
