/*
 * Reads and checks the list of files, judges target folders, copies single files and finds the
 * shortcut folders, keeping no state between calls. The names that ReadManifest accepts are what
 * CountPresent, FindReadOnly and CopyFileInto later join to a folder. CopyFileInto calls neither
 * of the other two, so a caller has to run them before the first copy. Failures are returned as a
 * description and a number for the caller to show.
 */
#include "install_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cerrno>
#include <cstring>

#include "runtime/replace_file.h"
#include "runtime/run_time_error.h"

namespace kvi {

namespace {

constexpr int kPathFileAccessError = 75;

// A caller that passes null still learns of the failure from the return value.
void Set(InstallError* error, InstallError value) {
    if (error != nullptr) *error = std::move(value);
}

// An accepted name stays directly inside whatever folder it is joined to. Control characters are
// refused too, so a list with "\r\n" line ends fails: its lines are split at "\n" and keep the
// "\r".
bool IsPlainName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    if (name.contains(QChar('/')) || name.contains(QChar('\0'))) return false;
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control) return false;
    }
    return name != QLatin1String(kInstallerName) && name != QLatin1String(kManifestName);
}

QString WithSlash(QString folder) {
    if (!folder.endsWith(QChar('/'))) folder += QChar('/');
    return folder;
}

// The path with links resolved as far as it exists; the rest appended as typed.
QString Resolved(const QString& path) {
    QString head = QDir::cleanPath(path);
    QString tail;
    // Cuts off the last part until the rest exists. If /home/ann links to /data/ann, then
    // "/home/ann/new/kv" moves "/kv" and "/new" into the tail and gives "/data/ann/new/kv".
    for (;;) {
        const QString canonical = QFileInfo(head).canonicalFilePath();
        if (!canonical.isEmpty()) return QDir::cleanPath(canonical + tail);
        const qsizetype slash = head.lastIndexOf(QChar('/'));
        // With nothing left to cut, the cleaned path is returned as it is; otherwise the loop
        // would not end.
        if (head == QLatin1String("/") || slash < 0) return QDir::cleanPath(path);
        tail.prepend(head.mid(slash));
        head = slash == 0 ? QStringLiteral("/") : head.left(slash);
    }
}

// An empty path matches nothing, not even another empty one.
bool SameFolder(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() && Resolved(a) == Resolved(b);
}

}  // namespace

std::optional<QStringList> ReadManifest(const QString& sourceFolder, InstallError* error) {
    QFile file(WithSlash(sourceFolder) + QLatin1String(kManifestName));
    if (!file.open(QIODevice::ReadOnly)) {
        Set(error, {QStringLiteral("File not found: ") + QLatin1String(kManifestName), 53});
        return std::nullopt;
    }
    QStringList names;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& raw : lines) {
        // This also skips the empty piece after a final newline.
        if (raw.trimmed().isEmpty()) continue;
        // The line is not trimmed, so blanks at either end belong to the file name.
        const QString name = QString::fromUtf8(raw);
        struct stat st {};
        const QByteArray path = QFile::encodeName(WithSlash(sourceFolder) + name);
        // The name is checked before it is used in a path. lstat looks at the entry itself, so a
        // link is refused even when it leads to a regular file. A repeated name is refused as
        // well, since it would be counted and copied twice.
        if (!IsPlainName(name) || names.contains(name) || ::lstat(path.constData(), &st) != 0 ||
            !S_ISREG(st.st_mode)) {
            Set(error, {QStringLiteral("Bad file name in ") + QLatin1String(kManifestName) +
                            QStringLiteral(": ") + name.left(80),
                        52});
            return std::nullopt;
        }
        names << name;
    }
    // An empty list is a failure, or an installation that copied nothing would be reported as
    // complete.
    if (names.isEmpty()) {
        Set(error, {QStringLiteral("No files listed in ") + QLatin1String(kManifestName), 53});
        return std::nullopt;
    }
    return names;
}

QString ExpandFolderText(const QString& text) {
    QString t = text.trimmed();
    if (t == QLatin1String("~") || t.startsWith(QLatin1String("~/"))) {
        // Only the "~" is replaced, so the slash after it stays: "~/a/../kv" becomes
        // "/home/ann/a/../kv" and is finally returned as "/home/ann/kv/". A form such as "~bob/kv"
        // is not expanded and gives an empty result.
        t = QDir::homePath() + t.mid(1);
    }
    if (!t.startsWith(QChar('/'))) return {};
    return WithSlash(QDir::cleanPath(t));
}

