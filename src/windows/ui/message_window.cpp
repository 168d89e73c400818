/*
 * Builds, lays out and runs the game's message box, and gives the rest of the program one port to
 * show it through. Show creates a box, Prepare copies the request into the controls, and LayOut
 * measures the text and positions everything. A button, or a click on the box that is accepted,
 * fills reply_ and ends in done, which reads the fields back before the window goes. A modal
 * request blocks in exec and returns that reply; a non-modal one becomes the notice held in
 * notice_ and returns at once. Prepare has to run before the box is shown, because the layout and
 * the starting focus both come from request_.
 */
#include "message_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "dialog_keys.h"
#include "ports/ports.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "text_box_keys.h"
#include "window_helpers_qt.h"

namespace kv {

// The still picture of two dice, and the frames of the turning dice once the table
// window's strips are there.
class DicePicture : public QWidget {
public:
    // The size is that of one frame in the dice strips, so a frame drawn at 0, 0 fills the widget
    // exactly. It takes no focus, which keeps it out of the Tab order.
    explicit DicePicture(QWidget* parent) : QWidget(parent) {
        setFixedSize(47, 41);
        setFocusPolicy(Qt::NoFocus);
    }
    // Keeps the frame and asks for a repaint; from the first non-null frame on, the hand-drawn
    // dice no longer appear.
    void ShowFrame(const QImage& frame) {
        frame_ = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!frame_.isNull()) {
            p.drawImage(0, 0, frame_);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        // Pip positions are fractions of the die's side, so one list fits a die placed anywhere.
        // For the first die, left 1 and width 24, a pip at 0.25 is centred at 1 + 0.25 * 24 = 7.
        auto die = [&p](QRectF r, QColor body, const std::vector<QPointF>& pips) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(body);
            p.drawRoundedRect(r, 4, 4);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            for (const QPointF& pip : pips)
                p.drawEllipse(
                    QPointF(r.left() + pip.x() * r.width(), r.top() + pip.y() * r.height()), 2.0,
                    2.0);
        };
        die(QRectF(1, 1, 24, 24), QColor(200, 0, 0), {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}});
        // Drawn second because the two squares overlap between x 21 and 25 and y 15 and 25; this
        // die has to lie on top.
        die(QRectF(21, 15, 24, 24), QColor(200, 0, 0),
            {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}, {0.25, 0.5}, {0.75, 0.5}});
    }

private:
    QImage frame_;
};

// The icon of the box, drawn over the window's background.
class IconPicture : public QWidget {
public:
    explicit IconPicture(QWidget* parent) : QWidget(parent) {
        setFixedSize(40, 40);
        setFocusPolicy(Qt::NoFocus);
    }
    // LayOut calls this on each layout, also with None, for which paintEvent draws nothing.
    void SetIcon(MsgIcon icon) {
        icon_ = icon;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(3, 3, 34, 34);
        QFont font = WindowFont(20, true);
        p.setFont(font);
        switch (icon_) {
            case MsgIcon::Information:
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(QColor(0, 90, 220));
                p.drawEllipse(r);
                p.setPen(Qt::white);
                p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
                break;
            case MsgIcon::Stop:
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(QColor(210, 0, 0));
                p.drawEllipse(r);
                p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(13, 13), QPointF(27, 27));
                p.drawLine(QPointF(27, 13), QPointF(13, 27));
                break;
            case MsgIcon::Question: {
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(Qt::white);
                // The bubble is an ellipse plus a separate triangle for its tail. simplified()
                // merges the two outlines, without which the pen would draw the edge of one across
                // the inside of the other.
                QPainterPath bubble;
                bubble.addEllipse(QRectF(2, 2, 36, 30));
                bubble.moveTo(10, 28);
                bubble.lineTo(6, 38);
                bubble.lineTo(18, 31);
                p.drawPath(bubble.simplified());
                p.setPen(QColor(0, 0, 200));
                p.drawText(QRectF(2, 2, 36, 30), Qt::AlignCenter, QStringLiteral("?"));
                break;
            }
            case MsgIcon::Alert: {
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(QColor(255, 220, 0));
                const QPointF tri[3] = {{20, 2}, {38, 37}, {2, 37}};
                p.drawPolygon(tri, 3);
                p.setPen(Qt::black);
                p.drawText(QRectF(2, 10, 36, 28), Qt::AlignCenter, QStringLiteral("!"));
                break;
            }
            case MsgIcon::None:
                break;
        }
    }

