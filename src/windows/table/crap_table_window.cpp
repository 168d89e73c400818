/*
 * Builds the main table window: the picture widget that shows the table, the menus, the timers and
 * the callbacks through which the game rules reach the screen. The constructor installs those
 * callbacks in global hook tables, and the destructor takes them out again, because they capture
 * this window and its pictures. Mouse input leaves the widget as signals to the table controls,
 * while game code draws into the table picture and then asks the widget to paint it. A resize
 * starts a timer whose end runs Relayout, which sizes the pictures before anything is fitted or
 * drawn in them.
 */
#include "table/crap_table_window.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTime>

#include "game/game_file.h"
#include "ports/lang_text.h"
#include "ports/window_helpers.h"
#include "roll/roll_effects.h"
#include "roll/roll_engine.h"
#include "roll/roll_routine.h"
#include "roll/roll_services.h"
#include "rules/bet_operations.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/game_text.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/show_message.h"
#include "stats/stats_windows_install.h"
#include "table/bet_positions.h"
#include "table/check_sprites.h"
#include "table/check_stacks.h"
#include "table/crap_table_menus.h"
#include "table/dice_sprites.h"
#include "table/hit_map.h"
#include "table/new_session_window.h"
#include "table/path_window.h"
#include "table/rotating_dice.h"
#include "table/save_prompts.h"
#include "table/sprite_pictures.h"
#include "table/status_box_layout.h"
#include "table/table_commands.h"
#include "table/table_controls.h"
#include "table/table_drawing.h"
#include "table/table_life.h"
#include "table/table_marks.h"
#include "table/table_marks_drawing.h"
#include "table/table_pictures.h"
#include "table/table_view.h"
#include "table/tool_icons.h"
#include "table/virtual_keys.h"
#include "table/visible_table.h"
#include "ui/about_box.h"
#include "ui/about_window.h"
#include "ui/file_window.h"
#include "ui/menu_captions.h"

namespace kv {

namespace {

// Buttons other than these three give 0, so a press with a side button is still signalled, but
// with a code that names none of them.
int ButtonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 0;
    }
}

// The menus in order: control name, element (-1 a single item), the menu it sits in, and
// whether the item is enabled.
struct MenuEntry {
    const char* item;
    int index;
    // Null puts the entry on the menu bar. Otherwise it names a row that stands earlier in the
    // table, since BuildMenus looks it up among the menus made so far.
    const char* parent;
    bool enabled;
};

