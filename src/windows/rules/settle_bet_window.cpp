/*
 * Shows the modal dialog in which a bet is settled and passes the chosen option on to
 * ChooseSettleOption. What it shows lives in settleBetDialog(): the amount boxes write their text
 * there as it changes, and FromState copies the state into the controls. The constructor builds
 * the controls and Form_Load gives them fonts, colours and widths. For each bet, ShowModal then
 * runs FromState, Arrange and exec in that order, since Arrange measures what FromState filled in.
 * Showing the window runs Activate, and Choose ends the dialog at most once per showing.
 */
#include "rules/settle_bet_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <cmath>

#include "color.h"
#include "ports/ports.h"
#include "roll/stop_questions.h"
#include "rules/settle_dialog.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "text_box_keys.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// Returned by reference so that InstallSettleBetWindow can assign to it. The QPointer turns null
// by itself when the window is destroyed, so it never dangles.
QPointer<frmSettleBet>& Window() {
    static QPointer<frmSettleBet> window;
    return window;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Qt needs a point size above zero, so zero or a negative size becomes 9.
QFont ArialFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points > 0 ? points : 9);
    font.setBold(bold);
    return font;
}

QString CssColour(std::uint32_t c) { return QColorFromColorRef(c).name(); }

void SetColours(QWidget* w, std::uint32_t text, std::uint32_t back) {
    w->setStyleSheet(
        QStringLiteral("color: %1; background-color: %2;").arg(CssColour(text), CssColour(back)));
}

double BlankHeight(const QFont& font) { return QFontMetricsF(font).height(); }

}  // namespace

frmSettleBet::frmSettleBet(QWidget* parent) : QDialog(parent) {
    // CustomizeWindowHint with only the title hint leaves a title bar without a close button, in
    // keeping with closeEvent, which does not let the window end without a choice.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("   "));
    setModal(true);
    lblTitle = new QLabel(this);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setAttribute(Qt::WA_TranslucentBackground);
    picSettleBet = new QFrame(this);
    picSettleBet->setAutoFillBackground(true);
    for (std::size_t i = 0; i < 5; ++i) {
        lblBet[i] = new QLabel(picSettleBet);
        lblBet[i]->setAlignment(Qt::AlignCenter);
        lblBet[i]->setWordWrap(true);
        lblAmount[i] = new QLabel(picSettleBet);
        lblAmount[i]->setAlignment(Qt::AlignCenter);
        lblAmount[i]->setWordWrap(true);
        // The labels and the handle buttons are watched so that eventFilter sees mouse presses on
        // them before they do.
        lblBet[i]->installEventFilter(this);
        lblAmount[i]->installEventFilter(this);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        cmdHandle[i] = new QPushButton(this);
        // Dialog buttons are auto-default unless told otherwise, and would become the default on
        // getting the focus. Turning that off leaves the default where Activate puts it.
        cmdHandle[i]->setAutoDefault(false);
        cmdHandle[i]->installEventFilter(this);
        connect(cmdHandle[i], &QPushButton::clicked, this,
                [this, i] { Choose(static_cast<int>(i)); });
    }
    cmdMathOperator = new QPushButton(this);
    cmdMathOperator->setAutoDefault(false);
    // ClickMathOperator changes the shared state, so the caption is read back from there. Box 0 is
    // the one beside the operator, and FitAmountBox gives it its colour afresh.
    connect(cmdMathOperator, &QPushButton::clicked, this, [this] {
        ClickMathOperator();
        cmdMathOperator->setText(Q(settleBetDialog().mathOperatorCaption));
        FitAmountBox(0);
    });
    for (std::size_t i = 0; i < 2; ++i) {
        txtModifyAmount[i] = new QLineEdit(this);
        RefuseLineEditOwnKeys(*txtModifyAmount[i]);
        txtModifyAmount[i]->installEventFilter(this);
        // The text is stored before FitAmountBox asks ModifyAmountColour for the colour, so the
        // state already holds the new amount by then.
        connect(txtModifyAmount[i], &QLineEdit::textChanged, this, [this, i] {
            settleBetDialog().amountText[i] = txtModifyAmount[i]->text().toStdString();
            FitAmountBox(static_cast<int>(i));
        });
        cmdUnits[i] = new QPushButton(this);
        cmdUnits[i]->setAutoDefault(false);
        connect(cmdUnits[i], &QPushButton::clicked, this, [this, i] {
            // Units buttons 0 and 1 stand in the rows of cmdHandle 5 and 6, hence the offset of 5.
            ClickUnits(static_cast<int>(i) + 5);
            cmdUnits[i]->setText(Q(settleBetDialog().unitsCaption[i]));
            FitUnitsButton(static_cast<int>(i));
        });
    }
    registration_ = ports().Windows().Register(*this, "frmSettleBet", Follows::Reloads);
    Form_Load();
}