private:
    MsgIcon icon_ = MsgIcon::None;
};

namespace {

// Characters each input field accepts. The numeric key check reads the same limit back from the
// field through maxLength().
constexpr int kInputMaxLength = 19;

}  // namespace

// Creates every control once, with the optional ones hidden; LayOut later decides which of them a
// request shows. The event filter on the children lets the box see their keys, focus changes and
// mouse presses before they do.
frmMsg::frmMsg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMsg"));
    // With CustomizeWindowHint only the decorations named here are requested, so the window has a
    // title bar but asks for no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsg->installEventFilter(this);
    for (int i = 0; i < 5; ++i) {
        cmdButton[i] = new QPushButton(this);
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        cmdButton[i]->installEventFilter(this);
        // The index is captured by value, since i is gone by the time a button is clicked.
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { ButtonClick(i); });
    }
    for (int i = 0; i < 2; ++i) {
        txtInput[i] = new QLineEdit(this);
        txtInput[i]->setObjectName(QStringLiteral("txtInput%1").arg(i));
        txtInput[i]->setMaxLength(kInputMaxLength);
        txtInput[i]->setFixedSize(81, 24);
        txtInput[i]->hide();
        txtInput[i]->installEventFilter(this);
    }
    chkHide = new QCheckBox(this);
    chkHide->setObjectName(QStringLiteral("chkHide"));
    chkHide->hide();
    cmbUser = new QComboBox(this);
    cmbUser->setObjectName(QStringLiteral("cmbUser"));
    cmbUser->setEditable(false);
    cmbUser->hide();
    // activated comes only from a choice made by the user, so filling the list in Prepare does not
    // change the current printer. The choice takes effect immediately, whichever button closes the
    // box afterwards.
    connect(cmbUser, &QComboBox::activated, this, [this](int) {
        PrintingPort& printing = ports().Printing();
        const std::string name = cmbUser->currentText().toStdString();
        if (!printing.Printers().empty() && printing.CurrentPrinter() != name)
            printing.SetCurrentPrinter(name);
    });
    picDice = new DicePicture(this);
    picDice->move(16, 16);
    picDice->installEventFilter(this);
    picDisplay = new IconPicture(this);
    picDisplay->setObjectName(QStringLiteral("picDisplay"));
    picDisplay->hide();
    picDisplay->installEventFilter(this);
    // One dice frame every 80 ms; the 16 frames make a full turn in 1.28 seconds.
    TimerMsg.setInterval(80);
    connect(&TimerMsg, &QTimer::timeout, this, [this] { Animate(); });
    UseFormKeys(*this);  // no button takes the cancel role: Esc does nothing
    FormLoad();
    TimerMsg.start();
    // Done after the controls exist and FormLoad has run once, because a reload enters FormLoad
    // again through ReloadWindow.
    registration_ = ports().Windows().Register(*this, "frmMsg", Follows::Reloads);
}

frmMsg::~frmMsg() = default;

