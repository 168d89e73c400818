/*
 * Shows a modal About box around a turning die. The constructor builds the controls and calls
 * FormLoad, which places them, fills the language list and sets the captions; showing the window
 * calls Activate, which starts the timer. Each tick turns spin_ into dieFrame_ for paintEvent and
 * then steps spin_, while a click handed to ClickDie can change the timer's pace. Choosing a
 * language runs FormLoad again, so that routine has to work on a window already in use.
 */
#include "about_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "dialog_keys.h"
#include "message_window.h"
#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "window_helpers_qt.h"

namespace kv {

namespace {

// The window's inside, in pixels.
constexpr int kInnerWidth = 347;
constexpr int kInnerHeight = 392;

// The product's name in large letters.
class Logo : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font(QStringLiteral("Times New Roman"));
        font.setBold(true);
        font.setItalic(true);
        font.setPixelSize(std::max(8, height() - 2));
        const int textWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("Kestrova"));
        // The eight letters share the width left over after a margin of 4: at 157 wide and a
        // natural text width of 121, each gets (157 - 4 - 121) / 8 = 4 pixels more. If nothing was
        // measured, the normal spacing stays.
        if (textWidth > 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, (width() - 4 - textWidth) / 8.0);
        p.setFont(font);
        const QRect r = rect();
        p.setPen(QColor(90, 0, 0));
        p.drawText(r.translated(2, 2), Qt::AlignCenter, QStringLiteral("Kestrova"));
        p.setPen(QColor(200, 0, 0));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Kestrova"));
    }
};

