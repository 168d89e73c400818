// Installs the Qt implementations of the ports and the program's folders.
#pragma once

namespace kv {

// Needs the application object; call once at start-up.
void InstallQtPorts();

}  // namespace kv