// Order is the order on screen, and a parent must come before its children. A "-" row is a
// separator and needs a parent; a row with a null parent needs at least one child, because only
// the branch for menus handles a null parent. Elements sharing a name, such as the ten of
// mnuSaveView, must differ in index, as name and index together form the lookup key.
constexpr MenuEntry kMenus[] = {
    {"mnuGame", -1, nullptr, true},
    {"mnuNew", -1, "mnuGame", true},
    {"mnuOpen", -1, "mnuGame", true},
    {"mnuSave", -1, "mnuGame", true},
    {"mnuSaveAs", -1, "mnuGame", true},
    {"mnuShowPath", -1, "mnuGame", true},
    {"-", -1, "mnuGame", true},
    {"mnuHotKeys", -1, "mnuGame", true},
    {"mnuTablePosition", -1, "mnuGame", true},
    {"mnuAutoSize", -1, "mnuTablePosition", true},
    {"mnuTableMove", -1, "mnuTablePosition", true},
    {"mnuSaveTableView", -1, "mnuTablePosition", true},
    {"mnuSaveView", 0, "mnuSaveTableView", true},
    {"mnuSaveView", 1, "mnuSaveTableView", true},
    {"mnuSaveView", 2, "mnuSaveTableView", true},
    {"mnuSaveView", 3, "mnuSaveTableView", true},
    {"mnuSaveView", 4, "mnuSaveTableView", true},
    {"mnuSaveView", 5, "mnuSaveTableView", true},
    {"mnuSaveView", 6, "mnuSaveTableView", true},
    {"mnuSaveView", 7, "mnuSaveTableView", true},
    {"mnuSaveView", 8, "mnuSaveTableView", true},
    {"mnuSaveView", 9, "mnuSaveTableView", true},
    {"mnuRestoreTableView", -1, "mnuTablePosition", true},
    {"mnuRestoreView", 0, "mnuRestoreTableView", true},
    {"mnuRestoreView", 1, "mnuRestoreTableView", true},
    {"mnuRestoreView", 2, "mnuRestoreTableView", true},
    {"mnuRestoreView", 3, "mnuRestoreTableView", true},
    {"mnuRestoreView", 4, "mnuRestoreTableView", true},
    {"mnuRestoreView", 5, "mnuRestoreTableView", true},
    {"mnuRestoreView", 6, "mnuRestoreTableView", true},
    {"mnuRestoreView", 7, "mnuRestoreTableView", true},
    {"mnuRestoreView", 8, "mnuRestoreTableView", true},
    {"mnuRestoreView", 9, "mnuRestoreTableView", true},
    {"mnuConfigure", -1, "mnuGame", true},
    {"-", -1, "mnuGame", true},
    {"mnuExit", -1, "mnuGame", true},
    {"mnuPlayers", -1, nullptr, true},
    {"mnuPlayerAdd", -1, "mnuPlayers", true},
    {"mnuPlayerDelete", -1, "mnuPlayers", true},
    {"mnuPlayerMove", -1, "mnuPlayers", true},
    {"mnuPlayerRename", -1, "mnuPlayers", true},
    {"-", -1, "mnuPlayers", true},
    {"mnuStatus", -1, "mnuPlayers", true},
    {"mnuStatusView", 0, "mnuStatus", true},
    {"mnuStatusView", 1, "mnuStatus", true},
    {"mnuStatusView", 2, "mnuStatus", true},
    {"mnuStatusView", 3, "mnuStatus", true},
    {"mnuStatusView", 4, "mnuStatus", true},
    {"mnuSizeStatusbox", -1, "mnuStatus", true},
    {"mnuStatusboxSize", 0, "mnuSizeStatusbox", true},
    {"mnuStatusboxSize", 1, "mnuSizeStatusbox", true},
    {"mnuStatusboxSize", 2, "mnuSizeStatusbox", true},
    {"mnuStatusboxSize", 3, "mnuSizeStatusbox", true},
    {"mnuAction", -1, nullptr, true},
    {"mnuRollDice", -1, "mnuAction", true},
    {"mnuPassDice", -1, "mnuAction", true},
    {"mnuDiceRollFiles", -1, "mnuAction", true},
    {"mnuAutoPlay", -1, "mnuAction", true},
    {"mnuAutoBet", -1, "mnuAction", true},
    {"-", -1, "mnuAction", true},
    {"mnuBuyPlaceBet", -1, "mnuAction", true},
    {"-", -1, "mnuAction", true},
    {"mnuCallBetOn", -1, "mnuAction", true},
    {"mnuCallAllBetsOn", -1, "mnuAction", true},
    {"mnuCallBetOff", -1, "mnuAction", true},
    {"mnuCallAllBetsOff", -1, "mnuAction", true},
    {"-", -1, "mnuAction", true},
    {"mnuRemoveBet", -1, "mnuAction", true},
    {"mnuRemoveAllBets", -1, "mnuAction", true},
    {"-", -1, "mnuAction", true},
    {"mnuFlashBets", -1, "mnuAction", true},
    {"mnuKeyInBetAmounts", -1, "mnuAction", true},
    {"mnuDisplayBetAmounts", -1, "mnuAction", true},
    {"mnuRollYourOwnNumbers", -1, "mnuAction", true},
    {"mnuDisplayPropBets", -1, "mnuAction", true},
    {"mnuStatistics", -1, nullptr, true},
    {"mnuSessionsLog", -1, "mnuStatistics", true},
    {"mnuEventsLog", -1, "mnuStatistics", true},
    {"-", -1, "mnuStatistics", true},
    {"mnuSummary", -1, "mnuStatistics", true},
    {"mnuHands", -1, "mnuStatistics", true},
    {"mnuBankroll", -1, "mnuStatistics", true},
    {"-", -1, "mnuStatistics", true},
    {"mnuRollTotals", -1, "mnuStatistics", true},
    {"mnuRollFreqs", -1, "mnuStatistics", true},
    {"-", -1, "mnuStatistics", true},
    {"mnuBetResults", -1, "mnuStatistics", true},
    {"mnuBetTrends", -1, "mnuStatistics", true},
    {"-", -1, "mnuStatistics", true},
    {"mnuCheckStacks", -1, "mnuStatistics", true},
    {"mnuHelp", -1, nullptr, true},
    {"mnuContents", -1, "mnuHelp", true},
    {"mnuAboutCraps", -1, "mnuHelp", true},
};

