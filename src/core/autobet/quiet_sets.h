// Sets that a script makes where nothing on the way can call out, fail or show a word: a
// check stack put under Hyper-Drive, and the name of a check stack. The statement loop
// takes them straight from a statement's plan, and the set routines take them first.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "autobet/auto_bet_compiler.h"
#include "autobet/auto_bet_run.h"
#include "rules/change_bet.h"
#include "rules/change_bet_checks.h"
#include "runtime/roll_fast_paths.h"
#include "state/game_state.h"

namespace kv::autobet {

inline constexpr double kTwoTo52 = 4503599627370496.0;
static_assert(kTwoTo52 < static_cast<double>(kCheckStackLimit.Raw()));

// The amount's count of ten-thousandths into `raw` when it is a whole number below 2^52:
// then it is what Money::FromDouble gives, with nothing to round. False otherwise.
[[gnu::always_inline]] inline bool WholeTenThousandths(double amount, std::int64_t& raw) {
    const double tenThousandths = amount * static_cast<double>(Money::kScale);
    if (!(std::fabs(tenThousandths) < kTwoTo52)) return false;  // also NaN
    raw = static_cast<std::int64_t>(tenThousandths);
    return static_cast<double>(raw) == tenThousandths;
}

// Under Hyper-Drive, with the roll's shortcuts on, a check stack (100 to 199) of seat 1
// to 8 takes neither a note nor a window refresh: what ChangeBet and PlaceBet would leave
// is written here. An amount that is a whole number of ten-thousandths below 2^52 of them
// (far inside the stack's range) is that many without rounding; any other takes the bet
// routines. False, having written nothing, when they must run.
[[gnu::always_inline]] inline bool SetCheckStackQuietly(GameState& g, std::int64_t seat,
                                                        std::int32_t code, double amount) {
    std::int64_t raw = 0;
    if (!WholeTenThousandths(amount, raw)) return false;
    // The stack set anew (from 0) to an amount within its range.
    const Money stack = Money::FromRaw(raw);
    g.InputAmount = stack;
    g.AcceptedChange = stack;
    StackChanged(g, static_cast<std::size_t>(seat), static_cast<std::size_t>(code), stack);
    g.TableClickMode = 0;
    return true;
}

// Whether the running script may set a variable of `seat` (1 to 8) without a word: the
// seat has a player, and is the running seat or one it may act for. Asked without writing
// anything.
[[gnu::always_inline]] inline bool SeatPlainlyMaySet(const GameState& g, std::int32_t seat) {
    if (static_cast<unsigned>(seat) - 1u >= 8u ||
        g.PlayerNames.v[static_cast<std::size_t>(seat)].empty())
        return false;
    if (seat == g.AutoBettor) return true;
    return static_cast<unsigned>(g.AutoBettor) <= 8u &&
           g.AllowAct4Others.v[static_cast<std::size_t>(g.AutoBettor)] != 0;
}

// A number put on check stack `code` (100 to 199) of `seat` under Hyper-Drive, with the
// roll's shortcuts on, by a script that may set it: true when done. False, having written
// nothing, when the full routine must take it.
[[gnu::always_inline]] inline bool SetCheckStackAtOnce(GameState& g, std::int32_t seat,
                                                       std::int32_t code, double amount) {
    return g.HyperDriveActive != 0 && RollFastPathsOn() && SeatPlainlyMaySet(g, seat) &&
           SetCheckStackQuietly(g, seat, code, amount);
}

// Text `text` (of the program's string table, index `index`) put on the name of check
// stack `name` (0 to 99) of `seat`, with the roll's shortcuts on, by a script that may set
// it: true when done, as the full routine leaves it (a name that holds the text already is
// left as it is). False, having written nothing, when the full routine must take it.
[[gnu::always_inline]] inline bool SetCheckStackNameAtOnce(GameState& g, std::int32_t seat,
                                                           std::int32_t name, std::int32_t index) {
    static_assert(decltype(g.CheckStackNames)::dim0() > 8 &&
                  decltype(g.CheckStackNames)::dim1() > 99);
    const auto& strings = detail::CompileState().AutoBetStrings;
    if (!RollFastPathsOn() || !SeatPlainlyMaySet(g, seat) ||
        static_cast<std::size_t>(index) >= strings.size())
        return false;
    const std::string& text = strings[static_cast<std::size_t>(index)].Text;
    std::string& target =
        g.CheckStackNames.At(static_cast<std::size_t>(seat), static_cast<std::size_t>(name));
    if (target != text) target.assign(text);
    return true;
}

}  // namespace kv::autobet
