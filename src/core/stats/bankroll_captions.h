// The fixed texts of the bankroll graph window: each control's design text and the text
// each interface language gives it. A language that gives a control no text leaves the
// control's present text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kv {

struct BankrollCaptionRow {
    const char* control;  // "title", or the control's name ("mnuSetColor3", "lblHigh", ...)
    const char* design;   // the text when the window is created
    // Languages 0 English to 4 Turkish; nullptr: the language leaves the text.
    const char* language[5];
    // Italian's own text; nullptr: Italian takes the English text.
    const char* italian;
};

// Every row, in menu and window order.
const std::vector<BankrollCaptionRow>& BankrollCaptionRows();

// The text a row gets in a language (0 to 5), or none when the language leaves it.
std::optional<std::string> BankrollCaption(const BankrollCaptionRow& row, int language);

}  // namespace kv
