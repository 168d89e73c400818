/*
 * Shows each step of a running auto-bet script in a red strip over the script editor and lets the
 * run go on when the player presses Next. InstallStepsWindow hands the run three callbacks; the
 * show callback creates the window for the first step and reuses it while it stays loaded. Window
 * and run share the StepPending flag, which is cleared here by Next, by closing and by
 * destruction. Form_Load locks the editor's controls, and either closeEvent or the destructor
 * frees them, with unloaded_ telling the destructor that the release is already done.
 */
#include "autobet/steps_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "autobet/auto_bet_run.h"
#include "ports/lang_text.h"
#include "ports/message_port.h"
#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "state/game_state.h"
#include "state/show_message.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr int kHelpTopic = 630;
constexpr int kStatusLeft = 8;  // 120 twips
constexpr int kStatusTop = 8;

// The QPointer turns null by itself when the window is destroyed, so StepsWindow cannot hand out a
// dangling pointer.
QPointer<frmSteps>& LoadedWindow() {
    static QPointer<frmSteps> window;
    return window;
}

// The callback is kept, not its result: the editor's widgets are asked for anew each time a window
// is created, since they may have been replaced since the last one.
std::function<StepsEditorParts()>& EditorParts() {
    static std::function<StepsEditorParts()> parts;
    return parts;
}

// Window caption, Help and Next by language.
struct StepsTexts {
    const char* caption;
    const char* help;
    const char* next;
};
// Indexed by the language number 0 to 5, so a new language needs its row at the matching place and
// a wider range check in SetStepsCaptions.
constexpr StepsTexts kStepsTexts[6] = {
    {"Auto-bet Steps", "&Help", "&Next"},
    {"Pasos de Apuestas Automáticas", "&Ayuda", "&Próximo"},
    {"Auto-Bet-Schritte", "&Hilfe", "&Nächster"},
    {"Pas de Pari Automatique", "&Aide", "&Prochain"},
    {"Otomatik Bahis Adimlari", "&Yardim", "&Sonraki"},
    {"Passaggi di Scommessa Automatica", "&Aiuto", "&Prossimo"},
};

}  // namespace

