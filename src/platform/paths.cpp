/*
 * Builds the folder paths the program uses, asking Qt for the standard places and falling back to
 * fixed ones under the home folder when Qt names none. Results end in "/", so a file name can be
 * appended directly.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace kv {

namespace {
QString WithSlash(QString folder) {
    if (!folder.endsWith('/')) folder += '/';
    return folder;
}
}  // namespace

QString ProgramFolder() { return WithSlash(QCoreApplication::applicationDirPath()); }

QString DataFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
    const QString folder = WithSlash(base) + "Kestrova/";
    QDir().mkpath(folder);
    return folder;
}

QString ConfigFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath() + "/.config";
    return WithSlash(base) + "Kestrova/";
}

bool FolderWritable(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return false;
    // Creating a real file tests what permission flags may not show; QTemporaryFile deletes it
    // again when probe goes out of scope.
    QTemporaryFile probe(WithSlash(folder) + "write-test-XXXXXX");
    return probe.open();
}

Folders ProgramFolders() {
    return Folders{ProgramFolder().toStdString(), DataFolder().toStdString()};
}

}  // namespace kv
