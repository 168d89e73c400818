/*
 * Shows message boxes from the Msg fields of the game state and carries the answers back into it.
 * A modal call waits, stores the button, acts on it through AfterMessageButton and reads the input
 * fields through MessageBoxClosed. A non-modal notice instead parks its reply in NoticeReply until
 * UnloadMessageBox takes it down. MessageBoxClicked handles a click during automatic play by
 * asking whether to stop. Links to the betting and rolling code run through the seams, which are
 * tested or called through CallHook.
 */
#include "state/show_message.h"

#include "ports/lang_text.h"
#include "ports/ports.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/events_log.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/reload_open_forms.h"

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

// Sets the start time 0.6 seconds before now, and does nothing while no setter is installed.
void ResetAutoBetTimer() {
    if (messageBoxSeams().SetAutoBetStartTime)
        messageBoxSeams().SetAutoBetStartTime(ports().Clock().SecondsSinceMidnight() - 0.6);
}

void StopScript() {
    GameState& g = gs();
    g.AutoBetsRunning = 0;
}

}  // namespace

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
    // Presets serve one box only. A moved-from string has no guaranteed content, so both are
    // cleared explicitly to keep the next box from starting with old input.
    g.MsgPresetInput.clear();
    g.MsgPresetInput2.clear();
    request.modal = modal != 0;

    // Set before Show, so code running while the box is up sees it as open. A notice leaves it set
    // after this function returns, and UnloadMessageBox relies on that.
    g.MsgFormOpen = -1;
    const MessageReply reply = ports().Message().Show(request);
    if (modal == 0) {
        // A notice is read back when its caller takes it down (UnloadMessageBox).
        NoticeReply() = reply;
        return;
    }
    if (reply.result != MsgAnswer::None) {
        // Must come before AfterMessageButton, which reads the answer from MsgResult and not from
        // a parameter.
        g.MsgResult = static_cast<int>(reply.result);
        AfterMessageButton(request.options, reply.hideTicked);
    }
    // A box closed by a stop question keeps that question's answer in MsgResult and
    // leaves the Hide box alone; however it closed, its fields are read back.
    MessageBoxClosed(reply, request.options);
}

// Limits and auto-bet options together give 0x2 + 0x10 = 0x12 under Hyper-Drive, but 0x2 + 0x8 =
// 0xA otherwise, so hiding auto-bet notices in one mode leaves them on in the other.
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
    // One instance for the whole program, built at the first call; installing a function here
    // changes it for all callers.
    static MessageBoxSeams seams;
    return seams;
}

void AfterMessageButton(std::uint32_t options, bool hideTicked) {
    GameState& g = gs();
    // The title tells which question was answered: Yes counts as stopping the script only in the
    // box titled with kAutoBetActive, and only while a script still runs.
    if (g.MsgResult == static_cast<int>(MsgAnswer::Yes) && g.MsgTitle == kAutoBetActive &&
        g.AutoBetsRunning) {
        StopScript();
        if (g.HyperDriveActive)
            CallHook(messageBoxSeams().SetStopReason, std::string("Auto-betting interrupted."));
        if (g.AutoRollActive) CallHook(messageBoxSeams().StopContinuousRolling);
    }
    if (hideTicked) {
        // Only the chosen bits are cleared: flags 0x1F with 0x12 hidden leave 0x0D.
        g.NotifyFlags &= ~HiddenNoticeBits(options, g.HyperDriveActive != 0);
        ReloadOpenForms();
    }
    ResetAutoBetTimer();
}

// Asks about one activity at most, in the order Hyper-Drive, Auto-Roll, script. A box that already
// carries the question's own title returns false, so the question is not put on top of itself. The
// result is true only for a title starting with "Auto-Bet (".
bool MessageBoxClicked(const std::string& title) {
    GameState& g = gs();
    MessagePort& port = ports().Message();
    auto ask = [&](const std::string& text, const std::string& questionTitle) {
        const MsgAnswer answer = port.AskYesNo(text, questionTitle);
        // Yes and No are both stored, replacing any earlier answer.
        g.MsgResult = static_cast<int>(answer);
        return answer == MsgAnswer::Yes;
    };
    if (g.HyperDriveActive) {
        const std::string hyperTitle = Text(114);
        if (title == hyperTitle) return false;
        if (ask("Do you want to stop Hyper-Drive?", hyperTitle))
            CallHook(messageBoxSeams().StopContinuousRolling);
    } else if (g.AutoRollActive) {
        if (title == kAutoRollActive) return false;
        if (ask("Do you want to stop Auto-Rolling?", kAutoRollActive))
            CallHook(messageBoxSeams().StopContinuousRolling);
    } else if (g.AutoBetsRunning && title != kAutoBetActive) {
        std::int32_t seat = messageBoxSeams().AutoBettor ? messageBoxSeams().AutoBettor() : 0;
        // An index outside the seats falls back to 0 before it is used to look up a name.
        if (seat < 0 || seat >= kSeats) seat = 0;
        const std::string text = g.PlayerNames(seat) + "'s script processing.\r\r" + Text(145);
        // No ends the matter here, whereas after the two questions above the title test at the end
        // still decides.
        if (!ask(text, kAutoBetActive)) return false;
        StopScript();
        if (g.AutoRollActive) CallHook(messageBoxSeams().StopContinuousRolling);
    } else {
        return false;
    }
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return title.rfind("Auto-Bet (", 0) == 0;
}

bool ConfirmPrint() {
    GameState& g = gs();
    g.MsgText = Text(142);
    g.MsgTitle = Text(143);
    // No is the default button, so a careless Enter does not print. The PrinterList flag also
    // makes MessageBoxClosed put the chosen printer's position into InputAmount.
    g.MsgOptions = MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion | MsgFlags::DefaultNo |
                   MsgFlags::PrinterList | MsgFlags::Centred;
    ShowMessage(1);
    return g.MsgResult == static_cast<int>(MsgAnswer::Yes);
}

// Gives out a reference to one shared reply, so a second notice overwrites the reply of the first.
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
    // Comes after the text conversion on purpose, since it replaces the amount taken from the
    // first input.
    if (options & MsgFlags::PrinterList) g.InputAmount = Money::FromWhole(reply.printerPosition);
    ResetAutoBetTimer();
    g.MsgFormOpen = 0;
}

void UnloadMessageBox() {
    // Remembered before the notice is closed. Without this test, a call with no box open would
    // overwrite the last input texts and amounts with those of an empty reply.
    const bool open = gs().MsgFormOpen != 0;
    ports().Message().CloseNotice();
    if (open) {
        MessageBoxClosed(NoticeReply(), 0);
        // Emptied after use, so this reply cannot be read back for a later notice.
        NoticeReply() = MessageReply{};
    }
    gs().MsgFormOpen = 0;
}

}  // namespace kv
