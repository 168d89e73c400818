/*
 * Binds the items of the table window's menus to the commands behind them. WireTableMenus creates
 * one TableMenuCommands object, owned by the window, and its Wire connects the items and the
 * opening of the drop-down menus. A typical handler runs a command on the game state, sets the
 * check marks again from that state, gives the focus back to the key-in box and asks the table
 * picture to repaint. The same object is the host of the zoom/rotate/move window, which calls back
 * into it to redraw the table, set check marks and pass on keys. ShowTableMoveWindow finds the
 * object again among the window's children.
 */
#include "table/crap_table_menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <string>
#include <utility>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/hot_keys_window.h"
#include "autoplay/auto_play_window.h"
#include "config/configure_window.h"
#include "logs/events_log_window.h"
#include "logs/log_windows.h"
#include "logs/sessions_window.h"
#include "ports/ports.h"
#include "roll/roll_pad_window.h"
#include "rollfiles/dice_roll_files_window.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "stats/stats_windows_install.h"
#include "table/crap_table_window.h"
#include "table/table_commands.h"
#include "table/table_life.h"
#include "table/table_tool_window.h"
#include "table/table_view.h"
#include "table/visible_table.h"
#include "ui/menu_captions.h"

namespace kv {

namespace {

// The keys shown beside the items. The table keyboard runs these commands; the menu
// only shows them.
struct ItemKey {
    // Control name of the item, as menuItem looks it up; Wire skips a name that has no item.
    const char* item;
    // Key text in the form QKeySequence reads, such as "Shift+F6".
    const char* key;
};
// clang-format off
constexpr ItemKey kItemKeys[] = {
    {"mnuRollDice", "F2"},        {"mnuDiceRollFiles", "F8"},       {"mnuAutoPlay", "F3"},
    {"mnuAutoBet", "F4"},         {"mnuBuyPlaceBet", "F5"},         {"mnuCallBetOn", "F6"},
    {"mnuCallAllBetsOn", "Shift+F6"}, {"mnuCallBetOff", "F7"},      {"mnuCallAllBetsOff", "Shift+F7"},
    {"mnuRemoveBet", "Del"},      {"mnuRemoveAllBets", "Shift+Del"}, {"mnuKeyInBetAmounts", "F9"},
    {"mnuDisplayBetAmounts", "F11"}, {"mnuRollYourOwnNumbers", "F12"},
};
// clang-format on

// The window's side of the commands, and the zoom/rotate/move window's host.
class TableMenuCommands : public QObject, public TableToolHost {
public:
    // The window is the QObject parent and so deletes this object; nobody else keeps a pointer to
    // it.
    explicit TableMenuCommands(frmCrapTable& window) : QObject(&window), window_(window) {}
    // The roll pad's callback set in Wire captures this object, so it must not outlive it.
    ~TableMenuCommands() override { rollPadWindowCalls().CheckRollYourOwnNumbers = nullptr; }

    void Wire();

    // TableToolHost.
    TableWindowArea ViewArea() const override {
        const TableView& view = window_.tableView();
        return TableWindowArea{view.clientWidth, view.clientHeight, gs().StatusBoxLayout,
                               static_cast<double>(view.status.width),
                               static_cast<double>(view.status.height)};
    }
    // Sets the flag and the mark together, because SyncMenuChecks later sets the mark again from
    // the flag. The flag is -1 for on and 0 for off.
    void SetAutoSizeChecked(bool checked) override {
        gs().MainWindow.mnuAutoSize = checked ? -1 : 0;
        Item("mnuAutoSize")->setChecked(checked);
    }
    void SetMoveMenuChecked(bool checked) override { Item("mnuTableMove")->setChecked(checked); }
    void RedrawTable() override {
        CallHook(hooks().DrawTable);
        Refresh();
    }
    // Replays a key of the tool window as if it were pressed in the table window. key is a Qt key,
    // and shift holds the bits ShiftSet makes, so 3 becomes Shift and Control. sendEvent delivers
    // at once, so the stack event is still alive while it is handled. The number-pad flag is not
    // among the bits, so a pad digit arrives as a top-row one.
    void TableKeyDown(int key, int shift) override {
        const Qt::KeyboardModifiers modifiers((shift & 1 ? Qt::ShiftModifier : Qt::NoModifier) |
                                              (shift & 2 ? Qt::ControlModifier : Qt::NoModifier) |
                                              (shift & 4 ? Qt::AltModifier : Qt::NoModifier));
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&window_, &event);
    }
    void FocusTable() override {
        window_.activateWindow();
        window_.picTable()->setFocus();
    }

