#include "table/table_controls.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "color.h"
#include "roll/roll_services.h"
#include "rules/bet_operations.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "table/bet_entry_box.h"
#include "table/crap_table_window.h"
#include "table/hit_map.h"
#include "table/sprite_pictures.h"
#include "table/table_drops.h"
#include "table/table_keyboard.h"
#include "table/table_marks_drawing.h"
#include "table/table_pictures.h"
#include "table/table_view.h"
#include "table/virtual_keys.h"
#include "table/visible_table.h"

namespace kv {

namespace {

int Rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

QRect StatusBoxRect(const TableView& view, int seat) {
    const GameState& g = gs();
    return QRect(Rounded(g.MainWindow.StatusLeft(seat)), Rounded(g.MainWindow.StatusTop(seat)),
                 view.status.width, view.status.height);
}

}  // namespace

// ---- picTip

InfoTipLabel::InfoTipLabel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picTip"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void InfoTipLabel::ShowTip(const InfoTipContent& tip) {
    const QFontMetricsF fm(font());
    const double lineHeight = fm.height() + 1;
    lines_.clear();
    lines_ << QStringLiteral(" ") + QString::fromStdString(tip.line1);
    int width =
        Rounded(fm.horizontalAdvance(QStringLiteral(" ") + QString::fromStdString(tip.line1) +
                                     QStringLiteral(" ")) +
                2);
    const int height = Rounded(tip.lines * lineHeight);
    const int left = Rounded(tip.centreX - width / 2.0);
    const int top = Rounded(tip.centreY - height / 2.0);
    if (tip.lines == 3) {
        // Wider second and third lines widen the tip to the right.
        for (const std::string& line : {tip.line2, tip.line3}) {
            const QString text = QString::fromStdString(line);
            width = std::max(width, Rounded(fm.horizontalAdvance(text) + 2));
            lines_ << text;
        }
    }
    setGeometry(left, top, width, height);
    raise();
    show();
    update();
}

void InfoTipLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 0));
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF fm(font());
    for (int i = 0; i < lines_.size(); ++i)
        painter.drawText(QPointF(0, i * fm.height() + fm.ascent()), lines_[i]);
}

// ---- picRecorder

RecorderBadge::RecorderBadge(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picRecorder"));
    resize(51, 26);
    hide();
}

void RecorderBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, spritePictures().recorder.Image());
}

void RecorderBadge::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) CallHook(rollServices().StopRollFileActivity);
}

// ---- TableControls

TableControls::TableControls(frmCrapTable& window, TablePictureWidget& picTable, TableView& view,
                             TableMouseState& mouse)
    : window_(window), picTable_(picTable), view_(view), mouse_(mouse) {
    txtEnterBet = new QLineEdit(&picTable);
    txtEnterBet->setObjectName(QStringLiteral("txtEnterBet"));
    txtEnterBet->setFrame(false);
    txtEnterBet->setAlignment(Qt::AlignCenter);
    txtEnterBet->setContextMenuPolicy(Qt::NoContextMenu);  // no pasting past the key filter
    txtEnterBet->setDragEnabled(false);
    txtEnterBet->setAcceptDrops(false);
    txtEnterBet->setMouseTracking(true);
    txtEnterBet->hide();
    txtEnterBet->installEventFilter(this);
    connect(txtEnterBet, &QLineEdit::textChanged, this, [this](const QString& text) {
        view_.pictures.keyIn.text = text.toStdString();
        FitKeyInBox();
    });

    picTip = new InfoTipLabel(&picTable);
    picRecorder = new RecorderBadge(&picTable);

    tmrInfoTip.setInterval(50);
    connect(&tmrInfoTip, &QTimer::timeout, this, &TableControls::tmrInfoTip_Timer);
    tmrInfoTip.start();

    std::function<void()> refresh = view.refreshTable;
    view.refreshTable = [this, refresh] {
        if (refresh) refresh();
        SyncControls();
    };
    view.selectKeyInText = [this] { FocusKeyInBox(); };
    hooks().DrawRecorderState = [this] {
        DrawRecorderState(view_.pictures, spritePictures());
        SyncControls();
    };
}

