/*
 * Asks the user whether running Auto-Roll, Hyper-Drive or auto-bet scripts should stop, and
 * handles the settings and button captions that go with them. Each question leaves its answer in
 * the shared MsgResult, which must be read before another box overwrites it. A throttle of 12
 * means Auto-Roll and anything lower Hyper-Drive; ChangeRollThrottle moves between the two while
 * rolling goes on and keeps the open windows in step.
 */
#include "roll/stop_questions.h"

#include <algorithm>

#include "ports/lang_text.h"
#include "ports/ports.h"
#include "roll/auto_roll.h"
#include "roll/roll_services.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {
namespace {

constexpr int kStartHyperDriveText = 112, kStopHyperDriveText = 113, kHyperDriveActiveText = 114,
              kStartAutoRollText = 115, kStopAutoRollText = 116, kAutoRollActiveText = 117,
              kAskStopHyperDriveText = 118, kAskStopAutoRollText = 119, kAskStopAutoBetText = 145,
              kDelayBoxText = 155;
constexpr int kQuestionOptions = MsgFlags::Yes | MsgFlags::No | MsgFlags::IconQuestion |
                                 MsgFlags::DefaultNo;  // Yes, No, question icon, No the default
constexpr int kCancel = 2, kYes = 6;

std::string Text(int number) {
    return LangText(static_cast<LanguageId>(gs().Language), number, {});
}

// One stop question: the platform's plain box while the game's own box is on the screen,
// else the game's box. Yes stops continuous rolling.
void AskStopContinuous(int textNumber, int titleNumber) {
    GameState& g = gs();
    const std::string text = Text(textNumber);
    const std::string title = Text(titleNumber);
    // The installed hook decides if there is one; otherwise the message port is asked.
    const bool ownBoxOpen = MessageBoxOpen() ? MessageBoxOpen()() : ports().Message().NoticeOpen();
    if (ownBoxOpen) {
        // The plain box returns its answer directly, so it is stored in MsgResult, where callers
        // look for it after either kind of box. Anything but Yes becomes 7.
        g.MsgResult = ports().Message().AskYesNo(text, title) == MsgAnswer::Yes ? kYes : 7;
    } else {
        ShowMessage(text, title, 540, kQuestionOptions);
    }
    if (g.MsgResult == kYes) StopContinuousRolling();
}

void ForEachControls(const char* name, const std::function<void(ContinuousRollControls&)>& fn) {
    ports().Windows().ForEachOf<ContinuousRollControls>(name, fn);
}

}  // namespace

std::function<bool()>& MessageBoxOpen() {
    static std::function<bool()> open;
    return open;
}

void AskStopAutoBet() {
    GameState& g = gs();
    // An index outside 0 to 8 falls back to 0, so the name lookup stays in range.
    const int bettor = g.AutoBettor >= 0 && g.AutoBettor <= 8 ? g.AutoBettor : 0;
    ShowMessage(g.PlayerNames(bettor) + "'s script processing.\r\r" + Text(kAskStopAutoBetText),
                "Auto-Bet Active", 640, kQuestionOptions);
    if (g.MsgResult != kYes) return;
    // Only Yes gets this far; any other answer leaves both the scripts and the rolling as they
    // were.
    g.AutoBetsRunning = 0;
    StopContinuousRolling();
}

// Leaves StopReason set, so the same reason can be shown again until something clears it.
void ShowStopReason() {
    GameState& g = gs();
    if (g.StopReason.empty()) return;
    ShowMessage(g.StopReason, "Hyper-Drive Stopped", 540, MsgFlags::OK | MsgFlags::IconStop);
}

// Clearing the reason after showing it keeps the next restore from repeating the message.
void TableWindowRestored() {
    GameState& g = gs();
    if (g.StopReason.empty()) return;
    ShowStopReason();
    g.StopReason.clear();
}

// The result tells whether the question was asked, not how it was answered; the answer is in
// MsgResult.
bool AskStopAutoRollingFromTable() {
    GameState& g = gs();
    if (g.AutoRollActive == 0) return false;
    ShowMessage("Do you want to stop Auto-Rolling?", "Auto-Roll Active", 540, kQuestionOptions);
    if (g.MsgResult == kYes) StopContinuousRolling();
    return true;
}

void AskStopHyperDrive() { AskStopContinuous(kAskStopHyperDriveText, kHyperDriveActiveText); }
void AskStopAutoRoll() { AskStopContinuous(kAskStopAutoRollText, kAutoRollActiveText); }

// Asks at most one question, for the first running activity whose bit is in checks. Hyper-Drive is
// tested before Auto-Roll because AutoRollActive is set as well when ChangeRollThrottle turns
// Hyper-Drive on, and the Auto-Roll question would otherwise come up instead.
bool AskStopIfRunning(int checks) {
    const GameState& g = gs();
    if ((checks & kCheckHyperDrive) != 0 && g.HyperDriveActive != 0) {
        AskStopHyperDrive();
        return true;
    }
    if ((checks & kCheckAutoRoll) != 0 && g.AutoRollActive != 0) {
        AskStopAutoRoll();
        return true;
    }
    if ((checks & kCheckAutoBet) != 0 && g.AutoBetsRunning != 0) {
        AskStopAutoBet();
        return true;
    }
    return false;
}

