// ShowMessage: shows the message box from the shared message variables of the game
// state (MsgText, MsgTitle, MsgHelpId, MsgOptions) and reads the answer back into
// MsgResult, InputText, InputText2, InputAmount and InputAmount2.
#pragma once

#include <functional>
#include <string>

namespace kv {

// The "Hide" check boxes of three notices (MsgFlags in ports/message_port.h has them
// all).
inline constexpr int kMsgHideActionsNotAllowed = 0x10000;
inline constexpr int kMsgHideBettingLimits = 0x20000;
inline constexpr int kMsgHideCharges = 0x40000;

// Modal: 1 waits for the answer, 0 shows a notice without waiting (UnloadMessageBox,
// message_box.h, takes it down). The input fields start with MsgPresetInput and
// MsgPresetInput2, which are used once. After a button: MsgResult, the inputs and
// their amounts, the "Hide" box's notice bits; a box closed by a stop question keeps
// the answer of that question in MsgResult.
void ShowMessage(int modal);

// Tests script the box here: with a seam installed, it answers in place of the message
// box port (ports().Message()), which the program fills with the game's own window.
struct MessageSeamRequest {
    std::string text, title;
    int helpId = 0, options = 0, modal = 0;
};
struct MessageSeamReply {
    int result = 1;  // 1 OK, 2 Cancel, 6 Yes, 7 No
    bool hideTicked = false;
    std::string inputText, inputText2;
};
using MessageSeam = std::function<MessageSeamReply(const MessageSeamRequest&)>;
void SetMessageSeam(MessageSeam seam);

}  // namespace kv