// Sets only what depends on the language, font size and colours, and leaves the request alone, so
// it can run again on a box that already exists.
void frmMsg::FormLoad() {
    const GameState& g = gs();
    const MessageBoxCaptions captions = MessageBoxCaptionsFor(g.Language);
    for (int i = 0; i < 5; ++i) cmdButton[i]->setText(QString::fromStdString(captions.buttons[i]));
    chkHide->setText(QString::fromStdString(captions.hide));

    const QFont font = WindowFont(g.BaseFontSize);
    setFont(font);
    lblMsg->setFont(font);
    for (QLineEdit* field : txtInput) field->setFont(font);
    const QFontMetrics fm(font);
    // All five buttons get the width of the widest caption, shown or not, so Measure can take the
    // size of button 0 for every one of them.
    int buttonWidth = 0;
    for (QPushButton* b : cmdButton) {
        b->setFont(font);
        // The caption as it stands, access-key mark and all, followed by "XX".
        buttonWidth = std::max(buttonWidth, fm.horizontalAdvance(b->text() + QStringLiteral("XX")));
    }
    for (QPushButton* b : cmdButton) b->setFixedSize(buttonWidth, fm.height() + 8);
    cmbUser->setFont(font);
    // The list's font has to be set first, because PrinterListWidth measures with it. An empty
    // list gives the minimum width; Prepare widens it for real names.
    cmbUser->setFixedWidth(PrinterListWidth({}));
    chkHide->setFont(WindowFont(6, true));
    chkHide->adjustSize();

    const QColor back = GameColour(g.ColorTable(47));
    const QColor text = GameColour(g.Back2TextColor);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
    setAutoFillBackground(true);
    lblMsg->setPalette(pal);
    chkHide->setPalette(pal);
}

int frmMsg::PrinterListWidth(const std::vector<std::string>& printers) const {
    const QFontMetrics fm(cmbUser->font());
    // As wide as "Microsoft XPS Document Writer" between "XX" and "XX", or as a longer
    // printer name (the PDF stand-in's names its folder) needs to show whole.
    int width = fm.horizontalAdvance(QStringLiteral("XXMicrosoft XPS Document WriterXX"));
    for (const std::string& name : printers)
        width = std::max(width,
                         fm.horizontalAdvance(QStringLiteral("XX") + QString::fromStdString(name) +
                                              QStringLiteral("XX")));
    return width;
}

// Collects the sizes LayoutMessageBox needs. It reads the button and list sizes from the controls
// themselves, so FormLoad, and for a printer list the setFixedWidth in Prepare, must have run
// before it.
MessageMeasures frmMsg::Measure(const QString& text) {
    MessageMeasures m;
    const QFontMetrics fm(lblMsg->font());
    // The huge rectangle and the missing wrap flag give the text's natural size, with lines broken
    // only where the text itself breaks them.
    const QRect natural = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text);
    m.labelWidth = natural.width();
    // An empty text still counts as one line high.
    m.labelHeight = text.isEmpty() ? fm.height() : natural.height();
    // Lets the layout ask how tall the text becomes at a width it picks. The metrics and the text
    // are captured by value, so the function stays valid after Measure returns.
    m.wrappedHeight = [fm, text](int width) {
        return fm.boundingRect(QRect(0, 0, width, 100000), Qt::AlignLeft | Qt::TextWordWrap, text)
            .height();
    };
    m.xWidth = fm.horizontalAdvance(QChar('X'));
    m.buttonWidth = cmdButton[0]->width();
    m.buttonHeight = cmdButton[0]->height();
    m.listWidth = cmbUser->width();
    m.listHeight = cmbUser->sizeHint().height();
    const ScreenPort& screen = ports().Screen();
    m.twipsPerPixelX = screen.TwipsPerPixelX();
    m.twipsPerPixelY = screen.TwipsPerPixelY();
    // Before the box is on the screen its frame is the one the platform gives the
    // program's other windows; once shown, the box is laid out again for its own.
    frameUsed_ = WindowFrameSize(*this);
    // The frame is measured in pixels and handed over in twips: 6 pixels at 15 twips per pixel
    // give 90.
    m.frameWidthTwips = frameUsed_.width() * m.twipsPerPixelX;
    m.frameHeightTwips = frameUsed_.height() * m.twipsPerPixelY;
    return m;
}

