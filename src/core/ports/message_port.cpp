#include "ports/message_port.h"

namespace kv {

int InputFieldCount(std::uint32_t options) {
    if (HasFlag(options, MsgFlags::TwoInputs)) return 2;
    if (HasFlag(options, MsgFlags::OneInput)) return 1;
    return 0;
}

MsgIcon IconOf(std::uint32_t options) {
    if (options & MsgFlags::IconInformation) return MsgIcon::Information;
    if (options & MsgFlags::IconStop) return MsgIcon::Stop;
    if (options & MsgFlags::IconQuestion) return MsgIcon::Question;
    if (options & MsgFlags::IconAlert) return MsgIcon::Alert;
    return MsgIcon::None;
}

MsgAnswer DefaultAnswerOf(std::uint32_t options) {
    struct Choice {
        std::uint32_t code;
        std::uint32_t button;
        MsgAnswer answer;
    };
    static constexpr Choice kChoices[] = {
        {MsgFlags::DefaultOK, MsgFlags::OK, MsgAnswer::OK},
        {MsgFlags::DefaultYes, MsgFlags::Yes, MsgAnswer::Yes},
        {MsgFlags::DefaultNo, MsgFlags::No, MsgAnswer::No},
        {MsgFlags::DefaultCancel, MsgFlags::Cancel, MsgAnswer::Cancel},
        {MsgFlags::DefaultHelp, MsgFlags::Help, MsgAnswer::OK},  // Help answers OK
    };
    const std::uint32_t code = options & MsgFlags::DefaultMask;
    for (const Choice& c : kChoices) {
        if (c.code == code) return (options & c.button) ? c.answer : MsgAnswer::None;
    }
    return MsgAnswer::None;
}

MsgAnswer HeadlessAnswer(std::uint32_t options) {
    const MsgAnswer byDefault = DefaultAnswerOf(options);
    if (byDefault != MsgAnswer::None) return byDefault;
    if (options & MsgFlags::Cancel) return MsgAnswer::Cancel;
    if (options & MsgFlags::No) return MsgAnswer::No;
    return MsgAnswer::OK;
}

MessageReply MessagePort::Show(const MessageRequest& request) {
    MessageReply reply;
    reply.input1 = request.presetInput1;
    reply.input2 = request.presetInput2;
    if (request.modal) reply.result = HeadlessAnswer(request.options);
    return reply;
}

MsgAnswer MessagePort::AskYesNo(const std::string&, const std::string&) { return MsgAnswer::No; }

}  // namespace kv
