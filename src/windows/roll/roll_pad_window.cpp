/*
 * Draws the roll pad's dice buttons into an off-screen picture, passes clicks on them to the roll
 * code and keeps the pad's place, size and options in the game state. The constructor builds the
 * controls, and Form_Load fills them from that state. Once the window is visible, Form_Resize
 * works out the geometry, DrawButtons draws with it, paintEvent copies the picture to the screen
 * and clicks are resolved against the same geometry. Form_Deactivate writes the state back. A
 * closed pad waits in ClosedPads until no roll runs, because one of its own handlers may have
 * started that roll.
 */
#include "roll/roll_pad_window.h"

#include "picture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ports/window_helpers.h"
#include "roll/roll_services.h"
#include "runtime/number_format.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "table/sprite_pictures.h"
#include "ui/color_palette.h"
#include "ui/palette_window.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr int kCounterWidth = 180;
constexpr ColorRef kBlack = RGB(0, 0, 0);
constexpr ColorRef kWhite = RGB(255, 255, 255);

// A QPointer turns null by itself when the pad is destroyed, for instance together with its owner,
// so a reader never gets a dangling pointer.
QPointer<frmRYON>& OpenPad() {
    static QPointer<frmRYON> pad;
    return pad;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// DrawBevelFrame on the pad's persistent picture: the window helpers' rings, each drawn as
// one connected line with the picture's pen.
void DrawBevelFrame(Picture& p, bool raised, int depth, int left, int width, int top, int height) {
    // Mind the parameter order: left, width, top, height. The old pen goes back after each line,
    // because the picture outlives this call and would otherwise keep the bevel's pen.
    for (const BevelLine& line : BevelLines(raised, depth, left, width, top, height, true)) {
        const Pen old = p.SelectPen(CreatePen(PS_SOLID, 1, static_cast<ColorRef>(line.colour)));
        p.MoveTo(line.x1, line.y1);
        p.LineTo(line.x2, line.y2);
        p.SelectPen(old);
    }
}

// Dotted line of single pixels, every other one set.
void DottedLine(Picture& p, int x0, int y0, int x1, int y1, ColorRef colour) {
    // Handles only horizontal and vertical lines, with the start not beyond the end. Both ends are
    // in range, but only pixels at an even distance from the start are set: 0 to 5 gives 0, 2 and
    // 4.
    if (y0 == y1) {
        for (int x = x0; x <= x1; x += 2) p.SetPixelV(x, y0, colour);
    } else {
        for (int y = y0; y <= y1; y += 2) p.SetPixelV(x0, y, colour);
    }
}

GdiFont PointsIn(const QString& face, int points) {
    GdiFont font;
    // In GDI a negative height asks for the height of the characters, a positive one for that of
    // the whole line cell.
    font.height = -CharHeightFromPoints(points);
    font.faceName = face.isEmpty() ? QStringLiteral("Arial") : face;
    return font;
}

GdiFont ArialPoints(int points) { return PointsIn(QStringLiteral("Arial"), points); }

// The counter's font: BaseFontSize + 2 points in the face the table window's tool picture
// has at the moment (the check labels and the lammers leave it at the table's face or at
// Arial).
GdiFont CounterFont() {
    // An unset base size counts as 11, which makes the counter 13 points.
    const int base = gs().BaseFontSize > 0 ? gs().BaseFontSize : 11;
    return PointsIn(spritePictures().tools.CurrentFont().faceName, base + 2);
}

// Pads that have been closed but not yet deleted. The entries are QPointers, so a pad its owner
// destroys first simply reads as null here.
std::vector<QPointer<frmRYON>>& ClosedPads() {
    static std::vector<QPointer<frmRYON>> pads;
    return pads;
}

// Does nothing while a roll runs, so it has to be called again afterwards; the click handlers,
// ShowRollPad and the redraw hook do so. deleteLater leaves each pad alive until control is back
// in the event loop, which lets a handler of that pad finish first.
void DeleteClosedPads() {
    if (gs().RollInProgress != 0) return;
    for (QPointer<frmRYON>& pad : ClosedPads())
        if (pad) pad->deleteLater();
    ClosedPads().clear();
}

}  // namespace

RollPadWindowCalls& rollPadWindowCalls() {
    static RollPadWindowCalls calls;
    return calls;
}