// Decides between a submenu and a plain item by scanning the parent column, comparing the text and
// not the pointers. A new row therefore turns its parent into a submenu with no other change.
bool HasChildren(const char* item) {
    for (const MenuEntry& e : kMenus) {
        if (e.parent != nullptr && std::string_view(e.parent) == item) return true;
    }
    return false;
}

}  // namespace

// ---- picTable

TablePictureWidget::TablePictureWidget(TableView& view, QWidget* parent)
    : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("picTable"));
    // Without tracking, Qt reports moves only while a button is held, and the controls would get
    // no plain hovering.
    setMouseTracking(true);
    // Qt no longer clears the widget before paintEvent, which avoids a flash of background at each
    // repaint; the paint code has to lay down the background itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TablePictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& image = view_.pictures.table.Image();
    // Before the table picture has been given a size there is nothing to copy, so a plain fill
    // covers the widget.
    if (image.isNull()) {
        painter.fillRect(rect(), Qt::darkGreen);
        return;
    }
    painter.drawImage(0, 0, image);
    const GameState& g = gs();
    for (const int seat : view_.status.stacking) {  // from the back to the front
        // The seat is checked first, because the calls after it use the number as an index. Seats
        // without a player name and boxes marked hidden are passed over.
        if (!ValidSeat(seat) || g.PlayerNames(seat).empty() ||
            g.MainWindow.StatusVisible(seat) == 0)
            continue;
        // Boxes are painted on the widget and not into the table picture, so moving or hiding one
        // needs only a repaint, with no redrawing of the table beneath.
        painter.drawImage(QPointF(g.MainWindow.StatusLeft(seat), g.MainWindow.StatusTop(seat)),
                          view_.status.box[seat].Image());
    }
}

void TablePictureWidget::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().x(), event->position().y());
}

// Button and modifiers are turned into the game's own integer codes here, so the receiver needs no
// Qt event types.
void TablePictureWidget::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(ButtonCode(event->button()), ShiftSet(event->modifiers()),
                      event->position().x(), event->position().y());
}

void TablePictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->position().x(), event->position().y());
}

void TablePictureWidget::resizeEvent(QResizeEvent*) { emit resized(); }

// ---- frmCrapTable

