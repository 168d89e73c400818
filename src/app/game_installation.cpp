/*
 * Joins the Qt side to the game's core. The constructor installs the ports first, then the table
 * window and the routines of the other windows, and last fills two of the shared hooks; the
 * destructor empties those two again. ProgramEnvironment reads the folders, screen, clock and
 * fonts through the same ports, so a GameInstallation must exist before it is called.
 */
#include "game_installation.h"

#include <QString>

#include "autobet/auto_bet_run.h"
#include "autobet/editor/auto_bet_window.h"
#include "logs/log_windows.h"
#include "paths.h"
#include "ports/ports.h"
#include "qt_ports.h"
#include "roll/roll_engine.h"
#include "roll/roll_pad_window.h"
#include "rollfiles/dice_roll_files_window.h"
#include "rules/settle_bet_window.h"
#include "runtime/replace_file.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"
#include "table/crap_table_window.h"
#include "ui/about_window.h"
#include "ui/message_box.h"
#include "ui/message_window.h"

namespace kv {

GameInstallation::GameInstallation() {
    // First of all: a file-size limit makes a write fail as a full disk would (the sound
    // system's shared memory already), never ends the program.
    IgnoreFileSizeSignal();
    InstallQtPorts([] { return HelpWord(gs().Language); });
    ports().SetMessage(std::make_unique<GameMessagePort>());
    table_ = std::make_unique<frmCrapTable>();
    InstallSettleBetWindow(table_.get());
    InstallRollEngine();
    autobet::InstallInterpreter();
    InstallRollPadWindow();
    InstallDiceRollFilesWindow();
    InstallLogWindows();
    InstallAutoBetEditor();

    GameHooks& h = hooks();
    frmCrapTable* table = table_.get();
    h.ShowMainWindow = [table] { table->show(); };
    h.ShowAboutBox = ShowAboutBox;
}

GameInstallation::~GameInstallation() {
    // This body runs before table_ is destroyed, so the ShowMainWindow hook is emptied while its
    // table pointer is still good.
    GameHooks& h = hooks();
    h.ShowMainWindow = nullptr;
    h.ShowAboutBox = nullptr;
}

StartupEnvironment ProgramEnvironment(const QStringList& arguments) {
    const Folders& folders = ports().folders();
    StartupEnvironment env;
    env.programFolder =
        FolderWritable(QString::fromStdString(folders.program)) ? folders.program : folders.data;
    env.commandLine = arguments.join(' ').toStdString();
    env.twipsPerPixelX = ports().Screen().TwipsPerPixelX();
    env.twipsPerPixelY = ports().Screen().TwipsPerPixelY();
    env.clockMs = []() -> long long { return ports().Clock().Milliseconds(); };
    // The font comes from the program's own folder even when env.programFolder is the data folder.
    // The name is joined without a separator, so folders.program must end in one.
    env.tableFontLoaded =
        ports().Fonts().LoadPrivateFont(folders.program + "CPF Serif Pro-Bold.otf");
    return env;
}

}  // namespace kv
