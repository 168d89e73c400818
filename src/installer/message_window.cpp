/*
 * Shows the installer's message box, with text, icon, buttons and inputs chosen by the flags in
 * MsgOptions. The text, title and flags must be in Installer() before LayOut runs, because the box
 * reads them from there; LayOut in turn must run before the box is shown. The answer comes back
 * the same way, through MsgResult and the two input amounts. InstallerMessage does these steps in
 * order and waits for the user.
 */
#include "message_window.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

#include "dialog_keys.h"
#include "installer_helpers.h"
#include "installer_pictures.h"
#include "installer_state.h"

namespace kvi {

namespace {

// In the order of the flag bits: caption i belongs to the button shown by bit i, so kMsgCancel
// (0x8, bit 3) shows "&Cancel". ButtonClick relies on the same order.
const char* const kButtonCaptions[5] = {"&OK", "&Yes", "&No", "&Cancel", "&Help"};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

frmMsg::frmMsg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("Message"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(InstallerWindowIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(ArialFont(8.4, true));

    Picture1 = new QLabel(this);
    Picture1->setPixmap(QPixmap::fromImage(MessageDiePicture()));
    Picture1->setGeometry(16, 24, 32, 32);

    lblMsg = new QLabel(QStringLiteral("Message goes here."), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setFont(ArialFont(9, true));
    lblMsg->move(kLabelLeft, kLabelTop);
    lblMsg->adjustSize();

    picDisplay = new QLabel(this);
    picDisplay->setObjectName(QStringLiteral("picDisplay"));
    picDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    picDisplay->move(392, 24);

    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(kButtonCaptions[i]), this);
        b->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        b->setFont(ArialFont(9, true));
        b->resize(kButtonWidth, kButtonHeight);
        b->hide();
        // The filter sees the focus arrive, which moves the pointer for a button and selects the
        // text of an input.
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { ButtonClick(i); });
        cmdButton[static_cast<std::size_t>(i)] = b;
    }
    for (int i = 0; i < 2; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtInput%1").arg(i));
        t->setFont(ArialFont(9, true));
        t->setMaxLength(19);
        t->resize(kInputWidth, kInputHeight);
        t->hide();
        t->installEventFilter(this);
        txtInput[static_cast<std::size_t>(i)] = t;
    }
    // A first size, given in twips at 15 to the pixel; LayOut replaces it with a fixed one.
    resize(6624 / 15, 2592 / 15);
    kv::UseFormKeys(*this);  // no cancel button: Esc does nothing
}

// Works from the text outwards: the label sets a first width, then icon, buttons and inputs can
// widen it, and only then are things placed from the final width. Widths are summed in twips and
// divided by T for pixels, so a step that widens the box has to come before innerWidth is taken.
void frmMsg::LayOut() {
    InstallerState& s = Installer();
    const int T = s.TwipsPerPixelX > 0 ? s.TwipsPerPixelX : 15;
    const int flags = s.MsgOptions;
    // Sizes below are those of the inner area: Qt places the frame outside it.
    double width = 0;  // twips

    setWindowTitle(s.MsgTitle);

    QString text = s.MsgText;
    // CR LF goes first; otherwise each pair would turn into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    lblMsg->setWordWrap(false);
    lblMsg->setText(text);
    lblMsg->adjustSize();
    // Wider than 5000 twips, 333 pixels at 15 to the pixel, the text is wrapped and the label
    // takes the height that width needs.
    if (lblMsg->width() * T > 5000) {
        const int w = 5000 / T;
        lblMsg->setWordWrap(true);
        lblMsg->resize(w, lblMsg->heightForWidth(w));
    }

    // A label of 200 pixels gives 3000 + 1300 = 4300 twips, about 287 pixels. The least is 2445
    // twips, or 163 pixels.
    width = std::max(lblMsg->width() * T + 1300, 2445);

    const QImage* icon = nullptr;
    // Drawn at the first call and then kept. They cannot be globals, as drawing text needs the
    // application object to exist.
    static const QImage info = InformationIcon(), stop = StopIcon(), question = QuestionIcon();
    int share = 15;
    // If several icon flags are set, information wins over stop, and stop over question.
    if (flags & kMsgInfoIcon) {
        icon = &info;
    } else if (flags & kMsgStopIcon) {
        icon = &stop;
        share = 20;
    } else if (flags & kMsgQuestionIcon) {
        icon = &question;
    }
    if (icon != nullptr) {
        picDisplay->setPixmap(QPixmap::fromImage(*icon));
        picDisplay->resize(icon->size());
        picDisplay->show();
        width += (icon->width() + share) * T;
    } else {
        picDisplay->hide();
    }

    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        const bool on = (flags >> i) & 1;
        cmdButton[static_cast<std::size_t>(i)]->setVisible(on);
        shown += on ? 1 : 0;
    }
    if (shown * kButtonWidth * T > width) width = shown * kButtonWidth * T;

