/*
 * Turns a seat's money into the four labelled rows of its status box. The pass carries one flag
 * from seat to seat, so the order of the RowsOf calls decides which boxes show decimals, and a new
 * drawing needs a new pass object.
 */
#include "table/status_box_texts.h"

#include "runtime/number_format.h"
#include "state/game_state.h"

namespace kv {

namespace {

constexpr const char* kWholeFormat = "#,#;-#,#;0";
constexpr const char* kTwoDecimalFormat = "#,0.00;-#,0.00;0.00";

}  // namespace

// Chip denomination 1 alone decides how the pass starts.
StatusBoxPass::StatusBoxPass() : twoDecimals_(!gs().ChipDenomination(1).IsWhole()) {}

StatusBoxRows StatusBoxPass::RowsOf(int seat) {
    const GameState& g = gs();
    const Money bankroll = g.Bankroll(seat);
    const Money onTable = g.TotalOnTable(seat);
    const Money invested = g.InvestedBankroll(seat);
    // Set before the format is chosen, so the seat that has the fraction already shows two
    // decimals itself.
    if (!bankroll.IsWhole() || !onTable.IsWhole() || !invested.IsWhole()) twoDecimals_ = true;
    const char* format = twoDecimals_ ? kTwoDecimalFormat : kWholeFormat;
    // The amount as FormatNumberWithCommas gives it, formatted again in the pass's format.
    auto text = [format](Money amount) {
        // An amount for which FormatNumberWithCommas gives no text stays empty here too.
        return FormatNumberWithCommas(amount).empty() ? std::string()
                                                      : FormatNumber(amount, format);
    };
    int bets = 0;
    // Counts bet rows holding money, not chips: each comparison adds 0 or 1.
    for (int bet = 1; bet <= 93; ++bet) bets += g.BetAmount(seat, bet) > Money();
    const Money rail = bankroll - onTable;
    const Money result = bankroll - invested;
    StatusBoxRows rows;
    rows.rail = {"Rail:  ", text(rail), rail < Money()};
    rows.bets = {bets == 1 ? "1 Bet:  " : std::to_string(bets) + " Bets:  ", text(onTable), false};
    rows.bankroll = {"Bankroll:  ", text(bankroll), bankroll < Money()};
    // The label carries the sign, so the amount is shown without it: bankroll 500 against 600
    // invested reads "Lost:  " and 100, in red.
    rows.result = {result.IsZero()    ? "Even:  "
                   : result > Money() ? "Won:  "
                                      : "Lost:  ",
                   text(result < Money() ? -result : result), result < Money()};
    return rows;
}

}  // namespace kv