frmCrapTable::frmCrapTable(QWidget* parent)
    : QMainWindow(parent),
      tablePictures_(std::make_unique<TablePictures>()),
      view_(std::make_unique<TableView>(*tablePictures_)) {
    setObjectName(QStringLiteral("frmCrapTable"));
    setWindowTitle(QStringLiteral("Kestrova"));
    // The sprite pictures are global and can hold the contents of an earlier window, so they are
    // reset before the install calls below.
    spritePictures() = SpritePictures{};  // the window's hidden pictures start empty
    setWindowIcon(MakeWindowIcon());
    picTable_ = new TablePictureWidget(*view_, this);
    setCentralWidget(picTable_);
    resize(1024, 720);
    // The window exists before the game starts up, so the table's routines are in place
    // when the defaults and the first game are set.
    InstallTableLayoutHooks();
    InstallCheckStackHooks();
    InstallContrastColourHooks();
    InstallSpriteSeams();
    InstallRotatingDiceStrips();  // the start-up splash turns its die with them
    // Only schedules a paint, so several requests in one pass of the event loop are merged.
    // Callbacks that must be seen at once use repaint instead.
    view_->refreshTable = [this] { picTable_->update(); };
    view_->hotKeyRunning = [] { return gs().HotKeyRunning != 0; };
    InstallTableView(*view_);
    // The area is read when the hook is called, not when it is installed. Relayout therefore
    // stores the new client size in the view before it calls this.
    hooks().AutoSizeTable = [this] {
        const GameState& g = gs();
        AutoSizeTable(TableWindowArea{view_->clientWidth, view_->clientHeight, g.StatusBoxLayout,
                                      static_cast<double>(view_->status.width),
                                      static_cast<double>(view_->status.height)});
    };
    InstallRollServices();
    BuildMenus();
    SetMenuCaptionsSeam() = [this](LanguageId language) { SetMenuCaptions(language); };
    InstallKeyboard();
    InstallLifeCycle();
    InstallStatisticsWindows();

    // Every resize restarts the one-shot timer, so dragging the border redraws once: with resizes
    // at 0, 50 and 120 ms, Relayout runs at about 320 ms.
    tmrResize_.setSingleShot(true);
    tmrResize_.setInterval(200);
    connect(&tmrResize_, &QTimer::timeout, this, [this] { Relayout(); });
    // Repeats every 100 ms once started, but is not started here; EnableTableTimers switches it on
    // and off.
    tmrCheckRing_.setInterval(100);
    connect(&tmrCheckRing_, &QTimer::timeout, this, [this] {
        CheckRingTick(*view_);
        picTable_->update();
    });
    connect(picTable_, &TablePictureWidget::resized, this, [this] { tmrResize_.start(); });
    // Needs the widget, view and mouse state by reference, so it is created after them and before
    // the connections that name it as receiver.
    controls_ = std::make_unique<TableControls>(*this, *picTable_, *view_, mouse_);
    connect(picTable_, &TablePictureWidget::mouseMoved, controls_.get(), &TableControls::MouseMove);
    connect(picTable_, &TablePictureWidget::mousePressed, controls_.get(),
            &TableControls::MouseDown);
    connect(picTable_, &TablePictureWidget::mouseReleased, controls_.get(),
            &TableControls::MouseUp);
}

// The hook tables are global and outlive the window. An entry left behind would call into
// destroyed pictures or a destroyed widget, so a callback added to the install steps needs its
// counterpart here.
frmCrapTable::~frmCrapTable() {
    GameHooks& h = hooks();
    h.DrawTable = nullptr;
    h.ShowTable = nullptr;
    h.PrintTableMessage = nullptr;
    h.DrawStatusBoxes = nullptr;
    h.ArrangeStatusBoxes = nullptr;
    h.BringStatusBoxToFront = nullptr;
    h.StatusBoxSizeClick = nullptr;
    h.DrawOnOffLammer = nullptr;
    h.AutoSizeTable = nullptr;
    h.RestoreWindows = nullptr;
    h.SpreadMainWindow = nullptr;
    h.ShowTableCaption = nullptr;
    tableDrawSeams() = TableDrawSeams{};
    rollServices().PositionBetEntryBox = nullptr;
    rollServices().ShowDiceFrame = nullptr;
    rollServices().DrawDiceAtShooter = nullptr;
    rollServices().EnableTableTimers = nullptr;
    rollServices().CopyLayoutToTable = nullptr;
    rollServices().DrawShowerCheck = nullptr;
    betTableSeams() = BetTableSeams{};
    SetMenuCaptionsSeam() = nullptr;
    RemoveRotatingDiceStrips();
    RemoveKeyboard();
}

