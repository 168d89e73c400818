// The questions through which user actions pass while continuous rolling or a script
// run is going on, the shared check that asks them, the two settings boxes of
// continuous rolling (auto-stop and delay), the roll speed throttle, and the windows
// that carry a start button and a throttle (the roll pad and the bankroll graphs).
#pragma once

#include <functional>
#include <string>

namespace kv {

// Each asks one Yes/No question and leaves the answer in MsgResult (6 Yes, 7 No). They do
// not test whether the thing they ask about runs; the callers do.
// "Do you want to stop auto-betting?": Yes stops the script run (and continuous rolling).
void AskStopAutoBet();
// "Do you want to stop the Hyper-Drive?" / "... auto-rolling?": Yes calls ToggleAutoRoll.
void AskStopHyperDrive();
void AskStopAutoRoll();

// The table window's right click while Auto-Roll runs: "Do you want to stop
// Auto-Rolling?"; Yes stops it. Returns false (nothing asked) while Auto-Roll is off.
bool AskStopAutoRollingFromTable();

// Shows a non-empty StopReason under "Hyper-Drive Stopped" (OK, stop icon).
void ShowStopReason();
// The table window restored after being minimised: shows a kept StopReason once and
// clears it.
void TableWindowRestored();

// Which questions a handler asks, in the fixed order Hyper-Drive, Auto-Roll, auto-bet.
enum StopCheck : int {
    kCheckHyperDrive = 1,
    kCheckAutoRoll = 2,
    kCheckAutoBet = 4,
    kCheckAll = 7,
};

// The check every handler makes before acting: on the first of the listed things that
// runs, asks its question and returns true; the handler then ends without acting,
// whatever the answer. Returns false (nothing asked) when none of them runs.
bool AskStopIfRunning(int checks);

// The closing of the table window: asks the three questions; true when the closing
// may go on (nothing ran, or the user answered Yes).
bool StopBeforeClosingTable();

// "Set auto-stop ..." and "Set auto-roll time delay ...": ask for AutoStopRolls (whole
// rolls, 0 = never) and AutoRollDelay (seconds, clamped to 0 to 300).
void SetAutoStopRolls();
void SetAutoRollDelay();

// The caption of a start button: "Stop" while continuous rolling runs, else "Start";
// "Auto-Roll" at the throttle 12, "Hyper-Drive" below (with the access key marks).
std::string StartButtonCaption();

// Whose throttle scroll bar moved.
enum class ThrottleSource { RollPad, BankrollGraph };
// A change of a throttle scroll bar to `value` (0 to 12): stores it, moves the other
// windows' throttles, and switches a running continuous roll between Auto-Roll (12) and
// Hyper-Drive (below 12). The roll pad's throttle moves every bankroll graph's; a bankroll
// graph's moves the roll pad's while the pad is open, and through it the other graphs'.
void ChangeRollThrottle(int value, ThrottleSource source = ThrottleSource::RollPad);

// Hyper-Drive begins: the table window's timers stop, the bare layout is copied onto the
// table with "Hyper-Drive Active" on it, and the start buttons read "Stop Hyper-Drive".
void ClearTableForHyperDrive();

// Sets the caption of every start button (roll pad and bankroll graph windows).
void SetStartButtonCaptions(const std::string& caption);

// A window with a start button and a throttle, found among the open windows by its name
// ("frmRYON", "frmBankroll"); the window also derives from OpenWindow.
class ContinuousRollControls {
public:
    virtual ~ContinuousRollControls() = default;
    virtual void SetStartButtonCaption(const std::string& caption) = 0;
    // Moves the throttle bar without running its change handling.
    virtual void SetThrottleValue(int value) = 0;
};

inline constexpr const char* kRollPadWindowName = "frmRYON";
inline constexpr const char* kBankrollWindowName = "frmBankroll";

// ---- SEAM: whether the game's own message box is on the screen (MsgFormOpen); until
// the message box installs it, the message port's open notice is asked.
std::function<bool()>& MessageBoxOpen();

}  // namespace kv