frmRYON* RollPadWindow() { return OpenPad().data(); }

// The picture starts at 1 by 1 and gets its real size in resizeEvent. picture_ refers to what
// picturePtr_ owns, so picturePtr_ must stay declared before it in the class.
frmRYON::frmRYON(QWidget* owner)
    : QWidget(owner, Qt::Tool),
      picturePtr_(std::make_unique<Picture>(1, 1, kBlack)),
      picture_(*picturePtr_) {
    setObjectName(kRollPadWindowName);
    // Tells Qt not to clear the background before painting; paintEvent must therefore cover the
    // whole window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent
    // would miss plain movement over the pad.
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(QFont(QStringLiteral("Arial")));

    cmdHyperDrive = new QPushButton(this);
    cmdHyperDrive->setObjectName("cmdHyperDrive");
    cmdHyperDrive->hide();
    hsbThrottle = new QScrollBar(Qt::Horizontal, this);
    hsbThrottle->setObjectName("hsbThrottle");
    hsbThrottle->setRange(0, 12);
    ReverseScrollBar(hsbThrottle);  // 12 at the left end, 0 at the right
    hsbThrottle->setPageStep(4);
    hsbThrottle->setSingleStep(1);
    hsbThrottle->setValue(0);
    hsbThrottle->hide();
    cmdRandomRoll = new QPushButton(this);
    cmdRandomRoll->setObjectName("cmdRandomRoll");
    cmdRandomRoll->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(cmdHyperDrive), static_cast<QWidget*>(cmdRandomRoll)}) {
        // Mouse events over a child button go to that button, so the filter picks them up there.
        // NoFocus keeps a clicked button from taking the keyboard, so keys still reach the pad's
        // keyPressEvent.
        w->setMouseTracking(true);
        w->installEventFilter(this);
        w->setFocusPolicy(Qt::NoFocus);
    }

    // The handler captures nothing and uses no member, since the pad may be closed while
    // ClickStartButton is still running.
    connect(cmdHyperDrive, &QPushButton::clicked, this, [] {
        ClickStartButton();
        DeleteClosedPads();
    });
    connect(cmdRandomRoll, &QPushButton::clicked, this, [] {
        ClickRandomRoll();
        DeleteClosedPads();
    });
    // Connected after the initial setValue(0), so building the bar reports nothing, but before
    // Form_Load, whose setValue is meant to reach ChangeRollThrottle.
    connect(hsbThrottle, &QScrollBar::valueChanged, this,
            [](int value) { ChangeRollThrottle(value); });

    BuildMenu();
    // The pad is registered and reachable through RollPadWindow before Form_Load runs, so that
    // whatever the load calls already finds it.
    registration_ = RegisterRollPad(*this);
    OpenPad() = this;
    Form_Load();
    // Set last: until then changeEvent must not store a half-built pad, and Form_Load takes the
    // unset flag to mean that the saved place and size still have to be applied.
    loaded_ = true;
}

frmRYON::~frmRYON() {
    // The comparison matters: a closed pad may be destroyed after a new one has opened, and must
    // not clear the new pad's pointer.
    if (OpenPad() == this) OpenPad() = nullptr;
}

// The items are created without text; Form_Load sets the captions, so a change of language needs
// no new menu.
void frmRYON::BuildMenu() {
    mnuDisplay = new QMenu(this);
    mnuDisplay->setObjectName("mnuDisplay");
    mnuHide = mnuDisplay->addAction(QString());
    mnuHide->setShortcut(QKeySequence(Qt::Key_F12));
    connect(mnuHide, &QAction::triggered, this, [this] { close(); });
    for (int i = 0; i < 4; ++i) {
        mnuRYONDisplay[i] = mnuDisplay->addAction(QString());
        mnuRYONDisplay[i]->setCheckable(true);
        // Triggering a checkable item flips only its own mark, so ChooseLayout has to restore the
        // rule that exactly one layout is checked. It uses setChecked, which does not emit
        // triggered, so there is no recursion.
        connect(mnuRYONDisplay[i], &QAction::triggered, this, [this, i] { ChooseLayout(i); });
    }
    mnuDisplay->addSeparator();
    mnuRollCounter = mnuDisplay->addAction(QString());
    mnuHyperDriveButton = mnuDisplay->addAction(QString());
    mnuRandomButton = mnuDisplay->addAction(QString());
    for (QAction* item : {mnuRollCounter, mnuHyperDriveButton, mnuRandomButton}) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { FlipExtra(item); });
    }
    mnuDisplay->addSeparator();
    mnuSetAutoRollTimeDelay = mnuDisplay->addAction(QString());
    connect(mnuSetAutoRollTimeDelay, &QAction::triggered, this, [] { SetAutoRollDelay(); });
    mnuSetAutoStop = mnuDisplay->addAction(QString());
    connect(mnuSetAutoStop, &QAction::triggered, this, [] { SetAutoStopRolls(); });
    mnuButtonColor = mnuDisplay->addAction(QString());
    connect(mnuButtonColor, &QAction::triggered, this, [] {
        // The palette edits the pad's button colours (target 1), owned by the table window.
        gs().ColorPalMode = 1;
        ShowColorPalette(TableWindow());
    });
}

