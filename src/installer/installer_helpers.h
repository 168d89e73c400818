// Small helpers of the installer's windows: centring, 3-D borders and frames, the
// pointer that follows the default button, and keys seen by the window first.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class QKeyEvent;
class QPainter;
class QWidget;

namespace kvi {

// The screen's work area in pixels (the desktop less its panels).
QRect WorkArea();

// Centres the window in the work area, keeping its size; a minimized or maximized
// window stays where it is.
void CenterFormOnScreen(QWidget& window);

// The raised one-pixel border along the inner edge of a window of this inner size.
void DrawWindowBorder(QPainter& painter, int innerWidth, int innerHeight);

// Depth rings just outside the rectangle: white bottom and right, grey top and left,
// so the rectangle looks sunk into the window. Nothing for a depth below 1.
void DrawInsetFrame(QPainter& painter, int depth, int left, int width, int top, int height);

// When SnapMouse is set, moves the mouse pointer onto the centre of the widget.
void SnapMouseTo(const QWidget* widget);

// Lets a window see every key before its controls: key presses of the window and of
// every control in it go to the handler first, which returns true to take the key.
class KeyPreview : public QObject {
public:
    using Handler = std::function<bool(QKeyEvent&)>;
    KeyPreview(QWidget& window, Handler handler);
    // Watches the controls made after construction too.
    void Watch(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

// Arial at the given points (Liberation Sans on this system), bold when asked.
QFont ArialFont(double points, bool bold);

}  // namespace kvi
