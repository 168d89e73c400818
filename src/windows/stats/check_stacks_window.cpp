/*
 * Shows one player's 100 numbered stacks as a grid of number, value and name, with a single editor
 * box laid over the chosen cell. The box's "tag" property says which stack it edits and its x
 * position says which column. Typing stores the text at once, saves an undo step and then
 * refreshes the windows of this kind; loading a cell's text is marked by LoadingCell so that it is
 * not stored back. ShowCheckStacks redraws the rows that changed and moves the box along when the
 * grid scrolls. CSLoading keeps layout and drawing quiet while Form_Load sets fonts, options and
 * player.
 */
#include "stats/check_stacks_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "config/amount_edit.h"
#include "config/configure_messages.h"
#include "ports/ports.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"
#include "stats/check_stacks_captions.h"
#include "stats/check_stacks_printout.h"
#include "stats/stats_controls.h"
#include "text_box_keys.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// The name by which ShowAllCheckStacks asks for a refresh of the windows of this kind.
constexpr const char* kWindowName = StatWindowKeepOf(StatWindowId::CheckStacks).name;
constexpr const char* kResizeWhere = "Checkstacks Form_Resize";
constexpr int kHelpTopic = 330;

const QColor kLightGrey(192, 192, 192);
const QColor kDarkGrey(128, 128, 128);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

// Converts twips to whole pixels, taking 15 twips a pixel when the given scale is not positive.
// 9600 twips at 15 make 640 pixels; 7368 make 491.2, rounded to 491.
int Twips(double twips, int perPixel) {
    return static_cast<int>(std::lround(twips / (perPixel > 0 ? perPixel : 15)));
}

// Fills the pixels from one corner to the other, both included: the lines and outlines
// of the grid, one pixel wide.
void Span(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour) {
    // The corners may come in either order, and parts outside the picture are clipped.
    // ShowCheckStacks uses both, passing -1 as the second x to draw up to the left edge.
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2), std::max(y1, y2))),
               colour);
}

QString Caption(std::string_view text) { return QText(text); }