// Loads the dialog state, then sets everything that does not depend on a particular bet: fonts,
// colours, widths and left edges. The buttons and boxes get a top of 0 here, and their real tops
// come from Arrange. A base font size of zero or less counts as 9.
void frmSettleBet::Form_Load() {
    GameState& g = gs();
    LoadSettleBetDialog();
    const SettleBetDialogState& s = settleBetDialog();
    cmdHandle[5]->setText(Q(s.handleCaption[5]));
    cmdHandle[6]->setText(Q(s.handleCaption[6]));
    margin_ = 20;
    const double base = g.BaseFontSize > 0 ? g.BaseFontSize : 9;
    const QFont windowFont = ArialFont(base, true);
    setFont(windowFont);
    lblTitle->setFont(ArialFont(base + 4, true));
    picSettleBet->setFont(ArialFont(base + 2, true));
    for (QPushButton* b : cmdHandle) b->setFont(windowFont);
    cmdMathOperator->setFont(ArialFont(base, true));
    for (std::size_t i = 0; i < 2; ++i) {
        txtModifyAmount[i]->setFont(windowFont);
        cmdUnits[i]->setFont(windowFont);
    }

    // Colours.
    const auto back1 = static_cast<std::uint32_t>(g.ColorTable(46));
    const auto back2 = static_cast<std::uint32_t>(g.ColorTable(47));
    // Kept because FromState and Activate put this grid background into the labels' style sheets
    // later.
    back2_ = back2;
    // A style sheet on the window would take precedence over the palette set next, so it is
    // emptied first.
    setStyleSheet(QString());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColorFromColorRef(back1));
    setPalette(palette);
    setAutoFillBackground(true);
    QPalette picPalette = picSettleBet->palette();
    picPalette.setColor(QPalette::Window, QColorFromColorRef(back2));
    picSettleBet->setPalette(picPalette);
    lblTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                .arg(CssColour(static_cast<std::uint32_t>(g.Back1TextColor))));

    // Vertical.
    const double titleHeight = QFontMetricsF(lblTitle->font()).height();
    // The width of 10 is provisional, as FromState fits it to the title. The height is final: the
    // grid's top is worked out from it.
    lblTitle->setGeometry(0, margin_ / 2, 10, static_cast<int>(std::lround(titleHeight)));
    const int picTop = margin_ / 2 + lblTitle->height() + 10;
    const int labelHeight = static_cast<int>(std::lround(BlankHeight(picSettleBet->font())));
    const int buttonHeight = static_cast<int>(std::lround(1.5 * BlankHeight(windowFont)));

    // Widths.
    const int w0 = static_cast<int>(
        std::lround(QFontMetricsF(windowFont)
                        .horizontalAdvance(QStringLiteral("XXXTake Bet and WinningsXXX"))));
    // Buttons 0 to 4 widen by 2 * margin_, which is 40, at each step. With w0 = 200 they are 200,
    // 240, 280, 320 and 360. Rows 5 and 6 then share 360 + 40 = 400: width[6] and the units button
    // take 133 each and the box the remaining 134. Button 5 gives up operatorWidth, so that it and
    // the operator together are as wide as button 6.
    std::array<int, 7> width{};
    width[0] = w0;
    for (int i = 1; i <= 4; ++i)
        width[static_cast<std::size_t>(i)] = width[static_cast<std::size_t>(i - 1)] + 2 * margin_;
    width[6] = (width[4] + 40) / 3;
    const int unitsWidth = width[6];
    const int boxWidth = width[4] + 40 - width[6] - unitsWidth;
    const int operatorWidth = buttonHeight;
    width[5] = width[6] - operatorWidth;
    const int picWidth = width[4] + 32;
    picSettleBet->setGeometry(19, picTop, picWidth,
                              picSettleBet->height() > 0 ? picSettleBet->height() : 100);

    // Grid columns.
    const int betWidth = static_cast<int>(std::nearbyint((picWidth - 10) * 0.6));
    // The height is set before PlaceGridLabel is called, because that centres the label by its
    // current height.
    for (std::size_t i = 0; i < 5; ++i) {
        lblBet[i]->setGeometry(margin_ / 4, lblBet[i]->y(), betWidth, labelHeight);
        lblAmount[i]->setGeometry(margin_ / 4 + betWidth, lblAmount[i]->y(),
                                  picWidth - 10 - betWidth, labelHeight);
        lblBet[i]->clear();
        lblAmount[i]->clear();
        PlaceGridLabel(lblBet[i], static_cast<int>(i));
        PlaceGridLabel(lblAmount[i], static_cast<int>(i));
    }

    // Buttons and modifier rows (their tops follow in Arrange).
    const int clientWidth = width[4] + 79;
    for (std::size_t i = 0; i < 7; ++i) {
        // Buttons 0 to 4 are centred, while 5 and 6 start at a fixed left edge with their boxes
        // following to the right.
        const int left =
            i <= 4 ? static_cast<int>(std::nearbyint((clientWidth - width[i]) * 0.5)) : 16;
        cmdHandle[i]->setGeometry(left, 0, width[i], buttonHeight);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        // Both boxes start from the right edge of button 6, overlapping it by one pixel, which
        // keeps the two rows in line. In row 5 the operator button ends at that same edge.
        txtModifyAmount[i]->setGeometry(cmdHandle[6]->x() + cmdHandle[6]->width() - 1, 0, boxWidth,
                                        buttonHeight);
        cmdUnits[i]->setGeometry(txtModifyAmount[i]->x() + boxWidth, 0, unitsWidth, buttonHeight);
    }
    cmdMathOperator->setGeometry(cmdHandle[5]->x() + cmdHandle[5]->width(), 0, operatorWidth,
                                 buttonHeight);
    resize(clientWidth, height() > 0 ? height() : 300);

    // Centred over the main window, inside the screen's work area.
    PlaceFormOnScreen(*this, CentreOnWindow, parentWidget());
}

