// The texts of the configuration window in the six languages: the window's caption,
// its menus and the captions of the controls on its ten pages, each found by the
// control's name ("chkNotify(2)" for element 2 of a control array), and the items of
// its six fixed lists. English is the design text; a language that has no text of its
// own for a control leaves it English.
#pragma once

#include <string>
#include <vector>

namespace kv {

struct ControlCaption {
    std::string control;  // the control's name; "frmConfigure" is the window's caption
    std::string text;     // UTF-8; "&" marks the access key, CR ("\r") a new line
};

// Every caption that `language` sets, the English design texts included.
std::vector<ControlCaption> ConfigureCaptions(int language);

// The caption of one control in `language`, or the empty text when it has none.
std::string ConfigureCaption(int language, const std::string& control);

// The six lists whose items are fixed texts.
enum class ConfigureList {
    RollsPerTime,
    OddsCalcMethod,
    RoundLayVig,
    RoundBuyVig,
    BetNeededToShoot,
    InfoTips
};

// The items of a list in `language` (German, French and Turkish get the English ones).
std::vector<std::string> ConfigureListItems(int language, ConfigureList list);

// The item data of cmbRollsPerTime: how many of the item's time unit make one hour.
int RollsPerTimeItemData(int index);

}  // namespace kv