// The caption as shown: "&" marks the access key.
QString Shown(const QString& caption) {
    // Used for measuring: the marker takes no width on the label, so leaving it in would make a
    // caption seem too wide for its column.
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

// The menu keys that reach their commands before the editor box's own handling.
bool IsMenuKey(const QKeyEvent* e) {
    // The keypad flag is dropped so that keys of the numeric pad match as well.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Delete) return mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    if (mods != Qt::ControlModifier) return false;
    // These match the Ctrl shortcuts given to the menus in the constructor, plus the font size
    // keys that FontKey handles. A new Ctrl shortcut that the editor would otherwise claim has to
    // be added here too.
    switch (e->key()) {
        case Qt::Key_Z:
        case Qt::Key_R:
        case Qt::Key_X:
        case Qt::Key_C:
        case Qt::Key_V:
        case Qt::Key_U:
        case Qt::Key_N:
        case Qt::Key_E:
        case Qt::Key_S:
        case Qt::Key_Minus:
        case Qt::Key_0:
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- CheckStackEdit

CheckStackEdit::CheckStackEdit(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("txtCheckStack"));
    setFrame(false);
    setMaxLength(256);
    // With the box's own menu and drops turned off, the changes a user makes come from typing or
    // from this window's commands, which keep the stored values and the undo steps in line.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    RefuseLineEditOwnKeys(*this);
}

bool CheckStackEdit::event(QEvent* event) {
    // Qt sends this event to ask whether the focused widget wants a key before a shortcut gets it,
    // and a line edit would claim Ctrl+C, Delete and the like. Ignoring the event and returning
    // true lets the menu command run instead.
    if (event->type() == QEvent::ShortcutOverride && IsMenuKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

// Offers the key to two handlers whose answers mean opposite things: true from keyDown says the
// key is used up, while false from keyPress says the character is refused. keyPress sees one
// printable character or backspace (8) without Ctrl or Alt, but not Delete (127).
void CheckStackEdit::keyPressEvent(QKeyEvent* event) {
    if (keyDown && keyDown(event)) return;
    const QString typed = event->text();
    const bool character =
        typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        (typed[0].unicode() >= 32 || typed[0].unicode() == 8) && typed[0].unicode() != 127;
    if (character && keyPress && !keyPress(event)) return;
    QLineEdit::keyPressEvent(event);
}

void CheckStackEdit::focusInEvent(QFocusEvent* event) {
    // The base handler runs first, as it may set the selection itself; selecting everything
    // afterwards lets the next typed character replace the cell.
    QLineEdit::focusInEvent(event);
    selectAll();
}

// ---- frmCheckStacks

const StatsWindow::Kind& frmCheckStacks::WindowKindOf() {
    static const Kind kind{StatWindowKeepOf(StatWindowId::CheckStacks), Follows::RollsAndReloads,
                           kHelpTopic, CreateLoaded<frmCheckStacks>};
    return kind;
}

frmCheckStacks::frmCheckStacks(QWidget* owner) : StatsWindow(WindowKindOf(), owner) {
    QWidget* s = Surface();
    setFont(WindowFont(9, true));
    cmbPlayer = new QComboBox(s);
    cmbPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    const auto label = [s](const char* name) {
        auto* l = new QLabel(s);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    lblNum = label("lblNum");
    lblNum->setText(QStringLiteral("#"));
    lblNum->setAlignment(Qt::AlignCenter);
    lblValue = label("lblValue");
    lblName = label("lblName");
    picCheckStacks = new StatsSurface(s);
    picCheckStacks->setObjectName(QStringLiteral("picCheckStacks"));
    picCheckStacks->setMouseTracking(false);
    // A second name for the base class's vertical bar, not a new widget. That is why no signal of
    // it is connected here; its moves arrive in Scrolled.
    vsbCheckStacks = vsb;
    vsbCheckStacks->setObjectName(QStringLiteral("vsbCheckStacks"));
    vsbCheckStacks->setRange(0, 99);
    vsbCheckStacks->setPageStep(25);
    vsbCheckStacks->show();
    vsbCheckStacks->raise();
    txtCheckStack = new CheckStackEdit(picCheckStacks);
    // Holds the number of the stack being edited, 0 to 99. EditStack reads it back, and ChooseCell
    // and Form_Load write it.
    txtCheckStack->setProperty("tag", QStringLiteral("0"));
    txtCheckStack->keyDown = [this](QKeyEvent* e) { return EditorKeyDown(e); };
    txtCheckStack->keyPress = [this](QKeyEvent* e) { return EditorKeyPress(e); };
    // textChanged also fires when the program sets the text, so TextChanged has to tell loading
    // from typing by LoadingCell.
    connect(txtCheckStack, &QLineEdit::textChanged, this, [this] { TextChanged(); });
    connect(picCheckStacks, &StatsSurface::mousePressed, this,
            [this](int x, int y) { ChooseCell(x, y); });
    connect(cmbPlayer, &QComboBox::activated, this, [this] { PlayerClick(); });

    picSetStacks = new QFrame(s);
    picSetStacks->setObjectName(QStringLiteral("picSetStacks"));
    picSetStacks->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picSetStacks->setAutoFillBackground(true);
    for (int i = 0; i < 5; ++i) {
        lblSetCheckstacks[static_cast<std::size_t>(i)] = new QLabel(picSetStacks);
        lblSetCheckstacks[static_cast<std::size_t>(i)]->setObjectName(
            QStringLiteral("lblSetCheckstacks%1").arg(i));
    }
    lblSetCheckstacks[0]->setWordWrap(true);
    for (int k = 0; k < 4; ++k) {
        auto* box = new AmountEdit(picSetStacks, 0, false, 2);
        box->setObjectName(QStringLiteral("txtStackNum%1").arg(k + 1));
        box->setMaxLength(2);
        box->setAlignment(Qt::AlignCenter);
        box->OnChange([box] { box->ColorBySign(); });
        txtStackNum[static_cast<std::size_t>(k)] = box;
    }
    cmdOK = new QPushButton(QStringLiteral("&Accept"), picSetStacks);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), picSetStacks);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, [this] { AcceptSetStacks(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { CancelSetStacks(); });
    picSetStacks->hide();

    // Menus.
    QMenuBar* bar = menuBar();
    mnuNew = bar->addAction(QStringLiteral("&New"));
    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    // Makes an action without a text, which LoadCaptions supplies later. The shortcut works within
    // this window alone, so several open windows do not compete for the same key.
    const auto item = [this](QMenu* menu, const QKeySequence& keys, auto&& run) {
        QAction* a = menu->addAction(QString());
        if (!keys.isEmpty()) a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    mnuUndo = item(mnuEdit, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoCommand(); });
    mnuRedo = item(mnuEdit, QKeySequence(Qt::CTRL | Qt::Key_R), [this] { RedoCommand(); });
    mnuEdit->addSeparator();
    mnuCut = item(mnuEdit, QKeySequence(Qt::CTRL | Qt::Key_X), [this] { CutCommand(); });
    mnuCopy = item(mnuEdit, QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyCommand(); });
    mnuPaste = item(mnuEdit, QKeySequence(Qt::CTRL | Qt::Key_V), [this] { PasteCommand(); });
    mnuDelete = item(mnuEdit, QKeySequence(Qt::Key_Delete), [this] { DeleteCommand(); });
    mnuEdit->addSeparator();
    mnuDeleteAll = item(mnuEdit, QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                        [this] { DeleteAllCommand(CheckStacksDeleteKind::All); });
    mnuDeleteAllValues = item(mnuEdit, QKeySequence(Qt::CTRL | Qt::Key_U),
                              [this] { DeleteAllCommand(CheckStacksDeleteKind::Values); });
    mnuDeleteAllNames = item(mnuEdit, QKeySequence(Qt::CTRL | Qt::Key_N),
                             [this] { DeleteAllCommand(CheckStacksDeleteKind::Names); });
    // The states are brought up to date just before the menu opens.
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { EnableEditItems(); });
    mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    mnuDisplayZero =
        item(mnuOptions, QKeySequence(Qt::CTRL | Qt::Key_E), [this] { DisplayZeroCommand(); });
    mnuDisplayZero->setCheckable(true);
    mnuSetStacks =
        item(mnuOptions, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { OpenSetStacks(); });
    mnuFont = mnuOptions->addMenu(QStringLiteral("&Font"));
    mnuFontItalic = item(mnuFont, QKeySequence(), [this] { FontStyleCommand(true); });
    mnuFontBold = item(mnuFont, QKeySequence(), [this] { FontStyleCommand(false); });
    mnuFontItalic->setCheckable(true);
    mnuFontBold->setCheckable(true);
    mnuFont->addSeparator();
    for (int i = 0; i < 3; ++i) {
        QAction* a = item(mnuFont, QKeySequence(), [this, i] { FontSizeCommand(i); });
        a->setCheckable(true);
        mnuFontSize[static_cast<std::size_t>(i)] = a;
    }
    // This greys the menu entry when the menu opens; the shortcut can come without the menu, so
    // OpenSetStacks tests for a player itself.
    connect(mnuOptions, &QMenu::aboutToShow, this,
            [this] { mnuSetStacks->setEnabled(CSPlayer != 0); });
    mnuPrint = bar->addAction(QStringLiteral("&Print"));
    mnuHelp = bar->addAction(QStringLiteral("&Help"));
    connect(mnuNew, &QAction::triggered, this, [this] { NewCommand(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { PrintCommand(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { HelpCommand(); });

    Surface()->paintOver = [this](QPainter& painter) {
        DrawFormBorder(painter, *Surface());
        const QRect r = picCheckStacks->geometry();
        DrawBevelFrame(painter, false, 2, r.x(), r.width(), r.y(), r.height());
    };
    // The window sees every key before the control that has the focus.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    buildFont = QFont(QStringLiteral("Arial"));
    const GameState& g = gs();
    // The designed size, frame included.
    ResizeOuter(*this, Twips(9600, g.TwipsPerPixelX), Twips(7368, g.TwipsPerPixelY));
}

void frmCheckStacks::LoadCaptions() {
    const auto c = CheckStacksCaptionsFor(gs().Language);
    if (!c) return;
    setWindowTitle(Caption(c->window));
    mnuNew->setText(Caption(c->newWindow));
    mnuEdit->setTitle(Caption(c->edit));
    mnuUndo->setText(QStringLiteral("&Undo"));
    mnuRedo->setText(QStringLiteral("&Redo"));
    mnuCut->setText(Caption(c->cut));
    mnuCopy->setText(Caption(c->copy));
    mnuPaste->setText(Caption(c->paste));
    mnuDelete->setText(Caption(c->del));
    mnuDeleteAll->setText(Caption(c->deleteAll));
    mnuDeleteAllValues->setText(Caption(c->deleteAllValues));
    mnuDeleteAllNames->setText(Caption(c->deleteAllNames));
    mnuOptions->setTitle(Caption(c->options));
    mnuDisplayZero->setText(Caption(c->displayZero));
    mnuSetStacks->setText(Caption(c->setStacks));
    mnuFont->setTitle(Caption(c->font));
    mnuFontItalic->setText(Caption(c->italic));
    mnuFontBold->setText(Caption(c->bold));
    // The text after the tab appears in the menu's shortcut column but registers no shortcut. The
    // keys themselves are handled by FontKey.
    for (std::size_t i = 0; i < 3; ++i)
        mnuFontSize[i]->setText(Caption(c->fontSize[i]) + QLatin1Char('\t') +
                                Caption(kCheckStacksFontKeys[i]));
    mnuPrint->setText(Caption(c->print));
    mnuHelp->setText(Caption(c->help));
    lblValue->setText(Caption(c->value));
    lblName->setText(Caption(c->name));
    for (std::size_t i = 0; i < 5; ++i)
        lblSetCheckstacks[i]->setText(Caption(c->setCheckstacks[i]));
}

// Derives the whole panel from the current font: the label column is as wide as a sample caption,
// the boxes as wide as four digits. It must run again when the window font changes, which is why
// Form_Load calls it after setting the fonts.
void frmCheckStacks::LayoutSetStacksPanel() {
    const GameState& g = gs();
    const QFontMetrics fm(font());
    // One text line: the height of a blank.
    const int line = fm.height();
    const int t = Twips(120, g.TwipsPerPixelX);
    const int tTop = Twips(120, g.TwipsPerPixelY);
    const int labelLeft = Twips(240, g.TwipsPerPixelX);
    const int labelWidth = fm.horizontalAdvance(QStringLiteral("Set 2nd checkstack to #XX"));
    const int boxLeft = labelLeft + labelWidth;
    const int boxWidth = fm.horizontalAdvance(QStringLiteral("9999"));
    // The controls stand in the panel's inner area, inside its border.
    const int frame = picSetStacks->frameWidth();
    const auto place = [frame](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(frame + left, frame + top, width, height);
    };
    // The right margin equals the left one. The two buttons share this width with three gaps: an
    // inner width of 260 and gaps of 8 give buttons of (260 - 24) / 2 = 118.
    const int inner = boxLeft + boxWidth + labelLeft;
    const int b = Twips(120, g.TwipsPerPixelX);
    const int buttonWidth = (inner - 3 * b) / 2;
    place(lblSetCheckstacks[0], t, tTop, inner - 2 * t, 4 * line);
    const int boxHeight = line, rowHeight = line;
    int top = tTop + 4 * line;
    for (std::size_t k = 0; k < 4; ++k) {
        place(txtStackNum[k], boxLeft, top, boxWidth, boxHeight);
        // Each row label is centred on its box.
        place(lblSetCheckstacks[k + 1], labelLeft, top + (boxHeight - rowHeight) / 2, labelWidth,
              rowHeight);
        // Each further box starts one pixel above the bottom of the one before.
        if (k < 3) top += boxHeight - 1;
    }
    const int buttonsTop = top + boxHeight + 2 * tTop + 2;
    const int buttonHeight = cmdOK->sizeHint().height();
    place(cmdOK, b, buttonsTop, buttonWidth, buttonHeight);
    place(cmdCancel, inner - buttonWidth - b, buttonsTop, buttonWidth, buttonHeight);
    picSetStacks->resize(inner + 2 * frame, buttonsTop + buttonHeight + tTop + 2 + 2 * frame);
    Tint(picSetStacks, g.ColorTable(47), g.Back2TextColor);
    for (QLabel* l : lblSetCheckstacks) Tint(l, g.ColorTable(47), g.Back2TextColor);
}

void frmCheckStacks::CentreSetStacksPanel() {
    const int frame = picSetStacks->frameWidth();
    const int innerWidth = picSetStacks->width() - 2 * frame,
              innerHeight = picSetStacks->height() - 2 * frame;
    picSetStacks->move(ClientWidth() / 2 - innerWidth / 2, ClientHeight() / 2 - innerHeight / 2);
}

// Sets fonts, header, colours, options and player, but leaves the grid to Form_Resize, which
// refuses to run while CSLoading is set. FormNum 0 marks the first load, when options come from
// the game state; a reload keeps those of the window.
void frmCheckStacks::Form_Load() {
    GameState& g = gs();
    CSLoading = true;
    LoadCaptions();
    const QFont base = WindowFont(g.BaseFontSize > 0 ? g.BaseFontSize : 9, true);
    setFont(base);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmbPlayer, lblNum, lblName, lblValue, cmdOK, cmdCancel})
        w->setFont(base);
    for (QLabel* l : lblSetCheckstacks) l->setFont(base);
    for (AmountEdit* box : txtStackNum) box->setFont(base);
    // The header.
    const QFontMetrics fm(base);
    const int margin = Twips(240, g.TwipsPerPixelX);
    cmbPlayer->setGeometry(margin, Twips(240, g.TwipsPerPixelY),
                           fm.horizontalAdvance(QStringLiteral("XXNo players selectedXX")),
                           cmbPlayer->sizeHint().height());
    const int headerTop = cmbPlayer->y() + cmbPlayer->height() + 10;
    const int line = fm.height();
    lblNum->setGeometry(margin, headerTop, lblNum->width(), line);
    lblValue->setGeometry(lblValue->x(), headerTop, lblValue->width(), line);
    lblName->setGeometry(lblName->x(), headerTop, lblName->width(), line);
    // Fixes the grid's top left corner. Form_Resize changes just its size and takes its x as the
    // margin on the other sides, so this has to be set first.
    buildRect.moveTo(margin, lblNum->y() + lblNum->height() + 6);
    vsbCheckStacks->move(vsbCheckStacks->x(), buildRect.y() + 1);
    LayoutSetStacksPanel();
    // Colours.
    Tint(Surface(), g.ColorTable(46), g.Back1TextColor);
    for (QLabel* l : {lblNum, lblValue, lblName}) Tint(l, g.ColorTable(46), g.Back1TextColor);
    if (FormNum == 0) {
        NumberAndPlace();
        CSPlayer = g.LastCSPlayer;
        CSFontSize = g.CheckStacksFontSize;
        CSItalic = g.CheckStacksItalic;
        CSBold = g.CheckStacksBold;
        CSShowZero = g.CheckStacksShowZero;
        // A saved position outside the bar's range is ignored and the bar keeps its value. The
        // edited stack below is clamped instead.
        if (g.CheckStacksScroll >= 0 && g.CheckStacksScroll <= vsbCheckStacks->maximum())
            vsbCheckStacks->setValue(g.CheckStacksScroll);
        txtCheckStack->setProperty(
            "tag", QString::number(std::clamp(g.CheckStacksEditStack, 0, kCheckStacks - 1)));
        g.GameChanged = -1;
    }
    // The flags hold -1 for on and 0 for off; another value counts as off. SaveSettings writes
    // them back in the same form.
    if (CSItalic != -1 && CSItalic != 0) CSItalic = 0;
    if (CSBold != -1 && CSBold != 0) CSBold = 0;
    mnuFontItalic->setChecked(CSItalic != 0);
    mnuFontBold->setChecked(CSBold != 0);
    if (CSFontSize < 1) CSFontSize = g.BaseFontSize;
    CSFontSize = std::clamp(CSFontSize, 1, kCheckStacksLargestFont);
    // Index 3 matches none of the size steps, so the size stays as it is and the call just sets
    // the check marks and the font. Its Form_Resize returns at once because CSLoading is set.
    FontSizeCommand(3);
    mnuDisplayZero->setChecked(CSShowZero != 0);
    // The player list.
    const int seat = FillSeatCombo(*cmbPlayer, CSPlayer);
    // No seat to show: the editor is hidden and CSPlayer 0 turns the editing commands off. The
    // grid can still be drawn, with the stack numbers alone.
    if (seat == 0) {
        CSPlayer = 0;
        txtCheckStack->hide();
    } else {
        // Starts the undo history for the player and loads the editor box. It draws nothing here,
        // as CSLoading is still set.
        PlayerClick();
        txtCheckStack->show();
    }
    EnableEditItems();
    if (const auto c = CheckStacksCaptionsFor(g.Language))
        SetNumberedCaption(std::string(c->window));
    CSLoading = false;
}

void frmCheckStacks::ReloadWindow() {
    Form_Load();
    // The fonts and the header may have changed: the grid is laid out again.
    Form_Resize();
}

// Keeps the window on its player when two seats trade places: shown seat 3, traded with 6, becomes
// 6. The combo and the undo history are not touched here; PlayerClick renews the history on the
// next load.
void frmCheckStacks::ExchangeSeats(int a, int b) {
    if (CSPlayer == a)
        CSPlayer = b;
    else if (CSPlayer == b)
        CSPlayer = a;
}

// CSPlayer must change first, because the undo state, the grid and the editor are all taken from
// it. The editor is loaded separately since the grid, which also loads it, is skipped during a
// load.
void frmCheckStacks::PlayerClick() {
    CSPlayer = ComboSeat(*cmbPlayer);
    SaveUndo(true);
    if (!CSLoading) ShowCheckStacks();
    LoadTxtCheckStack();
    EnableEditItems();
}

// Called with true to record a player's starting state and with false after an edit. It has to
// follow the change to the stored stacks, because it is given just the seat and not the edit.
void frmCheckStacks::SaveUndo(bool init) {
    Undo.Save(CSPlayer, init);
    EnableEditItems();
}

// Undo and redo depend on the history, the other commands on there being a player.
void frmCheckStacks::EnableEditItems() {
    mnuUndo->setEnabled(Undo.CanUndo());
    mnuRedo->setEnabled(Undo.CanRedo());
    const bool player = CSPlayer != 0;
    for (QAction* a : {mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuDeleteAll, mnuDeleteAllNames,
                       mnuDeleteAllValues})
        a->setEnabled(player);
}

void frmCheckStacks::SaveSettings() {
    GameState& g = gs();
    g.LastCSPlayer = CSPlayer;
    g.CheckStacksFontSize = CSFontSize;
    g.CheckStacksItalic = CSItalic;
    g.CheckStacksBold = CSBold;
    g.CheckStacksShowZero = CSShowZero;
    g.CheckStacksScroll = vsbCheckStacks->value();
    g.CheckStacksEditStack = EditStack();
}

int frmCheckStacks::EditStack() const {
    // A tag that is not a number reads as 0, and the clamp keeps the result a valid stack.
    return std::clamp(txtCheckStack->property("tag").toString().toInt(), 0, kCheckStacks - 1);
}

int frmCheckStacks::FirstStack() const { return vsbCheckStacks->value(); }

// The header labels and the grid are placed on the same surface, so subtracting the grid's x turns
// a label's position into grid coordinates. These two values are the column edges for drawing,
// clicks and the editor.
int frmCheckStacks::ValueLeft() const { return lblValue->x() - picCheckStacks->x(); }
int frmCheckStacks::NameLeft() const { return lblName->x() - picCheckStacks->x(); }

// No flag records the column being edited; the box's position does. The box stands 4 pixels inside
// its column, so code that moves the columns has to place the box again, as Form_Resize does.
bool frmCheckStacks::EditingName() const { return txtCheckStack->x() >= NameLeft(); }

void frmCheckStacks::ApplyBuildFont() {
    buildFont = QFont(QStringLiteral("Arial"));
    buildFont.setPointSizeF(CSFontSize);
    buildFont.setItalic(CSItalic != 0);
    buildFont.setBold(CSBold != 0);
}

// ---- layout

void frmCheckStacks::Form_Resize() {
    if (CSLoading || !SizingAllowed()) return;
    GuardedStep(kResizeWhere, [this] {
        // A smaller range can pull the bar's value back and signal it, which would draw the grid
        // halfway through the layout. The drawing at the end uses the new value.
        const QSignalBlocker quiet(vsbCheckStacks);
        ApplyBuildFont();
        const QFontMetrics gm(buildFont);
        // One pixel more than the text, for the line under each row. This is the row height for
        // drawing, for hit tests and for the editor box.
        LineHeight = gm.height() + 1;
        lblNum->resize(gm.horizontalAdvance(QStringLiteral("99")) + 20, lblNum->height());
        lblValue->move(lblNum->x() + lblNum->width(), lblNum->y());
        // The grid's left offset serves as right and bottom margin too. With a margin of 16 in a
        // client width of 640 the grid is 608 wide; its height is kept to at least one row.
        const int m = buildRect.x();
        const int gridHeight = std::max(ClientHeight() - buildRect.y() - m, LineHeight + 1);
        const int gridWidth = std::max(ClientWidth() - 2 * m, 1);
        buildRect.setSize(QSize(gridWidth, gridHeight));
        const int barWidth = vsbCheckStacks->sizeHint().width();
        // Over the right end of the grid, one pixel below the grid's top (set at load).
        vsbCheckStacks->setGeometry(m + gridWidth - barWidth + 1, vsbCheckStacks->y(), barWidth,
                                    gridHeight);
        const CheckStacksScrollRange range = CheckStacksScrollFor(gridHeight, LineHeight);
        vsbCheckStacks->setPageStep(range.largeChange);
        vsbCheckStacks->setRange(0, range.maximum);
        // The value column.
        int w = gm.horizontalAdvance(QStringLiteral("99-99999999999999.9999"));
        // When the sample width would run under the scroll bar, the column is cut to end where the
        // bar begins.
        if (lblValue->x() + w > vsbCheckStacks->x())
            w = ClientWidth() - m - barWidth - lblValue->x();
        // The header captions use the window font and not the grid font. A caption too wide for
        // its column is hidden instead of being cut off.
        const QFontMetrics wm(font());
        if (wm.horizontalAdvance(Shown(lblValue->text())) > w) {
            lblValue->hide();
        } else {
            lblValue->resize(w, lblValue->height());
            lblValue->show();
        }
        // The name column.
        lblName->move(lblValue->x() + lblValue->width() - 1, lblNum->y());
        // The name column gets what is left between its start and the scroll bar; gridWidth + m is
        // the grid's right edge.
        const int w2 = gridWidth + m - lblName->x() - barWidth;
        if (wm.horizontalAdvance(Shown(lblName->text())) > w2) {
            lblName->hide();
        } else {
            lblName->resize(w2, lblName->height());
            lblName->show();
        }
        // The editor box.
        picCheckStacks->setGeometry(buildRect);
        txtCheckStack->setFont(buildFont);
        // Keeps the box in its column by comparing its x with the new edge of the name column. In
        // the value column it leaves 4 pixels on the left and 3 on the right; for names it is 2000
        // wide and the grid cuts it off.
        if (txtCheckStack->x() < lblName->x() - m)
            txtCheckStack->setGeometry(lblValue->x() - m + 4, txtCheckStack->y(),
                                       lblValue->width() - 7, LineHeight - 1);
        else
            txtCheckStack->setGeometry(lblName->x() - m + 4, txtCheckStack->y(), 2000,
                                       LineHeight - 1);
        CentreSetStacksPanel();
        picSetStacks->raise();
        vsbCheckStacks->raise();
    });
    // Sets the box's vertical position as well, which the step above left alone.
    ShowCheckStacks();
    Surface()->update();
    CSLoading = false;
}

void frmCheckStacks::Scrolled() {
    if (!CSLoading) ShowCheckStacks();
}

void frmCheckStacks::SetFirstStack(int first) {
    // Moving the bar is what scrolls: a changed value comes back through Scrolled and redraws the
    // grid, while an equal value causes no signal and no drawing.
    vsbCheckStacks->setValue(
        std::clamp(first, vsbCheckStacks->minimum(), vsbCheckStacks->maximum()));
}

// ---- drawing

void frmCheckStacks::ShowCheckStacks() {
    const GameState& g = gs();
    const int seat = ComboSeat(*cmbPlayer);
    const int first = FirstStack();
    // The picture needs an area to be painted on, and the row height must be at least 1 because
    // rows are stepped and divided by it.
    const int width = std::max(buildRect.width(), 1);
    const int height = std::max(buildRect.height(), 1);
    const int h = std::max(LineHeight, 1);
    const int v = ValueLeft();
    const int m = NameLeft();
    const QColor negative = GameColour(g.NegativeColor);
    gridTexts_.SetFont(buildFont);
    std::vector<CheckStackRow> rows =
        CheckStackRows(seat, CSPlayer, first, h, height, CSShowZero != 0);
    // The grid is drawn whole when its frame changed; otherwise only the rows whose
    // contents changed are drawn again, the same way, over the picture kept from before.
    const GridFrame frame{width,           height,         h, v, m, lblNum->width(), seat, first,
                          g.NegativeColor, buildFont.key()};
    // The picture is finished before the visible grid paints it again, so the grid is
    // replaced whole, without flicker.
    QImage& buildImage = picCheckStacks->image;
    // The frame holds what would shift or recolour the whole picture: size, row height, column
    // edges, seat, first stack, negative colour and font. A new image or a different number of
    // rows also calls for a full drawing.
    const bool whole = !(frame == drawnFrame_) || buildImage.size() != QSize(width, height) ||
                       drawnRows_.size() != rows.size();
    if (buildImage.size() != QSize(width, height))
        buildImage = QImage(width, height, QImage::Format_RGB32);
    {
        QPainter p(&buildImage);
        if (whole) buildImage.fill(Qt::white);
        int y = 0;
        for (std::size_t i = 0; i < rows.size(); ++i, y += h) {
            const CheckStackRow& row = rows[i];
            if (!whole) {
                // A row equal to the one drawn last time keeps its pixels. A changed one is wiped
                // first, as text drawn over old text would leave both visible.
                if (row == drawnRows_[i]) continue;
                p.fillRect(QRect(0, y, width, h), Qt::white);
            }
            // The six spans give the number cell a raised look, white at the top and left and
            // darker at the right and bottom, and rule a light line under the value and name
            // columns. The blue face then fills what lies inside them, if there is room.
            Span(p, v, y + h - 1, width, y + h - 1, kLightGrey);
            Span(p, v - 1, y, v - 1, y + h - 1, kDarkGrey);
            Span(p, v - 2, y + 1, v - 2, y + h - 2, kDarkGrey);
            Span(p, v - 2, y + h - 1, -1, y + h - 1, kLightGrey);
            Span(p, v - 2, y, -1, y, Qt::white);
            Span(p, 0, y + 1, 0, y + h - 2, Qt::white);
            if (v - 3 >= 1 && h >= 3)
                p.fillRect(QRect(QPoint(1, y + 1), QPoint(v - 3, y + h - 2)), kBlue);
            const QString number = QString::number(row.stack);
            p.setPen(row.rail ? kGreen : QColor(Qt::white));
            gridTexts_.Draw(p, (lblNum->width() - gridTexts_.Width(number)) / 2 - 1, y, number);
            // Without a player just the number column has content.
            if (seat > 0) {
                if (row.showValue) {
                    p.setPen(row.sign < 0 ? negative : row.sign > 0 ? kBlue : QColor(Qt::black));
                    gridTexts_.Draw(p, v + 4, y, QString::fromStdString(row.value));
                }
                if (!row.name.empty()) {
                    p.setPen(Qt::black);
                    gridTexts_.Draw(p, m + 4, y, QString::fromStdString(row.name));
                }
            }
            // The rule between the value and name columns, down to the bottom of the last row.
            Span(p, m - 1, y, m - 1, y + h - 1, kDarkGrey);
        }
        if (rows.empty()) Span(p, m - 1, 0, m - 1, 0, kDarkGrey);
    }
    // Recorded after painting, so that the next call compares with what the picture now holds.
    drawnFrame_ = frame;
    drawnRows_ = std::move(rows);
    // Puts the box on its stack's row: stack 30 with 25 at the top and rows of 18 gives y 90. A
    // stack scrolled out of view gives a position outside the grid, where the box is clipped but
    // keeps its cell.
    txtCheckStack->move(txtCheckStack->x(), h * (EditStack() - first));
    LoadTxtCheckStack();
    picCheckStacks->update();
}

// With no remembered rows the counts differ at the next ShowCheckStacks, so a grid that has rows
// is drawn whole.
void frmCheckStacks::ForgetDrawnGrid() { drawnRows_.clear(); }

// Another window of this kind may show the same player, so a change is announced to them all and
// not just drawn here.
void frmCheckStacks::ShowAllCheckStacks() { ports().Windows().RefreshAll(kWindowName); }

// Brings the box's text and colour in line with the stored cell. LoadingCell makes TextChanged
// ignore the text set here; without it, showing a cell would store it again and add an undo step.
void frmCheckStacks::LoadTxtCheckStack() {
    const GameState& g = gs();
    LoadingCell = true;
    const int stack = EditStack();
    const bool seated = ValidSeat(CSPlayer);
    const auto setText = [this](const QString& text) {
        // Setting an equal text would still move the cursor and drop the selection, so it is
        // skipped.
        if (txtCheckStack->text() != text) txtCheckStack->setText(text);
    };
    if (EditingName()) {
        QPalette pal = txtCheckStack->palette();
        pal.setColor(QPalette::Text, Qt::black);
        txtCheckStack->setPalette(pal);
        setText(seated ? QString::fromStdString(g.CheckStackNames(CSPlayer, stack)) : QString());
    } else if (seated && CheckStackValueShown(CSPlayer, stack, CSShowZero != 0)) {
        // During typing the text is left as typed. Otherwise an entry such as "5." would be
        // replaced by the stored number's own form before its decimals could be added.
        if (!KeyTyped)
            setText(QString::fromStdString(
                PlainNumber(g.BetAmount(CSPlayer, kCheckStackRowBase + stack))));
        ColorBySign(*txtCheckStack);
    } else if (!KeyTyped) {
        // A cell whose value is not to be shown, such as a zero with the option off, is blank
        // unless the user is typing in it.
        setText(QString());
    }
    LoadingCell = false;
    // The mark covers one refresh; the next key has to set it again.
    KeyTyped = false;
}

// ---- editing

void frmCheckStacks::ChooseCell(int x, int y) {
    // Takes grid pixels, from a click or worked out by the arrow and page keys. Clearing the mark
    // lets the new cell's own value load in place of the text typed in the old one.
    KeyTyped = false;
    if (CSPlayer == 0) return;
    const int h = std::max(LineHeight, 1);
    const int first = FirstStack();
    if (x >= NameLeft())
        txtCheckStack->setGeometry(NameLeft() + 4, txtCheckStack->y(), 2000, h - 1);
    else
        txtCheckStack->setGeometry(ValueLeft() + 4, txtCheckStack->y(), lblValue->width() - 7,
                                   h - 1);
    // With rows of 18 and stack 25 at the top, a click at y 95 is 5 rows down and gives stack 30.
    // The keys pass negative y for rows above the top: -18 gives stack 24.
    const int stack = std::clamp(y / h + first, 0, kCheckStacks - 1);
    // Set before any scrolling, because the redraw reads it to place and load the box.
    txtCheckStack->setProperty("tag", QString::number(stack));
    const int shown =
        FirstStackToShow(stack, first, vsbCheckStacks->pageStep(), vsbCheckStacks->maximum());
    // When the grid scrolls, the redraw moves the box; otherwise it is moved here.
    if (shown != first)
        SetFirstStack(shown);
    else
        txtCheckStack->move(txtCheckStack->x(), (stack - first) * h);
    LoadTxtCheckStack();
    txtCheckStack->setFocus();
    // Needed besides the selection made on gaining focus, since the box may have had the focus
    // already.
    txtCheckStack->selectAll();
}

bool frmCheckStacks::EditorKeyDown(QKeyEvent* e) {
    // The window's event filter leaves the editor's keys alone, so the font keys are tested here.
    if (FontKey(e)) return true;
    // The keys of the table act (and are consumed) whatever shift keys are held.
    const int h = std::max(LineHeight, 1);
    const int first = FirstStack();
    const int stack = EditStack();
    const int large = vsbCheckStacks->pageStep();
    const int boxLeft = txtCheckStack->x(), boxTop = txtCheckStack->y();
    switch (e->key()) {
        case Qt::Key_PageUp:
            // Turns the target stack into a y that ChooseCell divides back. From stack 30 with a
            // page of 25 and 20 at the top, the target 5 gives -15 rows, and -15 + 20 is 5 again.
            ChooseCell(boxLeft, (std::max(stack - large, 0) - first) * h);
            return true;
        case Qt::Key_PageDown:
            ChooseCell(boxLeft, (std::min(stack + large, kCheckStacks - 1) - first) * h);
            return true;
        case Qt::Key_Left:
            // Ten pixels into the column is enough for ChooseCell to pick it. The key is used up
            // even when the box is there already, so Left and Right do not move the cursor within
            // the text.
            if (EditingName()) ChooseCell(ValueLeft() + 10, boxTop);
            return true;
        case Qt::Key_Right:
            if (!EditingName()) ChooseCell(NameLeft() + 10, boxTop);
            return true;
        case Qt::Key_Up:
            // Stops at stack 0; above the top visible row it lets ChooseCell scroll.
            if (boxTop > 0 || first > 0) ChooseCell(boxLeft, boxTop - h);
            return true;
        case Qt::Key_Down:
            // Moves down without scrolling if over 0.8 of the next row is visible. With a grid of
            // 450 and rows of 18 the limit is 417.6: from 414 the box goes to 432, and from 432
            // the second branch asks for a row further down, as long as the bar has room.
            if (boxTop < picCheckStacks->height() - 1.8 * h)
                ChooseCell(boxLeft, boxTop + h);
            else if (first < vsbCheckStacks->maximum())
                ChooseCell(boxLeft, boxTop + h + 2);
            return true;
        default:
            return false;
    }
}

// Returns whether the character may go into the box. Names take any character; values are put to
// the number check with the text, cursor and selection as they stand.
bool frmCheckStacks::EditorKeyPress(QKeyEvent* e) {
    const int first = FirstStack();
    const int shown = FirstStackForTyping(EditStack(), first, vsbCheckStacks->pageStep(),
                                          vsbCheckStacks->maximum());
    // Brings the edited row into view before the character lands. It precedes KeyTyped because the
    // redraw loads the cell and clears that mark.
    if (shown != first) SetFirstStack(shown);
    if (EditingName()) return true;
    KeyTyped = true;
    AmountBox box;
    box.text = txtCheckStack->text().toStdString();
    // selectionStart is -1 without a selection, so the cursor position takes its place.
    box.selectionStart = txtCheckStack->hasSelectedText() ? txtCheckStack->selectionStart()
                                                          : txtCheckStack->cursorPosition();
    box.selectionLength = static_cast<int>(txtCheckStack->selectedText().size());
    const int code = e->text()[0].unicode();
    return NumericKeyPress(box, code < 128 ? code : 255, 4, true) != 0;
}

// Stores what the user typed, so no separate confirmation is needed. A value also changes the
// table, so its stack is redrawn there; a name is stored without that.
void frmCheckStacks::TextChanged() {
    if (LoadingCell || CSPlayer == 0) return;
    const int stack = EditStack();
    if (EditingName()) {
        QPalette pal = txtCheckStack->palette();
        pal.setColor(QPalette::Text, Qt::black);
        txtCheckStack->setPalette(pal);
        StoreCheckStackName(CSPlayer, stack, txtCheckStack->text().toStdString());
    } else {
        ColorBySign(*txtCheckStack);
        StoreCheckStackValue(CSPlayer, stack, txtCheckStack->text().toStdString());
        RedrawCheckStack(CSPlayer, stack);
        CallHook(hooks().ShowTable);
    }
    // Comes after the store so that the step includes this edit.
    SaveUndo(false);
    // Handling waiting events can close this window. On false, no member may be used, hence the
    // immediate return.
    if (!YieldOnce()) return;
    ShowAllCheckStacks();
}

bool frmCheckStacks::YieldOnce() {
    // A QPointer turns null when its object is destroyed, so it can be asked afterwards whether
    // this window still exists without touching the window.
    const QPointer<frmCheckStacks> self(this);
    ports().Clock().DoEvents();
    return !self.isNull();
}

bool frmCheckStacks::FontKey(const QKeyEvent* e) {
    if (e->type() != QEvent::KeyPress || e->modifiers() != Qt::ControlModifier) return false;
    switch (e->key()) {
        case Qt::Key_Minus:
            FontSizeCommand(0);
            return true;
        case Qt::Key_0:
            FontSizeCommand(1);
            return true;
        // "=" and "+" both enlarge, since they share a key on many keyboards.
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            FontSizeCommand(2);
            return true;
        default:
            return false;
    }
}

bool frmCheckStacks::eventFilter(QObject* watched, QEvent* event) {
    // Catches the font keys before the combo, buttons and boxes see them. The editor is left out
    // because EditorKeyDown tests them there.
    if (event->type() == QEvent::KeyPress && watched != txtCheckStack &&
        FontKey(static_cast<QKeyEvent*>(event)))
        return true;
    return StatsWindow::eventFilter(watched, event);
}

void frmCheckStacks::keyPressEvent(QKeyEvent* event) {
    if (!FontKey(event)) StatsWindow::keyPressEvent(event);
}

// ---- Edit menu

void frmCheckStacks::RestoreShown() {
    LoadTxtCheckStack();
    // An undone edit may concern a stack that is on the rail, so the player's four rail stacks are
    // redrawn on the table. RailStacks holds numbers with kCheckStackRowBase added, which is taken
    // off to get the stack.
    for (int k = 1; k <= 4; ++k)
        RedrawCheckStack(CSPlayer, gs().RailStacks(CSPlayer, k) - kCheckStackRowBase);
    CallHook(hooks().ShowTable);
    if (!YieldOnce()) return;
    ShowAllCheckStacks();
    EnableEditItems();
}

void frmCheckStacks::UndoCommand() {
    if (Undo.Undo(CSPlayer)) RestoreShown();
}

void frmCheckStacks::RedoCommand() {
    if (Undo.Redo(CSPlayer)) RestoreShown();
}

void frmCheckStacks::CopyCommand() {
    // The shortcut works throughout the window, so the command has to make sure that the editor
    // has the focus and something is selected.
    if (CSPlayer == 0 || focusWidget() != txtCheckStack || !txtCheckStack->hasSelectedText())
        return;
    QApplication::clipboard()->setText(txtCheckStack->selectedText());
}

void frmCheckStacks::CutCommand() {
    if (CSPlayer == 0 || focusWidget() != txtCheckStack) return;
    if (txtCheckStack->hasSelectedText()) {
        // Copied first, because deleting removes the selection. The deletion itself passes through
        // TextChanged like typing.
        QApplication::clipboard()->setText(txtCheckStack->selectedText());
        txtCheckStack->del();
        const int stack = EditStack();
        if (EditingName()) {
            StoreCheckStackName(CSPlayer, stack, std::string());
        } else {
            StoreCheckStackValue(CSPlayer, stack, {});
            RedrawCheckStack(CSPlayer, stack);
        }
    }
    SaveUndo(false);
}

void frmCheckStacks::PasteCommand() {
    if (CSPlayer == 0 || focusWidget() != txtCheckStack) return;
    // The pasted text stays in a value cell as it stands, as typed text does, although
    // what is no number stores 0.
    if (!EditingName()) KeyTyped = true;
    txtCheckStack->insert(QApplication::clipboard()->text());
    // The mark is normally used up by the refresh that insert sets off. When the text did not
    // change there is no refresh, and it would otherwise carry over to the next load.
    KeyTyped = false;
    if (!txtCheckStack->selectedText().trimmed().isEmpty()) SaveUndo(false);
}

void frmCheckStacks::DeleteCommand() {
    if (CSPlayer == 0 || focusWidget() != txtCheckStack) return;
    // Removes the selection, or the character after the cursor when nothing is selected. The
    // change is stored by TextChanged, so just the table's stack is left to redraw.
    txtCheckStack->del();
    if (!EditingName()) RedrawCheckStack(CSPlayer, EditStack());
    SaveUndo(false);
}

// Asks first, with No as the default, and goes on only when the answer left in MsgResult is Yes.
// The undo step is saved after the deletion. Names do not appear to the table's hook, which runs
// only when values may have gone.
void frmCheckStacks::DeleteAllCommand(CheckStacksDeleteKind kind) {
    if (CSPlayer == 0) return;
    const CheckStacksDeleteQuestion q = DeleteQuestionOf(kind);
    ShowMessage(std::string(q.text) + cmbPlayer->currentText().toStdString() + "?", q.title, 105,
                MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo);
    if (gs().MsgResult != static_cast<int>(MsgAnswer::Yes)) return;
    DeleteAllCheckStacks(CSPlayer, kind);
    SaveUndo(false);
    ShowCheckStacks();
    if (kind != CheckStacksDeleteKind::Names) CallHook(hooks().ShowTable);
}

// ---- Options menu

void frmCheckStacks::DisplayZeroCommand() {
    // Held as -1 or 0, the form in which SaveSettings stores it.
    CSShowZero = mnuDisplayZero->isChecked() ? -1 : 0;
    LoadTxtCheckStack();
    ShowCheckStacks();
    // Loading another text drops the selection, so a value cell that has the focus is selected
    // again, ready to be typed over.
    if (!EditingName() && focusWidget() == txtCheckStack) txtCheckStack->selectAll();
}

void frmCheckStacks::FontStyleCommand(bool italic) {
    if (italic)
        CSItalic = mnuFontItalic->isChecked() ? -1 : 0;
    else
        CSBold = mnuFontBold->isChecked() ? -1 : 0;
    ApplyBuildFont();
    gs().GameChanged = -1;
    // A different style changes text widths and perhaps the row height, so the columns and rows
    // are laid out anew and not just repainted.
    Form_Resize();
}

// Index 0 makes the font one smaller, 1 returns to the base size and 2 makes it one larger; any
// other index leaves the size alone. Stepping down stops at 2 and stepping up at the largest size.
void frmCheckStacks::FontSizeCommand(int index) {
    const int base = gs().BaseFontSize;
    if (index == 0 && CSFontSize > 2)
        CSFontSize -= 1;
    else if (index == 1)
        CSFontSize = base;
    else if (index == 2 && CSFontSize < kCheckStacksLargestFont)
        CSFontSize += 1;
    // Exactly one of the three is checked. With a base of 9 and a size of 11 it is the third.
    mnuFontSize[0]->setChecked(CSFontSize < base);
    mnuFontSize[1]->setChecked(CSFontSize == base);
    mnuFontSize[2]->setChecked(CSFontSize > base);
    ApplyBuildFont();
    Form_Resize();
    gs().GameChanged = -1;
}

// ---- rail stacks

void frmCheckStacks::OpenSetStacks() {
    if (CSPlayer == 0) return;
    // The game state keeps these numbers with kCheckStackRowBase added; the boxes show the plain
    // stack number.
    for (std::size_t k = 0; k < 4; ++k)
        txtStackNum[k]->setText(QString::number(gs().RailStacks(CSPlayer, static_cast<int>(k) + 1) -
                                                kCheckStackRowBase));
    picSetStacks->show();
    picSetStacks->raise();
    txtStackNum[0]->setFocus();
    txtStackNum[0]->selectAll();
}

void frmCheckStacks::AcceptSetStacks() {
    std::array<int, 4> stacks{};
    for (std::size_t k = 0; k < 4; ++k)
        stacks[k] = static_cast<int>(Val(txtStackNum[k]->text().toStdString()));
    // 0 means that the four differ. Otherwise the result is a box counted from 1, so box - 1 is
    // its index; the panel stays open with that entry selected for retyping.
    if (const int box = FirstEqualRailStack(stacks); box != 0) {
        ShowMessage("Each CheckStack entry should be a different number.",
                    "Set Visible CheckStacks", 0, MsgFlags::OK);
        AmountEdit* later = txtStackNum[static_cast<std::size_t>(box - 1)];
        later->setFocus();
        later->selectAll();
        return;
    }
    // Takes plain stack numbers, without the offset that OpenSetStacks removed for display. The
    // other windows are then refreshed because the rail marks on their grids may differ.
    SetVisibleCheckStacks(CSPlayer, stacks);
    picSetStacks->hide();
    ShowAllCheckStacks();
}

void frmCheckStacks::CancelSetStacks() { picSetStacks->hide(); }

// ---- printing

void frmCheckStacks::PrintCommand() {
    GameState& g = gs();
    // Fills the two inputs with the whole range, so that accepting at once prints stacks 0 to 99.
    g.MsgPresetInput = "0";
    g.MsgPresetInput2 = "99";
    ShowMessage("Enter the beginning and ending checkstacks\rthat you'd like to print\r",
                "Print Range", 101,
                MsgFlags::OK | MsgFlags::Cancel | MsgFlags::Numeric | MsgFlags::TwoInputs);
    if (g.MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
    // Reads the two amounts that the message left in the game state, so nothing may show another
    // message in between.
    const auto [first, last] = CheckStacksPrintRange(g.InputAmount, g.InputAmount2);
    CheckStacksPrintJob job;
    job.seat = CSPlayer;
    job.first = first;
    job.last = last;
    job.showZero = mnuDisplayZero->isChecked();
    job.negativeColour = g.PrintNegativeColor;
    job.positiveColour = g.PrintPositiveColor;
    // The job is captured by reference and lives on this method's stack, so the callback has to
    // run before the method returns.
    PrintStatsPage(101, [&job](PrintDevice& printer) {
        PrintCheckStacks(printer, job, CurrentPrintHeading());
    });
}

}  // namespace kv