// Runs once from the constructor and again from ReloadWindow on an open pad, so each step must
// bear repeating. The check marks come from RYONOptions, which Form_Deactivate writes.
void frmRYON::Form_Load() {
    GameState& g = gs();
    // 1. Captions.
    if (const auto captions = RollPadCaptionsFor(g.Language)) {
        setWindowTitle(Q(captions->window));
        mnuHide->setText(Q(captions->hide) + "\tF12");
        for (int i = 0; i < 4; ++i) mnuRYONDisplay[i]->setText(Q(captions->layouts[i]));
        mnuRollCounter->setText(Q(captions->counter));
        mnuHyperDriveButton->setText(Q(captions->startButton));
        mnuRandomButton->setText(Q(captions->randomButton));
        mnuSetAutoRollTimeDelay->setText(Q(captions->delay));
        mnuSetAutoStop->setText(Q(captions->autoStop));
        mnuButtonColor->setText(Q(captions->buttonColor));
        cmdRandomRoll->setText(Q(captions->randomRoll));
    }
    // 2. The table window's menu item.
    CallHook(rollPadWindowCalls().CheckRollYourOwnNumbers, true);
    // 3. Button fonts.
    const int base = g.BaseFontSize > 0 ? g.BaseFontSize : 11;
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPixelSize(CharHeightFromPoints(base));
    cmdHyperDrive->setFont(buttonFont);
    cmdRandomRoll->setFont(buttonFont);
    // 4. The counter's line height: a blank in the counter's font, plus 4.
    Picture scratch(1, 1, kBlack);
    scratch.SelectFont(CounterFont());
    // With a blank 16 pixels high the line becomes 20: RollCounter writes its text 2 pixels down,
    // which leaves 2 below.
    counterLineHeight_ = scratch.GetTextExtent(QStringLiteral(" ")).height() + 4;
    // 5. and 6. Layout and extras.
    const PadLayout layout = PadLayoutFromOptions(g.RYONOptions);
    for (int i = 0; i < 4; ++i) mnuRYONDisplay[i]->setChecked(i == static_cast<int>(layout));
    mnuRollCounter->setChecked((g.RYONOptions & kPadCounter) != 0);
    mnuHyperDriveButton->setChecked((g.RYONOptions & kPadStartButton) != 0);
    cmdHyperDrive->setVisible(mnuHyperDriveButton->isChecked());
    hsbThrottle->setVisible(mnuHyperDriveButton->isChecked());
    mnuRandomButton->setChecked((g.RYONOptions & kPadRandomButton) != 0);
    cmdRandomRoll->setVisible(mnuRandomButton->isChecked());
    // 7. The start button's caption.
    cmdHyperDrive->setText(Q(StartButtonCaption()));
    // 8. The throttle: setting a new value runs its change handling.
    if (g.RollThrottle >= 0 && g.RollThrottle <= 12)
        hsbThrottle->setValue(g.RollThrottle);
    else
        g.RollThrottle = 0;
    // 9. and 10. Place and size: the saved values (twips), corrected on the screen.
    const int tx = g.TwipsPerPixelX > 0 ? g.TwipsPerPixelX : 15;
    const int ty = g.TwipsPerPixelY > 0 ? g.TwipsPerPixelY : 15;
    // Only the first load places the window; a reload leaves it where the user has put it.
    if (!loaded_) {
        move(static_cast<int>(g.RYONFormLeft / tx), static_cast<int>(g.RYONFormTop / ty));
        if (g.RYONFormWidth > 0 && g.RYONFormHeight > 0)
            resize(static_cast<int>(g.RYONFormWidth / tx), static_cast<int>(g.RYONFormHeight / ty));
        else
            resize(264, 160);
        // Kept on the work area once the window has its frame (PlaceOnScreen).
        placeWhenShown_ = true;
    }
    // 11. A load run again on an open pad lays it out again.
    if (g.RYONFormOpen == -1) Form_Resize();
    // 12.
    g.RYONFormOpen = -1;
    // These flags use -1 for true and 0 for false.
    g.GameChanged = -1;
}

