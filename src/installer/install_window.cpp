/*
 * Builds the installer's main window and answers its timer, mouse, keys and buttons. The
 * constructor makes the controls, hooks up the key filter and ends with FormLoad; the dice stand
 * still until the first activation starts Timer1. From then on TimerTick picks the frame that
 * paintEvent draws, while mouse presses change the timer's interval and DiceDirection. An answer
 * goes both into Installer().MsgResult and into the dialog's result, so callers can read either.
 * While files are copied, ShowCopyProgress lays the bar over the blue panel.
 */
#include "install_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "dialog_keys.h"
#include "install_run.h"
#include "installer_helpers.h"
#include "installer_pictures.h"
#include "installer_state.h"

namespace kvi {

namespace {

// The designed places, in pixels of the inner area.
constexpr QRect kLogo(96, 24, 178, 32);
constexpr QRect kVersion(80, 56, 185, 25);
constexpr QRect kWWW(16, 88, 281, 17);
constexpr QRect kMail(16, 112, 281, 17);
// 16 + 281 is 297, which leaves 16 pixels on the right of the 313-pixel window too. The two
// buttons keep the same margins: Install starts at 16 and Exit ends at 160 + 137 = 297.
constexpr QRect kPanel(16, 136, 281, 145);
constexpr QRect kInstall(16, 328, 137, 25);
constexpr QRect kExit(160, 328, 137, 25);

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, QColor colour,
                  QRect place) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    // A press on the label goes to the widget beneath it, as if the label were not there.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Speeds the dice up (30 ms at the least, 20 reached once on the way) or slows them
// until they turn at 100 ms or more.
void Push(int& interval, int& direction, int speedsUpWhen) {
    // From 80 ms, clicks that speed up give 50, 20, 30 and then 30 again. Clicks that slow down
    // give 110; the next one leaves the interval alone and only sets the direction, after which
    // the same die speeds things up.
    if (direction == speedsUpWhen) {
        interval = interval <= 30 ? 30 : interval - 30;
    } else if (interval < 100) {
        interval += 30;
    } else {
        direction = speedsUpWhen;
    }
}

}  // namespace

// Changes interval and direction only on a hit. The bounds are exclusive: y runs from 20 to 61,
// the left die takes x from 32 to 53 and the right die from 54 to 73, so no point belongs to both.
// The drawn dice have their centres at x 42.5 and 64.5, which is kDiceLeft plus their centres
// within a frame.
bool ClickDice(int x, int y, int& interval, int& direction) {
    if (!(19 < y && y < 62)) return false;
    if (31 < x && x < 54) {
        // The left die speeds up a backward turn and the right die a forward one; each slows the
        // other's direction.
        Push(interval, direction, -1);
        return true;
    }
    if (53 < x && x < 74) {
        Push(interval, direction, +1);
        return true;
    }
    return false;
}