// The QWidget base is built before parts_, so parts.editor can still be read for the parent before
// the move empties parts. As a child of the editor, the window is destroyed along with it.
frmSteps::frmSteps(StepsEditorParts parts)
    : QWidget(parts.editor.data(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint |
                                       Qt::MSWindowsFixedSizeDialogHint),
      parts_(std::move(parts)) {
    setObjectName(QStringLiteral("frmSteps"));
    setWindowTitle(QStringLiteral("Auto-Bet Steps"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette white = lblStatus->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblStatus->setPalette(white);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdNextAutoBet = new QPushButton(QStringLiteral("&Next"), this);
    cmdNextAutoBet->setObjectName(QStringLiteral("cmdNextAutoBet"));
    connect(cmdNextAutoBet, &QPushButton::clicked, this, [this] { cmdNextAutoBet_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ports().Help().ShowTopic(kHelpTopic); });
    // The window's menu bar is hidden: its two commands come up on a right click.
    mnuHidden = new QMenu(this);
    mnuStopAutobetting = mnuHidden->addAction(QStringLiteral("&Stop Auto-Betting"));
    mnuHelp = mnuHidden->addAction(QStringLiteral("&Help"));
    connect(mnuStopAutobetting, &QAction::triggered, this, [this] { mnuStopAutobetting_Click(); });
    connect(mnuHelp, &QAction::triggered, this, [] { ports().Help().ShowTopic(kHelpTopic); });
    LoadedWindow() = this;
    Form_Load();
}

frmSteps::~frmSteps() {
    if (!unloaded_) {
        // Taken down with its owner: a waiting run goes on and the editor is free again.
        autobet::AutoBetRun().StepPending = false;
        LockEditor(false);
    }
    // After a close the object lives on until deleteLater runs, and a newer window may have
    // registered by then; only this window's own entry may be cleared.
    if (LoadedWindow() == this) LoadedWindow() = nullptr;
}

void frmSteps::SetStepsCaptions() {
    const std::int32_t language = gs().Language;
    // With a language outside the table the window keeps the English texts given in the
    // constructor.
    if (language < 0 || language > 5) return;
    const StepsTexts& t = kStepsTexts[language];
    setWindowTitle(QString::fromUtf8(t.caption));
    cmdHelp->setText(QString::fromUtf8(t.help));
    cmdNextAutoBet->setText(QString::fromUtf8(t.next));
}

// The order matters: fonts give the metrics, metrics give the sizes, and the placing needs the
// final frame height to stand the window on the script area.
void frmSteps::Form_Load() {
    const GameState& g = gs();
    SetStepsCaptions();
    const QFont font = WindowFont(g.BaseFontSize > 0 ? g.BaseFontSize : 9);
    for (QWidget* w : std::initializer_list<QWidget*>{this, lblStatus, cmdHelp, cmdNextAutoBet})
        w->setFont(font);
    const QFontMetrics fm(font);
    // Room for four lines of text, shared by two buttons. With a font height of 15 the label is 60
    // high, each button 30 and the inner height 80.
    const int statusH = 4 * fm.height();
    const int buttonH = statusH / 2;
    const int buttonW = 3 * fm.horizontalAdvance(QStringLiteral("Help"));
    lblStatus->setGeometry(kStatusLeft, kStatusTop, lblStatus->width(), statusH);
    cmdHelp->setGeometry(cmdHelp->x(), kStatusTop, buttonW, buttonH);
    // The second button overlaps the first by one pixel, so that their borders meet in one line:
    // at 8 + 30 - 1 = 37 in the example above.
    cmdNextAutoBet->setGeometry(cmdNextAutoBet->x(), cmdHelp->y() + buttonH - 1, buttonW, buttonH);
    const int innerW = 55 * fm.horizontalAdvance(QStringLiteral("H"));
    const int innerH = statusH + 20;
    setFixedSize(innerW, innerH);
    PlaceOverScriptArea();
    Form_Resize();
    LockEditor(true);
}

void frmSteps::PlaceOverScriptArea() {
    // The bottom edge meets the top of the editor's script area, at its left. The frame is
    // known once the window is on the screen: the place is set again then.
    if (!parts_.scriptArea) return;
    const QPoint area = parts_.scriptArea->mapToGlobal(QPoint(0, 0));
    const QRect outer = frameGeometry();
    // PlaceFormOnScreen is given twips, while Qt measures in pixels. A script area at pixel 400
    // with a frame 110 high and 15 twips per pixel gives a top of (400 - 110) * 15 = 4350.
    const int tx = std::max(ports().Screen().TwipsPerPixelX(), 1),
              ty = std::max(ports().Screen().TwipsPerPixelY(), 1);
    FormRect place{static_cast<float>(area.x() * tx),
                   static_cast<float>((area.y() - outer.height()) * ty),
                   static_cast<float>(outer.width() * tx), static_cast<float>(outer.height() * ty)};
    PlaceFormOnScreen(*this, KeepOnScreen, parts_.editor.data(), place);
}

// Puts both buttons in a column at the right and gives the label what is left. With a width of 440
// and buttons of 90, the column starts at 440 - 90 - 8 = 342 and the label is 342 - 16 = 326 wide.
void frmSteps::Form_Resize() {
    int x = width() - cmdNextAutoBet->width() - lblStatus->x();
    if (lblStatus->y() + cmdNextAutoBet->width() > x) x = lblStatus->y() + cmdNextAutoBet->width();
    cmdNextAutoBet->move(x, cmdNextAutoBet->y());
    cmdHelp->move(x, cmdHelp->y());
    lblStatus->resize(std::max(x - 2 * lblStatus->x(), 1), lblStatus->height());
}

void frmSteps::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Before the window is shown, Form_Load does the arranging itself once all the sizes are set.
    if (isVisible()) Form_Resize();
}

void frmSteps::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 0, 0));
    DrawFormBorder(p, *this);
}

