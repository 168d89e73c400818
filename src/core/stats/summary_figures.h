// The figures of a summary window: general, bankroll, comp and resolved-bet figures of
// the chosen players for one statistics period, as the texts and colours the window
// shows and prints.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "stats/stat_selection.h"

namespace kv {

// Columns of the resolved-bets rows.
enum ResolvedColumn : int { kWagers, kWins, kLosses, kNet, kNetPercent, kResolvedColumns };

// What a summary window shows besides its fixed captions. The texts persist between
// refreshes: a figure whose computation fails keeps the text it had.
struct SummaryView {
    std::array<StatCell, 4> table;    // total rolls, rolls / hour, sim hours, total hands
    std::array<StatCell, 4> players;  // the same for the chosen players
    std::string percent;              // the chosen players' share of the rolls
    // Beginning, high, low, average and current (or ending) bankroll.
    std::array<StatCell, 5> bankroll;
    std::string bankrollRow4Name = "Current bankroll";
    // Comp action, comp bets, average comp action, average action x time, theoretical
    // vig, comp rate, comp value.
    std::array<StatCell, 7> comps;
    // Row 0 counts ("Total #"), row 1 amounts ("Total $"), by ResolvedColumn.
    std::array<std::array<StatCell, kResolvedColumns>, 2> resolved;
    // The hand-credit explanation; written for the two hand periods only.
    std::string explain;
};

// Recomputes every figure of the view for the period (0 to 4) and the chosen players
// (bit 2^seat, seats 1 to 8) from the game state. A step that fails (a corrupt game:
// a zero divisor, a sum out of range) records " occurred at: Show Summary" in
// LastErrorText and leaves its figures as they were; the rest is still computed.
// Nothing is shown as "inf" or "nan".
void ShowSummaryFigures(SummaryView& view, int period, std::int32_t playerBits);

}  // namespace kv
