/*
 * Fills a summary view with the texts and colours of one period for the chosen seats: general
 * figures, bankrolls, comps and resolved bets. Each group first gathers its sums and then writes
 * its cells in guarded steps, so an error in one cell does not stop the others. Flags set at the
 * end of a gathering step keep the average, the comps and the resolved bets from being shown out
 * of unfinished sums. A skipped cell keeps what the view held before. Gathering the resolved bets
 * also writes to the game state.
 */
#include "stats/summary_figures.h"

#include <cmath>

#include "rules/comps.h"
#include "runtime/number_format.h"
#include "runtime/run_time_error.h"
#include "state/dice_passing.h"
#include "stats/stat_figures.h"
#include "stats/sum_bet_statistics.h"

namespace kv {
namespace {

constexpr const char* kWhere = "Show Summary";
constexpr Colour kBlack = 0;

// Runs one piece of the work under the name in kWhere. ShowSummaryFigures ignores the result and
// relies on its flags where a later step needs to know that an earlier one finished.
template <typename F>
bool Step(F&& f) {
    return GuardedStep(kWhere, std::forward<F>(f));
}

// The colours of the figures on background 2.
struct FigureColours {
    // Set when the background's brightness is below 170. Every figure then takes the text colour,
    // so highlight and negative matter on a light background alone.
    bool dark = false;
    Colour text = 0, highlight = 0, negative = 0;