void frmSteps::contextMenuEvent(QContextMenuEvent* event) { mnuHidden->popup(event->globalPos()); }

// The controls are held by QPointer because some may already be gone when the window is taken down
// with its editor. Unlocking enables every control that is left, whatever its state was before the
// lock.
void frmSteps::LockEditor(bool locked) {
    for (const QPointer<QWidget>& control : parts_.lockedControls)
        if (control) control->setEnabled(!locked);
}

void frmSteps::ShowStep(const QString& caption, const QString& text) {
    setWindowTitle(caption);
    // A carriage return in a step's text starts a new line.
    lblStatus->setText(LinesOf(text.toStdString()));
    // Has to be read before show(). Only the first step places the window again, so later steps
    // leave it where the user has moved it.
    const bool first = !isVisible();
    show();
    raise();
    if (first) QTimer::singleShot(0, this, [this] { PlaceOverScriptArea(); });
}

void frmSteps::cmdNextAutoBet_Click() { autobet::AutoBetRun().StepPending = false; }

void frmSteps::mnuStopAutobetting_Click() {
    GameState& g = gs();
    if (g.AutoBetsRunning != 0) {
        ShowMessage(LangText(static_cast<LanguageId>(g.Language), 145, {}), "Auto-Bet Active", 640,
                    static_cast<int>(MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion |
                                     MsgFlags::DefaultNo));
        // The answer comes back through the game state. Any answer but Yes leaves the run and this
        // window as they were.
        if (g.MsgResult != static_cast<int>(MsgAnswer::Yes)) return;
    }
    g.AutoBetsRunning = 0;
    if (g.AutoRollActive != 0) ToggleAutoRoll();
    // Goes through Unload, so closeEvent does not take this for the user's own close and steps
    // mode stays switched on.
    Unload();
}

void frmSteps::Unload() {
    programUnload_ = true;
    close();
}

void frmSteps::closeEvent(QCloseEvent* event) {
    // The object outlives its first close until deleteLater takes effect, so a second close must
    // not repeat the release.
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!programUnload_) {
        // The user closed it: steps mode ends.
        gs().ShowAutoBetSteps = 0;
        if (gs().AutoBetFormOpen != 0 && parts_.uncheckShowSteps) parts_.uncheckShowSteps();
    }
    unloaded_ = true;
    autobet::AutoBetRun().StepPending = false;
    autobet::CancelClosingPause();
    LockEditor(false);
    // Cleared at once rather than in the destructor, so that a step shown before the deletion gets
    // a new window instead of this closed one.
    if (LoadedWindow() == this) LoadedWindow() = nullptr;
    event->accept();
    deleteLater();
}

frmSteps* StepsWindow() { return LoadedWindow().data(); }

void InstallStepsWindow(std::function<StepsEditorParts()> editor) {
    EditorParts() = std::move(editor);
    autobet::AutoBetStepSeams& seams = autobet::autoBetStepSeams();
    seams.ShowStepsWindow = [](const std::string& caption, const std::string& text) {
        frmSteps* window = StepsWindow();
        if (window == nullptr) {
            StepsEditorParts parts = EditorParts() ? EditorParts()() : StepsEditorParts{};
            if (!parts.editor) {
                // No editor to show the step over: nothing waits.
                autobet::AutoBetRun().StepPending = false;
                return;
            }
            // The pointer need not be kept here: the constructor registers the window in
            // LoadedWindow, and its parent, the editor, owns it.
            window = new frmSteps(std::move(parts));
        }
        window->ShowStep(QString::fromStdString(caption), QString::fromStdString(text));
    };
    seams.StepsWindowLoaded = [] { return StepsWindow() != nullptr; };
    seams.UnloadStepsWindow = [] {
        if (frmSteps* window = StepsWindow()) window->Unload();
    };
}

}  // namespace kv
