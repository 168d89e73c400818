#include "ui/show_message.h"

#include "ports/ports.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"

namespace kv {

void ShowMessage(int modal) {
    GameState& g = gs();
    MessageRequest request;
    request.text = g.MsgText;
    request.title = g.MsgTitle;
    request.helpId = g.MsgHelpId;
    request.options = static_cast<std::uint32_t>(g.MsgOptions);
    request.modal = modal != 0;
    const MessageReply reply = ports().Message().Show(request);
    if (reply.hideTicked) {
        if (request.options & MsgFlags::HideActionsNotAllowed) g.NotifyFlags &= ~1;
        if (request.options & MsgFlags::HideLimitsReached) g.NotifyFlags &= ~2;
        if (request.options & MsgFlags::HideChargesAndChange) g.NotifyFlags &= ~4;
    }
    if (modal == 0) return;
    g.MsgResult = static_cast<std::int32_t>(reply.result);
    g.InputText = reply.input1;
    g.InputText2 = reply.input2;
    g.InputAmount = CurrencyConversion(g.InputText);
    g.InputAmount2 = CurrencyConversion(g.InputText2);
}

}  // namespace kv
