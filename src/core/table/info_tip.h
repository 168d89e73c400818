// The bet info tip (picTip): a small label centred on the selected player's checks of the
// spot under the mouse, telling by InfoTips the bet's name, its amounts with odds or vig,
// whether it works and what it pays. This is what the tip says and where it goes; the
// window measures the lines, sizes the label and shows it.
#pragma once

#include <string>

#include "table/table_mouse.h"

namespace kv {

// InfoTips, the setting that chooses what the tip tells.
enum InfoTipMode : int {
    kTipsOff = 0,
    kTipAmounts = 1,
    kTipNames = 2,
    kTipNamesAndAmounts = 3,
    kTipAllInfo = 4,
};

struct InfoTipContent {
    int spot = 0;        // the BetAmount row the tip tells of (a rail stack's stack row)
    int lines = 1;       // 1, or 3 with the working state and the payoff (bets 1-93)
    std::string line1;   // printed after one space
    std::string line2;   // printed as it stands (" Working " and the like)
    std::string line3;   // printed as it stands (" Pays 7 to 6 " and the like)
    double centreX = 0;  // the picture pixel the tip is centred on
    double centreY = 0;
};

// The tip for spot code `code` (1-93 or 101-104) of the selected player in the given
// mode; false when there is nothing to show (mode 1 on an empty spot, mode 0, a mode no
// setting has, a rail slot without a stack).
bool BuildInfoTip(int mode, int code, InfoTipContent& tip);

enum class InfoTipAction { Nothing, Hide, Show };

// One tick of tmrInfoTip: the first tick over a new code only remembers it (TipSpot); on
// the following ticks the tip is built again. In key-in mode the tip hides while the
// mouse rests on the bet being keyed in. Records its run-time errors as
// "tmrInfoTip_timer" and then does nothing.
InfoTipAction InfoTipTick(TableMouseState& mouse, InfoTipContent& tip);

}  // namespace kv
