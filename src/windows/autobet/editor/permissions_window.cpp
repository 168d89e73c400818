/*
 * Shows a modal grid of check boxes, eight seats by three permissions, and writes each click to
 * the game at once, so there is nothing to confirm or cancel. The constructor creates the controls
 * and Form_Load fills them from the game state, then sizes and places the window. Columns are
 * numbered alike in Boxes and in kAllPermissions, which ties a box to the permission it shows and
 * sets. The row lines and the focus frame are painted by the window itself behind its child
 * widgets, so an event filter on the boxes asks for a repaint when the focus moves.
 */
#include "autobet/editor/permissions_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <cmath>

#include "autobet/editor/permissions.h"
#include "dialog_keys.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// Used for the size of a box and for centring it in its row, so the two stay in step.
constexpr int kBox = 16;
constexpr int kHeadingGap = 20;

// A missing scale falls back to 15 twips a pixel, which also keeps the divisions in Form_Load away
// from zero.
int TwipsX() { return gs().TwipsPerPixelX > 0 ? gs().TwipsPerPixelX : 15; }
int TwipsY() { return gs().TwipsPerPixelY > 0 ? gs().TwipsPerPixelY : 15; }

}  // namespace

// The reference window is not the parent; it only serves to place this one.
frmPermissions::frmPermissions(QWidget* reference) : QDialog(nullptr), reference_(reference) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The window is a local variable in ShowPermissionsWindow, so Qt must never delete it on
    // closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    UseFormKeys(*this);  // no buttons: only the close box closes it
    for (int k = 0; k < 4; ++k) {
        lblTitle[k] = new QLabel(this);
        lblTitle[k]->setObjectName(QStringLiteral("lblTitle%1").arg(k));
        lblTitle[k]->setAlignment(Qt::AlignCenter);
        lblTitle[k]->setWordWrap(true);
        lblTitle[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // Seats count from 1, so element 0 of the seat arrays is not used.
    for (int seat = 1; seat <= 8; ++seat) {
        lblPlayer[seat] = new QLabel(this);
        lblPlayer[seat]->setObjectName(QStringLiteral("lblPlayer%1").arg(seat));
        lblPlayer[seat]->setAlignment(Qt::AlignCenter);
        lblPlayer[seat]->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // The Tab key goes along each row, seat by seat.
    for (int seat = 1; seat <= 8; ++seat) {
        for (int column = 0; column < 3; ++column) {
            auto* box = new QCheckBox(this);
            box->setObjectName(QStringLiteral("chk%1_%2").arg(column).arg(seat));
            box->setFocusPolicy(Qt::StrongFocus);
            // Lets eventFilter see the focus come and go, which the frame drawn in paintEvent
            // depends on.
            box->installEventFilter(this);
            Boxes(column)[seat] = box;
            // Only a user's click changes the game (not setChecked while loading).
            connect(box, &QCheckBox::clicked, this, [column, seat](bool checked) {
                editor::SetPermission(editor::kAllPermissions[column], seat, checked);
            });
        }
    }
    Form_Load();
}

// The order here must match kAllPermissions, or a click would change another permission than the
// one shown. Any column other than 0 or 1 gives the third array. The result is a reference because
// the constructor stores the new boxes through it.
std::array<QCheckBox*, 9>& frmPermissions::Boxes(int column) {
    return column == 0 ? chkAllowReset : column == 1 ? chkAllowActProb : chkAllowAct4Others;
}

void frmPermissions::SetPermissionsCaptions() {
    const editor::PermissionsCaptions captions = editor::PermissionsCaptionsFor(gs().Language);
    setWindowTitle(QString::fromStdString(captions.window));
    for (int k = 0; k < 4; ++k) lblTitle[k]->setText(QString::fromStdString(captions.titles[k]));
}

void frmPermissions::Form_Load() {
    const GameState& g = gs();
    SetPermissionsCaptions();
    for (int seat = 1; seat <= 8; ++seat) {
        // A seat without a player name counts as empty: its boxes are shown cleared and disabled.
        // The stored permission isn't touched, as setChecked doesn't emit clicked.
        const bool seated = !g.PlayerNames(seat).empty();
        lblPlayer[seat]->setText(seated ? QString::fromStdString(g.PlayerNames(seat)) : QString());
        for (int column = 0; column < 3; ++column) {
            QCheckBox* box = Boxes(column)[seat];
            box->setChecked(seated &&
                            editor::PermissionEntry(editor::kAllPermissions[column], seat) != 0);
            box->setEnabled(seated);
        }
    }
    const QColor back = GameColour(g.ColorTable(46));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, GameColour(g.Back1TextColor));
    setPalette(palette);
    setAutoFillBackground(true);

    const int points = g.BaseFontSize > 0 ? g.BaseFontSize : 11;
    QFont font = this->font();
    font.setPointSize(points);
    setFont(font);
    QFont headingFont = WindowFont(points, false);
    for (QLabel* title : lblTitle) title->setFont(headingFont);
    for (int seat = 1; seat <= 8; ++seat) lblPlayer[seat]->setFont(WindowFont(points, true));

    // Columns: the player column fits its sample, the permission columns one sample in
    // every language, so long headings wrap within the fixed heading height.
    const QFontMetrics metrics(font);
    const int tx = TwipsX(), ty = TwipsY();
    // Design measures in twips, cut down to whole pixels: at 15 twips a pixel they give 24, 63 and
    // 32, and the first row below starts at 100.
    const int headingTop = 360 / ty, headingHeight = 945 / ty, left = 480 / tx;
    lblTitle[0]->setGeometry(left, headingTop,
                             metrics.horizontalAdvance(QStringLiteral("XXXNo players selectedXXX")),
                             headingHeight);
    const int permissionWidth = metrics.horizontalAdvance(QStringLiteral("Allowed to activateXX"));
    // Each heading is placed from the one before it, so they must go from left to right. QRect's
    // right() is the last pixel inside, hence the + 1: a heading at 32 that is 200 wide ends at
    // 231, and the next starts at 252.
    for (int k = 1; k < 4; ++k)
        lblTitle[k]->setGeometry(lblTitle[k - 1]->geometry().right() + 1 + kHeadingGap, headingTop,
                                 permissionWidth, headingHeight);
    // The 4 extra pixels leave room round the text; a font 18 high gives rows of 22, where a box
    // of 16 sits 3 below the row's top.
    const int rowHeight = metrics.height() + 4;
    int rowTop = 1500 / ty;
    for (int seat = 1; seat <= 8; ++seat) {
        lblPlayer[seat]->setGeometry(left, rowTop, lblTitle[0]->width(), rowHeight);
        for (int column = 0; column < 3; ++column) {
            const QLabel* heading = lblTitle[column + 1];
            Boxes(column)[seat]->setGeometry(heading->x() + heading->width() / 2 - 6,
                                             rowTop + (rowHeight - kBox) / 2, kBox, kBox);
            // The margin round the tick box shows the window colour, not the button colour.
            Boxes(column)[seat]->setBackgroundRole(QPalette::Window);
            Boxes(column)[seat]->setAutoFillBackground(true);
            Boxes(column)[seat]->setPalette(palette);
        }
        // Rows follow without a gap, which paintEvent relies on to let neighbours share a line.
        rowTop += rowHeight;
    }
    // Right and bottom margins equal the left and top ones.
    setFixedSize(lblTitle[3]->geometry().right() + 1 + left, rowTop + headingTop);
    // Comes after the size is fixed, since centring depends on it.
    PlaceFormOnScreen(*this, CentreOnWindow, reference_);
}

void frmPermissions::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    const GameState& g = gs();
    QPainter painter(this);
    const QColor line = GameColour(g.Back1TextColor);
    painter.setPen(line);
    // The ruled grid of the boxes: adjacent rows share a line.
    // From the left edge of the first permission heading to the right edge (left + width)
    // of the last.
    const int x1 = lblTitle[1]->x(), x2 = lblTitle[3]->x() + lblTitle[3]->width();
    for (int seat = 1; seat <= 8; ++seat) {
        // With a thin pen drawRect reaches one pixel beyond the given height, so a row at 100 that
        // is 22 high draws its lower line at 122, just where the next row draws its upper one.
        const QRect row = lblPlayer[seat]->geometry();
        painter.drawRect(x1, row.top(), x2 - x1, row.height());
    }
    // The frame around the box with the focus.
    for (int column = 0; column < 3; ++column)
        for (int seat = 1; seat <= 8; ++seat) {
            const QCheckBox* box = Boxes(column)[seat];
            if (!box->hasFocus()) continue;
            const QRect r = box->geometry();
            // Fills a square 2 pixels larger on each side, 20 for a box of 16. The box is a child
            // widget with a filled background and is painted on top, so only the rim shows.
            painter.fillRect(
                QRect(QPoint(r.left() - 2, r.top() - 2), QPoint(r.right() + 2, r.bottom() + 2)),
                line);
        }
    DrawFormBorder(painter, *this);
}

bool frmPermissions::eventFilter(QObject* watched, QEvent* event) {
    // A focus change repaints the box but not the window round it, so the old frame would remain
    // without this. The event is passed on, not consumed.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
    return QDialog::eventFilter(watched, event);
}

void ShowPermissionsWindow(QWidget* reference) {
    frmPermissions window(reference);
    // Blocks until the window is closed. A new window is built for each call, so it starts from
    // the current names and permissions.
    window.exec();
}

}  // namespace kv