    // Opens the zoom/rotate/move window, owned by the table window, unless it is open.
    void ShowMoveWindow() {
        // Visibility is tested as well as the pointer: a closed window may still await deletion,
        // and then a new one takes its place in move_.
        if (move_ && move_->isVisible()) return;
        move_ = new frmMove(*this, &window_);
        move_->show();
    }

private:
    // Index -1 stands for an item on its own; the saved-view items share a name and are told apart
    // by indexes from 0.
    QAction* Item(const char* name, int index = -1) const { return window_.menuItem(name, index); }
    // Connects an item to a command and drops the checked argument of triggered, so commands go by
    // the state, not by the mark. With this object as context the connection ends when it is
    // destroyed.
    void On(const char* name, int index, std::function<void()> command) {
        connect(Item(name, index), &QAction::triggered, this,
                [command = std::move(command)] { command(); });
    }
    void On(const char* name, std::function<void()> command) { On(name, -1, std::move(command)); }
    // A drop-down menu about to open.
    void OnOpen(const char* menu, std::function<void()> command) {
        // The menu is found by its object name, and a name without a menu is passed over.
        // aboutToShow comes before the menu appears, so marks set by the command are already right
        // when it is seen.
        if (auto* m = window_.findChild<QMenu*>(QString::fromLatin1(menu))) {
            connect(m, &QMenu::aboutToShow, this, [command = std::move(command)] { command(); });
        }
    }
    void Refresh() { window_.picTable()->update(); }
    // A modeless window opened with Ctrl held is owned by the table window.
    static bool CtrlHeld() { return ports().Input().KeyDown(Key::Control); }
    // Null without Ctrl: the window is then opened with no owner.
    QWidget* Owner() const { return CtrlHeld() ? &window_ : nullptr; }
    // With Ctrl held, a window already open becomes owned by the table window too.
    void OwnIfCtrl(QWidget* window) {
        if (window == nullptr || !CtrlHeld() || window->parentWidget() == &window_) return;
        // Qt::Window keeps it a top-level window; without the flag it would be embedded in the
        // table window. setParent also hides a widget, so it has to be shown and activated again.
        window->setParent(&window_, window->windowFlags() | Qt::Window);
        window->show();
        window->raise();
        window->activateWindow();
    }
    // The key-in box takes the focus back after a command (txtEnterBet_GotFocus).
    void Refocus() {
        if (gs().MainWindow.EnterBetVisible == 0) return;
        window_.picTable()->setFocus();
        CallHook(window_.tableView().selectKeyInText);
    }

    // Acts on the spot under the mouse at the time of the command. The focus goes back only if
    // RunBetCommand returns true, but the picture is repainted either way.
    void BetCommandClick(BetCommand command) {
        if (RunBetCommand(command, window_.mouseState().SpotUnderMouse)) Refocus();
        Refresh();
    }
    void FlashBetsClick();
    void KeyInBetAmountsClick();
    void TableMoveClick();
    void RestoreViewClick(int view);

