// What the game program puts in place before its start-up runs: the platform's ports,
// the game's own message box, the engine's routines, the table window and the routines
// of every other window. main() builds one; the tests build the same one offscreen.
#pragma once

#include <QStringList>

#include <memory>

#include "lost_window_watch.h"
#include "state/startup.h"

namespace kv {

class frmCrapTable;

class GameInstallation {
public:
    // Needs the application object. Installs the ports and creates the (hidden) table
    // window, whose routines the start-up and the game call from then on.
    GameInstallation();
    ~GameInstallation();
    GameInstallation(const GameInstallation&) = delete;
    GameInstallation& operator=(const GameInstallation&) = delete;

    frmCrapTable& Table() { return *table_; }

private:
    // A window destroyed from outside counts as closed by its close box.
    LostWindowWatch lostWindows_;
    std::unique_ptr<frmCrapTable> table_;
};

// The start-up's view of the machine: the game's folder (the program's own, or the
// per-user data folder when the program's is not writable), the command line after the
// program's name, the screen's twips, the clock and the private table font.
StartupEnvironment ProgramEnvironment(const QStringList& arguments);

}  // namespace kv
