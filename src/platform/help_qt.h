// Help pages: help/<topic id>.html in the program folder, opened in the desktop's
// browser. Without them the user is told that help is not installed.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <string>

#include "ports/help_port.h"

namespace kv {

class QtHelpPort : public HelpPort {
public:
    using Opener = std::function<bool(const QUrl&)>;
    using Title = std::function<std::string()>;
    // programFolder ends with "/"; the opener defaults to the desktop's. `title` gives the
    // title of the messages about help in the program's language ("Help" without it).
    explicit QtHelpPort(QString programFolder, Opener opener = {}, Title title = {});

    void ShowContents() override;
    void ShowTopic(std::int32_t topicId) override;

    // The page of a topic, or of the contents (index.html) when the topic has none;
    // empty when help is not installed.
    QString PageFor(std::int32_t topicId) const;

private:
    void Open(const QString& page);

    QString helpFolder_;
    Opener opener_;
    Title title_;
};

}  // namespace kv
