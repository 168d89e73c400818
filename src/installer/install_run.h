// The installation itself, the shortcut maker and the start routine.
#pragma once

#include <QString>

namespace kvi {

class frmInstall;

// The folder dialog, then the copy of the game's files with the bar on the main
// window. On success MsgResult is 6 and the window is closed; after a cancel or a
// failure the window stays as it was.
void RunInstallation(frmInstall& window);

enum ShortcutKind : int { kShortcutDesktop = 1, kShortcutProgramsMenu = 2 };
// Puts a desktop entry for the game on the desktop or into the programs menu,
// replacing one made before; counts it in ShortcutCount.
void CreateShortcut(int kind);

// The text of the box shown when the installation cannot run at all.
QString InstallationErrorText();

// The whole installation from the folder the installer runs from: the welcome
// screen, the two shortcut questions and the final screen.
int Main(const QString& programFolder);

}  // namespace kvi