void frmRYON::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placeWhenShown_) return;
    // Cleared before placing, so a later show leaves the pad where it is.
    placeWhenShown_ = false;
    PlaceOnScreen();
}

void frmRYON::PlaceOnScreen() {
    // The saved place and size (twips): a place or size off the screen comes back onto
    // the work area, and the corrected values are kept.
    GameState& g = gs();
    PlaceFormOnScreen(*this, KeepOnScreen, this, g.RYONFormLeft, g.RYONFormTop, g.RYONFormWidth,
                      g.RYONFormHeight);
}

// The load may change counterLineHeight_, from which the heights of the upper rows derive, so the
// layout has to follow it.
void frmRYON::ReloadWindow() {
    Form_Load();
    Form_Resize();
}

// The menu marks are the only record of the current layout while the pad is open. Triangle is the
// fallback when none is checked.
PadLayout frmRYON::CheckedLayout() const {
    for (int i = 0; i < 4; ++i)
        if (mnuRYONDisplay[i]->isChecked()) return static_cast<PadLayout>(i);
    return PadLayout::Triangle;
}

// Holds the values of the last completed layout, the ones DrawButtons used, so a click is matched
// to the button seen on the screen.
PadGeometry frmRYON::Geometry() const {
    return {CheckedLayout(), padOrientation_, buttonsTop_, buttonWidth_, buttonHeight_};
}

void frmRYON::Form_Resize() {
    // A hidden window is not laid out; ShowRollPad calls again after show. The flag stops
    // recursion, because the resize below comes back here through resizeEvent.
    if (!isVisible() || inResize_) return;
    inResize_ = true;
    gridRows_ = 0;
    // buttonsTop_ grows with each row shown above the grid. With a line height of 20 and
    // everything switched on, it goes from 20 for the counter to 46 after the start button, 66
    // after the throttle and 92 after Random Roll.
    buttonsTop_ = mnuRollCounter->isChecked() ? counterLineHeight_ : 0;
    const int clientWidth = width();
    if (!cmdHyperDrive->isHidden()) {
        cmdHyperDrive->setGeometry(0, buttonsTop_, clientWidth, counterLineHeight_ + 6);
        buttonsTop_ += counterLineHeight_ + 6;
        hsbThrottle->setGeometry(0, buttonsTop_, clientWidth, counterLineHeight_);
        buttonsTop_ += counterLineHeight_;
    }
    if (!cmdRandomRoll->isHidden()) {
        cmdRandomRoll->setGeometry(0, buttonsTop_, clientWidth, counterLineHeight_ + 6);
        buttonsTop_ += counterLineHeight_ + 6;
    }
    // The present orientation goes in and the chosen one comes back, to be kept for drawing, for
    // hit testing and for the next layout.
    const PadGrid grid =
        ChoosePadGrid(CheckedLayout(), clientWidth, height() - buttonsTop_, padOrientation_);
    padOrientation_ = grid.orientation;
    gridRows_ = grid.rows;
    buttonWidth_ = grid.buttonWidth;
    // When the grid asks for it, the window shrinks or grows to whole buttons: 6 columns of 43
    // pixels make a client area of 264 into 258. The rows above the grid are then given the same
    // width.
    const int newWidth = grid.snapWidth ? grid.columns * grid.buttonWidth : clientWidth;
    for (QWidget* w : {static_cast<QWidget*>(cmdHyperDrive), static_cast<QWidget*>(hsbThrottle),
                       static_cast<QWidget*>(cmdRandomRoll)})
        if (!w->isHidden()) w->resize(newWidth, w->height());
    buttonHeight_ = PadButtonHeight(height() - buttonsTop_, gridRows_);
    // The height is fitted to whole rows in the same way: a top of 20 and 6 rows of 23 pixels give
    // 158.
    const int newHeight = buttonsTop_ + buttonHeight_ * gridRows_;
    // A grid without width or height leaves the window alone. Otherwise resizeEvent still fits the
    // picture to the new size while inResize_ turns the nested layout away, so the drawing below
    // has a picture of the right size.
    if (newWidth > 0 && newHeight > 0 && (newWidth != width() || newHeight != height()))
        resize(newWidth, newHeight);
    DrawButtons();
    inResize_ = false;
}