// Centres a label on its row. Rows are one line of the window font plus 5 pixels apart, with 10
// pixels above the first. With a line of 16 and a label 20 high, row 0 gets 8 + 0 + 10 - 10 = 8
// and row 1 gets 24 + 5 + 10 - 10 = 29. Call it again whenever the label's height changes, or the
// text sits off centre.
void frmSettleBet::PlaceGridLabel(QLabel* label, int index) {
    const double blank = BlankHeight(font());
    const double top = (index + 0.5) * blank + (20 * index) / 4 + 10 - label->height() / 2;
    label->move(label->x(), static_cast<int>(std::nearbyint(top)));
}

// Shrinks the font by half points until the text is narrower than maxWidth. If 11 is too wide and
// 9.5 is the first size to fit, it tries 11, 10.5, 10 and 9.5. It stops at 4 points even if the
// text is still too wide. Sizes of 7 and below are not bold, which narrows the text further.
void frmSettleBet::FitLabel(QLabel* label, double startSize, double maxWidth) {
    double size = startSize;
    QFont font = ArialFont(size, size > 7);
    while (size > 4 && QFontMetricsF(font).horizontalAdvance(label->text()) >= maxWidth) {
        size -= 0.5;
        font = ArialFont(size, size > 7);
    }
    label->setFont(font);
}

// Starts from the base size each time, so the text grows back when characters are deleted. The 15
// pixels keep room for the box's own edges and the cursor. The colour is asked for by row number,
// 5 or 6, not by box number.
void frmSettleBet::FitAmountBox(int i) {
    QLineEdit* box = txtModifyAmount[static_cast<std::size_t>(i)];
    const double base = gs().BaseFontSize > 0 ? gs().BaseFontSize : 9;
    double size = base;
    QFont font = ArialFont(size, size > 7);
    while (size > 4 && QFontMetricsF(font).horizontalAdvance(box->text()) + 15 >= box->width()) {
        size -= 0.5;
        font = ArialFont(size, size > 7);
    }
    box->setFont(font);
    const SettleColour colour = ModifyAmountColour(i + 5);
    box->setStyleSheet(
        QStringLiteral("color: %1;").arg(CssColour(static_cast<std::uint32_t>(colour))));
}

void frmSettleBet::FitUnitsButton(int i) {
    QPushButton* button = cmdUnits[static_cast<std::size_t>(i)];
    const double base = gs().BaseFontSize > 0 ? gs().BaseFontSize : 9;
    double size = base;
    QFont font = ArialFont(size, size > 7);
    while (size > 4 && QFontMetricsF(font).horizontalAdvance(button->text()) >= button->width()) {
        size -= 0.5;
        font = ArialFont(size, size > 7);
    }
    button->setFont(font);
}

