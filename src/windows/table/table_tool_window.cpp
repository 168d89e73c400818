/*
 * Builds the nine-button tool window and turns its clicks into table view commands. A mouse press
 * or release on a button passes through eventFilter, which keeps the modifiers; the clicked
 * handler makes a mode of them and calls RunTableToolCommand, which changes the view and has the
 * host redraw the table. The window's place and open flag live in GameState: the constructor reads
 * the place and sets the flag, losing activation stores the place, and closing stores the place
 * and clears the flag.
 */
#include "table/table_tool_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include "roll/bankroll_limit.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/window_helpers_qt.h"

namespace kv {

namespace {

int ModeOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) +
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0);
}

// Degrees for one click: 30 plain, 90 with Shift, 45 with Ctrl, 180 with both. The mask keeps the
// index inside the four entries whatever mode is passed.
int RotationStep(int mode) {
    static constexpr int kSteps[4] = {30, 90, 45, 180};
    return kSteps[mode & 3];
}

}  // namespace

void RunTableToolCommand(TableToolHost& host, TableToolCommand command, int mode) {
    GameState& g = gs();
    if (g.StoppedByPlayer != 0) {
        BankrollLimitReached(static_cast<int>(g.StoppedByPlayer));
        return;
    }
    // Auto-size goes off before the limit tests below, so a plain zoom at the limit still unchecks
    // it. The menu check and the state flag are changed together.
    host.SetAutoSizeChecked(false);
    g.MainWindow.mnuAutoSize = 0;
    // The limits stop mode 0 alone; with Shift or Ctrl held, the command goes on to the view
    // routine even at the limit width.
    if (mode == 0 && command == TableToolCommand::ZoomIn && g.TableDrawWidth == kMaxTableWidth)
        return;
    if (mode == 0 && command == TableToolCommand::ZoomOut && g.TableDrawWidth == kMinTableWidth)
        return;
    const TableWindowArea area = host.ViewArea();
    switch (command) {
        case TableToolCommand::ZoomIn:
            ZoomTableIn(area, mode);
            break;
        case TableToolCommand::ZoomOut:
            ZoomTableOut(area, mode);
            break;
        case TableToolCommand::MoveUp:
            MoveTableUp(area, mode);
            break;
        case TableToolCommand::MoveDown:
            MoveTableDown(area, mode);
            break;
        case TableToolCommand::MoveLeft:
            MoveTableLeft(area, mode);
            break;
        case TableToolCommand::MoveRight:
            MoveTableRight(area, mode);
            break;
        case TableToolCommand::Center:
            CenterTable(area, mode);
            break;
        case TableToolCommand::RotateCCW:
            RotateTable(area, RotationStep(mode));
            break;
        case TableToolCommand::RotateCW:
            // The clockwise turn is the same step negated: with Ctrl held it passes -45.
            RotateTable(area, -RotationStep(mode));
            break;
    }
    host.RedrawTable();
    g.GameChanged = -1;
}

// The host is kept by reference and is still called while the window closes, so it must outlive
// the window.
frmMove::frmMove(TableToolHost& host, QWidget* owner)
    : QWidget(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host_(host) {
    setWindowTitle(QStringLiteral("Table"));
    // Qt deletes the window once a close is accepted, so pointers to it must not be kept past
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    // The same colour as the background of the button icons, so the pictures blend into the
    // window.
    palette.setColor(QPalette::Window, QColor(233, 230, 237));
    palette.setColor(QPalette::Button, QColor(233, 230, 237));
    setPalette(palette);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    static constexpr const char* kNames[9] = {"cmdZoomIn",    "cmdMoveUp",   "cmdZoomOut",
                                              "cmdMoveLeft",  "cmdCenter",   "cmdMoveRight",
                                              "cmdRotateCCW", "cmdMoveDown", "cmdRotateCW"};
    for (int i = 0; i < 9; ++i) {
        // The index serves as command, grid cell and slot in buttons_, so kNames must keep the
        // order of the enum. For example, 5 is MoveRight, at row 1, column 2.
        const auto command = static_cast<TableToolCommand>(i);
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(kNames[i]));
        b->setFixedSize(kButtonSize, kButtonSize);
        b->setIcon(QIcon(QPixmap::fromImage(MakeTableToolIcon(command, kButtonSize - 6))));
        b->setAutoRaise(false);
        // The buttons never take the focus, so key presses reach keyPressEvent of the window.
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, command] {
            RunTableToolCommand(host_, command, ModeOf(clickModifiers_));
            // Cleared after use, so that a click raised without a mouse event runs in mode 0.
            clickModifiers_ = Qt::NoModifier;
        });
        grid->addWidget(b, i / 3, i % 3);
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    // The client area is exactly three by three buttons, whatever size is asked for.
    setFixedSize(3 * kButtonSize, 3 * kButtonSize);

    // The saved place with the window's own size, pulled onto the work area; the place
    // used is written back.
    GameState& g = gs();
    const FormRect own = FormGeometry(*this);
    float width = own.width;
    float height = own.height;
    PlaceFormOnScreen(*this, KeepOnScreen, nullptr, g.MoveFormLeft, g.MoveFormTop, width, height);
    g.MoveFormOpen = -1;
    host_.SetMoveMenuChecked(true);
}

frmMove::~frmMove() = default;

QToolButton* frmMove::button(TableToolCommand command) const {
    return buttons_[static_cast<std::size_t>(command)];
}

bool frmMove::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        // The filter runs before the button handles the event, and clicked is raised during the
        // release, so the modifiers held at the release decide the mode. The event itself is
        // passed on.
        clickModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    }
    return QWidget::eventFilter(watched, event);
}

void frmMove::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    const int shift = (m.testFlag(Qt::ShiftModifier) ? 1 : 0) +
                      (m.testFlag(Qt::ControlModifier) ? 2 : 0) +
                      (m.testFlag(Qt::AltModifier) ? 4 : 0);
    host_.TableKeyDown(event->key(), shift);
    event->accept();
}

void frmMove::StorePlace() {
    GameState& g = gs();
    const FormRect place = FormGeometry(*this);
    const float left = place.left;
    const float top = place.top;
    // The comparison has to come before the fields are overwritten, or a moved window would not
    // mark the game as changed.
    if (left != g.MoveFormLeft || top != g.MoveFormTop) g.GameChanged = -1;
    g.MoveFormLeft = left;
    g.MoveFormTop = top;
}

void frmMove::changeEvent(QEvent* event) {
    // Closing can also take the activation away; unloaded_ keeps that later change from storing
    // the place again.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !unloaded_) StorePlace();
    QWidget::changeEvent(event);
}

void frmMove::closeEvent(QCloseEvent* event) {
    // The flag lets the clean-up run once, even if a second close event arrives before the window
    // is deleted.
    if (!unloaded_) {
        unloaded_ = true;
        host_.SetMoveMenuChecked(false);
        StorePlace();
        GameState& g = gs();
        g.MoveFormOpen = 0;
        g.GameChanged = -1;
        host_.FocusTable();
    }
    QWidget::closeEvent(event);
}

}  // namespace kv
