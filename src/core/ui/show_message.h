// ShowMessage: shows the message box from the shared message variables of the game
// state (MsgText, MsgTitle, MsgHelpId, MsgOptions) and reads the answer back into
// MsgResult, InputText, InputText2, InputAmount and InputAmount2.
#pragma once

#include <functional>
#include <string>

namespace kv {

// Flags of MsgOptions that ShowMessage itself acts on: the Hide check boxes of the
// three notices.
inline constexpr int kMsgHideActionsNotAllowed = 0x10000;
inline constexpr int kMsgHideBettingLimits = 0x20000;
inline constexpr int kMsgHideCharges = 0x40000;

// Modal: 1 waits for the answer, 0 shows a notice without waiting.
void ShowMessage(int modal);

// ---- SEAM (removed when the message box port is merged): what the box is asked and
// what it answers. Tests install a recorder; without one every box answers OK.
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
