#include "ui/show_message.h"

#include "logs/events_log.h"
#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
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
    if (modal == 0) return;
    g.MsgFormOpen = 0;
    g.InputText = reply.input1;
    g.InputText2 = reply.input2;
    g.InputAmount = CurrencyConversion(g.InputText);
    g.InputAmount2 = CurrencyConversion(g.InputText2);
    if (request.options & MsgFlags::PrinterList)
        g.InputAmount = Money::FromWhole(reply.printerPosition);
    if (reply.result == MsgAnswer::None) return;  // closed by a stop question
    g.MsgResult = static_cast<int>(reply.result);
    AfterMessageButton(request.options, reply.hideTicked);
}

}  // namespace kv
