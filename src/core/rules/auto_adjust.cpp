/*
 * Rounds a requested bet change to a total that pays evenly. AutoAdjustBetForOdds reads the
 * request from AcceptedChange, works out the nearest multiple above and below the wanted total,
 * picks one by bias, contract or closeness, and then checks it against the limits. The result goes
 * back into AcceptedChange and the notes into MsgText, so the caller must set AcceptedChange,
 * MinAllowedAmount and MaxAllowedAmount first.
 */
#include "rules/auto_adjust.h"

#include <cmath>
#include <string>

#include "rules/bet_groups.h"
#include "runtime/number_format.h"
#include "state/game_state.h"

namespace kv {
namespace {

bool IsOddsBet(int bet) {
    return bet == kPassLineOdds || bet == kDontPassOdds || IsDontComeOdds(bet) || IsComeOdds(bet);
}

// The bet whose payoff unit the bet rounds to: the line bets follow the come bets of
// the point.
int UnitBet(int bet) {
    // With a point of 6 the offset is 2, so the Pass Line takes the unit of bet 21 and its odds
    // that of bet 27. Without a point the offset is -1 and must not reach At, hence the test in
    // each case.
    const int k = PointOffset(gs().Point);
    switch (bet) {
        case kPassLine:
            return k < 0 ? kCome : kComeBets.At(k);
        case kPassLineOdds:
            return k < 0 ? kPassLineOdds : kComeOddsBets.At(k);
        case kDontPass:
            return k < 0 ? kDontCome : kDontComeBets.At(k);
        case kDontPassOdds:
            return k < 0 ? kDontPassOdds : kDontComeOddsBets.At(k);
        default:
            return bet;
    }
}

// The seat's rounding bias for the bet, or -1 for a bet without one.
int BiasOf(int seat, int bet) {
    const GameState& g = gs();
    if (IsLayBet(bet)) return g.LayBias(seat);
    if (IsPlaceBet(bet)) return g.PlaceBias(seat);
    if (bet == kPassLineOdds || IsComeOdds(bet)) return g.DoBias(seat);
    if (bet == kDontPassOdds || IsDontComeOdds(bet)) return g.DontBias(seat);
    return -1;
}

// A division that gave infinity or no number must not count as whole, and trunc alone would let
// infinity pass.
bool IsWhole(double q) { return std::isfinite(q) && q == std::trunc(q); }

// A quotient counts as whole when the integer part of its value stored as Money equals
// the quotient itself: one that lies within half a ten-thousandth of a whole number is
// stored as that number, but is not whole.
bool QuotientIsWhole(Money a, Money b) {
    const double q = a / b;
    Money m;
    return Money::TryFromDouble(q, m) && m.Floor().ToDouble() == q;
}

void AppendNote(const std::string& note) {
    std::string& text = gs().MsgText;
    if (!text.empty()) text += "\r\r";
    text += note;
}

// These are changes to the present bet, not totals; add the bet amount to get the total each one
// leads to.
struct Candidates {
    Money up, down;
};

// For a bet of 12, a wanted total of 20 and a step of 6, the quotient is cut to 3, so up is 24 -
// 12 = 12 and down is 18 - 12 = 6.
Candidates Around(Money total, Money step, Money bet) {
    const double q = std::trunc(total / step);
    const auto whole = static_cast<std::int64_t>(q);
    return {step * (whole + 1) - bet, step * whole - bet};
}

}  // namespace

bool FitsPayoffUnit(int bet, Money total) {
    const Money unit = gs().Payoffs(MinimumUnit, UnitBet(bet));
    return unit <= Money() || IsWhole(total / unit);
}

bool AutoAdjustBetForOdds(int seat, int bet) {
    GameState& g = gs();
    const bool quiet = g.HyperDriveActive != 0;
    const Money amount = g.BetAmount(seat, bet);
    const Money request = g.AcceptedChange;
    // Past the test below the unit is above 0, since FitsPayoffUnit accepts any bet without one;
    // the division in Around relies on that.
    const Money total = amount + request;
    // Neither the unit nor the total changes in the loop.
    if (AdjustingLeavesTotal(bet, total)) return false;
    int mode = g.AutoAdjustBetAmounts(seat);
    Money chosen;
    bool unable = false;
    for (;;) {
        const Money unit = g.Payoffs(MinimumUnit, UnitBet(bet));
        // Odds already asked for at the maximum are rounded by the plain unit, without trying
        // whole checks.
        if (IsOddsBet(bet) && total == g.MaxAllowedAmount) mode = 1;
        Candidates c = Around(total, unit, amount);

        if (mode == 2) {
            Money step = unit;
            const Money tableUnit = g.ChipDenomination(1);
            // Tries the checks from the highest down and keeps the first that fits. A unit of 6
            // with a check of 5 and a table unit of 1 gives a step of 30; a request of 60 is 12
            // such checks and at least 30, so it fits. If none fits, the step stays the plain
            // unit.
            for (int n = 5; n >= 2 && tableUnit > Money(); --n) {
                const Money check = g.ChipDenomination(n);
                if (check <= Money()) continue;
                const Money colour = Money::FromDouble((unit * check) / tableUnit);
                const bool fits = request.IsZero()
                                      ? amount >= colour
                                      : IsWhole(request / check) &&
                                            (request < Money() ? -request : request) >= colour;
                if (fits) {
                    step = colour;
                    break;
                }
            }
            if (step > Money()) c = Around(total, step, amount);
        }

        // Up or down.
        const int bias = BiasOf(seat, bet);
        const Money contract = bet < 100 ? g.ContractBetAmount(seat, bet) : Money();
        bool decided = true;
        // Bias 1 rounds in the direction of the request, and up when there is none. Bias 2 rounds
        // against it, unless that would leave a raise with no increase or a reduction with no
        // decrease. Raising 12 by 8 at a unit of 6 gives 24 under bias 1 and 18 under bias 2.
        if (bias == 1) {
            chosen = request >= Money() ? c.up : c.down;
        } else if (bias == 2) {
            if (request > Money())
                chosen = c.down <= Money() ? c.up : c.down;
            else if (request < Money())
                chosen = c.up.IsZero() ? c.down : c.up;
            else
                chosen = c.down;
        } else if ((bet == kPassLine || IsComeOnNumber(bet)) && amount + c.down < contract) {
            // Rounding down would take the bet below its contract amount; the next branch mirrors
            // this for the Don't bets, which may not rise above theirs.
            chosen = c.up;
        } else if ((bet == kDontPass || IsDontComeOnNumber(bet)) && !contract.IsZero() &&
                   amount + c.up > contract) {
            chosen = c.down;
        } else {
            decided = false;
        }
        if (!decided) {
            // A total that is a whole multiple of the request wins over the closer one. Raising 20
            // by 5 at a unit of 6 offers 24 or 30; 30 is six times 5, so up is taken although 24
            // is nearer to 25.
            if (!request.IsZero() && !c.up.IsZero() && QuotientIsWhole(amount + c.up, request))
                chosen = c.up;
            else if (!request.IsZero() && !c.down.IsZero() &&
                     QuotientIsWhole(amount + c.down, request))
                chosen = c.down;
            else if (request > Money() && c.down <= Money())
                chosen = c.up;
            else if (request < Money() && c.up >= Money())
                chosen = c.down;
            else {
                // The change closest to the request wins, and a tie goes up.
                const Money du = c.up - request, dd = c.down - request;
                chosen = (du < Money() ? -du : du) <= (dd < Money() ? -dd : dd) ? c.up : c.down;
            }
        }

        // Limits.
        const bool upTooBig = amount + c.up > g.MaxAllowedAmount;
        const bool downTooSmall = amount + c.down < g.MinAllowedAmount;
        // Neither multiple lies within the limits. A reduction then removes the bet, and any other
        // request ends at the maximum, but never as a negative change.
        if (upTooBig && downTooSmall) {
            if (request < Money()) {
                chosen = -amount;
                if (!quiet) g.MsgText.clear();
            } else if (mode == 2) {
                // The plain unit is finer than a check step and may still fit. Dropping to mode 1
                // also means the loop repeats at most once.
                mode = 1;
                continue;
            } else {
                chosen = g.MaxAllowedAmount - amount;
                if (chosen < Money()) chosen = Money();
                if (!quiet) {
                    AppendNote("Unable to auto-adjust bet for proper odds payoff.");
                    unable = true;
                }
            }
            break;
        }
        // A raise moves to the upper multiple if the maximum permits; otherwise the whole bet
        // comes down.
        if (downTooSmall && chosen == c.down)
            chosen = request > Money() && !upTooBig ? c.up : -amount;
        if (amount + chosen > g.MaxAllowedAmount) chosen = c.down;
        // The second condition keeps a full removal from being turned back into a bet.
        if (amount + chosen < g.MinAllowedAmount && chosen != -amount) chosen = c.up;
        if (!quiet) {
            // The words already in MsgText steer the notes, so whoever writes a limit notice there
            // before the call must keep "Maximum" and "Minimum" spelled this way.
            if (g.MsgText.find("Maximum") != std::string::npos || upTooBig)
                AppendNote("Maximum bet for proper odds payoff is: $" +
                           FormatNumberWithCommas(amount + chosen));
            if (g.MsgText.find("Minimum") != std::string::npos ||
                (request < Money() && chosen.IsZero())) {
                // The bet is coming down altogether, so no limit note applies, including one added
                // just above.
                if (chosen == -amount)
                    g.MsgText.clear();
                else
                    AppendNote("Minimum bet for proper odds payoff is: $" +
                               FormatNumberWithCommas(amount + chosen));
            }
        }
        break;
    }
    g.AcceptedChange = chosen;
    return unable;
}

}  // namespace kv
