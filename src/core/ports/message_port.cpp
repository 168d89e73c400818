/*
 * Turns the option word of a message box into the number of input fields, the icon, the default
 * button and an answer. The base port builds on the same decoding: a modal Show goes through
 * HeadlessAnswer, DefaultAnswerOf, DefaultButtonOf and AnswerOfButton, so a program without a user
 * interface gets its reply at once. Nothing here keeps state between calls.
 */
#include "ports/message_port.h"

namespace kv {

int InputFieldCount(std::uint32_t options) {
    // Two fields are tested first because 0xC0 contains the 0x40 of OneInput; in the other order
    // 0xC0 would give 1.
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

std::uint32_t DefaultButtonOf(std::uint32_t options) {
    struct Choice {
        std::uint32_t code;
        std::uint32_t button;
    };
    // clang-format off
    static constexpr Choice kChoices[] = {
        {MsgFlags::DefaultOK, MsgFlags::OK},     {MsgFlags::DefaultYes, MsgFlags::Yes},
        {MsgFlags::DefaultNo, MsgFlags::No},     {MsgFlags::DefaultCancel, MsgFlags::Cancel},
        {MsgFlags::DefaultHelp, MsgFlags::Help},
    };
    // clang-format on
    const std::uint32_t code = options & MsgFlags::DefaultMask;
    for (const Choice& c : kChoices) {
        // Code 0 means OK, so a word with no default bits has a default only when OK is shown: 0x6
        // (Yes and No) gives 0, while 0x2006 gives 0x4, the No button.
        if (c.code == code) return (options & c.button) ? c.button : 0;
    }
    return 0;
}

MsgAnswer AnswerOfButton(std::uint32_t button) {
    switch (button) {
        case MsgFlags::OK:
            return MsgAnswer::OK;
        case MsgFlags::Yes:
            return MsgAnswer::Yes;
        case MsgFlags::No:
            return MsgAnswer::No;
        case MsgFlags::Cancel:
            return MsgAnswer::Cancel;
        case MsgFlags::Help:
            return MsgAnswer::OK;  // Help answers OK
        default:
            return MsgAnswer::None;
    }
}

MsgAnswer DefaultAnswerOf(std::uint32_t options) {
    return AnswerOfButton(DefaultButtonOf(options));
}

MsgAnswer HeadlessAnswer(std::uint32_t options) {
    const MsgAnswer byDefault = DefaultAnswerOf(options);
    if (byDefault != MsgAnswer::None) return byDefault;
    // Without a usable default the declining answers come first: 0x6 gives No.
    if (options & MsgFlags::Cancel) return MsgAnswer::Cancel;
    if (options & MsgFlags::No) return MsgAnswer::No;
    return MsgAnswer::OK;
}

MessageReply MessagePort::Show(const MessageRequest& request) {
    MessageReply reply;
    reply.input1 = request.presetInput1;
    reply.input2 = request.presetInput2;
    // A notice keeps the result None, as it returns before any button is pressed.
    if (request.modal) reply.result = HeadlessAnswer(request.options);
    return reply;
}

MsgAnswer MessagePort::AskYesNo(const std::string&, const std::string&) { return MsgAnswer::No; }

}  // namespace kv