void frmRYON::resizeEvent(QResizeEvent*) {
    // The persistent picture follows the client area; new pixels are black.
    if (picture_.Width() != width() || picture_.Height() != height())
        picture_.Resize(std::max(width(), 1), std::max(height(), 1), kBlack);
    Form_Resize();
}

// Draws on a fresh black strip and copies it over whole, so no digits of a longer earlier number
// remain. It doesn't look at the counter's check mark; callers in this class test it first.
void frmRYON::RollCounter() {
    const GameState& g = gs();
    Picture scratch(kCounterWidth, std::max(counterLineHeight_, 1), kBlack);
    scratch.SelectFont(CounterFont());
    scratch.SetTextColor(kWhite);
    const Money rolls = Money::FromWhole(g.SessionRolls());
    scratch.TextOut(3, 2, Q(FormatNumber(rolls, "#,#0")));
    picture_.BitBlt(0, 0, kCounterWidth, counterLineHeight_, scratch, 0, 0, SRCCOPY);
    update(0, 0, kCounterWidth, counterLineHeight_);
}

void frmRYON::DrawButtons() {
    const GameState& g = gs();
    // During continuous rolling only the counter is renewed, and the buttons keep their last drawn
    // state. RollCounter asks for its own repaint, so returning early loses nothing.
    if (g.HyperDriveActive != 0) {
        if (mnuRollCounter->isChecked()) RollCounter();
        return;
    }
    if (mnuRollCounter->isChecked()) {
        // FillRect takes right and bottom edges, unlike BitBlt, which takes a width and height.
        // This clears the line right of the counter's strip; RollCounter covers the strip itself.
        picture_.FillRect(kCounterWidth, 0, width(), counterLineHeight_, kBlack);
        RollCounter();
    }
    if (buttonHeight_ > 0 && buttonWidth_ > 0) {
        const PadLayout layout = CheckedLayout();
        const QString sample = QString::fromLatin1(PadLabelSample(layout));
        // The callback measures the layout's sample label at each size tried, and leaves the last
        // tried font selected in the picture. The chosen size must therefore be selected again
        // afterwards.
        const int size = FitPadLabelSize(buttonWidth_, buttonHeight_, [this, &sample](int points) {
            picture_.SelectFont(ArialPoints(points));
            const QSize extent = picture_.GetTextExtent(sample);
            return std::pair<int, int>(extent.width(), extent.height());
        });
        picture_.SelectFont(ArialPoints(size));
        const PadMarks marks{g.Die1, g.Die2, picks_.die1, picks_.die2};
        const std::vector<PadButton> buttons = PadButtons(layout, padOrientation_, marks);
        const int w = buttonWidth_, h = buttonHeight_;
        for (const PadButton& b : buttons) {
            DrawPadButton(b, size);
            if (layout != PadLayout::Triangle) continue;
            const int x = (b.column - 1) * w, y = buttonsTop_ + (b.row - 1) * h;
            // The empty half of the triangle, and after 6.6 the strip beyond the grid
            // (corners included).
            if (b.endsLine) {
                // When the pad runs down, the space right of a line's last button is blackened,
                // otherwise the space below it. With buttons 40 wide and a line ending in column
                // 3, x is 80 and the fill goes from 120 to 281.
                if (padOrientation_ == kPadDown)
                    picture_.FillRect(x + w, y, 7 * w + 1, y + h + 1, kBlack);
                else
                    picture_.FillRect(x, y + h, x + w + 1, y + 7 * h + 1, kBlack);
            }
            if (b.label == "6.6") {
                if (padOrientation_ == kPadDown)
                    picture_.FillRect(0, y + h, 7 * w + 1, y + 2 * h + 1, kBlack);
                else
                    picture_.FillRect(x + w, buttonsTop_, x + 2 * w + 1, buttonsTop_ + 7 * h + 1,
                                      kBlack);
            }
        }
    }
    update();
}