// Loads one request into the box. The reply is reset first, so a box closed without a button
// reports default values and nothing from an earlier request.
void frmMsg::Prepare(const MessageRequest& request) {
    request_ = request;
    reply_ = MessageReply{};
    const std::uint32_t options = request.options;
    setWindowTitle(QString::fromStdString(request.title));
    txtInput[0]->setText(QString::fromStdString(request.presetInput1));
    txtInput[1]->setText(QString::fromStdString(request.presetInput2));

    lblMsg->setText(LinesOf(request.text));
    cmbUser->clear();
    if (options & MsgFlags::PrinterList) {
        PrintingPort& printing = ports().Printing();
        const std::vector<std::string> printers = printing.Printers();
        const std::string current = printing.CurrentPrinter();
        for (std::size_t i = 0; i < printers.size(); ++i) {
            cmbUser->addItem(QString::fromStdString(printers[i]));
            // When the current printer is not among the names, the first one stays selected, as Qt
            // selects the first item added to an empty list.
            if (printers[i] == current) cmbUser->setCurrentIndex(static_cast<int>(i));
        }
        if (printers.empty()) cmbUser->setCurrentIndex(-1);
        cmbUser->setFixedWidth(PrinterListWidth(printers));
    }
    // Comes after the text and the list width are set, since Measure reads both from the controls.
    LayOut();
    ports().Screen().SetMousePointer(MousePointer::Default);
    // The constructor started the timer; a notice stops it here, so its dice stand still.
    if (!request.modal) TimerMsg.stop();
}

// Works from request_ and the label's text alone, so FollowFrame can repeat it at any time without
// a new Prepare.
void frmMsg::LayOut() {
    layout_ = LayoutMessageBox(request_.options, Measure(lblMsg->text()));
    lblMsg->setWordWrap(layout_.wrap);
    lblMsg->setAlignment((layout_.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    lblMsg->setGeometry(layout_.label.left, layout_.label.top, layout_.label.width,
                        layout_.label.height);

    picDisplay->setVisible(layout_.icon != MsgIcon::None);
    picDisplay->SetIcon(layout_.icon);
    picDisplay->move(layout_.iconRect.left, layout_.iconRect.top);

    for (int i = 0; i < 2; ++i) {
        txtInput[i]->setVisible(i < layout_.fieldCount);
        txtInput[i]->move(layout_.fields[i].left, layout_.fields[i].top);
    }
    cmbUser->setVisible(layout_.printerList);
    if (layout_.printerList)
        cmbUser->setGeometry(layout_.list.left, layout_.list.top, layout_.list.width,
                             layout_.list.height);
    for (int i = 0; i < 5; ++i) {
        cmdButton[i]->setVisible(layout_.buttonShown[i]);
        cmdButton[i]->move(layout_.buttons[i].left, layout_.buttons[i].top);
    }
    chkHide->setVisible(layout_.hideShown);
    chkHide->move(layout_.hide.left, layout_.hide.top);

    // The window itself is resized to the inner size, while the placing below is given the full
    // width and height from the layout.
    resize(layout_.innerWidth, layout_.innerHeight);
    FormRect place{0, 0, static_cast<float>(layout_.width), static_cast<float>(layout_.height)};
    PlaceFormOnScreen(*this, CentreOnWindow, DialogReferenceWindow(), place);
}

void frmMsg::FollowFrame() {
    // Waits for the event loop, so that the move or show in progress is finished before the frame
    // is compared. LayOut stores the new frame size in frameUsed_, so the move it causes finds the
    // sizes equal and the cycle ends. With this as the context, the call is dropped if the box is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !closing_ && WindowFrameSize(*this) != frameUsed_) LayOut();
    });
}

// Runs at each show. It settles the dice colour, sets activated_, which lets eventFilter move the
// mouse to newly focused buttons, and then gives out the starting focus.
void frmMsg::Activate() {
    blueDice_ = UseBlueDice(gs().ColorTable(47));
    activated_ = true;
    const MessageFocus focus = MessageFocusOf(request_.options);
    // With no default button and no default bits in the options, the focus is left where Qt puts
    // it, and the mouse is not moved.
    if (focus.defaultButton < 0 && (request_.options & MsgFlags::DefaultMask) == 0) return;
    if (focus.defaultButton >= 0) {
        QPushButton* b = cmdButton[focus.defaultButton];
        b->setDefault(true);
        b->setFocus();
        SnapMouseToButton(b);
    }
    // Placed after the button, so when both apply the field ends up with the keyboard while the
    // button remains the default.
    if (focus.focusField && txtInput[0]->isVisible()) txtInput[0]->setFocus();
}

