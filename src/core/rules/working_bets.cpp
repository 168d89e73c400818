#include "rules/working_bets.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "rules/bet_groups.h"
#include "runtime/roll_fast_paths.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/show_message.h"

namespace kv {

bool BetCannotBeCalled(int bet) {
    return IsDontComeOnNumber(bet) || IsComeOnNumber(bet) || bet == kPassLine || bet == kCome ||
           bet == kDontPass || bet == kDontCome || (bet >= kAllSmall && bet != kMidway);
}

void RestoreBetWorking(int seat, int bet) { RestoreBetWorking(gs(), seat, bet); }

namespace {

// Working states side by side, worked on as one value: four in an SSE2 register, eight
// (the eight seats of one bet) in an AVX2 register.
using StateLanes4 = std::int32_t __attribute__((vector_size(16)));
using StateLanes8 = std::int32_t __attribute__((vector_size(32)));

// The states of bets 1 to 93 of seats 1 to 8 brought in line with the point, in `table`
// and, with `alike`, the same values in `twin` too, `Lanes` states at a time. With the
// point off, a bet called on (2) or off (-1) keeps its call and every other takes the
// seat's come-out setting; with the point on, a bet that is off (0) works:
// state - (state == 0), a true comparison being -1 in its lane, and the come-out
// settings are not read.
template <typename Lanes, bool alike>
[[gnu::always_inline]] inline void ResetRows(bool pointOn, const std::int32_t* const comeOutTable,
                                             std::int32_t* const table, std::int32_t* const twin) {
    constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(std::int32_t);
    static_assert(8 % kLanes == 0);
    const auto rows = [=](auto reset) {
        for (std::size_t bet = 1; bet <= 93; ++bet) {
            for (std::size_t part = 0; part < 8; part += kLanes) {
                const std::size_t at = 1 + kSeats * bet + part;  // seat 1 + part of the bet
                Lanes state;
                std::memcpy(&state, table + at, sizeof state);
                reset(at, state);
                std::memcpy(table + at, &state, sizeof state);
                if constexpr (alike) std::memcpy(twin + at, &state, sizeof state);
            }
        }
    };
    if (pointOn) {
        rows([](std::size_t, Lanes& state) { state -= state == 0; });
        return;
    }
    rows([comeOutTable](std::size_t at, Lanes& state) {
        Lanes comeOut;
        std::memcpy(&comeOut, comeOutTable + at, sizeof comeOut);
        const Lanes called = (state == 2) | (state == -1);
        state = (state & called) | (comeOut & ~called);
    });
}

// The rows eight states at a time where the processor has AVX2, four otherwise.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] void ResetRowsAvx2(bool pointOn, const std::int32_t* comeOutTable,
                                           std::int32_t* table, std::int32_t* twin) {
    if (twin != nullptr)
        ResetRows<StateLanes8, true>(pointOn, comeOutTable, table, twin);
    else
        ResetRows<StateLanes8, false>(pointOn, comeOutTable, table, nullptr);
}

#endif

// ResetRows in `table` and, when not null, alike in `twin`. Eight states at a time is a
// shortcut of the roll, off with the others. It saves about 420 instructions of a roll
// (callgrind, bench_roll: 2.8% with the events log off, 1.3% with it on, 1.1% with eight
// scripted seats) against four at a time.
void ResetStateRows(bool pointOn, const std::int32_t* comeOutTable, std::int32_t* table,
                    std::int32_t* twin) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (RollAvx2On()) {
        ResetRowsAvx2(pointOn, comeOutTable, table, twin);
        return;
    }
#endif
    if (twin != nullptr)
        ResetRows<StateLanes4, true>(pointOn, comeOutTable, table, twin);
    else
        ResetRows<StateLanes4, false>(pointOn, comeOutTable, table, nullptr);
}

// Bets 1 to 93 of seats 1 to 8 lie inside the tables of states and of come-out settings.
static_assert(decltype(GameState::BetWorkingState)::dim0() == kSeats &&
              decltype(GameState::BetWorkingState)::dim1() > 93);
static_assert(decltype(GameState::WorksOnComeOut)::dim0() == kSeats &&
              decltype(GameState::WorksOnComeOut)::dim1() > 93);

}  // namespace

void ResetBetWorkingStates() {
    GameState& g = gs();
    ResetStateRows(g.Point > 0, g.WorksOnComeOut.v.data(), g.BetWorkingState.TouchAllRows(),
                   nullptr);
}

void ResetBetWorkingStatesAfterRoll() {
    GameState& g = gs();
    if (!RollFastPathsOn()) {
        ResetBetWorkingStates();
        return;
    }
    const auto elements = g.BetWorkingState.ElementsWrittenAlike(g.BetWorkingAfterRoll);
    ResetStateRows(g.Point > 0, g.WorksOnComeOut.v.data(), elements.here, elements.twin);
}

void CallBetOnOff(int seat, int bet, int tool) {
    GameState& g = gs();
    if (bet < 1 || bet > 93) return;
    if (std::as_const(g).BetAmount(seat, bet).IsZero()) return;
    if (BetCannotBeCalled(bet)) {
        if (g.HyperDriveActive == 0 && (g.NotifyFlags & 1) != 0) {
            ShowMessage("You may not call the " + g.BetNames(bet) + " bet ON or OFF.",
                        "Action not allowed", 508,
                        MsgFlags::OK | MsgFlags::IconStop | MsgFlags::HideActionsNotAllowed);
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
