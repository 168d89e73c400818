// The Players menu of frmCrapTable: its items bound to the players' commands, the
// enabling when it opens, and the check marks of the status-box placement and size.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>

#include "ports/lang_text.h"
#include "state/game_state.h"
#include "table/crap_table_window.h"
#include "table/players_menu.h"
#include "table/visible_table.h"
#include "ui/file_window.h"

namespace kv {

namespace {

// The file dialog that gives the selected player's sessions log another name; the
// dialog itself moves or copies the log and records the new path.
void AskSessionsLogName() {
    GameState& g = gs();
    g.FileDialogKind = "Sessions log file";
    g.FileDialogName.clear();
    g.MsgResult = 0;
    frmFile dialog(QApplication::activeWindow());
    dialog.Tag = QStringLiteral("Rename sessions log");
    dialog.setWindowTitle(QStringLiteral("Rename Sessions Log"));
    dialog.cmbFileTypes->addItem(QStringLiteral("Sessions logs (*.slg)"));
    dialog.cmbFileTypes->addItem(
        QString::fromStdString(LangText(static_cast<LanguageId>(g.Language), 138, {})) +
        QStringLiteral(" (*.*)"));
    dialog.cmbFileTypes->setCurrentIndex(0);
    dialog.exec();
}

}  // namespace

void frmCrapTable::BuildPlayersMenu() {
    playersMenuSeams().RenameSessionsLog = AskSessionsLogName;
    QMenu* players = menuItem("mnuPlayers")->menu();
    connect(players, &QMenu::aboutToShow, this, [this, players] {
        PlayersMenuItems items;
        if (!PlayersMenuOpening(items)) {
            // A stop question was asked: the menu does not open on a running game.
            QTimer::singleShot(0, players, &QMenu::hide);
            return;
        }
        menuItem("mnuPlayerAdd")->setEnabled(items.add);
        for (const char* item : {"mnuPlayerDelete", "mnuPlayerMove", "mnuPlayerRename"})
            menuItem(item)->setEnabled(items.others);
        ShowStatusChecks();
        picTable_->update();
    });
    connect(menuItem("mnuStatus")->menu(), &QMenu::aboutToShow, this,
            &frmCrapTable::ShowStatusChecks);

    auto command = [this](const char* item, void (*run)()) {
        connect(menuItem(item), &QAction::triggered, this, [this, run] {
            run();
            picTable_->update();
        });
    };
    command("mnuPlayerAdd", PlayerAddCommand);
    command("mnuPlayerDelete", PlayerRemoveCommand);
    command("mnuPlayerMove", PlayerMoveCommand);
    command("mnuPlayerRename", PlayerRenameCommand);
    for (int i = 0; i <= 4; ++i) {
        QAction* view = menuItem("mnuStatusView", i);
        view->setCheckable(true);
        connect(view, &QAction::triggered, this, [this, i] { mnuStatusView_Click(i); });
    }
    for (int i = 0; i <= 3; ++i) {
        QAction* size = menuItem("mnuStatusboxSize", i);
        size->setCheckable(true);
        connect(size, &QAction::triggered, this, [this, i] { mnuStatusboxSize_Click(i); });
    }
    ShowStatusChecks();
}

void frmCrapTable::ShowStatusChecks() {
    const GameState& g = gs();
    for (int i = 0; i <= 4; ++i)
        menuItem("mnuStatusView", i)->setChecked(g.StatusBoxLayout == 94 + i);
    for (int i = 0; i <= 3; ++i)
        menuItem("mnuStatusboxSize", i)->setChecked(g.StatusBoxSizeIndex == i);
}

void frmCrapTable::mnuStatusView_Click(int Index) {
    StatusViewClick(Index);
    ShowStatusChecks();
    picTable_->update();
}

void frmCrapTable::mnuStatusboxSize_Click(int Index) {
    if (Index < 0 || Index > 3) return;
    SetStatusBoxSize(*view_, Index);
    ShowStatusChecks();
    picTable_->update();
}

}  // namespace kv
