/*
 * Builds the dialog, fills it from the game state and hands the user's choice to the code that
 * starts a session. The constructor creates the controls, connects the three buttons and then
 * calls FormLoad, which sets captions, sizes, starting options and colours and so needs the
 * controls to exist. OK reads the controls into a NewSessionChoice and passes it, with the
 * startNewSession call, to StartChosenNewSession. Cancel goes through the reject override, which
 * leaves 2 in MsgResult.
 */
#include "table/new_session_window.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "dialog_keys.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "roll/new_session.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {

namespace {

constexpr int kHelpTopic = 105;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QRect Rect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

frmNew::frmNew(QWidget* parent) : QDialog(parent), startNewSession(StartNewSession) {
    setObjectName(QStringLiteral("frmNew"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // Each control has the dialog as its parent, so Qt deletes them with it; the pointers own
    // nothing.
    chkPreserveCheckstacks = new QCheckBox(this);
    chkPreservePrevSessions = new QCheckBox(this);
    chkPreserveSessionsLogs = new QCheckBox(this);
    chkPreserveAutoBets = new QCheckBox(this);
    chkPreserveDiceRollFile = new QCheckBox(this);
    // The loop variable is a reference so that the new buttons land in the array itself. Sharing
    // one parent also makes the two options exclusive: checking one unchecks the other.
    for (QRadioButton*& o : optRewind) o = new QRadioButton(this);
    cmdOK = new QPushButton(this);
    cmdCancel = new QPushButton(this);
    cmdHelp = new QPushButton(this);
    UseFormKeys(*this);  // no default or cancel button: only the buttons answer
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ports().Help().ShowTopic(kHelpTopic); });
    FormLoad();
}

void frmNew::FormLoad() {
    const GameState& g = gs();
    const auto language = static_cast<LanguageId>(g.Language);
    const NewSessionCaptions c = NewSessionCaptionsFor(language);
    setWindowTitle(Q(c.window));
    // This array, the captions below, checkWidths and the layout's check boxes share one order; a
    // box moved in one must move in all.
    const std::array<QCheckBox*, 5> checks = {chkPreserveCheckstacks, chkPreservePrevSessions,
                                              chkPreserveSessionsLogs, chkPreserveAutoBets,
                                              chkPreserveDiceRollFile};
    const std::array<const std::string*, 5> checkCaptions = {
        &c.checkstacks, &c.prevSessions, &c.sessionsLogs, &c.autoBets, &c.diceRollFile};
    for (std::size_t i = 0; i < checks.size(); ++i) checks[i]->setText(Q(*checkCaptions[i]));
    optRewind[0]->setText(Q(c.rewind));
    cmdOK->setText(Q(c.ok));
    cmdCancel->setText(Q(c.cancel));
    cmdHelp->setText(Q(c.help));

    const QFont font = WindowFont(g.BaseFontSize);
    setFont(font);
    // The font is set on every child before measuring, so the widths taken below are those of the
    // text as it will be drawn.
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(font);
    const QFontMetrics fm(font);
    NewSessionMeasures m;
    for (std::size_t i = 0; i < checks.size(); ++i)
        m.checkWidths[i] = fm.horizontalAdvance(checks[i]->text() + QStringLiteral("XXX"));
    m.xxxWidth = fm.horizontalAdvance(QStringLiteral("XXX"));
    m.blankHeight = fm.height();
    m.buttonTextWidth = fm.horizontalAdvance(cmdCancel->text() + QStringLiteral("XX"));

    // A dice roll file counts as open when it has a name. This decides the layout, the second
    // option's caption and whether the last check box and both options are visible.
    const bool fileOpen = !g.DiceRollFileName.empty();
    const NewSessionLayout l = LayoutNewSessionDialog(m, fileOpen);
    for (std::size_t i = 0; i < checks.size(); ++i) checks[i]->setGeometry(Rect(l.check[i]));
    for (std::size_t i = 0; i < optRewind.size(); ++i) optRewind[i]->setGeometry(Rect(l.option[i]));
    cmdOK->setGeometry(Rect(l.ok));
    cmdCancel->setGeometry(Rect(l.cancel));
    cmdHelp->setGeometry(Rect(l.help));
    if (fileOpen)
        optRewind[1]->setText(Q(LangText(language, ContinueOptionText(g.RecorderMode), {})));
    chkPreserveDiceRollFile->setVisible(fileOpen);
    for (QRadioButton* o : optRewind) o->setVisible(fileOpen);

    // Hidden controls get their defaults too, because Choice reads them whether they show or not.
    const NewSessionChoice start = DefaultNewSessionChoice(g.DiceRollFileName, g.RecorderMode);
    chkPreserveCheckstacks->setChecked(start.preserveCheckstacks);
    chkPreservePrevSessions->setChecked(start.preservePrevSessions);
    chkPreserveSessionsLogs->setChecked(start.preserveSessionsLogs);
    chkPreserveAutoBets->setChecked(start.preserveAutoBets);
    chkPreserveDiceRollFile->setChecked(start.preserveDiceRollFile);
    optRewind[start.rewind ? 0 : 1]->setChecked(true);

    // Forms background 1 behind everything; the check boxes and options in its contrasting
    // text colour; the buttons keep the system colours.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, GameColour(g.ColorTable(46)));
    setPalette(pal);
    setAutoFillBackground(true);
    // Runs after the dialog's own palette is set and skips the push buttons, so they are given no
    // colours of their own here.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(w) != nullptr) continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Window, GameColour(g.ColorTable(46)));
        p.setColor(QPalette::WindowText, GameColour(g.Back1TextColor));
        w->setPalette(p);
    }

    setFixedSize(l.width, l.height);
    PlaceFormOnScreen(*this, CentreOnWindow, TableWindow());
}

NewSessionChoice frmNew::Choice() const {
    NewSessionChoice c;
    c.preserveCheckstacks = chkPreserveCheckstacks->isChecked();
    c.preservePrevSessions = chkPreservePrevSessions->isChecked();
    c.preserveSessionsLogs = chkPreserveSessionsLogs->isChecked();
    c.preserveAutoBets = chkPreserveAutoBets->isChecked();
    c.preserveDiceRollFile = chkPreserveDiceRollFile->isChecked();
    // One button is enough: the options exclude each other, so false means the second one is
    // checked.
    c.rewind = optRewind[0]->isChecked();
    return c;
}

void frmNew::cmdOK_Click() {
    const NewSessionChoice choice = Choice();
    // The choice is already copied, so the window can go before the session starts. Hiding asks
    // the exec loop to end, but it returns only after this handler, so accept still sets the
    // result in time.
    hide();
    StartChosenNewSession(choice, startNewSession);
    accept();
}

void frmNew::cmdCancel_Click() { reject(); }

void frmNew::reject() {
    // Set before the base class ends the dialog, so the caller finds the 2 as soon as exec
    // returns.
    gs().MsgResult = 2;
    QDialog::reject();
}

void frmNew::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    // Drawn after the base class has painted, so the border lies on top.
    DrawFormBorder(p, *this);
}

bool ShowNewSessionDialog(QWidget* parent) {
    frmNew dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kv
