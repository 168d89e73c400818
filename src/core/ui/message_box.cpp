#include "ui/message_box.h"

#include <algorithm>
#include <cmath>

#include "ports/ports.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/lang_text.h"
#include "ui/show_message.h"

namespace kv {

namespace {

// The "Hide" bits and the notices they switch off (the auto-bet bit is worked out
// apart, by Hyper-Drive).
constexpr std::int32_t kNoticeActionsNotAllowed = 0x1;
constexpr std::int32_t kNoticeLimitsReached = 0x2;
constexpr std::int32_t kNoticeCharges = 0x4;
constexpr std::int32_t kNoticeAutoBetNormal = 0x8;
constexpr std::int32_t kNoticeAutoBetHyperDrive = 0x10;

const char* const kAutoBetActive = "Auto-Bet Active";
const char* const kAutoRollActive = "Auto-Roll Active";

std::string Text(std::int32_t number) { return LangText(gs().Language, number, {}); }

}  // namespace

MessageBoxCaptions MessageBoxCaptionsFor(LanguageId language) {
    static const MessageBoxCaptions kCaptions[kLanguageCount] = {
        {{"&OK", "&Yes", "&No", "&Cancel", "&Help"}, "Hide"},
        {{"&OK", "&Sí", "&No", "&Cancelar", "&Ayuda"}, "Ocultar"},
        {{"&OK", "&Ja", "&Nein", "&Abbrechen", "&Hilfe"}, "Ausblenden"},
        {{"&OK", "&Oui", "&Pas", "&Annuler", "&Aide"}, "Cacher"},
        {{"&Tamam", "&Evet", "&No", "&Iptal", "&Yardim"}, "Gizle"},
        {{"&OK", "&Sì", "&No", "&Annulla", "&Aiuto"}, "Nascondi"},
    };
    return kCaptions[IsLanguageId(language) ? language : kEnglish];
}

std::string HelpWord(LanguageId language) {
    std::string word = MessageBoxCaptionsFor(language).buttons[4];
    std::erase(word, '&');
    return word;
}

std::uint32_t MessageButtonFlag(int index) {
    static constexpr std::uint32_t kFlags[5] = {MsgFlags::OK, MsgFlags::Yes, MsgFlags::No,
                                                MsgFlags::Cancel, MsgFlags::Help};
    return index >= 0 && index < 5 ? kFlags[index] : 0;
}

MessageLayout LayoutMessageBox(std::uint32_t options, const MessageMeasures& m) {
    MessageLayout l;
    const double tx = m.twipsPerPixelX, ty = m.twipsPerPixelY;
    for (int i = 0; i < 5; ++i) {
        l.buttonShown[i] = (options & MessageButtonFlag(i)) != 0;
        if (l.buttonShown[i]) ++l.buttonCount;
    }
    const int n = l.buttonCount;
    l.centred = (options & MsgFlags::Centred) != 0;
    l.label = {64, 16, m.labelWidth, m.labelHeight};
    l.label.width = std::max(l.label.width, (m.buttonWidth + 7) * n);
    l.label.width = std::max(l.label.width, m.fieldWidth);
    l.printerList = (options & MsgFlags::PrinterList) != 0;
    if (l.printerList) l.label.width = std::max(l.label.width, m.listWidth);
    if (m.xWidth > 0 && l.label.width > 35 * m.xWidth) {
        l.label.width = 35 * m.xWidth;
        l.wrap = true;
        if (m.wrappedHeight) l.label.height = m.wrappedHeight(l.label.width);
    }
    double W = l.label.width * tx + 1300;

    l.icon = IconOf(options);
    if (l.icon == MsgIcon::Alert) {
        l.iconRect = {0, 16, m.alertWidth, m.alertHeight};
        W += (m.alertWidth + 15) * tx;
    } else if (l.icon != MsgIcon::None) {
        l.iconRect = {0, 16, 40, 40};
        W += (40 + 15) * tx;
    }

    // The printer list stands above the text, which moves down under it.
    if (l.printerList) {
        l.list = {0, 20, m.listWidth, m.listHeight};
        l.label.top = l.list.top + l.list.height + 20;
    }

    // Input fields under the text: two centred at one and two thirds of the width, or one
    // in the middle.
    l.fieldCount = InputFieldCount(options);
    int inputHeight = 0;
    const int fieldTop = l.label.top + l.label.height + 10;
    if (l.fieldCount == 2) {
        W = std::max(W, (m.fieldWidth * 2.0 + 4) * tx);
        inputHeight = m.fieldHeight;
        l.fields[0] = {static_cast<int>(std::nearbyint(W / (3 * tx) - m.fieldWidth / 2.0)),
                       fieldTop, m.fieldWidth, m.fieldHeight};
        l.fields[1] = {static_cast<int>(std::nearbyint(2 * W / (3 * tx) - m.fieldWidth / 2.0)),
                       fieldTop, m.fieldWidth, m.fieldHeight};
    } else if (l.fieldCount == 1) {
        W = std::max(W, m.fieldWidth * tx);
        inputHeight = m.fieldHeight;
        l.fields[0] = {static_cast<int>(std::nearbyint(W / (2 * tx) - m.fieldWidth / 2.0)),
                       fieldTop, m.fieldWidth, m.fieldHeight};
    }

    l.innerWidth = static_cast<int>(std::nearbyint((W - m.frameWidthTwips) / tx));
    l.iconRect.left = l.innerWidth - l.iconRect.width - 15;
    if (l.printerList)
        l.list.left = static_cast<int>(std::nearbyint(W / (2 * tx) - m.listWidth / 2.0));

    // The row of buttons, centred on the outer width, 7 pixels apart.
    long long start = static_cast<long long>(std::nearbyint(W)) / static_cast<long long>(2 * tx) -
                      static_cast<long long>(std::nearbyint((m.buttonWidth + 7.0) * n)) / 2;
    const int buttonTop = l.label.top + l.label.height + inputHeight + 25;
    for (int i = 0; i < 5; ++i) {
        l.buttons[i] = {0, buttonTop, m.buttonWidth, m.buttonHeight};
        if (l.buttonShown[i]) {
            l.buttons[i].left = static_cast<int>(start + 4);
            start += m.buttonWidth + 7;
        }
    }
    l.hideShown = (options & MsgFlags::HideMask) != 0;
    l.hide = {16, buttonTop + m.buttonHeight - 14, 0, 0};

    double H = n > 0 ? (buttonTop + m.buttonHeight + 15) * ty
                     : (l.label.top + l.label.height + inputHeight + 15) * ty;
    H += m.frameHeightTwips;
    l.width = W;
    l.height = H;
    l.innerHeight = static_cast<int>(std::nearbyint((H - m.frameHeightTwips) / ty));
    return l;
}

MessageFocus MessageFocusOf(std::uint32_t options) {
    MessageFocus f;
    const std::uint32_t code = options & MsgFlags::DefaultMask;
    if (code == MsgFlags::DefaultOK && !(options & MsgFlags::OK)) return f;
    static constexpr std::uint32_t kCodes[5] = {MsgFlags::DefaultOK, MsgFlags::DefaultYes,
                                                MsgFlags::DefaultNo, MsgFlags::DefaultCancel,
                                                MsgFlags::DefaultHelp};
    for (int i = 0; i < 5; ++i) {
        if (kCodes[i] == code && (options & MessageButtonFlag(i))) f.defaultButton = i;
    }
    f.focusField = InputFieldCount(options) > 0;
    return f;
}

MsgAnswer MessageButtonAnswer(int index) { return AnswerOfButton(MessageButtonFlag(index)); }

bool UseBlueDice(std::int32_t background) {
    const int red = background & 0xFF, green = (background >> 8) & 0xFF;
    return red - green >= 100 && red >= 100;
}

std::int32_t HiddenNoticeBits(std::uint32_t options, bool hyperDrive) {
    std::int32_t bits = 0;
    if (options & MsgFlags::HideActionsNotAllowed) bits |= kNoticeActionsNotAllowed;
    if (options & MsgFlags::HideLimitsReached) bits |= kNoticeLimitsReached;
    if (options & MsgFlags::HideChargesAndChange) bits |= kNoticeCharges;
    if (options & MsgFlags::HideAutoBetMessages)
        bits |= hyperDrive ? kNoticeAutoBetHyperDrive : kNoticeAutoBetNormal;
    return bits;
}

MessageBoxSeams& messageBoxSeams() {
    static MessageBoxSeams seams;
    return seams;
}

namespace {

void ResetAutoBetTimer() {
    if (messageBoxSeams().SetAutoBetStartTime)
        messageBoxSeams().SetAutoBetStartTime(ports().Clock().SecondsSinceMidnight() - 0.6);
}

void StopScript() {
    GameState& g = gs();
    g.AutoBetsRunning = 0;
}

}  // namespace

void AfterMessageButton(std::uint32_t options, bool hideTicked) {
    GameState& g = gs();
    if (g.MsgResult == static_cast<int>(MsgAnswer::Yes) && g.MsgTitle == kAutoBetActive &&
        g.AutoBetsRunning) {
        StopScript();
        if (g.HyperDriveActive)
            CallHook(messageBoxSeams().SetStopReason, std::string("Auto-betting interrupted."));
        if (g.AutoRollActive) CallHook(messageBoxSeams().ToggleAutoRoll);
    }
    if (hideTicked) {
        g.NotifyFlags &= ~HiddenNoticeBits(options, g.HyperDriveActive != 0);
        CallHook(hooks().ReloadOpenForms);
    }
    ResetAutoBetTimer();
}

bool MessageBoxClicked(const std::string& title) {
    GameState& g = gs();
    MessagePort& port = ports().Message();
    auto ask = [&](const std::string& text, const std::string& questionTitle) {
        const MsgAnswer answer = port.AskYesNo(text, questionTitle);
        g.MsgResult = static_cast<int>(answer);
        return answer == MsgAnswer::Yes;
    };
    if (g.HyperDriveActive) {
        const std::string hyperTitle = Text(114);
        if (title == hyperTitle) return false;
        if (ask("Do you want to stop Hyper-Drive?", hyperTitle))
            CallHook(messageBoxSeams().ToggleAutoRoll);
    } else if (g.AutoRollActive) {
        if (title == kAutoRollActive) return false;
        if (ask("Do you want to stop Auto-Rolling?", kAutoRollActive))
            CallHook(messageBoxSeams().ToggleAutoRoll);
    } else if (g.AutoBetsRunning && title != kAutoBetActive) {
        std::int32_t seat = messageBoxSeams().AutoBettor ? messageBoxSeams().AutoBettor() : 0;
        if (seat < 0 || seat >= kSeats) seat = 0;
        const std::string text = g.PlayerNames(seat) + "'s script processing.\r\r" + Text(145);
        if (!ask(text, kAutoBetActive)) return false;
        StopScript();
        if (g.AutoRollActive) CallHook(messageBoxSeams().ToggleAutoRoll);
    } else {
        return false;
    }
    return title.rfind("Auto-Bet (", 0) == 0;
}

bool ConfirmPrint() {
    GameState& g = gs();
    g.MsgText = Text(142);
    g.MsgTitle = Text(143);
    g.MsgOptions = 0x6002406;
    ShowMessage(1);
    return g.MsgResult == static_cast<int>(MsgAnswer::Yes);
}

MessageReply& NoticeReply() {
    static MessageReply reply;
    return reply;
}

void MessageBoxClosed(const MessageReply& reply, std::uint32_t options) {
    GameState& g = gs();
    g.InputText = reply.input1;
    g.InputText2 = reply.input2;
    g.InputAmount = CurrencyConversion(g.InputText);
    g.InputAmount2 = CurrencyConversion(g.InputText2);
    if (options & MsgFlags::PrinterList) g.InputAmount = Money::FromWhole(reply.printerPosition);
    ResetAutoBetTimer();
    g.MsgFormOpen = 0;
}

void UnloadMessageBox() {
    const bool open = gs().MsgFormOpen != 0;
    ports().Message().CloseNotice();
    if (open) {
        MessageBoxClosed(NoticeReply(), 0);
        NoticeReply() = MessageReply{};
    }
    gs().MsgFormOpen = 0;
}

}  // namespace kv