    Colour Plain() const { return dark ? text : highlight; }
    Colour BySign(bool negativeValue) const {
        return dark ? text : negativeValue ? negative : highlight;
    }
    // Goes by the column, not the sign: on a light background even a loss of 0 takes the negative
    // colour.
    Colour Loss() const { return dark ? text : negative; }
};

FigureColours CurrentColours() {
    const GameState& g = gs();
    return {g.Back2Brightness < 170, g.Back2TextColor, g.Back2HighlightColor, g.NegativeColor};
}

// "#,#;-#,#;0" when the value is whole, else the pattern.
std::string WholeOr(double value, const char* pattern) {
    return StatNumber(value, value == std::floor(value) ? kWholePattern : pattern);
}
std::string WholeOr(Money value, const char* pattern) {
    return StatNumber(value, value.IsWhole() ? kWholePattern : pattern);
}

// Simulated hours: more decimals the smaller the figure, "< 0.0001" when it shows 0.
std::string HoursText(double hours) {
    if (hours == std::floor(hours)) return StatNumber(hours, kWholePattern);
    // The bounds are exclusive and the last decimals optional: 123.456 gives "123.46" and 12.3456
    // gives "12.346".
    const char* pattern = hours > 999  ? "#,0.0;-#,#;0"
                          : hours > 99 ? "#,0.0#;-#,#;0"
                          : hours > 9  ? "#,0.0##;-#,#;0"
                                       : "#,0.0###;-#,#;0";
    std::string text = StatNumber(hours, pattern);
    // An exact 0 has already returned as a whole number, so "0" here is a figure that was rounded
    // away, such as 0.00004.
    return text == "0" ? "< 0.0001" : text;
}

std::string ShareText(std::int64_t playersRolls, std::int64_t tableRolls) {
    // Tested first, so a table without a single roll gives "0%" and no division by zero.
    if (playersRolls == 0) return "0%";
    const double r = Quotient(static_cast<double>(playersRolls), static_cast<double>(tableRolls));
    if (r == 1) return "100%";
    // Shares under 1% may show a second decimal: 1 roll of 3 gives "33.3%", 1 of 300 gives
    // "0.33%".
    return StatNumber(r, 100 * r >= 1 ? "#,0.0%;-#,#%;0%" : "#,0.0#%;-#,#%;0%");
}

// Amount / n to the nearest ten-thousandth, halves to even, without floating point. A
// count below 1 (a corrupt game) has no average.
Money DivideHalfEven(Money amount, std::int64_t n) {
    if (n < 1) Raise(ErrorNumber::DivisionByZero);
    // Integer division cuts toward 0, which the step below turns into a floor. For raw -7 over 2
    // it gives q = -3 and r = -1, corrected to q = -4 and r = 1.
    std::int64_t q = amount.Raw() / n;
    std::int64_t r = amount.Raw() % n;
    if (r < 0) {  // floor, so that r lies in [0, n)
        --q;
        r += n;
    }
    // Comparing r with n - r avoids doubling r, which could overflow. On a tie an odd q moves up
    // to the even one: 7 over 2 goes from 3 to 4, while -7 over 2 stays at -4.
    if (r > n - r || (r == n - r && (q & 1) != 0)) ++q;
    return Money::FromRaw(q);
}

// A seat's average bankroll over the current session. A sum that stopped at its bound
// has lost its true value: the average fails.
Money AverageBankroll(int seat) {
    const GameState& g = gs();
    const Money sum = g.BankrollSum(seat);
    if (sum == Money::Max() || sum == Money::Min()) Raise(ErrorNumber::Overflow);
    // One more than the roll count, so a session without a roll yet divides by 1.
    return DivideHalfEven(
        sum, static_cast<std::int64_t>(g.PlayerRolls(Column(seat, kCurrentSession))) + 1);
}

// 100 x part / whole as an amount to the nearest ten-thousandth; 0 without a whole.
Money NetPercent(Money part, Money whole) {
    // Also keeps a zero or negative total out of the division. A net of -5 on wagers of 40 gives
    // 100 x -5 / 40 = -12.5.
    if (whole <= Money()) return Money();
    return Money::FromDouble(Quotient(100 * part.ToDouble(), whole.ToDouble()));
}
std::string NetPercentText(Money percent) { return WholeOr(percent, "#,0.####;-#,0.####;0"); }

}  // namespace

void ShowSummaryFigures(SummaryView& view, int period, std::int32_t playerBits) {
    const GameState& g = gs();
    const FigureColours colours = CurrentColours();
    // Seat s of this period is in column s + P, and column P itself holds the table's own figures.
    // Seat 3 in period 2 is column 21.
    const int P = 9 * period;
    const std::vector<int> seats = ChosenSeats(playerBits);

    if (period == 0 || period == 1) Step([&] { view.explain = HandCreditMessage(period); });

    // General figures.
    std::int64_t tableRolls = 0, playersRolls = 0, playersHands = 0;
    Step([&] {
        tableRolls = g.PlayerRolls(P);
        for (const int s : seats) {
            playersHands += g.HandsPlayed(s + P);
            playersRolls += g.RollEventCounts(s + P, 0);
        }
    });
    // The texts arrive as functions, not strings, so that they are worked out inside the guarded
    // steps. A division that fails for the table's cell then leaves the players' cell to be
    // filled.
    const auto setGeneral = [&](int row, const auto& tableText, const auto& playersText) {
        Step([&] { view.table[row] = {tableText(), colours.Plain()}; });
        Step([&] { view.players[row] = {playersText(), colours.Plain()}; });
    };
    setGeneral(
        0, [&] { return StatNumber(static_cast<double>(tableRolls), kWholePattern); },
        [&] { return StatNumber(static_cast<double>(playersRolls), kWholePattern); });
    Step([&] { view.percent = ShareText(playersRolls, tableRolls); });
    const auto rateText = [&] { return WholeOr(g.RollsPerHour, "#,0.0###;-#,#;0"); };
    setGeneral(1, rateText, rateText);
    const double rate = g.RollsPerHour.ToDouble();
    setGeneral(
        2, [&] { return HoursText(Quotient(static_cast<double>(tableRolls), rate)); },
        [&] { return HoursText(Quotient(static_cast<double>(playersRolls), rate)); });
    setGeneral(
        3, [&] { return StatNumber(static_cast<double>(g.HandsPlayed(P)), kWholePattern); },
        [&] { return StatNumber(static_cast<double>(playersHands), kWholePattern); });

    // Bankroll figures: sums of beginning and current, the highest high, the lowest low.
    Money beginning, current, high, low, average;
    bool averageDone = false;
    Step([&] {
        int n = 0;
        for (const int s : seats) {
            ++n;
            // The first seat is taken without comparison because high and low start at 0: a lowest
            // bankroll of 500 would otherwise never replace that 0.
            if (g.HighBankroll(s + P) > high || n == 1) high = g.HighBankroll(s + P);
            if (g.LowBankroll(s + P) < low || n == 1) low = g.LowBankroll(s + P);
            beginning += g.BeginningBankroll(s + P);
            current += g.Bankroll(s + P);
        }
    });
    // Kept apart from the step above, so that a seat whose average fails does not cost the other
    // four bankroll figures.
    Step([&] {
        Money sum;
        for (const int s : seats) sum += AverageBankroll(s);
        // The mean of the seats' averages: 100 and 200 give 150. A single seat skips the second
        // division, and with no seats the sum of 0 stands instead of a division by 0.
        average =
            seats.size() > 1 ? DivideHalfEven(sum, static_cast<std::int64_t>(seats.size())) : sum;
        averageDone = true;
    });
    view.bankrollRow4Name = period == 1 || period == 3 ? "Ending bankroll" : "Current bankroll";
    const Money bankrolls[5] = {beginning, high, low, average, current};
    for (int row = 0; row < 5; ++row) {
        // AverageBankroll reads the current session whatever the period, so its figure belongs to
        // period 2 and the others show dashes.
        if (row == 3 && period != 2) {
            view.bankroll[3] = {"---", colours.dark ? colours.text : kBlack};
            continue;
        }
        // Without this a failed average would appear as a bankroll of 0.
        if (row == 3 && !averageDone) continue;
        const Money value = bankrolls[row];
        Step([&] {
            view.bankroll[row] = {WholeOr(value, "#,0.##;-#,0.##;0"),
                                  colours.BySign(value < Money())};
        });
    }

    // Comps of the chosen seats together.
    double compValue = 0, theoreticalLoss = 0;
    Money compAction, averageBet;
    std::int64_t compBets = 0, compRolls = 0;
    bool compsDone = false;
    Step([&] {
        CompExpectedValues values;  // each bet figured once for all the seats
        for (const int s : seats)
            ComputeComps(compValue, compAction, compBets, compRolls, theoreticalLoss, averageBet,
                         s + P, values);
        // Reached after the last seat; if one seat raises an error, the comp cells built from
        // these sums are passed over.
        compsDone = true;
    });
    if (compsDone) {
        const char* twoDecimals = "#,0.00;-#,0.00;0";
        // The sign is turned for display: a theoretical loss of -12.5 shows as a vig of 12.5, and
        // a positive one shows as a negative vig.
        const double vig = -theoreticalLoss;
        Step([&] { view.comps[0] = {WholeOr(compAction, twoDecimals), colours.Plain()}; });
        Step([&] {
            view.comps[1] = {StatNumber(static_cast<double>(compBets), kWholePattern),
                             colours.Plain()};
        });
        Step([&] {
            // Without comp bets there is nothing to divide by, so the average is given as "0".
            const std::string text =
                compBets <= 0
                    ? "0"
                    : WholeOr(Quotient(compAction.ToDouble(), static_cast<double>(compBets)),
                              "#,0.0#;-#,0.0#;0");
            view.comps[2] = {text, colours.Plain()};
        });
        Step([&] { view.comps[3] = {WholeOr(averageBet, twoDecimals), colours.Plain()}; });
        Step([&] { view.comps[4] = {WholeOr(vig, twoDecimals), colours.BySign(vig < 0)}; });
        Step([&] {
            view.comps[6] = {WholeOr(compValue, twoDecimals), colours.BySign(compValue < 0)};
        });
    }
    // The rate comes straight from the game state, so it is shown even when the comp sums failed.
    Step([&] { view.comps[5] = {WholeOr(g.CompRate, "#,0.00;-#,0.00;0"), colours.Plain()}; });

    // Resolved bets: counts and amounts summed in 64 bits over the chosen seats.
    Money decided, won, lost, wagered, amountWon, amountLost;
    bool resolvedDone = false;
    Step([&] {
        GameState& state = gs();
        for (const int s : seats) {
            // The totals land in row 0 of the seat's current-hand column for every period, so they
            // must be read before another call for that seat replaces them. Clearing is needed
            // because the row still holds the totals of the last showing, which would be added in
            // again.
            SumBetStatistics(s, period, 1, 93, true);
            // Section 1 feeds the row of counts, section 2 the row of amounts.
            decided += state.BetDecidedStats(s, 0, 1);
            won += state.BetWonStats(s, 0, 1);
            lost += state.BetLostStats(s, 0, 1);
            wagered += state.BetDecidedStats(s, 0, 2);
            amountWon += state.BetWonStats(s, 0, 2);
            amountLost += state.BetLostStats(s, 0, 2);
        }
        resolvedDone = true;
    });
    if (resolvedDone) {
        const auto fillRow = [&](auto& row, Money wagers, Money wins, Money losses, bool counts) {
            const auto text = [counts](Money v) {
                return counts ? StatNumber(v, kWholePattern) : WholeOr(v, "#,0.##;-#,0.##;0");
            };
            Step([&] { row[kWagers] = {text(wagers), colours.Plain()}; });
            Step([&] { row[kWins] = {text(wins), colours.Plain()}; });
            Step([&] { row[kLosses] = {text(losses), colours.Loss()}; });
            Step([&] {
                const Money net = wins - losses;
                const Colour c = colours.BySign(net < Money());
                // The net is stored before its percentage is worked out, so it stays in place if
                // the percentage fails. Both share the colour of the net's sign.
                row[kNet] = {text(net), c};
                row[kNetPercent] = {NetPercentText(NetPercent(net, wagers)), c};
            });
        };
        fillRow(view.resolved[0], decided, won, lost, true);
        fillRow(view.resolved[1], wagered, amountWon, amountLost, false);
    }
}

}  // namespace kv
