#include "ui/show_message.h"

#include "logs/events_log.h"
#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "ui/message_box.h"

namespace kv {

void ShowMessage(const std::string& text, const std::string& title, int helpId, int options) {
    GameState& g = gs();
    g.MsgText = text;
    g.MsgTitle = title;
    g.MsgHelpId = helpId;
    g.MsgOptions = options;
    ShowMessage(1);
}

void ShowMessage(int modal) {
    GameState& g = gs();
    // The program waits for the user here: the events log on disk is brought up to date,
    // and the windows behind the box show the game as it stands.
    GuardedStep("sub ShowMessage", FlushEventsLog);
    GuardedStep("sub ShowMessage", [] { ports().Windows().ComposeAll(); });
    MessageRequest request;
    request.text = g.MsgText;
    request.title = g.MsgTitle;
    request.helpId = g.MsgHelpId;
    request.options = static_cast<std::uint32_t>(g.MsgOptions);
    request.presetInput1 = std::move(g.MsgPresetInput);
    request.presetInput2 = std::move(g.MsgPresetInput2);
    g.MsgPresetInput.clear();
    g.MsgPresetInput2.clear();
    request.modal = modal != 0;

    g.MsgFormOpen = -1;
    const MessageReply reply = ports().Message().Show(request);
    if (modal == 0) {
        // A notice is read back when its caller takes it down (UnloadMessageBox).
        NoticeReply() = reply;
        return;
    }
    if (reply.result != MsgAnswer::None) {
        g.MsgResult = static_cast<int>(reply.result);
        AfterMessageButton(request.options, reply.hideTicked);
    }
    // A box closed by a stop question keeps that question's answer in MsgResult and
    // leaves the Hide box alone; however it closed, its fields are read back.
    MessageBoxClosed(reply, request.options);
}

}  // namespace kv