    const int labelBottom = lblMsg->y() + lblMsg->height();
    int gap = 0;
    txtInput[0]->hide();
    txtInput[1]->hide();
    // The second input needs both flags; kMsgSecondInput alone shows none. The two are centred at
    // one third and two thirds of the width, a single one in the middle.
    if ((flags & kMsgInput) && (flags & kMsgSecondInput)) {
        width = std::max<double>(width, (2 * kInputWidth + 4) * T);
        txtInput[0]->move(RoundHalfEven(width / (3 * T) - kInputWidth / 2.0), labelBottom);
        txtInput[1]->move(RoundHalfEven(2 * width / (3 * T) - kInputWidth / 2.0), labelBottom);
        txtInput[0]->show();
        txtInput[1]->show();
        gap = 13;
    } else if (flags & kMsgInput) {
        width = std::max<double>(width, kInputWidth * T);
        txtInput[0]->move(RoundHalfEven(width / (2 * T) - kInputWidth / 2.0), labelBottom);
        txtInput[0]->show();
        gap = 13;
    }

    const int innerWidth = RoundHalfEven(width / T);
    picDisplay->move(innerWidth - picDisplay->width() - 15, picDisplay->y());

    // Each button has a slot 7 pixels wider than itself. The row of slots is centred, and a button
    // starts 4 pixels into its slot, about half the spare room.
    int x = RoundHalfEven(width) / (2 * T) - RoundHalfEven((kButtonWidth + 7.0) * shown) / 2;
    const int buttonTop = labelBottom + gap + 25;
    for (QPushButton* b : cmdButton) {
        b->move(b->x(), buttonTop);
        // isHidden tells what was set on the button itself. isVisible would be false for all of
        // them here, because the box is not on screen yet.
        if (!b->isHidden()) {
            b->move(x + 4, buttonTop);
            x = RoundHalfEven(x + kButtonWidth + 7.0);
        }
    }

    const int innerHeight = shown == 0 ? labelBottom + gap + 15 : buttonTop + kButtonHeight + 15;
    setFixedSize(innerWidth, innerHeight);
    // After the size is fixed, since centring uses it.
    CenterFormOnScreen(*this);
    // Takes back one override cursor, such as a wait cursor, so the user has the normal pointer in
    // the box.
    QApplication::restoreOverrideCursor();
}

QPushButton* frmMsg::DefaultButton() const {
    // The default is a number in the bits from 12 up, not a flag: kMsgDefaultCancel is 0x3000,
    // which gives 3, the index of Cancel. Without such bits it is 0, meaning OK, and that counts
    // only when OK is shown.
    const int which = Installer().MsgOptions >> 12;
    if (which < 0 || which > 4) return nullptr;
    QPushButton* b = cmdButton[static_cast<std::size_t>(which)];
    if (which == 0 && b->isHidden()) return nullptr;
    return b;
}

void frmMsg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QPushButton* b = DefaultButton()) {
        b->setDefault(true);
        b->setFocus();
    }
    // Comes last so that an input wins the focus over the button, which stays the default one.
    if (txtInput[0]->isVisibleTo(this)) txtInput[0]->setFocus();
}

bool frmMsg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* b = qobject_cast<QPushButton*>(watched)) SnapMouseTo(b);
        if (auto* t = qobject_cast<QLineEdit*>(watched)) t->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog sends Escape and close requests here. Doing nothing keeps the box open until a button or
// a call of done() ends it.
void frmMsg::reject() {}

void frmMsg::TakeInputs() {
    InstallerState& s = Installer();
    // Inputs that were not shown are empty and give 0, so no amount from an earlier box stays
    // behind.
    s.InputAmount = CurrencyConversion(txtInput[0]->text());
    s.InputAmount2 = CurrencyConversion(txtInput[1]->text());
}

// For closing by code rather than by a button: MsgResult is left as it is, but the amounts are
// still taken.
void frmMsg::done(int result) {
    TakeInputs();
    QDialog::done(result);
}

void frmMsg::ButtonClick(int index) {
    InstallerState& s = Installer();
    s.MsgResult = 1;
    if (index == 1) s.MsgResult = kAnswerYes;
    if (index == 2) s.MsgResult = kAnswerNo;
    if (index == 3) s.MsgResult = kAnswerCancel;
    TakeInputs();
    // Calls the base class, since the override would convert the inputs a second time.
    QDialog::done(s.MsgResult);
}

frmMsg* ShowInstallerMessage(int modal) {
    // The modal window in use becomes the owner; a box without that tie could be blocked by it or
    // end up behind it. With none open the box has no owner.
    QWidget* owner = QApplication::activeModalWidget();
    if (modal == 1) {
        frmMsg box(owner);
        box.LayOut();
        box.exec();
        return nullptr;
    }
    // This box deletes itself when it closes, so the returned pointer must not be used after that.
    // The modal branch has finished with its box on return and gives back null.
    auto* box = new frmMsg(owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->LayOut();
    box->show();
    return box;
}

// Returns once the box is closed; the caller then finds the answer in Installer().MsgResult.
void InstallerMessage(const QString& text, const QString& title, int flags) {
    InstallerState& s = Installer();
    s.MsgText = text;
    s.MsgTitle = title;
    s.MsgOptions = flags;
    ShowInstallerMessage(1);
}

}  // namespace kvi