TableControls::~TableControls() {
    hooks().DrawRecorderState = nullptr;
    view_.selectKeyInText = nullptr;
}

void TableControls::Hover(double x, double y) {
    hovered_ = true;
    hoverX_ = x;
    hoverY_ = y;
    // The window has one help topic, which the key-in box sets too: the hover moves it
    // onto what lies under the mouse, or leaves it.
    mouse_.helpTopic = view_.helpTopic;
    LayoutMouseMove(mouse_, x, y, SpotAt(view_.pictures, x, y));
    view_.helpTopic = mouse_.helpTopic;
    if (mouse_.tipHidden) picTip->hide();
}

int TableControls::StatusBoxAt(double x, double y) const {
    const GameState& g = gs();
    const std::vector<int>& stacking = view_.status.stacking;
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        const int seat = *it;
        if (!ValidSeat(seat) || g.PlayerNames(seat).empty() ||
            g.MainWindow.StatusVisible(seat) == 0)
            continue;
        const QRect box = StatusBoxRect(view_, seat);
        if (x >= box.left() && x < box.left() + box.width() && y >= box.top() &&
            y < box.top() + box.height()) {
            return seat;
        }
    }
    return 0;
}

void TableControls::MouseMove(double x, double y) {
    if (StatusBoxAt(x, y) != 0) {
        // The status boxes lie over the table: the table's hover does not reach under them.
        if (drag_ == Drag::None && gs().MainWindow.EnterBetVisible == 0) view_.helpTopic = 180;
        return;
    }
    Hover(x, y);
}

void TableControls::MouseDown(int button, int shift, double x, double y) {
    // A drag whose release went elsewhere (a message box took the mouse) ends undropped.
    if (drag_ != Drag::None) EndDrag();
    CancelTableDrags();
    GameState& g = gs();
    const int seat = StatusBoxAt(x, y);
    if (seat != 0) {
        const QRect box = StatusBoxRect(view_, seat);
        StatusBoxDown(seat, button, x - box.left(), y - box.top());
        picTable_.update();
        return;
    }
    // The click acts on what the last hover saw; a press where no hover reached (the
    // platform sends no move when a window gives the mouse back) reads the map first.
    if (!hovered_ || x != hoverX_ || y != hoverY_) Hover(x, y);
    LayoutMouseDown(mouse_, button, shift, x, y);
    if (g.MainWindow.EnterBetVisible != 0) FocusKeyInBox();
    if (button != kRightButton) {
        if (g.TableDragX != 0 || g.TableDragY != 0) {
            BeginDrag(Drag::Table);
        } else if (g.DragBetAmount != Money()) {
            BeginDrag(Drag::Bet);
        }
    }
    picTable_.update();
}

void TableControls::StatusBoxDown(int seat, int button, double x, double y) {
    GameState& g = gs();
    // The box takes the focus: a pending click mode ends. The table loses its prompt when
    // it is composed next, after a half-typed amount is committed (composing moves the
    // key-in box, which shows its bet's amount again).
    const bool prompt = g.TableClickMode > 0;
    g.TableClickMode = 0;
    const bool keyIn = g.MainWindow.EnterBetVisible != 0;
    const bool go = StatusBoxMouseDown(seat);
    if (keyIn) FocusKeyInBox();
    if (!go) {
        if (prompt) CallHook(hooks().ShowTable);
        return;
    }
    if (button == kRightButton) {
        // The Players menu as a pop-up at the mouse; no drag (the menu takes the mouse).
        if (!keyIn) picTable_.setFocus();
        QAction* players = window_.menuItem("mnuPlayers");
        if (players != nullptr && players->menu() != nullptr) {
            players->menu()->popup(picTable_.mapToGlobal(QPoint(Rounded(x), Rounded(y)) +
                                                         StatusBoxRect(view_, seat).topLeft()));
        }
        return;
    }
    draggedBox_ = seat;
    g.StatusBoxGrabX = PixelRound(x);
    g.StatusBoxGrabY = PixelRound(y);
    BeginDrag(Drag::StatusBox);
    if (!keyIn) picTable_.setFocus();
}

