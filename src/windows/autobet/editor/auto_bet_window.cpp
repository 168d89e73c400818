/*
 * Runs the script editor's window: builds its controls and menus in code, fills them from the
 * shared game state, lays them out, and writes the window's place, options and script back. The
 * constructor builds, registers and then loads; Form_Load tells a first load from a reload by
 * AutoBetFormOpen, which is -1 from the end of a load until the window closes. Showing another
 * seat first stores the script on view and then takes a copy of the new one. The script area draws
 * the text, while the client widget paints the frames and line numbers around it, so many changes
 * need both redrawn.
 */
#include "autobet/editor/auto_bet_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

#include "autobet/auto_bet_run.h"
#include "autobet/editor/editor_texts.h"
#include "autobet/editor/find_replace_window.h"
#include "autobet/editor/script_area.h"
#include "autobet/editor/script_area_view.h"
#include "ports/lang_text.h"
#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

constexpr const char* kWindowName = "frmAutoBet";
constexpr const char* kLoadPlace = "Form Auto-Bet Form_load";
constexpr const char* kClickPlace = "AutoBet cmbPlayer_click";
constexpr int kHelpTopic = 220;
// Both colours read the same whether the bytes run red to blue or blue to red, so the order
// GameColour expects does not matter for them.
constexpr std::int32_t kActiveGreen = 0x00FF00;
constexpr std::int32_t kInactiveGrey = 0xEBEBEB;
// A twip is 1/1440 of an inch, so 15 to the pixel means a design drawn at 96 pixels to the inch.
constexpr int kDesignTwipsPerPixel = 15;