// Copies the dialog state into the controls. It must run before Arrange, which uses the positions
// and heights of the labels set here.
void frmSettleBet::FromState() {
    const GameState& g = gs();
    const SettleBetDialogState& s = settleBetDialog();
    const std::uint32_t back2 = back2_;
    lblTitle->setText(Q(s.title));
    // Sized to its text, one line of its font high (the height the grid was placed by).
    const int titleHeight = lblTitle->height();
    lblTitle->adjustSize();
    lblTitle->resize(lblTitle->width(), titleHeight);
    const double picWidth = picSettleBet->width();
    for (std::size_t i = 0; i < 5; ++i) {
        const SettleGridRow& row = s.rows[i];
        lblBet[i]->setText(Q(row.bet));
        FitLabel(lblBet[i], (g.BaseFontSize > 0 ? g.BaseFontSize : 9) + 2, 0.6 * picWidth - 10);
        // A size given by the row itself replaces the fitted one, whether or not the text fits at
        // that size.
        if (row.betFontSize > 0)
            lblBet[i]->setFont(ArialFont(row.betFontSize, row.betFontSize > 7));
        lblAmount[i]->setText(Q(row.amount));
        FitLabel(lblAmount[i], (g.BaseFontSize > 0 ? g.BaseFontSize : 9) + 2, 0.4 * picWidth - 10);
        // The amount label takes the height of its text at the fitted size.
        if (!row.amount.empty())
            lblAmount[i]->resize(lblAmount[i]->width(),
                                 lblAmount[i]->heightForWidth(lblAmount[i]->width()));
        // Placed again, since the amount label may just have changed its height.
        PlaceGridLabel(lblBet[i], static_cast<int>(i));
        PlaceGridLabel(lblAmount[i], static_cast<int>(i));
        SetColours(lblBet[i], static_cast<std::uint32_t>(row.betColour), back2);
        SetColours(lblAmount[i], static_cast<std::uint32_t>(row.amountColour), back2);
        lblBet[i]->setVisible(row.betVisible);
        lblAmount[i]->setVisible(row.amountVisible);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        cmdHandle[i]->setText(Q(s.handleCaption[i]));
        cmdHandle[i]->setEnabled(s.handleEnabled[i]);
        cmdHandle[i]->setVisible(s.handleVisible[i]);
    }
    cmdMathOperator->setText(Q(s.mathOperatorCaption));
    cmdMathOperator->setEnabled(s.modifiersEnabled);
    for (std::size_t i = 0; i < 2; ++i) {
        // Signals are blocked so that the textChanged handler does not write the text back into
        // the state it came from. FitAmountBox, which the handler would have called, is called
        // directly below instead.
        txtModifyAmount[i]->blockSignals(true);
        txtModifyAmount[i]->setText(Q(s.amountText[i]));
        txtModifyAmount[i]->blockSignals(false);
        txtModifyAmount[i]->setEnabled(s.modifiersEnabled);
        FitAmountBox(static_cast<int>(i));
        cmdUnits[i]->setText(Q(s.unitsCaption[i]));
        cmdUnits[i]->setEnabled(s.modifiersEnabled);
        FitUnitsButton(static_cast<int>(i));
    }
    // The amount boxes and their buttons share the rows of cmdHandle(5) and (6).
    cmdMathOperator->setVisible(s.handleVisible[5]);
    txtModifyAmount[0]->setVisible(s.handleVisible[5]);
    cmdUnits[0]->setVisible(s.handleVisible[5]);
    txtModifyAmount[1]->setVisible(s.handleVisible[6]);
    cmdUnits[1]->setVisible(s.handleVisible[6]);
}