void TableControls::BeginDrag(Drag kind) {
    drag_ = kind;
    switch (kind) {
        case Drag::Table:
            picTable_.setCursor(Qt::SizeAllCursor);
            break;
        case Drag::Bet:
            picTable_.setCursor(Qt::DragMoveCursor);
            break;
        case Drag::StatusBox:
            picTable_.setCursor(Qt::ClosedHandCursor);
            break;
        case Drag::None:
            break;
    }
}

void TableControls::EndDrag() {
    drag_ = Drag::None;
    draggedBox_ = 0;
    picTable_.unsetCursor();
    CancelTableDrags();
}

void TableControls::MouseUp(double x, double y) {
    if (drag_ == Drag::None) return;
    const Drag kind = drag_;
    const int dragged = draggedBox_;
    drag_ = Drag::None;
    draggedBox_ = 0;
    picTable_.unsetCursor();
    if (x < 0 || y < 0 || x >= picTable_.width() || y >= picTable_.height()) {
        // Released off the table: nothing is dropped; a carried bet stays taken down.
        CancelTableDrags();
        return;
    }
    const int target = StatusBoxAt(x, y);
    if (target != 0 && kind == Drag::StatusBox) {
        const QRect box = StatusBoxRect(view_, target);
        DropStatusBox(dragged, target, x - box.left(), y - box.top());
    } else {
        // Anything else dropped on a status box is the table's drop at the same point.
        LayoutDragDrop(mouse_, kind == Drag::StatusBox ? dragged : 0, x, y);
    }
    CancelTableDrags();
    SyncMenuChecks();
    picTable_.update();
}

void TableControls::SyncMenuChecks() {
    // The status-view items take their check marks from the placement when their menu opens.
    if (QAction* autoSize = window_.menuItem("mnuAutoSize"); autoSize != nullptr) {
        autoSize->setChecked(gs().MainWindow.mnuAutoSize != 0);
    }
}

void TableControls::tmrInfoTip_Timer() {
    InfoTipContent tip;
    switch (InfoTipTick(mouse_, tip)) {
        case InfoTipAction::Nothing:
            break;
        case InfoTipAction::Hide:
            picTip->hide();
            break;
        case InfoTipAction::Show:
            picTip->ShowTip(tip);
            mouse_.tipHidden = false;
            break;
    }
}

void TableControls::txtEnterBet_GotFocus() { txtEnterBet->selectAll(); }

void TableControls::FocusKeyInBox() {
    SyncControls();
    if (txtEnterBet->isHidden()) return;
    txtEnterBet->setFocus();
    txtEnterBet_GotFocus();
}

void TableControls::SyncControls() {
    const GameState& g = gs();
    const TablePictures::KeyInBox& box = view_.pictures.keyIn;
    const QString text = QString::fromStdString(box.text);
    if (txtEnterBet->text() != text) txtEnterBet->setText(text);
    // The box is as wide as the layout makes it and at least as high as its text, centred
    // where the layout centres it.
    const int height =
        std::max(box.height, Rounded(QFontMetricsF(txtEnterBet->font()).height()) + 2);
    const double centreY = g.MainWindow.EnterBetTop + std::nearbyint(box.height / 2.0);
    txtEnterBet->setGeometry(Rounded(g.MainWindow.EnterBetLeft), Rounded(centreY - height / 2.0),
                             std::max(box.width, 1), height);
    const bool keyIn = g.MainWindow.EnterBetVisible != 0;
    if (keyIn && txtEnterBet->isHidden()) {
        txtEnterBet->show();
        txtEnterBet->raise();
        // In a window that is not active this only names the widget that takes the
        // keys once it is.
        txtEnterBet->setFocus();
        txtEnterBet_GotFocus();
    } else if (!keyIn && !txtEnterBet->isHidden()) {
        const bool hadFocus = txtEnterBet->hasFocus();
        txtEnterBet->hide();
        if (hadFocus) picTable_.setFocus();
    }

    const SpritePictures& sprites = spritePictures();
    picRecorder->move(view_.pictures.recorderLeft, view_.pictures.recorderTop);
    picRecorder->setVisible(sprites.recorderVisible);
    picRecorder->update();
}

