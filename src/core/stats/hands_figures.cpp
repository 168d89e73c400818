/*
 * Adds up the game state's counters over the chosen columns and writes them as formatted texts
 * into the view. The come-out table is summed first, because its grand totals also feed the
 * averages per hand further down. Nearly every text is written in a guarded step of its own, so
 * one failure does not stop the others.
 */
#include "stats/hands_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/run_time_error.h"
#include "state/dice_passing.h"
#include "state/game_state.h"
#include "stats/stat_figures.h"
#include "stats/stat_selection.h"

namespace kv {
namespace {

constexpr const char* kWhere = "Show Hands";
constexpr const char* kPercentPattern = "#,#.00;-#,#;0";

template <typename F>
bool Step(F&& f) {
    return GuardedStep(kWhere, std::forward<F>(f));
}

// These two tests pick the cells that ShowHandsFigures may write; the others keep the "--" set by
// the constructor. A total of 4 has both passes and misses, 7 only passes, 12 only misses.
bool HasPasses(int total) { return total >= 4 && total <= 11; }
bool HasMisses(int total) { return total != 7 && total != 11; }
bool IsNatural(int total) { return total <= 3 || total == 7 || total == 11 || total == 12; }

struct Tally {
    std::int64_t rolls = 0, passes = 0, misses = 0;
    void Add(const Tally& t) {
        rolls += t.rolls;
        passes += t.passes;
        misses += t.misses;
    }
};

}  // namespace

const char* ComeOutRowTitle(int row) {
    // clang-format off
    static constexpr const char* kTitles[16] = {"",  "#",  "2",  "3",  "4",     "5",
                                                "6", "7",  "8",  "9",  "10",    "11",
                                                "12", "Total", "Naturals", "Points"};
    // clang-format on
    return row >= 0 && row < 16 ? kTitles[row] : "";
}

bool IsPointRow(int row) { return (row >= 4 && row <= 10 && row != 7) || row == kComeOutPointsRow; }

HandsView::HandsView() {
    general.fill("0");
    for (int row = 2; row <= kComeOutPointsRow; ++row)
        comeOut[static_cast<std::size_t>(row)].fill("0");
    comeOut[1] = {"Come-out rolls", "Passes", "Misses"};
    // Must follow the filling with "0", which would overwrite the dashes.
    for (const int t : {2, 3, 12}) comeOut[t][kComeOutPasses] = "--";
    for (const int t : {7, 11}) comeOut[t][kComeOutMisses] = "--";
}

void ShowHandsFigures(HandsView& view, int period, std::int32_t playerBits, bool percentages) {
    const GameState& g = gs();
    // A period takes nine columns, the table's own first and then the seats: seat 3 in period 2 is
    // column 21.
    const int P = 9 * period;
    std::vector<int> columns;
    for (const int s : ChosenSeats(playerBits)) columns.push_back(s + P);
    // With no seat chosen the sums run over the table's own column alone, so the table is not
    // added to the players.
    if (columns.empty()) columns.push_back(P);

    if (period == 0 || period == 1) Step([&] { view.explain = HandCreditMessage(period); });

    // The come-out table by total, with its three sums.
    std::array<Tally, 13> byTotal{};
    Tally all, naturals, points;
    Step([&] {
        for (int t = 2; t <= 12; ++t) {
            Tally& tally = byTotal[static_cast<std::size_t>(t)];
            for (const int c : columns) {
                tally.rolls += g.PointStats(c, t, 1);
                tally.passes += g.PointStats(c, t, 2);
                tally.misses += g.PointStats(c, t, 3);
            }
            // A total goes into the grand sum and into exactly one of naturals and points, so
            // those two rows add up to the total row.
            all.Add(tally);
            (IsNatural(t) ? naturals : points).Add(tally);
        }
    });
    const double C = static_cast<double>(all.rolls);
    const auto cellText = [&](std::int64_t value) {
        if (!percentages) return StatNumber(static_cast<double>(value), kWholePattern);
        // Avoids dividing by zero before the first come-out roll.
        if (all.rolls < 1) return std::string("0");
        // Passes and misses are also shares of all come-out rolls, not of their own row: 5 passes
        // among 36 come-out rolls give 13.89, however many rolls that row has.
        return StatNumber(static_cast<double>(value) / C * 100, kPercentPattern);
    };
    const auto fillRow = [&](int row, const Tally& t, bool passes, bool misses) {
        auto& cells = view.comeOut[static_cast<std::size_t>(row)];
        Step([&] { cells[kComeOutRolls] = cellText(t.rolls); });
        if (passes) Step([&] { cells[kComeOutPasses] = cellText(t.passes); });
        if (misses) Step([&] { cells[kComeOutMisses] = cellText(t.misses); });
    };
    for (int t = 2; t <= 12; ++t)
        fillRow(t, byTotal[static_cast<std::size_t>(t)], HasPasses(t), HasMisses(t));
    fillRow(kComeOutTotalRow, all, true, true);
    if (percentages && all.rolls >= 1) view.comeOut[kComeOutTotalRow][kComeOutRolls] = "100.00";
    fillRow(kComeOutNaturalsRow, naturals, true, true);
    fillRow(kComeOutPointsRow, points, true, true);

    // Hands, rolls, and the most in one hand of the chosen players (or the table).
    std::int64_t hands = 0, rolls = 0;
    std::array<std::int64_t, 4> most{};
    Step([&] {
        for (const int c : columns) {
            hands += g.HandsPlayed(c);
            rolls += g.RollEventCounts(c, 0);
            const std::int32_t m[4] = {g.MostRollsInHand(c), g.MostComeOutRollsInHand(c),
                                       g.MostPassesInHand(c), g.MostMissesInHand(c)};
            // Hands and rolls add up over the players, but a record does not: bests of 12 and 30
            // rolls give 30.
            for (std::size_t k = 0; k < 4; ++k) most[k] = std::max<std::int64_t>(most[k], m[k]);
        }
    });
    const auto whole = [](std::int64_t v) {
        return StatNumber(static_cast<double>(v), kWholePattern);
    };
    Step([&] { view.general[0] = whole(period >= 2 ? hands : rolls); });
    Step([&] { view.general[1] = whole(rolls); });
    // Must keep the order of m above, because index k pairs a record with its average: k = 2 puts
    // the most passes in general[6] and the average passes in general[7].
    const std::int64_t totals[4] = {rolls, all.rolls, all.passes, all.misses};
    for (std::size_t k = 0; k < 4; ++k) {
        Step([&] { view.general[2 + 2 * k] = whole(most[k]); });
        Step([&] {
            // Without a finished count of hands there is no average, so the division is skipped.
            if (hands < 1) {
                view.general[3 + 2 * k] = "0";
                return;
            }
            // A whole average is shown without decimals: 12 rolls in 4 hands use the whole
            // pattern, while 10 in 4 give 2.5 and use the other one.
            const double q = Quotient(static_cast<double>(totals[k]), static_cast<double>(hands));
            view.general[3 + 2 * k] =
                StatNumber(q, q == std::floor(q) ? kWholePattern : "#,0.##;-#,0.##;0");
        });
    }
}

}  // namespace kv