void frmMsg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FollowFrame();
    Activate();
}

void frmMsg::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // The window manager frames the window some time after it appears, moving it.
    if (isVisible()) FollowFrame();
}

void frmMsg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    DrawFormBorder(p, *this);
}

// Looks the strips up on each tick, so the still picture stays until they are valid. While the box
// is hidden the frame counter does not advance.
void frmMsg::Animate() {
    const RotatingDiceStrips& strips = TableDiceStrips();
    if (!strips.valid() || !isVisible()) return;
    // Centres the 47 pixel picture between the left edge and the text: a label at x = 79 gives (79
    // - 47) / 2 = 16. nearbyint rounds halves to even by default, so x = 80 gives 16.5 and also
    // 16.
    picDice->move(static_cast<int>(std::nearbyint((lblMsg->x() - 47) / 2.0)), 20);
    picDice->ShowFrame(DiceFrameImage(strips, diceFrame_, gs().ColorTable(47), blueDice_));
    // Runs 0 to 15 and then starts again at 0.
    diceFrame_ = diceFrame_ >= 15 ? 0 : diceFrame_ + 1;
}

// Stores the answer and the tick before accept, because accept hides the box and
// chkHide->isVisible() would then be false. accept leads to done, which adds the field contents.
void frmMsg::ButtonClick(int index) {
    reply_.result = MessageButtonAnswer(index);
    reply_.hideTicked = chkHide->isVisible() && chkHide->isChecked();
    // The fifth button opens the request's help topic and still closes the box like the others.
    if (index == 4) ports().Help().ShowTopic(request_.helpId);
    // Set before accept so that closeEvent lets a close through and a pending FollowFrame does
    // nothing.
    closing_ = true;
    accept();
}

// Shared by F2 and by mouse presses outside the active controls. MessageBoxClicked decides from
// the title; if it returns false the box stays open and the reply is untouched.
void frmMsg::BoxClicked() {
    if (MessageBoxClicked(windowTitle().toStdString())) {
        reply_.result = MsgAnswer::None;
        closing_ = true;
        accept();
    }
}

void frmMsg::ReadBack() {
    reply_.input1 = txtInput[0]->text().toStdString();
    reply_.input2 = txtInput[1]->text().toStdString();
    // Positions count from 1: index 2 is stored as 3, and no selection, index -1, as 0. Without a
    // visible list the field keeps its default.
    if (cmbUser->isVisible()) reply_.printerPosition = cmbUser->currentIndex() + 1;
}

// Button clicks, accepted box clicks and CloseNotice all end here. ReadBack has to come before
// QDialog::done, which hides the window and would make the printer list look absent.
void frmMsg::done(int r) {
    ReadBack();
    TimerMsg.stop();
    registration_.Release();
    QDialog::done(r);
}

// Gets F2 when a button has the focus, since a push button passes on keys it does not use. The
// fields and pictures have theirs taken in eventFilter.
void frmMsg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2) {
        BoxClicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMsg::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    BoxClicked();
}

void frmMsg::closeEvent(QCloseEvent* event) {
    // A close request from the platform is dropped until closing_ is set, so the caller does not
    // get a reply nobody chose.
    if (!closing_)
        event->ignore();  // no close box: only a button closes the box
    else
        QDialog::closeEvent(event);
}

