// Installs the Qt implementations of the ports and the program's folders.
#pragma once

#include <functional>
#include <string>

namespace kv {

// Needs the application object; call once at start-up. `helpTitle` gives the title of
// the help port's messages in the program's language.
void InstallQtPorts(std::function<std::string()> helpTitle = {});

}  // namespace kv
