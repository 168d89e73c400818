/*
 * Fills the shared ports object with the Qt implementations and the program's folders, so that
 * code using ports() reaches them. Each implementation is handed over in a unique_ptr.
 */
#include "qt_ports.h"

#include <memory>

#include "clock_qt.h"
#include "fonts_qt.h"
#include "help_qt.h"
#include "input_qt.h"
#include "paths.h"
#include "ports/ports.h"
#include "print_device_qt.h"
#include "screen_qt.h"
#include "shortcuts_desktop.h"
#include "sound_qt.h"

namespace kv {

void InstallQtPorts(std::function<std::string()> helpTitle) {
    Ports& p = ports();
    p.folders() = ProgramFolders();
    p.SetSound(std::make_unique<QtSoundPort>());
    p.SetHelp(
        std::make_unique<QtHelpPort>(ProgramFolder(), QtHelpPort::Opener{}, std::move(helpTitle)));
    p.SetClock(std::make_unique<QtClockPort>());
    p.SetInput(std::make_unique<QtInputPort>());
    p.SetScreen(std::make_unique<QtScreenPort>());
    p.SetFonts(std::make_unique<QtFontPort>());
    p.SetShortcuts(std::make_unique<DesktopShortcutPort>());
    // The folder need not exist yet: the print device creates it when a PDF document begins.
    p.SetPrinting(std::make_unique<QtPrintingPort>(DataFolder() + "printouts/"));
}

}  // namespace kv