void frmCrapTable::InstallRollServices() {
    RollServices& r = rollServices();
    // The callbacks below capture this reference. It stays valid as long as the window, since the
    // pictures live behind a pointer the window owns, and the destructor clears the callbacks
    // before they go.
    TablePictures& p = *tablePictures_;
    hooks().PrintTableMessage = [this, &p](const std::string& text) {
        PrintTableMessage(p, text);
        // Shown at once: a short run ends in a pause that lets no paint through.
        picTable_->repaint();
    };
    r.PositionBetEntryBox = [this] { PositionBetEntryBox(*view_); };
    r.ShowDiceFrame = [this, &p](const DiceThrowFrame& frame) {
        // A frame lasts 0.1 s on the timer from its start, its drawing included; the wait
        // does not yield.
        const auto timer = [] {
            // Seconds since midnight in a float. From 65536 s on, which is 18:12:16, neighbouring
            // values lie 1/128 s (about 8 ms) apart, still fine enough for a frame of 100 ms.
            return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
        };
        // Read before drawing, so that drawing time counts toward the frame: if drawing takes 30
        // ms, about 70 ms of waiting remain.
        const float started = timer();
        ShowDiceFrame(p, spritePictures(), frame);
        // Must be repaint: update would leave the painting to the event loop, which does not run
        // during the wait below, and the frame would not be seen in its time.
        picTable_->repaint();
        while (!ThrowFrameOver(started, timer())) QThread::msleep(1);
    };
    r.DrawDiceAtShooter = [this, &p] {
        // The false says the table was not redrawn, so the dice are first erased from their old
        // place.
        DrawDiceAtShooter(p, spritePictures(), false);
        picTable_->update();
    };
    r.EnableTableTimers = [this, &p](bool on) {
        // The flag in the pictures mirrors the timer and has to change along with it, so that code
        // without access to the timer can tell whether it runs.
        p.checkRingTimer = on;
        if (on) {
            tmrCheckRing_.start();
        } else {
            tmrCheckRing_.stop();
        }
    };
    r.CopyLayoutToTable = [this, &p] {
        // Copies the whole built layout over the visible table. Whatever was drawn only on the
        // visible one, such as dice or checks, is overwritten and has to be drawn again.
        p.table.BitBlt(0, 0, p.build.Width(), p.build.Height(), p.build, 0, 0, SRCCOPY);
        picTable_->update();
    };
    r.DrawShowerCheck = [this, &p](int x, int y, int check) {
        DrawCheckAtSpot(p, p.table, x, y, check, gs().CheckStyle);
        picTable_->repaint();
    };
    BetTableSeams& b = betTableSeams();
    // The check placed by a click, at the clicked point of the layout.
    b.DrawCheckAtSpot = [&p](int tool, int x, int y) {
        // Changes the picture only; unlike DrawShowerCheck it asks for no paint.
        DrawCheckAtSpot(p, p.table, x, y, tool, gs().CheckStyle);
    };
    b.DrawAllPlayersBets = [this] { DrawAllPlayersBets(*view_); };
    b.KeyInBoxText = [&p] { return p.keyIn.text; };
    b.SetKeyInBoxText = [&p](const std::string& text) { p.keyIn.text = text; };
}

void frmCrapTable::Relayout(bool arrangeStatusBoxes) {
    // A direct call also cancels a pending resize, which would otherwise lay out the same size a
    // second time.
    tmrResize_.stop();
    GameState& g = gs();
    // A minimised window changes only its title. The pictures and the stored client size stay as
    // they were.
    if (isMinimized()) {
        setWindowTitle(QString::fromStdString(MinimisedTableCaption()));
        return;
    }
    const int w = picTable_->width();
    const int h = picTable_->height();
    // A widget not yet laid out can have no area, and the pictures keep their former size.
    if (w <= 0 || h <= 0) return;
    // The pictures and the view take the new size first, because fitting, drawing and arranging
    // below all work from it.
    tablePictures_->SetTableSize(w, h);
    view_->clientWidth = w;
    view_->clientHeight = h;
    // The caption is kept in the game state as well as on the window, so both are set together.
    g.MainWindow.Caption = TableCaption(g.GameFileName);
    setWindowTitle(QString::fromStdString(g.MainWindow.Caption));
    ShowStopReasonOnce();
    // A game that never set its angle has no rotation yet (cosine and sine both 0).
    if (g.TableCos == 0 && g.TableSin == 0) SetTableAngle(g.TableAngle);
    // A draw width of 0 means the table has not been fitted yet, so it is fitted once even with
    // automatic sizing turned off.
    if (g.MainWindow.mnuAutoSize != 0 || g.TableDrawWidth == 0) CallHook(hooks().AutoSizeTable);
    DrawTable(*tablePictures_);
    if (arrangeStatusBoxes) ArrangeStatusBoxes(w, h);
    picTable_->update();
}

