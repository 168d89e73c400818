// The program's folders.
#pragma once

#include <QString>

#include "ports/ports.h"

namespace kv {

// The folder of the executable, with a trailing "/". Needs the application object.
QString ProgramFolder();
// The per-user data folder (XDG data home + "/Kestrova/"), created when missing; the
// files the program writes go here when the program folder is not writable.
QString DataFolder();
// The per-user configuration folder (XDG config home + "/Kestrova/"), not created here.
QString ConfigFolder();
// Whether files can be created in the folder.
bool FolderWritable(const QString& folder);
// Both folders as the game receives them.
Folders ProgramFolders();

}  // namespace kv
