/*
 * Decides when the bet tip appears and builds its text and position. InfoTipTick compares the spot
 * under the mouse with the one remembered in the mouse state and calls BuildInfoTip once they
 * agree. BuildInfoTip first settles which bet row the spot stands for, then reads that row's name,
 * amounts and payoff from the game state. The caller gets the action to take and, for Show, the
 * filled content.
 */
#include "table/info_tip.h"

#include <exception>

#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "table/table_view.h"

namespace kv {

namespace {

// Bets, odds and vig: whole amounts without decimals, else two.
std::string BetText(Money amount) {
    return FormatNumber(amount, amount.IsWhole() ? "#,0" : "#,0.00");
}
// Check stacks keep up to four decimals.
std::string StackText(Money amount) {
    return FormatNumber(amount, amount.IsWhole() ? "#,0" : "#,0.####");
}
// A payoff figure as plain text ("7", "7.5").
std::string PlainText(Money amount) { return FormatNumber(amount, ""); }

bool IsTipSpot(int code) { return (code >= 1 && code <= 93) || (code >= 101 && code <= 104); }

std::string WorkingText(int state) {
    switch (state) {
        case 1:
            return " Working ";
        case 2:
            return " Called ON ";
        case 0:
            return " Not working ";
        case -1:
            return " Called OFF ";
        default:
            return "";
    }
}

std::string PayoffText(int bet) {
    const GameState& g = gs();
    switch (bet) {
        case 62:
        case 63:
        case 64:
        case 89:
        case 91:
        case 92:
        case 93:
            return " Payoff varies ";
        default:
            break;
    }
    if (bet == 44 && g.Point == 0) return " Payoff varies ";
    const Money won = g.Payoffs(WonAmount, bet);
    const Money stake = g.Payoffs(StakeAmount, bet);
    // With 7 won on a stake of 6 this reads "Pays 7 to 6"; in the other form the stake is counted
    // in, giving "Pays 13 for 6".
    if (!g.Payoffs(ToForm, bet).IsZero())
        return " Pays " + PlainText(won) + " to " + PlainText(stake) + " ";
    return " Pays " + PlainText(won + stake) + " for " + PlainText(stake) + " ";
}

}  // namespace

bool BuildInfoTip(int mode, int code, InfoTipContent& tip) {
    const GameState& g = gs();
    if (mode < kTipAmounts || mode > kTipAllInfo || !IsTipSpot(code)) return false;
    const int p = ValidSeat(g.SelectedPlayer) ? g.SelectedPlayer : 0;
    auto amount = [&](int row) { return g.BetAmount(p, row); };

    // s is the row whose amount and checks are shown, nameEntry the index into BetNames. They
    // differ for rail slots, which are named by their slot code while s becomes the stack's row.
    int s = code;
    int nameEntry = code;
    // Odds without an amount fall back to the bet they belong to: 47 becomes 46, and 13 to 18
    // become 7 to 12.
    if (code == 47 && amount(47).IsZero()) {
        s = 46;
    } else if (code >= 13 && code <= 18 && amount(code).IsZero()) {
        s = code - 6;
    } else if (code >= 101) {
        s = g.RailStacks(p, code - 100);
        if (s < 100 || s >= kBetRows) return false;  // no stack on this slot
    }
    if (code < 101) nameEntry = s;

    tip = InfoTipContent{};
    tip.spot = s;
    tip.lines = mode == kTipAllInfo && s < 101 ? 3 : 1;
    std::string l1 = mode == kTipAmounts ? std::string() : g.BetNames(nameEntry);
    const Money onSpot = amount(s);
    if (onSpot.IsZero()) {
        if (mode == kTipAmounts) return false;
    } else if (mode != kTipNames) {
        if (mode >= kTipNamesAndAmounts) l1 += ": ";
        if (s >= 1 && s <= 6) {
            l1 += BetText(onSpot) + "  vig: " + BetText(g.LayBetVig(p, s));
        } else if (s >= 13 && s <= 18) {
            // Assigns instead of appending, because the line must start with the name of the bet
            // under the odds; mode 1 therefore shows names here too.
            l1 = g.BetNames(s - 6) + ": " + BetText(amount(s - 6)) + "  Odds: " + BetText(onSpot);
        } else if (s >= 37 && s <= 42) {
            l1 += BetText(onSpot) + "  vig: " + BetText(g.BuyBetVig(p, s - 36));
        } else if (s == 47) {
            l1 = "Don't Pass: " + BetText(amount(46)) + "  Odds: " + BetText(onSpot);
        } else if (s >= 100) {
            l1 += StackText(onSpot);
        } else {
            l1 += BetText(onSpot);
        }
    }
    tip.line1 = l1;
    if (mode == kTipAllInfo && s >= 1 && s <= 93) {
        tip.line2 = WorkingText(g.BetWorkingState(p, s));
        tip.line3 = PayoffText(s);
    }
    const double lx = g.ChipSpotX(p, s);
    const double ly = g.ChipSpotY(p, s);
    tip.centreX = LayoutX(lx, ly);
    tip.centreY = LayoutY(lx, ly);
    return true;
}

InfoTipAction InfoTipTick(TableMouseState& mouse, InfoTipContent& tip) {
    const GameState& g = gs();
    try {
        if (g.InfoTips == kTipsOff) return InfoTipAction::Nothing;
        const int code = mouse.SpotUnderMouse;
        // The tag holds the row being keyed in: a rail slot stands for its stack's row.
        if (g.MainWindow.EnterBetVisible != 0 && code != 0 &&
            Val(g.MainWindow.EnterBetTag) == SpotRow(g.SelectedPlayer, code)) {
            return InfoTipAction::Hide;
        }
        InfoTipAction action = InfoTipAction::Nothing;
        if (Money::FromWhole(code) == mouse.TipSpot && IsTipSpot(code)) {
            if (!BuildInfoTip(g.InfoTips, code, tip)) return InfoTipAction::Hide;
            action = InfoTipAction::Show;
        }
        // Bare table (code 0) leaves TipSpot alone, so coming back to the same spot shows the tip
        // on the first tick.
        if (code >= 1) mouse.TipSpot = Money::FromWhole(code);
        return action;
    } catch (const std::exception& e) {
        RecordError(e, "tmrInfoTip_timer");
        return InfoTipAction::Nothing;
    }
}

}  // namespace kv