// Rolls by passing a right-button press to the layout's mouse handler, so the menu command and the
// mouse share one path. MayRollNow is asked first and ends the command quietly when it refuses.
void frmCrapTable::RollCommand() {
    if (!MayRollNow()) return;
    LayoutMouseDown(mouse_, kRightButton, 0, 0, 0);
    picTable_->update();
}

QAction* frmCrapTable::menuItem(const std::string& name, int index) const {
    // Uses find because operator[] would add an entry for an unknown name. Items outside a control
    // array are stored under index -1, the default argument.
    const auto it = items_.find({name, index});
    return it == items_.end() ? nullptr : it->second;
}

// One pass over kMenus creates the items, then the commands are attached, and the captions come
// last. The lookups by name rely on items_ being filled by then.
void frmCrapTable::BuildMenus() {
    std::map<std::string, QMenu*> menus;
    for (const MenuEntry& e : kMenus) {
        if (std::string_view(e.item) == "-") {
            // Separators get no entry in items_, so their repeated name causes no clash and
            // menuItem cannot find them.
            menus[e.parent]->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (HasChildren(e.item)) {
            QMenu* menu = e.parent == nullptr
                              ? menuBar()->addMenu(QString::fromLatin1(e.item))
                              : menus[e.parent]->addMenu(QString::fromLatin1(e.item));
            menu->setObjectName(QString::fromLatin1(e.item));
            menus[e.item] = menu;
            // A submenu is represented by its own action, so captions and enabling work alike for
            // menus and plain items.
            action = menu->menuAction();
        } else {
            action = menus[e.parent]->addAction(QString::fromLatin1(e.item));
        }
        action->setObjectName(QString::fromLatin1(e.item));
        action->setEnabled(e.enabled);
        items_[{e.item, e.index}] = action;
    }
    // Serves single items only, as it looks up index -1. A misspelt name gives a null sender, for
    // which Qt prints a warning and connects nothing.
    auto on = [this](const char* item, auto slot) {
        connect(menuItem(item), &QAction::triggered, this, slot);
    };
    on("mnuRollDice", [this] { RollCommand(); });
    on("mnuNew", [this] {
        // A prompt that fails is recorded and the next one asks (errors do not end New).
        RunSavePrompts(this, true, true);
        // The prompts report through the shared MsgResult, so it is read directly after them,
        // before another message can replace it. Cancel keeps the current game.
        if (gs().MsgResult == static_cast<int>(MsgAnswer::Cancel)) return;
        if (!ShowNewSessionDialog(this)) return;
        CallHook(hooks().ShowTable);
        FinishNewCommand();
        setWindowTitle(QString::fromStdString(gs().MainWindow.Caption));
    });
    on("mnuShowPath", [this] { ShowPathWindow(this); });
    // Closing goes through closeEvent, just as the title bar button does, so both ways of leaving
    // meet the same handling.
    on("mnuExit", [this] { close(); });
    BuildPlayersMenu();
    on("mnuAboutCraps", [] { ShowAboutBox(); });
    WireTableMenus(*this);
    // Until now the items show their control names; this puts the captions of the current language
    // in their place.
    SetMenuCaptions(gs().Language);
}

void frmCrapTable::SetMenuCaptions(int language) {
    for (const MenuCaption& c : MenuCaptions(language)) {
        // A caption without a matching item is skipped, and an item without a caption keeps the
        // text it has.
        QAction* action = menuItem(std::string(c.item), c.index);
        if (action != nullptr) action->setText(QString::fromStdString(c.caption));
    }
}

}  // namespace kv
