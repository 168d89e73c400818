/*
 * Keeps two kinds of record in the shared game state: the list of chip changes on the table and
 * the money moved between a player and the ATM. AddBetChange appends rows counted from 1, and
 * CompactBetChanges later closes the gaps left by rows whose bet was set to 0. AtmTransaction cuts
 * a request to what the limits allow, books it, explains a cut, and then brings the session
 * columns, history and graphs into step with the new bankroll.
 */
#include "rules/atm.h"

#include <algorithm>

#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/players.h"
#include "state/show_message.h"

namespace kv {
namespace {

const Money kLimit = Money::FromWhole(9999999);

}  // namespace

void AddBetChange(int seat, int bet, int x, int y) {
    GameState& g = gs();
    if (g.ChipListCount < 0) g.ChipListCount = 0;
    // A full list is left as it is: the error is recorded rather than thrown, and the caller gets
    // no sign that the row was dropped.
    if (g.ChipListCount >= kChipListRows) {
        g.AutoArrangeChips = -1;
        RecordError(RunTimeError(ErrorNumber::SubscriptOutOfRange), "AddBetChange");
        return;
    }
    g.ChipListCount += 1;
    g.ChipList(g.ChipListCount) = ChipDisplayEntry{seat, bet, g.SelectedTool, x, y};
    // The row that takes the list past 900 is still stored; only the flag changes.
    if (g.ChipListCount > 900) g.AutoArrangeChips = -1;
}

void CompactBetChanges() {
    GameState& g = gs();
    // The clamp keeps a count outside the table from indexing beyond its rows.
    const int count = std::min(std::max(g.ChipListCount, 0), kChipListRows);
    int kept = 0;
    for (int row = 1; row <= count; ++row) {
        // `kept` never passes `row`, so copying forward cannot overwrite a row not yet read. Bets
        // 43, 0, 49 become 43, 49 with a count of 2.
        if (g.ChipList(row).bet != 0) g.ChipList(++kept) = g.ChipList(row);
    }
    g.ChipListCount = kept;
}

void AtmTransaction(int seat, int deposit, Money amount) {
    GameState& g = gs();
    if (!ValidSeat(seat) || g.PlayerNames(seat).empty()) return;
    const bool fromConfigure = hooks().ConfigureWindowActive && hooks().ConfigureWindowActive();
    const bool tell = fromConfigure || ((g.NotifyFlags & 1) != 0 && g.HyperDriveActive == 0);
    Money allowed = amount;
    std::string reason;
    std::string title;
    const std::string name = g.PlayerNames(seat);
    // A reference, so the changes below write straight to the game state.
    Money& bankroll = g.Bankroll(seat);
    if (deposit == 0) {
        // With a bankroll of 9,999,000 a withdrawal of 5,000 is cut to 999.
        if (bankroll + amount > kLimit) {
            allowed = kLimit - bankroll;
            title = "ATM Withdrawal";
            reason =
                "The full amount of this transaction was not allowed because it would've caused " +
                name + "'s " + "bankroll to exceed the max bank limit of $" +
                FormatNumberWithCommas(kLimit);
        }
        // Both sums move by the same allowed amount, so the bankroll less the invested money, the
        // player's result, is not altered by the ATM.
        g.InvestedBankroll(seat) += allowed;
        bankroll += allowed;
    } else {
        const Money onTable = g.TotalOnTable(seat);
        // The bankroll still includes the money on the table, so that is held back. With 500 in
        // the bankroll, 120 wagered and 450 requested, only 380 is allowed.
        if (g.AllowNegBankroll(seat) == 0 && bankroll - onTable - amount < Money()) {
            allowed = bankroll - onTable;
            title = "ATM Deposit";
            reason = "The full amount of this transaction was not allowed because " + name + "'s ";
            reason += onTable > Money()
                          ? "bankroll would've dropped below the amount currently wagered."
                          : "bankroll would've become negative.";
            reason +=
                "\r\rYou can deposit more by checking the box marked, \"Allow negative bankroll\"";
            if (!fromConfigure) reason += " on the Configuration screen";
            reason +=
                onTable > Money() ? ", and/or by reducing the amount currently wagered." : ".";
        } else if (bankroll - amount < -kLimit) {
            allowed = bankroll + kLimit;
            title = "ATM Deposit";
            reason =
                "The full amount of this transaction was not allowed because it would've caused " +
                name + "'s " + "bankroll to drop below the negative bank limit of $" +
                FormatNumberWithCommas(-kLimit);
        }
        g.InvestedBankroll(seat) -= allowed;
        bankroll -= allowed;
    }
    // The cut applies either way; `tell` decides only whether the player hears of it.
    if (!reason.empty() && tell) {
        g.MsgText = "Requested amount:  $" + FormatNumberWithCommas(amount) +
                    "\rAllowed amount:  $" + FormatNumberWithCommas(allowed) + "\r\r" + reason;
        g.MsgTitle = title;
        g.MsgHelpId = 130;
        g.MsgOptions = MsgFlags::OK | MsgFlags::HideActionsNotAllowed;
        ShowMessage(1);
    }
    const Money now = g.Bankroll(seat);
    g.Bankroll(Column(seat, kCurrentSession)) = now;
    g.Bankroll(Column(seat, kAllSessions)) = now;
    // Before the first roll the starting mark is set anew; afterwards the current history slot is
    // overwritten, so a transaction adds no point of its own.
    if (g.SessionRolls() == 0) {
        MarkBankroll(seat);
    } else if (g.BRHistoryPos >= 0 && g.BRHistoryPos < kHistorySlots) {
        g.BRHistory(seat, g.BRHistoryPos) = now;
    }
    if (g.BankrollFormCount != 0) CallHook(hooks().ResetBankrollGraphs);
}

}  // namespace kv
