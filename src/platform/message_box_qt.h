// The message box port on Qt's standard message box.
//
// This is a stand-in: the game's own message box window takes its place once it
// exists. It honours the request's buttons, icon, default button, input fields with
// their numeric filter, the "Hide" check box, the printer list and notices.
#pragma once

#include <QPointer>

#include "ports/message_port.h"

class QMessageBox;
class QWidget;

namespace kv {

class QtMessagePort : public MessagePort {
public:
    ~QtMessagePort() override;

    MessageReply Show(const MessageRequest& request) override;
    void CloseNotice() override;
    bool NoticeOpen() const override { return !notice_.isNull(); }
    MsgAnswer AskYesNo(const std::string& text, const std::string& title) override;

private:
    QPointer<QMessageBox> notice_;
};

// A message text with its carriage returns as line breaks.
QString MessageText(const std::string& text);
// The pattern a numeric input field accepts: digits, a point when decimals are
// allowed (at most that many after it) and a leading minus when allowed.
QString NumericInputPattern(std::uint32_t options);

}  // namespace kv
