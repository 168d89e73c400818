/*
 * Registers a font file with Qt for this application, succeeding only if it yields a family.
 */
#include "fonts_qt.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace kv {

bool QtFontPort::LoadPrivateFont(const std::string& path) {
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    return id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty();
}

}  // namespace kv
