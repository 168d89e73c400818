/*
 * Works out what the Bankroll page shows for a seat and carries out its two actions, the
 * negative-bankroll switch and the ATM. Amounts come from the game state and pass through one text
 * format and one sign-to-colour rule. Both actions ask ShownSeat for the seat first and share one
 * message for the case where it gives 0.
 */
#include "config/bankroll_settings.h"

#include "config/configure_messages.h"
#include "ports/lang_text.h"
#include "rules/advantage_table.h"
#include "rules/atm.h"
#include "runtime/number_format.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {
namespace {

// Seat 0 stands for "no player", and a valid seat with an empty name counts as that too. ValidSeat
// is tested first, so PlayerNames is read only for a seat that passed it.
int ShownSeat() {
    const int seat = gs().ConfigurePlayer;
    return ValidSeat(seat) && !gs().PlayerNames(seat).empty() ? seat : 0;
}

}  // namespace

std::string BankrollLabelText(Money amount) {
    return FormatNumber(amount, "#,#.00##;-#,#.00##;0.00");
}

std::int32_t SignColourOnBack2(double value) {
    return AdvantageScreenColour(value > 0   ? ValueSign::Positive
                                 : value < 0 ? ValueSign::Negative
                                             : ValueSign::Zero);
}

BankrollFigures FiguresOfSeat(int seat) {
    GameState& g = gs();
    BankrollFigures f;
    // An invalid seat gives empty texts, an empty caption and colours of 0, not formatted zeros.
    if (!ValidSeat(seat)) return f;
    f.invested = g.InvestedBankroll(seat);
    f.current = g.Bankroll(seat);
    // Invested 500 and current 380 give a net of -120, which takes the "lost" caption.
    f.net = f.current - f.invested;
    f.investedText = BankrollLabelText(f.invested);
    f.currentText = BankrollLabelText(f.current);
    f.netText = BankrollLabelText(f.net);
    f.wonLostCaption = WonLostCaption(g.Language, f.net);
    f.investedColour = SignColourOnBack2(f.invested.ToDouble());
    f.currentColour = SignColourOnBack2(f.current.ToDouble());
    f.netColour = SignColourOnBack2(f.net.ToDouble());
    return f;
}

std::string WonLostCaption(int language, Money net) {
    const std::string won = LangText(language, 35, {});
    const std::string lost = LangText(language, 36, {});
    if (net > Money()) return won + ":";
    if (net < Money()) return lost + ":";
    return won + "/" + lost + ":";
}

void ShowMissingPlayers() {
    GameState& g = gs();
    const std::string text = GetConfigureMessage(26);
    ShowMessage(text, g.MsgTitle, 180, MsgFlags::OK);
}

bool SetAllowNegativeBankroll(bool ticked, const std::function<void(bool)>& putBack) {
    GameState& g = gs();
    const int seat = ShownSeat();
    // A refusal puts the box back first; its message then stands over the box as it stays.
    auto refuse = [&](bool shown, int message) {
        if (putBack) putBack(shown);
        if (message == 26) {
            ShowMissingPlayers();
        } else {
            const std::string text = GetConfigureMessage(message);
            ShowMessage(text, g.MsgTitle, 130, MsgFlags::OK | MsgFlags::IconStop);
        }
        return shown;
    };
    if (seat == 0) {
        if (ticked) return refuse(false, 26);
        return false;
    }
    if (ticked) {
        // The flag is stored as -1 for allowed and 0 for not allowed.
        g.AllowNegBankroll(seat) = -1;
        return true;
    }
    if (g.Bankroll(seat) < Money()) return refuse(true, 27);
    // A bankroll of 100 with 150 on the table passes the test above but comes to -50 here, so
    // message 28 refuses.
    if (g.Bankroll(seat) - g.TotalOnTable(seat) < Money()) return refuse(true, 28);
    g.AllowNegBankroll(seat) = 0;
    return false;
}

void AtmFromPage(int index) {
    const int seat = ShownSeat();
    if (seat == 0) {
        ShowMissingPlayers();
        return;
    }
    AtmTransaction(seat, index, gs().AtmAmount);
    CallHook(hooks().DrawStatusBoxes);
}

}  // namespace kv