// Sees the children's events before they do; returning true keeps an event from its control. It
// handles F2 and amount typing, focus changes, and mouse presses that count as clicks on the box.
bool frmMsg::eventFilter(QObject* watched, QEvent* event) {
    const bool isField = watched == txtInput[0] || watched == txtInput[1];
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2 && (isField || watched == picDice || watched == picDisplay)) {
            BoxClicked();
            return true;
        }
        if (isField && (request_.options & MsgFlags::Numeric)) {
            if (IsLineEditOwnKey(*key)) return true;  // the filter refuses them
            const QString typed = key->text();
            // Only a single printable character or Backspace (8) is checked as an amount. Tab,
            // Enter and combinations with Ctrl or Alt go on to the normal handling.
            if (typed.size() == 1 && (typed[0].unicode() >= 32 || typed[0].unicode() == 8) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                auto* field = static_cast<QLineEdit*>(watched);
                // NumericKeyPress judges the key against a copy of the field's state. With "125"
                // and the 2 selected, start is 1 and length 1; with nothing selected and the caret
                // at the end, they are 3 and 0.
                AmountBox box;
                box.text = field->text().toStdString();
                box.selectionStart =
                    field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
                box.selectionLength = static_cast<int>(field->selectedText().size());
                box.maxLength = field->maxLength();
                // Characters beyond ASCII are all passed as 255, so "7" arrives as 55 and "é" as
                // 255.
                const int keyAscii = typed[0].unicode() < 128 ? typed[0].unicode() : 255;
                // A result of 0 swallows the key; for any other result the field handles the key
                // itself.
                if (NumericKeyPress(box, keyAscii, AllowedDecimals(request_.options),
                                    !(request_.options & MsgFlags::NoMinus)) == 0)
                    return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (isField) {
            auto* field = static_cast<QLineEdit*>(watched);
            // The filter runs before the field has handled the focus. Selecting later, from the
            // event loop, keeps a click that brought the focus from placing the caret and clearing
            // the selection.
            QTimer::singleShot(0, field, [field] { field->selectAll(); });
        } else if (activated_) {
            // A button taking the focus after the box appeared (Tab, a click).
            for (QPushButton* b : cmdButton) {
                if (watched == b) SnapMouseToButton(b);
            }
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool isButton =
            std::find(cmdButton.begin(), cmdButton.end(), watched) != cmdButton.end();
        // On a button only the right mouse button counts as a click on the box; a left press has
        // to reach the button to produce its normal click.
        if ((isButton && mouse->button() == Qt::RightButton) || watched == lblMsg ||
            watched == picDice || watched == picDisplay) {
            // Taken here: passed on, the press would reach the box's own handler and ask
            // a second time.
            BoxClicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Takes down a notice that is still open, so it does not outlive the port.
GameMessagePort::~GameMessagePort() { CloseNotice(); }

// Shows a request in one of two ways. A modal box lives on the stack and its reply is copied out
// before it is destroyed; a notice lives on the heap and deletes itself when closed.
MessageReply GameMessagePort::Show(const MessageRequest& request) {
    if (!request.modal) {
        CloseNotice();
        auto* box = new frmMsg(DialogReferenceWindow());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->Prepare(request);
        box->show();
        notice_ = box;
        // The caller gets this before the user has done anything, so it holds just the presets,
        // and nothing typed into the notice later is returned.
        MessageReply reply;
        reply.input1 = request.presetInput1;
        reply.input2 = request.presetInput2;
        return reply;
    }
    // The box is one window: a message shown while a notice is up takes its place.
    CloseNotice();
    frmMsg box(DialogReferenceWindow());
    box.Prepare(request);
    box.exec();
    return box.Reply();
}

// Does nothing when no notice is open; the QPointer also turns null by itself once a closed notice
// has been deleted. done is called directly, so closing_ does not stand in the way, and deletion
// waits for the event loop.
void GameMessagePort::CloseNotice() {
    if (notice_) {
        notice_->done(0);
        notice_->deleteLater();
    }
    notice_.clear();
}

// Uses Qt's message box instead of frmMsg, so it needs no game colours, captions or layout. Any
// result other than Yes counts as No.
MsgAnswer GameMessagePort::AskYesNo(const std::string& text, const std::string& title) {
    const auto answer =
        QMessageBox::question(QApplication::activeWindow(), QString::fromStdString(title),
                              LinesOf(text), QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

}  // namespace kv
