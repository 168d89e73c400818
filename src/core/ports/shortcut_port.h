// Shortcuts on the desktop or in the programs menu (the installer makes them).
#pragma once

#include <string>

namespace kv {

struct ShortcutInfo {
    std::string folder;     // where the shortcut goes (desktop or menu folder)
    std::string name;       // shown name; also gives the shortcut's file name
    std::string target;     // the program to start
    std::string arguments;  // one argument, or empty
    std::string workingFolder;
    std::string icon;  // path of an icon file, or empty
    std::string comment;
};

class ShortcutPort {
public:
    virtual ~ShortcutPort() = default;

    // Creates (or replaces) the shortcut; true on success.
    virtual bool CreateShortcut(const ShortcutInfo& /*shortcut*/) { return false; }
};

}  // namespace kv
