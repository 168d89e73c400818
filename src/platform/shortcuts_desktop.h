// Shortcuts as freedesktop desktop entries (".desktop" files).
#pragma once

#include <QString>
#include <optional>

#include "ports/shortcut_port.h"

namespace kv {

// The text of the desktop entry, or nothing when the target or arguments hold a
// control character (a value that no desktop entry can carry safely).
std::optional<QString> DesktopEntryText(const ShortcutInfo& shortcut);
// The file name of the entry for a shown name: one safe component ending ".desktop".
QString DesktopEntryFileName(const QString& name);

class DesktopShortcutPort : public ShortcutPort {
public:
    // Writes the entry into shortcut.folder (which must exist), replacing one of the same
    // name; the file is written whole or not at all.
    bool CreateShortcut(const ShortcutInfo& shortcut) override;
};

}  // namespace kv
