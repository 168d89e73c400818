// The roll events as the statistics windows list them: the 88 events in display order
// with their texts, and the rows of the roll totals graph in each of its four modes.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kv {

struct RollEventEntry {
    int code;               // RollEventCode, 2 to 89
    std::string_view text;  // the same in every language
};

// The 88 events in the order of the roll frequencies list (position 0 first).
inline constexpr int kRollEventCatalogueSize = 88;
std::span<const RollEventEntry, kRollEventCatalogueSize> RollEventCatalogue();

// A row of the roll totals graph: the event it counts and its label.
struct RollTotalsRow {
    int code;
    std::string_view label;
};

// The graph modes: 0 the eleven totals, 1 the 21 combinations in either order, 2 the 36
// ordered combinations, 3 the faces of die 1 (rows 1 to 6) and die 2 (rows 7 to 12).
inline constexpr int kRollTotalsModes = 4;
inline constexpr int kRollTotalsMaxRows = 36;
// The rows of a mode, row 1 first; a mode outside 0 to 3 has the rows of mode 0.
std::span<const RollTotalsRow> RollTotalsRows(int mode);

// The colour slot of an event (5 - |total - 7| for the totals and pairs, face - 1 for a
// die face), or -1 for an event in none of the six groups.
int RollTotalsColourSlot(int code);

}  // namespace kv
