#include "ui/show_message.h"

#include "runtime/text_convert.h"
#include "state/game_state.h"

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
    MessageSeamRequest request{g.MsgText, g.MsgTitle, g.MsgHelpId, g.MsgOptions, modal};
    MessageSeamReply reply;
    if (Seam()) reply = Seam()(request);
    if (reply.hideTicked) {
        if (g.MsgOptions & kMsgHideActionsNotAllowed) g.NotifyFlags &= ~1;
        if (g.MsgOptions & kMsgHideBettingLimits) g.NotifyFlags &= ~2;
        if (g.MsgOptions & kMsgHideCharges) g.NotifyFlags &= ~4;
    }
    if (modal == 0) return;
    g.MsgResult = reply.result;
    g.InputText = reply.inputText;
    g.InputText2 = reply.inputText2;
    g.InputAmount = CurrencyConversion(g.InputText);
    g.InputAmount2 = CurrencyConversion(g.InputText2);
}

}  // namespace kv
