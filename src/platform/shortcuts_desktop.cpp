#include "shortcuts_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kv {

namespace {

bool HasControl(const QString& s) {
    for (QChar c : s) {
        if (c.category() == QChar::Other_Control) return true;
    }
    return false;
}

// A value of string type: backslash and the line-breaking characters escaped, a
// leading blank kept as \s, other control characters dropped.
QString EscapeValue(const QString& value) {
    QString out;
    out.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == ' ' && out.isEmpty()) {
            out += "\\s";
        } else if (c.category() != QChar::Other_Control) {
            out += c;
        }
    }
    return out;
}

// One argument of the Exec key: in double quotes with ", `, $ and \ escaped, and %
// doubled so that it is not read as a field code.
QString QuoteExecArgument(const QString& arg) {
    QString out = "\"";
    for (QChar c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    out += '"';
    return out;
}

QString Line(const char* key, const QString& value) {
    return QString::fromLatin1(key) + '=' + EscapeValue(value) + '\n';
}

}  // namespace

std::optional<QString> DesktopEntryText(const ShortcutInfo& shortcut) {
    const QString target = QString::fromStdString(shortcut.target);
    const QString arguments = QString::fromStdString(shortcut.arguments);
    if (target.isEmpty() || HasControl(target) || HasControl(arguments)) return std::nullopt;
    QString exec = QuoteExecArgument(target);
    if (!arguments.isEmpty()) exec += ' ' + QuoteExecArgument(arguments);

    QString text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Version=1.0\n";
    text += Line("Name", QString::fromStdString(shortcut.name));
    if (!shortcut.comment.empty())
        text += Line("Comment", QString::fromStdString(shortcut.comment));
    // The Exec value is a string too: its quoting backslashes are escaped once more.
    text += Line("Exec", exec);
    if (!shortcut.workingFolder.empty())
        text += Line("Path", QString::fromStdString(shortcut.workingFolder));
    if (!shortcut.icon.empty()) text += Line("Icon", QString::fromStdString(shortcut.icon));
    text += "Terminal=false\n";
    return text;
}

QString DesktopEntryFileName(const QString& name) {
    QString safe;
    for (QChar c : name) {
        const bool bad = c == '/' || c == '\\' || c.category() == QChar::Other_Control ||
                         c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
                         c == '|';
        safe += bad ? QChar('_') : c;
    }
    safe = safe.trimmed();
    while (safe.startsWith('.')) safe.remove(0, 1);  // no hidden files, no ".."
    safe = safe.left(100);
    if (safe.isEmpty()) safe = "shortcut";
    return safe + ".desktop";
}

bool DesktopShortcutPort::CreateShortcut(const ShortcutInfo& shortcut) {
    const std::optional<QString> text = DesktopEntryText(shortcut);
    const QString folder = QString::fromStdString(shortcut.folder);
    if (!text || folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    const QString path =
        QDir(folder).filePath(DesktopEntryFileName(QString::fromStdString(shortcut.name)));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text->toUtf8());
    if (!file.commit()) return false;
    // Desktops start only entries that may be executed.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return true;
}

}  // namespace kv
