#include "table/bet_entry_box.h"

#include <cmath>

#include "runtime/rounding.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "table/table_view.h"

namespace kv {

namespace {

// The amount as the box shows it: a plain decimal number with a digit before the point.
std::string AmountText(Money amount) {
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

}  // namespace kv