// The label size is not used here: the caller must have selected the font already. Columns and
// rows count from 1, so with buttons 40 wide and 25 high under a top of 20, column 2 in row 3
// starts at 40, 70.
void frmRYON::DrawPadButton(const PadButton& b, int) {
    const GameState& g = gs();
    const int x = (b.column - 1) * buttonWidth_;
    const int y = buttonsTop_ + (b.row - 1) * buttonHeight_;
    const int w = buttonWidth_ * b.span, h = buttonHeight_;
    // The clamp keeps the index within the six button colours, 0 to 5.
    const auto colour = static_cast<ColorRef>(g.RYONColors(std::clamp(b.colorIndex, 0, 5)));
    picture_.FillRect(x, y, x + w, y + h, colour);
    DrawBevelFrame(picture_, true, 2, x + 2, w - 4, y + 2, h - 4);
    picture_.SetTextColor(static_cast<ColorRef>(ContrastColor(static_cast<int>(colour))));
    const QString label = Q(b.label);
    const QSize extent = picture_.GetTextExtent(label);
    picture_.TextOut(x + (w - extent.width()) / 2, y + (h - extent.height()) / 2, label);
    // The mark is drawn after the bevel so that it stays on top, one pixel inside the button's
    // edge: a button from 40 to 79 gets its dots between 41 and 78. Black above and left with
    // white below and right gives it a sunken look.
    if (b.marked) {
        const int l = x + 1, t = y + 1, r = x + w - 2, bottom = y + h - 2;
        DottedLine(picture_, l, t, r, t, kBlack);
        DottedLine(picture_, l, t, l, bottom, kBlack);
        DottedLine(picture_, r, t, r, bottom, kWhite);
        DottedLine(picture_, l, bottom, r, bottom, kWhite);
    }
}

const QImage& frmRYON::PadPicture() const { return picture_.Image(); }

void frmRYON::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Black first, for any part of the window the picture does not reach.
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, picture_.Image());
}

// Clears the other marks and sets the chosen one again, even when the user picked the layout
// already in use and the click had just unchecked it.
void frmRYON::ChooseLayout(int index) {
    for (int i = 0; i < 4; ++i) mnuRYONDisplay[i]->setChecked(i == index);
    Form_Resize();
    gs().GameChanged = -1;
}

// The counter has no widget to show or hide: Form_Resize reads its check mark and reserves the
// line. RYONOptions itself is brought up to date only in Form_Deactivate.
void frmRYON::FlipExtra(QAction* item) {
    // The action flipped its own check mark.
    if (item == mnuHyperDriveButton) {
        cmdHyperDrive->setVisible(item->isChecked());
        hsbThrottle->setVisible(item->isChecked());
    } else if (item == mnuRandomButton) {
        cmdRandomRoll->setVisible(item->isChecked());
    }
    Form_Resize();
    gs().GameChanged = -1;
}

// exec runs an event loop of its own until the menu closes, so the pad may already be closed when
// this returns.
void frmRYON::ShowPopup() {
    QCoreApplication::processEvents();
    mnuDisplay->exec(QCursor::pos());
}

void frmRYON::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        ShowPopup();
        return;
    }
    const QPoint p = event->position().toPoint();
    // The redraw callback may be called after the pad has been destroyed, so it goes through a
    // QPointer and not through this.
    QPointer<frmRYON> self(this);
    ClickRollPad(Geometry(), p.x(), p.y(), picks_, [self] {
        if (self) self->DrawButtons();
    });
    // Catches a pad that was closed during the roll this click started.
    DeleteClosedPads();
}

void frmRYON::mouseMoveEvent(QMouseEvent*) { NoteRollPadActivity(); }

