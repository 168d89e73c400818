// A digest of the bets, their working states and vig, the bankrolls, and the values the
// bet routines leave in the game state: two ways of making the same changes must leave
// the same digest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/run_time_error.h"
#include "state/game_state.h"

namespace kv::test {

template <typename Table>
inline std::uint64_t FastPathHashRows(const Table& t, std::size_t firstRow, std::size_t lastRow) {
    const auto* data = t.values().data() + t.dim0() * firstRow;
    const std::size_t bytes = sizeof(*data) * t.dim0() * (lastRow - firstRow + 1);
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(data), bytes));
}

template <typename Table>
inline std::uint64_t FastPathHashAll(const Table& t) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(t.v.data()), sizeof(t.v[0]) * t.v.size()));
}

inline std::uint64_t FastPathDigest() {
    const GameState& g = gs();
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ULL + (h >> 23); };
    mix(FastPathHashRows(g.BetAmount, 1, 93));
    mix(FastPathHashRows(g.ContractBetAmount, 1, 93));
    mix(FastPathHashRows(g.BetWorkingState, 0, g.BetWorkingState.dim1() - 1));
    mix(FastPathHashAll(g.LayBetVig));
    mix(FastPathHashAll(g.BuyBetVig));
    mix(FastPathHashAll(g.ComeBetMoved));
    mix(FastPathHashAll(g.TotalOnTable));
    mix(FastPathHashAll(g.Bankroll));
    for (const Money m :
         {g.AcceptedChange, g.InputAmount, g.MinAllowedAmount, g.MaxAllowedAmount, g.BuyVigAmount,
          g.LayVigAmount, g.OddsMultiple, g.PressUnit, g.PayoffExact, g.PayoffRounded})
        mix(static_cast<std::uint64_t>(m.Raw()));
    mix(static_cast<std::uint64_t>(g.TakeBetDown));
    mix(std::hash<std::string>{}(g.MsgText));
    mix(std::hash<std::string>{}(LastErrorText()));
    return h;
}

}  // namespace kv::test