QString RefusalReason(const QString& folder, const QString& sourceFolder) {
    if (!folder.startsWith(QChar('/')))
        return QStringLiteral("Please enter a full path, starting with \"/\" or \"~\".");
    // The rules below judge the real location, so a link in the home folder that leads into /usr
    // is refused like /usr itself.
    const QString resolved = Resolved(folder);
    if (resolved == QLatin1String("/"))
        return QStringLiteral("Kestrova cannot be installed into the root folder.");
    // Field 0 is the empty text before the first slash, so "/usr/local/kv" gives "usr". The "lib"
    // test matches by prefix and covers names such as lib64.
    const QString top = resolved.section(QChar('/'), 1, 1);
    // clang-format off
    static const QStringList kSystem = {
        QStringLiteral("bin"),  QStringLiteral("boot"), QStringLiteral("dev"),
        QStringLiteral("etc"),  QStringLiteral("proc"), QStringLiteral("run"),
        QStringLiteral("sbin"), QStringLiteral("sys"),  QStringLiteral("usr"),
        QStringLiteral("var")};
    // clang-format on
    if (kSystem.contains(top) || top.startsWith(QLatin1String("lib")))
        return QStringLiteral("Kestrova cannot be installed into a system folder.");
    // Only the home folder itself is refused; folders inside it pass. The same holds for the
    // source folder below.
    if (SameFolder(resolved, QDir::homePath()))
        return QStringLiteral("Kestrova cannot be installed into the home folder itself.");
    if (SameFolder(resolved, sourceFolder))
        return QStringLiteral("Kestrova cannot be installed into the folder it is installed from.");
    return {};
}

int CountPresent(const QString& folder, const QStringList& names) {
    int count = 0;
    for (const QString& name : names) {
        struct stat st {};
        // lstat also counts a link that leads nowhere, which a test for an existing target would
        // miss.
        if (::lstat(QFile::encodeName(WithSlash(folder) + name).constData(), &st) == 0) ++count;
    }
    return count;
}

std::optional<InstallError> FindReadOnly(const QString& folder, const QStringList& names) {
    for (const QString& name : names) {
        const QString path = WithSlash(folder) + name;
        struct stat st {};
        // Links are passed over, because the copy replaces the link and leaves the file it leads
        // to alone.
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            kv::IsReadOnlyMode(st.st_mode))
            return InstallError{path + QStringLiteral(" is read-only"), kPathFileAccessError};
    }
    return std::nullopt;
}

bool CopyFileInto(const QString& sourcePath, const QString& folder, const QString& name,
                  InstallError* error) {
    // Written as the game writes its files: unnamed while copied where the file system
    // allows, otherwise under a name that the next copy of the file (or the game's
    // start-up in its folder) removes once its writer has ended. A link where the file
    // goes is replaced, never written through.
    try {
        const std::string source = QFile::encodeName(sourcePath).toStdString();
        struct stat st {};
        (void)kv::OpenRegularFile(source, O_RDONLY, &st);  // its mode; refused when no file
        // The mode is set on the copy before Commit puts it in place, so the file appears under
        // its name complete and with its permissions.
        kv::FileReplacement copy(QFile::encodeName(WithSlash(folder) + name).toStdString(),
                                 kv::LinkAtTarget::Replace);
        copy.CopyFrom(source);
        copy.SetMode(st.st_mode);
        copy.Commit();
        return true;
    } catch (const kv::RunTimeError& failure) {
        // Only kv::RunTimeError is turned into a result. Other exceptions pass through to the
        // caller.
        Set(error, {QString::fromStdString(failure.description()), failure.code()});
        return false;
    }
}

QString DesktopFolder() {
    const QString home = QDir::homePath();
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative or missing setting is ignored in favour of the default.
    if (!config.startsWith(QChar('/'))) config = home + QStringLiteral("/.config");
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&dirs);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (!line.startsWith(QLatin1String("XDG_DESKTOP_DIR="))) continue;
            // 16 is the length of "XDG_DESKTOP_DIR=". The first line with a usable value decides;
            // unquoted or relative values are skipped.
            QString value = line.mid(16);
            if (value.size() < 2 || !value.startsWith(QChar('"')) || !value.endsWith(QChar('"')))
                continue;
            value = value.mid(1, value.size() - 2);
            if (value == QLatin1String("$HOME") || value.startsWith(QLatin1String("$HOME/")))
                value = home + value.mid(5);
            else if (!value.startsWith(QChar('/')))
                continue;
            value = QDir::cleanPath(value);
            // A desktop set to the home folder itself means there is none.
            if (value == QDir::cleanPath(home)) return {};
            return value;
        }
    }
    return home + QStringLiteral("/Desktop");
}

QString ProgramsMenuFolder() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // As with the desktop folder, only an absolute setting counts. The result is a path, not a
    // promise that the folder exists.
    if (!data.startsWith(QChar('/'))) data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data) + QStringLiteral("/applications");
}

}  // namespace kvi