bool frmRYON::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdHyperDrive || watched == cmdRandomRoll) {
        if (event->type() == QEvent::MouseMove) {
            NoteRollPadActivity();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            // The pad itself opens the menu on the press, its two buttons on the release.
            // Returning true keeps the release from the button.
            ShowPopup();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Keys go to the table window's handler when one is installed, so its shortcuts work while the pad
// is active.
void frmRYON::keyPressEvent(QKeyEvent* event) {
    if (rollPadWindowCalls().TableKeyDown)
        rollPadWindowCalls().TableKeyDown(event);
    else
        QWidget::keyPressEvent(event);
}

void frmRYON::changeEvent(QEvent* event) {
    // ActivationChange arrives both on gaining and on losing activation; only the loss stores the
    // state.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && loaded_)
        Form_Deactivate();
    QWidget::changeEvent(event);
}

void frmRYON::Form_Deactivate() {
    GameState& g = gs();
    const FormRect outer = FormGeometry(*this);
    const float top = outer.top, left = outer.left;
    const float heightTwips = outer.height, widthTwips = outer.width;
    // Compared before the new values are stored, or no difference would ever be found. Changed
    // options need no test here, because ChooseLayout and FlipExtra set GameChanged themselves.
    if (top != g.RYONFormTop || left != g.RYONFormLeft || heightTwips != g.RYONFormHeight ||
        widthTwips != g.RYONFormWidth)
        g.GameChanged = -1;
    g.RYONFormTop = top;
    g.RYONFormLeft = left;
    g.RYONFormHeight = heightTwips;
    g.RYONFormWidth = widthTwips;
    std::int32_t options = 0;
    // The layout is stored as one bit, 1 shifted by its index, so the third layout adds 4.
    // Form_Load turns the sum back into check marks.
    for (int i = 0; i < 4; ++i)
        if (mnuRYONDisplay[i]->isChecked()) options += 1 << i;
    if (mnuRollCounter->isChecked()) options += kPadCounter;
    if (mnuHyperDriveButton->isChecked()) options += kPadStartButton;
    if (mnuRandomButton->isChecked()) options += kPadRandomButton;
    g.RYONOptions = options;
}

// Stores the state while the window still exists, then lets go of everything that leads to this
// pad. With the registration released and OpenPad cleared, ShowRollPad builds a new pad even if
// this one still waits for deletion.
void frmRYON::closeEvent(QCloseEvent* event) {
    CallHook(rollPadWindowCalls().CheckRollYourOwnNumbers, false);
    Form_Deactivate();
    GameState& g = gs();
    g.RYONFormOpen = 0;
    g.GameChanged = -1;
    picks_ = {};
    registration_.Release();
    if (OpenPad() == this) OpenPad() = nullptr;
    event->accept();
    // A pad closed while a roll runs (its click or button may be on the call stack,
    // waiting in the roll's yield) is deleted only once the roll has ended.
    ClosedPads().push_back(this);
    DeleteClosedPads();
}

void frmRYON::SetStartButtonCaption(const std::string& caption) {
    cmdHyperDrive->setText(Q(caption));
}

void frmRYON::SetThrottleValue(int value) {
    // Signals are blocked so that a value set from outside does not come back through
    // ChangeRollThrottle as if the user had moved the bar.
    const QSignalBlocker quiet(hsbThrottle);
    hsbThrottle->setValue(value);
}

// Reuses the open pad if there is one. The layout is run explicitly after show, because
// Form_Resize ignores calls made while the window was hidden.
frmRYON* ShowRollPad(QWidget* owner) {
    DeleteClosedPads();
    if (!OpenPad()) OpenPad() = new frmRYON(owner);
    frmRYON* pad = OpenPad().data();
    pad->show();
    pad->Form_Resize();
    return pad;
}

void HideRollPad() {
    if (frmRYON* pad = OpenPad().data()) pad->close();
}

// Both hooks look the pad up at the moment of the call, so they stay valid when pads are closed
// and reopened, and do no drawing when none is open. The call after a roll also gives waiting
// closed pads their chance to be deleted.
void InstallRollPadWindow() {
    // After a roll, and while the palette changes the pad's colours.
    auto drawButtons = [] {
        DeleteClosedPads();
        if (frmRYON* pad = OpenPad().data()) pad->DrawButtons();
    };
    rollServices().DrawRYONButtons = drawButtons;
    paletteSeams().DrawRollPadButtons = drawButtons;
}

}  // namespace kv
