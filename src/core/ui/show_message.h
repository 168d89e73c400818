// ShowMessage: shows the message box from the shared message variables of the game
// state (MsgText, MsgTitle, MsgHelpId, MsgOptions) through the message box port and
// reads the answer back into MsgResult, InputText, InputText2, InputAmount and
// InputAmount2. A ticked Hide box switches its notice off in NotifyFlags.
#pragma once

namespace kv {

// Modal: 1 waits for the answer, 0 shows a notice without waiting.
void ShowMessage(int modal);

}  // namespace kv
