// kestrovapro24d: the game program.
#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <memory>

#include "autobet/editor/auto_bet_window.h"
#include "logs/log_windows.h"
#include "paths.h"
#include "ports/ports.h"
#include "qt_ports.h"
#include "roll/roll_engine.h"
#include "roll/roll_pad_window.h"
#include "rollfiles/dice_roll_files_window.h"
#include "rules/settle_bet_window.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/startup.h"
#include "table/crap_table_window.h"
#include "ui/about_window.h"
#include "ui/message_box.h"
#include "ui/message_window.h"
#include "ui/reload_open_forms.h"

namespace {

// The folder the game keeps its files in: the program's own, or the per-user data
// folder when the program's is not writable.
std::string GameFolder() {
    const kv::Folders& folders = kv::ports().folders();
    return kv::FolderWritable(QString::fromStdString(folders.program)) ? folders.program : folders.data;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::InstallQtPorts([] { return kv::HelpWord(kv::gs().Language); });
    kv::ports().SetMessage(std::make_unique<kv::GameMessagePort>());
    kv::InstallUiHooks();
    kv::frmCrapTable table;
    kv::InstallSettleBetWindow(&table);
    kv::InstallRollEngine();
    kv::InstallRollPadWindow();
    kv::InstallDiceRollFilesWindow();
    kv::InstallLogWindows();
    kv::InstallAutoBetEditor();

    kv::GameHooks& hooks = kv::hooks();
    hooks.ShowMainWindow = [&table] { table.show(); };
    hooks.ShowAboutBox = kv::ShowAboutBox;

    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) arguments.removeFirst();
    kv::StartupEnvironment env;
    env.programFolder = GameFolder();
    env.commandLine = arguments.join(' ').toStdString();
    env.twipsPerPixelX = kv::ports().Screen().TwipsPerPixelX();
    env.twipsPerPixelY = kv::ports().Screen().TwipsPerPixelY();
    env.clockMs = []() -> long long { return kv::ports().Clock().Milliseconds(); };
    env.tableFontLoaded = kv::ports().Fonts().LoadPrivateFont(kv::ports().folders().program +
                                                              "CPF Serif Pro-Bold.otf");
    if (!kv::StartUp(env)) return 0;  // the user chose to end the start-up: nothing is saved

    // Closing the table window saves the game ("default.crp") before the windows go.
    return app.exec();
}
