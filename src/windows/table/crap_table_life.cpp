// The table window's life cycle: moves and resizes, activation, the Game menu's file
// commands, the exit sequence and the end of the desktop session.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QSessionManager>
#include <QTimer>

#include <vector>

#include "autobet/editor/auto_bet_window.h"
#include "autobet/hot_keys_window.h"
#include "autoplay/auto_play_window.h"
#include "game/game_file.h"
#include "logs/log_windows.h"
#include "roll/roll_pad_window.h"
#include "roll/stop_questions.h"
#include "rollfiles/dice_roll_files_window.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "stats/stats_windows_install.h"
#include "table/crap_table_menus.h"
#include "table/crap_table_window.h"
#include "table/players_menu.h"
#include "table/save_prompts.h"
#include "table/table_controls.h"
#include "table/table_life.h"
#include "ui/window_helpers_qt.h"

namespace kv {
namespace {

// 0 normal, 1 minimised, 2 maximised.
int WindowStateOf(const QWidget& w) {
    if (w.isMinimized()) return 1;
    return w.isMaximized() ? 2 : 0;
}

void ShowGameCaption(QWidget& window) {
    GameState& g = gs();
    g.MainWindow.Caption = TableCaption(g.GameFileName);
    window.setWindowTitle(QString::fromStdString(g.MainWindow.Caption));
}

}  // namespace

void frmCrapTable::InstallLifeCycle() {
    connect(menuItem("mnuOpen"), &QAction::triggered, this, &frmCrapTable::mnuOpen_Click);
    connect(menuItem("mnuSave"), &QAction::triggered, this, &frmCrapTable::mnuSave_Click);
    connect(menuItem("mnuSaveAs"), &QAction::triggered, this, &frmCrapTable::mnuSaveAs_Click);
    if (QMenu* game = menuItem("mnuGame")->menu()) {
        connect(game, &QMenu::aboutToShow, this, [this, game] {
            if (!TableRunActive()) {
                OpenTableMenu();
                return;
            }
            // While something runs the menu stays shut: the question to stop it comes
            // once the menu has gone.
            QTimer::singleShot(0, this, [game] {
                game->hide();
                OpenTableMenu();
            });
        });
    }
    // A player's cash-out offers the seat's script for saving.
    playersMenuSeams().AskSaveAutoBetScript = [](int seat) {
        AskSaveAutoBetScript(TableWindow(), seat);
    };
    hooks().RestoreWindows = [this](bool defaultGame) { RestoreWindows(defaultGame); };
    // A first run, with no game to open, spreads the window over the work area.
    hooks().SpreadMainWindow = [this] { PlaceFormOnScreen(*this, FillWorkArea); };
    hooks().ShowTableCaption = [this] {
        setWindowTitle(QString::fromStdString(gs().MainWindow.Caption));
    };
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmCrapTable::SessionEnding);
#endif
}

void frmCrapTable::FormResize() {
    MarkTableWindowChange(FormGeometry(*this));
    tmrResize_.stop();
    tmrResize_.start();
}

void frmCrapTable::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RecordTableWindowPlace(FormGeometry(*this), WindowStateOf(*this));
    FormResize();
}

void frmCrapTable::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RecordTableWindowPlace(FormGeometry(*this), WindowStateOf(*this));
}

void frmCrapTable::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        CancelTableClickMode();
    } else if (event->type() == QEvent::WindowStateChange) {
        // Minimising and restoring count as resizes.
        RecordTableWindowPlace(FormGeometry(*this), WindowStateOf(*this));
        FormResize();
    }
}

void frmCrapTable::mnuOpen_Click() {
    if (!RunSavePrompts(this, true)) return;
    if (AskGameFile(this, "Open session file", 136, 105)) {
        GuardedStep("Crap Table menu Open", [] { CallHook(hooks().EndPrintJob); });
        if (OpenGame(gs().FileDialogPath)) Relayout(false);
    }
    if (gs().MainWindow.EnterBetVisible != 0) controls_->FocusKeyInBox();
}

void frmCrapTable::mnuSave_Click() {
    GameState& g = gs();
    if (g.GameFileName.empty()) {
        mnuSaveAs_Click();
        return;
    }
    if (!RunSavePrompts(this, false)) return;
    FormResize();
    if (SaveGameOrSay(g.GameFileName, "Crap Table menu Save")) ShowGameCaption(*this);
}

void frmCrapTable::mnuSaveAs_Click() {
    if (!RunSavePrompts(this, false)) return;
    FormResize();
    if (SaveGameAs(this, "Crap Table menu Save As")) ShowGameCaption(*this);
}

bool frmCrapTable::QueryUnload(bool interactive) {
    constexpr const char* where = "Crap Table QueryUnload";
    exiting_ = true;
    bool go = true;
    if (interactive) {
        GuardedStep(where, [&go] { go = StopBeforeClosingTable(); });
        // The stopped roll loop winds down.
        if (go) GuardedStep(where, [] { QCoreApplication::processEvents(); });
        if (go) go = RunSavePrompts(this, true, true);
    }
    // A game that cannot be saved asks first; No keeps the program running.
    if (go && FinishExit(interactive) == ExitSteps::Cancelled) go = false;
    exiting_ = false;
    return go;
}

void frmCrapTable::closeEvent(QCloseEvent* event) {
    // A second request while the sequence asks its questions waits for their answers.
    if (exiting_ || (!unloading_ && !QueryUnload())) {
        event->ignore();
        return;
    }
    UnloadOtherWindows();
    unloading_ = false;
    event->accept();
}

void frmCrapTable::RestoreWindows(bool defaultGame) {
    GameState& g = gs();
    if (!defaultGame) {
        // A game the user opens changes no window: each open one takes the new settings.
        ReloadOpenForms();
        return;
    }
    // The default game puts the windows back where they were when it was saved.
    UnloadOtherWindows();
    if (g.CrapTableFormWidth > 0 && g.CrapTableFormHeight > 0) {
        PlaceFormOnScreen(*this, KeepOnScreen, nullptr, g.CrapTableFormLeft, g.CrapTableFormTop,
                          g.CrapTableFormWidth, g.CrapTableFormHeight);
    }
    // Each window that was open reopens, one instance of each, in this order.
    const WindowsToReopen& open = g.SavedOpenWindows;
    if (open.DiceRollFiles != 0) ShowDiceRollFiles(this);
    if (open.AutoPlay != 0) ShowAutoPlayWindow(this, false);
    if (open.AutoBet != 0) ShowAutoBetWindow(this, false);
    if (open.RYON != 0) ShowRollPad(this);
    RestoreLogWindows(this);
    ReopenStatisticsWindows();
    if (open.HotKeys != 0) ShowHotKeys(this);
    if (open.Move != 0) ShowTableMoveWindow(*this);
}

void frmCrapTable::UnloadOtherWindows() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isWindow() && w->isVisible()) windows.emplace_back(w);
    }
    for (const QPointer<QWidget>& w : windows) {
        if (w.isNull() || !w->isVisible()) continue;
        w->close();
        // A window that keeps itself open goes with the program all the same.
        if (!w.isNull() && w->isVisible()) w->hide();
    }
}

void frmCrapTable::SessionEnding(QSessionManager& manager) {
    if (exiting_) return;
    const bool interactive = manager.allowsInteraction();
    const bool go = QueryUnload(interactive);
    if (interactive) manager.release();
    if (!go) {
        manager.cancel();
        return;
    }
    unloading_ = true;
    close();
}

}  // namespace kv
