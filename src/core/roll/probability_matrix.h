// The loaded-dice table as the dice draw reads it.
//
// 14 rows (0 to 13) by 8 columns (0 to 7) of cells, indexed [row][column]; each cell
// is a pair of signed 32-bit words, its flags (128 = locked) and its weight in
// hundred-thousandths (100000 = certain). Rows 1 to 11 hold the totals 2 to 12
// (row = total - 1); columns 2 to 7 of those rows hold the ordered pairs of dice.
// The game state keeps the table in this same layout; this header is the dice draw's
// minimal view of it until the state's own type takes its place.
#pragma once

#include <array>
#include <cstdint>

namespace kv {

struct ProbabilityCell {
    std::int32_t Flags = 0;
    std::int32_t Value = 0;
};

inline constexpr int kProbabilityRows = 14;
inline constexpr int kProbabilityColumns = 8;

using ProbabilityMatrix =
    std::array<std::array<ProbabilityCell, kProbabilityColumns>, kProbabilityRows>;

}  // namespace kv