// A globe: a click opens or closes the language list.
class Globe : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        QRadialGradient sea(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() / 1.4);
        sea.setColorAt(0, QColor(120, 190, 255));
        sea.setColorAt(1, QColor(0, 70, 170));
        p.setPen(QPen(QColor(0, 40, 100), 1));
        p.setBrush(sea);
        p.drawEllipse(r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(230, 240, 255, 200), 1));
        // Each step draws one meridian ellipse and one parallel. In the 40-pixel globe r is 36
        // wide: f = 0.25 gives w = 25.5, halved to 12.7 and widened by 1 to 13.7, and f = 0.75
        // gives the same ellipse; f = 0.5 gives 37.
        for (double f : {0.25, 0.5, 0.75}) {
            const double w = r.width() * std::sin(f * M_PI);
            p.drawEllipse(QRectF(r.center().x() - w / 2 * (1 - std::abs(0.5 - f) * 2) - 0.5,
                                 r.top(), w * (1 - std::abs(0.5 - f) * 2) + 1, r.height()));
            const double y = r.top() + r.height() * f;
            const double half = r.width() / 2 * std::sin(f * M_PI);
            p.drawLine(QPointF(r.center().x() - half, y), QPointF(r.center().x() + half, y));
        }
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    }
};

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kInnerWidth, kInnerHeight);
    setFont(WindowFont(9, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    imgKestrova = new Logo(this);
    lblTM = new QLabel(QStringLiteral("TM"), this);
    QFont tm(QStringLiteral("MS Serif"));
    tm.setPointSizeF(5.4);
    lblTM->setFont(tm);
    lblTM->setStyleSheet(QStringLiteral("color: blue"));
    lblTM->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblVersion = new QLabel(this);
    lblVersion->setFont(WindowFont(12, true));
    lblVersion->setStyleSheet(QStringLiteral("color: blue"));
    const AboutPublisherLines lines = AboutPublisher();
    auto centred = [this](std::string_view text, double points, bool bold, QRect place) {
        auto* label =
            new QLabel(QString::fromUtf8(text.data(), static_cast<int>(text.size())), this);
        label->setFont(WindowFont(points, bold));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(place);
        return label;
    };
    lblWWW = centred(lines.web, 12, false, QRect(16, 96, 320, 20));
    lblEmailAddress = centred(lines.mail, 12, false, QRect(16, 120, 320, 20));
    lblCopyright = centred(lines.copyright, 9, false, QRect(16, 324, 320, 17));
    lblRights = centred(lines.rights, 9, false, QRect(16, 340, 320, 17));
    for (QLabel* l : {lblWWW, lblEmailAddress, lblCopyright, lblRights, lblVersion})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    cmdAboutOK = new QPushButton(this);
    cmdAboutOK->setGeometry(16, 360, 153, 25);
    cmdAboutOK->hide();
    cmdAboutOK->installEventFilter(this);
    // The timer would otherwise go on ticking while the object lives, since accepting just hides
    // the window.
    connect(cmdAboutOK, &QPushButton::clicked, this, [this] {
        TimerAbout.stop();
        accept();
    });

    // The globe is shown: it is the way to the language list.
    imgLanguage = new Globe(this);
    imgLanguage->setGeometry(296, 20, 40, 40);
    imgLanguage->setCursor(Qt::PointingHandCursor);
    imgLanguage->installEventFilter(this);
    lstLanguages = new QListWidget(this);
    lstLanguages->hide();
    // Keys reach the list itself and mouse events its viewport, so both need the filter.
    lstLanguages->installEventFilter(this);
    lstLanguages->viewport()->installEventFilter(this);

    // Drawing comes before stepping, so the frame spin_ holds at the start is seen too.
    connect(&TimerAbout, &QTimer::timeout, this, [this] {
        DrawDieFrame();
        StepDie(spin_);
    });
    UseFormKeys(*this);  // no cancel or default button: Esc and Enter close nothing
    FormLoad();
}

// Runs from the constructor and again after a language choice. It resets the die's direction but
// leaves the timer alone, so a turning die goes on.
void frmAbout::FormLoad() {
    setFixedSize(kInnerWidth, kInnerHeight);
    PlaceFormOnScreen(*this, CentreOnWindow, TableWindow());
    spin_.direction = 1;

    const int logoWidth = kInnerWidth - 190;
    const int logoHeight = static_cast<int>(std::nearbyint(logoWidth / 4.5));
    const int logoLeft = (kInnerWidth - logoWidth) / 2;
    imgKestrova->setGeometry(logoLeft, logoTop_, logoWidth, logoHeight);
    lblTM->adjustSize();
    lblTM->move(logoLeft + logoWidth - 3, 24);

    lblVersion->setText(
        QString::fromUtf8(kAboutVersionText.data(), static_cast<int>(kAboutVersionText.size())));
    lblVersion->adjustSize();
    lblVersion->move((kInnerWidth - lblVersion->width()) / 2, 60);

    // Emptied first, or a second load would add the languages twice. Rows keep the order of
    // AboutLanguages(), because a row number is later passed to ChooseAboutLanguage.
    lstLanguages->clear();
    for (const AboutLanguage& l : AboutLanguages())
        lstLanguages->addItem(QString::fromUtf8(l.name.data(), static_cast<int>(l.name.size())));
    lstLanguages->setCurrentRow(-1);
    lstLanguages->clearSelection();
    const QFontMetrics fm(font());
    lstLanguages->setGeometry(272, 60, 65, 6 * fm.height() + 4);

    SetLanguageCaptions();
    CallHook(SetMenuCaptionsSeam(), gs().Language);
}

// Without captions for the language, the title, version and button text stay as they were. The
// version label is sized again because its text may differ in length.
void frmAbout::SetLanguageCaptions() {
    const std::optional<AboutCaptions> captions = AboutCaptionsFor(gs().Language);
    if (!captions) return;
    setWindowTitle(QString::fromStdString(captions->title));
    lblVersion->setText(QString::fromStdString(captions->version));
    lblVersion->adjustSize();
    cmdAboutOK->setText(QString::fromStdString(captions->ok));
}

// Called on showing and after the last-error box closes. The pace goes back to 80 ms each time,
// dropping a pace set by clicking the die.
void frmAbout::Activate() {
    SnapMouseToButton(cmdAboutOK);
    spin_.interval = 80;
    TimerAbout.start(spin_.interval);
    cmdAboutOK->show();
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

void frmAbout::DrawDieFrame() {
    const RotatingDiceStrips& strips = TableDiceStrips();
    if (!strips.valid()) return;
    // The background is the window's own grey, so the die's rectangle does not stand out; the
    // update area, 52 wide, covers the 47-pixel frame and spares the rest of the window a repaint.
    dieFrame_ = DiceFrameImage(strips, spin_.frame, 0xC0C0C0, false);
    update(25, logoTop_ + 3, 52, 41);
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    DrawFormBorder(p, *this);
    // Halfway between the foot of the version label and the web line: with a label 20 high, (60 +
    // 20 + 96) / 2 = 88. Black above white makes the line look engraved.
    const int y = static_cast<int>(
        std::nearbyint((lblVersion->y() + lblVersion->height() + lblWWW->y()) / 2.0));
    // Up to, not including, the right edge, as the platform's line operation draws.
    const int right = lblWWW->x() + lblWWW->width() - 1;
    p.setPen(Qt::black);
    p.drawLine(lblWWW->x(), y, right, y);
    p.setPen(Qt::white);
    p.drawLine(lblWWW->x(), y + 1, right, y + 1);
    if (!dieFrame_.isNull()) p.drawImage(25, logoTop_ + 3, dieFrame_);
}

void frmAbout::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    if (ClickDie(spin_, at.x(), at.y())) TimerAbout.setInterval(spin_.interval);
}

// Returns true when the key was used up. Both keyPressEvent and eventFilter call it, so the key
// works with the focus on the button, globe or list as well as on the dialog.
bool frmAbout::HandleKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    if (!ShowsLastError(event->key(), m & Qt::ControlModifier, m & Qt::AltModifier,
                        m & Qt::ShiftModifier, LastErrorText()))
        return false;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Last Error"),
                    LinesOf(LastErrorText()), QMessageBox::Ok, this);
    box.exec();
    Activate();  // the box gets the focus back
    return true;
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) QDialog::keyPressEvent(event);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
    if (watched == imgLanguage && event->type() == QEvent::MouseButtonPress) {
        // A press toggles the list. It reaches down over the web line, so it is raised when shown.
        lstLanguages->setVisible(lstLanguages->isHidden());
        if (lstLanguages->isVisible()) lstLanguages->raise();
        return true;
    }
    if (watched == lstLanguages->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // The press before this release has already moved the selection, so the current row is the
        // entry clicked.
        const bool handled = QDialog::eventFilter(watched, event);
        const int entry = lstLanguages->currentRow();
        if (entry >= 0 && lstLanguages->currentItem() &&
            lstLanguages->currentItem()->isSelected()) {
            lstLanguages->hide();
            // The choice has to come before FormLoad, which reads the language for its captions.
            ChooseAboutLanguage(entry);
            FormLoad();
        }
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowAboutBox() {
    frmAbout about;
    about.exec();
}

}  // namespace kv
