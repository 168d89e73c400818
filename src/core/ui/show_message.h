// ShowMessage: shows the message box from the shared message variables of the game
// state (MsgText, MsgTitle, MsgHelpId, MsgOptions) through the message box port and
// reads the answer back into MsgResult, InputText, InputText2, InputAmount and
// InputAmount2. A ticked Hide box switches its notice off in NotifyFlags.
#pragma once

#include <string>

namespace kv {

// Modal: 1 waits for the answer, 0 shows a notice without waiting (UnloadMessageBox,
// message_box.h, takes it down). The input fields start with MsgPresetInput and
// MsgPresetInput2, which are used once. After a button: MsgResult, the inputs and
// their amounts, the "Hide" box's notice bits; a box closed by a stop question keeps
// the answer of that question in MsgResult.
void ShowMessage(int modal);

// Sets the message variables and shows the box, waiting for the answer (MsgResult).
void ShowMessage(const std::string& text, const std::string& title, int helpId, int options);

}  // namespace kv
