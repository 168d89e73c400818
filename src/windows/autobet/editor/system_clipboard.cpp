/*
 * Moves the script editor's text to and from Qt's system clipboard as UTF-8, and hands Rich Text
 * over as raw bytes.
 */
#include "autobet/editor/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kv {
namespace {

constexpr const char* kRtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

}  // namespace

std::string SystemClipboard::PlainText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

std::string SystemClipboard::RichText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) return {};
    // Tried in table order: the first type present wins, and with none of them the result is
    // empty.
    for (const char* type : kRtfTypes)
        if (data->hasFormat(type)) return data->data(type).toStdString();
    return {};
}

void SystemClipboard::SetPlainText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace kv