// Sets the vertical layout for the current bet: the grid's height first, then the button rows
// below it, then the window's height. Each step builds on the one before.
void frmSettleBet::Arrange() {
    const SettleBetDialogState& s = settleBetDialog();
    int last = 0;
    // Looks upwards for the last row tagged "1"; if rows 1 to 4 have none, row 0 counts as the
    // last. The grid ends below that row with 1.5 times the first label's top as a margin. With
    // tops of 8, 29 and 50, labels 20 high and row 2 last, the height is 50 + 20 + 12 = 82.
    for (int n = 4; n >= 1; --n) {
        if (s.rows[static_cast<std::size_t>(n)].tag == "1") {
            last = n;
            break;
        }
    }
    const QLabel* lastLabel = lblBet[static_cast<std::size_t>(last)];
    const int picHeight = static_cast<int>(
        std::nearbyint(lastLabel->y() + lastLabel->height() + 1.5 * lblBet[0]->y()));
    picSettleBet->resize(picSettleBet->width(), picHeight);
    const int gridBottom = picSettleBet->y() + picHeight;
    setProperty("Tag", QString::number(gridBottom));
    const int buttonHeight = cmdHandle[0]->height();
    for (std::size_t i = 0; i < 7; ++i)
        cmdHandle[i]->move(cmdHandle[i]->x(),
                           gridBottom + 20 + (buttonHeight + 10) * static_cast<int>(i));
    for (std::size_t i = 0; i < 2; ++i) {
        txtModifyAmount[i]->move(txtModifyAmount[i]->x(), cmdHandle[i + 5]->y());
        cmdUnits[i]->move(cmdUnits[i]->x(), cmdHandle[i + 5]->y());
    }
    cmdMathOperator->move(cmdMathOperator->x(), cmdHandle[5]->y());
    // The window ends 16 pixels below the lowest enabled button, or below button 0 if none is
    // enabled. Buttons further down fall outside it. With the grid ending at 120 and buttons 24
    // high, the tops are 140, 174, 208 and so on; if button 2 is the lowest enabled, the window is
    // 208 + 24 + 16 = 248 high.
    int bottom = cmdHandle[0]->y() + buttonHeight;
    for (int i = 6; i >= 0; --i) {
        if (s.handleEnabled[static_cast<std::size_t>(i)]) {
            bottom = cmdHandle[static_cast<std::size_t>(i)]->y() + buttonHeight;
            break;
        }
    }
    setFixedSize(width(), bottom + 16);
}

// Runs at each showing, after FromState and Arrange, because it needs the final width to centre
// the title and the final button positions for the mouse.
void frmSettleBet::Activate() {
    const GameState& g = gs();
    // On a dark grid background all ten labels take the one text colour for that background,
    // replacing the row colours that FromState set.
    if (g.Back2Brightness < 170) {
        const QString text = CssColour(static_cast<std::uint32_t>(g.Back2TextColor));
        const QString back = CssColour(back2_);
        for (std::size_t i = 0; i < 5; ++i) {
            lblBet[i]->setStyleSheet(
                QStringLiteral("color: %1; background-color: %2;").arg(text, back));
            lblAmount[i]->setStyleSheet(
                QStringLiteral("color: %1; background-color: %2;").arg(text, back));
        }
    }
    lblTitle->move((width() - lblTitle->width()) / 2, lblTitle->y());
    CallHook(hooks().DrawStatusBoxes);
    // The focus and the mouse are moved only for a window that is on the screen.
    if (!isVisible()) return;
    // Remembered because keyPressEvent uses it when Enter is pressed.
    defaultButton_ = SettleDefaultButton();
    QPushButton* button = cmdHandle[static_cast<std::size_t>(defaultButton_)];
    for (QPushButton* b : cmdHandle) b->setDefault(b == button);
    button->setFocus();
    // The point is worked out inside the callback, so it uses the positions of the window and the
    // button at the time it is called, not those of now.
    SnapMouseWhenSettled(button, [](QWidget& b) {
        const QWidget& form = *b.window();
        const ScreenPort& screen = ports().Screen();
        return SettleBetSnapPoint(FormGeometry(form), form.height(), b.x(), b.y(), b.width(),
                                  b.height(), screen.TwipsPerPixelX(), screen.TwipsPerPixelY());
    });
}

// Blocks in exec until the dialog ends. The seat is stored first, and choosing_ must be cleared
// before exec, or Choose would return at once and no button would work from the second bet on.
void frmSettleBet::ShowModal(int seat) {
    settleBetDialog().seatTag = seat;
    FromState();
    Arrange();
    choosing_ = false;
    exec();
    // A window closed from outside without a choice still settles the bet.
    if (!choosing_) Choose(SettleDefaultButton());
}

void frmSettleBet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

// Runs the chosen option once. choosing_ is set first because processEvents can deliver another
// click or key press, which would otherwise settle the same bet twice. The amounts are stored
// before the option runs, and the window is hidden and events are processed so that it is off the
// screen meanwhile. ShowModal goes on only after this has returned.
void frmSettleBet::Choose(int index) {
    if (choosing_) return;
    choosing_ = true;
    StoreAmountBoxes();
    hide();
    QCoreApplication::processEvents();
    ChooseSettleOption(index);
    done(QDialog::Accepted);
}

