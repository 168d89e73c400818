// The installer's work without windows: the manifest of the game's files, which
// folders may be installed into, copying one file safely, and the shortcut folders.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kvi {

inline constexpr char kManifestName[] = "kvinstall.files";
inline constexpr char kInstallerName[] = "kvinstall";
inline constexpr char kGameProgram[] = "kestrovapro24d";

// A failure with the description and number an error handler records.
struct InstallError {
    QString description;
    int number = 0;
};

// The game's file names from the manifest in the source folder. Each line is one plain
// name (no "/", not "." or "..", not the installer or the manifest) of a regular file
// in the folder; blank lines are skipped. Any other line makes the manifest bad.
std::optional<QStringList> ReadManifest(const QString& sourceFolder, InstallError* error);

// The folder a typed text names: blanks trimmed, a leading "~" made the home folder,
// "." and ".." resolved, ending in "/". Empty when the text is not a full path.
QString ExpandFolderText(const QString& text);

// Why the folder may not be installed into (with links resolved), or an empty text:
// the root, the system trees, the home folder itself and the installer's own folder.
QString RefusalReason(const QString& folder, const QString& sourceFolder);

// How many of the names lie in the folder already (as anything).
int CountPresent(const QString& folder, const QStringList& names);

// The failure of the first name that lies in the folder as a read-only file (its mode
// gives the owner no write permission: the user protected it, and it is not replaced),
// described as "<path> is read-only"; nothing when there is none.
std::optional<InstallError> FindReadOnly(const QString& folder, const QStringList& names);

// Copies source into folder + name through a temporary file in that folder that is
// renamed over the name, as the game replaces its files (runtime/replace_file.h): a
// link there is replaced, never written through, no half file is left, and a copy
// killed midway leaves no temporary that outlives the next copy of the name. The mode's
// permission bits (executable bits too) are kept. A failure gives the run-time error's
// description and number.
bool CopyFileInto(const QString& sourcePath, const QString& folder, const QString& name,
                  InstallError* error);

// The user's desktop folder: XDG_DESKTOP_DIR of user-dirs.dirs in $XDG_CONFIG_HOME (else
// ~/.config), with $HOME expanded, else ~/Desktop; empty when it is the home folder
// itself. It may not exist yet.
QString DesktopFolder();
// The user's programs-menu folder ($XDG_DATA_HOME/applications).
QString ProgramsMenuFolder();

}  // namespace kvi
