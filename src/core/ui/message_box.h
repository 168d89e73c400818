// The game's message box: its captions, its layout and its buttons' answers. The window
// (frmMsg) shows what is worked out here; ShowMessage (state/show_message.h) fills it
// from the shared message variables and handles what its buttons and clicks ask.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ports/language.h"
#include "ports/message_port.h"
#include "state/show_message.h"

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

}  // namespace kv
