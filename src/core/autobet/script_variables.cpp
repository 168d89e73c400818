// The values of the script variables: bets with their statistics, check stacks and their
// names, seat settings, player figures, come-out results, roll events, points and the
// state of the table.
#include <cmath>
#include <iterator>
#include <span>

#include "autobet/auto_bet_run.h"
#include "ports/ports.h"
#include "roll/dice_roll_file.h"
#include "roll/random_generators.h"
#include "rules/comps.h"
#include "rules/house_advantage.h"
#include "rules/roll_event_probability.h"
#include "runtime/run_time_error.h"
#include "state/game_state.h"
#include "stats/bankroll_graph.h"
#include "stats/chi_square.h"

namespace kv::autobet {

namespace {

using BetStats = MarkedGrid3<Money, kColumns, kWorkBets, 7>;

double D(Money m) { return m.ToDouble(); }

// PlayerSeat, inline in the variable lookup.
[[gnu::always_inline]] inline std::int64_t SeatOfWord(std::int32_t word) {
    const GameState& g = gs();
    // Words 10 to 14 name a role and are looked up at the moment of the call, 15 stands for 0, and
    // other values pass through unchanged. There is no range check here, so a caller that needs a
    // seat from 0 to 8 has to test for it.
    switch (word) {
        case 10:
            return g.Shooter;
        case 11:
            return g.LastShooter;
        case 12:
            return g.OriginalShooter;
        case 13:
            return g.SelectedPlayer;
        case 14:
            return g.AutoBettor;
        case 15:
            return 0;
        default:
            return word;
    }
}

}  // namespace

std::int64_t PlayerSeat(std::int32_t word) { return SeatOfWord(word); }

namespace {

// Here i counts from 1. The offset is taken off before the conversion to a whole number;
// AssignVariableWith uses it for a bet's fourth modifier, where 27 less 20 selects figure 7.
std::int32_t Modifier(const VariableModifiers& modifiers, std::int32_t i, double offset = 0) {
    return WholeNumber(modifiers.Values[i - 1] - offset);
}

// The table's roll count in the period's current-hand-like column.
std::int32_t TableRolls(std::int64_t column) { return gs().RollEventCounts(column, 0); }

// The rolls since a bet's last decision in the period, and whether that decision fell on
// the period's last roll; from section 5 of its statistics.
struct SinceLast {
    Money rolls;
    bool onLastRoll = false;
};
SinceLast RollsSinceLast(std::int32_t period, Money s5) {
    // Column 9 x (period - 1) is where a period's columns begin, so these five are the roll counts
    // of periods 1 to 5.
    const Money r0 = Money::FromWhole(TableRolls(0)), r9 = Money::FromWhole(TableRolls(9)),
                r18 = Money::FromWhole(TableRolls(18)), r27 = Money::FromWhole(TableRolls(27)),
                r36 = Money::FromWhole(TableRolls(36));
    // s5 is the roll count at which the last decision fell. With r18 at 120 and s5 at 117 three
    // rolls have passed since; with s5 at 120 the decision fell on the last roll.
    switch (period) {
        case 1:
        case 3:
            return {r18 - s5, (r18 - s5).IsZero()};
        case 2:
            // Period 2 ended r0 rolls ago, so a decision exactly r0 rolls back fell on its last
            // roll: with r0 3, r18 50 and s5 47 the distance is 3 and the flag is set.
            if (r18 >= r9 + r0) return {r18 - s5, (r18 - s5 - r0).IsZero()};
            // When r18 is smaller than the rolls of periods 1 and 2 together, period 2 reaches
            // back before that count began, so r27 is added to bridge the two.
            return {r27 + r18 - s5, (r27 + r18 - s5 - r0).IsZero()};
        case 4:
            // The last roll of period 4 is number r27, so the flag compares with r27 alone, while
            // the distance also includes the rolls made since then.
            return {r27 + r18 - s5, (r27 - s5).IsZero()};
        case 5:
            return {r36 - s5, (r36 - s5).IsZero()};
        default:
            Raise(ErrorNumber::SubscriptOutOfRange);
    }
}

// A bet variable: code `bet`, the four modifiers already read.
double BetFigure(std::int32_t bet, std::int64_t seat, std::int32_t period, std::int32_t wager,
                 std::int32_t s) {
    const GameState& g = gs();
    // A negative figure number is an error, while 0 and numbers above 20 give 0 without one.
    if (s < 0) Raise(ErrorNumber::SubscriptOutOfRange);
    if (s == 0 || s > 20) return 0;
    // The values 0, 1 and 10 all select the decided bets. Of the others, 2 selects the won bets, 3
    // the lost ones, 4 won less lost, and 5 that difference as a percentage of the decided.
    const bool decided = wager == 0 || wager == 1 || wager == 10;
    // Figures 13 to 20 describe the bet itself and read no statistics, so the period plays no part
    // in them.
    if (s >= 13) {
        if (!decided) return 0;
        switch (s) {
            case 13:
                return g.BetAmount(seat, bet) > Money() ? 1 : 0;
            case 14:
                return D(g.BetAmount(seat, bet));
            case 15:
                return g.BetAmountAtRoll(seat, bet) > Money() ? 1 : 0;
            case 16:
                return D(g.BetAmountAtRoll(seat, bet));
            // The working states answer with -1 for true, unlike figures 13 and 15, which answer
            // with 1.
            case 17:
                return g.BetWorkingState(seat, bet) > 0 ? -1 : 0;
            case 18:
                return g.BetWorkingState(seat, bet) == 2 ? -1 : 0;
            case 19:
                return g.BetWorkingState(seat, bet) < 0 ? -1 : 0;
            default:
                // The vig tables are indexed from 1, so bet 37 reads buy entry 1. A bet outside
                // the two ranges sets error code 1000.
                if (bet >= 1 && bet <= 6) return D(g.LayBetVig(seat, bet));
                if (bet >= 37 && bet <= 42) return D(g.BuyBetVig(seat, bet - 36));
                AutoBetRun().AutoBetErrorCode = 1000;
                return 0;
        }
    }
    // Nine columns make up a period, one for each seat from 0 to 8: seat 3 in period 2 is column
    // 12.
    const std::int64_t column = seat + 9LL * (period - 1);
    const auto section = [&](const BetStats& table, int k) { return table(column, bet, k); };
    const BetStats& dT = g.BetDecidedStats;
    const BetStats& wT = g.BetWonStats;
    const BetStats& lT = g.BetLostStats;
    const auto ratio = [](Money a, Money b) { return b > Money() ? a / b : 0.0; };
    // Only a zero divisor gives 0 here, while ratio also does so for a negative one.
    const auto nonZero = [](Money a, Money b) { return b.IsZero() ? 0.0 : a / b; };
    // A null table marks the combined wagers 4 and 5, so S may be called only after a test that
    // table is set.
    const BetStats* table = wager == 2 ? &wT : wager == 3 ? &lT : decided ? &dT : nullptr;
    if (table == nullptr && wager != 4 && wager != 5) return 0;
    const auto S = [&](int k) { return section(*table, k); };
    const auto net = [&](int k) { return section(wT, k) - section(lT, k); };
    // 100 x the amount, divided by the decided one (0 when that is not above 0).
    const auto percentOf = [&](Money amount, Money decided) {
        return ratio(amount * 100, decided);
    };
    const auto netPercent = [&](int k) { return percentOf(net(k), section(dT, k)); };
    const auto fellOnLastRoll = [&](const BetStats& t) {
        // Section 6 above 0 shows that there has been a decision. It is tested first because
        // section 5 has a roll to compare only then.
        return section(t, 6) > Money() && RollsSinceLast(period, section(t, 5)).onLastRoll;
    };
    switch (s) {
        case 1:
        case 2:
        case 3:
        case 4:
            if (table != nullptr) return D(S(s));
            return wager == 4 ? D(net(s)) : netPercent(s);
        // An average, section 2 divided by section 1. With 40 over 2 won and 30 over 3 lost, wager
        // 4 gives 20 - 10 = 10.
        case 5: {
            if (table != nullptr) return ratio(S(2), S(1));
            const double w = nonZero(section(wT, 2), section(wT, 1));
            const double l = nonZero(section(lT, 2), section(lT, 1));
            if (wager == 4) return w - l;
            double d = w;
            // The difference passes through Money and takes on its precision before the percentage
            // is formed.
            if (section(lT, 1) > Money()) d = D(Money::FromDouble(w - l));
            const Money d2 = section(dT, 2);
            // Relates the difference to the average of the decided bets, which is section 2 by
            // section 1. A difference of 10 with 70 over 5 decided gives 100 * 10 * 5 / 70, about
            // 71.4.
            return d2 > Money() ? 100 * d * D(section(dT, 1)) / D(d2) : d;
        }
        case 6:
            if (table != nullptr) return D(S(6));
            return wager == 4 ? D(net(6)) : netPercent(6);
        case 7:
            if (table == nullptr) return 0;
            if (S(6) > Money()) return D(RollsSinceLast(period, S(5)).rolls);
            // Without a decision there is no roll to count from. The code tells which table had
            // none: 301 for won, 302 for lost, 300 for decided.
            AutoBetRun().AutoBetErrorCode = wager == 2 ? 301 : wager == 3 ? 302 : 300;
            return 0;
        case 8:
        case 9: {
            if (table != nullptr) {
                if (!fellOnLastRoll(*table)) return 0;
                return s == 8 ? 1 : D(S(6));
            }
            const bool won = fellOnLastRoll(wT);
            // A win on the last roll takes precedence, so won and lost are not both set and the
            // signs below are unambiguous.
            const bool lost = !won && fellOnLastRoll(lT);
            if (s == 8) {
                if (section(dT, 6) <= Money()) return 0;
                const double sign = won ? 1 : lost ? -1 : 0;
                return wager == 4 ? sign : 100 * sign;
            }
            if (wager == 4) return won ? D(section(wT, 6)) : lost ? -D(section(lT, 6)) : 0;
            if (won) return (section(wT, 6) * 100) / section(dT, 6);
            if (lost) return (section(lT, 6) * -100) / section(dT, 6);
            return 0;
        }
        case 10:
        case 11: {
            const int k = s == 10 ? 1 : 2;
            // The rolls come from the first column of the period, not from the seat's own, and a
            // period without rolls leaves before the division.
            const std::int32_t rolls = TableRolls(9LL * (period - 1));
            if (rolls < 1) return 0;
            // The figure times the rolls per hour, divided by the period's rolls.
            const auto perHour = [&](Money figure) {
                // A figure of 3 over 60 rolls at 100 rolls per hour gives 5.
                return D(figure) * D(g.RollsPerHour) / rolls;
            };
            if (table != nullptr) return perHour(S(k));
            // Each rate takes on Money's precision before the subtraction, so the net can differ
            // slightly from the rate of the net figure.
            const Money w = Money::FromDouble(perHour(section(wT, k)));
            const Money l = Money::FromDouble(perHour(section(lT, k)));
            if (wager == 4) return D(w - l);
            if (section(dT, k) <= Money()) return 0;
            const Money base = Money::FromDouble(perHour(section(dT, k)));
            return ((w - l) * 100) / base;
        }
        default: {  // 12: expected value
            if (table != nullptr) return 0;
            // The expected value is a share of the amount decided: wager 4 multiplies it by that
            // amount, while wager 5 shows the share itself as a percentage and needs no
            // statistics.
            const double ev = FigureAdvantage(bet).EVPerDecision;
            return wager == 4 ? D(section(dT, 2)) * ev : ev * 100;
        }
    }
}

// Whether the value equals its floor: below 2^52 in size through a whole-number
// conversion, above it every finite value and the infinities are whole; NaN is not.
bool IsWhole(double value) {
    constexpr double kTwoTo52 = 4503599627370496.0;
    // The limit also keeps the conversion within 64 bits, beyond which it would be undefined. NaN
    // fails this comparison and does not reach the cast.
    if (std::fabs(value) < kTwoTo52)
        return value == static_cast<double>(static_cast<std::int64_t>(value));
    return !std::isnan(value);
}

// The roll event of a roll-event variable from its event set and value.
std::int32_t RollEvent(std::int32_t set, double value, bool& failed) {
    const bool whole = IsWhole(value);
    // Without a set the value decides. A fraction such as 3.5 is a pair of dice in set 32, a whole
    // number below 78 belongs to set 30, and 78 or more is the event number itself.
    if (set == 0) {
        if (!whole)
            set = 32;
        else if (value < 78)
            set = 30;
        else
            return WholeNumber(value);
    }
    // The first die stands before the point and the second after it, at index 6 x (first - 1) +
    // second - 1. The two tables below run in the same order, so all three must stay in step.
    static const double kPairs[] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6,
                                    3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 4.1, 4.2, 4.3, 4.4, 4.5, 4.6,
                                    5.1, 5.2, 5.3, 5.4, 5.5, 5.6, 6.1, 6.2, 6.3, 6.4, 6.5, 6.6};
    // Both orders of a pair lead to one event: 3.5 and 5.3 both give 53.
    static const std::int32_t kUnordered[36] = {2,  3,  26, 31, 37, 45, 3,  13, 32, 38, 46, 52,
                                                26, 32, 14, 47, 53, 58, 31, 38, 47, 15, 59, 62,
                                                37, 46, 53, 59, 16, 11, 45, 52, 58, 62, 11, 12};
    // Here the order of the dice counts: 3.5 gives 50 and 5.3 gives 51. Doubles have the same
    // events as in the table above.
    static const std::int32_t kOrdered[36] = {2,  22, 24, 27, 33, 39, 23, 13, 29, 35, 41, 48,
                                              25, 30, 14, 43, 50, 54, 28, 36, 44, 15, 56, 60,
                                              34, 42, 51, 57, 16, 63, 40, 49, 55, 61, 64, 12};
    // The flag is needed because 0 is also a proper answer, the one for value 0, and could not be
    // told from a failure.
    const auto fail = [&failed](std::int32_t code) {
        AutoBetRun().AutoBetErrorCode = code;
        failed = true;
        return 0;
    };
    switch (set) {
        case 30:
            // Value 0 names no single event; the chi-square codes in RollEventFigure then turn to
            // the events of the whole set.
            if (value == 0) return 0;
            if (whole && value >= 2 && value <= 12) return static_cast<std::int32_t>(value);
            return fail(1001);
        case 31:
        case 32:
            if (value == 0) return 0;
            // The match is exact, so the value has to be the same double as the literal; one that
            // is merely close ends in error 1009.
            for (int i = 0; i < 36; ++i)
                if (kPairs[i] == value) return set == 31 ? kUnordered[i] : kOrdered[i];
            return fail(1009);
        case 33:
        case 34:
            if (value == 0) return 0;
            // The faces 1 to 6 become events 78 to 83 in set 33 and 84 to 89 in set 34, so a 4
            // gives 81 or 87.
            if (whole && value >= 1 && value <= 6)
                return static_cast<std::int32_t>(value) + (set == 33 ? 77 : 83);
            return fail(1010);
        default:
            return WholeNumber(value);
    }
}

// The events whose chi-square an event set sums.
std::span<const std::int32_t> SetEvents(std::int32_t set) {
    // The arrays are static so that the returned span stays valid. Their members are the events
    // that RollEvent can give for the same set with a value other than 0, so the two have to
    // change together.
    static const std::int32_t k30[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    static const std::int32_t k31[] = {2,  3,  11, 12, 13, 14, 15, 16, 26, 31, 32,
                                       37, 38, 45, 46, 47, 52, 53, 58, 59, 62};
    static const std::int32_t k32[] = {2,  12, 13, 14, 15, 16, 22, 23, 24, 25, 27, 28,
                                       29, 30, 33, 34, 35, 36, 39, 40, 41, 42, 43, 44,
                                       48, 49, 50, 51, 54, 55, 56, 57, 60, 61, 63, 64};
    static const std::int32_t k33[] = {78, 79, 80, 81, 82, 83};
    static const std::int32_t k34[] = {84, 85, 86, 87, 88, 89};
    switch (set) {
        case 30:
            return k30;
        case 31:
            return k31;
        case 32:
            return k32;
        case 33:
            return k33;
        case 34:
            return k34;
        default:
            return {};
    }
}

// Turns the set and value into an event and measures that event in the column. Probabilities are
// percentages, hence the division by 100 for an expected count: 16 percent of 200 rolls is 32.
// After a failed lookup the error code is already set and the result is 0.
double RollEventFigure(std::int32_t code, std::int64_t column, std::int32_t set, double value) {
    const GameState& g = gs();
    bool failed = false;
    const std::int32_t e = RollEvent(set, value, failed);
    if (failed) return 0;
    const double rolls = g.RollEventCounts(column, 0);
    const auto observed = [&](std::int32_t event) {
        return static_cast<double>(g.RollEventCounts(column, event));
    };
    // Codes 4501 and 4502 and the chi-square group follow this flag. Codes 4506 and 4507 ask for
    // the probabilities without loading and 4508 and 4509 for the loaded ones, whatever it says.
    const bool table = g.ProbMatrixActive != 0;
    const auto P = [](std::int32_t event, bool loaded) {
        return RollEventProbability(event, loaded);
    };
    switch (code) {
        case 4501:
            return P(e, table);
        case 4502:
            return rolls * P(e, table) / 100;
        case 4503:
            return rolls < 1 ? 0 : 100 * observed(e) / rolls;
        case 4504:
            return observed(e);
        case 4505:
            return e < 1 ? 0 : g.RollsSinceEvent(e);
        case 4506:
            return P(e, false);
        case 4507:
            return rolls * P(e, false) / 100;
        case 4508:
            return rolls * P(e, true) / 100;
        case 4509:
            return P(e, true);
        case 4510:
        case 4511:
        case 4512: {
            double sum = 0;
            std::int32_t counted = 0;
            if (e >= 1) {
                const double expected = rolls * P(e, table) / 100;
                // Written as a negation so that NaN is refused along with 0 and negative values.
                // For a single event there is nothing else to sum, so this is an error.
                if (!(expected > 0)) {
                    AutoBetRun().AutoBetErrorCode = RunError::DivisionByZero;
                    return 0;
                }
                // The usual chi-square term: 9 seen against 6 expected gives 3 * 3 / 6 = 1.5.
                sum = (observed(e) - expected) * (observed(e) - expected) / expected;
                counted = 1;
            } else {
                for (const std::int32_t event : SetEvents(set)) {
                    const double expected = rolls * P(event, table) / 100;
                    // An event with no expected rolls is left out of the sum and of the count, so
                    // the degrees of freedom fall with it.
                    if (!(expected > 0)) continue;
                    sum += (observed(event) - expected) * (observed(event) - expected) / expected;
                    ++counted;
                }
            }
            // One less than the events used: the 11 totals of set 30 give 10, and a single event
            // gives 0.
            const std::int32_t df = counted > 0 ? counted - 1 : 0;
            if (code == 4510) return sum;
            if (code == 4512) return df;
            return Chi2Pval(sum, df);
        }
        default:
            return 0;
    }
}

// Adds up one section of the point statistics over the given dice totals. Section 1 holds come-out
// rolls, 2 passes and 3 misses.
double PointStatSum(std::int64_t column, std::int32_t section,
                    std::span<const std::int32_t> totals) {
    double sum = 0;
    for (const std::int32_t t : totals) sum += gs().PointStats(column, t, section);
    return sum;
}

constexpr std::int32_t kAllTotals[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// Together with kPoints these make up kAllTotals without overlap, so the two partial sums add up
// to the full one.
constexpr std::int32_t kNaturals[] = {2, 3, 7, 11, 12};
constexpr std::int32_t kPoints[] = {4, 5, 6, 8, 9, 10};

double HandFigure(std::int32_t code, std::int64_t column) {
    const GameState& g = gs();
    const double hands = g.HandsPlayed(column);
    // Without hands the averages are 0, which avoids a division by zero.
    const auto perHand = [&](double total) { return hands < 1 ? 0.0 : total / hands; };
    switch (code) {
        case 1500:
            return hands;
        case 1501:
            return g.MostRollsInHand(column);
        case 1502:
            return perHand(g.RollEventCounts(column, 0));
        case 1503:
            return g.MostComeOutRollsInHand(column);
        case 1504:
            return perHand(PointStatSum(column, 1, kAllTotals));
        case 1505:
            return g.MostPassesInHand(column);
        case 1506:
            return perHand(PointStatSum(column, 2, kAllTotals));
        case 1507:
            return g.MostMissesInHand(column);
        case 1508:
            return perHand(PointStatSum(column, 3, kAllTotals));
        default:
            return 0;
    }
}

double PlayerFigure(std::int32_t code, std::int64_t column) {
    const GameState& g = gs();
    switch (code) {
        case 1100: {
            double value = 0, theo = 0;
            Money wagered, average;
            std::int64_t decisions = 0, rolls = 0;
            // ComputeComps hands back its figures through the references, and only value is used;
            // the other variables exist to make the call.
            ComputeComps(value, wagered, decisions, rolls, theo, average, static_cast<int>(column));
            return value;
        }
        case 1200:
            // Checked here because a floating-point division by zero would give infinity or NaN
            // and no error of its own. With 150 rolls at 100 per hour the result is 1.5.
            if (g.RollsPerHour.IsZero()) Raise(ErrorNumber::DivisionByZero);
            return g.RollEventCounts(column, 0) / D(g.RollsPerHour);
        case 1300:
            return D(g.BeginningBankroll(column));
        case 1301:
            return D(g.Bankroll(column));
        case 1302:
            return D(g.HighBankroll(column));
        case 1303:
            return D(g.LowBankroll(column));
        default:
            return code >= 1500 && code <= 1508 ? HandFigure(code, column) : 0;
    }
}

double ComeOutFigure(std::int32_t code, std::int64_t column, std::int32_t selector) {
    if (code < 2600 || code > 2605) return 0;
    // The codes go in pairs: 2600 and 2601 read section 1, 2602 and 2603 section 2, and 2604 and
    // 2605 section 3.
    const std::int32_t section = code <= 2601 ? 1 : code <= 2603 ? 2 : 3;
    double count = 0;
    // Selector 0 takes all totals, 14 those that are not points, 15 the points, and 2 to 12 a
    // single total. Others, such as 1 and 13, raise.
    if (selector == 0)
        count = PointStatSum(column, section, kAllTotals);
    else if (selector == 14)
        count = PointStatSum(column, section, kNaturals);
    else if (selector == 15)
        count = PointStatSum(column, section, kPoints);
    else if (selector >= 2 && selector <= 12)
        count = gs().PointStats(column, selector, section);
    else
        Raise(ErrorNumber::SubscriptOutOfRange);
    // An even code wants the count and the odd one after it the percentage. The base is all
    // come-out rolls even when the selector picks a few totals: 30 passes in 120 come-out rolls
    // give 25.
    if (code % 2 == 0) return count;
    const double comeOuts = PointStatSum(column, 1, kAllTotals);
    return comeOuts == 0 ? 0 : count * 100 / comeOuts;
}

double PointFigure(std::int32_t code, std::int64_t column, std::int32_t kind, double point) {
    if (kind < 6 || kind > 8) Raise(ErrorNumber::SubscriptOutOfRange);
    // Kinds 6, 7 and 8 map to sections 1, 2 and 3 of the point statistics.
    const std::int32_t section = kind - 5;
    double count = 0;
    // Zero stands for the six points together. Comparing as double refuses a fraction such as 4.5,
    // so the conversion further down loses nothing.
    if (point == 0) {
        count = PointStatSum(column, section, kPoints);
    } else if (point == 4 || point == 5 || point == 6 || point == 8 || point == 9 || point == 10) {
        count = gs().PointStats(column, static_cast<std::int32_t>(point), section);
    } else {
        AutoBetRun().AutoBetErrorCode = 1002;
        return 0;
    }
    if (code == 4606) return count;
    const double comeOuts = PointStatSum(column, 1, kAllTotals);
    return comeOuts == 0 ? count : count * 100 / comeOuts;
}

double TableFigure(std::int32_t code) {
    const GameState& g = gs();
    // The roll counts of periods 3 and 1, where 0 means that the period has had no roll yet.
    const std::int32_t r18 = TableRolls(18), r0 = TableRolls(0);
    // The script language's true is -1 with all bits set, so these answers work with its bitwise
    // operators.
    const auto truth = [](bool b) { return b ? -1.0 : 0.0; };
    if (code >= 5005 && code <= 5007) {
        // Tested before the length is asked for, since without a file name there is no file to
        // measure.
        if (g.DiceRollFileName.empty()) {
            AutoBetRun().AutoBetErrorCode = 1003;
            return 0;
        }
        if (code == 5006) return g.RollFileNextRoll;
        // The rolls of the open file, those recorded but not yet written included.
        const auto length = static_cast<double>(DiceRollFileLength());
        // The end is reached when the next roll's number lies past the length: with 500 rolls,
        // from 501 on.
        return code == 5007 ? length : truth(g.RollFileNextRoll > length);
    }
    switch (code) {
        case 5000:
            return truth(g.HotKeyRunning != 0 || g.InitializingScripts != 0);
        case 5001:
            return truth(r18 == 0);
        case 5002:
            return truth(r0 == 0);
        case 5200:
            return g.Shooter;
        case 5201:
            return g.LastShooter;
        case 5202:
            return g.OriginalShooter;
        case 5203:
            return g.SelectedPlayer;
        case 5204:
            return g.AutoBettor;
        case 5300:
            // Before the first roll there is no result to judge, and a point and dice total that
            // were both 0 would read as a made point.
            if (r18 == 0) return 0;
            return truth((g.PointBeforeRoll == 0 && (g.DiceTotal == 7 || g.DiceTotal == 11)) ||
                         g.PointBeforeRoll == g.DiceTotal);
        case 5301:
            if (r18 == 0) return 0;
            // The point before the roll is what counts, because Point can already have changed
            // with it: a 7 misses only if a point stood.
            return truth((g.PointBeforeRoll == 0 &&
                          (g.DiceTotal == 2 || g.DiceTotal == 3 || g.DiceTotal == 12)) ||
                         (g.DiceTotal == 7 && g.PointBeforeRoll > 0));
        case 5500:
            return g.Point;
        case 5501:
            return g.LastPoint;
        case 5502:
            return g.PointBeforeRoll;
        case 5510:
            return g.DiceTotal;
        case 5511:
            // Dice 3 and 5 give 3.5, the form in which event sets 31 and 32 take a pair.
            return g.Die1 + 0.1 * g.Die2;
        case 5512:
            return g.Die1;
        case 5513:
            return g.Die2;
        case 5603:
            return D(g.RollsPerHour);
        case 5610:
            return D(g.MinPlacardBet);
        case 5611:
            return D(g.MaxPlacardBet);
        case 5612:
        // One limit serves two codes because the points pair up by their odds: 4 with 10, 5 with 9
        // and 6 with 8.
        case 5617:
            return D(g.OddsAllowed410);
        case 5613:
        case 5616:
            return D(g.OddsAllowed59);
        case 5614:
        case 5615:
            return D(g.OddsAllowed68);
        case 5630:
            return g.BarNumber;
        case 5655:
            return g.LastSeed;
        case 5672:
            return g.RngType;
        case 5691:
            // A stored rate of 25 reaches the script as 0.25.
            return D(g.CompRate) * 0.01;
        case 5693:
        case 5696:
            return static_cast<double>(ports().Clock().Milliseconds());
        case 5697:
            return g.MsgResult;
        case 5698:
            // Each reading draws the next number from the script's own stream, so reading the
            // variable twice makes two draws and moves the stream on.
            return ProgramGenerators().Streams().Stream(RandomStream::Script).Next();
        case 5704:
            // Point tells about the roll to come and PointBeforeRoll about the one just made,
            // which is the difference between codes 5704 and 5705 and codes 5706 to 5708.
            return truth(g.Point == 0);
        case 5705:
            return truth(g.Point > 0);
        case 5706:
            // The roll count is needed as well, because a PointBeforeRoll of 0 alone does not show
            // that a roll was made.
            return truth(r18 > 0 && g.PointBeforeRoll == 0);
        case 5707:
            return truth(g.PointBeforeRoll > 0);
        case 5708:
            return truth(g.DiceTotal == 7 && g.PointBeforeRoll > 0);
        case 5709:
            // A point stood before the roll and none stands now, so the roll ended it, either by
            // making it or by a 7.
            return truth(g.Point == 0 && g.PointBeforeRoll > 0);
        case 5710:
            return truth(g.Point > 0);
        case 5711:
            return truth(g.Point == 0);
        default:
            return 0;
    }
}

double SeatSetting(std::int32_t code, std::int64_t seat) {
    const GameState& g = gs();
    switch (code) {
        case 651:
            // The part of the bankroll still free to bet, without what lies on the table.
            return D(g.Bankroll(seat) - g.TotalOnTable(seat));
        case 655:
            return D(g.LastAvailableBankroll(seat));
        case 670:
            // The stored setting is one lower than the number the script sees, so a stored 0 reads
            // as 1.
            return g.HandleWinningBets(seat) + 1.0;
        case 671:
            return g.HandleLosingBets(seat) + 1.0;
        case 700:
            return g.AutoTakeFullOdds(seat);
        case 701:
            return g.AutoLayFullOdds(seat);
        case 702:
            return g.AutoDownPlaceBets(seat);
        case 703:
            return g.AutoPassDice(seat);
        default:
            return 0;
    }
}

}  // namespace

// Gives the number of modifiers by code range. The tests run upwards and each relies on those
// before it, so a new range has to go in at its proper place.
std::int32_t VariableModifierCount(std::int32_t code) {
    if (code <= 93) return 4;
    if (code <= 999) return 1;
    if (code <= 1999) return 2;
    if (code <= 2999) return 3;
    if (code <= 3999) return 0;
    if (code <= 4999) return 4;
    return 0;
}

double PlainTableVariable(std::int32_t code) { return TableFigure(code); }

// Entry 0 stands for no field; TableFigure reads the same fields.
const TableVariableFieldEntry TableVariableFields[] = {
    {0, nullptr},
    {5200, &GameState::Shooter},
    {5201, &GameState::LastShooter},
    {5202, &GameState::OriginalShooter},
    {5203, &GameState::SelectedPlayer},
    {5204, &GameState::AutoBettor},
    {5500, &GameState::Point},
    {5501, &GameState::LastPoint},
    {5502, &GameState::PointBeforeRoll},
    {5510, &GameState::DiceTotal},
    {5512, &GameState::Die1},
    {5513, &GameState::Die2},
    {5630, &GameState::BarNumber},
    {5672, &GameState::RngType},
    {5704, &GameState::Point, TableVariableFieldEntry::Reading::Zero},
    {5705, &GameState::Point, TableVariableFieldEntry::Reading::Positive},
    {5707, &GameState::PointBeforeRoll, TableVariableFieldEntry::Reading::Positive},
    {5708, &GameState::PointBeforeRoll, TableVariableFieldEntry::Reading::PositiveAndSeven},
    {5710, &GameState::Point, TableVariableFieldEntry::Reading::Positive},
    {5711, &GameState::Point, TableVariableFieldEntry::Reading::Zero},
};

// Gives an index into TableVariableFields, starting at 1 because entry 0 is the answer for a code
// not listed. Codes such as 5706 and 5709 are not listed: TableFigure needs the roll count for the
// first and two point fields for the second.
std::int32_t TableVariableField(std::int32_t code) {
    const auto count = static_cast<std::int32_t>(std::size(TableVariableFields));
    for (std::int32_t field = 1; field < count; ++field)
        if (TableVariableFields[field].Code == code) return field;
    return 0;
}

// Reads the four tokens after the variable even when its code takes fewer modifiers. These reads
// lie outside the try block of AssignVariableWith, so an exception from them reaches the caller.
std::int32_t AssignVariable(std::int32_t& Kind, double& Value, std::int32_t Position) {
    VariableModifiers modifiers;
    for (std::int32_t i = 0; i < 4; ++i)
        modifiers.Values[i] = StatementToken(Position + 1 + i).Value;
    return AssignVariableWith(Kind, Value, modifiers);
}

// Value comes in as the variable's code and goes out as its figure, and the return value is the
// modifier count. A standard exception from the lookup is recorded and becomes a run error instead
// of reaching the caller.
std::int32_t AssignVariableWith(std::int32_t& Kind, double& Value,
                                const VariableModifiers& modifiers) {
    Kind = AutoBetTokenKind::Number;
    std::int32_t count = 0;
    try {
        const std::int32_t code = WholeNumber(Value);
        // Cleared as soon as the code has been read, so a lookup that raises leaves 0 behind and
        // not the code.
        Value = 0;
        // Set before the lookup, so that the count returned is right even when the lookup raises.
        count = VariableModifierCount(code);
        if (code <= 93) {
            const std::int64_t seat = SeatOfWord(Modifier(modifiers, 1));
            Value = BetFigure(code, seat, Modifier(modifiers, 2), Modifier(modifiers, 3),
                              Modifier(modifiers, 4, 20));
        } else if (code <= 999) {
            const std::int64_t seat = SeatOfWord(Modifier(modifiers, 1));
            if (code >= 100 && code <= 199) {
                // Check stacks share the BetAmount table with the bets, under their own codes 100
                // to 199.
                Value = gs().BetAmount(seat, code).ToDouble();
            } else if (code >= 800 && code <= 899) {
                if (seat < 0 || seat > 8) Raise(ErrorNumber::SubscriptOutOfRange);
                Kind = AutoBetTokenKind::String;
                // Packs seat and code into one negative number: seat 3 and code 812 give -3812.
                // The code stays below 1000 and the seat has just been checked, so the two can be
                // told apart again.
                Value = -(1000.0 * static_cast<double>(seat) + code);
            } else {
                Value = SeatSetting(code, seat);
            }
        } else if (code == 1304) {
            // This code has to be caught before the range test below, because its first modifier
            // is a number of rolls and the seat comes second.
            const std::int32_t rolls = Modifier(modifiers, 1);
            const std::int64_t seat = SeatOfWord(Modifier(modifiers, 2));
            if (seat < 0 || seat > 8) Raise(ErrorNumber::SubscriptOutOfRange);
            Value =
                BankrollMovingAverage(static_cast<int>(seat), gs().BRHistoryPos, rolls).ToDouble();
        } else if (code <= 2999 || (code >= 4000 && code <= 4999)) {
            const std::int64_t seat = SeatOfWord(Modifier(modifiers, 1));
            // Seat 2 in period 3 gives column 20. Widening to 64 bits before the subtraction keeps
            // an extreme modifier from overflowing.
            const std::int64_t column =
                seat + 9LL * (static_cast<std::int64_t>(Modifier(modifiers, 2)) - 1);
            if (code <= 1999) {
                Value = PlayerFigure(code, column);
            } else if (code <= 2999) {
                Value = ComeOutFigure(code, column, Modifier(modifiers, 3));
            } else if (code == 4606 || code == 4607) {
                // The fourth modifier is passed on unconverted, since its fraction matters: 3.5 is
                // a pair of dice for a roll event and is refused as a point.
                Value = PointFigure(code, column, Modifier(modifiers, 3), modifiers.Values[3]);
            } else if (code >= 4501 && code <= 4512) {
                Value = RollEventFigure(code, column, Modifier(modifiers, 3), modifiers.Values[3]);
            }
        } else if (code >= 5000) {
            Value = TableFigure(code);
        }
        // Infinity and NaN are turned into an error here, so they are not handed back as a figure.
        if (!std::isfinite(Value)) Raise(ErrorNumber::Overflow);
    } catch (const std::exception& e) {
        RecordError(e, "Auto-bet AssignVariable");
        AutoBetRun().AutoBetErrorCode = RunError::Unexpected;
        // The overflow raised above arrives here with the infinity or NaN still in Value, so it is
        // replaced.
        if (!std::isfinite(Value)) Value = 0;
    }
    return count;
}

}  // namespace kv::autobet
