// ShowMessage: shows the message box from the shared message variables of the game
// state (MsgText, MsgTitle, MsgHelpId, MsgOptions) through the message box port and
// reads the answer back into MsgResult, InputText, InputText2, InputAmount and
// InputAmount2. A ticked Hide box switches its notice off in NotifyFlags. Here too is
// what the box's buttons, its closing and a click on it ask of the game; the window's
// captions and layout are in ui/message_box.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ports/message_port.h"

namespace kv {

// Modal: 1 waits for the answer, 0 shows a notice without waiting (UnloadMessageBox,
// below, takes it down). The input fields start with MsgPresetInput and
// MsgPresetInput2, which are used once. After a button: MsgResult, the inputs and
// their amounts, the "Hide" box's notice bits; a box closed by a stop question keeps
// the answer of that question in MsgResult.
void ShowMessage(int modal);

// Sets the message variables and shows the box, waiting for the answer (MsgResult).
void ShowMessage(const std::string& text, const std::string& title, int helpId, int options);

// The notice bits of NotifyFlags that a ticked "Hide" box clears for an option word.
std::int32_t HiddenNoticeBits(std::uint32_t options, bool hyperDrive);

// After a button closed the box: the stop of a script asked by an "Auto-Bet Active"
// box, the "Hide" box, the auto-bet timer. The answer is already in MsgResult.
void AfterMessageButton(std::uint32_t options, bool hideTicked);

// A click on the box (any mouse button on it, the right button on a button, or F2)
// while the table runs by itself: asks whether to stop Hyper-Drive, Auto-Roll or a
// script with the platform's plain question. `title` is the box's title. Returns
// true when the box is to close without a button (a running script's prompt).
bool MessageBoxClicked(const std::string& title);

// Asks whether to print, with the choice of printer. True on Yes.
bool ConfirmPrint();

// Unloads a notice of the message box, if one is up, and reads it back as every
// closing does.
void UnloadMessageBox();

// The closing of the box, however it closes: the fields' texts go into InputText and
// InputText2 and their amounts into InputAmount and InputAmount2 (the printer list's
// position instead, when it was shown), the auto-bet timer is reset and MsgFormOpen
// cleared.
void MessageBoxClosed(const MessageReply& reply, std::uint32_t options);

// What the notice on the screen gives back when it is taken down (its preset texts).
MessageReply& NoticeReply();

// ---- SEAMS filled by the parts above the message box that it stops or asks: the roll
// (InstallRollEngine) owns continuous rolling and the reason it stopped; the auto-bet
// interpreter (autobet::InstallInterpreter) owns the running script's seat and start
// time. Until they are installed the box leaves them alone.
struct MessageBoxSeams {
    // A Yes to stopping a run: stops Auto-Roll or Hyper-Drive.
    std::function<void()> StopContinuousRolling;
    std::function<void(const std::string&)> SetStopReason;
    std::function<std::int32_t()> AutoBettor;  // the seat whose script runs
    std::function<void(double secondsSinceMidnight)> SetAutoBetStartTime;
};
MessageBoxSeams& messageBoxSeams();

}  // namespace kv