// The QPointer turns null by itself when the window is destroyed, so AutoBetWindow() gives null
// and not a dangling pointer. It does not own the window.
QPointer<frmAutoBet>& OpenWindowPtr() {
    static QPointer<frmAutoBet> window;
    return window;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Lang(int number) {
    return LangText(static_cast<LanguageId>(gs().Language), number, LangTextShared{});
}

// A design place in twips as pixels.
editor::LayoutRect Design(int left, int top, int width, int height) {
    // Each of the four values is rounded by itself: a width of 8652 twips is 576.8 pixels and
    // becomes 577, and 255 twips are exactly 17.
    const auto px = [](int twips) {
        return static_cast<std::int32_t>(std::lround(twips / double(kDesignTwipsPerPixel)));
    };
    return {px(left), px(top), px(width), px(height)};
}

void Place(QWidget* w, const editor::LayoutRect& r) {
    w->setGeometry(r.left, r.top, r.width, r.height);
}

editor::LayoutRect RectOf(const QWidget* w) {
    const QRect g = w->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

// The back colour of a button drawn in the graphical style.
void SetButtonBack(QPushButton* b, std::int32_t colour) {
    b->setStyleSheet(QStringLiteral("QPushButton{background-color:%1;border:1px solid #808080;}"
                                    "QPushButton:pressed{border-style:inset;}")
                         .arg(GameColour(colour).name()));
    // Kept as a property too, so the colour can be read from the button without taking the style
    // sheet apart.
    b->setProperty("kvBack", GameColour(colour));
}

// The window's inner area: the sunken frames, the border and the line numbers.
class AutoBetClient : public QWidget {
public:
    AutoBetClient(frmAutoBet& editor, QWidget* parent) : QWidget(parent), editor_(editor) {}

protected:
    void paintEvent(QPaintEvent*) override;
    // Also gets the presses that a child control leaves unhandled, since Qt passes those up to the
    // parent widget.
    void mousePressEvent(QMouseEvent*) override { editor_.Form_MouseDown(); }

private:
    frmAutoBet& editor_;
};

}  // namespace

// ---- Opening.

frmAutoBet* AutoBetWindow() { return OpenWindowPtr().data(); }

// Gives the open window just as it is, or makes one without an owner and leaves it hidden. An open
// window is neither reloaded nor raised.
frmAutoBet* LoadAutoBetWindow() {
    if (frmAutoBet* window = OpenWindowPtr().data()) return window;
    auto* window = new frmAutoBet(nullptr);
    // A hidden window lays its controls out only when it is shown: here it does so at
    // once, so that what is scrolled into view before it shows fits its script area.
    window->layout()->activate();
    // The load in the constructor ran before the layout had given the client widget its real size,
    // so the places are worked out again from that size.
    window->Form_Resize();
    return window;
}

// The owner counts only when the window is made here; a window that is already open keeps the
// owner it has, whatever is passed.
frmAutoBet* ShowAutoBetWindow(QWidget* owner, bool owned) {
    frmAutoBet* window = OpenWindowPtr().data();
    if (window == nullptr) {
        window = new frmAutoBet(owned ? owner : nullptr);
    } else if (window->isMinimized()) {
        // show() alone would leave a minimised window minimised.
        window->showNormal();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The order of the steps matters: Build makes the controls that Form_Load fills without testing
// them for null, so the load has to come last.
frmAutoBet::frmAutoBet(QWidget* owner)
    : QMainWindow(owner),
      model(*this, &clipboard_),
      SelStartX(model.Sel().SelStartX),
      SelStartY(model.Sel().SelStartY),
      SelEndX(model.Sel().SelEndX),
      SelEndY(model.Sel().SelEndY) {
    setObjectName(kWindowName);
    // An accepted close deletes the window, so code that keeps a pointer to it across events needs
    // a QPointer or must ask AutoBetWindow() again.
    setAttribute(Qt::WA_DeleteOnClose);
    if (owner != nullptr) setWindowFlag(Qt::Window);
    Build();
    registration_ = ports().Windows().Register(*this, kWindowName, Follows::Reloads);
    // Set before the load, so that code called during Form_Load and asking for the editor finds
    // this window and does not make a second one.
    OpenWindowPtr() = this;
    Form_Load();
}

frmAutoBet::~frmAutoBet() {
    // closeEvent may have cleared the pointer long before, and a newer window may be in it by now;
    // only an entry that is still this window is cleared.
    if (OpenWindowPtr() == this) OpenWindowPtr() = nullptr;
}

// ---- Building the controls.

void frmAutoBet::Build() {
    // Parent of the controls below, so their places count from the inner area's corner, under the
    // menu bar, and not from the window's.
    client_ = new AutoBetClient(*this, this);
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    BuildMenus();

    cmbPlayer = new QComboBox(client_);
    cmbPlayer->setObjectName("cmbPlayer");
    Place(cmbPlayer, Design(450, 240, 2415, 345));
    // The user's choice; code that sets the index calls cmbPlayer_Click itself, once.
    connect(cmbPlayer, &QComboBox::activated, this, [this] { cmbPlayer_Click(); });
    // The caption and colour given here last only until SetCmdAutobetsActive puts in the text and
    // colour for the seat shown.
    cmdAutobetsActive = new QPushButton(QStringLiteral("In&active"), client_);
    cmdAutobetsActive->setObjectName("cmdAutobetsActive");
    Place(cmdAutobetsActive, Design(4680, 240, 1332, 375));
    SetButtonBack(cmdAutobetsActive, kInactiveGrey);
    connect(cmdAutobetsActive, &QPushButton::clicked, this, [this] { cmdAutobetsActive_Click(); });
    cmdCheckScript = new QPushButton(QStringLiteral("Check &Script"), client_);
    cmdCheckScript->setObjectName("cmdCheckScript");
    Place(cmdCheckScript, Design(7800, 240, 1575, 375));
    connect(cmdCheckScript, &QPushButton::clicked, this, [this] { cmdCheckScript_Click(); });

    picLoggedBets = new ScriptArea(*this, client_);
    picLoggedBets->setObjectName("picLoggedBets");
    Place(picLoggedBets, Design(480, 840, 8652, 4332));
    // Both bars are children of the script area, so their design places count from its corner and
    // they move along with it.
    vsbScript = new QScrollBar(Qt::Vertical, picLoggedBets);
    vsbScript->setObjectName("vsbScript");
    vsbScript->setCursor(Qt::ArrowCursor);
    // Script lines count from 1, so the vertical bar starts at 1; columns count from 0, and so
    // does the horizontal bar.
    vsbScript->setRange(1, 1);
    vsbScript->setValue(1);
    // Holds only until the first ApplyLayout, which sets the page step that belongs to the height
    // of the script area.
    vsbScript->setPageStep(17);
    Place(vsbScript, Design(8370, 0, 255, 4050));
    hsbScript = new QScrollBar(Qt::Horizontal, picLoggedBets);
    hsbScript->setObjectName("hsbScript");
    hsbScript->setCursor(Qt::ArrowCursor);
    hsbScript->setRange(0, 1);
    hsbScript->setPageStep(10);
    Place(hsbScript, Design(0, 4050, 8370, 255));
    // A click on a bar must not take the focus from the script area, or the next typed key would
    // go to the bar.
    vsbScript->setFocusPolicy(Qt::NoFocus);
    hsbScript->setFocusPolicy(Qt::NoFocus);
    // A change of either value redraws, except while ScrollinView moves them.
    connect(vsbScript, &QScrollBar::valueChanged, this, [this] {
        if (inScrollinView_) return;
        DisplayAllLoggedLines();
        if (gs().ShowScriptLineNumbers != 0) DrawLineNumbers();
    });
    connect(hsbScript, &QScrollBar::valueChanged, this, [this] {
        if (!inScrollinView_) DisplayAllLoggedLines();
    });

    static constexpr const char* kNames[editor::kSyntaxLists] = {"Logic", "Variables", "Modifiers",
                                                                 "Functions", "Action"};
    static constexpr const char* kCaptions[editor::kSyntaxLists] = {
        "&Logic", "&Variables", "&Modifiers", "F&unctions", "A&ctions"};
    // Each row holds left, top, width and height in twips, for the list of the same index in
    // kNames. The widths are starting values: ApplyFontsAndSizes replaces them with widths
    // measured in the window's font.
    static constexpr int kButtons[editor::kSyntaxLists][4] = {{480, 5640, 1692, 312},
                                                              {2172, 5640, 3600, 312},
                                                              {5772, 5640, 2040, 312},
                                                              {7812, 5640, 1692, 312},
                                                              {9492, 5640, 3600, 312}};
    static constexpr int kPictures[editor::kSyntaxLists][4] = {{480, 5940, 1692, 312},
                                                               {2160, 5940, 3612, 312},
                                                               {5760, 5940, 2052, 312},
                                                               {7800, 5955, 1704, 312},
                                                               {9480, 5955, 3612, 312}};
    static constexpr int kLists[editor::kSyntaxLists][4] = {{480, 5760, 1695, 216},
                                                            {2172, 5760, 3600, 216},
                                                            {5772, 5760, 2040, 216},
                                                            {7800, 5760, 1695, 216},
                                                            {9480, 5760, 3600, 216}};
    for (int i = 0; i < editor::kSyntaxLists; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QString name = QLatin1String(kNames[i]);
        auto* button = new QPushButton(QLatin1String(kCaptions[i]), client_);
        // The object names serve as keys: SetEditorCaptions finds the buttons by them, and so does
        // the list of controls locked while a step waits. A changed name would make those searches
        // miss without an error.
        button->setObjectName("cmd" + name);
        Place(button, Design(kButtons[i][0], kButtons[i][1], kButtons[i][2], kButtons[i][3]));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdSyntax_Click(i); });
        cmdSyntax[k] = button;
        auto* picture = new QFrame(client_);
        picture->setObjectName("pic" + name);
        picture->setAutoFillBackground(true);
        // This constructor takes the button colour first and the window colour second, so the
        // white is the background that auto-fill paints and the black is not the text colour.
        picture->setPalette(QPalette(Qt::black, QColor(Qt::white)));
        Place(picture, Design(kPictures[i][0], kPictures[i][1], kPictures[i][2], kPictures[i][3]));
        picSyntax[k] = picture;
        auto* label = new QLabel(picture);
        label->setObjectName("lbl" + name);
        label->setAutoFillBackground(true);
        label->setGeometry(3, i == editor::kModifiers ? 2 : 2, picture->width() - 10, 15);
        lblSyntax[k] = label;
        auto* list = new QListWidget(client_);
        list->setObjectName("list" + name);
        list->setPalette(QPalette(Qt::black, QColor(255, 255, 0)));
        Place(list, Design(kLists[i][0], kLists[i][1], kLists[i][2], kLists[i][3]));
        list->hide();
        listSyntax[k] = list;
    }

    // The timer runs for the whole life of the window, hidden or not, until closeEvent stops it;
    // every half second it blinks the script area's cursor.
    tmrCursor = new QTimer(this);
    tmrCursor->setObjectName("tmrCursor");
    tmrCursor->setInterval(500);
    connect(tmrCursor, &QTimer::timeout, this, [this] { picLoggedBets->Blink(); });
    tmrCursor->start();

    // The design size comes to 1090 by 510 pixels (1089.6 and 510.4 before rounding). It holds
    // until the load places the window.
    resize(Design(0, 0, 16344, 7656).width, Design(0, 0, 16344, 7656).height);
    picLoggedBets->setFocus();
    // The window sees every key before the control that has the focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // Widgets made from here on are not reached by the loop above, so the window previews their
    // keys only if they are given the event filter themselves.
    BuildExtras();
}

void frmAutoBet::BuildMenus() {
    // Makes one entry under an object name, by which MenuItem finds it later. A shortcut is set
    // only when a key is given, and works while this window is the active one.
    const auto item = [this](QMenu* menu, const char* name, const char* caption,
                             QKeySequence key = {}) {
        QAction* a = menu->addAction(QLatin1String(caption));
        a->setObjectName(name);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        return a;
    };
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName("mnuFile");
    mnuNew = item(mnuFile, "mnuNew", "&New");
    mnuOpen = item(mnuFile, "mnuOpen", "&Open ...");
    mnuSave = item(mnuFile, "mnuSave", "&Save");
    mnuSaveAs = item(mnuFile, "mnuSaveAs", "Save &As ...");
    mnuPrint = item(mnuFile, "mnuPrint", "&Print");
    mnuSave->setEnabled(false);
    mnuSaveAs->setEnabled(false);
    mnuPrint->setEnabled(false);
    // The File menu closes the syntax lists itself, once it has asked about a running script.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { mnuFile_Click(); });
    connect(mnuNew, &QAction::triggered, this, [this] { mnuNew_Click(); });
    connect(mnuOpen, &QAction::triggered, this, [this] { mnuOpen_Click(); });
    connect(mnuSave, &QAction::triggered, this, [this] { mnuSave_Click(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { mnuSaveAs_Click(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });

    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName("mnuEdit");
    mnuUndo = item(mnuEdit, "mnuUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo = item(mnuEdit, "mnuRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuCut = item(mnuEdit, "mnuCut", "C&ut", QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopy = item(mnuEdit, "mnuCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste = item(mnuEdit, "mnuPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuDelete = item(mnuEdit, "mnuDelete", "&Delete", QKeySequence(Qt::Key_Delete));
    mnuSelectAll = item(mnuEdit, "mnuSelectAll", "&Select All", QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEdit->addSeparator()->setObjectName("mnuBreak1");
    mnuCopyTo = item(mnuEdit, "mnuCopyTo", "C&opy to file ...");
    mnuPasteFrom = item(mnuEdit, "mnuPasteFrom", "P&aste from file ...");
    mnuEdit->addSeparator()->setObjectName("mnuBreak2");
    mnuFind = item(mnuEdit, "mnuFind", "&Find/Replace ...", QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuFindNext = item(mnuEdit, "mnuFindNext", "Find &next", QKeySequence(Qt::Key_F3));
    mnuFindPrevious =
        item(mnuEdit, "mnuFindPrevious", "Find pre&vious", QKeySequence(Qt::SHIFT | Qt::Key_F3));
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] {
        Form_MouseDown();
        mnuEdit_Click();
    });
    ConnectEditCommands();
    connect(mnuCopyTo, &QAction::triggered, this, [this] { mnuCopyTo_Click(); });
    connect(mnuPasteFrom, &QAction::triggered, this, [this] { mnuPasteFrom_Click(); });

    mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuOptions->setObjectName("mnuOptions");
    const auto check = [&](const char* name, const char* caption) {
        QAction* a = item(mnuOptions, name, caption);
        a->setCheckable(true);
        return a;
    };
    mnuShowSteps = check("mnuShowSteps", "Show &steps during play");
    mnuShowLoggedMessagesNormal =
        check("mnuShowLoggedMessagesNormal", "Show logged &messages during normal play");
    mnuShowLoggedMessagesHyper =
        check("mnuShowLoggedMessagesHyper", "Show logged messages during h&yper-drive");
    mnuShowLineNumbers = check("mnuShowLineNumbers", "Show &line numbers");
    mnuShowSyntaxLists = check("mnuShowSyntaxLists", "Show synta&x lists");
    mnuOptions->addSeparator()->setObjectName("mnuBreak3");
    mnuFont = mnuOptions->addMenu(QStringLiteral("&Font"));
    mnuFont->setObjectName("mnuFont");
    // The submenu's title is an action of its own; with the name on it as well, a search through
    // the actions finds it.
    mnuFont->menuAction()->setObjectName("mnuFont");
    mnuFontItalic = item(mnuFont, "mnuFontItalic", "&Italic");
    mnuFontBold = item(mnuFont, "mnuFontBold", "&Bold");
    mnuFontItalic->setCheckable(true);
    mnuFontBold->setCheckable(true);
    mnuFont->addSeparator()->setObjectName("mnubreak4");
    // The part after the tab is only shown as the key's text at the right edge of the entry. The
    // keys themselves are handled in WindowKey, as these actions are given no shortcut.
    static constexpr const char* kSizes[3] = {"&Smaller\tCtrl -", "&Normal\tCtrl 0",
                                              "&Larger\tCtrl +"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = item(mnuFont, "mnuFontSize", kSizes[i]);
        // The three entries share one object name, so the index is what tells them apart: 0
        // smaller, 1 normal, 2 larger.
        a->setProperty("kvIndex", i);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { mnuFontSize_Click(i); });
        mnuFontSize[static_cast<std::size_t>(i)] = a;
    }
    mnuAutoIndent = check("mnuAutoIndent", "Auto-&Indent");
    mnuHighlight = check("mnuHighlight", "&Highlight");
    mnuPermissions = item(mnuOptions, "mnuPermissions", "&Permissions ...");
    mnuActivateAllScripts =
        item(mnuOptions, "mnuActivateAllScripts", "&Activate all players' scripts");
    mnuDeactivateAllScripts =
        item(mnuOptions, "mnuDeactivateAllScripts", "&Deactivate all players' scripts");
    connect(mnuOptions, &QMenu::aboutToShow, this, [this] { Form_MouseDown(); });
    // A menu item's check flips as it is triggered; each command reads the new state.
    connect(mnuShowSteps, &QAction::triggered, this, [this] { mnuShowSteps_Click(); });
    connect(mnuShowLoggedMessagesNormal, &QAction::triggered, this,
            [this] { mnuShowLoggedMessagesNormal_Click(); });
    connect(mnuShowLoggedMessagesHyper, &QAction::triggered, this,
            [this] { mnuShowLoggedMessagesHyper_Click(); });
    connect(mnuShowLineNumbers, &QAction::triggered, this, [this] { mnuShowLineNumbers_Click(); });
    connect(mnuShowSyntaxLists, &QAction::triggered, this, [this] { mnuShowSyntaxLists_Click(); });
    connect(mnuFontItalic, &QAction::triggered, this, [this] { mnuFontItalic_Click(); });
    connect(mnuFontBold, &QAction::triggered, this, [this] { mnuFontBold_Click(); });
    connect(mnuAutoIndent, &QAction::triggered, this, [this] { mnuAutoIndent_Click(); });
    connect(mnuHighlight, &QAction::triggered, this, [this] { mnuHighlight_Click(); });
    connect(mnuPermissions, &QAction::triggered, this, [this] { mnuPermissions_Click(); });
    connect(mnuActivateAllScripts, &QAction::triggered, this,
            [this] { mnuActivateAllScripts_Click(); });
    connect(mnuDeactivateAllScripts, &QAction::triggered, this,
            [this] { mnuDeactivateAllScripts_Click(); });

    mnuHelp = bar->addAction(QStringLiteral("&Help"));
    mnuHelp->setObjectName("mnuHelp");
    connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });
}

// Finds a menu entry by its object name, or gives null. The index counts only for mnuFontSize,
// where a value outside 0 to 2 gives null as well.
QAction* frmAutoBet::MenuItem(const std::string& name, int index) const {
    if (name == "mnuFontSize")
        return index >= 0 && index < 3 ? mnuFontSize[static_cast<std::size_t>(index)] : nullptr;
    // For File, Edit and Options the name is set on the menu and not on its title action, so the
    // search through the actions below would miss them.
    if (name == "mnuFile") return mnuFile->menuAction();
    if (name == "mnuEdit") return mnuEdit->menuAction();
    if (name == "mnuOptions") return mnuOptions->menuAction();
    if (name == "mnuFont") return mnuFont->menuAction();
    for (QAction* a : findChildren<QAction*>()) {
        if (a->objectName() == Q(name)) return a;
    }
    // Second pass, for actions that a menu lists but that are not themselves descendants of the
    // window.
    for (QMenu* m : findChildren<QMenu*>()) {
        for (QAction* a : m->actions())
            if (a->objectName() == Q(name)) return a;
    }
    return nullptr;
}

// The seat number is each entry's data, not its position, since seats without a name are left out:
// with only seats 1 and 3 named, entry 1 is seat 3.
std::vector<std::int32_t> frmAutoBet::ListedSeats() const {
    std::vector<std::int32_t> seats;
    for (int i = 0; i < cmbPlayer->count(); ++i) seats.push_back(cmbPlayer->itemData(i).toInt());
    return seats;
}

// ---- Captions.

void frmAutoBet::SetEditorCaptions() {
    const LanguageId language = static_cast<LanguageId>(gs().Language);
    // The language is used as an index into each caption's texts, so an unknown one must stop
    // here; the captions then stay as they are.
    if (!IsLanguageId(language)) return;
    for (const editor::EditorCaption& c : editor::EditorCaptions()) {
        const std::string name = c.control;
        const QString text = QString::fromUtf8(c.text[language]);
        if (name == "mnuFontSize") {
            mnuFontSize[static_cast<std::size_t>(c.index)]->setText(
                Q(editor::FontSizeCaption(language, c.index)));
        } else if (name.rfind("cmd", 0) == 0) {
            // The prefix "cmd" marks a button, and other names are taken for menu entries. A name
            // that finds no control is passed over.
            if (auto* b = client_->findChild<QPushButton*>(Q(name))) b->setText(text);
        } else if (QAction* a = MenuItem(name)) {
            a->setText(text);
        }
    }
}

void frmAutoBet::SetScriptCaption(const std::string& caption) { setWindowTitle(Q(caption)); }

// ---- Loading.

void frmAutoBet::Form_Load() {
    // The flag keeps a load from starting inside another one. While it is set, resizeEvent also
    // does no layout, so moving and sizing the window here does not lay out half-loaded controls.
    if (loading_) return;
    loading_ = true;
    GameState& g = gs();
    // Only a finished load sets -1 and closing sets 0, so every newly made window after a close
    // goes through a first load again.
    const bool firstLoad = g.AutoBetFormOpen != -1;
    // 1. A minimised window reloads in the normal state, hidden.
    const bool wasMinimised = isMinimized();
    if (wasMinimised) {
        GuardedStep(kLoadPlace, [this] { RestoreHiddenForLoad(*this); });
    }
    // 2. Captions.
    GuardedStep(kLoadPlace, [this] { SetEditorCaptions(); });
    // 3. The syntax lists and the selection, once.
    if (firstLoad) {
        GuardedStep(kLoadPlace, [this] { FillSyntaxLists(); });
        SetSelection({0, 1, 0, 1});
    }
    // 4. The script font.
    GuardedStep(kLoadPlace, [this, &g] {
        editor::CorrectScriptFontSettings();
        // setChecked does not raise triggered, so ticking the entries during the load does not run
        // their click commands.
        mnuFontItalic->setChecked(g.ScriptFontItalic != 0);
        mnuFontBold->setChecked(g.ScriptFontBold != 0);
        // Index 3 is none of the menu's entries (0 to 2). The call is made for what follows the
        // step: the tick at the size in use, the font of the script area and the line height.
        // While AutoBetFormOpen is 0 it returns before any layout or drawing.
        mnuFontSize_Click(3);
    });
    // 5. Menu checks.
    GuardedStep(kLoadPlace, [this, &g] {
        // Two bits of one number, the same 8 and 16 that the click commands pass on: 24 ticks both
        // entries, 8 only the first and 16 only the second.
        mnuShowLoggedMessagesNormal->setChecked((g.NotifyFlags & 8) != 0);
        mnuShowLoggedMessagesHyper->setChecked((g.NotifyFlags & 16) != 0);
        mnuShowSteps->setChecked(g.ShowAutoBetSteps != 0);
        mnuShowLineNumbers->setChecked(g.ShowScriptLineNumbers != 0);
        mnuShowSyntaxLists->setChecked(g.ShowSyntaxLists != 0);
        ShowSyntaxListsVisibility();
        mnuAutoIndent->setChecked(g.AutoIndent != 0);
        mnuHighlight->setChecked(g.HighlightScript != 0);
    });
    // 6. The seat list, and the seat shown.
    GuardedStep(kLoadPlace, [this] { FillSeatList(); });
    // 7, 8, 9. Colours, fonts and the sizes measured from them.
    GuardedStep(kLoadPlace, [this] { ApplyFontsAndSizes(); });
    // 10. A window never placed takes its default place and width, on any load.
    GuardedStep(kLoadPlace, [this] { PlaceIfNeverPlaced(); });
    // 11. The first load moves and sizes the window to its place; a reload leaves it.
    if (firstLoad) {
        GuardedStep(kLoadPlace, [&g, this] {
            PlaceFormOnScreen(*this, KeepOnScreen, nullptr, g.AutoBetFormLeft, g.AutoBetFormTop,
                              g.AutoBetFormWidth, g.AutoBetFormHeight);
        });
    }
    // 12. A reload lays the controls out again.
    if (!firstLoad || g.AutoBetFormOpen != 0) GuardedStep(kLoadPlace, [this] { Form_Resize(); });
    // 13. Minimised again.
    if (wasMinimised && !ShowMinimisedAgain(*this)) return;
    // 14.
    g.AutoBetFormOpen = -1;
    g.GameChanged = -1;
    loading_ = false;
    // A first load from the closed state has had no layout so far: mnuFontSize_Click returned
    // early, step 12 was passed over and resizeEvent was held back. So the controls are laid out
    // and the script is drawn here, once loading_ is clear.
    if (firstLoad) {
        Form_Resize();
        DisplayAllLoggedLines();
    }
}

void frmAutoBet::FillSeatList() {
    GameState& g = gs();
    int entry = 0;
    fillingSeats_ = true;
    {
        const QSignalBlocker block(cmbPlayer);
        cmbPlayer->clear();
        for (int seat = 1; seat <= 8; ++seat) {
            if (g.PlayerNames(seat).empty()) continue;
            // Taken before the entry is added, so the count is the position it is about to get.
            // With seats 1, 3 and 4 named and seat 4 being edited, entry becomes 2; if the edited
            // seat has no name, entry stays 0 and the first listed seat is shown.
            if (seat == g.AutoBetEditPlayer) entry = cmbPlayer->count();
            cmbPlayer->addItem(Q(g.PlayerNames(seat)), seat);
        }
        // A combo box selects its first entry by itself when one is added to an empty list. That
        // is undone here, and SelectSeatOrNone makes the real choice.
        cmbPlayer->setCurrentIndex(-1);
    }
    fillingSeats_ = false;
    SelectSeatOrNone(entry);
}

// Needs an entry within the list whenever the list has any. With no seat listed, the commands that
// act on seats are disabled and the editor is emptied.
void frmAutoBet::SelectSeatOrNone(int entry) {
    const bool any = cmbPlayer->count() > 0;
    cmdAutobetsActive->setEnabled(any);
    cmdCheckScript->setEnabled(any);
    mnuDeactivateAllScripts->setEnabled(any);
    mnuActivateAllScripts->setEnabled(any);
    if (any) {
        {
            const QSignalBlocker block(cmbPlayer);
            cmbPlayer->setCurrentIndex(entry);
        }
        // Setting the index in code does not raise activated, so the change of seat has to be run
        // by hand.
        cmbPlayer_Click();
        return;
    }
    editor::ClearEditorForNoSeat();
    vsbScript->setValue(1);
    hsbScript->setValue(0);
    SetSelection({0, 1, 0, 1});
    SetScriptCaption(Lang(156));
}

void frmAutoBet::ApplyFontsAndSizes() {
    GameState& g = gs();
    QPalette palette = client_->palette();
    // PaintClient clears the strip of line numbers with this same table colour; if the two
    // differed, the strip would stand out from the window.
    palette.setColor(QPalette::Window, GameColour(g.ColorTable(46)));
    palette.setColor(QPalette::WindowText, GameColour(g.Back1TextColor));
    client_->setPalette(palette);
    // The scroll bars keep the system's colours, their arrows dark on their light faces.
    for (QScrollBar* bar : client_->findChildren<QScrollBar*>()) KeepSystemColours(bar);
    // A base size that is not set (0 or less) counts as 11.
    const QFont font = WindowFont(g.BaseFontSize > 0 ? g.BaseFontSize : 11);
    client_->setFont(font);
    for (QWidget* w : {static_cast<QWidget*>(cmbPlayer), static_cast<QWidget*>(cmdAutobetsActive),
                       static_cast<QWidget*>(cmdCheckScript)})
        w->setFont(font);
    for (int i = 0; i < editor::kSyntaxLists; ++i) {
        const auto k = static_cast<std::size_t>(i);
        cmdSyntax[k]->setFont(font);
        listSyntax[k]->setFont(font);
        lblSyntax[k]->setFont(font);
        picSyntax[k]->setFont(font);
    }
    const QFontMetrics fm(font);
    // Each sample is measured as it stands, a caption's access-key "&" included.
    const auto tw = [&fm](const QString& s) { return fm.horizontalAdvance(s); };
    // Asked for after the new font is set, because the hint depends on it. This height then serves
    // for the combo box and for all the buttons.
    const int h = cmbPlayer->sizeHint().height();
    const int blank = fm.height();
    // The letters X in the samples stand for spare room around the text; nothing of the sample is
    // shown.
    cmbPlayer->resize(tw(QStringLiteral("XXNo players selectedXX")), cmbPlayer->height());
    cmbPlayer->resize(cmbPlayer->width(), h);
    // Leaves the same gap below the combo box as above it, and one pixel more: at y 16 with a
    // height of 25 the script area starts at 2 * 16 + 25 + 1 = 58.
    picLoggedBets->move(picLoggedBets->x(), 2 * cmbPlayer->y() + h + 1);
    cmdAutobetsActive->resize(tw(cmdAutobetsActive->text() + "XX"), h);
    cmdCheckScript->resize(tw(cmdCheckScript->text() + "XX"), h);
    const int logic = tw(QStringLiteral("If/Then/Else/EndIFXX"));
    const int variables = tw(QStringLiteral("A point is decided FOR Or AGAINST XXX"));
    const int modifiers = tw(QStringLiteral("Current session <def>XX"));
    // Only three widths are measured: Functions takes that of Logic, and Action that of Variables.
    const int widths[editor::kSyntaxLists] = {logic, variables, modifiers, logic, variables};
    for (int i = 0; i < editor::kSyntaxLists; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int w = widths[i];
        // The pictures of Variables, Modifiers and Action are one pixel wider.
        const int extra =
            i == editor::kVariables || i == editor::kModifiers || i == editor::kAction ? 1 : 0;
        cmdSyntax[k]->resize(w, h);
        picSyntax[k]->resize(w + extra, h);
        // Only the width is set here; the heights of the lists are worked out at the end of
        // Form_Resize.
        listSyntax[k]->resize(w, listSyntax[k]->height());
        lblSyntax[k]->resize(w - 10, blank);
    }
}

// Works only while the kept width or height is 0 or less. It needs the button widths from
// ApplyFontsAndSizes, so it has to run after that step of the load.
void frmAutoBet::PlaceIfNeverPlaced() {
    GameState& g = gs();
    if (g.AutoBetFormWidth > 0 && g.AutoBetFormHeight > 0) return;
    // Unset, the place becomes the top left corner of the work area at the present size.
    PlaceFormOnScreen(*this, KeepOnScreen, nullptr, g.AutoBetFormLeft, g.AutoBetFormTop,
                      g.AutoBetFormWidth, g.AutoBetFormHeight);
    // Both factors fall back to the design's 15, so an unset value cannot turn the kept size into
    // 0, which would count as never placed again.
    const int twipsX = g.TwipsPerPixelX > 0 ? g.TwipsPerPixelX : kDesignTwipsPerPixel;
    const int twipsY = g.TwipsPerPixelY > 0 ? g.TwipsPerPixelY : kDesignTwipsPerPixel;
    const QSize frame = WindowFrameSize(*this);
    // The left margin counts twice, once for each side. With a margin of 32, buttons of 900 pixels
    // together and a frame of 16, the inside is 964 wide and the kept width is (964 + 16) * 15 =
    // 14700 twips.
    int buttons = 2 * cmdSyntax[0]->x();
    for (QPushButton* b : cmdSyntax) buttons += b->width();
    // As wide as the row of syntax buttons and the frame, at the present height.
    g.AutoBetFormWidth = static_cast<float>(buttons * twipsX + frame.width() * twipsX);
    g.AutoBetFormHeight = static_cast<float>((height() + frame.height()) * twipsY);
    // A window not yet on the screen may be framed otherwise than the program's other
    // windows: its inside is fitted to the buttons once it is shown.
    if (!isVisible()) fitInnerWidth_ = buttons;
}

// ---- The seat shown.

void frmAutoBet::cmbPlayer_Click() {
    // Works from the combo box's present index, so code that wants another seat sets the index
    // first, with signals blocked, and then calls this once.
    GameState& g = gs();
    // 1. The seat shown so far keeps its script and view.
    if (g.AutoBetEditPlayer > 0) GuardedStep(kClickPlace, [this] { StoreEditorScript(); });
    // 2. The chosen seat (none when the list is empty: the working copy stays).
    const int index = cmbPlayer->currentIndex();
    const std::int32_t seat = index >= 0 ? cmbPlayer->itemData(index).toInt() : 0;
    editor::EditorView view;
    if (ValidSeat(seat)) {
        // Changed only after the old script is stored: StoreEditorScript is handed just the view,
        // so the seat it stores for is the one in this field. The other way round, the old script
        // would land in the new seat.
        g.AutoBetEditPlayer = seat;
        // 3.
        SetCmdAutobetsActive();
        // 4, 5. A copy of its store.
        view = editor::LoadSeatIntoEditor(seat);
    } else {
        // No entry: the seat shown so far, its working copy as it is.
        SetCmdAutobetsActive();
        // The view read below is applied to the working lines, so they have to exist even when no
        // seat was ever loaded.
        editor::EnsureEditorLines();
        view = editor::StoredView(g.AutoBetEditPlayer);
    }
    // 6. A new undo history.
    GuardedStep(kClickPlace, [this] { SaveUndo(true); });
    // 7. The caption.
    std::string caption = Lang(156);
    if (ValidSeat(seat) && !g.AutoBetFileName(seat).empty()) {
        std::string path = g.AutoBetFileName(seat);
        // Either kind of slash ends the folder part, so a file kept as scripts/demo.txt adds "
        // (demo.txt)" to the caption. A name without a slash is used whole.
        const std::size_t slash = path.find_last_of("\\/");
        caption += " (" + (slash == std::string::npos ? path : path.substr(slash + 1)) + ")";
    }
    SetScriptCaption(caption);
    // 8, 9. The scroll ranges and values (a stored value outside its bar's range is
    // refused and recorded, and the bar keeps its value); 10. the selection.
    inScrollinView_ = true;
    vsbScript->setMaximum(
        std::max<std::int32_t>(1, static_cast<std::int32_t>(g.EditorLines.size()) - 1));
    // Both maximums are set before the values, which are checked against them; with the range of
    // the seat shown before, a valid place in a longer script would be refused.
    SetHsbScriptMax();
    for (const auto& [bar, value] :
         {std::pair{vsbScript, view.topLine}, std::pair{hsbScript, view.leftColumn}}) {
        GuardedStep(kClickPlace, [bar, value] {
            // setValue would quietly pull a value outside the range to its nearest end, so the
            // test is made by hand to raise the error.
            if (value < bar->minimum() || value > bar->maximum())
                Raise(ErrorNumber::InvalidPropertyValue);
            bar->setValue(value);
        });
    }
    // While the flag was set, the bars' handlers drew nothing. The one drawing at the end shows
    // the new lines, place and selection together.
    inScrollinView_ = false;
    SetSelection(view.selection);
    // 11.
    DisplayAllLoggedLines();
}

editor::EditorView frmAutoBet::CurrentView() const {
    return {vsbScript->value(), hsbScript->value(), CurrentSelection()};
}

void frmAutoBet::StoreEditorScript() { editor::StoreEditorScript(CurrentView()); }

void frmAutoBet::SetCmdAutobetsActive() {
    const GameState& g = gs();
    // With no seat (0) the first test decides, SeatActive is not asked, and the button shows the
    // inactive text and colour.
    const bool active = g.AutoBetEditPlayer > 0 && editor::SeatActive(g.AutoBetEditPlayer);
    cmdAutobetsActive->setText(Q(Lang(active ? 157 : 158)));
    SetButtonBack(cmdAutobetsActive, active ? kActiveGreen : kInactiveGrey);
}

// ---- Activation.

void frmAutoBet::cmdAutobetsActive_Click() {
    GameState& g = gs();
    const std::int32_t seat = g.AutoBetEditPlayer;
    // Without a valid seat nothing is toggled and AutoBetsCompiled stays as it was.
    if (!ValidSeat(seat)) return;
    const bool active = editor::ToggleSeatActive(seat);
    SetCmdAutobetsActive();
    // The offer to initialize compiles and runs the scripts: inside a paused run that
    // would pull its program from under it, so the run is stopped first (or the offer
    // left out).
    if (active && g.AutoBetFormOpen == -1 && model.AskStopWhileRunning(Lang(145)))
        autobet::InitializeAutoBets(seat);
    // Comes after the offer and for both directions of the switch, so the flag is 0 at the end
    // whenever a seat was toggled.
    g.AutoBetsCompiled = 0;
}

void frmAutoBet::mnuActivateAllScripts_Click() {
    GameState& g = gs();
    // Asked before any seat is changed, so a refusal leaves all of them as they were.
    if (!model.AskStopWhileRunning(EditorText(6))) return;
    // Goes through the seats in the combo box, so seats without a name are left alone.
    const bool any = editor::SetSeatsActive(ListedSeats(), true);
    SetCmdAutobetsActive();
    if (any) autobet::InitializeAutoBets(0);
    g.GameChanged = -1;
}

// The same question as for activating comes first, but no initialization follows the change.
void frmAutoBet::mnuDeactivateAllScripts_Click() {
    if (!model.AskStopWhileRunning(EditorText(6))) return;
    editor::SetSeatsActive(ListedSeats(), false);
    SetCmdAutobetsActive();
}

std::string frmAutoBet::EditorText(int number) const {
    const GameState& g = gs();
    return editor::EditorText(static_cast<LanguageId>(g.Language), number, SelStartY, SelEndY,
                              Lang(145));
}

// ---- Layout and the view options.

void frmAutoBet::ReadLayout() {
    // Reads the places from the controls themselves, so the sizes set by ApplyFontsAndSizes enter
    // the layout calculation this way.
    layout_.cmbPlayer = RectOf(cmbPlayer);
    layout_.cmdAutobetsActive = RectOf(cmdAutobetsActive);
    layout_.cmdCheckScript = RectOf(cmdCheckScript);
    layout_.picLoggedBets = RectOf(picLoggedBets);
    layout_.vsbScript = RectOf(vsbScript);
    layout_.hsbScript = RectOf(hsbScript);
    for (std::size_t i = 0; i < editor::kSyntaxLists; ++i) {
        layout_.cmd[i] = RectOf(cmdSyntax[i]);
        layout_.pic[i] = RectOf(picSyntax[i]);
        layout_.list[i] = RectOf(listSyntax[i]);
    }
}

// Writes back the same controls that ReadLayout takes in, so a control added to one has to be
// added to the other. The page step is the exception: it is not read from the bar but comes out of
// the calculation.
void frmAutoBet::ApplyLayout() {
    Place(cmbPlayer, layout_.cmbPlayer);
    Place(cmdAutobetsActive, layout_.cmdAutobetsActive);
    Place(cmdCheckScript, layout_.cmdCheckScript);
    Place(picLoggedBets, layout_.picLoggedBets);
    Place(vsbScript, layout_.vsbScript);
    Place(hsbScript, layout_.hsbScript);
    vsbScript->setPageStep(layout_.vsbLargeChange);
    for (std::size_t i = 0; i < editor::kSyntaxLists; ++i) {
        Place(cmdSyntax[i], layout_.cmd[i]);
        Place(picSyntax[i], layout_.pic[i]);
        Place(listSyntax[i], layout_.list[i]);
    }
}

// Reads the places, works out new ones for the present client size and writes them back. It can be
// called at any time after Build, since it starts from what the controls have now.
void frmAutoBet::Form_Resize() {
    // A minimised window has no useful inner size, and a layout made from it would spoil the
    // places that the next one starts from.
    if (isMinimized()) return;
    ReadLayout();
    editor::LayOutEditor(layout_, client_->width(), client_->height(), lineHeight_,
                         gs().ShowSyntaxLists != 0);
    ApplyLayout();
    // These five calls have to follow ApplyLayout, which places the lists as well and would
    // overwrite their heights.
    SetListLogicHeight();
    SetlistFunctionsHeight();
    SetlistVariablesHeight();
    SetListActionHeight();
    SetlistModifiersHeight();
    // The frames and line numbers are painted on the client at places taken from the controls, so
    // they need a repaint after these have moved.
    client_->update();
}

void frmAutoBet::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!loading_) Form_Resize();
}

void frmAutoBet::mnuFontSize_Click(int index) {
    GameState& g = gs();
    // All ticks are cleared first, because triggering an entry flips its own tick: choosing the
    // size already in use would otherwise leave no entry ticked.
    for (QAction* a : mnuFontSize) a->setChecked(false);
    editor::StepScriptFontSize(index);
    // The tick follows the size that results from the step and not the index clicked, so it is
    // also right for the call with index 3.
    mnuFontSize[static_cast<std::size_t>(editor::FontSizeCheck())]->setChecked(true);
    picLoggedBets->SetScriptFont(g.ScriptFontSize, g.ScriptFontBold != 0, g.ScriptFontItalic != 0);
    // Has to be read after the font is set and before Form_Resize, which hands the line height to
    // the layout.
    lineHeight_ = picLoggedBets->Metrics().lineHeight;
    if (g.AutoBetFormOpen == 0) return;
    g.GameChanged = -1;
    Form_Resize();
    DisplayAllLoggedLines();
}

void frmAutoBet::mnuFontBold_Click() {
    // Flags in the game state are -1 for on and 0 for off. Some tests, such as those in
    // closeEvent, compare with -1, so storing 1 would not count as on there.
    gs().ScriptFontBold = mnuFontBold->isChecked() ? -1 : 0;
    ScriptFontStyleChanged();
}

void frmAutoBet::mnuFontItalic_Click() {
    gs().ScriptFontItalic = mnuFontItalic->isChecked() ? -1 : 0;
    ScriptFontStyleChanged();
}

void frmAutoBet::ScriptFontStyleChanged() {
    GameState& g = gs();
    picLoggedBets->SetScriptFont(g.ScriptFontSize, g.ScriptFontBold != 0, g.ScriptFontItalic != 0);
    g.GameChanged = -1;
    Form_Resize();
    DisplayAllLoggedLines();
}

void frmAutoBet::mnuAutoIndent_Click() {
    GameState& g = gs();
    g.AutoIndent = mnuAutoIndent->isChecked() ? -1 : 0;
    DisplayAllLoggedLines();
    g.GameChanged = -1;
}

void frmAutoBet::mnuHighlight_Click() {
    GameState& g = gs();
    g.HighlightScript = mnuHighlight->isChecked() ? -1 : 0;
    DisplayAllLoggedLines();
    g.GameChanged = -1;
}

void frmAutoBet::mnuShowLineNumbers_Click() {
    GameState& g = gs();
    g.ShowScriptLineNumbers = mnuShowLineNumbers->isChecked() ? -1 : 0;
    // The numbers are painted by the client beside the script area, so the script itself does not
    // need to be composed again.
    client_->update();
    g.GameChanged = -1;
}

void frmAutoBet::mnuShowSyntaxLists_Click() {
    gs().ShowSyntaxLists = mnuShowSyntaxLists->isChecked() ? -1 : 0;
    ShowSyntaxListsVisibility();
    Form_Resize();
}

void frmAutoBet::mnuShowSteps_Click() {
    GameState& g = gs();
    g.ShowAutoBetSteps = mnuShowSteps->isChecked() ? -1 : 0;
    g.GameChanged = -1;
}

void frmAutoBet::mnuShowLoggedMessagesNormal_Click() {
    editor::SetLoggedMessagesNotice(8, mnuShowLoggedMessagesNormal->isChecked());
}

void frmAutoBet::mnuShowLoggedMessagesHyper_Click() {
    editor::SetLoggedMessagesNotice(16, mnuShowLoggedMessagesHyper->isChecked());
}

void frmAutoBet::mnuHelp_Click() {
    Form_MouseDown();
    ports().Help().ShowTopic(kHelpTopic);
}

// ---- Drawing.

void frmAutoBet::DisplayAllLoggedLines() { picLoggedBets->Compose(); }

void frmAutoBet::ColorArrangeLines() {
    GameState& g = gs();
    editor::ColorArrangeLines(g.EditorLines, g.EditorLineDepth, g.EditorLineBand,
                              g.EditorLineCount);
}

void frmAutoBet::SetHsbScriptMax() {
    const GameState& g = gs();
    hsbScript->setMaximum(editor::HsbScriptMax(g.EditorLines, g.EditorLineCount));
}

// Moves the view so that the selection can be seen. It changes only the bars' values, and the
// selection stays as it is.
void frmAutoBet::ScrollinView() {
    // Keeps the bars' handlers still, so that moving both bars gives one drawing at the end and
    // not one for each, the first with only one bar moved.
    inScrollinView_ = true;
    const ScriptMetrics& m = picLoggedBets->Metrics();
    // Counts the columns that fit whole: an area of 577, a bar of 17 and characters 8 wide give
    // (577 - 17 - 10) / 8 = 68, the rest being dropped. The character width is rounded first and
    // held to at least 1, which rules out a division by zero.
    const std::int32_t wholeColumns =
        static_cast<std::int32_t>(
            std::nearbyint(picLoggedBets->width() - vsbScript->width() - 10.0)) /
        std::max<std::int32_t>(1, static_cast<std::int32_t>(std::nearbyint(m.charWidth)));
    const editor::ViewScroll v = editor::ScrollinViewValues(
        CurrentSelection(), {vsbScript->value(), hsbScript->value()}, vsbScript->pageStep(),
        wholeColumns, {vsbScript->minimum(), vsbScript->maximum()},
        {hsbScript->minimum(), hsbScript->maximum()});
    vsbScript->setValue(v.top);
    hsbScript->setValue(v.left);
    inScrollinView_ = false;
    DisplayAllLoggedLines();
    // The rows now stand for other lines, and the handler that would have renewed the numbers was
    // held back.
    if (gs().ShowScriptLineNumbers != 0) DrawLineNumbers();
}

// Only asks for a repaint; the numbers are drawn later, in PaintClient, from the values that hold
// at that time.
void frmAutoBet::DrawLineNumbers() { client_->update(); }

// Called from the client's paint event and draws in the client's coordinates. The frames lie
// around the controls, so their places are taken from the controls each time.
void frmAutoBet::PaintClient(QPainter& painter) {
    const GameState& g = gs();
    const QRect area = picLoggedBets->geometry();
    DrawBevelFrame(painter, false, 2, area.x(), area.width(), area.y(), area.height());
    if (g.ShowSyntaxLists != 0) {
        ReadLayout();
        std::array<editor::FrameRect, 3> frames{};
        // Up to three frames are filled in, and the count returned says how many of them are to be
        // drawn.
        const int n = editor::SyntaxButtonFrames(layout_, frames);
        for (int i = 0; i < n; ++i) {
            const editor::FrameRect& f = frames[static_cast<std::size_t>(i)];
            DrawBevelFrame(painter, false, 2, f.left, f.width, f.top, f.height);
        }
    }
    DrawFormBorder(painter, *client_);
    if (g.ShowScriptLineNumbers == 0) return;
    // The numbers in the strip left of the script area, one per row whose upper half
    // lies above the horizontal scroll bar.
    QFont font = WindowFont(std::min<double>(9, g.ScriptFontSize), false);
    painter.setFont(font);
    const QFontMetrics fm(font);
    // The line height is the step of the loop below; with 0 its condition would stay true for good
    // and the painting would never end.
    const int lh = std::max(lineHeight_, 1);
    const int top = area.y();
    const int q = (lh - fm.height()) / 2;
    // The right edge that all the numbers share: each one starts its own width to the left of it,
    // so the units stand under each other.
    const int right = area.x() - 10 + fm.horizontalAdvance(QLatin1Char(' '));
    const QColor back = GameColour(g.ColorTable(46));
    painter.setPen(GameColour(g.Back1TextColor));
    // With an area 289 high, a bar of 17 and lines of 16, the test is 272 >= r * 16 + 8, which
    // holds for r from 0 to 16: 17 numbers.
    for (int r = 0; area.height() - hsbScript->height() >= r * lh + lh / 2; ++r) {
        // A rectangle made from two points includes both of them, so each strip is one pixel
        // higher than a line and overlaps the next, leaving no gap between rows.
        painter.fillRect(QRect(QPoint(1, top + r * lh), QPoint(area.x() - 3, top + r * lh + lh)),
                         back);
        // Row 0 carries the number of the top line in view. The rows are numbered on down the area
        // without a look at where the script ends.
        const QString number = QString::number(r + vsbScript->value());
        // drawText takes the base line and not the top of the text, hence the added ascent.
        painter.drawText(right - fm.horizontalAdvance(number), top + q + r * lh + 1 + fm.ascent(),
                         number);
    }
}

namespace {

void AutoBetClient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    editor_.PaintClient(painter);
}

}  // namespace

// ---- Keys, activation and closing.

bool frmAutoBet::WindowKey(int key, Qt::KeyboardModifiers modifiers, bool keypad) {
    // F4 counts with any modifiers. The close waits until the key event is over, since it may ask
    // a question and leads to the window's deletion; if the window goes first, the timer does not
    // fire.
    if (key == Qt::Key_F4) {
        QTimer::singleShot(0, this, [this] { close(); });
        return true;
    }
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Ctrl has to be the only one of the three modifiers held, and keys from the keypad are left
    // to the control that has the focus.
    if (mods != Qt::ControlModifier || keypad) return false;
    switch (key) {
        case Qt::Key_Minus:
            mnuFontSize_Click(0);
            return true;
        case Qt::Key_0:
            mnuFontSize_Click(1);
            return true;
        // On many keyboards plus is the shifted equals key, so the key without Shift counts as
        // larger; a keyboard with a plus key of its own sends the other code.
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            mnuFontSize_Click(2);
            return true;
        default:
            return false;
    }
}

bool frmAutoBet::eventFilter(QObject* watched, QEvent* event) {
    // The window previews a key once, where it arrives first: at the control that has the
    // focus. The key then goes on to that control; only F4, which closes the window, stops.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget() &&
        watched != this && static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        // WindowKey has to stay first in this condition, because it carries out the command. The
        // second test only decides whether the key stops here, so a font size key goes on to the
        // control.
        if (WindowKey(key->key(), key->modifiers(), (key->modifiers() & Qt::KeypadModifier) != 0) &&
            key->key() == Qt::Key_F4)
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmAutoBet::keyPressEvent(QKeyEvent* event) {
    // Keys of the window itself, when no control of it has the focus (the filter saw the
    // others).
    QWidget* focus = QApplication::focusWidget();
    // A key that a control leaves unhandled climbs up to the window. Without this test such a
    // Ctrl+0 or Ctrl+Minus, already seen by the filter, would be carried out a second time.
    if (focus == nullptr || focus == this || focus->window() != this)
        WindowKey(event->key(), event->modifiers(), (event->modifiers() & Qt::KeypadModifier) != 0);
    QMainWindow::keyPressEvent(event);
}

void frmAutoBet::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Set only by PlaceIfNeverPlaced for a window not yet visible, so any other showing leaves the
    // width alone.
    if (fitInnerWidth_ <= 0) return;
    QTimer::singleShot(0, this, [this] {
        // Tested again because things may have changed before the timer fires: the window may have
        // been closed, or a second showing may have queued the same work and the first one done
        // it.
        if (fitInnerWidth_ <= 0 || closed_) return;
        if (width() != fitInnerWidth_) resize(fitInnerWidth_, height());
        fitInnerWidth_ = 0;
        // The width as really framed replaces the estimate; otherwise Form_Deactivate would see a
        // difference and mark the game as changed.
        gs().AutoBetFormWidth = FormGeometry(*this).width;
    });
}

void frmAutoBet::changeEvent(QEvent* event) {
    // Closing takes the window off the screen and so deactivates it too. The place has been stored
    // by then, and closed_ keeps it from being taken again.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !closed_)
        Form_Deactivate();
    QMainWindow::changeEvent(event);
}

void frmAutoBet::Form_Deactivate() {
    // The place of a minimised window is not one to return to, so the last one stored stays.
    if (isMinimized()) return;
    GameState& g = gs();
    const FormRect place = FormGeometry(*this);
    // Compared before the new values are written, so that merely switching to another window does
    // not mark the game as changed.
    if (place.top != g.AutoBetFormTop || place.left != g.AutoBetFormLeft) g.GameChanged = -1;
    if (place.height != g.AutoBetFormHeight || place.width != g.AutoBetFormWidth)
        g.GameChanged = -1;
    g.AutoBetFormTop = place.top;
    g.AutoBetFormLeft = place.left;
    g.AutoBetFormHeight = place.height;
    g.AutoBetFormWidth = place.width;
}

void frmAutoBet::closeEvent(QCloseEvent* event) {
    GameState& g = gs();
    // Form_QueryUnload: a run shown step by step asks first.
    if (g.AutoBetsRunning == -1 && g.ShowAutoBetSteps == -1 &&
        !model.AskStopWhileRunning(Lang(145))) {
        // The refused close leaves the window open, and nothing has been stored or released yet.
        event->ignore();
        return;
    }
    // Form_Unload.
    if (frmFindReplace* find = FindReplaceWindow()) find->close();
    // Called by hand, because the deactivation that follows the close is ignored once closed_ is
    // set.
    Form_Deactivate();
    // Takes the lines, scroll place and selection while the controls still show them; after the
    // close nothing else here would store them.
    StoreEditorScript();
    // Makes the next window's load a first load, which fills the syntax lists and takes up the
    // place stored above.
    g.AutoBetFormOpen = 0;
    g.GameChanged = -1;
    closed_ = true;
    // Deletion after a close is put off to a later turn of the event loop, and until then the
    // timer would go on firing.
    tmrCursor->stop();
    registration_.Release();
    // Cleared now and not left to the deletion: a request to open the editor in between would
    // otherwise be given the closed window.
    if (OpenWindowPtr() == this) OpenWindowPtr() = nullptr;
    event->accept();
}

}  // namespace kv
