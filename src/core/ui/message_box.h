// The game's message box: its layout, its buttons' answers and the questions a click
// on it asks while the table runs by itself. The window (frmMsg) shows what is worked
// out here; ShowMessage (show_message.h) fills it from the shared message variables.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ports/message_port.h"
#include "ui/language.h"

namespace kv {

// The captions of the box's buttons and its "Hide" check box in a language; any other
// language gives the English ones.
struct MessageBoxCaptions {
    std::array<std::string, 5> buttons;  // OK, Yes, No, Cancel, Help
    std::string hide;
};
MessageBoxCaptions MessageBoxCaptionsFor(LanguageId language);
// The word "Help" in a language: the Help button's caption without its access key.
std::string HelpWord(LanguageId language);

// The flag of button 0 to 4 (OK, Yes, No, Cancel, Help).
std::uint32_t MessageButtonFlag(int index);

// Measures of the window's controls in pixels, taken by the window in its font.
struct MessageMeasures {
    int buttonWidth = 0, buttonHeight = 0;
    int labelWidth = 0, labelHeight = 0;  // the text unwrapped
    // Height of the text wrapped at blanks within a width.
    std::function<int(int width)> wrappedHeight;
    int xWidth = 0;  // width of "X"
    int fieldWidth = 81, fieldHeight = 24;
    int listWidth = 0, listHeight = 0;
    int alertWidth = 40, alertHeight = 40;
    int twipsPerPixelX = 15, twipsPerPixelY = 15;
    int frameWidthTwips = 0, frameHeightTwips = 0;  // outer less inner size
};

struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where everything goes. Rectangles are in the window's pixels; width and height of
// the window are outer sizes in twips.
struct MessageLayout {
    PixelRect label;
    bool wrap = false;
    bool centred = false;
    std::array<bool, 5> buttonShown{};
    std::array<PixelRect, 5> buttons;
    int buttonCount = 0;
    int fieldCount = 0;
    std::array<PixelRect, 2> fields;
    MsgIcon icon = MsgIcon::None;
    PixelRect iconRect;
    bool printerList = false;
    PixelRect list;
    bool hideShown = false;
    PixelRect hide;                       // left and top only
    double width = 0, height = 0;         // twips
    int innerWidth = 0, innerHeight = 0;  // pixels
};
MessageLayout LayoutMessageBox(std::uint32_t options, const MessageMeasures& m);

// Which button becomes the default (its index, or -1) and whether the first input
// field then takes the focus.
struct MessageFocus {
    int defaultButton = -1;
    bool focusField = false;
};
MessageFocus MessageFocusOf(std::uint32_t options);

// The answer of button 0 to 4.
MsgAnswer MessageButtonAnswer(int index);

// On a reddish background (red at least 100 and at least 100 above green) the
// animation draws the blue dice.
bool UseBlueDice(std::int32_t background);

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

// ---- SEAMS filled by other parts of the game: continuous rolling (InstallRollEngine)
// owns the switch and the reason it stopped; the auto-bet interpreter owns the running
// script's seat and start time. Until they are installed the box leaves them alone.
struct MessageBoxSeams {
    std::function<void()> ToggleAutoRoll;
    std::function<void(const std::string&)> SetStopReason;
    std::function<std::int32_t()> AutoBettor;  // the seat whose script runs
    std::function<void(double secondsSinceMidnight)> SetAutoBetStartTime;
};
MessageBoxSeams& messageBoxSeams();

}  // namespace kv