frmInstall::frmInstall(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInstall"));
    setWindowTitle(QStringLiteral("Kestrova Installation"));
    setWindowIcon(InstallerWindowIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kInnerWidth, kInnerHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setFont(ArialFont(9, true));

    imgKestrova = new QLabel(this);
    imgKestrova->setPixmap(QPixmap::fromImage(LogoPicture()));
    imgKestrova->setGeometry(kLogo);
    imgKestrova->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont serif(QStringLiteral("MS Serif"));
    serif.setPointSizeF(5.4);
    lblTM = MakeLabel(this, QStringLiteral("TM"), serif, Qt::blue, QRect(0, 0, 17, 17));
    lblVersion =
        MakeLabel(this, QStringLiteral("version"), ArialFont(12, true), Qt::blue, kVersion);
    // The lines of the game's About box stand where a maker's addresses would.
    lblWWW = MakeLabel(this, QStringLiteral("Kestrova craps table simulator"), ArialFont(12, true),
                       Qt::black, kWWW);
    lblEmailAddress =
        MakeLabel(this, QStringLiteral("For practice, study and fun"), font(), Qt::black, kMail);
    MakeLabel(this, QStringLiteral("Copyright the Kestrova authors"), font(), Qt::black,
              QRect(0, 288, 313, 17));
    MakeLabel(this, QStringLiteral("All rights reserved."), font(), Qt::black,
              QRect(0, 304, 313, 17));

    picWelcome = new QWidget(this);
    picWelcome->setObjectName(QStringLiteral("picWelcome"));
    picWelcome->setGeometry(kPanel);
    picWelcome->setAutoFillBackground(true);
    QPalette blue = picWelcome->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    picWelcome->setPalette(blue);
    static const char* const kWelcome[5] = {
        "Welcome to Kestrova", "This program will install Kestrova",
        "on your computer.  All of the game files", "will be copied to a single location",
        "of your choice."};
    for (int i = 0; i < 5; ++i) {
        // The heading sits at 16 and the other lines at 48, 64, 80 and 96. The labels are 25 high
        // and overlap, which does not show because they paint no background.
        const QRect place(0, i == 0 ? 16 : 48 + (i - 1) * 16, kPanel.width(), 25);
        Label5[static_cast<std::size_t>(i)] =
            MakeLabel(picWelcome, QString::fromLatin1(kWelcome[i]),
                      ArialFont(i == 0 ? 12 : 9.6, true), Qt::white, place);
    }
    // Made hidden; ShowCopyProgress gives it a size before it is first seen.
    bar_ = new QWidget(picWelcome);
    bar_->setAutoFillBackground(true);
    QPalette cyan = bar_->palette();
    cyan.setColor(QPalette::Window, QColor(0, 255, 255));
    bar_->setPalette(cyan);
    bar_->hide();

    cmdInstall = new QPushButton(QStringLiteral("&Install"), this);
    cmdInstall->setObjectName(QStringLiteral("cmdInstall"));
    cmdInstall->setGeometry(kInstall);
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(kExit);
    cmdExit->setDefault(true);
    connect(cmdInstall, &QPushButton::clicked, this, [this] { InstallClick(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { ExitClick(); });
    // Install is the cancel button, Exit the default one. The final screen hides Install:
    // Escape has no button to press there.
    kv::UseFormKeys(*this, cmdInstall);

    strip_ = RotatingDiceStrip();
    connect(&Timer1, &QTimer::timeout, this, [this] { TimerTick(); });
    // The window is the filter's parent and deletes it. It has to come after the controls, because
    // its constructor watches just those that exist by then.
    new KeyPreview(*this, [this](QKeyEvent& key) { return FormKeyDown(key); });
    FormLoad();
}

// Needs the controls in place: it reads the logo's geometry to put the TM mark at its top right
// corner, x 96 + 178 = 274.
void frmInstall::FormLoad() {
    CenterFormOnScreen(*this);
    DiceDirection = 1;
    lblVersion->setText(QStringLiteral("Pro version 2.4d"));
    lblTM->move(imgKestrova->x() + imgKestrova->width(), imgKestrova->y());
    cmdExit->setFocus();
}

bool frmInstall::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

// Runs at each activation, not just the first. Starting the timer again puts the interval back to
// 80 ms, so a speed set by clicks lasts until the next activation; DiceDirection is kept.
void frmInstall::FormActivate() {
    SnapMouseTo(cmdExit->isDefault() ? cmdExit : cmdInstall);
    Timer1.start(80);
}

void frmInstall::TimerTick() {
    // DiceFrame is already the next frame when the paint event comes, so the one to draw is kept
    // apart in shownFrame_.
    shownFrame_ = DiceFrame;
    update(QRect(kDiceLeft, kLogo.y(), kDiceFrameWidth, kDiceFrameHeight));
    DiceFrame += DiceDirection;
    // Wraps at both ends, since the direction can be -1: 15 is followed by 0 going forward, and 0
    // by 15 going back.
    if (DiceFrame > kDiceFrames - 1) DiceFrame = 0;
    if (DiceFrame < 0) DiceFrame = kDiceFrames - 1;
}

void frmInstall::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    DrawInsetFrame(p, 2, kPanel.x(), kPanel.width(), kPanel.y(), kPanel.height());
    DrawWindowBorder(p, width(), height());
    // Halfway between the bottom of the version line and the top of the line below: (25 + 56 + 88)
    // / 2 = 84.5, rounded to the even 84. Black at 84 with white at 85 looks like a groove.
    const int y = static_cast<int>(
        std::nearbyint((lblVersion->height() + lblVersion->y() + lblWWW->y()) / 2.0));
    p.setPen(Qt::black);
    p.drawLine(lblWWW->x(), y, lblWWW->x() + lblWWW->width(), y);
    p.setPen(Qt::white);
    p.drawLine(lblWWW->x(), y + 1, lblWWW->x() + lblWWW->width(), y + 1);
    // The dice appear with the timer's first tick.
    if (shownFrame_ >= 0)
        p.drawImage(QPoint(kDiceLeft, kLogo.y()), strip_,
                    QRect(shownFrame_ * kDiceFrameWidth, 0, kDiceFrameWidth, kDiceFrameHeight));
}

void frmInstall::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // ClickDice works on a copy, so a press that misses the dice does not touch the running timer;
    // setInterval would restart its wait.
    int interval = Timer1.interval();
    if (ClickDice(at.x(), at.y(), interval, DiceDirection)) Timer1.setInterval(interval);
    QDialog::mousePressEvent(event);
}

bool frmInstall::FormKeyDown(QKeyEvent& key) {
    // Masking drops flags such as the keypad's. The exact comparison below then means that
    // Ctrl+Alt+E with Shift held does not count.
    const Qt::KeyboardModifiers mods =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key.key() == Qt::Key_E && mods == (Qt::ControlModifier | Qt::AltModifier)) {
        const QString text = Installer().LastErrorText;
        if (!text.isEmpty()) {
            QString shown = text;
            shown.replace(QChar('\r'), QChar('\n'));
            QMessageBox box(QMessageBox::Information, QStringLiteral("Last Error"), shown,
                            QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("LastErrorBox"));
            box.exec();
        }
        // The key is taken even when there is no error text to show, so no control gets it.
        return true;
    }
    return false;
}

void frmInstall::InstallClick() {
    // The caption tells what the button means: with "&Install" it starts the copy, with another
    // caption it answers yes to the question on the screen.
    if (cmdInstall->text() == QLatin1String("&Install")) {
        RunInstallation(*this);
        return;
    }
    Installer().MsgResult = kAnswerYes;
    done(kAnswerYes);
}

void frmInstall::ExitClick() {
    Installer().MsgResult = kAnswerNo;
    done(kAnswerNo);
}

void frmInstall::ShowCopyProgress(int done, int count) {
    // Without a count there is no share to show, and the division below would be by zero.
    if (count <= 0) return;
    // Multiplied before dividing, in 64 bits so that a large count cannot overflow: 1 of 4 files
    // gives 281 * 1 / 4 = 70 pixels.
    const qint64 w = static_cast<qint64>(picWelcome->width()) * done / count;
    bar_->setGeometry(0, 0, static_cast<int>(w), picWelcome->height());
    bar_->show();
    bar_->raise();
    // repaint draws before it returns, whereas update would wait for the event loop.
    bar_->repaint();
}

}  // namespace kvi
