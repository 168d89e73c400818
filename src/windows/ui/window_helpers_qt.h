// The shared window helpers on Qt widgets: placing a window on the screen's work area,
// drawing raised and sunken edges, and the colour conversions the windows use.
#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QProxyStyle>
#include <QSize>
#include <QString>

#include <functional>

#include "ports/window_helpers.h"

class QLabel;
class QPainter;
class QScrollBar;
class QWidget;

namespace kv {

// Places `form` by `mode` (see ports/window_helpers.h) with the work area of the screen
// port; `place` (twips) is the caller's saved geometry, written back. `reference` is
// the window that mode 2 centres on (the table window when null; the work area when
// there is no table window either).
void PlaceFormOnScreen(QWidget& form, PlacementMode mode, QWidget* reference, FormRect& place);
// The same with the saved geometry held in four values of the game state (twips), which
// take the place the window settles on.
void PlaceFormOnScreen(QWidget& form, PlacementMode mode, QWidget* reference, float& left,
                       float& top, float& width, float& height);
// The same for a window without saved geometry: its present size, centred or placed.
void PlaceFormOnScreen(QWidget& form, PlacementMode mode, QWidget* reference = nullptr);

// A load routine's handling of a minimised window: restored to the normal state and
// hidden for the load, so that it lays itself out; then shown, the pending events let
// through once, and minimised again. ShowMinimisedAgain is false when the window was
// closed meanwhile (the caller then touches nothing of it).
void RestoreHiddenForLoad(QWidget& form);
bool ShowMinimisedAgain(QWidget& form);

// The window's place and size in twips (outer, frame included; a window not yet framed
// with the frame it is about to get, see WindowFrameMargins). While a place given to a
// window that had no frame yet waits for the frame (see PlaceFormOnScreen), it is that
// place, which the window takes as soon as the frame is known.
FormRect FormGeometry(const QWidget& form);

// The frame of a window in pixels on each side (title bar and borders): its own once the
// platform has framed it; before that (also just after it appears, while the window
// manager is still framing it), the frame of another framed window of the program,
// which the platform gives its windows alike; none for a frameless window or while no
// window has one.
QMargins WindowFrameMargins(const QWidget& form);
// The same as a size: the outer less the inner size.
QSize WindowFrameSize(const QWidget& form);
// Gives a window an outer size in pixels, frame included: its inside is the frame smaller.
void ResizeOuter(QWidget& form, int width, int height);

// Where the frames of the windows come from: by default the window system's (a window's
// frame geometry less its geometry). A test gives windows frames through its own source,
// as a window manager does: a title bar and borders, arriving a moment after the window
// appears. An empty source brings back the window system's.
using FrameSource = std::function<QMargins(const QWidget&)>;
void SetFrameSource(FrameSource source);

// The raised one-pixel border along the inside of a window.
void DrawFormBorder(QPainter& painter, const QWidget& form);
// Rings around a rectangle of the painted surface (see BevelLines).
void DrawBevelBox(QPainter& painter, bool raised, int depth, int left, int width, int top,
                  int height);
void DrawBevelFrame(QPainter& painter, bool raised, int depth, int left, int width, int top,
                    int height);

// Moves the mouse pointer onto the middle of a control once its window has settled on
// the screen (when SnapMouse is on).
void SnapMouseTo(QWidget* control);
// Moves the pointer where `point` says for the control once its window has settled on the
// screen (when SnapMouse is on).
void SnapMouseWhenSettled(QWidget* control, std::function<ScreenPoint(QWidget&)> point);
// The same for a button of a dialog, by the dialog's own reckoning (ButtonSnapPoint):
// the frame counts as equally wide on both sides, with all of its remaining height
// above the inside.
void SnapMouseToButton(QWidget* button);

// Makes a scroll bar its maximum at the left end (the speed throttles: slow at the
// left): drawn so, and its arrows, the clicks beside its handle and the arrow keys move
// the handle the way they point rather than toward the other end.
void ReverseScrollBar(QScrollBar* bar);

// The table window when it is open, else null.
QWidget* TableWindow();
// The reference window of the centred dialogs: the active window, or the table window
// when none of the program's windows is active or the active one is the roll pad or
// the move window.
QWidget* DialogReferenceWindow();

// A caption without its access-key marks: "&" before a character goes, "&&" stays one
// "&".
QString WithoutAccessMarks(const QString& caption);
// Gives a label its caption. A label's mark underlines its access key when it has a
// control to move the focus to (its buddy); without one the label shows the caption
// without its marks, never a printed "&".
void SetLabelCaption(QLabel& label, const QString& caption);

// The application's style for one control that it belongs to (control->setStyle(new
// ...(control))), for a control whose designed size is smaller than the style's own
// parts: a subclass shrinks those.
class ControlStyle : public QProxyStyle {
public:
    explicit ControlStyle(QObject* owner);
};

// A colour of the game (0x00BBGGRR) as a Qt colour.
QColor GameColour(std::int32_t colour);
// The control keeps the system's colours under any colour its window is given: every
// role is set on it, so none is taken from the window.
void KeepSystemColours(QWidget* control);
// The window font: "Arial" at a size in points, bold or not.
QFont WindowFont(double points, bool bold = true);
// A text with carriage returns as line breaks.
QString LinesOf(const std::string& text);

}  // namespace kv