// With nothing running the table may close without a question. Otherwise MsgResult still holds the
// answer just given, and only Yes lets it close.
bool StopBeforeClosingTable() {
    if (!AskStopIfRunning(kCheckAll)) return true;
    return gs().MsgResult == kYes;
}

void SetAutoStopRolls() {
    GameState& g = gs();
    g.MsgPresetInput = NumberText(g.AutoStopRolls);  // the box opens on the value it changes
    g.MsgText =
        "How often (number of rolls) would you like Auto-Roll / Hyper-Drive to automatically stop? "
        " \r\r"
        "(This is in addition to any auto-stops commanded through auto-betting.  Enter 0 for no "
        "automatic "
        "stopping.)\r";
    g.MsgTitle = "Set Auto-Roll / Hyper-Drive Auto-Stop";
    g.MsgHelpId = 540;
    g.MsgOptions = MsgFlags::OK | MsgFlags::Cancel | MsgFlags::Numeric | MsgFlags::OneInput |
                   MsgFlags::IconQuestion | MsgFlags::NoMinus;
    ShowMessage(1);
    if (g.MsgResult == kCancel) return;
    // Integer division drops the fraction: 12.75 becomes 12, and 0.5 becomes 0, which turns
    // automatic stopping off.
    const std::int64_t whole = g.InputAmount.Raw() / Money::kScale;  // whole part
    g.AutoStopRolls = whole > 0 ? Money::FromWhole(whole) : Money();
}

void SetAutoRollDelay() {
    GameState& g = gs();
    g.MsgPresetInput = NumberText(g.AutoRollDelay);  // the box opens on the value it changes
    LangTextShared shared;
    shared.msgTextOut = &g.MsgText;
    shared.msgTitleOut = &g.MsgTitle;
    LangText(static_cast<LanguageId>(g.Language), kDelayBoxText, shared);
    g.MsgHelpId = 540;
    g.MsgOptions = MsgFlags::OK | MsgFlags::Cancel | MsgFlags::Help | MsgFlags::Numeric |
                   MsgFlags::OneInput | MsgFlags::IconQuestion | MsgFlags::Decimals(4) |
                   MsgFlags::NoMinus;
    ShowMessage(1);
    if (g.MsgResult == kCancel) return;
    // The delay is held between 0 and 300 and keeps its decimals: 450 becomes 300, while 0.25
    // stays as typed.
    const Money most = Money::FromWhole(300);
    g.AutoRollDelay = g.InputAmount > most      ? most
                      : g.InputAmount < Money() ? Money()
                                                : g.InputAmount;
}

// The throttle picks the mode named and AutoRollActive picks start or stop, so the caption names
// what a press would do.
std::string StartButtonCaption() {
    const GameState& g = gs();
    const bool running = g.AutoRollActive != 0;
    if (g.RollThrottle == 12) return Text(running ? kStopAutoRollText : kStartAutoRollText);
    return Text(running ? kStopHyperDriveText : kStartHyperDriveText);
}

void SetStartButtonCaptions(const std::string& caption) {
    const GameState& g = gs();
    if (g.RYONFormOpen != 0)
        ForEachControls(kRollPadWindowName, [&caption](ContinuousRollControls& w) {
            w.SetStartButtonCaption(caption);
        });
    if (g.BankrollFormCount != 0)
        ForEachControls(kBankrollWindowName, [&caption](ContinuousRollControls& w) {
            w.SetStartButtonCaption(caption);
        });
    // Called even when neither kind of window is open, with the same caption.
    CallHook(rollServices().SetStartButtonCaptions, caption);
}

void ClearTableForHyperDrive() {
    CallHook(rollServices().EnableTableTimers, false);
    CallHook(rollServices().CopyLayoutToTable);
    CallHook(hooks().PrintTableMessage, Text(kHyperDriveActiveText));
    SetStartButtonCaptions(Text(kStopHyperDriveText));
}

// Out-of-range values are clamped first, so 15 acts as 12 and -3 as 0. The windows then follow the
// clamped value, not the one passed in.
void ChangeRollThrottle(int value, ThrottleSource source) {
    GameState& g = gs();
    g.RollThrottle = std::clamp(value, 0, 12);
    const int throttle = g.RollThrottle;
    const auto follow = [throttle](ContinuousRollControls& w) { w.SetThrottleValue(throttle); };
    const bool padOpen = g.RYONFormOpen != 0;
    if (padOpen) ForEachControls(kRollPadWindowName, follow);
    // Bankroll windows follow when the change came from the roll pad or the pad is open; otherwise
    // they are not told the new value.
    if (g.BankrollFormCount != 0 && (source == ThrottleSource::RollPad || padOpen))
        ForEachControls(kBankrollWindowName, follow);
    if (throttle == 12) {
        SetStartButtonCaptions(
            Text(g.AutoRollActive != 0 ? kStopAutoRollText : kStartAutoRollText));
        // The flag is cleared before the table is shown, so code reached from that hook already
        // sees Hyper-Drive off.
        g.HyperDriveActive = 0;
        CallHook(hooks().ShowTable);
        CallHook(rollServices().EnableTableTimers, true);
    } else if (g.AutoRollActive != 0) {
        // A throttle below 12 switches Hyper-Drive on only while rolling is under way; when idle,
        // just the caption changes.
        g.HyperDriveActive = -1;
        ClearTableForHyperDrive();
    } else {
        SetStartButtonCaptions(Text(kStartHyperDriveText));
    }
    g.GameChanged = -1;
}

}  // namespace kv
