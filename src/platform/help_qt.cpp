/*
 * Finds help pages on disk and hands them to the opener, falling back from a missing topic to the
 * contents page. An empty path stands for no page at all; Open reports it, like an opener that
 * fails, through the message port.
 */
#include "help_qt.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "ports/ports.h"

namespace kv {

QtHelpPort::QtHelpPort(QString programFolder, Opener opener, Title title)
    : helpFolder_(std::move(programFolder) + "help/"),
      opener_(std::move(opener)),
      title_(std::move(title)) {
    // Calling an empty std::function throws, so both get a default here.
    if (!opener_) opener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    if (!title_) title_ = [] { return std::string("Help"); };
}

QString QtHelpPort::PageFor(std::int32_t topicId) const {
    const QString topic = helpFolder_ + QString::number(topicId) + ".html";
    if (QFileInfo(topic).isFile()) return topic;
    const QString contents = helpFolder_ + "index.html";
    return QFileInfo(contents).isFile() ? contents : QString();
}

void QtHelpPort::ShowContents() {
    const QString contents = helpFolder_ + "index.html";
    Open(QFileInfo(contents).isFile() ? contents : QString());
}

void QtHelpPort::ShowTopic(std::int32_t topicId) { Open(PageFor(topicId)); }

void QtHelpPort::Open(const QString& page) {
    // The path is tested first, so the opener is not called without a page.
    if (!page.isEmpty() && opener_(QUrl::fromLocalFile(page))) return;
    MessageRequest request;
    request.text = page.isEmpty() ? "Help is not installed." : "The help page could not be opened.";
    request.title = title_();
    request.options = MsgFlags::OK | MsgFlags::IconInformation;
    ports().Message().Show(request);
}

}  // namespace kv
