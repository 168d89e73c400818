#include "ui/show_message.h"

#include "ports/ports.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "ui/message_box.h"

namespace kv {
namespace {

MessageSeam& Seam() {
    static MessageSeam seam;
    return seam;
}

}  // namespace

void SetMessageSeam(MessageSeam seam) { Seam() = std::move(seam); }

void ShowMessage(int modal) {
    GameState& g = gs();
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

    MessageReply reply;
    if (Seam()) {
        const MessageSeamReply r =
            Seam()({request.text, request.title, request.helpId, g.MsgOptions, modal});
        reply.result = static_cast<MsgAnswer>(r.result);
        reply.hideTicked = r.hideTicked;
        reply.input1 = r.inputText;
        reply.input2 = r.inputText2;
    } else {
        g.MsgFormOpen = -1;
        reply = ports().Message().Show(request);
    }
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
