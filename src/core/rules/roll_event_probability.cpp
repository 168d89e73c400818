/*
 * Turns an event code into the percent chance that one roll shows it. The code is first resolved
 * into a small cell list, which is then priced in one of two ways: by counting combinations out of
 * 36 for true dice, or by summing weights from the game state's ProbMatrix. Both ways share the
 * same cell list, so a new code needs a change only in CellsOf, as long as it fits an existing
 * kind.
 */
#include "rules/roll_event_probability.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "rules/odds_math.h"
#include "state/game_state.h"

namespace kv {
namespace {

// The cells that make an event: totals (each read from its own cell), ordered pairs,
// or one face of one die.
struct EventCells {
    enum Kind { None, Totals, Pairs, Face } kind = None;
    std::array<int, 7> item{};  // totals; pairs as first die x 10 + second; die and face
    int count = 0;
};

// The list is not checked against the seven slots of item; code 21 already fills them all.
EventCells TotalsOf(std::initializer_list<int> totals) {
    EventCells cells{EventCells::Totals};
    for (int total : totals) cells.item[cells.count++] = total;
    return cells;
}

// Codes 22 to 64 in order: an ordered pair a.b as ab, both orders as 100 + ab.
// clang-format off
constexpr std::array<int, 43> kPairEvents = {
    12,  21,  13, 31, 113, 14, 41, 23, 32, 114, 123, 15, 51, 24, 42,  115, 124, 16, 61, 25, 52, 34,
    43,  116, 125, 134, 26, 62, 35, 53, 126, 135, 36, 63, 45, 54, 136, 145, 46, 64, 146, 56, 65};
// clang-format on

EventCells PairsOf(int pairCode) {
    EventCells cells{EventCells::Pairs};
    const int pair = pairCode % 100;
    cells.item[cells.count++] = pair;
    // Codes above 100 add the swapped order: 113 gives 13, then 3 * 10 + 1 = 31.
    if (pairCode >= 100) cells.item[cells.count++] = pair % 10 * 10 + pair / 10;
    return cells;
}

EventCells CellsOf(int code) {
    if (code >= 2 && code <= 12) return TotalsOf({code});
    if (code >= 13 && code <= 16) return PairsOf((code - 11) * 11);  // 2.2, 3.3, 4.4, 5.5
    if (code >= 22 && code <= 64) return PairsOf(kPairEvents[code - 22]);
    if (code >= 78 && code <= 89) {
        EventCells cells{EventCells::Face};
        // Codes 78 to 83 are faces 1 to 6 of the first die, 84 to 89 those of the second: 86 gives
        // die 2, face 3. The count stays 0, as a Face is read by position and not looped over.
        cells.item = {code <= 83 ? 1 : 2, code <= 83 ? code - 77 : code - 83};
        return cells;
    }
    switch (code) {
        case 17:
            return TotalsOf({4, 5, 6, 8, 9, 10});
        case 18:
            return TotalsOf({5, 6, 8, 9});
        case 19:
            return TotalsOf({4, 5, 9, 10});
        case 20:
            return TotalsOf({2, 3, 12});
        case 21:
            return TotalsOf({2, 3, 4, 9, 10, 11, 12});
        case 65:
            return TotalsOf({2, 3, 7, 11, 12});
        case 66:
            return TotalsOf({2, 3, 11, 12});
        case 67:
            return TotalsOf({4, 5, 6});
        case 68:
            return TotalsOf({8, 9, 10});
        case 69:
            return TotalsOf({2, 12});
        case 70:
            return TotalsOf({3, 11});
        case 71:
            return TotalsOf({4, 10});
        case 72:
            return TotalsOf({5, 9});
        case 73:
            return TotalsOf({6, 8});
        case 74:
            return TotalsOf({2, 3});
        case 75:
            return TotalsOf({3, 12});
        case 76:
            return TotalsOf({7, 11});
        case 77:
            return TotalsOf({11, 12});
        default:
            return {};
    }
}

}  // namespace

double RollEventProbability(int EventCode, bool UseProbabilityTable) {
    if (EventCode == 0) return 100;
    const EventCells cells = CellsOf(EventCode);
    // This must come before the switches below, whose default branch would price an unknown code
    // as a die face.
    if (cells.kind == EventCells::None) return 0;

    if (!UseProbabilityTable) {
        int ways = 0;
        switch (cells.kind) {
            case EventCells::Totals:
                for (int i = 0; i < cells.count; ++i) ways += PairCount(cells.item[i]);
                break;
            case EventCells::Pairs:
                ways = cells.count;
                break;
            default:
                ways = 6;
                break;  // a face of one die
        }
        // Code 26 (1.3 or 3.1) has 2 ways, so 200 / 36, about 5.56 percent.
        return ways * 100.0 / 36.0;
    }

    const ProbabilityMatrix& table = gs().ProbMatrix;
    std::int64_t weight = 0;
    switch (cells.kind) {
        case EventCells::Totals:
            for (int i = 0; i < cells.count; ++i) weight += table.Weight(cells.item[i] - 1, 1);
            break;
        case EventCells::Pairs:
            for (int i = 0; i < cells.count; ++i) {
                const int die1 = cells.item[i] / 10;
                const int die2 = cells.item[i] % 10;
                weight += table.Weight(die1 + die2 - 1, PairColumn(die1, die2));
            }
            break;
        default:
            // Die faces sit below the eleven total rows: die 1 in row 12, die 2 in row 13, with
            // faces 1 to 6 in columns 2 to 7.
            weight = table.Weight(11 + cells.item[0], 1 + cells.item[1]);
            break;
    }
    // Weights are thousandths of a percent, summed as integers and divided once: 2500 gives 2.5.
    return static_cast<double>(weight) / 1000.0;
}

}  // namespace kv
