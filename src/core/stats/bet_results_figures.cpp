#include "stats/bet_results_figures.h"

#include <cmath>

#include "rules/house_advantage.h"
#include "runtime/number_format.h"
#include "state/game_state.h"

namespace kv {
namespace {

constexpr std::int32_t kBlue = 0xFF0000;  // RGB(0, 0, 255)
constexpr const char* kWhole = "#,#;-#,#;0";
constexpr const char* kFraction = "#,0.####;-#,0.####;0";
constexpr const char* kNone = "---";

std::string AmountText(Money value) {
    return FormatNumber(value, value.IsWhole() ? kWhole : kFraction);
}
std::string PercentText(double value) {
    return FormatNumber(value, value == std::floor(value) ? kWhole : kFraction);
}

// The roll numbers of the period in the numbering the bet statistics keep (64 bits: the
// last session's count and the current one's added).
struct PeriodRolls {
    std::int64_t latest = 0;    // LatestRollNumber
    std::int64_t lastMark = 0;  // E, the period's final roll
    double hours = 0;           // PeriodHours
};

PeriodRolls RollsOfPeriod(const GameState& g, int p) {
    const auto R = [&g](int column) {
        return static_cast<std::int64_t>(g.RollEventCounts(column, 0));
    };
    PeriodRolls out;
    switch (p) {
        case 4:
            out.latest = R(36);
            break;
        case 3:
            out.latest = R(27) + R(18);
            break;
        case 1:
            out.latest = R(9) + R(0) <= R(18) ? R(18) : R(18) + R(27);
            break;
        default:
            out.latest = R(18);
            break;
    }
    out.lastMark = p == 1 ? out.latest - R(0) : p == 3 ? out.latest - R(18) : out.latest;
    if (g.RollsPerHour > Money())
        out.hours = static_cast<double>(R(9 * p)) / g.RollsPerHour.ToDouble();
    return out;
}

// Rows 1 to 11 of one column of the resolved table (index 0 unused).
using ResolvedColumn = std::array<Money, 12>;

}  // namespace

BetResultsFigures ComputeBetResults(const BetResultsQuery& query) {
    return ComputeBetResults(query, [](int bet) { return FigureAdvantage(bet).EVPerDecision; });
}

BetResultsFigures ComputeBetResults(const BetResultsQuery& query,
                                    const std::function<double(int bet)>& evOf) {
    const GameState& g = gs();
    const int p = query.period >= 0 && query.period <= 4 ? query.period : 2;
    const PeriodRolls rolls = RollsOfPeriod(g, p);
    const Money latest = Money::FromWhole(rolls.latest);
    const Money lastMark = Money::FromWhole(rolls.lastMark);
    const Money one = Money::FromWhole(1);

    std::array<Money, 4> tendered{};
    std::array<ResolvedColumn, 3> columns{};
    for (ResolvedColumn& column : columns) column[7] = latest;
    Money expected;
    // The expected value per decision of each chosen bet, figured once per call.
    std::array<double, 94> evPerDecision{};
    std::array<bool, 94> figured{};

    for (const int seat : query.seats) {
        if (!ValidSeat(seat)) continue;
        const int c = seat + 9 * p;
        for (const int bet : query.bets) {
            if (bet < 1 || bet > 93) continue;
            const Money now = g.BetAmount(seat, bet);
            if (now > Money()) {
                tendered[0] += one;
                tendered[1] += now;
            }
            const Money atRoll = g.BetAmountAtRoll(seat, bet);
            if (atRoll > Money()) {
                tendered[2] += one;
                tendered[3] += atRoll;
            }
            if (!figured[static_cast<std::size_t>(bet)]) {
                figured[static_cast<std::size_t>(bet)] = true;
                evPerDecision[static_cast<std::size_t>(bet)] = evOf(bet);
            }
            expected += Money::FromDouble(g.BetDecidedStats(c, bet, 2).ToDouble() *
                                          evPerDecision[static_cast<std::size_t>(bet)]);
            const decltype(g.BetDecidedStats)* tables[3] = {&g.BetDecidedStats, &g.BetWonStats,
                                                            &g.BetLostStats};
            for (std::size_t k = 0; k < 3; ++k) {
                const auto& S = *tables[k];
                ResolvedColumn& col = columns[k];
                const Money s1 = S(c, bet, 1), s2 = S(c, bet, 2), s3 = S(c, bet, 3),
                            s4 = S(c, bet, 4), s5 = S(c, bet, 5), s6 = S(c, bet, 6);
                col[1] += s1;
                col[2] += s2;
                if (s3 > col[3]) col[3] = s3;
                if (s4 > Money() && (col[4].IsZero() || col[4] > s4)) col[4] = s4;
                col[6] += s6;
                const Money since = latest - s5;
                if (since < col[7]) col[7] = since;
                if (s6 > Money() && s5 == lastMark) {
                    col[8] += one;
                    col[9] += s6;
                }
            }
        }
    }
    for (ResolvedColumn& col : columns) {
        if (col[1] > Money()) col[5] = Money::FromDouble(col[2] / col[1]);
        if (rolls.hours > 0) {
            col[10] = Money::FromDouble(col[1].ToDouble() / rolls.hours);
            col[11] = Money::FromDouble(col[2].ToDouble() / rolls.hours);
        }
    }

    const bool light = g.Back2Brightness >= 170;
    const std::int32_t plain = g.Back2TextColor;
    BetResultsFigures out;
    for (std::size_t r = 0; r < 4; ++r) {
        out.tendered[r].text = AmountText(tendered[r]);
        out.tendered[r].colour = light && !tendered[r].IsZero() ? kBlue : plain;
    }
    const ResolvedColumn& wagers = columns[0];
    const ResolvedColumn& wins = columns[1];
    const ResolvedColumn& losses = columns[2];
    for (std::size_t r = 1; r <= 11; ++r) {
        auto& row = out.resolved[r - 1];
        for (std::size_t k = 0; k < 3; ++k) {
            const ResolvedColumn& col = columns[k];
            const bool none = r == 7 && col[6].IsZero();
            row[k].text = none ? kNone : AmountText(col[r]);
            const std::int32_t sign = k == kBRLosses ? g.NegativeColor : kBlue;
            row[k].colour = light && !none && !col[r].IsZero() ? sign : plain;
        }
        if (r == 7) {
            row[kBRNet] = {kNone, plain};
            row[kBRNetPct] = {kNone, plain};
            continue;
        }
        const Money net = wins[r] - losses[r];
        row[kBRNet].text = AmountText(net);
        row[kBRNet].colour =
            light && !net.IsZero() ? (wins[r] >= losses[r] ? kBlue : g.NegativeColor) : plain;
        row[kBRNetPct].text = wagers[r] > Money()
                                  ? PercentText(100.0 * static_cast<double>(net.Raw()) /
                                                static_cast<double>(wagers[r].Raw()))
                                  : std::string("0");
        row[kBRNetPct].colour = row[kBRNet].colour;
    }
    auto& last = out.resolved[11];
    for (std::size_t k = 0; k < 3; ++k) last[k] = {kNone, plain};
    last[kBRNet].text = FormatNumber(expected, kFraction);
    last[kBRNet].colour =
        light && !expected.IsZero() ? (expected > Money() ? kBlue : g.NegativeColor) : plain;
    last[kBRNetPct].text = !wagers[2].IsZero()
                               ? FormatNumber(100.0 * static_cast<double>(expected.Raw()) /
                                                  static_cast<double>(wagers[2].Raw()),
                                              kFraction)
                               : std::string("0");
    last[kBRNetPct].colour = last[kBRNet].colour;
    return out;
}

void SetBetResultsCaptions(FigureTexts& texts) {
    static constexpr const char* kTendered[] = {"Tendered", "Current #", "Current $",
                                                "Prior roll #", "Prior roll $"};
    for (int i = 0; i < 5; ++i) texts.Set("lblTendered", 13 + i, kTendered[i]);
    texts.Set("lblWagers", 13, "Wagers");
    static constexpr const char* kRows[] = {
        "Resolved",        "Total #",     "Total $",    "High $",
        "Low $",           "Average $",   "Last $",     "# rolls since last",
        "Last roll #",     "Last roll $", "Avg # / hr", "Avg $ / hr",
        "Expected Value $"};
    for (int r = 0; r <= 12; ++r) texts.Set("lblResolved", r, kRows[r]);
    static constexpr const char* kHeadings[] = {"Wagers", "Wins", "Losses", "Net", "Net %"};
    for (std::size_t k = 0; k < kBRColumns; ++k)
        texts.Set(kBetResultsColumnLabels[k], 0, kHeadings[k]);
    for (std::size_t k = 0; k < 3; ++k) texts.Set(kBetResultsColumnLabels[k], 12, kNone);
}

void WriteBetResultsTexts(const BetResultsFigures& figures, FigureTexts& texts) {
    for (int r = 0; r < 4; ++r) {
        texts.Set("lblWagers", 14 + r, figures.tendered[static_cast<std::size_t>(r)].text);
        texts.SetColour("lblWagers", 14 + r, figures.tendered[static_cast<std::size_t>(r)].colour);
    }
    for (int r = 1; r <= 12; ++r) {
        for (std::size_t k = 0; k < kBRColumns; ++k) {
            const BetResultsCell& cell = figures.resolved[static_cast<std::size_t>(r - 1)][k];
            if (!(r == 12 && k < 3)) texts.Set(kBetResultsColumnLabels[k], r, cell.text);
            texts.SetColour(kBetResultsColumnLabels[k], r, cell.colour);
        }
    }
}

std::string SelectedBetsCaption(int selected, int count) {
    if (selected <= 0) return "No bets selected";
    if (selected == 1) return "1 bet selected";
    if (selected == count) return "All bets selected";
    return std::to_string(selected) + " bets selected";
}

}  // namespace kv