void frmSettleBet::StoreAmountBoxes() {
    for (std::size_t i = 0; i < 2; ++i)
        settleBetDialog().amountText[i] = txtModifyAmount[i]->text().toStdString();
}

// Hyper-Drive is looked at first, so only its question is asked when both are active. With neither
// active nothing happens.
void frmSettleBet::AskToStop() {
    const GameState& g = gs();
    if (g.HyperDriveActive != 0)
        AskStopHyperDrive();
    else if (g.AutoRollActive != 0)
        AskStopAutoRoll();
}

void frmSettleBet::closeEvent(QCloseEvent* event) {
    // The window cannot end without a choice: closing it runs the default option.
    event->ignore();
    // Choose hides the window before it runs the option, so a close that arrives meanwhile finds
    // it hidden and does nothing.
    if (isVisible()) Choose(SettleDefaultButton());
}

void frmSettleBet::reject() {
    // Esc only asks to stop Auto-Roll while it runs; the window stays.
    if (gs().AutoRollActive != 0) AskStopAutoRoll();
}

// Gets the keys that the focused control has not used. Esc goes on to QDialog, which calls reject.
void frmSettleBet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2) {
        AskToStop();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Choose(defaultButton_);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSettleBet::mousePressEvent(QMouseEvent* event) {
    // A press on the window's own background; one that a control passed on (a grid
    // label's, already asked about, or a button's) asks nothing here.
    if (childAt(event->position().toPoint()) == nullptr) AskToStop();
    QDialog::mousePressEvent(event);
}

// Handles presses on the grid labels and handle buttons, and the focus and typing in the amount
// boxes. Returning true keeps the event from the control. A left press on a button passes through,
// so it still clicks.
bool frmSettleBet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool label = qobject_cast<QLabel*>(watched) != nullptr;
        const bool rightOnButton =
            qobject_cast<QPushButton*>(watched) != nullptr && mouse->button() == Qt::RightButton;
        if (label || rightOnButton) {
            AskToStop();
            return true;
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        if (watched != txtModifyAmount[i]) continue;
        if (event->type() == QEvent::FocusIn) {
            QLineEdit* box = txtModifyAmount[i];
            // Queued because the box handles the focus event only after this filter, and a mouse
            // press that gave the focus would then undo the selection.
            QMetaObject::invokeMethod(
                box, [box] { box->selectAll(); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Only single printable ASCII characters are checked. Backspace, the arrows and other
            // editing keys have no such text and go straight to the box.
            if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127) {
                AmountBox box;
                box.text = txtModifyAmount[i]->text().toStdString();
                // With text selected, the typed character would replace it, so the start of the
                // selection is passed on, not the cursor, which may be at the selection's end.
                const int start = txtModifyAmount[i]->hasSelectedText()
                                      ? txtModifyAmount[i]->selectionStart()
                                      : txtModifyAmount[i]->cursorPosition();
                box.selectionStart = start;
                box.selectionLength = static_cast<int>(txtModifyAmount[i]->selectedText().size());
                // A result of 0 refuses the character, and returning true keeps it out of the box.
                if (NumericKeyPress(box, text[0].unicode(), 2, false) == 0) return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSettleBet::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // A sunken frame 4 pixels deep around the grid, and the raised window border.
    const QRect grid = picSettleBet->geometry();
    DrawBevelFrame(painter, false, 4, grid.left(), grid.width(), grid.top(), grid.height());
    DrawFormBorder(painter, *this);
}

// Null until the first bet is shown, and again once the window has been destroyed.
frmSettleBet* SettleBetWindow() { return Window().data(); }

// Sets the function that shows the dialog for a seat. During Hyper-Drive it takes option 0 at
// once, without a window. Otherwise the window is created at the first need and used again for
// later bets. The parent is held in a QPointer, so a main window that has been destroyed is passed
// as null.
void InstallSettleBetWindow(QWidget* mainWindow) {
    QPointer<QWidget> parent(mainWindow);
    SetSettleBetDialogShower([parent](int seat) {
        if (gs().HyperDriveActive != 0) {  // nothing waits in Hyper-Drive
            ChooseSettleOption(0);
            return;
        }
        if (!Window()) Window() = new frmSettleBet(parent.data());
        Window()->ShowModal(seat);
    });
}

}  // namespace kv