void TableControls::FitKeyInBox() {
    QFont font(QStringLiteral("Arial"));
    const QString text = txtEnterBet->text();
    const KeyInFont fit =
        FitKeyInFont(gs().ChipRadius, view_.pictures.keyIn.width, [&](double size, bool bold) {
            font.setPointSizeF(size);
            font.setBold(bold);
            return QFontMetricsF(font).horizontalAdvance(text);
        });
    font.setPointSizeF(fit.size);
    font.setBold(fit.bold);
    txtEnterBet->setFont(font);
    QPalette palette = txtEnterBet->palette();
    palette.setColor(
        QPalette::Text,
        QColorFromColorRef(static_cast<ColorRef>(KeyInTextColour(text.toStdString()))));
    txtEnterBet->setPalette(palette);
}

// The keys of the key-in box, by their key codes: the digits and the full stop without a
// modifier, Backspace, the minus keys and the number pad's point whatever the modifiers
// are the box's; F1 is left to the box; every other key goes to the table window's
// keyboard (which commits the typed amount first) and goes no further. A key the box
// keeps types the character the key gives (Shift+minus an underscore, Ctrl+Backspace
// the delete character, Ctrl+minus a control character, with Alt none), which the amount
// filter judges: only Backspace deletes, and only one character or the selection.
// Returns true when the key is used up.
bool TableControls::KeyInBoxKey(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_F1) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int code = VirtualKeyCode(key, modifiers);
    const int shift = ShiftSet(modifiers);
    const bool digit = (code >= '0' && code <= '9') || (code >= 96 && code <= 105);
    const bool kept = ((digit || code == kKeyFullStop) && shift == 0) || code == kKeyBackspace ||
                      code == kKeyPadMinus || code == kKeyPadPoint || code == kKeyMinus;
    if (!kept) {
        window_.QtKeyDown(key, modifiers, static_cast<int>(KeyWindow::Table));
        return true;
    }
    constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
    int character = 0;
    if ((shift & kAlt) != 0) {
        character = 0;  // Alt types nothing
    } else if (digit) {
        character = code >= 96 ? '0' + (code - 96) : code;
    } else if (code == kKeyFullStop || code == kKeyPadPoint) {
        character = (shift & kCtrl) ? 0 : '.';  // a point whatever the locale
    } else if (code == kKeyBackspace) {
        character = (shift & kCtrl) ? 127 : 8;
    } else if (code == kKeyPadMinus) {
        character = (shift & kCtrl) ? 0 : '-';
    } else {  // the minus key of the main keyboard
        character = (shift & kCtrl) ? 31 : (shift & kShift) ? '_' : '-';
    }
    if (character == 0) return true;
    AmountBox box;
    box.text = txtEnterBet->text().toStdString();
    box.selectionStart = txtEnterBet->hasSelectedText() ? txtEnterBet->selectionStart()
                                                        : txtEnterBet->cursorPosition();
    box.selectionLength = static_cast<int>(txtEnterBet->selectedText().size());
    if (KeyInBoxKeyPress(box, character) == 0) return true;
    if (character == 8)
        txtEnterBet->backspace();
    else
        txtEnterBet->insert(QString(QChar(character)));
    return true;
}

bool TableControls::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEnterBet) {
        switch (event->type()) {
            case QEvent::KeyPress:
                return KeyInBoxKey(static_cast<QKeyEvent*>(event));
            case QEvent::MouseMove: {
                const QRect box = txtEnterBet->geometry();
                Hover(box.left() + box.width() / 2.0, box.top() + box.height() / 2.0);
                break;
            }
            case QEvent::FocusIn:
                QMetaObject::invokeMethod(
                    txtEnterBet, [this] { txtEnterBet_GotFocus(); }, Qt::QueuedConnection);
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv
