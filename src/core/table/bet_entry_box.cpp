/*
 * Places, filters and formats the text box in which a bet is typed. The box's Tag in the game
 * state is shared: placing may rewrite it to the twin bet, and the key filter reads it to choose
 * the number format, so placing goes first. Font size and text colour do not depend on it.
 */
#include "table/bet_entry_box.h"

#include <cmath>

#include "ports/ports.h"
#include "roll/bankroll_limit.h"
#include "roll/stop_questions.h"
#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "table/table_view.h"

namespace kv {

namespace {

// The amount as the box shows it: a plain decimal number with a digit before the point.
std::string AmountText(Money amount) {
    // The missing zero is added below, so ".5" becomes "0.5" and "-.5" becomes "-0.5".
    std::string text = NumberText(amount);
    if (text.rfind("-.", 0) == 0) {
        text.insert(1, "0");
    } else if (!text.empty() && text[0] == '.') {
        text.insert(0, "0");
    }
    return text;
}

}  // namespace

BetEntryBoxPlace PlaceBetEntryBox(double boxWidth, double boxHeight) {
    GameState& g = gs();
    const int p = g.SelectedPlayer;
    const double tagValue = Val(g.MainWindow.EnterBetTag);
    if (!std::isfinite(tagValue) || tagValue < 0 || tagValue > 200 || p < 0 || p > 8) {
        Raise(ErrorNumber::SubscriptOutOfRange);
    }
    const int b = CLng(tagValue);
    int t = b;
    // Bet 33 gives way to 39 if the seat has money on 39; 39 falls back to 33 when it is empty,
    // even if 33 is empty too.
    if (b >= 31 && b <= 36) {
        if (g.BetAmount(p, b + 6) > Money()) t = b + 6;
    } else if (b >= 37 && b <= 42) {
        if (g.BetAmount(p, b).IsZero()) t = b - 6;
    } else if (b == 90) {
        if (g.PropBetsLayout != 2 && g.UseBig68 != 0) t = 51;
    }
    if (t != b) g.MainWindow.EnterBetTag = std::to_string(t);
    const double hw = std::nearbyint(boxWidth / 2);
    const double hh = std::nearbyint(boxHeight / 2);
    BetEntryBoxPlace place;
    place.bet = t;
    const double lx = g.ChipSpotX(p, t);
    const double ly = g.ChipSpotY(p, t);
    place.left = LayoutX(lx, ly) - hw;
    place.top = LayoutY(lx, ly) - hh;
    place.text = AmountText(g.BetAmount(p, t));
    return place;
}

int KeyInBoxKeyPress(const AmountBox& box, int keyAscii) {
    GameState& g = gs();
    // The first state that applies answers the key, so one key brings up at most one of these
    // questions or messages.
    if (g.HyperDriveActive != 0) {
        AskStopHyperDrive();
        return 0;
    }
    if (g.AutoBetsRunning != 0) {
        AskStopAutoBet();
        return 0;
    }
    if (g.StoppedByPlayer != 0) {
        BankrollLimitReached(g.StoppedByPlayer);
        return 0;
    }
    if (g.AutoRollActive != 0) g.AutoRollTimeStamp = ports().Clock().Milliseconds();
    const bool checkStack = Val(g.MainWindow.EnterBetTag) > 99;
    return NumericKeyPress(box, keyAscii, checkStack ? 4 : 2, checkStack);
}

KeyInFont FitKeyInFont(int chipRadius, int boxWidth,
                       const std::function<double(double size, bool bold)>& textWidth) {
    KeyInFont font;
    // A ChipRadius of 12 tries 10, 9.5 and so on. The font is stored before the test, so a text
    // that never fits is left with size 4, not bold.
    for (double size = chipRadius > 5 ? chipRadius - 2 : 4; size >= 4; size -= 0.5) {
        font.size = size;
        font.bold = size > 7;
        if (textWidth(size, font.bold) + 12 < boxWidth) break;
    }
    return font;
}

int KeyInTextColour(const std::string& text) {
    double value = 0;
    try {
        value = Val(text);
    } catch (const RunTimeError&) {
        value = 0;  // not a number the box could hold: shown as nothing typed
    }
    if (value < 0) return gs().NegativeColor;
    if (value > 0) return 0xFF0000;  // colour 9 of the basic palette, light blue
    return 0;
}

}  // namespace kv
