#include "table/table_tool_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>

#include <cmath>

#include "state/game_state.h"
#include "state/hooks.h"

namespace kv {

namespace {

constexpr int kTwipsPerPixel = 15;

int ModeOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) + (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0);
}

int RotationStep(int mode) {
    static constexpr int kSteps[4] = {30, 90, 45, 180};
    return kSteps[mode & 3];
}

}  // namespace

void RunTableToolCommand(TableToolHost& host, TableToolCommand command, int mode) {
    GameState& g = gs();
    if (g.StoppedByPlayer != 0) {
        CallHook(hooks().BankrollLimitReached, static_cast<int>(g.StoppedByPlayer));
        return;
    }
    host.SetAutoSizeChecked(false);
    g.MainWindow.mnuAutoSize = 0;
    if (mode == 0 && command == TableToolCommand::ZoomIn && g.TableDrawWidth == kMaxTableWidth) return;
    if (mode == 0 && command == TableToolCommand::ZoomOut && g.TableDrawWidth == kMinTableWidth) return;
    const TableWindowArea area = host.ViewArea();
    switch (command) {
        case TableToolCommand::ZoomIn: ZoomTableIn(area, mode); break;
        case TableToolCommand::ZoomOut: ZoomTableOut(area, mode); break;
        case TableToolCommand::MoveUp: MoveTableUp(area, mode); break;
        case TableToolCommand::MoveDown: MoveTableDown(area, mode); break;
        case TableToolCommand::MoveLeft: MoveTableLeft(area, mode); break;
        case TableToolCommand::MoveRight: MoveTableRight(area, mode); break;
        case TableToolCommand::Center: CenterTable(area, mode); break;
        case TableToolCommand::RotateCCW: RotateTable(area, RotationStep(mode)); break;
        case TableToolCommand::RotateCW: RotateTable(area, -RotationStep(mode)); break;
    }
    host.RedrawTable();
    g.GameChanged = -1;
}

frmMove::frmMove(TableToolHost& host, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host_(host) {
    setWindowTitle(QStringLiteral("Table"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(233, 230, 237));
    palette.setColor(QPalette::Button, QColor(233, 230, 237));
    setPalette(palette);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    static constexpr const char* kNames[9] = {"cmdZoomIn",   "cmdMoveUp", "cmdZoomOut",
                                              "cmdMoveLeft", "cmdCenter", "cmdMoveRight",
                                              "cmdRotateCCW", "cmdMoveDown", "cmdRotateCW"};
    for (int i = 0; i < 9; ++i) {
        const auto command = static_cast<TableToolCommand>(i);
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(kNames[i]));
        b->setFixedSize(kButtonSize, kButtonSize);
        b->setIcon(QIcon(QPixmap::fromImage(MakeTableToolIcon(command, kButtonSize - 6))));
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, command] {
            RunTableToolCommand(host_, command, ModeOf(clickModifiers_));
            clickModifiers_ = Qt::NoModifier;
        });
        grid->addWidget(b, i / 3, i % 3);
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    // The client area is exactly three by three buttons, whatever size is asked for.
    setFixedSize(3 * kButtonSize, 3 * kButtonSize);

    GameState& g = gs();
    QPoint place(static_cast<int>(std::nearbyint(g.MoveFormLeft / kTwipsPerPixel)),
                 static_cast<int>(std::nearbyint(g.MoveFormTop / kTwipsPerPixel)));
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect work = s->availableGeometry();
        place.setX(std::max(work.left(), std::min(place.x(), work.right() - width())));
        place.setY(std::max(work.top(), std::min(place.y(), work.bottom() - height())));
    }
    move(place);
    g.MoveFormLeft = static_cast<float>(place.x() * kTwipsPerPixel);
    g.MoveFormTop = static_cast<float>(place.y() * kTwipsPerPixel);
    g.MoveFormOpen = -1;
    host_.SetMoveMenuChecked(true);
}

frmMove::~frmMove() = default;

QToolButton* frmMove::button(TableToolCommand command) const {
    return buttons_[static_cast<std::size_t>(command)];
}

bool frmMove::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        clickModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    }
    return QWidget::eventFilter(watched, event);
}

void frmMove::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    const int shift = (m.testFlag(Qt::ShiftModifier) ? 1 : 0) + (m.testFlag(Qt::ControlModifier) ? 2 : 0) +
                      (m.testFlag(Qt::AltModifier) ? 4 : 0);
    host_.TableKeyDown(event->key(), shift);
    event->accept();
}

void frmMove::StorePlace() {
    GameState& g = gs();
    const float left = static_cast<float>(pos().x() * kTwipsPerPixel);
    const float top = static_cast<float>(pos().y() * kTwipsPerPixel);
    if (left != g.MoveFormLeft || top != g.MoveFormTop) g.GameChanged = -1;
    g.MoveFormLeft = left;
    g.MoveFormTop = top;
}

void frmMove::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !unloaded_) StorePlace();
    QWidget::changeEvent(event);
}

void frmMove::closeEvent(QCloseEvent* event) {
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
