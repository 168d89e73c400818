/*
 * Changes the vig settings of Lay and Buy bets as all-or-nothing steps. Each ChangeVig function
 * hands its assignment to TryVigChange, which copies the affected state, runs the change, totals
 * the seats and keeps the result only when all of them can pay. RecomputeVig fills the vig tables,
 * TotalUpBets adds them into TotalOnTable, and SeatShortOfBankroll compares that total with the
 * bankroll. The steps must run in this order, since each reads what the one before it stored.
 */
#include "config/vig_settings.h"

#include <cmath>
#include <exception>
#include <utility>

#include "config/configure_messages.h"
#include "rules/bet_limits.h"
#include "runtime/run_time_error.h"
#include "runtime/text_convert.h"
#include "state/game_state.h"
#include "state/show_message.h"

namespace kv {
namespace {

// Buy bets are 37 to 42, while the vig tables are indexed 1 to 6: index 1 is bet 37 and index 6 is
// bet 42.
constexpr int kFirstBuy = 37;

// Everything a vig change may alter, copied before it so that a refusal restores it
// without figuring anything again.
struct VigCopy {
    // Take fills the members by position, so a new one needs the same place in its braced list,
    // and a line in Restore as well.
    Money layRate, buyRate;
    std::int32_t roundLay = 0, roundBuy = 0;
    Flag layUpFront = 0, buyUpFront = 0;
    decltype(GameState::LayBetVig) layVig;
    decltype(GameState::BuyBetVig) buyVig;
    decltype(GameState::TotalOnTable) totals;

    static VigCopy Take() {
        const GameState& g = gs();
        return {g.LayVigRate,    g.BuyVigRate, g.RoundLayVig, g.RoundBuyVig, g.LayVigUpFront,
                g.BuyVigUpFront, g.LayBetVig,  g.BuyBetVig,   g.TotalOnTable};
    }
    void Restore() const {
        GameState& g = gs();
        g.LayVigRate = layRate;
        g.BuyVigRate = buyRate;
        g.RoundLayVig = roundLay;
        g.RoundBuyVig = roundBuy;
        g.LayVigUpFront = layUpFront;
        g.BuyVigUpFront = buyUpFront;
        g.LayBetVig = layVig;
        g.BuyBetVig = buyVig;
        g.TotalOnTable = totals;
    }
};

// The vig of every seat's bets of the kind, figured again.
void RecomputeVig(VigKind kind) {
    GameState& g = gs();
    for (int seat = 1; seat <= 8; ++seat) {
        for (int i = 1; i <= 6; ++i) {
            if (kind == VigKind::Lay) {
                ComputeLayVig(i, std::as_const(g).BetAmount(seat, i));
                // ComputeLayVig leaves its result in the shared LayVigAmount, which the next call
                // overwrites; it has to be stored at once.
                g.LayBetVig(seat, i) = g.LayVigAmount;
            } else {
                ComputeBuyVig(kFirstBuy - 1 + i,
                              std::as_const(g).BetAmount(seat, kFirstBuy - 1 + i));
                g.BuyBetVig(seat, i) = g.BuyVigAmount;
            }
        }
    }
}

// Totals every seat and tests it; the first seat short of bankroll refuses the change.
bool EverySeatAffords() {
    for (int seat = 1; seat <= 8; ++seat) {
        TotalUpBets(seat);
        // Stopping here leaves the later seats with old totals, which does no harm because
        // TryVigChange then restores the whole TotalOnTable.
        if (SeatShortOfBankroll(seat)) return false;
    }
    return true;
}

// Applies a change and keeps it when every seat affords it; otherwise (or on a fault
// while figuring) shows message 31 and puts everything back.
template <typename Change>
bool TryVigChange(Change&& change) {
    const VigCopy before = VigCopy::Take();
    // Stays false when the change throws, so a fault takes the same way out as a change a seat
    // cannot afford.
    bool affordable = false;
    try {
        change();
        affordable = EverySeatAffords();
    } catch (const std::exception& e) {
        RecordError(e, "Vig change");
    }
    if (affordable) return true;
    // Restored before the message is shown, so whatever runs while it is open already reads the
    // old settings.
    before.Restore();
    ShowMessage(GetConfigureMessage(31), "Vigorish", 130, MsgFlags::OK | MsgFlags::IconStop);
    return false;
}

}  // namespace

void TotalUpBets(int seat) {
    GameState& g = gs();
    if (!ValidSeat(seat)) return;
    Money total;
    for (int bet = 1; bet <= 93; ++bet) total += g.BetAmount(seat, bet);
    for (int i = 1; i <= 6; ++i) {
        // Vig counts only while it is charged up front: bets of 100 with a Lay vig of 5 total 105
        // with the flag on and 100 with it off.
        if (g.LayVigUpFront != 0) total += g.LayBetVig(seat, i);
        if (g.BuyVigUpFront != 0) total += g.BuyBetVig(seat, i);
    }
    g.TotalOnTable(seat) = total;
}

bool SeatShortOfBankroll(int seat) {
    const GameState& g = gs();
    // A bankroll of 100 against 100 on the table leaves 0 and is not short; against 105 it leaves
    // -5 and is, unless the seat may go negative.
    return g.Bankroll(seat) - g.TotalOnTable(seat) < Money() && g.AllowNegBankroll(seat) == 0;
}

Money VigRateFromPercentText(const std::string& text) {
    Money rate;
    if (!Money::TryFromDouble(CurrencyConversion(text).ToDouble() / 100.0, rate)) return Money();
    return rate;
}

bool ChangeVigRate(VigKind kind, Money rate) {
    return TryVigChange([&] {
        (kind == VigKind::Lay ? gs().LayVigRate : gs().BuyVigRate) = rate;
        RecomputeVig(kind);
    });
}

bool ChangeVigRounding(VigKind kind, int rounding) {
    return TryVigChange([&] {
        (kind == VigKind::Lay ? gs().RoundLayVig : gs().RoundBuyVig) = rounding;
        RecomputeVig(kind);
    });
}

bool ChangeVigUpFront(VigKind kind, bool upFront) {
    // The vig amounts stay as they are. The flag only decides whether TotalUpBets adds them, so
    // the new totals from EverySeatAffords are all that is needed.
    return TryVigChange([&] {
        (kind == VigKind::Lay ? gs().LayVigUpFront : gs().BuyVigUpFront) = upFront ? -1 : 0;
    });
}

}  // namespace kv
