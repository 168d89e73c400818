#include "rules/working_bets.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "roll/roll_fast_paths.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "ui/show_message.h"

namespace kv {

bool BetCannotBeCalled(int bet) {
    return (bet >= 7 && bet <= 12) || (bet >= 19 && bet <= 24) || bet == 43 || bet == 45 ||
           bet == 46 || bet == 48 || (bet >= 84 && bet != 90);
}

void RestoreBetWorking(int seat, int bet) { RestoreBetWorking(gs(), seat, bet); }

namespace {

// Four working states side by side, worked on as one value (SSE2 on x86-64).
using StateLanes = std::int32_t __attribute__((vector_size(16)));

StateLanes LoadStates(const std::int32_t* at) {
    StateLanes lanes;
    std::memcpy(&lanes, at, sizeof lanes);
    return lanes;
}

void StoreStates(std::int32_t* at, StateLanes lanes) { std::memcpy(at, &lanes, sizeof lanes); }

// With the point off, a bet called on (2) or off (-1) keeps its call and every other
// takes the seat's come-out setting. (With the point on, a bet that is off (0) works:
// state - (state == 0), a true comparison being -1 in its lane.)
StateLanes ResetLanes(StateLanes state, StateLanes comeOut) {
    const StateLanes called = (state == 2) | (state == -1);
    return (state & called) | (comeOut & ~called);
}

}  // namespace

namespace {

// The states of bets 1 to 93 of seats 1 to 8 brought in line with the point, in `table`
// and, with `alike`, the same values in `twin` too.
template <bool alike>
void ResetStates(const GameState& g, std::int32_t* const table, std::int32_t* const twin) {
    // Bets 1 to 93 of seats 1 to 8 lie inside both tables.
    static_assert(decltype(g.BetWorkingState)::dim0() == kSeats && decltype(g.BetWorkingState)::dim1() > 93);
    static_assert(decltype(g.WorksOnComeOut)::dim0() == kSeats && decltype(g.WorksOnComeOut)::dim1() > 93);
    const bool pointOn = g.Point > 0;
    const std::int32_t* const comeOutTable = g.WorksOnComeOut.v.data();
    constexpr std::size_t kWidth = decltype(g.BetWorkingState)::dim0();
    const auto store = [table, twin](std::size_t at, StateLanes lanes) {
        StoreStates(table + at, lanes);
        if constexpr (alike) StoreStates(twin + at, lanes);
    };
    // The eight seats of a bet are two runs of four lanes. With the point on, the
    // come-out settings are not read.
    if (pointOn) {
        for (std::size_t bet = 1; bet <= 93; ++bet) {
            const std::size_t at = 1 + kWidth * bet;
            for (std::size_t half = 0; half < 8; half += 4) {
                const StateLanes state = LoadStates(table + at + half);
                store(at + half, state - (state == 0));
            }
        }
        return;
    }
    for (std::size_t bet = 1; bet <= 93; ++bet) {
        const std::size_t at = 1 + kWidth * bet;
        for (std::size_t half = 0; half < 8; half += 4)
            store(at + half, ResetLanes(LoadStates(table + at + half), LoadStates(comeOutTable + at + half)));
    }
}

}  // namespace

void ResetBetWorkingStates() {
    GameState& g = gs();
    ResetStates<false>(g, g.BetWorkingState.TouchAllRows(), nullptr);
}

void ResetBetWorkingStatesAfterRoll() {
    GameState& g = gs();
    if (!RollFastPathsOn()) {
        ResetBetWorkingStates();
        return;
    }
    const auto elements = g.BetWorkingState.ElementsWrittenAlike(g.BetWorkingAfterRoll);
    ResetStates<true>(g, elements.here, elements.twin);
}

void CallBetOnOff(int seat, int bet, int tool) {
    GameState& g = gs();
    if (bet < 1 || bet > 93) return;
    if (std::as_const(g).BetAmount(seat, bet).IsZero()) return;
    if (BetCannotBeCalled(bet)) {
        if (g.HyperDriveActive == 0 && (g.NotifyFlags & 1) != 0) {
            ShowMessage("You may not call the " + g.BetNames(bet) + " bet ON or OFF.",
                        "Action not allowed", 508, 66049);
        }
        return;
    }
    int& state = g.BetWorkingState(seat, bet);
    const bool scriptRunning = g.AutoBetsRunning != 0;
    if (tool == kToolCallOn || tool == kToolCallOff) {
        const int called = tool == kToolCallOn ? 2 : -1;
        const int opposite = tool == kToolCallOn ? -1 : 2;
        if (scriptRunning) {
            state = called;
        } else if (state == opposite) {
            RestoreBetWorking(seat, bet);
            CallHook(hooks().ShowTable);
        } else {
            state = called;
            CallHook(hooks().DrawOnOffLammer, seat, bet);
        }
        if (g.HyperDriveActive == 0) CallHook(hooks().DrawStatusBoxes);
    }
    g.GameChanged = -1;
}

}  // namespace kv