    frmCrapTable& window_;
    QPointer<frmMove> move_;
};

// The switch lives in the table view, and the mark follows it. Turning it off also resets the
// phase and shows the table again, so that the picture is not left in the middle of a flash.
void TableMenuCommands::FlashBetsClick() {
    TableView& view = window_.tableView();
    view.flashBets = !view.flashBets;
    Item("mnuFlashBets")->setChecked(view.flashBets);
    if (!view.flashBets) {
        view.flashPhase = 0;
        CallHook(hooks().ShowTable);
        Refresh();
    }
}

void TableMenuCommands::KeyInBetAmountsClick() {
    const KeyInSwitch result = ToggleKeyInMode();
    // Done before the switch because its first case returns at once: the click has already flipped
    // the mark, and it must go back to match the state even when the mode did not change.
    SyncMenuChecks(window_);
    switch (result) {
        case KeyInSwitch::NoPlayers:
            return;
        case KeyInSwitch::Refused:
            Refocus();
            break;
        case KeyInSwitch::Shown:
            CallHook(hooks().ShowTable);
            // The help topic follows the key-in box, so F1 in the table window opens the topic
            // held in the box's tag.
            window_.tableView().helpTopic = static_cast<int>(Val(gs().MainWindow.EnterBetTag));
            Refocus();
            break;
        case KeyInSwitch::Hidden:
            CallHook(hooks().ShowTable);
            window_.picTable()->setFocus();
            break;
    }
    Refresh();
}

void TableMenuCommands::TableMoveClick() {
    // Marks the game as changed whether the window is about to open or to close.
    gs().GameChanged = -1;
    // A window closed with the others is gone, though not yet deleted.
    if (move_ && move_->isVisible()) {
        move_->close();
        return;
    }
    ShowMoveWindow();
}

// A view that cannot be restored leaves everything as it is. Otherwise auto-size/center is
// switched off before the table is redrawn in the restored view.
void TableMenuCommands::RestoreViewClick(int view) {
    if (!RestoreTableView(view)) return;
    SetAutoSizeChecked(false);
    RedrawTable();
}

// Must run once for each object: a second call would connect the items again, and every click
// would run its command twice.
void TableMenuCommands::Wire() {
    GameState& g = gs();
    for (const ItemKey& k : kItemKeys) {
        QAction* action = Item(k.item);
        if (action == nullptr) continue;
        // Shown beside the caption; the table keyboard, not the menu, takes the key.
        action->setShortcut(QKeySequence(QString::fromLatin1(k.key)));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    for (const char* name : {"mnuFlashBets", "mnuKeyInBetAmounts", "mnuDisplayBetAmounts",
                             "mnuRollYourOwnNumbers", "mnuTableMove", "mnuAutoSize"}) {
        // A checkable item flips its own mark when triggered, so the handlers of these items set
        // it again from the state they control.
        Item(name)->setCheckable(true);
    }
    // Auto-size/center is checked until a game says otherwise.
    g.MainWindow.mnuAutoSize = -1;
    Item("mnuAutoSize")->setChecked(true);

    // Opening a menu takes back a pending click mode; a table composed without one would
    // put the bet's amount back over what was typed into the key-in box.
    OnOpen("mnuAction", [this] {
        CancelTableClickMode();
        SyncMenuChecks(window_);
        Refresh();
    });
    OnOpen("mnuTablePosition", [this] { SyncMenuChecks(window_); });
    for (const char* menu : {"mnuStatistics", "mnuHelp"}) {
        OnOpen(menu, [this] {
            // The result of CommitKeyIn is not looked at here: these menus open even if it returns
            // false, unlike the commands below that stop on it.
            CancelTableClickMode();
            CommitKeyIn();
            Refresh();
        });
    }
    On("mnuPassDice", [this] {
        PassDiceCommand();
        Refresh();
    });
    On("mnuBuyPlaceBet", [this] { BetCommandClick(BetCommand::Buy); });
    On("mnuCallBetOn", [this] { BetCommandClick(BetCommand::CallOn); });
    On("mnuCallBetOff", [this] { BetCommandClick(BetCommand::CallOff); });
    On("mnuRemoveBet", [this] { BetCommandClick(BetCommand::Remove); });
    for (const bool on : {true, false}) {
        // on is captured by value, because the handler runs long after the loop variable is gone.
        On(on ? "mnuCallAllBetsOn" : "mnuCallAllBetsOff", [this, on] {
            if (CallAllBets(on)) Refocus();
            Refresh();
        });
    }
    On("mnuRemoveAllBets", [this] {
        if (RemoveAllBets()) Refocus();
        Refresh();
    });
    On("mnuFlashBets", [this] { FlashBetsClick(); });
    On("mnuKeyInBetAmounts", [this] { KeyInBetAmountsClick(); });
    On("mnuDisplayBetAmounts", [this] {
        ToggleBetAmountsDisplay();
        SyncMenuChecks(window_);
        Refresh();
    });
    On("mnuDisplayPropBets", [this] {
        DisplayNextPropBets();
        Refresh();
    });
    rollPadWindowCalls().CheckRollYourOwnNumbers = [this](bool checked) {
        Item("mnuRollYourOwnNumbers")->setChecked(checked);
    };
    On("mnuDiceRollFiles", [this] {
        // If CommitKeyIn returns false, the window is not opened.
        if (!CommitKeyIn()) return;
        if (frmDiceRollFiles* open = DiceRollFilesWindow(); open && open->isMinimized())
            open->showNormal();
        // Owner() serves a window created by this call; OwnIfCtrl then covers one that was already
        // open under another owner.
        OwnIfCtrl(ShowDiceRollFiles(Owner()));
    });
    On("mnuHotKeys", [this] { OwnIfCtrl(ShowHotKeys(Owner())); });
    On("mnuSessionsLog", [this] {
        if (frmSessions* open = SessionsWindow(); open && open->isMinimized()) open->showNormal();
        OpenSessionsLogWindow(Owner());
        OwnIfCtrl(SessionsWindow());
    });
    On("mnuEventsLog", [this] {
        if (frmEventsLog* open = EventsLogWindow(); open && open->isMinimized()) open->showNormal();
        OpenEventsLogWindow(Owner());
        OwnIfCtrl(EventsLogWindow());
    });
    On("mnuRollYourOwnNumbers", [this] {
        // Undoes the flip made by the click. With no pad open, the click checks the item and this
        // line clears it again, until the pad reports through CheckRollYourOwnNumbers.
        Item("mnuRollYourOwnNumbers")->setChecked(RollPadWindow() != nullptr);  // the pad sets it
        if (RollPadWindow() != nullptr) {
            HideRollPad();
        } else {
            ShowRollPad(&window_);
        }
    });
    On("mnuRollTotals", [] { RollTotalsMenuCommand(); });
    On("mnuRollFreqs", [] { RollFreqsMenuCommand(); });
    On("mnuSummary", [] { SummaryMenuCommand(); });
    On("mnuHands", [] { HandsMenuCommand(); });
    On("mnuAutoPlay", [this] {
        if (!CommitKeyIn()) return;
        // Unlike the log windows, this one is given the table window in every case, with the Ctrl
        // state as a separate argument.
        OwnIfCtrl(ShowAutoPlayWindow(&window_, CtrlHeld()));
    });
    On("mnuAutoBet", [this] {
        if (!CommitKeyIn()) return;
        OwnIfCtrl(ShowAutoBetWindow(&window_, CtrlHeld()));
    });
    On("mnuCheckStacks", [] { CheckStacksMenuCommand(); });
    On("mnuConfigure", [this] { frmConfigure::ShowConfigure(&window_); });
    On("mnuBetResults", [] { BetResultsMenuCommand(); });
    On("mnuBankroll", [] { BankrollMenuCommand(); });
    On("mnuBetTrends", [] { BetTrendsMenuCommand(); });
    On("mnuTableMove", [this] {
        Item("mnuTableMove")->setChecked(move_ != nullptr);  // the window sets it
        TableMoveClick();
    });
    On("mnuAutoSize", [this] {
        // The new value comes from the state, not from the mark the click has flipped: 0 turns
        // auto-size on, -1 turns it off. Turning it off leaves the table as it stands; turning it
        // on sizes the table first and then redraws it.
        const bool checked = gs().MainWindow.mnuAutoSize == 0;
        SetAutoSizeChecked(checked);
        if (!checked) return;
        CallHook(hooks().AutoSizeTable);
        RedrawTable();
    });
    for (int view = 0; view < kViewCount; ++view) {
        On("mnuSaveView", view, [view] { SaveTableView(view); });
        On("mnuRestoreView", view, [this, view] { RestoreViewClick(view); });
    }
    On("mnuContents", [] { ports().Help().ShowContents(); });
}

}  // namespace

// The new object is not leaked: its constructor makes it a child of the window, which deletes it.
void WireTableMenus(frmCrapTable& window) { (new TableMenuCommands(window))->Wire(); }

void ShowTableMoveWindow(frmCrapTable& window) {
    // Found first: the window the commands open becomes a child too, and the list of
    // children must not change under the search.
    TableMenuCommands* commands = nullptr;
    for (QObject* child : window.children()) {
        // The class has no Q_OBJECT macro, so qobject_cast could not tell it from other children;
        // dynamic_cast can.
        commands = dynamic_cast<TableMenuCommands*>(child);
        if (commands != nullptr) break;
    }
    // Before WireTableMenus has run there is no such child, and the call does nothing.
    if (commands != nullptr) commands->ShowMoveWindow();
}

// Any flag other than 0 counts as checked. setChecked does not emit triggered, so setting the
// marks runs no command, and it can be called at any time after the items exist.
void SyncMenuChecks(frmCrapTable& window) {
    const MainWindowState& w = gs().MainWindow;
    const std::pair<const char*, Flag> checks[] = {{"mnuKeyInBetAmounts", w.mnuKeyInBetAmounts},
                                                   {"mnuDisplayBetAmounts", w.mnuDisplayBetAmounts},
                                                   {"mnuAutoSize", w.mnuAutoSize}};
    for (const auto& [name, flag] : checks) {
        if (QAction* action = window.menuItem(name)) action->setChecked(flag != 0);
    }
}

}  // namespace kv
